pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Import

// What the import brings to the settings page's "importCSV" panel: the panel over a model of its
// own, made fresh each time the panel opens. Escape closes a past import's details first.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels

    readonly property ImportViewModel model: ImportPages.make(root.shell, root.stores, root)

    OptionalChild {
        active: root.model !== null

        ImportPanelContent {
            width: root.width
            height: root.height
            model: root.model
            onCloseRequested: root.panels.requestClose()
        }
    }

    EscapeHandler {
        stack: root.shell.escapeStack
        active: root.model !== null && root.model.isDetailsOpen
        onEscaped: root.model.closeDetails()
    }
}
