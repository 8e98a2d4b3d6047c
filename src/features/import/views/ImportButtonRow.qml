pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Import

// A row that is one button: a symbol and a title in the accent colour, a spinner at the trailing
// edge while busy. A disabled row is dimmed and takes no clicks.
ImportRow {
    id: row

    required property string title
    required property string symbol
    property bool isDisabled: false
    property bool isBusy: false

    signal clicked()

    interactive: !isDisabled
    opacity: isDisabled ? ImportMetrics.rowDisabledOpacity : pressed ? ImportMetrics.rowPressedOpacity : 1
    onTapped: row.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: {
        if (!row.isDisabled)
            row.clicked();
    }

    RowLayout {
        width: parent.width
        spacing: Kit.rowSpacing

        KitSymbol {
            name: row.symbol
            size: ImportMetrics.rowSymbolSize
            tint: Theme.accent
        }

        Text {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            color: Theme.accent
            font: Theme.textFont(Theme.Body, Font.DemiBold)
        }

        KitSpinner {
            visible: row.isBusy
            size: ImportMetrics.spinnerSize
        }
    }
}
