pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The uppercase header above a group of desktop list rows, with optional trailing content (the
// children), at least 32 high with its content on the bottom.
Item {
    id: header

    required property string title
    property real topPadding: 0
    default property alias trailing: trailingSlot.data

    implicitWidth: titleText.implicitWidth + Kit.macSectionHeaderSpacing + trailingSlot.implicitWidth
    implicitHeight: Math.max(Kit.macSectionHeaderMinHeight,
                             topPadding + Math.max(titleText.implicitHeight, trailingSlot.implicitHeight)
                             + Kit.macSectionHeaderBottomPadding)

    Text {
        id: titleText

        objectName: "macSectionHeaderTitle"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Kit.macSectionHeaderBottomPadding
        width: Math.min(implicitWidth, header.width - trailingSlot.width
                        - (trailingSlot.width > 0 ? Kit.macSectionHeaderSpacing : 0))
        text: header.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.mac.textTertiary
        font: Theme.tracked(Theme.manrope(Kit.macSectionHeaderSize, Font.ExtraBold), Kit.macSectionHeaderTracking,
                            true)
        Accessible.role: Accessible.Heading
        Accessible.name: header.title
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
