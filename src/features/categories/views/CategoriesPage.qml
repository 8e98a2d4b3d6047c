pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The categories page: one scrolling column of the hero, the filter pills, the Income and
// Expenses sections and the hidden categories; or the placeholder while loading, or the empty
// and waiting states. It draws what its model decides.
PageScroll {
    id: page

    required property CategoriesPageModel model

    objectName: "categories-page"
    maxWidth: CategoriesMetrics.maxContentWidth
    sideInset: CategoriesMetrics.pageSideInset
    topInset: CategoriesMetrics.pageTopInset
    bottomInset: CategoriesMetrics.pageBottomInset

    onWidthChanged: page.model.pageWidth = width

    // A row a link asked for, brought to the middle of the page.
    function scrollToRow(rowId: string): void {
        const row = DesktopControls.namedItem(page.column, "category-row-" + rowId);
        if (!row)
            return;
        const y = row.mapToItem(page.column, 0, 0).y + page.topInset + row.height / 2 - page.height / 2;
        page.contentY = Math.max(0, Math.min(y, page.contentHeight - page.height));
    }

    Connections {
        target: page.model

        function onScrollRequested(rowId: string): void {
            page.scrollToRow(rowId);
        }
    }

    CategoriesSkeleton {
        visible: page.model.state === CategoriesPageModel.Loading
        width: page.columnWidth
    }

    Column {
        objectName: "categories-empty"
        visible: page.model.state === CategoriesPageModel.Empty
        width: page.columnWidth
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
        width: page.columnWidth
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
        width: page.columnWidth

        Text {
            visible: page.model.updatingText.length > 0
            bottomPadding: CategoriesMetrics.updatingBottomPadding
            text: page.model.updatingText
            textFormat: Text.PlainText
            font: Theme.manrope(CategoriesMetrics.noteSize, Font.DemiBold)
            color: CategoriesPalette.textTertiary
        }

        CategoriesHero {
            width: page.columnWidth
            model: page.model.hero
        }

        Text {
            visible: page.model.rolloverNote.length > 0
            width: page.columnWidth
            topPadding: CategoriesMetrics.rolloverTopPadding
            wrapMode: Text.WordWrap
            text: page.model.rolloverNote
            textFormat: Text.PlainText
            font: Theme.manrope(CategoriesMetrics.noteSize, Font.DemiBold)
            color: CategoriesPalette.warningInk
        }

        Item {
            visible: page.model.hasPills
            width: page.columnWidth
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
            width: page.columnWidth
            model: page.model.income
            canEdit: page.model.canEdit
            onOpenRequested: id => page.model.openCategory(id)
            onEditRequested: id => page.model.editCategory(id)
            onDeleteRequested: id => page.model.requestDelete(id)
        }

        Item {
            visible: page.model.showsIncome
            width: page.columnWidth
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
            width: page.columnWidth
            model: page.model.expenses
            canEdit: page.model.canEdit
            onOpenRequested: id => page.model.openCategory(id)
            onEditRequested: id => page.model.editCategory(id)
            onDeleteRequested: id => page.model.requestDelete(id)
        }

        Text {
            visible: page.model.noResultsText.length > 0
            width: page.columnWidth
            topPadding: CategoriesMetrics.noResultsVerticalPadding
            bottomPadding: CategoriesMetrics.noResultsVerticalPadding
            text: page.model.noResultsText
            textFormat: Text.PlainText
            font: Theme.manrope(CategoriesMetrics.stateTextSize, Font.Normal)
            color: CategoriesPalette.textTertiary
        }

        Item {
            visible: page.model.showsHidden
            width: page.columnWidth
            height: CategoriesMetrics.hiddenTopPadding
        }

        HiddenCategoriesSection {
            visible: page.model.showsHidden
            width: page.columnWidth
            model: page.model
        }
    }
}
