pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// A form's balance where the linked account supplies it: the figure large, in place of the
// amount field.
Text {
    id: root

    required property string amountText

    horizontalAlignment: Text.AlignHCenter
    text: root.amountText
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: DebtMetrics.readOnlyBalanceSize * 0.6
    font: Theme.displayFontSized(Theme.Title2, DebtMetrics.readOnlyBalanceSize / DebtMetrics.displayDrawnScale, Font.Bold, true)
    color: Theme.textPrimary
    Accessible.name: qsTr("Current balance %1").arg(root.amountText)
}
