pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Insights

// The cash-flow page's scrolling column, at most 1200 points wide, inset and centred: the
// sections, the failure with its way to try again, or the placeholder, as the model decides.
Flickable {
    id: page

    required property CashFlowPageModel model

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

        Loader {
            id: body

            width: Math.max(0, frame.width - 2 * CashFlowMetrics.pageSideInset)
            sourceComponent: {
                switch (page.model.body) {
                case CashFlowPageModel.Sections: return sections;
                case CashFlowPageModel.Error: return error;
                case CashFlowPageModel.Skeleton: return skeleton;
                default: return null;
                }
            }
        }
    }

    Component {
        id: sections

        CashFlowPageSections {
            width: body.width
            model: page.model
        }
    }

    Component {
        id: error

        CashFlowErrorBlock {
            width: body.width
            message: page.model.errorText
            onRetryRequested: page.model.retry()
        }
    }

    Component {
        id: skeleton

        CashFlowSkeleton {
            width: body.width
            monthName: page.model.loadingMonthName
            isTwoColumn: page.model.isTwoColumn
        }
    }
}
