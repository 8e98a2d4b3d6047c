import QtQuick
import Fenlark.Dashboard

// A row of filter pills at their own size, 4 points of space above and below.
Row {
    spacing: DashMetrics.pillGroupSpacing
    topPadding: DashMetrics.pillGroupPaddingV
    bottomPadding: DashMetrics.pillGroupPaddingV
}
