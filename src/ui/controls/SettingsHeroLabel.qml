pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The small upper-case label inside the hero cards of the settings pages; the caller's text is
// shown in capitals whatever its case.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label

        text: root.text.toUpperCase()
        textFormat: Text.PlainText
        color: Theme.desktop.textTertiary
        font: Theme.tracked(Theme.manrope(11, Font.ExtraBold), 1.6)
    }
}
