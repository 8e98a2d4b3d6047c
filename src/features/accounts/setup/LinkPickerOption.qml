pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One choice of a link picker: icon, title and subtitle, a check mark when chosen; a disabled
// one is dimmed and takes no clicks.
Item {
    id: option

    required property string iconName
    required property string title
    required property string subtitle
    required property bool isSelected
    required property bool isDisabled

    signal clicked()

    opacity: isDisabled ? Kit.disabledOpacity : 1
    implicitHeight: row.implicitHeight + 2 * SetupMetrics.optionPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: option.title + ", " + option.subtitle
    Accessible.checkable: true
    Accessible.checked: option.isSelected
    Accessible.onPressAction: if (!option.isDisabled) option.clicked()

    HoverHandler {
        id: hover

        enabled: !option.isDisabled
    }

    TapHandler {
        enabled: !option.isDisabled
        onTapped: option.clicked()
    }

    Rectangle {
        anchors.fill: parent
        color: option.isSelected ? SetupPalette.mintTint
             : hover.hovered && !option.isDisabled ? AccountsPalette.selectionFill : "transparent"
    }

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
