pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reply's button to one of the app's pages: the whole width of the transcript, its label on
// one line and the arrow at the trailing edge; the whole card takes the click.
Rectangle {
    id: link

    required property string text

    signal clicked()

    objectName: "intelligenceLinkButton"
    width: parent ? parent.width : implicitWidth
    implicitWidth: label.implicitWidth + Kit.spacingBadge + arrow.width + 2 * AssistantMetrics.cardInset
    implicitHeight: Math.max(label.implicitHeight, arrow.height) + 2 * AssistantMetrics.bubbleInsetV
    height: implicitHeight
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    Accessible.onPressAction: link.clicked()

    Text {
        id: label

        objectName: "intelligenceLinkLabel"
        x: AssistantMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        width: link.width - 2 * AssistantMetrics.cardInset - Kit.spacingBadge - arrow.width
        text: link.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.accentText
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
    }

    KitSymbol {
        id: arrow

        objectName: "intelligenceLinkArrow"
        anchors.right: parent.right
        anchors.rightMargin: AssistantMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow-up-right"
        size: AssistantMetrics.linkArrowSize
        tint: Theme.accent
        stroke: 2
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
