pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// A section's label in the edit panel: in capitals, tracked, inset from the cards' edge.
Text {
    leftPadding: RecurringPanelMetrics.sectionLabelInset
    rightPadding: RecurringPanelMetrics.sectionLabelInset
    textFormat: Text.PlainText
    color: Theme.textSecondary
    font: Theme.tracked(Theme.manrope(RecurringPanelMetrics.sectionLabelSize, Font.DemiBold),
                        RecurringPanelMetrics.sectionLabelTracking, true)
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
