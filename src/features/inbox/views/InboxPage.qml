pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The inbox's list: one scrolling column, at most 1200 points wide and centred, of the summary
// card with the rules row, the lane filter and the sections as the model arranges them. It draws
// what its model decides and hands the sections' actions back to it.
PageScroll {
    id: page

    required property InboxPageModel model

    objectName: "review-inbox"
    maxWidth: InboxPageMetrics.contentMaxWidth + 2 * InboxPageMetrics.contentSideInset
    sideInset: InboxPageMetrics.contentSideInset
    topInset: InboxPageMetrics.contentTopInset
    bottomInset: InboxPageMetrics.contentBottomInset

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
        value: page.columnWidth
    }

    InboxSummaryCard {
        width: page.columnWidth
        model: summary

        InboxRulesRow {
            width: parent.width
            visible: page.model.canEdit
            countText: page.model.ruleCountText
            onActivated: page.model.openRules()
        }
    }

    InboxFilterPills {
        width: page.columnWidth
        model: summary
    }

    InboxSections {
        width: page.columnWidth
        height: implicitHeight
        model: page.model
    }
}
