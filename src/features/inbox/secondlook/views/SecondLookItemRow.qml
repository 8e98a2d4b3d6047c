pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// A second-look row of an income series booked as refunds (mark as refund, stop tracking, keep)
// or of a large unbudgeted charge (set a budget, track it as recurring, keep).
SecondLookRowFrame {
    id: root

    required property SecondLookSectionModel sectionModel
    required property string rowId
    required property bool isSeries
    required property bool isBusy
    required property string amount
    required property bool isPositive

    objectName: "second-look-item-" + rowId
    amountText: amount
    amountIsPositive: isPositive

    SecondLookAction {
        objectName: "second-look-refund"
        visible: root.isSeries && root.sectionModel.canEdit
        title: qsTr("Mark as refund")
        isPrimary: true
        isDisabled: root.isBusy
        onTriggered: root.sectionModel.askMarkAsRefund(root.rowId)
    }

    SecondLookAction {
        objectName: "second-look-stop"
        visible: root.isSeries && root.sectionModel.canEdit
        title: qsTr("Stop tracking as income")
        isDisabled: root.isBusy
        onTriggered: root.sectionModel.askStopTracking(root.rowId)
    }

    SecondLookAction {
        objectName: "second-look-set-budget"
        visible: !root.isSeries && root.sectionModel.canEdit
        title: qsTr("Set budget")
        isPrimary: true
        onTriggered: root.sectionModel.setBudget(root.rowId)
    }

    SecondLookAction {
        objectName: "second-look-track"
        visible: !root.isSeries && root.sectionModel.canEdit
        title: qsTr("Track as recurring")
        onTriggered: root.sectionModel.trackAsRecurring(root.rowId)
    }

    SecondLookAction {
        objectName: "second-look-keep"
        title: qsTr("Keep")
        onTriggered: root.sectionModel.keepItem(root.rowId)
    }
}
