import QtQuick
import Fenlark.Shell
import Fenlark.Insights

// The cash-flow page's actions in the window header, offered in each density; rebuilt only when
// the month asked for or its loading changed. Not a bound component: the header builds `view` in
// its own place, which a bound component refuses; `host` still resolves through this file's
// context.
HeaderActions {
    id: host

    required property CashFlowPageModel model

    adaptsToWidth: true
    token: host.model ? host.model.headerToken : undefined
    view: Component {
        CashFlowPageHeaderBar {
            model: host.model // qmllint disable unqualified
        }
    }
}
