pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One column of account sections: each section's header ("Investments · 3", with the holdings
// link) and then its rows, as the page's model lists them.
Column {
    id: column

    required property AccountsPageModel page
    required property KeyedListModel rows

    Repeater {
        model: column.rows

        Item {
            id: entry

            required property int kind
            required property string heading
            required property bool hasHoldings
            required property string accountId
            required property string name
            required property string kicker
            required property string subtitle
            required property string balanceText
            required property bool isPrivate
            required property int noteKind
            required property string noteText
            required property int noteTone
            required property bool isSelected
            required property bool showsDivider
            required property bool hasBadge
            required property string badgeLabel
            required property string badgeIcon
            required property int badgeTone
            required property bool badgeSpin
            required property bool badgeActionable
            required property string badgeTooltip
            required property string badgeAccessibleName
            required property bool showsSparkline
            required property bool sparkLoading
            required property var sparkPoints
            required property bool sparkGood
            required property real sparkXMax
            required property real sparkYMin
            required property real sparkYMax
            required property string typeIcon
            required property int tint
            required property string menuLabel
            required property var menuItems
            required property bool hasBrandTint
            required property color brandTint
            required property int thumbnail
            required property string monogram
            required property var logo

            readonly property bool isHeader: kind === AccountsPageModel.Header

            width: column.width
            height: isHeader ? header.implicitHeight : accountRow.implicitHeight

            PageSection {
                id: header

                visible: entry.isHeader
                width: entry.width
                title: entry.heading
                topPadding: Kit.sectionTopPadding
                actionLabel: entry.hasHoldings ? qsTr("Holdings") : ""
                onActionTriggered: column.page.openInvestments()
            }

            AccountRow {
                id: accountRow

                visible: !entry.isHeader
                width: entry.width
                accountId: entry.accountId
                name: entry.name
                kicker: entry.kicker
                subtitle: entry.subtitle
                balanceText: entry.balanceText
                isPrivate: entry.isPrivate
                noteKind: entry.noteKind
                noteText: entry.noteText
                noteTone: entry.noteTone
                isSelected: entry.isSelected
                showsDivider: entry.showsDivider
                hasBadge: entry.hasBadge
                badgeLabel: entry.badgeLabel
                badgeIcon: entry.badgeIcon
                badgeTone: entry.badgeTone
                badgeSpin: entry.badgeSpin
                badgeActionable: entry.badgeActionable
                badgeTooltip: entry.badgeTooltip
                badgeAccessibleName: entry.badgeAccessibleName
                showsSparkline: entry.showsSparkline
                sparkLoading: entry.sparkLoading
                sparkPoints: entry.sparkPoints
                sparkGood: entry.sparkGood
                sparkXMax: entry.sparkXMax
                sparkYMin: entry.sparkYMin
                sparkYMax: entry.sparkYMax
                typeIcon: entry.typeIcon
                tint: entry.tint
                menuLabel: entry.menuLabel
                menuItems: entry.menuItems
                hasBrandTint: entry.hasBrandTint
                brandTint: entry.brandTint
                thumbnail: entry.thumbnail
                monogram: entry.monogram
                logo: entry.logo
                onSelected: column.page.toggleAccountPanel(entry.accountId)
                onTrustActivated: column.page.trustAction(entry.accountId)
                onViewHoldings: column.page.viewHoldings(entry.accountId)
                onUpdateValue: column.page.openAccountPanel(entry.accountId, AccountsPageModel.Value)
                onEdit: column.page.openAccountPanel(entry.accountId, AccountsPageModel.Edit)
                onRemove: column.page.requestDeletion(entry.accountId)
            }
        }
    }
}
