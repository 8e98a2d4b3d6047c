pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A field's inline message under it; takes no room while empty.
Text {
    required property string message

    visible: message !== ""
    text: message
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.danger
    font: Theme.textFont(Theme.Caption)
}
