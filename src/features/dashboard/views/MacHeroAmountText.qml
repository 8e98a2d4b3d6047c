import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The hero figure: the whole part at 56 points and "." + cents (and the suffix) at 30.8,
// one line, centred in a box 59 points high.
Item {
    id: amount

    property string whole
    property string fraction
    property color color: MacDashPalette.macDashInkColor

    implicitWidth: runs.implicitWidth
    implicitHeight: 59

    Row {
        id: runs

        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "heroAmountWhole"
            anchors.baseline: fractionText.baseline
            text: amount.whole
            textFormat: Text.PlainText
            color: amount.color
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 56 / MacDashMetrics.displayDrawnScale, Font.Bold, true), -1.12)
        }

        Text {
            id: fractionText

            objectName: "heroAmountFraction"
            text: amount.fraction
            textFormat: Text.PlainText
            color: amount.color
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 30.8 / MacDashMetrics.displayDrawnScale, Font.Bold, true), -1.12)
        }
    }
}
