pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.BankConnections

// Over a window's page column: the history import screen of the link last announced, fading in
// as it comes; nothing while no import is shown.
Item {
    id: overlay

    required property AuthenticatedShell shell
    property bool animates: true

    readonly property BankBackfillPresenter presenter: BankConnectionsViews.makeBackfill(overlay.shell, overlay)

    objectName: "bankBackfill.overlay"

    // A list of the one screen, so a screen for another link is a new view and a view never sees
    // its screen go.
    Repeater {
        model: overlay.presenter !== null && overlay.presenter.screen !== null ? [overlay.presenter.screen] : []

        BankBackfillView {
            id: shown

            required property BankBackfillStore modelData

            width: overlay.width
            height: overlay.height
            screen: shown.modelData
            presenter: overlay.presenter
            opacity: 0
            Component.onCompleted: shown.opacity = 1

            Behavior on opacity {
                NumberAnimation {
                    duration: overlay.animates ? BankConnectionsMetrics.fadeDuration * Kit.motionScale : 0
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
