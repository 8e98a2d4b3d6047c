pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// A lane row's two actions at their natural size: the ghost button that turns the item down
// (disabled while the row is busy) and the check button that accepts it (busy while the row is).
RowLayout {
    id: root

    required property string dismissTitle
    required property string confirmLabel
    required property bool busy
    required property string key

    signal dismissed
    signal confirmed

    spacing: InboxLanesMetrics.actionsSpacing

    PageButton {
        objectName: "inbox-lane-dismiss-" + root.key
        title: root.dismissTitle
        iconName: "x"
        buttonHeight: InboxLanesMetrics.ghostHeight
        isDisabled: root.busy
        onClicked: root.dismissed()
    }

    PageIconButton {
        iconName: "check"
        isPrimary: true
        objectName: "inbox-lane-confirm-" + root.key
        label: root.confirmLabel
        isBusy: root.busy
        onClicked: root.confirmed()
    }
}
