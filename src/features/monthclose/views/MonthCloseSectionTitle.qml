pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// A small upper-case title over a card's content or a list.
Text {
    textFormat: Text.PlainText
    font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), MonthCloseMetrics.sectionTracking, true)
    color: Theme.brand.inkSecondary
}
