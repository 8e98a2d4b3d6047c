pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The budget sample: the monthly plan card with its budget bar, over the accounts and coming-up
// tiles. Fixed sample figures. Announced as one sentence; the highlight sweeps along the budget
// bar only while `isAnimating`.
Column {
    id: preview

    required property bool isAnimating
    property bool accessibilityTextSize: false

    spacing: WelcomeMetrics.moneySpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Example preview: 620 dollars left in your monthly budget, 4,250 dollars across your accounts, and rent of 950 dollars due in five days.")

    Item {
        objectName: "welcome-plan-card"
        width: preview.width
        height: planCard.implicitHeight

        RoundedShadow {
            x: -margin
            y: -margin + WelcomeMetrics.planShadowOffsetY
            width: parent.width + 2 * margin
            height: parent.height + 2 * margin
            color: Qt.alpha(Theme.accent, WelcomeMetrics.planShadowOpacity)
            blurRadius: WelcomeMetrics.planShadowRadius
            cornerRadius: WelcomeMetrics.cardRadius
        }

        WelcomeCardShell {
            id: planCard

            width: parent.width
            spacing: WelcomeMetrics.planSpacing

            Item {
                width: parent.width
                height: Math.max(planLabel.implicitHeight, sparkle.height)

                WelcomeSymbolLabel {
                    id: planLabel

                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Your monthly plan")
                    symbol: "chart-pie"
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                    Accessible.ignored: true
                }

                KitSymbol {
                    id: sparkle

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sparkle"
                    size: planLabel.height * WelcomeMetrics.symbolScale
                    tint: Theme.accent
                }
            }

            Column {
                spacing: WelcomeMetrics.amountSpacing

                Text {
                    text: "$620"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.displayFont(Theme.LargeTitle, Font.Bold)
                    Accessible.ignored: true
                }

                Text {
                    text: qsTr("left in your budget")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Subheadline)
                    Accessible.ignored: true
                }
            }

            WelcomeBudgetBar {
                width: parent.width
                isAnimating: preview.isAnimating
            }
        }
    }

    Grid {
        objectName: "welcome-tiles"

        readonly property bool stacked: preview.accessibilityTextSize
        readonly property real tileWidth: stacked ? preview.width : (preview.width - columnSpacing) / 2

        width: preview.width
        columns: stacked ? 1 : 2
        columnSpacing: WelcomeMetrics.tileSpacing
        rowSpacing: WelcomeMetrics.tileSpacing
        horizontalItemAlignment: stacked ? Grid.AlignHCenter : Grid.AlignLeft
        verticalItemAlignment: Grid.AlignTop

        WelcomeSummaryTile {
            width: parent.tileWidth
            title: qsTr("Your accounts")
            symbol: "landmark"
            amount: "$4,250"
            caption: qsTr("Together at a glance")
        }

        WelcomeSummaryTile {
            width: parent.tileWidth
            title: qsTr("Coming up")
            symbol: "calendar"
            amount: "$950"
            caption: qsTr("Rent · in 5 days")
        }
    }
}
