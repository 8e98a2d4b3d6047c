pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// The inbox's list: one scrolling column, at most 1200 points wide and centred, of the summary
// card with the rules row, the lane filter and the sections as the model arranges them. It draws
// what its model decides and hands the sections' actions back to it.
Flickable {
    id: page

    required property InboxPageModel model

    objectName: "review-inbox"
    contentWidth: width
    contentHeight: frame.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    InboxSummaryModel {
        id: summary

        filter: page.model.filter
        pendingCount: page.model.pendingCount
        transferCount: page.model.transferCount
        recurringCount: page.model.recurringCount
        setAsideCount: page.model.setAsideCount
        isLoaded: page.model.isLoaded
        sessionBaseline: page.model.sessionBaseline
        onFilterChosen: (filter) => page.model.filter = filter
    }

    Binding {
        target: page.model
        property: "contentWidth"
        value: column.width
    }

    Column {
        id: frame

        width: Math.min(page.width, InboxPageMetrics.contentMaxWidth + 2 * InboxPageMetrics.contentSideInset)
        x: Math.max(0, (page.width - width) / 2)
        topPadding: InboxPageMetrics.contentTopInset
        bottomPadding: InboxPageMetrics.contentBottomInset
        leftPadding: InboxPageMetrics.contentSideInset
        rightPadding: InboxPageMetrics.contentSideInset

        Column {
            id: column

            width: Math.max(0, frame.width - 2 * InboxPageMetrics.contentSideInset)

            InboxSummaryCard {
                width: column.width
                model: summary

                InboxRulesRow {
                    width: parent.width
                    visible: page.model.canEdit
                    countText: page.model.ruleCountText
                    onActivated: page.model.openRules()
                }
            }

            InboxFilterPills {
                width: column.width
                model: summary
            }

            InboxSections {
                width: column.width
                height: implicitHeight
                model: page.model
            }
        }
    }
}
