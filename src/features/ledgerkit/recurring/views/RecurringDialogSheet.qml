pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// A recurring dialog as a modal sheet at the top of the window. It never closes itself: it goes
// when its host stops showing it. Escape reaches the dialog (its cancel button, its close
// button); outside presses and Return do nothing.
T.Popup {
    id: sheet

    required property RecurringDialogModel dialog

    parent: T.Overlay.overlay
    modal: true
    dim: true
    // Escape reaches a popup only while it holds the focus.
    focus: true
    closePolicy: T.Popup.NoAutoClose
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 0
    width: dialog.values.dialogWidth
    // The templates give a popup no size of its own: it is as high as its dialog.
    height: implicitContentHeight
    padding: 0
    background: null

    T.Overlay.modal: Rectangle {
        color: Theme.heroShadow
    }

    contentItem: RecurringDialog {
        objectName: sheet.dialog.values.accessibilityId
        title: sheet.dialog.values.title
        message: sheet.dialog.values.message
        dialogWidth: sheet.dialog.values.dialogWidth
        showsClose: sheet.dialog.values.showsClose
        hasCloseButton: sheet.dialog.values.hasCloseButton
        buttons: sheet.dialog.buttons
        onButtonPressed: row => sheet.dialog.press(row)
        onClosePressed: sheet.dialog.close()

        Shortcut {
            sequence: "Escape"
            onActivated: sheet.dialog.escape()
        }
    }
}
