pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Import

// The sample file offered in the file share sheet, as a modal sheet at the top of the window.
T.Popup {
    id: sheet

    property var items: []

    objectName: "import-sample-sheet"
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 0
    padding: 0
    width: implicitContentWidth
    height: implicitContentHeight

    background: Rectangle {
        color: Theme.background
        radius: ImportMetrics.sheetRadius
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    T.Overlay.modal: Rectangle {
        color: Theme.heroShadow
    }

    contentItem: FileShareSheet {
        items: sheet.items
        onDismiss: sheet.close()
    }
}
