pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The savings sample: two goals with what is saved towards each.
WelcomeCardShell {
    id: card

    spacing: WelcomeMetrics.cardSpacing

    WelcomeSymbolLabel {
        text: qsTr("Savings goals")
        symbol: "leaf"
        font: Theme.textFont(Theme.Subheadline, Font.Medium)
    }

    Text {
        width: parent.width
        text: qsTr("Make room for your plans.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.displayFont(Theme.Title3, Font.DemiBold)
    }

    WelcomeGoalRow {
        width: parent.width
        name: "Summer getaway"
        symbol: "sun"
        saved: "$1,200"
        target: "$2,000"
        value: 0.6
    }

    Rectangle {
        width: parent.width
        height: Kit.hairlineWidth
        color: Theme.hairline
        Accessible.ignored: true
    }

    WelcomeGoalRow {
        width: parent.width
        name: "Emergency fund"
        symbol: "shield-half"
        saved: "$2,500"
        target: "$5,000"
        value: 0.5
    }

    Text {
        width: parent.width
        text: qsTr("Watch each goal grow, at your pace.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }
}
