pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// Total assets and total debts side by side, over a divider.
Item {
    id: totals

    required property NetWorthHeaderModel header

    implicitHeight: row.implicitHeight + AccountsMetrics.totalsTopPadding + AccountsMetrics.totalsBottomPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Account totals")

    Row {
        id: row

        y: AccountsMetrics.totalsTopPadding
        width: totals.width

        Repeater {
            model: [
                {label: qsTr("Assets"), value: totals.header.values.assetsText, first: true},
                {label: qsTr("Debts"), value: totals.header.values.debtsText, first: false}
            ]

            Item {
                id: cell

                required property var modelData

                width: row.width / 2
                implicitHeight: cellColumn.implicitHeight

                Rectangle {
                    visible: !cell.modelData.first
                    width: Kit.hairlineWidth
                    height: parent.height
                    color: AccountsPalette.divider
                }

                Column {
                    id: cellColumn

                    x: cell.modelData.first ? 0 : AccountsMetrics.totalsInnerPadding
                    width: cell.width - AccountsMetrics.totalsInnerPadding
                    spacing: AccountsMetrics.totalsSpacing

                    Text {
                        text: cell.modelData.label
                        font: Theme.tracked(Theme.manrope(AccountsMetrics.heroTitleSize, Font.Black), AccountsMetrics.heroTitleTracking, true)
                        color: AccountsPalette.inkTertiary
                    }

                    Text {
                        width: parent.width
                        text: cell.modelData.value
                        textFormat: Text.PlainText
                        font: Theme.displayFontSized(Theme.Title2, AccountsMetrics.totalsFigureSize / AccountsMetrics.displayDrawnScale,
                                                     Font.DemiBold, true)
                        color: AccountsPalette.ink
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Kit.hairlineWidth
        color: AccountsPalette.divider
    }
}
