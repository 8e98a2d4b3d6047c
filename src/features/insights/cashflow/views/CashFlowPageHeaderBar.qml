pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The cash-flow page's row in the window header: the note that the month asked for is still
// loading, then the month navigator.
Row {
    id: bar

    required property CashFlowPageModel model
    // The header's density (HeaderDensity), which the navigator follows.
    property int density: HeaderDensity.Regular

    spacing: CashFlowMetrics.pageHeaderSpacing

    MonthLoadingNote {
        id: loadingNote

        objectName: "cash-flow-month-loading"
        anchors.verticalCenter: parent.verticalCenter
        monthName: bar.model.loadingMonthName
        loading: bar.model.pending
    }

    InsightsMonthNavigator {
        objectName: "cash-flow-month-navigator"
        anchors.verticalCenter: parent.verticalCenter
        period: bar.model.period
        density: bar.density
        // Tight: the width the header gives the bar, less the loading note.
        availableWidth: bar.density === HeaderDensity.Tight
            ? bar.width - (loadingNote.visible ? loadingNote.implicitWidth + bar.spacing : 0)
            : -1
    }
}
