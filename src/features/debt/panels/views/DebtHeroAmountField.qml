pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The debt forms' large amount: the kit's amount field in its hero form.
AmountField {
    hero: true
    heroSize: DebtMetrics.heroAmountFieldSize / DebtMetrics.displayDrawnScale
}
