pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The one confirmation dialog: a modal sheet at the top of the window. Choosing an action triggers
// the action and then closes the sheet; "Cancel" emits cancelled and then closes it. The action
// comes first because hosts make the sheet only while it is asked for and let it go when it
// closes: closed first, the action's handler would go with its host before it ran. Closing it
// any other way (Escape, a click outside) does neither.
T.Popup {
    id: sheet

    required property string title
    property string message: ""
    property list<PremiumConfirmAction> actions
    // An alert: its actions alone, no "Cancel".
    property bool showsCancel: true

    signal cancelled()

    modal: true
    dim: true
    // Escape reaches a popup only while it holds the focus.
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 0
    width: Kit.confirmSheetWidth
    // Opens at the initial height, then fits its content.
    height: implicitContentHeight > 0 ? implicitContentHeight : Kit.confirmInitialHeight
    padding: 0

    background: Rectangle {
        color: Theme.background
        radius: Kit.confirmSheetRadius
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        PremiumSheetGrabber {
            anchors.top: parent.top
            width: parent.width
        }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.heroShadow
    }

    contentItem: PremiumConfirmSheetContent {
        // Return reaches the content's keys only while it holds the sheet's focus.
        focus: true
        title: sheet.title
        message: sheet.message
        showsCancel: sheet.showsCancel
        // Copied element by element: the linter cannot bind one list property to another.
        actions: Array.from(sheet.actions)
        onChosen: action => {
            action.triggered();
            sheet.close();
        }
        onCancelled: {
            sheet.cancelled();
            sheet.close();
        }
    }
}
