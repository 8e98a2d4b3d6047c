pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A card row of the goal form with a title, an optional one-line detail and a switch at its end.
// The owner keeps the value: a click asks for the opposite through `toggled`.
Item {
    id: root

    required property string title
    property string detail
    property int titleWeight: Font.DemiBold
    property real titleSize: SavingsMetrics.goalSwitchTitleSize
    property bool isOn: false
    property bool isDisabled: false
    property real minimumHeight: SavingsMetrics.goalSwitchMinHeight

    signal toggled(bool isOn)

    implicitHeight: Math.max(root.minimumHeight, texts.implicitHeight + 2 * SavingsMetrics.goalRowInsetV)

    Column {
        id: texts

        x: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * SavingsMetrics.goalRowInsetH - toggle.width - SavingsMetrics.goalRowGap
        spacing: SavingsMetrics.accountTextGap

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textPrimary
            font: Theme.manrope(root.titleSize, root.titleWeight)
        }

        Text {
            visible: root.detail.length > 0
            width: parent.width
            text: root.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.85
            color: Qt.alpha(Theme.textSecondary, SavingsMetrics.mutedOpacity)
            font: Theme.manrope(SavingsMetrics.goalSwitchDetailSize, Font.Normal)
        }
    }

    WebSwitch {
        id: toggle

        anchors.right: parent.right
        anchors.rightMargin: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        label: root.title
        isOn: root.isOn
        isDisabled: root.isDisabled
        onToggled: (isOn) => root.toggled(isOn)
    }
}
