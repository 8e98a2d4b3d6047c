pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The top of the inbox: how much is left to review and how long it should take, what the visit
// cleared, one figure per lane that doubles as a lane switch, and below them the children given
// to it (the page's rules row). It takes the width it is given.
HeroCard {
    id: card

    required property InboxSummaryModel model
    default property alias footer: footerSlot.data

    readonly property color toneColor: InboxPalette.toneColor(card.model.iconTone)

    objectName: "inbox-summary-card"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Inbox summary")

    Column {
        width: card.width - 2 * Kit.heroPadding
        spacing: InboxSummaryMetrics.cardSpacing

        Row {
            spacing: InboxSummaryMetrics.titleRowSpacing

            Rectangle {
                objectName: "inbox-summary-icon"
                anchors.verticalCenter: parent.verticalCenter
                width: InboxSummaryMetrics.iconCircleSize
                height: InboxSummaryMetrics.iconCircleSize
                radius: width / 2
                color: Qt.alpha(card.toneColor, InboxSummaryMetrics.iconFillOpacity)
                Accessible.ignored: true

                LucideIcon {
                    anchors.centerIn: parent
                    name: card.model.iconName
                    stroke: card.model.iconIsHeavy ? LucideIconImage.Heavy : LucideIconImage.Standard
                    size: InboxSummaryMetrics.iconSize
                    color: card.toneColor
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: InboxSummaryMetrics.titleStackSpacing

                Text {
                    text: qsTr("Inbox")
                    textFormat: Text.PlainText
                    color: InboxPalette.inkSecondary
                    font: Theme.tracked(Theme.manrope(InboxSummaryMetrics.eyebrowSize, Font.ExtraBold),
                                        InboxSummaryMetrics.eyebrowTracking, true)
                    Accessible.name: qsTr("Inbox")
                }

                PageSkeletonBlock {
                    id: skeleton

                    objectName: "inbox-summary-skeleton"
                    visible: card.model.state === InboxSummaryModel.Loading
                    width: InboxSummaryMetrics.skeletonWidth
                    blockHeight: InboxSummaryMetrics.skeletonHeight
                    blockRadius: InboxSummaryMetrics.skeletonRadius

                    PagePulse {
                        target: skeleton
                        low: InboxSummaryMetrics.skeletonPulseLow
                        duration: InboxSummaryMetrics.skeletonPulseSeconds
                    }
                }

                Text {
                    objectName: "inbox-summary-clear"
                    visible: card.model.state === InboxSummaryModel.Clear
                    text: card.model.clearTitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: InboxPalette.ink
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                                                               InboxSummaryMetrics.clearTitleSize / PageMetrics.displayDrawnScale,
                                                               Font.DemiBold),
                                        InboxSummaryMetrics.clearTitleTracking)
                }

                Row {
                    objectName: "inbox-summary-total"
                    visible: card.model.state === InboxSummaryModel.Counting
                    spacing: InboxSummaryMetrics.totalRowSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: card.model.totalAccessibleText

                    Text {
                        id: total

                        text: card.model.totalText
                        textFormat: Text.PlainText
                        color: InboxPalette.ink
                        font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                                                                   InboxSummaryMetrics.totalSize / PageMetrics.displayDrawnScale,
                                                                   Font.DemiBold, true),
                                            InboxSummaryMetrics.totalTracking)
                        Accessible.ignored: true
                    }

                    Text {
                        anchors.baseline: total.baseline
                        text: card.model.toReviewText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: InboxPalette.inkSecondary
                        font: Theme.manrope(InboxSummaryMetrics.toReviewSize, Font.DemiBold)
                        Accessible.ignored: true
                    }
                }
            }
        }

        Row {
            id: cleared

            objectName: "inbox-summary-cleared"
            visible: card.model.showsCleared
            width: parent.width
            spacing: Kit.rowSpacing

            PagePaceBar {
                objectName: "inbox-summary-cleared-bar"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, cleared.width - clearedText.implicitWidth - cleared.spacing)
                value: card.model.clearedValue
                max: card.model.clearedMax
                tone: PageTone.Positive
                label: card.model.clearedLabel
                valueText: card.model.clearedText
            }

            Text {
                id: clearedText

                anchors.verticalCenter: parent.verticalCenter
                text: card.model.clearedText
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: InboxPalette.inkTertiary
                font: Theme.displayFontSized(Theme.Title2, InboxSummaryMetrics.clearedTextSize / PageMetrics.displayDrawnScale,
                                             Font.Normal, true)
                Accessible.ignored: true
            }
        }

        InboxLaneStats {
            topPadding: InboxSummaryMetrics.laneStatsExtraTop
            model: card.model
        }

        Column {
            id: footerSlot

            objectName: "inbox-summary-footer"
            visible: children.length > 0
            width: parent.width
        }
    }
}
