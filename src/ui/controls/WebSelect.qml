pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A one-of-many chooser: a closed field showing the current option's label that opens its options
// in the kit's dropdown menu, the current one checked. Choosing asks the owner through `select`;
// the owner stores the value, which the field then shows.
Item {
    id: root

    // [{ value, label }] in display order; values should be unique.
    property var options: []
    property var selection
    property bool isDisabled: false
    property string accessibilityLabel

    signal select(var value)

    readonly property string currentLabel: DesktopControls.selectLabel(options, selection)
    readonly property bool isHovered: hover.hovered

    implicitWidth: field.implicitWidth + 24
    implicitHeight: 36
    enabled: !isDisabled

    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibilityLabel
    Accessible.description: currentLabel

    WebMenu {
        id: menu

        anchors.fill: parent

        content: Component {
            ColumnLayout {
                spacing: 0

                Repeater {
                    model: root.options

                    MenuItemRow {
                        id: option

                        required property var modelData

                        text: option.modelData.label
                        onAction: root.select(option.modelData.value)

                        LucideIcon {
                            visible: option.modelData.value === root.selection
                            name: "check"
                            size: 14
                            color: option.foreground
                        }
                    }
                }
            }
        }

        Rectangle {
            width: root.width
            height: root.height
            radius: 12
            color: root.isHovered ? Theme.hoverFill : Theme.cardFill
            border.width: 1
            border.color: Theme.hairline

            RowLayout {
                id: field

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: root.currentLabel
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.desktop.textPrimary
                    font: Theme.manrope(14, Font.Normal)
                }

                LucideIcon {
                    name: "chevron-down"
                    size: 16
                    color: DesktopControls.withOpacity(Theme.desktop.textSecondary, 0.5)
                }
            }
        }
    }

    HoverHandler {
        id: hover
    }
}
