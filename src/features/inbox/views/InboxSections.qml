pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// The page's sections below the summary, arranged as the model decides: one column (the second
// look, the lanes, the auto-categorised lane), the lanes beside a narrower column of the second
// look over the auto-categorised lane, the second look and that lane side by side, or the second
// look over that lane alone.
Item {
    id: root

    required property InboxPageModel model

    readonly property int arrangement: root.model.arrangement
    readonly property bool twoColumns: arrangement === InboxPageModel.TwoColumns
    readonly property bool sideBySide: arrangement === InboxPageModel.SideBySide
    readonly property bool single: arrangement === InboxPageModel.SingleColumn
    // Where the column of the second look and the auto-categorised lane stands.
    readonly property real sideX: twoColumns ? root.model.mainColumnWidth + InboxPageMetrics.columnGap : 0
    readonly property real sideWidth: twoColumns ? root.model.sideColumnWidth : sideBySide ? root.model.sideBySideWidth : root.width
    readonly property real secondLookHeight: secondLook.visible ? secondLook.height : 0
    readonly property real lanesHeight: lanes.visible ? lanes.height : 0
    readonly property real autoHeight: autoLane.visible ? autoLane.height : 0

    implicitHeight: twoColumns ? Math.max(lanesHeight, secondLookHeight + autoHeight)
                  : sideBySide ? Math.max(secondLookHeight, autoHeight)
                  : secondLookHeight + lanesHeight + autoHeight

    Item {
        id: secondLook

        objectName: "inbox-secondlook-slot"
        visible: root.model.hasSecondLook
        x: root.sideX
        width: root.sideWidth
        height: secondLookSection.visible ? secondLookSection.height : 0

        SecondLookSection {
            id: secondLookSection

            visible: root.model.secondLookSection !== null
            width: parent.width
            model: root.model.secondLookSection
        }
    }

    InboxLaneSections {
        id: lanes

        visible: root.model.hasMainColumn
        y: root.single ? root.secondLookHeight : 0
        width: root.twoColumns ? root.model.mainColumnWidth : root.width
        model: root.model
    }

    InboxAutoCategorizedSection {
        id: autoLane

        visible: root.model.showsAutoCategorized
        x: root.sideBySide ? root.model.sideBySideWidth + InboxPageMetrics.columnGap : root.sideX
        y: root.sideBySide ? 0 : root.single ? root.secondLookHeight + root.lanesHeight : root.secondLookHeight
        width: root.sideWidth
        model: root.model
    }
}
