pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Investments

// One security across accounts: its monogram tinted by class (its class as the tooltip), name and
// one tag, value, its share of all holdings as a bar, gain on cost and a chevron; a hairline
// under every row but the last.
ListRowButton {
    id: row

    required property string key
    required property string monogram
    required property int assetClass
    required property string title
    required property string classLabel
    required property string tag
    required property bool tagIsExpiry
    required property real weight
    required property string accessibleLabel
    required property string valueText
    required property string gainText
    required property int gainTone
    required isSelected
    required property bool isHighlighted
    required property bool showsDivider
    required property InvestmentsPageModel pageModel

    signal activated(string key)

    objectName: "investments.holding." + key
    minHeight: InvestmentsMetrics.rowMinHeight
    Accessible.name: row.accessibleLabel
    onClicked: row.activated(row.key)

    Row {
        width: parent.width
        spacing: InvestmentsMetrics.rowInnerSpacing

        Rectangle {
            id: disc

            readonly property color tint: Theme.allocationKindColor(row.assetClass)

            y: (parent.height - height) / 2
            width: InvestmentsMetrics.holdingMonogramSize
            height: width
            radius: width / 2
            color: Qt.rgba(disc.tint.r, disc.tint.g, disc.tint.b, InvestmentsMetrics.monogramFillOpacity)
            Accessible.ignored: true

            Text {
                anchors.centerIn: parent
                text: row.monogram
                textFormat: Text.PlainText
                color: disc.tint
                font: Theme.displayFontSized(Theme.Title2,
                    Math.round(InvestmentsMetrics.holdingMonogramSize * InvestmentsMetrics.monogramTextScale) / InvestmentsMetrics.displayDrawnScale,
                    Font.Bold, false)
            }

            Controls.ToolTip.visible: discHover.hovered
            Controls.ToolTip.text: row.classLabel
            Controls.ToolTip.delay: InvestmentsMetrics.tooltipDelay

            HoverHandler {
                id: discHover
            }
        }

        Column {
            id: lines

            y: (parent.height - height) / 2
            width: parent.width - disc.width - chevron.width - 2 * InvestmentsMetrics.rowInnerSpacing
            spacing: InvestmentsMetrics.holdingLineSpacing

            Item {
                width: lines.width
                height: Math.max(titleLine.height, value.height)

                // The title, then at most one tag; the title keeps its room first.
                Item {
                    id: titleLine

                    width: Math.max(0, lines.width - value.width - InvestmentsMetrics.rowInnerSpacing)
                    height: title.height
                    clip: true

                    Text {
                        id: title

                        width: Math.min(implicitWidth, titleLine.width)
                        text: row.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.ink
                        font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.Bold)
                    }

                    Text {
                        objectName: "investments.holdingTag"
                        visible: text.length > 0
                        x: title.width + InvestmentsMetrics.holdingTagSpacing
                        anchors.baseline: title.baseline
                        width: Math.max(0, Math.min(implicitWidth, titleLine.width - x))
                        text: row.tag
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: row.tagIsExpiry ? Theme.desktop.warning : Theme.page.tertiaryText
                        font: Theme.manrope(InvestmentsMetrics.rowSubtitleSize, row.tagIsExpiry ? Font.Bold : Font.Medium)
                    }
                }

                Text {
                    id: value

                    anchors.right: parent.right
                    y: title.y + title.baselineOffset - value.baselineOffset
                    text: row.valueText
                    textFormat: Text.PlainText
                    color: Theme.page.ink
                    font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                }
            }

            Row {
                width: lines.width
                spacing: InvestmentsMetrics.weightLineSpacing

                // The share of all holdings: the track, and the class colour from the leading edge.
                Rectangle {
                    id: track

                    objectName: "investments.holdingWeight"
                    anchors.verticalCenter: parent.verticalCenter
                    width: lines.width - gain.width - parent.spacing
                    height: InvestmentsMetrics.weightBarHeight
                    radius: height / 2
                    color: Theme.page.placeholder

                    Rectangle {
                        width: row.pageModel.weightFill(row.weight, track.width)
                        height: track.height
                        radius: height / 2
                        color: disc.tint
                    }
                }

                Text {
                    id: gain

                    width: InvestmentsMetrics.gainWidth
                    horizontalAlignment: Text.AlignRight
                    text: row.gainText
                    textFormat: Text.PlainText
                    color: row.gainTone === InvestmentsPageModel.Positive ? Theme.page.positive
                         : row.gainTone === InvestmentsPageModel.Negative ? Theme.page.negativeText : Theme.page.tertiaryText
                    font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowGainSize / InvestmentsMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                }
            }
        }

        KitSymbol {
            id: chevron

            y: (parent.height - height) / 2
            name: "chevron-right"
            size: InvestmentsMetrics.chevronSize
            tint: Theme.page.tertiaryText
        }
    }

    // A reviewed holding's wash, for a moment.
    Rectangle {
        parent: row
        z: -1
        x: -Kit.listRowPaddingH
        width: row.width + 2 * Kit.listRowPaddingH
        height: row.height
        radius: Kit.listRowRadius
        color: Theme.desktop.accentSoft
        opacity: row.isHighlighted ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: InvestmentsMetrics.reviewScrollDuration * Kit.motionScale }
        }
    }

    // On the row itself: inside the content it would feed the height it is placed by.
    Rectangle {
        parent: row
        visible: row.showsDivider
        y: row.height - height
        width: row.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }
}
