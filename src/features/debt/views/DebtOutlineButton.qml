pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// An outlined button with an icon and a label at its natural size; the raised fill under the
// pointer. `soft` draws the label softer until hovered and the outline in the track colour (the
// header's plan settings button).
Item {
    id: button

    property string label
    property string icon
    property bool soft: false
    readonly property bool isHovered: hover.hovered

    signal clicked()

    implicitWidth: row.implicitWidth + 2 * DebtMetrics.buttonPaddingH
    implicitHeight: DebtMetrics.buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: DebtMetrics.buttonRadius
        color: button.isHovered ? DebtPalette.raisedSurface : Theme.page.surface
        border.width: Kit.hairlineWidth
        border.color: button.soft ? Theme.page.track : Theme.page.hairline
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: DebtMetrics.buttonSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: DebtMetrics.buttonIconSize
            color: label.color
        }

        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.buttonTextSize, Font.DemiBold)
            color: button.soft && !button.isHovered ? Theme.page.secondaryText : Theme.page.ink
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: button.clicked()
    }
}
