pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The savings hero: the overall ring, the total saved against the target with the envelope
// count, then this month's amount and the next milestone.
Item {
    id: root

    required property SavingsHeroSection hero

    objectName: "savings-hero"
    implicitHeight: content.implicitHeight + 2 * SavingsMetrics.heroInset
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Total saved")
    Accessible.description: root.hero.values.accessibleValue

    PageHeroSurface {
        anchors.fill: parent
    }

    Column {
        id: content

        x: SavingsMetrics.heroInset
        y: SavingsMetrics.heroInset
        width: root.width - 2 * SavingsMetrics.heroInset
        spacing: SavingsMetrics.heroGap

        Row {
            width: content.width
            spacing: SavingsMetrics.heroRowGap

            SavingsHeroRing {
                anchors.verticalCenter: parent.verticalCenter
                fraction: root.hero.values.fraction
                label: root.hero.values.percentText
            }

            Column {
                id: totals

                anchors.verticalCenter: parent.verticalCenter
                width: content.width - SavingsMetrics.heroRingSize - SavingsMetrics.heroRowGap
                spacing: SavingsMetrics.heroTotalsGap

                Text {
                    text: qsTr("TOTAL SAVED")
                    textFormat: Text.PlainText
                    color: Theme.page.secondaryText
                    font: Theme.tracked(Theme.manrope(SavingsMetrics.heroEyebrowSize, Font.Black), SavingsMetrics.heroEyebrowTracking)
                }

                Text {
                    objectName: "savings-hero-total"
                    width: totals.width
                    text: root.hero.values.savedText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * 0.6
                    color: Theme.page.ink
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                        SavingsMetrics.heroTotalSize / SavingsMetrics.displayDrawnScale, Font.DemiBold, true),
                        SavingsMetrics.heroTotalTracking)
                }

                Row {
                    width: totals.width

                    Text {
                        text: qsTr("of ")
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroTargetSize, Font.Normal)
                    }

                    Text {
                        text: root.hero.values.targetText
                        textFormat: Text.PlainText
                        color: Theme.page.ink
                        font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.heroTargetSize / SavingsMetrics.displayDrawnScale,
                                                     Font.DemiBold, true)
                    }

                    Text {
                        text: qsTr(" · %1").arg(root.hero.values.countText)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroTargetSize, Font.Normal)
                    }
                }
            }
        }

        Item {
            width: content.width
            height: bottomRow.height + SavingsMetrics.heroBottomTopPadding

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: Theme.page.divider
            }

            Row {
                id: bottomRow

                y: SavingsMetrics.heroBottomTopPadding
                width: content.width
                spacing: SavingsMetrics.heroRowGap

                Row {
                    id: month

                    Text {
                        text: root.hero.values.monthLead
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroBottomSize, Font.Normal)
                    }

                    Text {
                        objectName: "savings-hero-month"
                        text: root.hero.values.monthAmountText
                        textFormat: Text.PlainText
                        color: root.hero.values.monthIsPositive ? Theme.page.positive : Theme.page.ink
                        font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.heroBottomSize / SavingsMetrics.displayDrawnScale,
                                                     Font.Bold, true)
                    }

                    Text {
                        visible: text !== ""
                        text: root.hero.values.monthTail
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroBottomSize, Font.Normal)
                    }
                }

                Row {
                    objectName: "savings-hero-milestone"
                    width: Math.max(0, content.width - month.width - SavingsMetrics.heroRowGap)

                    Text {
                        id: lead

                        visible: root.hero.values.hasMilestone
                        text: root.hero.values.milestoneLead
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroBottomSize, Font.Normal)
                    }

                    Text {
                        id: eta

                        visible: root.hero.values.hasMilestone
                        text: root.hero.values.milestoneEta
                        textFormat: Text.PlainText
                        color: Theme.page.ink
                        font: Theme.manrope(SavingsMetrics.heroBottomSize, Font.Bold)
                    }

                    Text {
                        width: Math.max(0, parent.width - (lead.visible ? lead.width + eta.width : 0))
                        text: root.hero.values.milestoneTail
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Theme.page.secondaryText
                        font: Theme.manrope(SavingsMetrics.heroBottomSize, Font.Normal)
                    }
                }
            }
        }
    }
}
