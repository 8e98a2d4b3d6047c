pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Support

// The contact-support form: the type of report, the message, a bug's steps and the diagnostics
// card, or once sent the thank-you state; the error line of a failed send; the footer. Where no
// one receives a sent report, a notice says so first, and the footer saves the report (through
// the app's save dialog) with buttons to copy or mail it instead of sending it.
Rectangle {
    id: root

    required property IssueReportModel model

    signal closeRequested()

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PremiumFormHeader {
            Layout.fillWidth: true
            Layout.topMargin: SupportMetrics.headerTopSpacing
            title: qsTr("Contact & Support")
            subtitle: root.model.subtitle
            isDisabled: root.model.isSending
            onClose: root.closeRequested()
        }

        Flickable {
            id: body

            objectName: "issue-report-form"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.model.didSend
            contentHeight: sections.implicitHeight + 2 * SupportMetrics.bodyInset
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: sections

                x: SupportMetrics.bodyInset
                y: SupportMetrics.bodyInset
                width: body.width - 2 * SupportMetrics.bodyInset
                spacing: SupportMetrics.formGroupSpacing

                InlineBanner {
                    objectName: "issue-report-keeping-note"
                    Layout.fillWidth: true
                    visible: root.model.keepsReports
                    text: root.model.keepingNote
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: SupportMetrics.fieldSpacing

                    PremiumSectionLabel { text: qsTr("What kind of report?") }

                    SegmentedToggle {
                        objectName: "issue-report-type"
                        Layout.fillWidth: true
                        bare: false
                        enabled: !root.model.isSending
                        options: root.model.typeOptions
                        selection: root.model.reportType
                        onSelected: (value) => root.model.reportType = value
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: SupportMetrics.fieldSpacing

                    PremiumSectionLabel { text: root.model.messageLabel }

                    ReportTextField {
                        objectName: "issue-report-message"
                        Layout.fillWidth: true
                        text: root.model.message
                        placeholder: root.model.messagePlaceholder
                        minLines: SupportMetrics.messageMinLines
                        maxLines: SupportMetrics.messageMaxLines
                        isDisabled: root.model.isSending
                        autoFocus: !root.model.isSending && !root.model.didSend
                        onEdited: (text) => root.model.message = text
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.model.showsSteps
                    spacing: SupportMetrics.fieldSpacing

                    PremiumSectionLabel { text: qsTr("Steps to reproduce (optional)") }

                    ReportTextField {
                        objectName: "issue-report-steps"
                        Layout.fillWidth: true
                        text: root.model.steps
                        placeholder: qsTr("1. Open the Savings page\n2. Click a goal…")
                        minLines: SupportMetrics.stepsMinLines
                        maxLines: SupportMetrics.stepsMaxLines
                        isDisabled: root.model.isSending
                        onEdited: (text) => root.model.steps = text
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: SupportMetrics.fieldSpacing

                    PremiumSectionLabel { text: qsTr("Diagnostics") }

                    IssueDiagnosticsCard {
                        Layout.fillWidth: true
                        model: root.model
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "issue-report-thanks"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: SupportMetrics.thanksInsetH
            Layout.rightMargin: SupportMetrics.thanksInsetH
            visible: root.model.didSend
            spacing: SupportMetrics.thanksSpacing
            Accessible.role: Accessible.StaticText
            Accessible.name: root.model.thankYouTitle

            Item { Layout.fillHeight: true }

            LucideIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: SupportMetrics.thanksIconGap
                name: "circle-check"
                size: SupportMetrics.thanksIconSize
                color: Theme.positive
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.thankYouTitle
                textFormat: Text.PlainText
                font: Theme.displayFont(Theme.Title2, Font.Bold)
                color: Theme.textPrimary
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Thank you — it's in our review queue. Fixes and follow-ups show up in the app's notification bell.")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline)
                color: Theme.textSecondary
            }

            Item { Layout.fillHeight: true }
        }

        PremiumErrorLabel {
            objectName: "issue-report-error"
            Layout.fillWidth: true
            Layout.leftMargin: SupportMetrics.bodyInset
            Layout.rightMargin: SupportMetrics.bodyInset
            Layout.bottomMargin: SupportMetrics.errorBottomSpacing
            visible: root.model.errorMessage !== "" && !root.model.didSend
            message: root.model.errorMessage
        }

        Text {
            objectName: "issue-report-kept"
            Layout.fillWidth: true
            Layout.leftMargin: SupportMetrics.bodyInset
            Layout.rightMargin: SupportMetrics.bodyInset
            Layout.bottomMargin: SupportMetrics.errorBottomSpacing
            visible: root.model.keptText !== "" && root.model.errorMessage === ""
            text: root.model.keptText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.textFont(Theme.Footnote)
            color: Theme.textSecondary
        }

        RowLayout {
            Layout.leftMargin: SupportMetrics.bodyInset
            Layout.rightMargin: SupportMetrics.bodyInset
            Layout.bottomMargin: SupportMetrics.errorBottomSpacing
            visible: root.model.keepsReports
            spacing: SupportMetrics.keepActionSpacing

            WebButton {
                objectName: "issue-report-copy"
                title: qsTr("Copy Report")
                icon: "copy"
                variant: WebButtonStyle.Outline
                size: WebButtonStyle.Sm
                isDisabled: !root.model.canSend
                onAction: root.model.copyReport()
            }

            WebButton {
                objectName: "issue-report-mail"
                visible: root.model.canMail
                title: qsTr("E-mail Report…")
                icon: "mail"
                variant: WebButtonStyle.Outline
                size: WebButtonStyle.Sm
                isDisabled: !root.model.canSend
                onAction: root.model.mailReport()
            }
        }

        PremiumFormFooter {
            objectName: "issue-report-footer"
            Layout.fillWidth: true
            primaryTitle: root.model.didSend ? "" : root.model.keepsReports ? qsTr("Save Report…") : qsTr("Send")
            cancelTitle: root.model.didSend || root.model.keptText !== "" ? qsTr("Done") : qsTr("Cancel")
            showsPrimary: !root.model.didSend
            isSaving: root.model.isSending
            isPrimaryDisabled: !root.model.canSend
            isCancelDisabled: root.model.isSending
            onPrimary: {
                if (root.model.keepsReports)
                    saveDialog.open();
                else
                    root.model.send();
            }
            onCancel: root.closeRequested()
        }
    }

    SaveFileDialog {
        id: saveDialog

        title: qsTr("Save Report")
        suggestedFolder: root.model.suggestedFolder
        suggestedFile: root.model.suggestedFile
        onAccepted: root.model.saveTo(selectedFile)
    }
}
