pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A one-line text button with no padding: the text is the hit area. Primary is heavy accent
// text that deepens under the pointer, secondary bold secondary ink that turns to ink, link
// semibold link colour that gains an underline.
T.AbstractButton {
    id: root

    enum Style {
        Primary,
        Secondary,
        Link
    }

    required property string title
    property int style: InboxTextAction.Style.Primary
    property real size: InboxKitMetrics.textActionDefaultSize
    property bool isDisabled: false

    readonly property bool isHovered: hovered
    readonly property int weight: style === InboxTextAction.Style.Primary ? Font.ExtraBold
                                : style === InboxTextAction.Style.Secondary ? Font.Bold : Font.DemiBold
    readonly property color ink: {
        switch (style) {
        case InboxTextAction.Style.Secondary:
            return isHovered ? InboxPalette.ink : InboxPalette.inkSecondary;
        case InboxTextAction.Style.Link:
            return InboxPalette.link;
        default:
            return isHovered ? InboxPalette.accentTextHover : InboxPalette.accentText;
        }
    }
    readonly property bool isUnderlined: style === InboxTextAction.Style.Link && isHovered
    readonly property font textFont: Theme.manrope(root.size, root.weight)

    text: title
    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Text {
        text: root.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: root.ink
        font: root.textFont
    }

    FontMetrics {
        id: metrics

        font: root.textFont
    }

    Rectangle {
        objectName: "inbox-text-action-underline"
        visible: root.isUnderlined
        y: root.topPadding + metrics.ascent + InboxKitMetrics.textActionUnderlineOffset
        width: Math.min(metrics.advanceWidth(root.title), root.width)
        height: InboxKitMetrics.textActionUnderlineHeight
        color: root.ink
    }
}
