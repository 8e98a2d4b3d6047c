pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Fenlark.Ui

// The app's one dialog for opening a file: it starts in the home folder, not wherever the app
// was started from, and is always Qt's own dialog, drawn in the window's palette, so it follows
// the app's scheme.
FileDialog {
    id: dialog

    readonly property FilePlaces places: FilePlaces {}

    fileMode: FileDialog.OpenFile
    currentFolder: dialog.places.homeFolder
    // The linter of Qt 6.4 does not see the dialog's option enumeration.
    options: FileDialog.DontUseNativeDialog // qmllint disable type
}
