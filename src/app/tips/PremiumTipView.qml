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

    readonly property bool shows: Tips.revision >= 0 && Tips.shouldDisplay(tip.tipId)

    objectName: "premium-tip"
    visible: tip.shows
    implicitWidth: 360
    // None once dismissed, so a host that loads it can tell without reading `visible`, which is
    // also false while the host itself is hidden.
    implicitHeight: tip.shows ? row.implicitHeight + 2 * 14 : 0
    radius: 14
    color: Theme.surface
    border.width: 1
    border.color: Theme.hairline
    Component.onCompleted: if (tip.shows) Tips.markShown(tip.tipId)

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        Image {
            visible: tip.image.length > 0
            source: visible ? Theme.iconSource(tip.image, Theme.accent) : ""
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
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                width: parent.width
                visible: tip.message.length > 0
                wrapMode: Text.WordWrap
                text: tip.message
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }
        }

        Image {
            id: dismiss

            objectName: "premium-tip-dismiss"
            source: Theme.iconSource("x", Theme.textSecondary, 2)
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
