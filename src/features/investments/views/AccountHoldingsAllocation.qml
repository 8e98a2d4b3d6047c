pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// An account's allocation: one bar of a segment per slice in the given order (each at least two
// points wide, what runs past the end cut off), then the legend: symbol, class, share and value.
Column {
    id: root

    required property KeyedListModel slices
    // What the bar sits on.
    property color cardColor: Theme.desktop.cardFill

    spacing: InvestmentsMetrics.holdingsPositionsSpacing

    Item {
        id: bar

        width: root.width
        height: InvestmentsMetrics.allocationBarHeight
        clip: true
        Accessible.ignored: true

        Row {
            spacing: InvestmentsMetrics.allocationSegmentGap

            Repeater {
                model: root.slices

                Rectangle {
                    required property int assetClass
                    required property real weight

                    width: Math.max(weight * (bar.width - InvestmentsMetrics.allocationSegmentGap * (root.slices.count - 1)),
                                    InvestmentsMetrics.allocationSegmentMin)
                    height: bar.height
                    color: Theme.allocationKindColor(assetClass)
                }
            }
        }

        CapsuleEnds {
            anchors.fill: parent
            fill: root.cardColor
        }
    }

    Column {
        width: root.width

        Repeater {
            model: root.slices

            Item {
                id: legendRow

                required property int assetClass
                required property string label
                required property string icon
                required property string shareText
                required property string valueText
                required property string accessibleName
                required property bool showsDivider

                width: root.width
                height: Math.max(InvestmentsMetrics.legendRowMinHeight, line.implicitHeight)
                Accessible.role: Accessible.StaticText
                Accessible.name: legendRow.accessibleName

                Row {
                    id: line

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: InvestmentsMetrics.legendRowSpacing

                    Item {
                        width: InvestmentsMetrics.legendSymbolBox
                        height: width
                        anchors.verticalCenter: parent.verticalCenter

                        KitSymbol {
                            anchors.centerIn: parent
                            name: legendRow.icon
                            size: InvestmentsMetrics.legendSymbolSize
                            stroke: 2
                            tint: Theme.allocationKindColor(legendRow.assetClass)
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: line.width - x - share.width - value.width - 2 * line.spacing
                        text: legendRow.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.ink
                        font: Theme.manrope(InvestmentsMetrics.legendTextSize, Font.Medium)
                    }

                    Text {
                        id: share

                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(InvestmentsMetrics.legendShareMinWidth, implicitWidth)
                        text: legendRow.shareText
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.displayFontSized(Theme.Subheadline, InvestmentsMetrics.legendTextSize / InvestmentsMetrics.displayDrawnScale,
                                                     Font.Normal, true)
                    }

                    Text {
                        id: value

                        anchors.verticalCenter: parent.verticalCenter
                        text: legendRow.valueText
                        textFormat: Text.PlainText
                        color: Theme.page.ink
                        font: Theme.displayFontSized(Theme.Subheadline, InvestmentsMetrics.legendTextSize / InvestmentsMetrics.displayDrawnScale,
                                                     Font.Medium, true)
                    }
                }

                Rectangle {
                    visible: legendRow.showsDivider
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Kit.hairlineWidth
                    color: Theme.page.hairline
                }
            }
        }
    }
}
