pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The notification centre as the bell's dropdown in a signed-in window: the inbox of the window's
// scope, routing through its navigator; routing an item closes the dropdown.
NotificationCenterView {
    required property AuthenticatedShell shell

    store: shell.notificationStore
    navigator: shell.navigator
    isPopoverRoot: true
    onDismissRequested: DropdownPresenter.dismiss()
}
