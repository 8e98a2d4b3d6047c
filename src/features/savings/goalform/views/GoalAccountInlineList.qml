pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The goal form's inline account chooser: a search field over the offered accounts and "No
// account" (one to four rows show, the rest scroll); a choice clears the search and folds the
// list away.
Column {
    id: root

    required property SavingsGoalFormModel form
    readonly property bool isLocked: root.form.isSaving || !root.form.canEdit

    Item {
        width: root.width
        height: search.implicitHeight + 2 * SavingsMetrics.accountSearchInset

        WebSearchField {
            id: search

            x: SavingsMetrics.accountSearchInset
            y: SavingsMetrics.accountSearchInset
            width: root.width - 2 * SavingsMetrics.accountSearchInset
            prompt: qsTr("Search accounts")
            style: WebSearchFieldStyle.Field
            autoFocus: root.visible
            enabled: !root.isLocked
            text: root.form.accountSearch
            onTextChanged: root.form.accountSearch = search.text
        }
    }

    ListView {
        id: list

        objectName: "savings-goal-account-list"
        width: root.width
        height: root.form.accountListHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.form.accountRows

        delegate: Rectangle {
            id: row

            required property string key
            required property string title
            required property string subtitle
            required property bool isPrivate
            required property bool isSelected
            required property bool isNoAccount

            objectName: "savings-goal-account-" + (row.isNoAccount ? "none" : row.key)
            width: list.width
            height: SavingsMetrics.accountRowMinHeight
            color: row.isSelected ? Theme.highlightFill : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: row.title
            Accessible.selected: row.isSelected

            Row {
                x: SavingsMetrics.accountRowInsetH
                anchors.verticalCenter: parent.verticalCenter
                spacing: SavingsMetrics.accountRowGap

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: SavingsMetrics.accountIconBox
                    height: SavingsMetrics.accountIconBox
                    radius: width / 2
                    color: Theme.highlightFill

                    LucideIcon {
                        anchors.centerIn: parent
                        name: row.isNoAccount ? "x" : "landmark"
                        size: SavingsMetrics.accountIconSize
                        color: row.isNoAccount ? Theme.textSecondary : Theme.accent
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: SavingsMetrics.accountTextGap

                    Row {
                        spacing: SavingsMetrics.goalRowValueGap

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.textFont(Theme.Subheadline, row.isSelected ? Font.DemiBold : Font.Medium)
                        }

                        LucideIcon {
                            visible: row.isPrivate
                            anchors.verticalCenter: parent.verticalCenter
                            name: "lock"
                            size: SavingsMetrics.goalLockSize
                            color: Theme.textSecondary
                            Accessible.name: qsTr("Private")
                        }
                    }

                    Text {
                        visible: row.subtitle.length > 0
                        text: row.subtitle
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Caption)
                    }
                }
            }

            LucideIcon {
                visible: row.isSelected
                anchors.right: parent.right
                anchors.rightMargin: SavingsMetrics.accountRowInsetH
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: SavingsMetrics.goalChevronSize
                color: Theme.accent
            }

            MouseArea {
                anchors.fill: parent
                enabled: !root.isLocked
                onClicked: root.form.chooseAccount(row.key)
            }
        }

        Text {
            objectName: "savings-goal-no-accounts"
            visible: root.form.showsNoAccountsFound
            anchors.centerIn: parent
            text: qsTr("No accounts found")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }
    }
}
