pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small upper-case heading of the rules editor ("NEW RULE", "PREVIEW"); its accessible name
// is the text as written.
Text {
    id: root

    required property string label

    text: root.label
    textFormat: Text.PlainText
    font: Theme.tracked(Theme.manrope(InboxRulesMetrics.eyebrowSize, Font.Black), InboxRulesMetrics.eyebrowTracking, true)
    color: Theme.page.secondaryText
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label
}
