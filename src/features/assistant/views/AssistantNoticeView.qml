pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A centred title and message in place of the conversation.
Item {
    id: notice

    required property string title
    required property string message

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: AssistantMetrics.noticeInsetH
        width: notice.width - 2 * AssistantMetrics.noticeInsetH
        spacing: Kit.spacingInline

        Text {
            width: parent.width
            text: notice.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        Text {
            width: parent.width
            text: notice.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
        }
    }
}
