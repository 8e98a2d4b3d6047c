pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row of filter pills at their own size, 4 points of space above and below.
Row {
    spacing: PageMetrics.pillGroupSpacing
    topPadding: PageMetrics.pillGroupPaddingV
    bottomPadding: PageMetrics.pillGroupPaddingV
}
