pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// One payoff method: its name (marked when recommended), the interest it costs, how long it
// takes and its tagline.
Column {
    id: column

    required property var values
    readonly property color nameColor: column.values.isRecommended ? Theme.page.positive : Theme.page.toneColor(PageTone.Muted)

    Row {
        spacing: DebtMetrics.columnNameSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: column.values.name
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.columnNameSize, Font.Bold)
            color: column.nameColor
        }

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: column.values.isRecommended
            name: "badge-check"
            size: DebtMetrics.columnBadgeSize
            color: column.nameColor
            Accessible.name: qsTr("recommended")
        }
    }

    Text {
        width: column.width - column.leftPadding - column.rightPadding
        text: column.values.interestText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.displayFontSized(Theme.Title2, DebtMetrics.columnInterestSize / DebtMetrics.displayDrawnScale, Font.DemiBold, true)
        color: Theme.page.ink
    }

    Text {
        text: column.values.durationText
        textFormat: Text.PlainText
        font: Theme.displayFontSized(Theme.Title2, DebtMetrics.columnDurationSize / DebtMetrics.displayDrawnScale, Font.Normal, true)
        color: Theme.page.tertiaryText
    }

    Text {
        text: column.values.tagline
        textFormat: Text.PlainText
        font: Theme.manrope(DebtMetrics.columnTaglineSize, Font.Normal)
        color: Theme.page.tertiaryText
        opacity: 0.8
    }
}
