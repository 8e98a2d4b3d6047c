pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The lane filter below the summary card: All and each lane with work or chosen, with counts;
// hidden while loading and when nothing is left under All.
Column {
    id: root

    required property InboxSummaryModel model

    objectName: "inbox-filter-pills"
    visible: root.model.showsPills
    topPadding: InboxSummaryMetrics.pillsTopSpace

    PageFilterPillGroup {
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Filter review lanes")

        Repeater {
            model: root.model.pills

            PageFilterPill {
                required property int filter
                required property string title
                required count
                required tone
                required isSelected

                objectName: "inbox-filter-pill-" + filter
                text: title
                onClicked: root.model.choosePill(filter)
            }
        }
    }
}
