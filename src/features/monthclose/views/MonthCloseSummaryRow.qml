pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One figure of the balance summary: its label, and its amount at the far edge in `tint`.
Item {
    id: row

    required property string label
    required property string amount
    required property color tint

    implicitHeight: Math.max(name.implicitHeight, figure.implicitHeight)

    Text {
        id: name

        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        font: Theme.textFont(Theme.Caption)
        color: Theme.brand.inkSecondary
    }
    Text {
        id: figure

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.amount
        textFormat: Text.PlainText
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
        color: row.tint
    }
}
