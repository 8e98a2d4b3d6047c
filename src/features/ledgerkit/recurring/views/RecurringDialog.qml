pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// The recurring page's confirmation, as the content of a sheet: the title, the message and the
// buttons at the trailing edge in the order given, with the round close button in the corner
// when there is one. It draws the sheet's surface and reports clicks; it decides nothing.
Rectangle {
    id: root

    required property string title
    required property string message
    required property real dialogWidth
    // Keeps room beside the title for a close button.
    required property bool showsClose
    required property bool hasCloseButton
    required property RecurringDialogButtons buttons

    signal buttonPressed(int row)
    signal closePressed()

    implicitWidth: dialogWidth
    implicitHeight: column.implicitHeight + 2 * RecurringDialogMetrics.padding
    color: Theme.background
    radius: Kit.confirmSheetRadius
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    FontMetrics {
        id: messageMetrics

        font: message.font
    }

    Column {
        id: column

        x: RecurringDialogMetrics.padding
        y: RecurringDialogMetrics.padding
        width: root.width - 2 * RecurringDialogMetrics.padding
        spacing: Kit.sectionSpacing

        Column {
            width: parent.width
            spacing: Kit.headerSpacing

            Text {
                objectName: "recurringDialogTitle"
                width: parent.width
                rightPadding: root.showsClose ? RecurringDialogMetrics.titleCloseReserve : 0
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                                                           RecurringDialogMetrics.recurringDialogTitleSize / PageMetrics.displayDrawnScale,
                                                           Font.DemiBold),
                                    RecurringDialogMetrics.titleTracking)
            }

            Text {
                id: message

                objectName: "recurringDialogMessage"
                width: parent.width
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: messageMetrics.lineSpacing + RecurringDialogMetrics.messageExtraLineSpacing
                color: Theme.page.secondaryText
                font: Theme.manrope(RecurringDialogMetrics.messageSize, Font.Normal)
            }
        }

        Item {
            width: parent.width
            height: buttonRow.height + RecurringDialogMetrics.buttonRowExtraTop

            Row {
                id: buttonRow

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: RecurringDialogMetrics.buttonSpacing

                Repeater {
                    model: root.buttons

                    RecurringDialogButton {
                        required property int index

                        objectName: "recurringDialogButton-" + index
                        onClicked: root.buttonPressed(index)
                    }
                }
            }
        }
    }

    RecurringDialogClose {
        objectName: "recurringDialogClose"
        visible: root.hasCloseButton
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: RecurringDialogMetrics.closeInset
        anchors.rightMargin: RecurringDialogMetrics.closeInset
        onClicked: root.closePressed()
    }
}
