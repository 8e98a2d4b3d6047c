pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Insights

// A small capsule with a change text: red on pink when the change is up, green on mint
// otherwise, whatever the text says. Its description is the hover help and the spoken label.
Rectangle {
    id: chip

    required property string text
    required property bool isUp
    required property string description

    implicitWidth: label.implicitWidth + 2 * PageMetrics.chipPaddingH
    implicitHeight: label.implicitHeight + 2 * PageMetrics.chipPaddingV
    radius: height / 2
    color: chip.isUp ? AnalyticsPalette.riskFill : AnalyticsPalette.goodFill
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.description
    Controls.ToolTip.visible: hover.hovered && chip.description !== ""
    Controls.ToolTip.text: chip.description

    HoverHandler {
        id: hover
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        font: Theme.textFontSized(Theme.Caption2, PageMetrics.chipTextSize / PageMetrics.displayDrawnScale,
                                  Font.DemiBold, true)
        color: chip.isUp ? AnalyticsPalette.riskText : AnalyticsPalette.goodText
        Accessible.ignored: true
    }
}
