pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Investments

// An account's allocation: a thin capsule of one segment per class (each a sliver at least), and
// a legend of dots, labels and shares whose value shows on hover.
Column {
    id: root

    required property InvestmentsPanelModel model

    readonly property var widths: root.model.segmentWidths(bar.width)

    topPadding: InvestmentsMetrics.panelSectionTop
    spacing: InvestmentsMetrics.holdingsReadySpacing

    DesktopListSectionHeader {
        width: root.width
        title: qsTr("Allocation")
    }

    Item {
        id: bar

        objectName: "investment-account-panel-bar"
        width: root.width
        height: InvestmentsMetrics.panelBarHeight
        Accessible.role: Accessible.Graphic
        Accessible.name: root.model.account.values.allocationAccessibleName

        Row {
            spacing: InvestmentsMetrics.allocationSegmentGap

            Repeater {
                model: root.model.slices

                Rectangle {
                    required property int index
                    required property int assetClass

                    width: index < root.widths.length ? root.widths[index] : 0
                    height: bar.height
                    color: Theme.allocationKindColor(assetClass)
                }
            }
        }

        CapsuleEnds {
            anchors.fill: parent
            fill: Theme.panelBackground
        }
    }

    Flow {
        width: root.width
        spacing: InvestmentsMetrics.panelLegendSpacing
        Accessible.ignored: true

        Repeater {
            model: root.model.slices

            Row {
                id: item

                required property int assetClass
                required property string label
                required property string shareText
                required property string valueText

                spacing: InvestmentsMetrics.holdingsNoteSpacing

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: InvestmentsMetrics.panelDotSize
                    height: width
                    radius: width / 2
                    color: Theme.allocationKindColor(item.assetClass)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.label
                    textFormat: Text.PlainText
                    color: Theme.page.secondaryText
                    font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.shareText
                    textFormat: Text.PlainText
                    color: Theme.page.tertiaryText
                    font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                }

                HoverHandler {
                    id: hover
                }

                Controls.ToolTip.visible: hover.hovered
                Controls.ToolTip.text: item.valueText
                Controls.ToolTip.delay: InvestmentsMetrics.tooltipDelay
            }
        }
    }
}
