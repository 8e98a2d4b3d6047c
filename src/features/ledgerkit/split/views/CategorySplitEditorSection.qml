pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

// The split section of a transaction form: the allocation status, one row per line (category
// button, amount field, remove button) and the add button. Which category a line shows, what
// the status reads and which controls are enabled come from `editor`; the owning form opens the
// category chooser when `editor.isPickerOpen` and hands the choice back to it.
Rectangle {
    id: section

    required property CategorySplitEditorModel editor

    implicitHeight: column.implicitHeight + 2 * LedgerSheetMetrics.splitInset
    radius: LedgerSheetMetrics.splitRadius
    color: Theme.surface
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    Column {
        id: column

        x: LedgerSheetMetrics.splitInset
        y: LedgerSheetMetrics.splitInset
        width: parent.width - 2 * LedgerSheetMetrics.splitInset
        spacing: LedgerSheetMetrics.splitSpacing

        Item {
            width: parent.width
            height: titles.implicitHeight

            Column {
                id: titles

                spacing: LedgerSheetMetrics.titleBlockSpacing

                Text {
                    text: qsTr("Category allocation")
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }

                Text {
                    text: qsTr("Each category can be used once.")
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption2)
                }
            }

            Text {
                objectName: "splitStatus"
                anchors.right: parent.right
                anchors.top: parent.top
                visible: section.editor.hasStatus
                text: section.editor.statusText
                color: section.editor.isBalanced ? Theme.positive : Theme.textSecondary
                font: Theme.textFont(Theme.Caption, Font.DemiBold)
                Accessible.name: section.editor.statusSpokenText
            }
        }

        Repeater {
            model: section.editor.lines

            Row {
                id: line

                required property string lineId
                required property string categoryName
                required property bool hasCategory
                required property string badgeColor
                required property string icon
                required property string amount
                required property string categoryLabel
                required property string amountLabel
                required property string removeLabel
                required property bool canRemove

                width: column.width
                spacing: LedgerSheetMetrics.ledgerSheetRowSpacing

                Rectangle {
                    objectName: "splitCategoryButton"
                    width: line.width - amountField.width - remove.width - 2 * line.spacing
                    height: LedgerSheetMetrics.splitFieldHeight
                    radius: Kit.fieldBoxRadius
                    color: Theme.surface
                    border.width: Kit.hairlineWidth
                    border.color: Theme.hairline
                    opacity: section.editor.disabled ? Kit.disabledOpacity : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: line.categoryLabel

                    CategoryIconBadge {
                        id: badge

                        x: Kit.fieldBoxPaddingH
                        anchors.verticalCenter: parent.verticalCenter
                        size: LedgerSheetMetrics.splitBadgeSize
                        icon: line.icon
                        color: line.badgeColor !== "" ? line.badgeColor : Theme.accent
                    }

                    Text {
                        anchors.left: badge.right
                        anchors.leftMargin: LedgerSheetMetrics.ledgerSheetRowSpacing
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.hasCategory ? line.categoryName : qsTr("Select category")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: line.hasCategory ? Theme.textPrimary : Theme.textSecondary
                        font: Theme.textFont(Theme.Caption, Font.DemiBold)
                    }

                    LucideIcon {
                        id: chevron

                        anchors.right: parent.right
                        anchors.rightMargin: Kit.fieldBoxPaddingH
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-right"
                        size: LedgerSheetMetrics.questionIconSize
                        color: Theme.textSecondary
                    }

                    TapHandler {
                        enabled: !section.editor.disabled
                        onTapped: section.editor.openPicker(line.lineId)
                    }
                }

                WebTextField {
                    id: amountField

                    width: LedgerSheetMetrics.splitAmountWidth
                    anchors.verticalCenter: parent.verticalCenter
                    placeholder: "0.00"
                    text: line.amount
                    isDisabled: section.editor.disabled
                    accessibilityLabel: line.amountLabel
                    onTextChanged: section.editor.setAmount(line.lineId, text)
                }

                Item {
                    id: remove

                    width: LedgerSheetMetrics.splitRemoveSize
                    height: LedgerSheetMetrics.splitRemoveSize
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: line.canRemove && !section.editor.disabled ? 1 : Kit.disabledOpacity
                    Accessible.role: Accessible.Button
                    Accessible.name: line.removeLabel

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "circle-minus"
                        size: LedgerSheetMetrics.clearIconSize
                        color: Theme.textSecondary
                    }

                    TapHandler {
                        enabled: line.canRemove && !section.editor.disabled
                        onTapped: section.editor.removeLine(line.lineId)
                    }
                }
            }
        }

        Rectangle {
            objectName: "splitAddButton"
            width: parent.width
            height: addRow.implicitHeight + 2 * LedgerSheetMetrics.splitAddInsetV
            radius: LedgerSheetMetrics.splitAddRadius
            color: Theme.accentSoft
            opacity: section.editor.canAddLine ? 1 : Kit.disabledOpacity
            Accessible.role: Accessible.Button
            Accessible.name: section.editor.addLineText

            Row {
                id: addRow

                anchors.centerIn: parent
                spacing: LedgerSheetMetrics.ledgerSheetRowSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: LedgerSheetMetrics.iconSize
                    color: Theme.accentText
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.editor.addLineText
                    color: Theme.accentText
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }
            }

            TapHandler {
                enabled: section.editor.canAddLine
                onTapped: section.editor.addLine()
            }
        }
    }
}
