pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The panel of a route whose panel is not built yet: its title and a close button.
Item {
    id: root

    required property string title
    property bool showsHeader: true

    signal closeRequested()

    objectName: "shell-placeholder-panel"

    Item {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.showsHeader
        height: root.showsHeader ? 56 : 0

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.manrope(14, Font.DemiBold)
            color: Theme.textPrimary
        }

        SidePanelCloseButton {
            objectName: "shell-panel-close"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.closeRequested()
        }
    }

    Text {
        anchors.centerIn: parent
        text: root.title
        textFormat: Text.PlainText
        font: Theme.manrope(13, Font.Normal)
        color: Theme.textSecondary
    }
}
