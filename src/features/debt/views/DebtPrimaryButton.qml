pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The filled button of a section's main choice, at its natural size; dimmed and deaf while
// disabled.
Item {
    id: button

    property string label
    property bool isDisabled: false
    readonly property bool isHovered: hover.hovered

    signal clicked()

    implicitWidth: text.implicitWidth + 2 * DebtMetrics.primaryPaddingH
    implicitHeight: DebtMetrics.buttonHeight
    opacity: button.isDisabled ? DebtMetrics.primaryDisabledOpacity : button.isHovered ? DebtMetrics.primaryHoverOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: if (!button.isDisabled) button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: DebtMetrics.buttonRadius
        color: Theme.page.ink
    }

    Text {
        id: text

        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        font: Theme.manrope(DebtMetrics.primaryTextSize, Font.Bold)
        color: DebtPalette.onPrimary
    }

    HoverHandler {
        id: hover

        enabled: !button.isDisabled
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        enabled: !button.isDisabled
        onTapped: button.clicked()
    }
}
