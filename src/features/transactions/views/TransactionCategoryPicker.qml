pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The grouped category picker: a search, the categories under their groups' names, a line when
// nothing matches, and the entry that starts a new category from the search. It reports the
// choice through its model and closes its dropdown.
Column {
    id: root

    required property CategoryPickerModel model

    width: root.model.pickerWidth
    objectName: "transactionCategoryPicker"

    function close(): void {
        if (Dropdown.hosted)
            DropdownPresenter.dismiss();
    }

    Item {
        width: root.width
        height: search.implicitHeight + 2 * LedgerMetrics.pickerPadding

        WebSearchField {
            id: search

            objectName: "categoryPickerSearch"
            x: LedgerMetrics.pickerPadding
            y: LedgerMetrics.pickerPadding
            width: parent.width - 2 * LedgerMetrics.pickerPadding
            prompt: qsTr("Search")
            style: WebSearchFieldStyle.Menu
            autoFocus: true
            onTextChanged: root.model.search = text
            onSubmit: {
                if (root.model.hasMatches)
                    return;
                root.close();
                root.model.submitSearch();
            }
        }
    }

    Rectangle {
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Item {
        width: root.width
        height: root.model.listHeight

        Text {
            visible: !root.model.hasMatches
            anchors.fill: parent
            leftPadding: LedgerMetrics.pickerPadding
            rightPadding: LedgerMetrics.pickerPadding
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.model.emptyLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
        }

        ListView {
            id: list

            anchors.fill: parent
            visible: root.model.hasMatches
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model

            delegate: Item {
                id: entry

                required property int index
                required property int kind
                required property string name
                required property string icon
                required property color dotColor
                required property bool isSelected
                required property bool isSuggested

                width: list.width
                height: kind === CategoryPickerModel.Header ? LedgerMetrics.pickerHeaderHeight : LedgerMetrics.pickerRowHeight

                Text {
                    visible: entry.kind === CategoryPickerModel.Header
                    anchors.fill: parent
                    leftPadding: LedgerMetrics.pickerPadding
                    topPadding: LedgerMetrics.pickerPadding
                    text: entry.name
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.tracked(Theme.manrope(LedgerMetrics.pickerHeaderSize, Font.DemiBold), LedgerMetrics.pickerHeaderTracking)
                    Accessible.role: Accessible.Heading
                    Accessible.name: entry.name
                }

                PickerMenuRow {
                    visible: entry.kind === CategoryPickerModel.Category
                    anchors.fill: parent
                    isSelected: entry.isSelected
                    scroller: list
                    Accessible.name: entry.name
                    onAction: {
                        root.model.choose(entry.index);
                        root.close();
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: LedgerMetrics.summarySpacing

                        CategoryGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: entry.icon
                            dot: entry.dotColor
                            size: LedgerMetrics.pickerGlyph
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - LedgerMetrics.pickerGlyph - parent.spacing - (check.visible ? check.width + parent.spacing : 0)
                            text: entry.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: entry.isSelected ? Theme.accent : Theme.textPrimary
                            font: Theme.manrope(LedgerMetrics.summarySize, entry.isSelected ? Font.Medium : Font.Normal)

                            Text {
                                visible: entry.isSuggested
                                x: Math.min(parent.contentWidth, parent.width - width)
                                anchors.baseline: parent.baseline
                                text: qsTr("  (suggested)")
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.manrope(LedgerMetrics.chipNameSize, Font.Normal)
                            }
                        }

                        Text {
                            id: check

                            visible: entry.isSelected
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u2713"
                            textFormat: Text.PlainText
                            color: Theme.accent
                            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        visible: root.model.offersNewCategory
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Item {
        visible: root.model.offersNewCategory
        width: root.width
        height: LedgerMetrics.pickerRowHeight + 2 * LedgerMetrics.pickerEntryPadding

        PickerMenuRow {
            objectName: "categoryPickerCreate"
            anchors.fill: parent
            anchors.margins: LedgerMetrics.pickerEntryPadding
            Accessible.name: root.model.createLabel
            onAction: {
                root.close();
                root.model.requestNewCategory();
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: LedgerMetrics.summarySpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: LedgerMetrics.pickerPlusIcon
                    color: Theme.accent
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.createLabel
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.textPrimary
                    font: Theme.manrope(LedgerMetrics.chipNameSize, Font.Normal)
                }
            }
        }
    }
}
