pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Accounts

// One choice of a link picker: icon, title and subtitle, a check mark when chosen; a disabled
// one is dimmed and takes no clicks.
T.AbstractButton {
    id: option

    required property string iconName
    required property string title
    required property string subtitle
    required property bool isSelected
    required property bool isDisabled

    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    implicitHeight: row.implicitHeight + 2 * SetupMetrics.optionPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: option.title + ", " + option.subtitle
    Accessible.checkable: true
    Accessible.checked: option.isSelected

    background: Rectangle {
        color: option.isSelected ? SetupPalette.mintTint
             : option.hovered && !option.isDisabled ? AccountsPalette.selectionFill : "transparent"
    }

    contentItem: Item {
        Row {
            id: row

            x: SetupMetrics.optionPaddingH
            width: option.width - 2 * SetupMetrics.optionPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: SetupMetrics.optionSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: option.iconName
                size: SetupMetrics.iconSize
                color: AccountsPalette.inkSecondary
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - SetupMetrics.iconSize - (check.visible ? SetupMetrics.iconSize + row.spacing : 0) - row.spacing

                Text {
                    width: parent.width
                    text: option.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.manrope(SetupMetrics.titleSize, Font.Medium)
                    color: AccountsPalette.ink
                }

                Text {
                    width: parent.width
                    text: option.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.manrope(SetupMetrics.subtitleSize, Font.Normal)
                    color: AccountsPalette.inkSecondary
                }
            }

            LucideIcon {
                id: check

                anchors.verticalCenter: parent.verticalCenter
                visible: option.isSelected
                name: "check"
                size: SetupMetrics.iconSize
                color: AccountsPalette.accentText
            }
        }
    }
}
