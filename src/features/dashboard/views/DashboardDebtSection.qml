pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Debt · n": the totals, the average rate with its note, the interest at minimums when every
// rate is real, then the three largest debts; or the "Debt" frame with its invitation row while
// no debt is active. A click asks for the row's destination by its index.
PageSection {
    id: section

    property alias model: repeater.model
    // No active debt: the frame holds only the invitation row, which has no badge.
    property bool isEmpty: false

    signal opened(int row)

    objectName: "debt-section"
    topPadding: Kit.listSectionTopPadding
    actionLabel: qsTr("View all")

    PageRow {
        objectName: "debt-empty"
        visible: section.isEmpty
        width: section.width
        interactive: true
        chevron: true
        title: qsTr("No debts tracked")
        subtitle: qsTr("Track a debt")
        onActivated: section.opened(0)
    }

    Repeater {
        id: repeater

        PageRow {
            id: debtRow

            required property int index
            required property string itemId
            required property bool isDebt
            required property string iconName
            required property string tone
            required property string subtitleTone
            required title
            required subtitle
            required trailingText
            required accessibilityLabel
            required chevron
            required isSelected
            required showsDivider

            objectName: isDebt ? "dashboard-debt-row" : itemId
            visible: !section.isEmpty
            width: section.width
            interactive: true
            subtitleColor: subtitleTone === "" ? Theme.page.tertiaryText : Theme.page.namedColor(subtitleTone)
            onActivated: section.opened(index)

            leading: PageRowIcon {
                lucide: debtRow.iconName
                tone: PageKitRules.toneNamed(debtRow.tone)
            }
        }
    }
}
