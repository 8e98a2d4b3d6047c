pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Categories

// The group dropdown: a field showing the folder symbol, the chosen group's name (or what the
// owner shows when none matches) and the up-down chevron, that lists the groups by name with the
// chosen one checked. Choosing asks the owner through `choose`; the owner stores the group.
Item {
    id: root

    // [{id, name}] in display order.
    required property var groups
    required property string selectedGroupId
    required property string label
    property bool isDisabled: false

    signal choose(string groupId)

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    enabled: !root.isDisabled

    Accessible.role: Accessible.ComboBox
    Accessible.name: qsTr("Group")
    Accessible.description: root.label

    WebMenu {
        id: menu

        objectName: "category-group-menu"
        anchors.fill: parent

        content: Component {
            Column {
                width: Math.max(CategoryDetailMetrics.groupPickerMenuWidth, root.width)

                Repeater {
                    model: root.groups

                    MenuItemRow {
                        id: option

                        required property var modelData

                        objectName: "category-group-" + option.modelData.id
                        width: parent.width
                        text: option.modelData.name
                        onAction: root.choose(option.modelData.id)

                        LucideIcon {
                            visible: option.modelData.id === root.selectedGroupId
                            name: "check"
                            size: CategoryDetailMetrics.groupPickerChevronSize
                            color: option.foreground
                        }
                    }
                }
            }
        }

        PremiumFieldBox {
            id: field

            width: root.width

            RowLayout {
                width: parent.width
                spacing: CategoryDetailMetrics.groupPickerSpacing

                KitSymbol {
                    name: "folder"
                    size: CategoryDetailMetrics.groupPickerSymbolSize
                    stroke: 2
                    tint: Theme.textSecondary
                }

                Text {
                    objectName: "category-group-label"
                    Layout.fillWidth: true
                    text: root.label
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }

                KitSymbol {
                    name: "chevrons-up-down"
                    size: CategoryDetailMetrics.groupPickerChevronSize
                    stroke: 2
                    tint: Theme.textSecondary
                }
            }
        }
    }
}
