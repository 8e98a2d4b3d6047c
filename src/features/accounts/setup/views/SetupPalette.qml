pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The setup panel's colours that the accounts page's palette does not name.
QtObject {
    readonly property color mintTint: Theme.dark ? Qt.rgba(0x42 / 255, 0xC8 / 255, 0xB0 / 255, 0.20)
                                                 : Qt.rgba(0x04 / 255, 0xD6 / 255, 0xA1 / 255, 0.12)
}
