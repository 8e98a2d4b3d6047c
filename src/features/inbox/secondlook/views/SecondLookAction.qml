pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One action of a second-look row, with the row's spacing after it.
Item {
    id: root

    required property string title
    property bool isPrimary: false
    property bool isDisabled: false

    signal triggered()

    implicitWidth: action.implicitWidth + SecondLookMetrics.actionSpacing - SecondLookMetrics.actionLineSpacing
    implicitHeight: action.implicitHeight
    Accessible.ignored: true

    PageLinkButton {
        id: action

        objectName: root.objectName !== "" ? root.objectName + "-button" : ""
        text: root.title
        style: root.isPrimary ? PageLinkButton.Style.Accent : PageLinkButton.Style.Quiet
        size: SecondLookMetrics.actionSize
        isDisabled: root.isDisabled
        onClicked: root.triggered()
    }
}
