pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Support

// What support brings to the settings page's "contactSupport" panel: the form over a model of
// its own, made fresh each time the panel opens.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels

    readonly property IssueReportModel model: SupportPages.makeReport(root.shell, root.stores, root)

    OptionalChild {
        active: root.model !== null

        IssueReportView {
            width: root.width
            height: root.height
            model: root.model
            onCloseRequested: root.panels.requestClose()
        }
    }
}
