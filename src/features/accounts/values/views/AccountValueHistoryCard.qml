pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Accounts

// The detail screen's card of an account's recorded values: the header with "Update value", then
// the values, the load error with "Try again", the empty text or a placeholder, the last failed
// deletion, and the delete confirmation. Everything it shows is the model's.
Rectangle {
    id: card

    required property AccountValueCardModel model

    objectName: "account-value-history-card"
    implicitHeight: stack.implicitHeight + 2 * Kit.cardPadding
    radius: Kit.cardRadiusLarge
    color: Theme.cardFill
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline

    ColumnLayout {
        id: stack

        x: Kit.cardPadding
        y: Kit.cardPadding
        width: card.width - 2 * Kit.cardPadding
        spacing: AccountValuesMetrics.cardSpacing

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Value history")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), AccountValuesMetrics.cardTitleTracking, true)
            }

            T.AbstractButton {
                id: update

                objectName: "value-card-update"
                visible: card.model.values.list.showsUpdateButton
                text: qsTr("Update value")
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                leftPadding: AccountValuesMetrics.cardButtonPaddingH
                rightPadding: AccountValuesMetrics.cardButtonPaddingH
                topPadding: AccountValuesMetrics.cardButtonPaddingV
                bottomPadding: AccountValuesMetrics.cardButtonPaddingV
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.description: qsTr("Record what this account is worth on a date")
                onClicked: card.model.updateValue()

                background: Rectangle {
                    radius: height / 2
                    color: Theme.accent
                }

                contentItem: Row {
                    spacing: AccountValuesMetrics.cardButtonSpacing

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: AccountValuesMetrics.updateIconSize
                        color: Theme.onAccent
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: update.text
                        textFormat: Text.PlainText
                        color: Theme.onAccent
                        font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                    }
                }
            }
        }

        Column {
            id: rows

            objectName: "value-card-list"
            Layout.fillWidth: true
            visible: card.model.values.body === AccountValueCardBody.List

            Repeater {
                model: card.model.rows

                AccountValueCardRow {
                    objectName: "value-card-row"
                    width: rows.width
                    onDeleteRequested: valueId => card.model.requestDeletion(valueId)
                }
            }
        }

        TextAction {
            objectName: "value-card-show-all"
            visible: card.model.values.body === AccountValueCardBody.List && card.model.values.list.showsShowAll
            text: card.model.values.list.showAllTitle
            onClicked: card.model.toggleShowsAll()
        }

        PremiumErrorLabel {
            objectName: "value-card-load-error"
            Layout.fillWidth: true
            visible: card.model.values.body === AccountValueCardBody.List && card.model.values.loadError !== ""
            message: card.model.values.loadError
        }

        Column {
            objectName: "value-card-failed"
            Layout.fillWidth: true
            visible: card.model.values.body === AccountValueCardBody.Failed
            spacing: AccountValuesMetrics.cardFailedSpacing

            PremiumErrorLabel {
                width: parent.width
                message: card.model.values.loadError
            }

            TextAction {
                objectName: "value-card-retry"
                text: qsTr("Try again")
                onClicked: card.model.retry()
            }
        }

        Text {
            objectName: "value-card-empty"
            Layout.fillWidth: true
            visible: card.model.values.body === AccountValueCardBody.Empty
            text: card.model.values.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }

        Rectangle {
            objectName: "value-card-loading"
            Layout.fillWidth: true
            visible: card.model.values.body === AccountValueCardBody.Loading
            implicitHeight: AccountValuesMetrics.cardPlaceholderHeight
            radius: AccountValuesMetrics.cardPlaceholderRadius
            color: Theme.surface
        }

        PremiumErrorLabel {
            objectName: "value-card-delete-error"
            Layout.fillWidth: true
            visible: card.model.values.deleteError !== ""
            message: card.model.values.deleteError
        }
    }

    AccountValueDeleteSheet {
        parent: card.Window.window ? card.Window.window.contentItem : card
        list: card.model
        values: card.model.values.list
    }
}
