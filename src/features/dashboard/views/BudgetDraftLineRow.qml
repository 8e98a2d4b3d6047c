pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One line of the budget draft: icon, category and detail, then "Reserve" for an irregular
// line or the amount and the keep switch. The switch follows the line's status in the store;
// a flip asks for the change through `toggled`.
Item {
    id: line

    required property string lineId
    required property string categoryName
    required property string icon
    required property bool hasIcon
    required property string detailText
    required property string amountText
    required property bool isLumpy
    required property bool isSkipped
    required property bool isIncluded
    required property string reserveText
    // Off for a viewer: the switch writes.
    property bool canEdit: true
    required property real rowOpacity
    required property string switchLabel
    required property bool showsDivider

    signal toggled(bool on)

    objectName: "draft-line-" + lineId
    implicitHeight: Math.max(58, texts.implicitHeight + 22)
    opacity: rowOpacity

    Item {
        id: iconSlot

        width: 28
        height: parent.height
        Accessible.ignored: true

        Text {
            anchors.centerIn: parent
            visible: line.hasIcon
            text: line.icon
            textFormat: Text.PlainText
            font.pixelSize: 20
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !line.hasIcon
            width: 8
            height: 8
            radius: width / 2
            color: Theme.textSecondary
            opacity: 0.5
        }
    }

    Column {
        id: texts

        x: iconSlot.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, trailing.x - x - 8)
        spacing: Kit.spacingLine

        Text {
            width: parent.width
            text: line.categoryName
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.textFontSized(Theme.Body, 15, Font.DemiBold)
        }

        Text {
            objectName: "draftLineDetail"
            width: parent.width
            text: line.detailText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.85
            color: Qt.alpha(Theme.textSecondary, 0.72)
            font: Theme.textFontSized(Theme.Body, 12, Font.Medium)
        }
    }

    Row {
        id: trailing

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.spacingGroup

        Text {
            visible: line.isLumpy
            anchors.verticalCenter: parent.verticalCenter
            text: line.reserveText
            textFormat: Text.PlainText
            color: Qt.alpha(Theme.textSecondary, 0.72)
            font: Theme.textFontSized(Theme.Body, 12, Font.DemiBold)
        }

        Text {
            objectName: "draftLineAmount"
            visible: !line.isLumpy
            anchors.verticalCenter: parent.verticalCenter
            text: line.amountText
            textFormat: Text.PlainText
            color: line.isSkipped ? Theme.textSecondary : Theme.textPrimary
            font: Theme.displayFontSized(Theme.Body, 15, Font.Bold, true)
        }

        Item {
            visible: !line.isLumpy
            width: 46
            height: toggle.height
            anchors.verticalCenter: parent.verticalCenter

            WebSwitch {
                id: toggle

                objectName: "draftLineSwitch"
                anchors.centerIn: parent
                enabled: line.canEdit
                scale: 0.85
                isOn: line.isIncluded
                label: line.switchLabel
                onToggled: (isOn) => line.toggled(isOn)
            }
        }
    }

    Rectangle {
        visible: line.showsDivider
        x: 40
        anchors.bottom: parent.bottom
        width: parent.width - 40
        height: 1 / 3
        color: Theme.hairline
    }
}
