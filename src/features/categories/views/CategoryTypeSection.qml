pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// One type section: its title, chevron and sums, and while expanded its groups in one column or
// two balanced ones.
Column {
    id: section

    required property CategorySectionModel model
    property bool canEdit: true

    signal openRequested(string categoryId)
    signal editRequested(string categoryId)
    signal deleteRequested(string categoryId)

    readonly property real columnWidth: model.values.isTwoColumns ? (width - CategoriesMetrics.columnGap) / 2 : width

    Item {
        objectName: "category-section-header"
        width: section.width
        height: title.implicitHeight + CategoriesMetrics.sectionHeaderTopPadding
        Accessible.role: Accessible.Button
        Accessible.name: section.model.values.accessibleName

        Row {
            anchors.bottom: parent.bottom
            spacing: CategoriesMetrics.categoriesSectionHeaderSpacing

            Text {
                id: title

                text: section.model.values.title
                textFormat: Text.PlainText
                font: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.sectionTitleSize / CategoriesMetrics.displayDrawnScale,
                                             Font.DemiBold)
                color: Theme.textPrimary
            }

            LucideIcon {
                visible: section.model.values.canToggle
                anchors.verticalCenter: title.verticalCenter
                name: "chevron-right"
                size: CategoriesMetrics.sectionChevronSize
                color: CategoriesPalette.textTertiary
                rotation: section.model.values.isExpanded ? 90 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: CategoriesMetrics.toggleDuration * Kit.motionScale
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Kit.easeOut
                    }
                }
            }
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: section.model.values.totalsText
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.sectionTotalsSize / CategoriesMetrics.displayDrawnScale,
                                         Font.DemiBold, true)
            color: CategoriesPalette.textSecondary
        }

        TapHandler {
            onTapped: section.model.toggle()
        }
    }

    Text {
        visible: section.model.values.isExpanded && !section.model.values.hasGroups
        width: section.width
        topPadding: CategoriesMetrics.sectionEmptyPadding
        bottomPadding: CategoriesMetrics.sectionEmptyPadding
        text: section.model.values.emptyText
        textFormat: Text.PlainText
        font: Theme.manrope(CategoriesMetrics.sectionTotalsSize, Font.Normal)
        color: CategoriesPalette.textTertiary
    }

    CategoryListColumn {
        width: section.width
        entries: section.model.lead
        canEdit: section.canEdit
        onOpenRequested: id => section.openRequested(id)
        onEditRequested: id => section.editRequested(id)
        onDeleteRequested: id => section.deleteRequested(id)
    }

    Row {
        spacing: CategoriesMetrics.columnGap

        CategoryListColumn {
            width: section.columnWidth
            entries: section.model.firstColumn
            canEdit: section.canEdit
            onOpenRequested: id => section.openRequested(id)
            onEditRequested: id => section.editRequested(id)
            onDeleteRequested: id => section.deleteRequested(id)
        }

        CategoryListColumn {
            visible: section.model.values.isTwoColumns
            width: section.columnWidth
            entries: section.model.secondColumn
            canEdit: section.canEdit
            onOpenRequested: id => section.openRequested(id)
            onEditRequested: id => section.editRequested(id)
            onDeleteRequested: id => section.deleteRequested(id)
        }
    }
}
