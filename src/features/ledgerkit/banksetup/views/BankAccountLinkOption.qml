pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.BankSetup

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
    implicitHeight: row.implicitHeight + 2 * BankSetupMetrics.optionPaddingV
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
        color: option.isSelected ? Theme.highlightFill
             : hover.hovered && !option.isDisabled ? Theme.accentSoft : "transparent"
    }

    Row {
        id: row

        x: BankSetupMetrics.optionPaddingH
        width: option.width - 2 * BankSetupMetrics.optionPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: BankSetupMetrics.optionSpacing

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: BankSetupMetrics.iconColumn
            height: BankSetupMetrics.iconColumn

            LucideIcon {
                anchors.centerIn: parent
                name: option.iconName
                size: BankSetupMetrics.optionIconSize
                color: Theme.textSecondary
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - BankSetupMetrics.iconColumn - (check.visible ? BankSetupMetrics.iconColumn + row.spacing : 0) - row.spacing
            spacing: BankSetupMetrics.lineSpacing

            Text {
                width: parent.width
                text: option.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                color: Theme.textPrimary
            }

            Text {
                width: parent.width
                text: option.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }
        }

        Item {
            id: check

            anchors.verticalCenter: parent.verticalCenter
            visible: option.isSelected
            width: BankSetupMetrics.iconColumn
            height: BankSetupMetrics.iconColumn

            LucideIcon {
                anchors.centerIn: parent
                name: "check"
                size: BankSetupMetrics.checkSize
                stroke: LucideIconImage.Heavy
                color: Theme.accent
            }
        }
    }
}
