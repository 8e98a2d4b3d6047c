pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The cash-flow page when its month could not be loaded: what failed, the store's message and
// a link to try again.
Item {
    id: block

    required property string message

    signal retryRequested()

    objectName: "cash-flow-error"
    implicitHeight: column.implicitHeight + 2 * CashFlowMetrics.errorPaddingV

    Column {
        id: column

        y: CashFlowMetrics.errorPaddingV
        width: block.width
        spacing: CashFlowMetrics.errorSpacing

        Text {
            objectName: "cashFlowErrorTitle"
            width: column.width
            text: qsTr("Couldn't load cash flow.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(CashFlowMetrics.errorTitleSize, Font.DemiBold)
            color: Theme.page.ink
        }

        Text {
            objectName: "cashFlowErrorMessage"
            width: column.width
            text: block.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(CashFlowMetrics.errorMessageSize, Font.Normal)
            color: Theme.page.tertiaryText
        }

        PageLinkButton {
            objectName: "cashFlowErrorRetry"
            text: qsTr("Try again")
            size: CashFlowMetrics.errorLinkSize
            weight: Font.ExtraBold
            onClicked: block.retryRequested()
        }
    }
}
