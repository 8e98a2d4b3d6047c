pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A one-line text button with no padding, the text its hit area, with the pointing hand. The
// accent style is heavy link-coloured text that brightens under the pointer; the quiet style bold
// secondary text that turns to ink; the info style semibold info-coloured text that gains an
// underline. Disabled it dims and does not act.
T.AbstractButton {
    id: link

    enum Style {
        Accent,
        Quiet,
        Info
    }

    property int style: PageLinkButton.Style.Accent
    property real size: 13
    property int weight: style === PageLinkButton.Style.Quiet ? Font.Bold
                       : style === PageLinkButton.Style.Info ? Font.DemiBold : Font.ExtraBold
    property bool isDisabled: false
    readonly property bool isHovered: hovered
    readonly property color ink: {
        switch (style) {
        case PageLinkButton.Style.Quiet:
            return isHovered ? Theme.page.ink : Theme.page.secondaryText;
        case PageLinkButton.Style.Info:
            return Theme.page.info;
        default:
            return isHovered ? Theme.page.linkHover : Theme.page.link;
        }
    }
    readonly property bool isUnderlined: style === PageLinkButton.Style.Info && isHovered
    readonly property font textFont: Theme.manrope(link.size, link.weight)

    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    baselineOffset: contentItem.baselineOffset
    Accessible.role: Accessible.Link
    Accessible.name: text

    contentItem: Text {
        text: link.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: link.ink
        font: link.textFont
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    FontMetrics {
        id: metrics

        font: link.textFont
    }

    Rectangle {
        objectName: "page-link-underline"
        visible: link.isUnderlined
        y: link.topPadding + metrics.ascent + PageMetrics.linkUnderlineOffset
        width: Math.min(metrics.advanceWidth(link.text), link.width)
        height: PageMetrics.linkUnderlineHeight
        color: link.ink
    }
}
