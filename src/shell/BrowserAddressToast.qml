pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell

// Says where a web page is when no browser could open it: its address, to be selected or copied.
// It stays long enough to copy, and while the pointer is over it.
T.Popup {
    id: toast

    required property AuthenticatedShell shell
    property string message
    property url address

    readonly property var token: toast.shell.toasts ? toast.shell.toasts.makeToken() : null

    function setShowing(on: bool): void {
        if (toast.shell.toasts && toast.token !== null)
            toast.shell.toasts.setShowing(toast.token, on);
    }

    parent: T.Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    width: Math.min(460, parent ? parent.width - 48 : 460)
    // The templates give a popup no height of its own: without one it stands on the window's
    // edge and its text runs off below.
    height: implicitContentHeight + topPadding + bottomPadding
    padding: 16
    closePolicy: T.Popup.CloseOnEscape
    onOpened: {
        setShowing(true);
        toastTimer.restart();
    }
    onClosed: setShowing(false)
    Component.onDestruction: setShowing(false)

    background: Rectangle {
        radius: 12
        color: Theme.panelBackground
        border.width: 1
        border.color: Theme.hairline
    }

    // The popup's one content child: its size follows the column's.
    Column {
        width: toast.availableWidth
        spacing: 8

        Text {
            width: parent.width
            text: toast.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(13, Font.DemiBold)
            color: Theme.textPrimary
        }

        TextEdit {
            id: addressText

            objectName: "browser-toast-address"
            width: parent.width
            text: String(toast.address)
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            font: Theme.manrope(13, Font.Normal)
            color: Theme.accentText
            selectionColor: Theme.accentSoft
            selectedTextColor: Theme.textPrimary
        }

        Row {
            spacing: 8

            WebButton {
                objectName: "browser-toast-copy"
                title: qsTr("Copy address")
                icon: "copy"
                variant: WebButtonStyle.Outline
                size: WebButtonStyle.Sm
                onAction: {
                    addressText.selectAll();
                    addressText.copy();
                    addressText.deselect();
                    toastTimer.restart();
                }
            }

            WebButton {
                title: qsTr("Close")
                variant: WebButtonStyle.Ghost
                size: WebButtonStyle.Sm
                onAction: toast.close()
            }
        }

        Timer {
            id: toastTimer

            interval: 10000
            running: toast.opened && !toastHover.hovered
            onTriggered: toast.close()
        }

        HoverHandler {
            id: toastHover
        }
    }
}
