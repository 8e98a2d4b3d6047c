pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit
import Fenlark.Accounts

// The dropdown of a transaction's category: a search, the categories it may move to with the
// current one marked, and a line when none matches. Up and Down move a highlight over the rows,
// Return picks it; Escape empties the search first, then closes. The choice goes to the picker's
// model.
Column {
    id: root

    required property AccountCategoryPicker picker

    width: AccountPanelMetrics.pickerWidth
    objectName: "accounts-category-picker"

    Item {
        width: root.width
        height: search.implicitHeight + 2 * AccountPanelMetrics.pickerPadding

        WebSearchField {
            id: search

            objectName: "accounts-category-search"
            x: AccountPanelMetrics.pickerPadding
            y: AccountPanelMetrics.pickerPadding
            width: parent.width - 2 * AccountPanelMetrics.pickerPadding
            prompt: qsTr("Search")
            style: WebSearchFieldStyle.Menu
            autoFocus: true
            onTextChanged: root.picker.search = text
        }
    }

    Rectangle {
        width: root.width
        height: Kit.hairlineWidth
        color: AccountsPalette.hairline
    }

    Text {
        visible: root.picker.isEmpty
        width: root.width
        topPadding: AccountPanelMetrics.pickerEmptyPaddingV + AccountPanelMetrics.pickerListPadding
        bottomPadding: AccountPanelMetrics.pickerEmptyPaddingV + AccountPanelMetrics.pickerListPadding
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("No categories found")
        textFormat: Text.PlainText
        font: Theme.manrope(AccountPanelMetrics.pickerTextSize, Font.Normal)
        color: AccountsPalette.inkMuted
    }

    // Every row is made, not only those in view, so the keyboard reaches each one.
    Flickable {
        id: list

        objectName: "accounts-category-list"
        visible: !root.picker.isEmpty
        width: root.width
        height: Math.min(AccountPanelMetrics.pickerMaxListHeight, contentHeight)
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows

            width: list.width
            topPadding: AccountPanelMetrics.pickerListPadding
            bottomPadding: AccountPanelMetrics.pickerListPadding

            Repeater {
                model: root.picker.rows

                DropdownPickerRow {
                    id: entry

                    required property int index
                    required property string name
                    required property string icon
                    required property var dotColor
                    required property bool selected

                    x: AccountPanelMetrics.pickerListPadding
                    width: rows.width - 2 * AccountPanelMetrics.pickerListPadding
                    rowHeight: AccountPanelMetrics.pickerRowHeight
                    cornerRadius: AccountPanelMetrics.pickerRowRadius
                    inset: AccountPanelMetrics.pickerRowPaddingH
                    highlightFill: AccountsPalette.selectionFill
                    isSelected: entry.selected
                    scroller: list
                    objectName: "accounts-category-option-" + entry.index
                    Accessible.name: entry.name
                    onAction: root.picker.choose(entry.index)

                    Row {
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AccountPanelMetrics.pickerRowSpacing

                        CategoryIconBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: entry.icon
                            color: entry.dotColor !== undefined && entry.dotColor !== null ? entry.dotColor : AccountPanelPalette.categoryGray
                            size: AccountPanelMetrics.pickerIconSize
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - AccountPanelMetrics.pickerIconSize - check.width - 2 * parent.spacing
                            text: entry.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.manrope(AccountPanelMetrics.pickerTextSize, entry.selected ? Font.Medium : Font.Normal)
                            color: entry.selected ? AccountsPalette.accentText : AccountsPalette.ink
                        }

                        Text {
                            id: check

                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.selected ? "✓" : ""
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountPanelMetrics.pickerTextSize, Font.Normal)
                            color: AccountsPalette.accentText
                        }
                    }
                }
            }
        }
    }
}
