pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// A figure of the position sheet: its label, value and an optional caption, read together.
Item {
    id: cell

    required property string label
    required property string value
    required property string caption

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.label + ", " + cell.value

    Column {
        id: column

        x: InvestmentsMetrics.statCellPaddingH
        width: cell.width - 2 * InvestmentsMetrics.statCellPaddingH
        topPadding: InvestmentsMetrics.statCellPaddingV
        bottomPadding: InvestmentsMetrics.statCellPaddingV
        spacing: InvestmentsMetrics.statCellSpacing

        EditFieldLabel {
            text: cell.label
        }

        Text {
            width: parent.width
            text: cell.value
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: InvestmentsMetrics.statValueSize * 0.75
            color: Theme.page.ink
            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.statValueSize / InvestmentsMetrics.displayDrawnScale, Font.DemiBold, true)
        }

        Text {
            visible: text.length > 0
            width: parent.width
            text: cell.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.page.tertiaryText
            font: Theme.manrope(InvestmentsMetrics.statCaptionSize, Font.Normal)
        }
    }
}
