pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Fenlark.Ui

// The small sheet that hands a file just written to the user: its name, "Share…" (shows the file
// in the desktop's file manager), "Save As…" (Ctrl+S) and "Done" (Return), the keys while the
// sheet has the keyboard. A save says where the copy went; one that fails is reported; the sheet
// stays open either way, and the file at the destination is only replaced once the copy is
// complete.
Item {
    id: root

    // What the sheet offers; it works with the first URL among them.
    property var items: []

    // The sheet is to close.
    signal dismiss()

    implicitWidth: Math.max(380, layout.implicitWidth + 40)
    implicitHeight: layout.implicitHeight + 40
    // The sheet's keys work while it has the keyboard, not anywhere in a window that shows it.
    focus: true

    Keys.onReturnPressed: root.dismiss()
    Keys.onEnterPressed: root.dismiss()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier) && controller.hasFile) {
            event.accepted = true;
            saveDialog.open();
        }
    }

    FileShareSheetController {
        id: controller

        items: root.items
    }

    ColumnLayout {
        id: layout

        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        Row {
            spacing: 8

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "file"
                size: 17
                color: Theme.textPrimary
            }

            Text {
                objectName: "shareSheetTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: controller.title
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.manrope(17 * 0.82, Font.DemiBold)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            WebButton {
                objectName: "shareButton"
                visible: controller.hasFile
                title: qsTr("Share…")
                icon: "share"
                variant: WebButtonStyle.Outline
                onAction: controller.revealFile()
            }

            WebButton {
                objectName: "saveAsButton"
                visible: controller.hasFile
                title: qsTr("Save As…")
                variant: WebButtonStyle.Outline
                onAction: saveDialog.open()
            }

            Item {
                Layout.fillWidth: true
            }

            WebButton {
                objectName: "doneButton"
                title: qsTr("Done")
                onAction: root.dismiss()
            }
        }

        // Where the copy went, once saved.
        Text {
            objectName: "shareSheetSaved"
            Layout.fillWidth: true
            visible: controller.savedText !== ""
            text: controller.savedText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }
    }

    SaveFileDialog {
        id: saveDialog

        title: qsTr("Save As")
        suggestedFolder: controller.suggestedFolderUrl
        suggestedFile: controller.suggestedSaveUrl
        onAccepted: {
            if (!controller.saveCopy(selectedFile))
                failure.open();
        }
    }

    MessageDialog {
        id: failure

        title: qsTr("The file could not be saved")
        text: controller.errorText
        // The linter of Qt 6.4 does not see the dialog helper's button enumeration.
        buttons: MessageDialog.Ok // qmllint disable type
    }
}
