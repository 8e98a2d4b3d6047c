pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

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
        height: search.implicitHeight + 2 * CategoryPickerMetrics.padding

        WebSearchField {
            id: search

            objectName: "categoryPickerSearch"
            x: CategoryPickerMetrics.padding
            y: CategoryPickerMetrics.padding
            width: parent.width - 2 * CategoryPickerMetrics.padding
            prompt: qsTr("Search")
            style: WebSearchFieldStyle.Menu
            autoFocus: true
            onTextChanged: root.model.search = text
            onSubmit: {
                if (root.model.hasMatches) {
                    if (root.model.chooseOnlyMatch())
                        root.close();
                    return;
                }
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
            leftPadding: CategoryPickerMetrics.padding
            rightPadding: CategoryPickerMetrics.padding
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.model.emptyLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.manrope(CategoryPickerMetrics.nameSize, Font.Normal)
        }

        ListView {
            id: list

            anchors.fill: parent
            visible: root.model.hasMatches
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model
            // Rows are made as they show, none ahead in the background: a search that takes
            // away a row still being made left the view asking to cancel a row past the list.
            cacheBuffer: 0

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
                height: kind === CategoryPickerModel.Header ? CategoryPickerMetrics.headerHeight : CategoryPickerMetrics.rowHeight

                Text {
                    visible: entry.kind === CategoryPickerModel.Header
                    anchors.fill: parent
                    leftPadding: CategoryPickerMetrics.padding
                    topPadding: CategoryPickerMetrics.padding
                    text: entry.name
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.tracked(Theme.manrope(CategoryPickerMetrics.headerSize, Font.DemiBold), CategoryPickerMetrics.headerTracking)
                    Accessible.role: Accessible.Heading
                    Accessible.name: entry.name
                }

                CategoryPickerRow {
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
                        spacing: CategoryPickerMetrics.categoryPickerRowSpacing

                        CategoryGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: entry.icon
                            dot: entry.dotColor
                            size: CategoryPickerMetrics.glyphSize
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - CategoryPickerMetrics.glyphSize - parent.spacing - (check.visible ? check.width + parent.spacing : 0)
                            text: entry.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: entry.isSelected ? Theme.accent : Theme.textPrimary
                            font: Theme.manrope(CategoryPickerMetrics.nameSize, entry.isSelected ? Font.Medium : Font.Normal)

                            Text {
                                visible: entry.isSuggested
                                x: Math.min(parent.contentWidth, parent.width - width)
                                anchors.baseline: parent.baseline
                                text: qsTr("  (suggested)")
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.manrope(CategoryPickerMetrics.noteSize, Font.Normal)
                            }
                        }

                        Text {
                            id: check

                            visible: entry.isSelected
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u2713"
                            textFormat: Text.PlainText
                            color: Theme.accent
                            font: Theme.manrope(CategoryPickerMetrics.nameSize, Font.Normal)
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
        height: CategoryPickerMetrics.rowHeight + 2 * CategoryPickerMetrics.entryPadding

        CategoryPickerRow {
            objectName: "categoryPickerCreate"
            anchors.fill: parent
            anchors.margins: CategoryPickerMetrics.entryPadding
            Accessible.name: root.model.createLabel
            onAction: {
                root.close();
                root.model.requestNewCategory();
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: CategoryPickerMetrics.categoryPickerRowSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: CategoryPickerMetrics.plusIconSize
                    color: Theme.accent
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.createLabel
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.textPrimary
                    font: Theme.manrope(CategoryPickerMetrics.noteSize, Font.Normal)
                }
            }
        }
    }

    component CategoryPickerRow: DropdownPickerRow {
        rowHeight: CategoryPickerMetrics.rowHeight
        cornerRadius: CategoryPickerMetrics.rowRadius
        inset: CategoryPickerMetrics.padding
        selectedFill: Qt.alpha(Theme.accent, CategoryPickerMetrics.selectedOpacity)
    }
}
