pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// One settings row: a leading view, the title content (usually a SettingsRowText, which takes
// the free width), the controls at the trailing edge and an optional extra block below. Empty
// slots take no room.
Item {
    id: root

    property alias leading: leadingSlot.data
    property alias titleContent: titleSlot.data
    property alias control: controlSlot.data
    property alias extra: extraSlot.data

    Layout.fillWidth: true
    implicitWidth: Math.max(line.implicitWidth, extraSlot.visible ? extraSlot.implicitWidth : 0)
    implicitHeight: Math.max(52, line.implicitHeight + 20) + (extraSlot.visible ? extraSlot.implicitHeight + 16 : 0)

    SettingsRowHairline {
        row: root
    }

    RowLayout {
        id: line

        x: 0
        y: 10
        width: root.width
        height: Math.max(52, implicitHeight + 20) - 20
        spacing: 12

        Row {
            id: leadingSlot

            visible: children.length > 0
            Layout.alignment: Qt.AlignVCenter
        }

        ColumnLayout {
            id: titleSlot

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
        }

        Row {
            id: controlSlot

            visible: children.length > 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
        }
    }

    ColumnLayout {
        id: extraSlot

        visible: children.length > 0
        y: Math.max(52, line.implicitHeight + 20)
        width: root.width
        spacing: 0
    }
}
