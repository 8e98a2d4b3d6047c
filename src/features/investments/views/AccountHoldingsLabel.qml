pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The uppercase label of a block of the holdings views, read as a heading.
Text {
    textFormat: Text.PlainText
    color: Theme.page.secondaryText
    font: Theme.tracked(Theme.manrope(InvestmentsMetrics.holdingsLabelSize, Font.DemiBold), InvestmentsMetrics.holdingsLabelTracking, true)
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
