pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A full-width action tile of the edit forms: symbol (a spinner while busy) and title in the
// accent text colour, on the card colour, or on an accent wash with an accent rim while active.
T.AbstractButton {
    id: chip

    required property string symbol
    property bool busy: false
    property bool active: false

    hoverEnabled: true
    implicitWidth: implicitContentWidth + 2 * Kit.editChipPaddingH
    implicitHeight: Math.max(Kit.editChipMinHeight, implicitContentHeight)
    // The content stays centred in whatever width the tile is given.
    leftPadding: Math.max(Kit.editChipPaddingH, (width - implicitContentWidth) / 2)
    rightPadding: Kit.editChipPaddingH
    opacity: enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: Kit.editChipRadius
        color: chip.active ? Qt.alpha(Theme.accent, Kit.editChipActiveFillOpacity) : Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: chip.active ? Qt.alpha(Theme.accent, Kit.editChipActiveStrokeOpacity) : Theme.hairline
    }

    contentItem: Row {
            spacing: Kit.editChipSpacing

            KitSpinner {
                objectName: "editChipSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.busy
                size: Kit.spinnerMini
                tint: Theme.accent
            }

            KitSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: !chip.busy
                name: chip.symbol
                size: Kit.editChipSymbolSize
                tint: Theme.accentText
                stroke: 2
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.accentText
                font: Theme.textFontSized(Theme.Body, Kit.editChipTitleSize, Font.DemiBold)
            }
    }
}
