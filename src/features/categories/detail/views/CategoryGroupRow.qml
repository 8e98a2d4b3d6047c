pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The category panel's "Group" row: the label over the dropdown that moves the category into
// another group of its type. Closed when there is no such group, while deleting and for viewers.
Column {
    id: root

    required property CategoryDetailModel model

    objectName: "category-group-row"
    spacing: CategoryDetailMetrics.groupBlockSpacing

    PremiumSectionLabel {
        text: qsTr("Group")
    }

    CategoryGroupPicker {
        objectName: "category-group-picker"
        width: root.width
        groups: root.model.groups
        selectedGroupId: root.model.groupId
        label: root.model.groupLabel
        isDisabled: !root.model.canChangeGroup
        onChoose: groupId => root.model.moveToGroup(groupId)
    }
}
