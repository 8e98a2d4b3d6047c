pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The allocation across the household's priced positions: the ring and a legend of the classes
// (stacked, the ring in a column of its own, or two halves), the class under the pointer standing
// out, and the coverage note under it. Nothing without a slice.
Column {
    id: root

    required property InvestmentsPageModel model

    readonly property int layout: root.model.allocation.values.layout
    readonly property bool stacked: root.layout === InvestmentsPageModel.AllocationStacked
    readonly property real ringWidth: root.layout === InvestmentsPageModel.AllocationRingColumn
                                      ? InvestmentsMetrics.allocationRingColumnWidth
                                      : root.layout === InvestmentsPageModel.AllocationHalves
                                        ? Math.min(InvestmentsMetrics.allocationRingHalvesMax, (root.width - InvestmentsMetrics.columnGap) / 2)
                                        : Math.min(InvestmentsMetrics.allocationRingStackedMax, root.width)
    readonly property real legendWidth: root.stacked ? root.width
                                        : root.layout === InvestmentsPageModel.AllocationHalves
                                          ? (root.width - InvestmentsMetrics.columnGap) / 2
                                          : root.width - InvestmentsMetrics.columnGap - root.ringWidth

    objectName: "investments.allocation"
    visible: root.model.allocation.values.isShown

    DesktopListSectionHeader {
        width: root.width
        title: qsTr("Allocation")
        topPadding: InvestmentsMetrics.listHeaderTopPadding

        Text {
            visible: text.length > 0
            text: root.model.allocation.values.figure
            textFormat: Text.PlainText
            color: Theme.page.secondaryText
            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.allocationFigureSize / InvestmentsMetrics.displayDrawnScale,
                                         Font.Medium, false)
        }
    }

    Item {
        id: body

        width: root.width
        height: root.stacked ? ringBox.height + legend.height + InvestmentsMetrics.allocationStackSpacing
                             : Math.max(ringBox.height, legend.height)

        Column {
            id: legend

            x: 0
            y: root.stacked ? ringBox.height + InvestmentsMetrics.allocationStackSpacing : (body.height - height) / 2
            width: root.legendWidth

            Repeater {
                model: root.model.allocationRows

                Item {
                    id: legendRow

                    required property string key
                    required property int assetClass
                    required property string label
                    required property string icon
                    required property string shareText
                    required property string valueText
                    required property string accessibleName
                    required property bool isDimmed
                    required property bool showsDivider

                    objectName: "investments.allocation." + legendRow.key
                    width: legend.width
                    height: Math.max(InvestmentsMetrics.legendRowMinHeight, line.implicitHeight + 2 * InvestmentsMetrics.allocationRowPaddingV)
                    opacity: legendRow.isDimmed ? InvestmentsMetrics.allocationDimmedOpacity : 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: legendRow.accessibleName

                    Behavior on opacity {
                        NumberAnimation { duration: InvestmentsMetrics.allocationFadeDuration * Kit.motionScale; easing.type: Easing.OutQuad }
                    }

                    HoverHandler {
                        onHoveredChanged: hovered ? root.model.pointAtKind(legendRow.key) : root.model.leaveKind(legendRow.key)
                    }

                    Row {
                        id: line

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: InvestmentsMetrics.rowInnerSpacing

                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: InvestmentsMetrics.allocationSymbolBox
                            height: width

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
                            width: Math.max(0, line.width - x - figures.width - InvestmentsMetrics.allocationFlexibleMin)
                            text: legendRow.label
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.page.ink
                            font: Theme.manrope(InvestmentsMetrics.legendTextSize, Font.Medium)
                        }
                    }

                    Row {
                        id: figures

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: InvestmentsMetrics.allocationFigureSpacing

                        Text {
                            width: InvestmentsMetrics.allocationShareWidth
                            horizontalAlignment: Text.AlignRight
                            text: legendRow.shareText
                            textFormat: Text.PlainText
                            color: Theme.page.secondaryText
                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.legendTextSize / InvestmentsMetrics.displayDrawnScale,
                                                         Font.Normal, true)
                        }

                        Text {
                            width: Math.max(InvestmentsMetrics.allocationValueMinWidth, implicitWidth)
                            horizontalAlignment: Text.AlignRight
                            text: legendRow.valueText
                            textFormat: Text.PlainText
                            color: Theme.page.ink
                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.legendTextSize / InvestmentsMetrics.displayDrawnScale,
                                                         Font.Normal, true)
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

        // The ring, centred in the width or in its own half, or in the column at the trailing edge.
        Item {
            id: ringBox

            x: root.stacked ? (root.width - root.ringWidth) / 2
               : root.layout === InvestmentsPageModel.AllocationHalves
                 ? root.legendWidth + InvestmentsMetrics.columnGap + (root.legendWidth - root.ringWidth) / 2
                 : root.width - root.ringWidth
            y: root.stacked ? 0 : (body.height - height) / 2
            width: root.ringWidth
            height: ring.height + 2 * InvestmentsMetrics.allocationRingPaddingV

            AllocationRing {
                id: ring

                objectName: "investments.allocation.ring"
                y: InvestmentsMetrics.allocationRingPaddingV
                width: ringBox.width
                slices: root.model.allocation.values.ringSlices
                activeKind: root.model.allocation.values.activeKind
                onActiveChange: kind => root.model.pointAtKind(kind)
            }
        }
    }

    Text {
        visible: text.length > 0
        topPadding: InvestmentsMetrics.allocationNoteTopPadding
        width: root.width
        text: root.model.allocation.values.coverageNote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.page.secondaryText
        font: Theme.manrope(InvestmentsMetrics.footnoteSize, Font.Normal)
    }
}
