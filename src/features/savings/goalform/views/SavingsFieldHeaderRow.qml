pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The header of an expandable field of the goal form: the caption over the value (muted while it
// is a placeholder, with a lock for a private account) and a chevron turned while it is open. The
// whole row takes clicks.
Item {
    id: root

    required property string label
    required property string value
    property bool isPlaceholder: false
    property bool isPrivate: false
    property bool isOpen: false
    property bool isDisabled: false
    readonly property color mutedText: Qt.alpha(Theme.textSecondary, SavingsMetrics.mutedOpacity)

    signal clicked()

    implicitHeight: Math.max(SavingsMetrics.goalRowMinHeight, texts.implicitHeight + 2 * SavingsMetrics.goalRowInsetV)
    Accessible.role: Accessible.Button
    Accessible.name: root.label + ", " + root.value

    Column {
        id: texts

        x: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * SavingsMetrics.goalRowInsetH - chevron.width - SavingsMetrics.goalRowGap
        spacing: SavingsMetrics.accountTextGap

        EditFieldLabel {
            text: root.label
        }

        Row {
            spacing: SavingsMetrics.goalRowValueGap

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, texts.width - SavingsMetrics.goalLockSize - SavingsMetrics.goalRowValueGap)
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.isPlaceholder ? root.mutedText : Theme.textPrimary
                font: Theme.manrope(SavingsMetrics.goalRowValueSize, Font.DemiBold)
            }

            LucideIcon {
                visible: root.isPrivate
                anchors.verticalCenter: parent.verticalCenter
                name: "lock"
                size: SavingsMetrics.goalLockSize
                color: root.mutedText
                Accessible.name: qsTr("Private")
            }
        }
    }

    LucideIcon {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-down"
        size: SavingsMetrics.goalChevronSize
        color: Theme.accent
        rotation: root.isOpen ? 180 : 0

        Behavior on rotation {
            NumberAnimation {
                duration: SavingsMetrics.goalFormAnimation
                easing.type: Easing.InOutQuad
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !root.isDisabled
        onClicked: root.clicked()
    }
}
