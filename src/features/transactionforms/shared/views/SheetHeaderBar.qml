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

    implicitHeight: Math.max(Kit.sheetHeaderMinHeight,
                             titleText.implicitHeight, leadingRow.implicitHeight, trailingRow.implicitHeight)
    color: Theme.panelBackground

    Text {
        id: titleText

        objectName: "sheetHeaderTitle"
        x: Kit.sheetHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, bar.width - 2 * Kit.sheetHeaderPaddingH
                                    - leadingRow.width - trailingRow.width - 2 * Kit.sheetHeaderSpacing))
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
        anchors.leftMargin: Kit.sheetHeaderSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.sheetHeaderSpacing
    }

    Row {
        id: trailingRow

        anchors.right: parent.right
        anchors.rightMargin: Kit.sheetHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.sheetHeaderSpacing
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
