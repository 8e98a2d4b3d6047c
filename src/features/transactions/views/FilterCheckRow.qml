pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A choosable row of the filter dropdown with a check mark slot before its content, so rows with
// and without the mark line up.
PickerMenuRow {
    id: root

    property bool isOn: false
    default property alias label: content.data

    rowHeight: LedgerMetrics.filterRowHeight
    isSelected: false
    Accessible.checkable: true
    Accessible.checked: isOn

    Row {
        anchors.fill: parent

        Item {
            width: LedgerMetrics.filterCheckSlot
            height: parent.height

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: LedgerMetrics.headerIcon
                color: Theme.textPrimary
                opacity: root.isOn ? 1 : 0
            }
        }

        Row {
            id: content

            anchors.verticalCenter: parent.verticalCenter
            spacing: LedgerMetrics.summarySpacing
        }
    }
}
