pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A 28-point primary button: the title in 12-point medium on the primary fill, the fill at 90 %
// under the pointer.
T.AbstractButton {
    id: root

    required property string title
    property bool isDisabled: false

    readonly property bool isHovered: hovered

    text: title
    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    leftPadding: InboxKitMetrics.smallPrimaryPaddingH
    rightPadding: InboxKitMetrics.smallPrimaryPaddingH
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: InboxKitMetrics.smallPrimaryHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    background: Rectangle {
        radius: InboxKitMetrics.controlRadius
        color: InboxPalette.controlPrimary
        opacity: root.isHovered ? InboxKitMetrics.primaryHoverOpacity : 1
    }

    contentItem: Text {
        text: root.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: InboxPalette.controlPrimaryForeground
        font: Theme.manrope(InboxKitMetrics.smallPrimaryTextSize, Font.Medium)
    }
}
