pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Navigation
import Fenlark.Notifications

// The notification centre as the bell's dropdown content: the inbox of `store`, routing through
// `navigator`; routing an item closes the dropdown.
QtObject {
    id: popover

    property NotificationCounter store: null
    property SectionNavigator navigator: null

    readonly property Component view: Component {
        NotificationCenterView {
            store: popover.store
            navigator: popover.navigator
            isPopoverRoot: true
            onDismissRequested: DropdownPresenter.dismiss()
        }
    }
}
