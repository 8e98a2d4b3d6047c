pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The dropdown of a transaction's category: a search, the categories it may move to with the
// current one marked, and a line when none matches. The choice goes to the picker's model.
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

    ListView {
        id: list

        visible: !root.picker.isEmpty
        width: root.width
        height: Math.min(AccountPanelMetrics.pickerMaxListHeight,
                         contentHeight + 2 * AccountPanelMetrics.pickerListPadding)
        topMargin: AccountPanelMetrics.pickerListPadding
        bottomMargin: AccountPanelMetrics.pickerListPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.picker.rows

        delegate: Rectangle {
            id: entry

            required property int index
            required property string name
            required property string icon
            required property var dotColor
            required property bool selected

            x: AccountPanelMetrics.pickerListPadding
            width: list.width - 2 * AccountPanelMetrics.pickerListPadding
            height: AccountPanelMetrics.pickerRowHeight
            radius: AccountPanelMetrics.pickerRowRadius
            color: rowHover.hovered ? AccountsPalette.selectionFill : "transparent"
            Accessible.role: Accessible.MenuItem
            Accessible.name: entry.name
            Accessible.onPressAction: root.picker.choose(entry.index)

            HoverHandler {
                id: rowHover
            }

            TapHandler {
                onTapped: root.picker.choose(entry.index)
            }

            Row {
                x: AccountPanelMetrics.pickerRowPaddingH
                width: parent.width - 2 * AccountPanelMetrics.pickerRowPaddingH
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
