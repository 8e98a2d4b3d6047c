pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// A set-aside section's title with its count and, at the trailing edge, its note (wrapping to
// the right); both on the first baseline, inset a little on both sides.
RowLayout {
    id: root

    required property string title
    property string note

    spacing: InboxLanesMetrics.inboxLanesSectionHeaderSpacing

    Text {
        Layout.leftMargin: InboxLanesMetrics.sectionHeaderInset
        Layout.alignment: Qt.AlignBaseline
        text: root.title
        textFormat: Text.PlainText
        color: InboxPalette.ink
        font: Theme.manrope(InboxLanesMetrics.sectionTitleSize, Font.DemiBold)
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: InboxLanesMetrics.noteMinimumGap
    }

    Text {
        Layout.rightMargin: InboxLanesMetrics.sectionHeaderInset
        Layout.alignment: Qt.AlignBaseline
        Layout.maximumWidth: implicitWidth
        visible: root.note.length > 0
        text: root.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        color: InboxPalette.textSecondary
        font: Theme.manrope(InboxLanesMetrics.sectionTitleSize, Font.Normal)
    }
}
