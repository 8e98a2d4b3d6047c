pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// A full-width button of the month close: a spinner or a symbol before its title, on the accent
// fill when `prominent`, else the kit's bordered look, which reads on the white card too.
Rectangle {
    id: button

    required property string title
    property string symbol: ""
    property bool busy: false
    property bool prominent: true
    property bool active: true

    signal clicked()

    readonly property color ink: button.prominent ? Theme.onAccent : Theme.textPrimary

    implicitHeight: label.implicitHeight + 2 * MonthCloseMetrics.buttonPaddingV
    radius: Kit.cardRadiusSmall
    color: button.prominent ? Theme.brand.accent : Theme.cardFill
    border.width: button.prominent ? 0 : Kit.hairlineWidth
    border.color: Theme.hairline
    // Inactive is disabled too, so that nothing under it takes a click or reads as offered.
    enabled: button.active
    opacity: button.active || !button.prominent ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: button.title
    Accessible.onPressAction: if (button.active) button.clicked()

    Row {
        id: label

        anchors.centerIn: parent
        spacing: Kit.spacingInline

        KitSpinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.busy
            tint: button.ink
        }
        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.busy && button.symbol !== ""
            name: button.symbol !== "" ? button.symbol : "lock"
            size: MonthCloseMetrics.lockSymbolSize
            tint: button.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            color: button.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
