pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A switch on a card, with its description and a failure line under it.
Column {
    id: toggle

    required property string label
    property bool isOn: false
    property bool isDisabled: false
    property string description: ""
    property bool failed: false

    signal toggled(bool on)

    spacing: Kit.spacingLabel

    Rectangle {
        width: toggle.width
        height: control.implicitHeight + 2 * IntelligenceMetrics.cardInsetV
        radius: Kit.cardRadiusLarge
        color: Theme.surface
        border.color: Theme.hairline
        border.width: Kit.hairlineWidth

        WebSwitch {
            id: control

            x: IntelligenceMetrics.cardInset
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * IntelligenceMetrics.cardInset
            label: toggle.label
            isOn: toggle.isOn
            isDisabled: toggle.isDisabled
            onToggled: on => toggle.toggled(on)
        }
    }

    Text {
        x: IntelligenceMetrics.toggleCardInset
        width: toggle.width - 2 * IntelligenceMetrics.toggleCardInset
        visible: toggle.description.length > 0
        text: toggle.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Footnote)
    }

    Text {
        x: IntelligenceMetrics.toggleCardInset
        visible: toggle.failed
        text: qsTr("Couldn\u2019t save. Please try again.")
        textFormat: Text.PlainText
        color: Theme.negative
        font: Theme.textFont(Theme.Footnote)
    }
}
