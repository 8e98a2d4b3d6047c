pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Needs attention · n": one row per attention item in rule order; a click asks for the item's
// destination by its row.
PageSection {
    id: section

    property alias model: repeater.model

    signal opened(int row)

    objectName: "needs-attention"

    Repeater {
        id: repeater

        PageRow {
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

            leading: PageRowIcon {
                lucide: attentionRow.iconName
                tone: PageKitRules.toneNamed(attentionRow.tone)
            }
        }
    }
}
