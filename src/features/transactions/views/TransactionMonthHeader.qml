pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A month of the ledger: its name over "In … · Out …", and the month's net on the right. The
// canvas band reaches past the list's edges, so rows scrolling under the pinned header hide.
Rectangle {
    id: root

    required property string label
    required property string incomeText
    required property string outflowText
    property string scopeNote: ""
    required property string netText

    implicitHeight: Math.max(labels.implicitHeight, net.implicitHeight) + LedgerMetrics.monthPaddingTop
                    + LedgerMetrics.monthPaddingBottom
    implicitWidth: 600
    color: Theme.desktop.canvas

    Column {
        id: labels

        anchors.left: parent.left
        anchors.right: net.left
        anchors.rightMargin: LedgerMetrics.monthSpacing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LedgerMetrics.monthPaddingBottom

        Text {
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.tracked(Theme.displayFontSized(Theme.Title, LedgerMetrics.monthLabelSize / LedgerMetrics.displayDrawnScale,
                                                       Font.DemiBold), LedgerMetrics.monthLabelTracking)
            Accessible.role: Accessible.Heading
            Accessible.name: root.label
        }

        Row {
            width: parent.width
            clip: true

            Text {
                text: qsTr("In ")
                textFormat: Text.PlainText
                color: Theme.desktop.textMuted
                font: _private.summaryFont
            }

            Text {
                text: root.incomeText
                textFormat: Text.PlainText
                color: Theme.desktop.positive
                font: _private.summaryFont
            }

            Text {
                text: qsTr(" \u00B7 Out ") + root.outflowText + (root.scopeNote === "" ? "" : " \u00B7 " + root.scopeNote)
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.desktop.textMuted
                font: _private.summaryFont
            }
        }
    }

    Row {
        id: net

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LedgerMetrics.monthPaddingBottom
        spacing: LedgerMetrics.monthNetSpacing

        Text {
            id: netAmount

            text: root.netText
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFontSized(Theme.Title3, LedgerMetrics.monthNetSize / LedgerMetrics.displayDrawnScale, Font.DemiBold, true)
        }

        Text {
            anchors.baseline: netAmount.baseline
            text: qsTr("net")
            textFormat: Text.PlainText
            color: Theme.desktop.textMuted
            font: _private.summaryFont
        }
    }

    QtObject {
        id: _private

        readonly property font summaryFont: Theme.displayFontSized(Theme.Caption, LedgerMetrics.monthSummarySize / LedgerMetrics.displayDrawnScale,
                                                                   Font.Normal, true)
    }
}
