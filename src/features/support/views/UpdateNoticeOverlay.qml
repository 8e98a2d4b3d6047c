pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports

// Over a window's page column: the sheet of what an update check found, while the updater has
// something to show. An update offers its download page; the package manager installs it.
Item {
    id: overlay

    required property AuthenticatedShell shell
    // Provided by support's registration.
    required property SoftwareUpdates updates
    property bool animates: true

    readonly property bool hasNotice: overlay.updates !== null && overlay.updates.hasNotice
    readonly property bool offersDownload: overlay.hasNotice && String(overlay.updates.noticeDownloadUrl) !== ""

    objectName: "updateNotice.overlay"

    function dismiss(): void {
        if (overlay.updates)
            overlay.updates.dismissNotice();
    }
    onHasNoticeChanged: if (overlay.hasNotice) sheet.open()
    Component.onCompleted: if (overlay.hasNotice) sheet.open()

    Timer {
        id: afterClose

        interval: SupportMetrics.nextTurn
        onTriggered: overlay.dismiss()
    }

    PremiumConfirmSheet {
        id: sheet

        objectName: "updateNotice.sheet"
        title: overlay.hasNotice ? overlay.updates.noticeTitle : ""
        message: overlay.hasNotice ? overlay.updates.noticeMessage : ""
        showsCancel: overlay.offersDownload
        actions: [
            PremiumConfirmAction {
                title: overlay.offersDownload ? qsTr("Open Download Page") : qsTr("OK")
                style: PremiumConfirmAction.Primary
                onTriggered: {
                    if (!overlay.offersDownload || !overlay.updates.openDownload())
                        overlay.updates.dismissNotice();
                }
            }
        ]
        // The sheet closes before its action runs: the notice goes once the action has had it.
        onClosed: afterClose.restart()
    }
}
