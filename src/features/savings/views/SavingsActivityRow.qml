pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// One recent contribution: the goal's colour and name, the day, kind and note, the signed amount,
// and Edit (manual ones) and Delete while the household may be edited.
PageRow {
    id: root

    required property string contributionId
    required property string goalName
    required property string amountText
    required property bool isPositive
    required property color goalColor
    required property bool canEditRow
    required property bool canDeleteRow
    required property string editLabel
    required property string deleteLabel
    required showsDivider
    required subtitle

    signal editChosen(contributionId: string)
    signal deleteChosen(contributionId: string)

    objectName: "savings-contribution-row"
    title: root.goalName
    hasExtra: root.canEditRow || root.canDeleteRow

    leading: Item {
        implicitWidth: PageMetrics.badgeSize
        implicitHeight: PageMetrics.badgeSize
        width: implicitWidth
        height: implicitHeight

        Rectangle {
            anchors.centerIn: parent
            width: SavingsMetrics.rowDotSize
            height: SavingsMetrics.rowDotSize
            radius: width / 2
            color: root.goalColor.valid ? root.goalColor : Theme.page.accent
        }
    }

    trailing: Text {
        text: root.amountText
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: root.isPositive ? Theme.page.positive : Theme.page.ink
        font: root.trailingFont
    }

    extra: Row {
        spacing: SavingsMetrics.rowActionsGap

        TextAction {
            objectName: "savings-contribution-edit-" + root.contributionId
            visible: root.canEditRow
            text: qsTr("Edit")
            size: SavingsMetrics.rowActionSize
            weight: Font.Black
            minHeight: 0
            inkColor: Theme.page.link
            hoverInkColor: Theme.page.linkHover
            Accessible.name: root.editLabel
            onClicked: root.editChosen(root.contributionId)
        }

        TextAction {
            objectName: "savings-contribution-delete-" + root.contributionId
            visible: root.canDeleteRow
            role: TextAction.Destructive
            text: qsTr("Delete")
            size: SavingsMetrics.rowActionSize
            weight: Font.Black
            minHeight: 0
            Accessible.name: root.deleteLabel
            onClicked: root.deleteChosen(root.contributionId)
        }
    }
}
