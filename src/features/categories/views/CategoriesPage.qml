pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The categories page: one scrolling column of the hero, the filter pills, the Income and
// Expenses sections and the hidden categories; or the placeholder while loading, or the empty
// and waiting states. It draws what its model decides.
Flickable {
    id: page

    required property CategoriesPageModel model

    objectName: "categories-page"
    contentWidth: width
    contentHeight: frame.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onWidthChanged: page.model.pageWidth = width

    function findItem(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = page.findItem(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    // A row a link asked for, brought to the middle of the page.
    function scrollToRow(rowId: string): void {
        const row = page.findItem(column, "category-row-" + rowId);
        if (!row)
            return;
        const y = row.mapToItem(column, 0, 0).y + frame.topPadding + row.height / 2 - page.height / 2;
        page.contentY = Math.max(0, Math.min(y, page.contentHeight - page.height));
    }

    Connections {
        target: page.model

        function onScrollRequested(rowId: string): void {
            page.scrollToRow(rowId);
        }
    }

    Column {
        id: frame

        x: Math.max(0, (page.width - width) / 2)
        width: Math.min(page.width, CategoriesMetrics.maxContentWidth)
        topPadding: CategoriesMetrics.pageTopInset
        bottomPadding: CategoriesMetrics.pageBottomInset
        leftPadding: CategoriesMetrics.pageSideInset
        rightPadding: CategoriesMetrics.pageSideInset

        Column {
            id: column

            width: frame.width - 2 * CategoriesMetrics.pageSideInset

            CategoriesSkeleton {
                visible: page.model.state === CategoriesPageModel.Loading
                width: column.width
            }

            Column {
                objectName: "categories-empty"
                visible: page.model.state === CategoriesPageModel.Empty
                width: column.width
                topPadding: CategoriesMetrics.stateVerticalPadding
                bottomPadding: CategoriesMetrics.stateVerticalPadding
                spacing: CategoriesMetrics.stateSpacing

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No categories yet")
                    textFormat: Text.PlainText
                    font: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.categoriesEmptyTitleSize / CategoriesMetrics.displayDrawnScale,
                                                 Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: page.model.stateMessage
                    textFormat: Text.PlainText
                    font: Theme.manrope(CategoriesMetrics.stateTextSize, Font.Normal)
                    color: CategoriesPalette.textTertiary
                }

                PageButton {
                    objectName: "categories-add"
                    visible: page.model.canEdit
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTr("Add Category")
                    textSize: CategoriesMetrics.stateTextSize
                    textWeight: Font.DemiBold
                    buttonHeight: CategoriesMetrics.addButtonHeight
                    leftPadding: CategoriesMetrics.addButtonPaddingH
                    cornerRadius: CategoriesMetrics.addButtonRadius
                    inkColor: Theme.confirmLabelOnFill
                    fillColor: Theme.accent
                    onClicked: page.model.addCategory()
                }
            }

            Text {
                objectName: "categories-waiting"
                visible: page.model.state === CategoriesPageModel.Waiting
                width: column.width
                topPadding: CategoriesMetrics.stateVerticalPadding
                bottomPadding: CategoriesMetrics.stateVerticalPadding
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.model.stateMessage
                textFormat: Text.PlainText
                font: Theme.manrope(CategoriesMetrics.stateTextSize, Font.Normal)
                color: CategoriesPalette.textTertiary
            }

            Column {
                objectName: "categories-sections"
                visible: page.model.state === CategoriesPageModel.Sections
                width: column.width

                Text {
                    visible: page.model.updatingText.length > 0
                    bottomPadding: CategoriesMetrics.updatingBottomPadding
                    text: page.model.updatingText
                    textFormat: Text.PlainText
                    font: Theme.manrope(CategoriesMetrics.noteSize, Font.DemiBold)
                    color: CategoriesPalette.textTertiary
                }

                CategoriesHero {
                    width: column.width
                    model: page.model.hero
                }

                Text {
                    visible: page.model.rolloverNote.length > 0
                    width: column.width
                    topPadding: CategoriesMetrics.rolloverTopPadding
                    wrapMode: Text.WordWrap
                    text: page.model.rolloverNote
                    textFormat: Text.PlainText
                    font: Theme.manrope(CategoriesMetrics.noteSize, Font.DemiBold)
                    color: CategoriesPalette.warningInk
                }

                Item {
                    visible: page.model.hasPills
                    width: column.width
                    height: pills.implicitHeight + CategoriesMetrics.pillsTopPadding + 2 * CategoriesMetrics.pillsVerticalPadding

                    Row {
                        id: pills

                        objectName: "categories-filter-pills"
                        y: CategoriesMetrics.pillsTopPadding + CategoriesMetrics.pillsVerticalPadding
                        spacing: CategoriesMetrics.pillSpacing
                        Accessible.role: Accessible.Grouping
                        Accessible.name: qsTr("Filter categories")

                        Repeater {
                            model: page.model.pills

                            PageFilterPill {
                                required property int filter
                                required property string label
                                // The page kit's pill: its tone inks are the page's own.
                                required count
                                required tone
                                required isSelected

                                objectName: "categories-pill-" + filter
                                text: label
                                onClicked: page.model.setFilter(filter)
                            }
                        }
                    }
                }

                CategoryTypeSection {
                    objectName: "categories-income"
                    visible: page.model.showsIncome
                    width: column.width
                    model: page.model.income
                    canEdit: page.model.canEdit
                    onOpenRequested: id => page.model.openCategory(id)
                    onEditRequested: id => page.model.editCategory(id)
                    onDeleteRequested: id => page.model.requestDelete(id)
                }

                Item {
                    visible: page.model.showsIncome
                    width: column.width
                    height: CategoriesMetrics.sectionDividerTopPadding + Kit.hairlineWidth

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Kit.hairlineWidth
                        color: CategoriesPalette.hairline
                    }
                }

                CategoryTypeSection {
                    objectName: "categories-expenses"
                    width: column.width
                    model: page.model.expenses
                    canEdit: page.model.canEdit
                    onOpenRequested: id => page.model.openCategory(id)
                    onEditRequested: id => page.model.editCategory(id)
                    onDeleteRequested: id => page.model.requestDelete(id)
                }

                Text {
                    visible: page.model.noResultsText.length > 0
                    width: column.width
                    topPadding: CategoriesMetrics.noResultsVerticalPadding
                    bottomPadding: CategoriesMetrics.noResultsVerticalPadding
                    text: page.model.noResultsText
                    textFormat: Text.PlainText
                    font: Theme.manrope(CategoriesMetrics.stateTextSize, Font.Normal)
                    color: CategoriesPalette.textTertiary
                }

                Item {
                    visible: page.model.showsHidden
                    width: column.width
                    height: CategoriesMetrics.hiddenTopPadding
                }

                HiddenCategoriesSection {
                    visible: page.model.showsHidden
                    width: column.width
                    model: page.model
                }
            }
        }
    }
}
