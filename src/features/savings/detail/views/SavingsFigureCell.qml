pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// One figure of the goal detail's progress card: its label in capitals over the amount.
Column {
    id: cell

    required property string label
    required property string amount
    property int alignment: Text.AlignLeft

    spacing: SavingsMetrics.amountWordGap / 2

    Text {
        anchors.left: cell.alignment === Text.AlignLeft ? parent.left : undefined
        anchors.right: cell.alignment === Text.AlignRight ? parent.right : undefined
        anchors.horizontalCenter: cell.alignment === Text.AlignHCenter ? parent.horizontalCenter : undefined
        text: cell.label
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), SavingsMetrics.figureLabelTracking, true)
    }

    Text {
        anchors.left: cell.alignment === Text.AlignLeft ? parent.left : undefined
        anchors.right: cell.alignment === Text.AlignRight ? parent.right : undefined
        anchors.horizontalCenter: cell.alignment === Text.AlignHCenter ? parent.horizontalCenter : undefined
        text: cell.amount
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
    }
}
