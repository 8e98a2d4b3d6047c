pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The notes of a debt, a caption over a text field.
Column {
    id: row

    property string notes
    property bool isDisabled: false

    signal edited(string notes)

    topPadding: DebtMetrics.notesPaddingV
    bottomPadding: DebtMetrics.notesPaddingV
    leftPadding: DebtMetrics.cellPaddingH
    rightPadding: DebtMetrics.cellPaddingH
    spacing: DebtMetrics.captionSpacing

    EditFieldLabel {
        text: qsTr("Notes")
    }

    WebTextField {
        objectName: "debt-notes"
        width: row.width - row.leftPadding - row.rightPadding
        placeholder: qsTr("Optional notes…")
        accessibilityLabel: qsTr("Notes")
        text: row.notes
        isDisabled: row.isDisabled
        onTextChanged: row.edited(text)
    }
}
