pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The chart's key, centred under it: income and spending squares, the kept-net capsule and, when
// some period overspent, the overspent capsule. Hidden from accessibility (the plot speaks).
Item {
    id: legend

    required property color incomeColor
    required property color spendColor
    required property color keptColor
    required property color overspentColor
    required property bool showsOverspent

    objectName: "cashFlowMirrorLegend"
    implicitHeight: entries.implicitHeight
    Accessible.ignored: true

    component Entry: Row {
        id: entry

        required property string label
        required property color swatch
        property bool capsule: false

        spacing: CashFlowMirrorMetrics.legendSwatchSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: entry.capsule ? CashFlowMirrorMetrics.legendCapsuleWidth : CashFlowMirrorMetrics.legendSquare
            height: entry.capsule ? CashFlowMirrorMetrics.legendCapsuleHeight : CashFlowMirrorMetrics.legendSquare
            radius: entry.capsule ? height / 2 : CashFlowMirrorMetrics.legendSquareRadius
            color: entry.swatch
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label
            textFormat: Text.PlainText
            font: Theme.manrope(CashFlowMirrorMetrics.legendTextSize, Font.Medium)
            color: Theme.page.tertiaryText
        }
    }

    Row {
        id: entries

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: CashFlowMirrorMetrics.legendEntrySpacing

        Entry {
            label: qsTr("Income")
            swatch: legend.incomeColor
        }
        Entry {
            label: qsTr("Spending")
            swatch: legend.spendColor
        }
        Entry {
            label: qsTr("Net kept")
            swatch: legend.keptColor
            capsule: true
        }
        Entry {
            objectName: "cashFlowMirrorLegendOverspent"
            visible: legend.showsOverspent
            label: qsTr("Overspent")
            swatch: legend.overspentColor
            capsule: true
        }
    }
}
