pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A titled section: an upper-case title with trailing content and an optional link action on
// one baseline, then its rows stacked. The header band is at least 28 points tall with its top
// padding. Trailing content: `trailingText` in the section's figure style, or items of your own
// in `trailing` (style them with trailingFont and trailingColor).
Item {
    id: section

    property string title
    property real topPadding: 0
    property string actionLabel
    property bool hasAction: actionLabel !== ""
    property string trailingText
    property alias trailing: trailingSlot.data
    default property alias rows: rowStack.data

    readonly property font trailingFont: Theme.displayFontSized(Theme.Title2,
        PageMetrics.sectionTrailingSize / PageMetrics.displayDrawnScale, Font.Bold, true)
    readonly property color trailingColor: Theme.page.ink
    readonly property real headerHeight: header.height

    signal actionTriggered()

    implicitWidth: Math.max(header.implicitWidth, rowStack.implicitWidth)
    implicitHeight: header.height + rowStack.implicitHeight

    Item {
        id: header

        // The texts on one baseline: down to the lower of the title and the trailing group.
        readonly property real contentHeight: Math.max(
            PageKitRules.sectionHeaderMinHeight(section.topPadding),
            titleText.implicitHeight,
            trailingGroup.y + trailingGroup.height - section.topPadding)

        width: section.width
        implicitWidth: titleText.implicitWidth + PageMetrics.sectionHeaderSpacing + trailingGroup.width
        height: section.topPadding + contentHeight + PageMetrics.sectionHeaderBottomPadding

        Text {
            id: titleText

            objectName: "sectionTitle"
            y: section.topPadding
            width: Math.max(0, header.width - trailingGroup.width - PageMetrics.sectionHeaderSpacing)
            text: section.title.toUpperCase()
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.page.secondaryText
            font: Theme.tracked(Theme.manrope(PageMetrics.sectionTitleSize, Font.ExtraBold),
                                PageMetrics.sectionTitleTracking)
            Accessible.role: Accessible.Heading
            Accessible.name: section.title
        }

        Item {
            id: trailingGroup

            anchors.right: parent.right
            anchors.baseline: titleText.baseline
            width: trailingRow.width
            height: trailingRow.height
            baselineOffset: trailingLabel.visible ? trailingLabel.baselineOffset
                                                  : actionLink.y + actionLink.baselineOffset

            Row {
                id: trailingRow

                spacing: PageMetrics.sectionHeaderSpacing

                Item {
                    id: trailingSlot

                    width: childrenRect.width
                    height: childrenRect.height
                    visible: children.length > 0
                }

                Text {
                    id: trailingLabel

                    objectName: "sectionTrailing"
                    visible: section.trailingText !== ""
                    text: section.trailingText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: section.trailingColor
                    font: section.trailingFont
                }

                PageLinkButton {
                    id: actionLink

                    objectName: "sectionAction"
                    visible: section.hasAction
                    anchors.baseline: trailingLabel.visible ? trailingLabel.baseline : undefined
                    text: section.actionLabel
                    size: PageMetrics.sectionActionSize
                    weight: Font.ExtraBold
                    onClicked: section.actionTriggered()
                }
            }
        }
    }

    Column {
        id: rowStack

        y: header.height
        width: section.width
    }
}
