pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Support

// The contact-support form's diagnostics card: the switch that attaches the basic diagnostics
// and, while on, exactly the text that would be sent.
Rectangle {
    id: card

    required property IssueReportModel model

    implicitHeight: column.implicitHeight
    radius: SupportMetrics.cardRadius
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.hairline

    ColumnLayout {
        id: column

        width: card.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: SupportMetrics.cardPadding
            spacing: SupportMetrics.cardRowSpacing

            Rectangle {
                implicitWidth: SupportMetrics.tileSize
                implicitHeight: SupportMetrics.tileSize
                radius: SupportMetrics.tileRadius
                color: Theme.accentSoft

                LucideIcon {
                    anchors.centerIn: parent
                    name: "stethoscope"
                    size: SupportMetrics.tileIconSize
                    color: Theme.accent
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: SupportMetrics.cardTextSpacing

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Attach basic diagnostics")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Helps us fix this faster. Never includes financial data.")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }
            }

            WebSwitch {
                objectName: "issue-report-diagnostics"
                label: qsTr("Attach basic diagnostics")
                isOn: card.model.includeDiagnostics
                isDisabled: card.model.isSending
                onToggled: (isOn) => card.model.includeDiagnostics = isOn
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: card.model.includeDiagnostics
            color: Theme.hairline
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: SupportMetrics.cardPadding
            visible: card.model.includeDiagnostics
            spacing: SupportMetrics.previewSpacing

            EditFieldLabel { text: qsTr("Exactly what's sent") }

            TextEdit {
                objectName: "issue-report-diagnostics-preview"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: card.model.diagnosticsPreview
                font: TextFont.monospaced(SupportMetrics.previewTextSize)
                color: Theme.textSecondary
                selectionColor: Theme.accentSoft
            }
        }
    }
}
