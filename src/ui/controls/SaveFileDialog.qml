pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Fenlark.Ui

// The app's one save dialog: it says "Save" and starts in the documents folder (else at home)
// with the suggested name, Return in the file name saves, and what it hands back goes through
// the save destination rules of whoever saves. It is always Qt's own dialog, drawn in the
// window's palette, so it follows the app's scheme.
FileDialog {
    id: dialog

    readonly property FilePlaces places: FilePlaces {}
    // The file the save starts with, in a folder that exists, and that folder.
    property url suggestedFile
    property url suggestedFolder: dialog.places.saveFolder

    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
    currentFolder: dialog.suggestedFolder
    selectedFile: dialog.suggestedFile
    // The linter of Qt 6.4 does not see the dialog's option enumeration.
    options: FileDialog.DontUseNativeDialog // qmllint disable type
}
