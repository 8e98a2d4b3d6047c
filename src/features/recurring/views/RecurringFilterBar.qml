pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The pills All, Stale (while any series is stale) and Calendar, and at the trailing edge the
// choice between tiles and list while the page shows one of them.
Item {
    id: bar

    required property RecurringPageModel model

    implicitHeight: Math.max(pills.implicitHeight, toggle.visible ? toggle.implicitHeight : 0)

    PageFilterPillGroup {
        id: pills

        objectName: "recurring-filter-pills"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Filter recurring")

        Repeater {
            model: bar.model.pills

            PageFilterPill {
                required property int filter
                required property string label
                required property string name
                required count
                required tone
                required isSelected

                objectName: name
                text: label
                onClicked: bar.model.activatePill(filter)
            }
        }
    }

    PageSegmentedToggle {
        id: toggle

        objectName: "recurring-view-toggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.model.showsViewToggle
        options: [{ value: RecurringPageModel.TreemapChoice, label: qsTr("Tiles") }, { value: RecurringPageModel.ListChoice, label: qsTr("List") }]
        selection: bar.model.viewChoice
        accessibilityLabel: qsTr("Recurring view")
        onSelected: value => bar.model.viewChoice = value
    }
}
