pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The target month: a row with the chosen month, and under it, while open, the year paging,
// the grid of months or years and the footer with "Clear".
Column {
    id: root

    required property DebtTargetMonthModel field
    property bool isDisabled: false

    signal opening()

    spacing: DebtMetrics.monthFieldSpacing

    Rectangle {
        objectName: "debt.plan.targetMonth"
        width: root.width
        height: DebtMetrics.extraFieldHeight
        radius: DebtMetrics.extraFieldRadius
        color: Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Target debt-free date picker")

        Row {
            x: DebtMetrics.extraFieldPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: DebtMetrics.monthRowSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar"
                size: DebtMetrics.monthIconSize
                color: Theme.accent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.field.rowText
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                color: root.field.hasSelection ? Theme.textPrimary : Theme.textSecondary
            }
        }

        LucideIcon {
            anchors.right: parent.right
            anchors.rightMargin: DebtMetrics.extraFieldPaddingH
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: DebtMetrics.monthIconSize
            color: Theme.textSecondary
            rotation: root.field.isExpanded ? 180 : 0
        }

        TapHandler {
            enabled: !root.isDisabled
            onTapped: {
                root.opening();
                root.field.toggle();
            }
        }
    }

    Rectangle {
        visible: root.field.isExpanded
        width: root.width
        height: panel.implicitHeight + 2 * DebtMetrics.monthPanelPadding
        radius: DebtMetrics.extraFieldRadius
        color: Theme.surface
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        Column {
            id: panel

            x: DebtMetrics.monthPanelPadding
            y: DebtMetrics.monthPanelPadding
            width: parent.width - 2 * DebtMetrics.monthPanelPadding
            spacing: DebtMetrics.monthPanelSpacing

            Item {
                width: parent.width
                height: DebtMetrics.monthPagerSize

                PanelIconButton {
                    objectName: "debt.plan.targetMonth.back"
                    anchors.left: parent.left
                    width: DebtMetrics.monthPagerSize
                    height: DebtMetrics.monthPagerSize
                    symbol: "chevron-left"
                    label: root.field.backLabel
                    enabled: root.field.canGoBack
                    opacity: root.field.canGoBack ? 1 : 0.4
                    onClicked: root.field.back()
                }

                Text {
                    anchors.centerIn: parent
                    text: root.field.title
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold, true)
                    color: Theme.textPrimary

                    TapHandler {
                        onTapped: root.field.toggleYearMode()
                    }
                }

                PanelIconButton {
                    objectName: "debt.plan.targetMonth.forward"
                    anchors.right: parent.right
                    width: DebtMetrics.monthPagerSize
                    height: DebtMetrics.monthPagerSize
                    symbol: "chevron-right"
                    label: root.field.forwardLabel
                    onClicked: root.field.forward()
                }
            }

            Grid {
                id: grid

                width: parent.width
                columns: 3
                columnSpacing: DebtMetrics.monthGridSpacing
                rowSpacing: DebtMetrics.monthGridSpacing

                Repeater {
                    model: root.field.cells

                    Rectangle {
                        id: cell

                        required property int index
                        required property string label
                        required property bool isSelected
                        required property bool isHighlighted
                        required property bool isEnabled

                        width: (grid.width - 2 * DebtMetrics.monthGridSpacing) / 3
                        height: cellText.implicitHeight + 2 * DebtMetrics.monthCellPaddingV
                        radius: DebtMetrics.monthCellRadius
                        opacity: cell.isEnabled ? 1 : 0.38
                        color: cell.isSelected ? Theme.accent : cell.isHighlighted ? Theme.accentSoft : Theme.cardFill
                        border.width: Kit.hairlineWidth
                        border.color: cell.isSelected ? Theme.accent : Theme.hairline
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.label

                        Text {
                            id: cellText

                            anchors.centerIn: parent
                            text: cell.label
                            textFormat: Text.PlainText
                            font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold, true), DebtMetrics.monthCellTracking, true)
                            color: cell.isSelected ? Theme.onAccent : cell.isHighlighted ? Theme.accent : Theme.textPrimary
                        }

                        TapHandler {
                            enabled: cell.isEnabled && !root.isDisabled
                            onTapped: root.field.pick(cell.index)
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: Theme.hairline
            }

            Item {
                width: parent.width
                height: Math.max(footerText.implicitHeight, clear.implicitHeight)

                Text {
                    id: footerText

                    anchors.verticalCenter: parent.verticalCenter
                    text: root.field.footerText
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }

                TextAction {
                    id: clear

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.field.hasSelection
                    text: qsTr("Clear")
                    onClicked: root.field.clear()
                }
            }
        }
    }
}
