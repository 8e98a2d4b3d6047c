pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The recurring page's treemap section: the header with the monthly total of the tiles and the
// scope pills, the treemap with its footer (or the text for a map without tiles) and the
// Selected row. It reports the user's choices; the page keeps scope and selection and feeds
// the section again.
Column {
    id: root

    required property RecurringTreemapSectionModel model

    signal scopePicked(string scope)
    signal tileSelected(string seriesId)
    signal listRequested()
    signal linkRequested(string seriesId)
    signal editRequested(string seriesId)
    signal stopRequested(string seriesId)
    signal categoryPicked(string seriesId, string categoryId)

    objectName: "recurring-treemap-section"

    Connections {
        target: root.model

        function onCategoryPicked(seriesId: string, categoryId: string): void {
            root.categoryPicked(seriesId, categoryId);
        }
    }

    Item {
        id: header

        width: root.width
        height: RecurringTreemapMetrics.headerTopPadding + Math.max(figure.height, pills.height)
                + RecurringTreemapMetrics.headerBottomPadding

        Column {
            id: figure

            y: header.height - RecurringTreemapMetrics.headerBottomPadding - height
            width: Math.max(0, header.width - (pills.visible ? pills.width + RecurringTreemapMetrics.recurringTreemapHeaderSpacing : 0))
            spacing: RecurringTreemapMetrics.headerLineSpacing

            Text {
                objectName: "recurring-treemap-eyebrow"
                width: figure.width
                text: root.model.values.eyebrow
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.page.secondaryText
                font: Theme.tracked(Theme.manrope(RecurringTreemapMetrics.eyebrowSize, Font.ExtraBold),
                                    RecurringTreemapMetrics.eyebrowTracking, true)
                Accessible.role: Accessible.Heading
                Accessible.name: root.model.values.eyebrow
            }

            Text {
                objectName: "recurring-treemap-total"
                width: figure.width
                text: root.model.values.amountText
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.page.ink
                font: Theme.tracked(Theme.displayFontSized(Theme.Title2, RecurringTreemapMetrics.totalSize / PageMetrics.displayDrawnScale,
                                                           Font.DemiBold, true), RecurringTreemapMetrics.totalTracking)
            }
        }

        PageFilterPillGroup {
            id: pills

            objectName: "recurring-treemap-scopes"
            anchors.right: parent.right
            y: header.height - RecurringTreemapMetrics.headerBottomPadding - height
            visible: root.model.values.showsScopes
            Accessible.role: Accessible.Grouping
            Accessible.name: root.model.values.scopesAccessibleName

            Repeater {
                model: root.model.scopes

                delegate: PageFilterPill {
                    required property string scope
                    required property string label
                    required property bool isCurrent

                    objectName: "recurring-treemap-scope-" + scope
                    text: label
                    tone: PageTone.Muted
                    isSelected: isCurrent
                    onClicked: root.scopePicked(scope)
                }
            }
        }
    }

    RecurringTreemap {
        id: treemap

        width: root.width
        visible: root.model.values.hasTiles
        model: root.model.treemap
        onSelect: (seriesId) => root.tileSelected(seriesId)

        Text {
            objectName: "recurring-treemap-without-monthly"
            visible: text !== ""
            width: parent?.width ?? 0
            text: root.model.values.withoutMonthlyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.page.tertiaryText
            font: Theme.manrope(RecurringTreemapMetrics.footerTextSize, Font.Normal)
        }

        Item {
            visible: root.model.values.showsInflowLink
            width: parent?.width ?? 0
            height: Math.max(note.height, link.y + link.height)

            Text {
                id: note

                text: root.model.values.inflowNote
                textFormat: Text.PlainText
                color: Theme.page.tertiaryText
                font: Theme.manrope(RecurringTreemapMetrics.footerTextSize, Font.Normal)
            }

            PageLinkButton {
                id: link

                objectName: "recurring-treemap-inflow-link"
                x: note.width + RecurringTreemapMetrics.footerSpacing
                anchors.baseline: note.baseline
                text: root.model.values.inflowLinkText
                size: RecurringTreemapMetrics.footerTextSize
                weight: Font.ExtraBold
                onClicked: root.listRequested()
            }
        }
    }

    Text {
        objectName: "recurring-treemap-empty"
        visible: !root.model.values.hasTiles
        width: root.width
        topPadding: RecurringTreemapMetrics.emptyTextPadding
        bottomPadding: RecurringTreemapMetrics.emptyTextPadding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.model.values.emptyText
        textFormat: Text.PlainText
        color: Theme.page.tertiaryText
        font: Theme.manrope(Kit.emptyTextSize, Font.Normal)
    }

    PageSection {
        objectName: "recurring-treemap-selected"
        visible: root.model.values.hasSelected
        width: root.width
        topPadding: RecurringTreemapMetrics.selectedTopPadding + RecurringTreemapMetrics.selectedGap
        title: root.model.values.selectedTitle

        Repeater {
            model: root.model.selectedRow.rows

            delegate: RecurringSeriesRow {
                rows: root.model.selectedRow
                width: parent?.width ?? 0
                onLinkRequested: (seriesId) => root.linkRequested(seriesId)
                onEditRequested: (seriesId) => root.editRequested(seriesId)
                onStopRequested: (seriesId) => root.stopRequested(seriesId)
            }
        }
    }
}
