pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The small caption of the insights pages' hero cards, their figures and placeholders: set in
// capitals on one line, read as given.
Text {
    id: label

    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideRight
    color: Theme.page.secondaryText
    font: Theme.tracked(Theme.manrope(PageMetrics.insightLabelSize, Font.ExtraBold),
                        PageMetrics.insightLabelTracking, true)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
}
