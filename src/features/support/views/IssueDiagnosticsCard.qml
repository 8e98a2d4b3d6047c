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
    radius: SupportMetrics.diagnosticsCardRadius
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.hairline

    Column {
        id: column

        width: card.width

        RowLayout {
            x: SupportMetrics.diagnosticsCardPadding
            width: column.width - 2 * SupportMetrics.diagnosticsCardPadding
            height: implicitHeight + 2 * SupportMetrics.diagnosticsCardPadding
            spacing: Kit.rowSpacing

            Rectangle {
                Layout.alignment: Qt.AlignVCenter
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
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignVCenter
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
                    text: card.model.diagnosticsHint
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }
            }

            WebSwitch {
                objectName: "issue-report-diagnostics"
                Layout.alignment: Qt.AlignVCenter
                label: qsTr("Attach basic diagnostics")
                isOn: card.model.includeDiagnostics
                isDisabled: card.model.isSending
                onToggled: (isOn) => card.model.includeDiagnostics = isOn
            }
        }

        Rectangle {
            width: column.width
            height: 1
            visible: card.model.includeDiagnostics
            color: Theme.hairline
        }

        Column {
            x: SupportMetrics.diagnosticsCardPadding
            width: column.width - 2 * SupportMetrics.diagnosticsCardPadding
            visible: card.model.includeDiagnostics
            topPadding: SupportMetrics.diagnosticsCardPadding
            bottomPadding: SupportMetrics.diagnosticsCardPadding
            spacing: SupportMetrics.previewSpacing

            EditFieldLabel { text: card.model.diagnosticsPreviewLabel }

            TextEdit {
                objectName: "issue-report-diagnostics-preview"
                width: parent.width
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
