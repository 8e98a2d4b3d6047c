pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Dialogs
import QtQuick.Shapes
import Fenlark.Ui

// A colour chooser for a colour kept as "#RRGGBB" text: eleven preset swatches, a rainbow swatch
// that opens the colour panel for any other colour, and a preview line with the text. Choosing
// asks the owner through `choose`, with upper-case digits; the owner stores the value.
Item {
    id: root

    property string value

    signal choose(string value)

    readonly property color valueColor: SettingsColorPickerLogic.colorFromText(value)
    readonly property bool valueReads: valueColor.valid
    readonly property bool isCustom: SettingsColorPickerLogic.isCustom(value)

    implicitWidth: 340
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: root.width
        spacing: 12

        Flow {
            width: parent.width
            spacing: 12

            Repeater {
                model: SettingsColorPickerLogic.presets

                SettingsColorSwatchButton {
                    id: swatch

                    required property var modelData

                    fill: SettingsColorPickerLogic.colorFromText(swatch.modelData.value)
                    isSelected: SettingsColorPickerLogic.isPresetSelected(root.value, swatch.modelData.value)
                    tooltip: swatch.modelData.name
                    accessibilityLabel: qsTr("Color %1").arg(swatch.modelData.name)
                    onClicked: root.choose(swatch.modelData.value)
                }
            }

            // The custom swatch: a rainbow disc, the custom colour in its middle.
            Item {
                id: custom

                width: 36
                height: 36

                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Custom color")
                Accessible.selected: root.isCustom
                Accessible.onPressAction: panel.open()

                Controls.ToolTip.text: qsTr("Custom color")
                Controls.ToolTip.visible: customHover.hovered
                Controls.ToolTip.delay: 600

                // Once round from the bottom of the disc, clockwise.
                Shape {
                    anchors.fill: parent

                    ShapePath {
                        strokeWidth: -1
                        fillGradient: ConicalGradient {
                            centerX: 18
                            centerY: 18
                            angle: 270

                            GradientStop { position: 1; color: SettingsColorPickerLogic.rainbow[0] }
                            GradientStop { position: 6 / 7; color: SettingsColorPickerLogic.rainbow[1] }
                            GradientStop { position: 5 / 7; color: SettingsColorPickerLogic.rainbow[2] }
                            GradientStop { position: 4 / 7; color: SettingsColorPickerLogic.rainbow[3] }
                            GradientStop { position: 3 / 7; color: SettingsColorPickerLogic.rainbow[4] }
                            GradientStop { position: 2 / 7; color: SettingsColorPickerLogic.rainbow[5] }
                            GradientStop { position: 1 / 7; color: SettingsColorPickerLogic.rainbow[6] }
                            GradientStop { position: 0; color: SettingsColorPickerLogic.rainbow[7] }
                        }
                        startX: 36
                        startY: 18

                        PathArc { x: 0; y: 18; radiusX: 18; radiusY: 18 }
                        PathArc { x: 36; y: 18; radiusX: 18; radiusY: 18 }
                    }
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    radius: 10
                    color: root.isCustom && root.valueReads ? root.valueColor : "transparent"
                    border.width: 2
                    border.color: Theme.control.swatchInnerBorder
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 42
                    height: 42
                    radius: 21
                    color: "transparent"
                    border.width: 3
                    border.color: DesktopControls.withOpacity(Theme.desktop.textPrimary,
                                                          root.isCustom ? 0.9 : 0)
                }

                HoverHandler {
                    id: customHover
                }

                TapHandler {
                    onTapped: panel.open()
                }
            }
        }

        Row {
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: root.valueReads ? root.valueColor : "transparent"
                border.width: 1
                border.color: Theme.hairline
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.value.toUpperCase()
                textFormat: Text.PlainText
                color: Theme.desktop.textSecondary
                font: Theme.manrope(14, Font.Normal)
            }
        }
    }

    ColorDialog {
        id: panel

        title: qsTr("Custom color")
        selectedColor: SettingsColorPickerLogic.panelColor(root.value, Theme.dark)
        onAccepted: root.choose(SettingsColorPickerLogic.valueForColor(selectedColor))
    }
}
