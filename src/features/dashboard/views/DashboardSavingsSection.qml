pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// "Savings goals": the reached count, the "Saved" totals with their bar and the three goals
// closest to done; a loading row until the store answers, one invitation row without goals.
PageSection {
    id: section

    required property dashboardSavings values
    property alias goalsModel: repeater.model

    // The savings page; a goal's panel by its row.
    signal savingsRequested()
    signal goalOpened(int row)

    objectName: "savings-goals"
    title: qsTr("Savings goals")
    actionLabel: qsTr("View all")
    onActionTriggered: section.savingsRequested()

    trailing: Text {
        visible: section.values.reachedText !== ""
        text: section.values.reachedText
        textFormat: Text.PlainText
        color: Theme.page.tertiaryText
        font: section.trailingFont
    }

    PageMessageRow {
        visible: section.values.state === DashboardPageModel.SavingsLoading
        width: section.width
        text: qsTr("Loading\u2026")
    }

    PageRow {
        objectName: "savings-empty"
        visible: section.values.state === DashboardPageModel.SavingsEmpty
        width: section.width
        interactive: true
        chevron: true
        title: qsTr("No savings goals yet")
        subtitle: qsTr("Create a goal")
        onActivated: section.savingsRequested()
    }

    PageRow {
        objectName: "savings-totals"
        visible: section.values.state === DashboardPageModel.SavingsReady && section.values.totalsKind === DashboardPageModel.TotalsReady
        width: section.width
        interactive: true
        title: qsTr("Saved")
        subtitle: section.values.totalsSubtitle
        trailingText: section.values.totalsSavedText
        showsDivider: section.values.totalsShowsDivider
        hasExtra: true
        onActivated: section.savingsRequested()

        leading: PageRowIcon {
            lucide: "piggy-bank"
            tone: PageTone.Positive
        }

        extra: PagePaceBar {
            width: parent ? parent.width : 0
            value: section.values.totalsBarValue
            max: section.values.totalsBarMax
            tone: PageTone.Positive
            label: qsTr("All savings goals")
            valueText: section.values.totalsBarValueText
        }
    }

    PageRow {
        objectName: "savings-totals-loading"
        visible: section.values.state === DashboardPageModel.SavingsReady && section.values.totalsKind === DashboardPageModel.TotalsLoading
        width: section.width
        title: qsTr("Saved")
        subtitle: qsTr("Loading totals\u2026")
        trailingText: "\u2014"
        trailingColor: Theme.page.tertiaryText
        showsDivider: true

        leading: PageRowIcon {
            lucide: "piggy-bank"
            tone: PageTone.Positive
        }
    }

    PageMessageRow {
        visible: section.values.state === DashboardPageModel.SavingsReady && section.values.goalsMessage !== ""
        width: section.width
        text: section.values.goalsMessage
    }

    Repeater {
        id: repeater

        PageRow {
            id: goalRow

            required property int index
            required property string itemId
            required property string icon
            required property string goalColor
            required property string currentText
            required property string targetText
            required property real barValue
            required property real barMax
            required property string barLabel
            required property string barValueText
            required title
            required subtitle
            required isSelected
            required accessibilityLabel
            required showsDivider

            objectName: "dashboard-goal-row"
            visible: section.values.state === DashboardPageModel.SavingsReady
            width: section.width
            interactive: true
            hasExtra: true
            onActivated: section.goalOpened(index)

            leading: PageRowEmoji {
                emoji: goalRow.icon
                color: Theme.colorFromHex(goalRow.goalColor, Theme.page.accent)
            }

            trailing: Row {
                Text {
                    id: current

                    text: goalRow.currentText
                    textFormat: Text.PlainText
                    color: goalRow.trailingColor
                    font: goalRow.trailingFont
                }

                Text {
                    anchors.baseline: current.baseline
                    text: goalRow.targetText
                    textFormat: Text.PlainText
                    color: Theme.page.tertiaryText
                    font: goalRow.trailingFont
                }
            }

            extra: PagePaceBar {
                width: parent ? parent.width : 0
                value: goalRow.barValue
                max: goalRow.barMax
                tone: PageTone.Positive
                label: goalRow.barLabel
                valueText: goalRow.barValueText
            }
        }
    }
}
