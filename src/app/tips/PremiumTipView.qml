pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Tips

// The app's look for an inline tip: its icon, title and message beside a dismiss button, on a
// rounded surface with a hairline. It shows while the tip layer lets it; dismissing it hides it
// for good.
Rectangle {
    id: tip

    required property string tipId
    required property string title
    property string message: ""
    // A Lucide icon name, or "" for none.
    property string image: ""

    QtObject {
        id: _private

        readonly property color surface: Theme.dark ? "#131c29" : "#ffffff"
        readonly property color hairline: Theme.dark ? Qt.rgba(0x94 / 255, 0xa3 / 255, 0xb8 / 255, 0.18)
                                                     : Qt.rgba(0x0f / 255, 0x17 / 255, 0x2a / 255, 0.12)

        function iconSource(name: string, tint: color, stroke: string): string {
            return "image://icons/lucide." + name + stroke + "/" + tint.toString().substring(1);
        }
    }

    objectName: "premium-tip"
    visible: Tips.revision >= 0 && Tips.shouldDisplay(tip.tipId)
    implicitWidth: 360
    implicitHeight: row.implicitHeight + 2 * 14
    radius: 14
    color: _private.surface
    border.width: 1
    border.color: _private.hairline
    Component.onCompleted: if (visible) Tips.markShown(tip.tipId)

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        Image {
            visible: tip.image.length > 0
            source: visible ? _private.iconSource(tip.image, Theme.accent, "") : ""
            sourceSize.width: 20
            sourceSize.height: 20
            Accessible.ignored: true
        }

        Column {
            width: row.width - (tip.image.length > 0 ? 20 + row.spacing : 0) - dismiss.width - row.spacing
            spacing: 3

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: tip.title
                textFormat: Text.PlainText
                color: Theme.primaryText
                font.family: "Manrope"
                font.weight: Font.DemiBold
                font.pointSize: 15 * 0.82
            }

            Text {
                width: parent.width
                visible: tip.message.length > 0
                wrapMode: Text.WordWrap
                text: tip.message
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: "Manrope"
                font.pointSize: 13 * 0.82
            }
        }

        Image {
            id: dismiss

            objectName: "premium-tip-dismiss"
            source: _private.iconSource("x", Theme.secondaryText, ".s22")
            sourceSize.width: 14
            sourceSize.height: 14
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Dismiss tip")
            Accessible.onPressAction: Tips.dismiss(tip.tipId)

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                onClicked: Tips.dismiss(tip.tipId)
            }
        }
    }
}
