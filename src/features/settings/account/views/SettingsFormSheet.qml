pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Settings

// The account category's form sheets: modal over the window, a third of the way down, as tall as
// their content, closed by Escape or a click outside.
T.Popup {
    id: sheet

    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 3) : 0
    width: SettingsMetrics.profileSheetWidth
    height: implicitContentHeight + topPadding + bottomPadding
    padding: SettingsMetrics.profileSheetPadding

    background: Rectangle {
        color: Theme.background
        radius: Kit.confirmSheetRadius
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    T.Overlay.modal: Rectangle {
        color: Theme.heroShadow
    }
}
