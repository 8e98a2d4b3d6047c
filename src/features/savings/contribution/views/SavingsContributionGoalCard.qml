pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// Which goal the contribution goes to and, for a new one, how far along it is.
Rectangle {
    id: card

    required property SavingsContributionForm form
    readonly property color tint: card.form.goalColor.valid ? card.form.goalColor : Theme.accent

    objectName: "savings-contribution-goal"
    implicitHeight: column.implicitHeight + 2 * SavingsMetrics.formCardInset
    radius: Kit.cardRadiusLarge
    color: Theme.cardFill
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    Column {
        id: column

        x: SavingsMetrics.formCardInset
        y: SavingsMetrics.formCardInset
        width: card.width - 2 * SavingsMetrics.formCardInset
        spacing: SavingsMetrics.goalCardGap

        PremiumSectionLabel {
            text: qsTr("Savings Goal")
        }

        Row {
            width: column.width
            spacing: SavingsMetrics.goalNameGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: SavingsMetrics.goalDotSize
                height: SavingsMetrics.goalDotSize
                radius: width / 2
                color: card.tint
            }

            Text {
                width: column.width - SavingsMetrics.goalDotSize - SavingsMetrics.goalNameGap
                text: card.form.goalName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.goalNameSize, Font.DemiBold)
            }
        }

        Rectangle {
            visible: card.form.hasProgress
            width: column.width
            height: Kit.hairlineWidth
            color: Theme.hairline
        }

        Column {
            visible: card.form.hasProgress
            width: column.width
            spacing: SavingsMetrics.formGroupGap

            Item {
                width: parent.width
                height: progressLabel.height

                PremiumSectionLabel {
                    id: progressLabel

                    text: qsTr("Current Progress")
                }

                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.form.progressPercentText
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Caption, Font.DemiBold)
                }
            }

            SavingsProgressBar {
                width: parent.width
                fraction: card.form.progressFraction
                tint: card.tint
            }

            Item {
                width: parent.width
                height: savedLabel.height

                Text {
                    id: savedLabel

                    text: card.form.savedText
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                }

                Text {
                    anchors.right: parent.right
                    text: card.form.ofTargetText
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote, Font.Normal)
                }
            }
        }
    }
}
