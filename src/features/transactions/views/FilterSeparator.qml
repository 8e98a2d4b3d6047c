pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The thin rule between groups of the filter dropdown, reaching past the rows' inset.
Item {
    implicitHeight: Kit.hairlineWidth + 2 * LedgerMetrics.filterSeparatorGap

    Rectangle {
        x: -LedgerMetrics.filterSeparatorGap
        y: LedgerMetrics.filterSeparatorGap
        width: parent.width + 2 * LedgerMetrics.filterSeparatorGap
        height: Kit.hairlineWidth
        color: Theme.hairline
    }
}
