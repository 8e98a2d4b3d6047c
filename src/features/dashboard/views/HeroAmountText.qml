pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The hero figure: the whole part at 56 points and "." + cents (and the suffix) at 30.8, one
// line in a box 59 points high. The runs share a baseline set near the box's foot, so the
// display font's tall line box cannot push the digits over the label above.
Item {
    id: amount

    property string whole
    property string fraction
    property color color: Theme.page.ink

    implicitWidth: wholeText.implicitWidth + fractionText.implicitWidth
    implicitHeight: 59

    Text {
        id: wholeText

        objectName: "heroAmountWhole"
        y: 50 - baselineOffset
        text: amount.whole
        textFormat: Text.PlainText
        color: amount.color
        font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 56 / PageMetrics.displayDrawnScale, Font.Bold, true), -1.12)
    }

    Text {
        id: fractionText

        objectName: "heroAmountFraction"
        anchors.left: wholeText.right
        anchors.baseline: wholeText.baseline
        text: amount.fraction
        textFormat: Text.PlainText
        color: amount.color
        font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 30.8 / PageMetrics.displayDrawnScale, Font.Bold, true), -1.12)
    }
}
