import QtQuick
import Fenlark.Shell
import Fenlark.Ui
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
        PageButton {
            objectName: "debt-plan-settings-button"
            isInk: true
            isOutlined: true
            isSoft: true
            title: qsTr("Plan settings")
            iconName: "sliders-horizontal"
            onClicked: host.model.openPlanSettings() // qmllint disable unqualified
        }
    }
}
