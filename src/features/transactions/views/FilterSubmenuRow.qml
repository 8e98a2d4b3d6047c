pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row of the filter dropdown that opens its submenu beside the panel: on click, on Right from
// the keyboard, or after the pointer rests on it. Its label is an icon, a title and the number of
// choices in force.
SubmenuRow {
    id: root

    property string icon
    property string title
    property int count: 0

    implicitWidth: LedgerMetrics.filterRootWidth
    implicitHeight: LedgerMetrics.filterRowHeight
    cornerRadius: LedgerMetrics.pickerRowRadius
    inset: LedgerMetrics.pickerPadding
    Accessible.name: title

    FilterRowLabel {
        anchors.fill: parent
        icon: root.icon
        title: root.title
        count: root.count
    }
}
