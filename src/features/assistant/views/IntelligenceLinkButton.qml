pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reply's button to one of the app's pages.
Rectangle {
    id: link

    required property string text

    signal clicked()

    implicitWidth: row.implicitWidth + 2 * IntelligenceMetrics.chipInsetH
    implicitHeight: row.implicitHeight + 2 * IntelligenceMetrics.chipInsetV
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.alpha(Theme.accent, IntelligenceMetrics.bubbleFillOpacity)
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    Accessible.onPressAction: link.clicked()

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Kit.spacingList

        Text {
            text: link.text
            textFormat: Text.PlainText
            color: Theme.accent
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow-right"
            size: IntelligenceMetrics.stepMarkSize
            tint: Theme.accent
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
