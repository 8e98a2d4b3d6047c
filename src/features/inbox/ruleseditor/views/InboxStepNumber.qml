pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A numbered step: the number in the display face on a tinted disc. Accessibility skips it.
Rectangle {
    id: root

    required property int n

    implicitWidth: InboxRulesMetrics.stepNumberSize
    implicitHeight: InboxRulesMetrics.stepNumberSize
    radius: width / 2
    color: Qt.alpha(Theme.page.link, InboxRulesMetrics.stepNumberFillOpacity)
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: Number(root.n).toString()
        textFormat: Text.PlainText
        color: Theme.page.link
        font: Theme.displayFontSized(Theme.Title2, InboxRulesMetrics.stepNumberFontSize / PageMetrics.displayDrawnScale,
                                     Font.Bold, true)
    }
}
