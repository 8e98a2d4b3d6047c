pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Dashboard

// "Needs attention · n": one row per attention item in rule order; a click asks for the item's
// destination by its row.
MacDashSection {
    id: section

    property alias model: repeater.model

    signal opened(int row)

    objectName: "needs-attention"

    Repeater {
        id: repeater

        MacDashRow {
            id: attentionRow

            required property int index
            required property string itemId
            required property string iconName
            required property string tone
            required title
            required subtitle
            required showsDivider

            objectName: "attention-" + itemId
            width: section.width
            interactive: true
            chevron: true
            onActivated: section.opened(index)

            leading: MacDashRowIcon {
                lucide: attentionRow.iconName
                tone: MacDashPalette.toneNamed(attentionRow.tone)
            }
        }
    }
}
