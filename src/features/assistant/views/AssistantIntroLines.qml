pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The bulleted lines of an introduction page.
Column {
    id: lines

    required property var lines

    spacing: Kit.spacingBadge

    Repeater {
        model: lines.lines

        Row {
            id: line

            required property string modelData

            width: lines.width
            spacing: Kit.spacingBadge

            Text {
                id: bullet

                text: "\u2022"
                color: Theme.accentText
                font: Theme.textFont(Theme.Subheadline)
                Accessible.ignored: true
            }

            Text {
                width: line.width - bullet.width - line.spacing
                text: line.modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }
        }
    }
}
