pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The categories sample: where the month's spending went, three categories with their share.
WelcomeCardShell {
    id: card

    spacing: WelcomeMetrics.cardSpacing

    WelcomeSymbolLabel {
        text: qsTr("Top categories")
        symbol: "chart-column"
        font: Theme.textFont(Theme.Subheadline, Font.Medium)
    }

    Text {
        width: parent.width
        text: qsTr("Know where it goes.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.displayFont(Theme.Title3, Font.DemiBold)
    }

    WelcomeCategoryRow {
        width: parent.width
        name: "Groceries"
        symbol: "shopping-basket"
        amount: "$320"
        value: 0.8
        tint: Theme.accent
    }

    WelcomeCategoryRow {
        width: parent.width
        name: "Dining out"
        symbol: "utensils"
        amount: "$145"
        value: 0.36
        tint: Theme.dark ? WelcomeMetrics.orangeDark : WelcomeMetrics.orangeLight
    }

    WelcomeCategoryRow {
        width: parent.width
        name: "Transport"
        symbol: "tram-front"
        amount: "$85"
        value: 0.21
        tint: Theme.accentSecondary
    }

    Text {
        width: parent.width
        text: qsTr("A clearer picture of your spending.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }
}
