pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// An inline error: the alert symbol and the message, both in the danger colour.
Row {
    id: label

    required property string message

    spacing: Kit.errorLabelSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    KitSymbol {
        anchors.verticalCenter: parent.verticalCenter
        name: "circle-alert"
        size: Kit.errorLabelSymbolSize
        tint: Theme.danger
    }

    Text {
        id: messageText

        anchors.verticalCenter: parent.verticalCenter
        width: label.width > 0 ? Math.min(implicitWidth, label.width - x) : implicitWidth
        text: label.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.danger
        font: Theme.textFont(Theme.Footnote)
    }
}
