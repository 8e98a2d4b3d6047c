pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// One block under the hero's hairline: caption, an 18-point figure and a one-line note. Read
// as one element.
ColumnLayout {
    id: block

    required property string title
    required property string value
    required property color valueColor
    required property string note

    spacing: AnalyticsMetrics.statBlockSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: block.title + ", " + block.value + ", " + block.note

    AnalyticsHeroLabel {
        Layout.fillWidth: true
        text: block.title
        Accessible.ignored: true
    }

    Text {
        objectName: "statBlockValue"
        Layout.fillWidth: true
        text: block.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: Theme.displayFontSized(Theme.Title2, AnalyticsMetrics.statBlockValueSize / PageMetrics.displayDrawnScale,
                                     Font.DemiBold, true)
        color: block.valueColor
        Accessible.ignored: true
    }

    Text {
        objectName: "statBlockNote"
        Layout.fillWidth: true
        text: block.note
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: Theme.manrope(AnalyticsMetrics.statBlockNoteSize, Font.Normal)
        color: Theme.page.tertiaryText
        Accessible.ignored: true
    }
}
