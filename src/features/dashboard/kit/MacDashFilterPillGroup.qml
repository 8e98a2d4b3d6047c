import QtQuick
import Fenlark.Dashboard

// A row of filter pills at their own size, 4 points of space above and below.
Row {
    spacing: MacDashMetrics.pillGroupSpacing
    topPadding: MacDashMetrics.pillGroupPaddingV
    bottomPadding: MacDashMetrics.pillGroupPaddingV
}
