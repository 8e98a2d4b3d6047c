pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Insights

// The cash-flow page's scrolling column, at most 1200 points wide, inset and centred: the
// sections, the failure with its way to try again, or the placeholder, as the model decides.
Flickable {
    id: page

    required property CashFlowPageModel model
    readonly property real columnWidth: Math.max(0, frame.width - 2 * CashFlowMetrics.pageSideInset)

    objectName: "cash-flow.page"
    contentWidth: width
    contentHeight: frame.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.Pane
    Controls.ScrollBar.vertical: Controls.ScrollBar {}

    Column {
        id: frame

        x: Math.max(0, (page.width - width) / 2)
        width: Math.min(page.width, CashFlowMetrics.pageMaxContentWidth + 2 * CashFlowMetrics.pageSideInset)
        topPadding: CashFlowMetrics.pageTopInset
        bottomPadding: CashFlowMetrics.pageBottomInset
        leftPadding: CashFlowMetrics.pageSideInset
        rightPadding: CashFlowMetrics.pageSideInset

        // All three stay made; only the one the model picks is shown (hidden placeholders
        // do not pulse).
        CashFlowPageSections {
            visible: page.model.body === CashFlowPageModel.Sections
            width: page.columnWidth
            model: page.model
        }

        CashFlowErrorBlock {
            visible: page.model.body === CashFlowPageModel.Error
            width: page.columnWidth
            message: page.model.errorText
            onRetryRequested: page.model.retry()
        }

        CashFlowSkeleton {
            visible: page.model.body === CashFlowPageModel.Skeleton
            width: page.columnWidth
            monthName: page.model.loadingMonthName
            isTwoColumn: page.model.isTwoColumn
        }
    }
}
