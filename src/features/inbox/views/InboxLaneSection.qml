pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One lane of the inbox under its titled section: the header with the lane's count, the lane's
// one-line description, then its body (`body`: the lane's own view, placed by the page in the
// slot named `slotName`). Read as one container named by the bare lane title.
PageSection {
    id: section

    required property string headerTitle
    required property string laneTitle
    required property string description
    required property string slotName
    // The lane's own view; it fills the section's width.
    property alias body: slot.data

    title: section.headerTitle
    topPadding: Kit.sectionTopPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: section.laneTitle

    Text {
        objectName: "inbox-lane-description"
        width: section.width
        bottomPadding: InboxPageMetrics.descriptionBottomPadding
        text: section.description
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.page.toneColor(PageTone.Muted)
        font: Theme.manrope(InboxPageMetrics.descriptionSize, Font.Normal)
    }

    Item {
        id: slot

        objectName: section.slotName
        width: section.width
        height: childrenRect.height
    }
}
