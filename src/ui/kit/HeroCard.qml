pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The hero card at the top of a desktop page: its children padded 24 on a rounded hero surface,
// with a shadow tuned per scheme, a hairline border and a highlight along the top edge. It takes
// the width it is given.
Item {
    id: card

    default property alias content: body.data

    implicitWidth: body.implicitWidth + 2 * Kit.heroPadding
    implicitHeight: body.implicitHeight + 2 * Kit.heroPadding

    RoundedShadow {
        readonly property real offset: Theme.dark ? Kit.heroShadowOffsetDark : Kit.heroShadowOffsetLight

        x: -margin
        y: -margin + offset
        width: card.width + 2 * margin
        height: card.height + 2 * margin
        color: Theme.heroShadow
        blurRadius: Theme.dark ? Kit.heroShadowRadiusDark : Kit.heroShadowRadiusLight
        cornerRadius: Kit.heroRadius
    }

    Rectangle {
        anchors.fill: parent
        radius: Kit.heroRadius
        color: Theme.desktop.heroSurface
        border.width: Kit.hairlineWidth
        border.color: Theme.desktop.heroBorder
    }

    // The highlight: the same inside border, shown along the top 2 points only.
    Item {
        width: parent.width
        height: Kit.heroHighlightHeight
        clip: true

        Rectangle {
            width: card.width
            height: card.height
            radius: Kit.heroRadius
            color: "transparent"
            border.width: Kit.hairlineWidth
            border.color: Theme.desktop.heroHighlight
        }
    }

    Item {
        id: body

        x: Kit.heroPadding
        y: Kit.heroPadding
        width: card.width - 2 * Kit.heroPadding
        height: card.height - 2 * Kit.heroPadding
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
