pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// A checklist of the filter dropdown: a search over the options, the options with their marks,
// and "Clear selection" while any is checked. The list scrolls past the room the panel has.
Column {
    id: root

    required property FilterChecklistModel list

    width: LedgerMetrics.filterChecklistWidth

    Item {
        id: searchBlock

        width: root.width
        height: search.implicitHeight + 2 * LedgerMetrics.pickerPadding

        WebSearchField {
            id: search

            objectName: "filterChecklistSearch"
            x: LedgerMetrics.pickerPadding
            y: LedgerMetrics.pickerPadding
            width: parent.width - 2 * LedgerMetrics.pickerPadding
            prompt: qsTr("Search")
            style: WebSearchFieldStyle.Menu
            // An opened list is searched from the keyboard at once; Return checks a lone match.
            autoFocus: true
            onTextChanged: root.list.search = text
            onSubmit: root.list.checkOnlyMatch()
        }
    }

    Rectangle {
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Item {
        width: root.width
        height: (options.count === 0 ? empty.implicitHeight
                                     : root.list.listHeight(root.Dropdown.maxHeight, searchBlock.height, footer.height))
                + 2 * LedgerMetrics.filterInset

        Text {
            id: empty

            visible: options.count === 0
            x: LedgerMetrics.filterInset
            y: LedgerMetrics.filterInset
            width: parent.width - 2 * LedgerMetrics.filterInset
            leftPadding: LedgerMetrics.pickerPadding
            topPadding: LedgerMetrics.pickerEntryPadding
            bottomPadding: LedgerMetrics.pickerEntryPadding
            text: root.list.emptyLine
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
            Accessible.role: Accessible.Heading
        }

        ListView {
            id: options

            x: LedgerMetrics.filterInset
            y: LedgerMetrics.filterInset
            width: parent.width - 2 * LedgerMetrics.filterInset
            height: parent.height - 2 * LedgerMetrics.filterInset
            clip: true
            interactive: root.list.listScrolls(root.Dropdown.maxHeight, searchBlock.height, footer.height)
            boundsBehavior: Flickable.StopAtBounds
            model: root.list

            delegate: FilterCheckRow {
                id: option

                required property int index
                required property string name
                required property bool isChecked
                required property color dotColor
                required property string icon
                required property bool isCategory

                width: options.width
                isOn: option.isChecked
                Accessible.name: option.name
                onAction: root.list.toggle(option.index)

                Rectangle {
                    visible: !option.isCategory
                    anchors.verticalCenter: parent.verticalCenter
                    width: LedgerMetrics.filterDot
                    height: width
                    radius: width / 2
                    color: option.dotColor.valid ? option.dotColor : Theme.textSecondary
                }

                CategoryIconBadge {
                    visible: option.isCategory
                    anchors.verticalCenter: parent.verticalCenter
                    size: LedgerMetrics.filterBadgeGlyph
                    icon: option.icon
                    color: option.dotColor.valid ? option.dotColor : Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
                }
            }
        }
    }

    Column {
        id: footer

        visible: root.list.hasSelection
        width: root.width
        height: visible ? implicitHeight : 0

        Rectangle {
            width: root.width
            height: Kit.hairlineWidth
            color: Theme.hairline
        }

        PickerMenuRow {
            x: LedgerMetrics.filterInset
            width: root.width - 2 * LedgerMetrics.filterInset
            rowHeight: LedgerMetrics.filterRowHeight
            Accessible.name: qsTr("Clear selection")
            onAction: root.list.clearSelection()

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Clear selection")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
            }
        }
    }
}
