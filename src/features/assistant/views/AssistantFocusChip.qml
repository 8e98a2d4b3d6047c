pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// What the next question is about ("About: " and the item, on one line), with a button that
// removes it; the button's click target reaches beyond its small frame.
Rectangle {
    id: chip

    required property string label
    required property string removeLabel
    property real maximumWidth: parent ? parent.width : implicitWidth

    signal remove()

    objectName: "intelligenceFocusChip"
    implicitWidth: Math.min(AssistantMetrics.focusChipLeading + prefix.implicitWidth + name.implicitWidth + row.spacing
                            + removeButton.width + AssistantMetrics.focusChipTrailing, chip.maximumWidth)
    implicitHeight: Math.max(prefix.implicitHeight, removeButton.height) + 2 * AssistantMetrics.focusChipInsetV
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth

    Row {
        id: row

        x: AssistantMetrics.focusChipLeading
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.spacingList

        Row {
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: prefix

                text: qsTr("About: ")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }

            Text {
                id: name

                objectName: "intelligenceFocusLabel"
                width: Math.max(0, Math.min(implicitWidth, chip.width - AssistantMetrics.focusChipLeading - prefix.implicitWidth
                                                           - row.spacing - removeButton.width - AssistantMetrics.focusChipTrailing))
                text: chip.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Caption, Font.DemiBold)
            }
        }

        ExpandedHitButton {
            id: removeButton

            objectName: "intelligenceFocusRemove"
            anchors.verticalCenter: parent.verticalCenter
            width: AssistantMetrics.focusRemoveFrame
            height: AssistantMetrics.focusRemoveFrame
            inset: AssistantMetrics.focusRemoveInset
            label: chip.removeLabel
            tooltip: qsTr("Remove")
            onClicked: chip.remove()

            KitSymbol {
                anchors.centerIn: parent
                name: "x"
                size: AssistantMetrics.focusRemoveSymbol
                tint: Theme.textSecondary
                stroke: 2
            }
        }
    }
}
