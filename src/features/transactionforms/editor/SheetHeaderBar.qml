pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The header bar of a screen pushed over a transaction form: the title on one line with the
// leading controls beside it, the trailing controls at the far end, on the header fill with a
// hairline below.
Rectangle {
    id: bar

    required property string title
    default property alias leading: leadingRow.data
    property alias trailing: trailingRow.data

    implicitHeight: Math.max(TransactionFormMetrics.sheetHeaderMinHeight,
                             titleText.implicitHeight, leadingRow.implicitHeight, trailingRow.implicitHeight)
    color: Theme.panelBackground

    Text {
        id: titleText

        objectName: "sheetHeaderTitle"
        x: TransactionFormMetrics.sheetHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, bar.width - 2 * TransactionFormMetrics.sheetHeaderPaddingH
                                    - leadingRow.width - trailingRow.width - 2 * TransactionFormMetrics.sheetHeaderSpacing))
        text: bar.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.textPrimary
        font: Theme.displayFontSized(Theme.Title2, TransactionFormMetrics.sheetHeaderTitleSize, Font.DemiBold)
    }

    Row {
        id: leadingRow

        anchors.left: titleText.right
        anchors.leftMargin: TransactionFormMetrics.sheetHeaderSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: TransactionFormMetrics.sheetHeaderSpacing
    }

    Row {
        id: trailingRow

        anchors.right: parent.right
        anchors.rightMargin: TransactionFormMetrics.sheetHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: TransactionFormMetrics.sheetHeaderSpacing
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
