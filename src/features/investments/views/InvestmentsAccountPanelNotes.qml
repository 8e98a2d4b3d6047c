pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// Under a ready account's value: its price dates, a warning when they are old, and a note when
// its positions add up to more than the bank's balance; a hairline above.
Item {
    id: root

    required property InvestmentAccountPanelSection section

    implicitHeight: notes.implicitHeight + InvestmentsMetrics.holdingsCardInset

    Rectangle {
        y: InvestmentsMetrics.holdingsCardInset
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }

    Column {
        id: notes

        y: InvestmentsMetrics.holdingsCardInset
        width: root.width
        topPadding: InvestmentsMetrics.holdingsMessageInset
        spacing: InvestmentsMetrics.holdingsNoteSpacing

        Text {
            width: parent.width
            text: root.section.values.priceLine
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.secondaryText
            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
        }

        AccountHoldingsNote {
            objectName: "investment-account-panel-stale"
            visible: root.section.values.staleLine.length > 0
            width: parent.width
            text: root.section.values.staleLine
            icon: "triangle-alert"
            tint: Theme.warning
        }

        AccountHoldingsNote {
            visible: root.section.values.mismatchLine.length > 0
            width: parent.width
            text: root.section.values.mismatchLine
            icon: "info"
        }
    }
}
