pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Fenlark.Ui

// A whole settings row that is one button: leading view, title and description, a value text and
// a trailing chevron or external-link mark (a spinner while busy). The hover highlight reaches
// 12 points beyond the row's content on both sides.
Item {
    id: root

    enum Trailing { Chevron, External, None }

    property string title
    property string description
    property string value
    property int tone: SettingsTone.NoTone
    property int trailing: SettingActionRow.Chevron
    property bool isBusy: false
    property bool isDisabled: false
    property alias leading: leadingSlot.data

    signal action()

    readonly property bool isHovered: hover.hovered
    readonly property bool actionable: !isDisabled && !isBusy

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(52, label.implicitHeight + 20)
    opacity: isDisabled ? 0.55 : 1

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: description
    Accessible.onPressAction: {
        if (root.actionable)
            root.action();
    }

    Controls.ToolTip.text: qsTr("Opens in your browser")
    Controls.ToolTip.visible: isHovered && trailing === SettingActionRow.External
    Controls.ToolTip.delay: 600

    SettingsRowHairline {
        row: root
    }

    // Stands in for the design kit's list row style until it is in place.
    Rectangle {
        x: -12
        width: root.width + 24
        height: root.height
        radius: 14
        color: root.isHovered ? Theme.desktop.accentSoft : "transparent"
        opacity: tap.pressed ? 0.85 : 1

        Behavior on color {
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    RowLayout {
        id: label

        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12
        opacity: tap.pressed ? 0.85 : 1

        Row {
            id: leadingSlot

            visible: children.length > 0
            Layout.alignment: Qt.AlignVCenter
        }

        SettingsRowText {
            Layout.alignment: Qt.AlignVCenter
            title: root.title
            description: root.description
            tone: root.tone
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            Text {
                visible: root.value !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 220)
                horizontalAlignment: Text.AlignRight
                text: root.value
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.desktop.textMuted
                font: Theme.manrope(13.5, Font.Normal)
            }

            SpinnerIcon {
                visible: root.isBusy
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                color: Theme.desktop.textMuted
            }

            LucideIcon {
                visible: !root.isBusy && root.trailing !== SettingActionRow.None
                anchors.verticalCenter: parent.verticalCenter
                name: root.trailing === SettingActionRow.External ? "external-link" : "chevron-right"
                size: root.trailing === SettingActionRow.External ? 15 : 16
                color: Theme.desktop.textMuted
            }
        }
    }

    HoverHandler {
        id: hover

        enabled: root.actionable
    }

    TapHandler {
        id: tap

        enabled: root.actionable
        onTapped: root.action()
    }
}
