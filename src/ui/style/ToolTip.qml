pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// Every tooltip of the app: a small card in the kit's face and colours, below its item, or
// beside it on the leading side where the window has no room below, so it never lands on the
// item itself or on what sits above it.
T.ToolTip {
    id: control

    readonly property real gap: 6
    readonly property bool fitsBelow: {
        const owner = control.parent;
        const window = owner?.Window.window ?? null;
        if (!owner || !window)
            return true;
        return owner.mapToItem(null, 0, owner.height).y + control.gap + control.implicitHeight
            <= window.height - control.margins;
    }

    x: !parent ? 0 : fitsBelow ? (parent.width - implicitWidth) / 2 : -implicitWidth - gap
    y: !parent ? 0 : fitsBelow ? parent.height + gap : (parent.height - implicitHeight) / 2
    margins: 8
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    implicitWidth: Math.min(320, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(12, Font.Medium)
        color: Theme.textPrimary
    }

    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.hairline
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.reduceMotion ? 0 : 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.reduceMotion ? 0 : 80 }
    }
}
