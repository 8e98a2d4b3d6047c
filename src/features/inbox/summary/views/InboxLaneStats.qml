pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// The summary card's lane figures in a row: each a count over its lane's title, a hairline
// before every figure but the first; clicking one toggles its lane.
Row {
    id: stats

    required property InboxSummaryModel model

    objectName: "inbox-lane-stats"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Review lanes")

    Repeater {
        model: stats.model.figures

        InboxLaneFigureButton {
            onClicked: stats.model.chooseFigure(filter)
        }
    }
}
