import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// The debt page's "Plan settings" button in the window header. Not a bound component: the
// header builds `view` in its own place, which a bound component refuses; `host` still resolves
// through this file's context.
HeaderActions {
    id: host

    required property DebtPageModel model

    token: "debt"
    adaptsToWidth: false
    view: Component {
        DebtOutlineButton {
            objectName: "debt-plan-settings-button"
            label: qsTr("Plan settings")
            icon: "sliders-horizontal"
            soft: true
            onClicked: host.model.openPlanSettings() // qmllint disable unqualified
        }
    }
}
