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

    implicitWidth: titleText.implicitWidth + Kit.sectionHeaderSpacing + trailingSlot.implicitWidth
    implicitHeight: Math.max(Kit.sectionHeaderMinHeight,
                             topPadding + Math.max(titleText.implicitHeight, trailingSlot.implicitHeight)
                             + Kit.sectionHeaderBottomPadding)

    Text {
        id: titleText

        objectName: "sectionHeaderTitle"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Kit.sectionHeaderBottomPadding
        width: Math.min(implicitWidth, header.width - trailingSlot.width
                        - (trailingSlot.width > 0 ? Kit.sectionHeaderSpacing : 0))
        text: header.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.desktop.textTertiary
        font: Theme.tracked(Theme.manrope(Kit.sectionHeaderSize, Font.ExtraBold), Kit.sectionHeaderTracking,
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
