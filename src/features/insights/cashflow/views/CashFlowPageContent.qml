pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Insights

// The cash-flow page's scrolling column, at most 1200 points wide, inset and centred: the
// sections, the failure with its way to try again, or the placeholder, as the model decides.
PageScroll {
    id: page

    required property CashFlowPageModel model

    objectName: "cash-flow.page"
    maxWidth: CashFlowMetrics.pageMaxContentWidth + 2 * CashFlowMetrics.pageSideInset
    sideInset: CashFlowMetrics.pageSideInset
    topInset: CashFlowMetrics.pageTopInset
    bottomInset: CashFlowMetrics.pageBottomInset
    Accessible.role: Accessible.Pane
    Controls.ScrollBar.vertical: Controls.ScrollBar {}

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
