pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Categories

// One column of a type section: group headers and rows as the section's model lists them.
Column {
    id: column

    required property var entries
    property bool canEdit: true

    signal openRequested(string categoryId)
    signal editRequested(string categoryId)
    signal deleteRequested(string categoryId)

    Repeater {
        model: column.entries

        Item {
            id: entry

            required property bool isHeader
            required property string rowId
            required property string categoryId
            required property string name
            required property string icon
            required property color dotColor
            required property bool isPersonal
            required property string status
            required property string statusTooltip
            required property int statusStyle
            required property bool statusBold
            required property bool statusIsFigure
            required property string spentText
            required property string budgetText
            required property bool spentIsInk
            required property bool isOver
            required property bool hasPace
            required property real paceFraction
            required property int paceTone
            required property string recurringNote
            required property string budgetButton
            required property bool budgetButtonAlwaysShown
            required property string budgetButtonAccessibleName
            required property bool isSelected
            required property bool showsDivider

            width: column.width
            height: entry.isHeader ? groupHeader.implicitHeight : categoryRow.implicitHeight

            CategoryGroupHeader {
                id: groupHeader

                visible: entry.isHeader
                width: parent.width
                name: entry.name
                spentText: entry.spentText
                budgetText: entry.budgetText
                isOver: entry.isOver
            }

            CategoryRow {
                id: categoryRow

                visible: !entry.isHeader
                width: parent.width
                rowId: entry.rowId
                categoryId: entry.categoryId
                name: entry.name
                icon: entry.icon
                dotColor: entry.dotColor
                isPersonal: entry.isPersonal
                status: entry.status
                statusTooltip: entry.statusTooltip
                statusStyle: entry.statusStyle
                statusBold: entry.statusBold
                statusIsFigure: entry.statusIsFigure
                spentText: entry.spentText
                budgetText: entry.budgetText
                spentIsInk: entry.spentIsInk
                hasPace: entry.hasPace
                paceFraction: entry.paceFraction
                paceTone: entry.paceTone
                recurringNote: entry.recurringNote
                budgetButton: entry.budgetButton
                budgetButtonAlwaysShown: entry.budgetButtonAlwaysShown
                budgetButtonAccessibleName: entry.budgetButtonAccessibleName
                isSelected: entry.isSelected
                showsDivider: entry.showsDivider
                canEdit: column.canEdit
                onOpenRequested: id => column.openRequested(id)
                onEditRequested: id => column.editRequested(id)
                onDeleteRequested: id => column.deleteRequested(id)
            }
        }
    }
}
