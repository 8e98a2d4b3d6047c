import QtQuick
import Fenlark.Shell
import Fenlark.Insights

// The analytics page's actions in the window header, offered in each density; rebuilt only when
// the tab or the loading month changed. Not a bound component: the header builds `view` in its
// own place, which a bound component refuses; `host` still resolves through this file's context.
HeaderActions {
    id: host

    required property AnalyticsPageModel model

    adaptsToWidth: true
    token: host.model.headerToken
    view: Component {
        AnalyticsPageHeaderBar {
            model: host.model // qmllint disable unqualified
        }
    }
}
