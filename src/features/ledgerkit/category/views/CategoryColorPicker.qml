pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Fenlark.Ui
import Fenlark.LedgerKit.Category

// A category's colour: the eleven stored colours as swatches, a custom well that opens the colour
// panel (no opacity), and the chosen colour with its text below. Choosing asks the owner through
// `choose` with six upper-case digits; the owner stores the text.
Column {
    id: root

    property string selectedColor
    property bool isDisabled: false

    signal choose(string color)

    readonly property bool isCustom: CategoryPickerRules.isCustomColor(root.selectedColor)
    readonly property color shownColor: CategoryPickerRules.displayColor(root.selectedColor, Theme.dark)

    spacing: Kit.spacingGroup
    topPadding: Kit.spacingList
    bottomPadding: Kit.spacingList
    enabled: !isDisabled

    Flow {
        width: root.width
        spacing: Kit.spacingGroup

        Repeater {
            model: CategoryPickerRules.palette

            Item {
                id: swatch

                required property string modelData
                readonly property bool isSelected: CategoryPickerRules.isSwatchSelected(root.selectedColor, swatch.modelData)

                objectName: "categoryColor-" + swatch.modelData
                width: 44
                height: 44
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Color %1").arg(swatch.modelData)
                Accessible.selected: swatch.isSelected
                Accessible.onPressAction: root.choose(swatch.modelData)

                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: width / 2
                    color: CategoryPickerRules.displayColor(swatch.modelData, Theme.dark)
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: width / 2
                    color: "transparent"
                    border.width: 3
                    border.color: DesktopControls.withOpacity(Theme.textPrimary, swatch.isSelected ? 0.9 : 0)
                }

                LucideIcon {
                    anchors.centerIn: parent
                    visible: swatch.isSelected
                    name: "check"
                    size: 14
                    stroke: LucideIconImage.Heavy
                    color: "white"
                }

                TapHandler {
                    onTapped: root.choose(swatch.modelData)
                }
            }
        }

        Item {
            objectName: "categoryColorCustom"
            width: 44
            height: 44
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Custom color")
            Accessible.selected: root.isCustom
            Accessible.onPressAction: panel.open()

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: width / 2
                color: root.shownColor
                border.width: 2
                border.color: Theme.control.swatchInnerBorder
            }

            LucideIcon {
                anchors.centerIn: parent
                name: "pipette"
                size: 14
                color: "white"
            }

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: DesktopControls.withOpacity(Theme.textPrimary, root.isCustom ? 0.9 : 0)
            }

            TapHandler {
                onTapped: panel.open()
            }
        }
    }

    Row {
        spacing: Kit.spacingInline

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: width / 2
            color: root.shownColor
            border.width: 1
            border.color: Theme.hairline
        }

        Text {
            objectName: "categoryColorPreview"
            anchors.verticalCenter: parent.verticalCenter
            text: CategoryPickerRules.previewText(root.selectedColor)
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }
    }

    // Without ShowAlphaChannel the panel offers no opacity; the stored text has none anyway.
    ColorDialog {
        id: panel

        title: qsTr("Custom color")
        selectedColor: root.shownColor
        onAccepted: root.choose(CategoryPickerRules.storedColor(panel.selectedColor))
    }
}
