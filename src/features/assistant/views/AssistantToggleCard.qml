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
        height: Math.max(AssistantMetrics.toggleCardMinHeight, Math.max(title.implicitHeight, control.implicitHeight) + 2 * AssistantMetrics.cardInsetV)
        radius: Kit.cardRadiusLarge
        color: Theme.surface
        border.color: Theme.hairline
        border.width: Kit.hairlineWidth

        Text {
            id: title

            x: AssistantMetrics.toggleCardInset
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * AssistantMetrics.toggleCardInset - control.width - Kit.spacingGroup
            text: toggle.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            opacity: toggle.isDisabled ? Kit.disabledOpacity : 1
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Body)
        }

        WebSwitch {
            id: control

            anchors.right: parent.right
            anchors.rightMargin: AssistantMetrics.toggleCardInset
            anchors.verticalCenter: parent.verticalCenter
            label: toggle.label
            isOn: toggle.isOn
            isDisabled: toggle.isDisabled
            onToggled: on => toggle.toggled(on)
        }

        // The label toggles too, as a platform toggle's does.
        TapHandler {
            enabled: !toggle.isDisabled
            onTapped: control.toggle()
        }
    }

    Text {
        x: AssistantMetrics.toggleCardInset
        width: toggle.width - 2 * AssistantMetrics.toggleCardInset
        visible: toggle.description.length > 0
        text: toggle.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Footnote)
    }

    Text {
        x: AssistantMetrics.toggleCardInset
        visible: toggle.failed
        text: qsTr("Couldn\u2019t save. Please try again.")
        textFormat: Text.PlainText
        color: Theme.negative
        font: Theme.textFont(Theme.Footnote)
    }
}
