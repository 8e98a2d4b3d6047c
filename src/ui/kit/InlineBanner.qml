pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A notice that stays while its state lasts (offline, read-only, blocked): a symbol and a line
// of text on a tinted band, wrapping when the column is narrow.
Rectangle {
    id: banner

    required property string text
    // A Lucide icon name.
    property string symbol: "info"

    implicitWidth: content.implicitWidth + 2 * Kit.noticeInset
    implicitHeight: content.implicitHeight + 2 * Kit.noticeInset
    radius: Kit.fieldBoxRadius
    color: Theme.accentSoft
    Accessible.role: Accessible.StaticText
    Accessible.name: banner.text

    Row {
        id: content

        x: Kit.noticeInset
        y: Kit.noticeInset
        spacing: Kit.spacingInline

        KitSymbol {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            name: banner.symbol
            tint: Theme.accentText
        }

        Text {
            width: banner.width > 0 ? Math.min(implicitWidth, banner.width - 2 * Kit.noticeInset - mark.width - content.spacing)
                                    : implicitWidth
            anchors.verticalCenter: parent.verticalCenter
            text: banner.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline)
        }
    }
}
