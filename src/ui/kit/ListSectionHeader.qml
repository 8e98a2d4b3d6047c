pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The uppercase header above a list section with optional trailing content (shown in the
// footnote face, which `trailingFont` hands to it).
Item {
    id: header

    required property string title
    default property alias trailing: trailingSlot.data
    readonly property font trailingFont: Theme.textFont(Theme.Footnote, Font.DemiBold)

    implicitWidth: titleText.implicitWidth + Kit.listSectionSpacerMinimum + trailingSlot.implicitWidth
    implicitHeight: Kit.listSectionTopPadding + Math.max(titleText.implicitHeight, trailingSlot.implicitHeight)
        + Kit.listSectionBottomPadding
    Accessible.role: Accessible.Heading
    Accessible.name: title

    Text {
        id: titleText

        y: Kit.listSectionTopPadding
        width: Math.min(implicitWidth, header.width - trailingSlot.width - Kit.listSectionSpacerMinimum)
        text: header.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.textSecondary
        font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), Kit.listSectionTracking, true)
    }

    Item {
        id: trailingSlot

        anchors.right: parent.right
        // Centred on the title line: arbitrary content carries no reliable text baseline.
        anchors.verticalCenter: titleText.verticalCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        width: implicitWidth
        height: implicitHeight
    }
}
