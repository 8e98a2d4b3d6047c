pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// What the next question is about, with a button that removes it.
Rectangle {
    id: chip

    required property string label

    signal remove()

    objectName: "intelligenceFocusChip"
    implicitWidth: row.implicitWidth + 2 * IntelligenceMetrics.chipInsetH
    implicitHeight: row.implicitHeight + IntelligenceMetrics.chipInsetV
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.alpha(Theme.accent, IntelligenceMetrics.bubbleFillOpacity)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Kit.spacingList

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            textFormat: Text.PlainText
            color: Theme.accent
            font: Theme.textFont(Theme.Caption, Font.DemiBold)
        }

        PanelIconButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "x"
            label: qsTr("Remove")
            onClicked: chip.remove()
        }
    }
}
