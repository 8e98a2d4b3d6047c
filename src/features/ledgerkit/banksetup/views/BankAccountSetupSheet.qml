pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit.BankSetup

// The sheet that finishes a new bank link whose accounts need review: the introduction, one row
// per incoming bank account (or the loading and failed lines), the reason a finish failed or is
// held back, and the footer that sends every choice or leaves the setup for later.
Rectangle {
    id: sheet

    required property BankAccountSetupSheetModel model
    // The window's Escape stack: an open picker's Escape closes the picker, not what holds the
    // sheet. None: Escape is left to the holder.
    property EscapeStack escapeStack: null

    objectName: "bankSetup.sheet"
    color: Theme.background

    EscapeHandler {
        stack: sheet.escapeStack
        active: sheet.escapeStack !== null && sheet.model.picker !== null
        onEscaped: sheet.model.closePicker()
    }

    PremiumFormHeader {
        id: header

        y: BankSetupMetrics.sheetHeaderTop
        width: sheet.width
        title: sheet.model.title
        isDisabled: sheet.model.isSubmitting
        onClose: sheet.model.finishLater()
    }

    Flickable {
        id: body

        objectName: "bankSetup.body"
        anchors.top: header.bottom
        anchors.bottom: notes.top
        width: sheet.width
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * BankSetupMetrics.bodyPadding
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: T.ScrollBar {
            policy: T.ScrollBar.AsNeeded
            contentItem: Rectangle {
                implicitWidth: BankSetupMetrics.scrollBarWidth
                radius: BankSetupMetrics.scrollBarWidth / 2
                color: Theme.hairline
            }
        }

        Column {
            id: content

            x: BankSetupMetrics.bodyPadding
            y: BankSetupMetrics.bodyPadding
            width: body.width - 2 * BankSetupMetrics.bodyPadding
            spacing: BankSetupMetrics.bodySpacing

            Column {
                width: content.width
                spacing: BankSetupMetrics.introSpacing

                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Some of these bank accounts look like accounts you already track. Link them to keep your existing history — syncing picks up from today. Creating a new account imports the bank's transaction history instead.")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline)
                    color: Theme.textPrimary
                }

                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("These accounts won't sync until you finish. To finish later, open Settings → Manage banks or the setup notification.")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Footnote)
                    color: Theme.textSecondary
                }
            }

            Item {
                objectName: "bankSetup.loading"
                visible: sheet.model.state === BankAccountSetupSheetModel.Loading
                         || sheet.model.state === BankAccountSetupSheetModel.Failed
                width: content.width
                implicitHeight: Math.max(spinner.height, failed.implicitHeight) + 2 * BankSetupMetrics.loadingPaddingV

                KitSpinner {
                    id: spinner

                    anchors.centerIn: parent
                    visible: sheet.model.state === BankAccountSetupSheetModel.Loading
                }

                Text {
                    id: failed

                    objectName: "bankSetup.failed"
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: sheet.model.state === BankAccountSetupSheetModel.Failed
                    text: qsTr("Couldn't load this bank's accounts. Close and try again.")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Footnote)
                    color: Theme.textSecondary
                }
            }

            Repeater {
                model: sheet.model.rows

                BankAccountSetupRow {
                    width: content.width
                    setupModel: sheet.model
                }
            }
        }
    }

    // The reason a finish failed, or why it is held back.
    Column {
        id: notes

        anchors.bottom: footer.top
        x: BankSetupMetrics.errorPaddingH
        width: sheet.width - 2 * BankSetupMetrics.errorPaddingH
        bottomPadding: errorLine.visible || refusal.visible ? BankSetupMetrics.errorPaddingBottom : 0

        Row {
            id: errorLine

            objectName: "bankSetup.error"
            visible: sheet.model.errorLine !== ""
            width: notes.width
            spacing: BankSetupMetrics.introSpacing

            LucideIcon {
                id: errorIcon

                name: "triangle-alert"
                size: BankSetupMetrics.checkSize
                stroke: LucideIconImage.Heavy
                color: Theme.danger
            }

            Text {
                width: notes.width - errorIcon.width - errorLine.spacing
                wrapMode: Text.Wrap
                text: sheet.model.errorLine
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Footnote)
                color: Theme.danger
            }
        }

        Text {
            id: refusal

            objectName: "bankSetup.refusal"
            visible: sheet.model.refusal !== ""
            width: notes.width
            wrapMode: Text.Wrap
            text: sheet.model.refusal
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Footnote)
            color: Theme.danger
        }
    }

    PremiumFormFooter {
        id: footer

        objectName: "bankSetup.footer"
        anchors.bottom: parent.bottom
        width: sheet.width
        primaryTitle: qsTr("Finish setup")
        cancelTitle: qsTr("Finish later")
        isSaving: sheet.model.isSubmitting
        isPrimaryDisabled: !sheet.model.canFinish
        isCancelDisabled: sheet.model.isSubmitting
        onPrimary: sheet.model.finish()
        onCancel: sheet.model.finishLater()
    }
}
