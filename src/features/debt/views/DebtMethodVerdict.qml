pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// "Method comparison": avalanche and snowball side by side, the headline, the reason and what
// closes the row (a badge or the button that adopts the recommendation); a loading row until
// the comparison arrives.
PageSection {
    id: section

    required property DebtPageModel model
    readonly property var values: section.model.verdict.values

    objectName: "debt-method-comparison"
    title: qsTr("Method comparison")
    topPadding: Kit.sectionTopPadding
    trailing: [
        Text {
            visible: section.values.hasComparison
            text: section.values.headline
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.verdictHeadlineSize, Font.DemiBold)
            color: section.values.headlinePositive ? Theme.page.positive : Theme.page.toneColor(PageTone.Muted)
        }
    ]

    DebtLoadingRow {
        visible: !section.values.hasComparison
        width: section.width
        title: qsTr("Finding the best payoff method…")
    }

    Column {
        visible: section.values.hasComparison
        width: section.width
        topPadding: DebtMetrics.verdictTopPadding
        bottomPadding: DebtMetrics.verdictBottomPadding
        spacing: DebtMetrics.verdictSpacing

        Row {
            width: parent.width
            opacity: section.values.isEstimate ? DebtMetrics.estimateOpacity : 1

            DebtMethodColumn {
                width: (parent.width - Kit.hairlineWidth) / 2
                rightPadding: DebtMetrics.columnInset
                values: section.values.avalanche
            }

            Rectangle {
                width: Kit.hairlineWidth
                height: parent.height
                color: Theme.page.hairline
            }

            DebtMethodColumn {
                width: (parent.width - Kit.hairlineWidth) / 2
                leftPadding: DebtMetrics.columnInset
                values: section.values.snowball
            }
        }

        Item {
            width: parent.width
            height: Math.max(sentence.implicitHeight, action.height)

            Text {
                id: sentence

                anchors.bottom: parent.bottom
                width: Math.min(DebtMetrics.reasonMaxWidth, parent.width - (action.visible ? action.width + DebtMetrics.verdictSpacing : 0))
                wrapMode: Text.WordWrap
                text: section.values.sentence
                textFormat: Text.PlainText
                font: Theme.manrope(DebtMetrics.reasonSize, Font.Normal)
                color: section.values.isEstimate ? Theme.page.tertiaryText : Theme.page.secondaryText
            }

            Item {
                id: action

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: section.values.action !== DebtVerdictAction.None
                width: section.values.action === DebtVerdictAction.UseButton ? use.implicitWidth : badge.implicitWidth
                height: section.values.action === DebtVerdictAction.UseButton ? use.implicitHeight : badge.implicitHeight

                PageButton {
                    id: use

                    objectName: "debt-use-plan"
                    visible: section.values.action === DebtVerdictAction.UseButton
                    isInk: true
                    isPrimary: true
                    title: section.values.buttonText
                    isDisabled: !section.values.buttonEnabled
                    disabledOpacity: DebtMetrics.primaryDisabledOpacity
                    onClicked: section.model.useRecommendedPlan()
                }

                Row {
                    id: badge

                    readonly property color tint: section.values.action === DebtVerdictAction.CurrentBadge ? Theme.page.positive
                                                                                                            : Theme.page.toneColor(PageTone.Muted)

                    visible: !use.visible
                    spacing: DebtMetrics.badgeSpacing

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "badge-check"
                        size: DebtMetrics.badgeIconSize
                        color: badge.tint
                        Accessible.ignored: true
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.values.action === DebtVerdictAction.CurrentBadge ? qsTr("Your current plan")
                                                                                         : qsTr("Keeping your current plan")
                        font: Theme.manrope(DebtMetrics.badgeTextSize, Font.Bold)
                        color: badge.tint
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: Kit.hairlineWidth
            color: Theme.page.hairline
        }
    }
}
