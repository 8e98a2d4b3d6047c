pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The latest statement of a credit card on the account detail screen: the summary from the
// account, opening into the backend's figures while the details are open.
Rectangle {
    id: card

    required property CardStatementModel model

    readonly property int openDuration: Theme.reduceMotion ? 0 : StatementMetrics.openDuration

    objectName: "card-statement-view"
    implicitHeight: header.height + details.height
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline
    clip: true

    Component.onDestruction: card.model.stop()

    Item {
        id: header

        objectName: "card-statement-header"
        width: card.width
        height: headerRow.implicitHeight + 2 * Kit.cardPadding
        Accessible.role: Accessible.Button
        Accessible.name: card.model.accessibleName
        Accessible.description: card.model.accessibleHint
        Accessible.checkable: true
        Accessible.checked: card.model.isOpen
        Accessible.onPressAction: card.model.toggle()

        TapHandler {
            onTapped: card.model.toggle()
        }

        Row {
            id: headerRow

            x: Kit.cardPadding
            y: Kit.cardPadding
            width: header.width - 2 * Kit.cardPadding
            spacing: StatementMetrics.statementHeaderSpacing

            Column {
                id: titles

                anchors.verticalCenter: parent.verticalCenter
                width: headerRow.width - amount.width - chevron.width - 2 * headerRow.spacing - StatementMetrics.minGap
                spacing: StatementMetrics.titleLineSpacing

                Row {
                    spacing: StatementMetrics.titleSpacing

                    Text {
                        id: title

                        text: qsTr("Latest statement")
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                        color: Theme.textPrimary
                    }

                    Text {
                        objectName: "card-statement-refresh"
                        anchors.baseline: title.baseline
                        visible: card.model.needsRefresh
                        text: qsTr("Needs refresh")
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Caption)
                        color: Theme.textSecondary
                    }
                }

                Text {
                    width: parent.width
                    visible: card.model.statusText !== ""
                    text: card.model.statusText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }
            }

            Text {
                id: amount

                anchors.verticalCenter: parent.verticalCenter
                text: card.model.amountText
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                color: Theme.textPrimary
            }

            KitSymbol {
                id: chevron

                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: StatementMetrics.chevronSize
                tint: Theme.textSecondary
                rotation: card.model.isOpen ? 180 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: Theme.reduceMotion ? 0 : StatementMetrics.chevronDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    Item {
        id: details

        objectName: "card-statement-details"
        y: header.height
        width: card.width
        height: card.model.isOpen ? content.implicitHeight + Kit.hairlineWidth : 0
        opacity: card.model.isOpen ? 1 : 0
        enabled: card.model.isOpen
        clip: true
        Accessible.ignored: !card.model.isOpen

        Behavior on height {
            NumberAnimation { duration: card.openDuration; easing.type: Easing.InOutQuad }
        }
        Behavior on opacity {
            NumberAnimation { duration: card.openDuration; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            width: parent.width
            height: Kit.hairlineWidth
            color: Theme.hairline
        }

        Column {
            id: content

            x: Kit.cardPadding
            y: Kit.hairlineWidth
            width: details.width - 2 * Kit.cardPadding
            spacing: StatementMetrics.detailsSpacing
            topPadding: Kit.cardPadding
            bottomPadding: Kit.cardPadding

            Row {
                visible: card.model.details === CardStatementModel.Loading
                spacing: StatementMetrics.loadingSpacing

                SpinnerIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: StatementMetrics.chevronSize
                    color: Theme.textSecondary
                    visible: card.model.isOpen && card.model.details === CardStatementModel.Loading
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.model.detailsMessage
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }
            }

            Text {
                objectName: "card-statement-message"
                width: parent.width
                visible: card.model.details === CardStatementModel.Failed
                         || card.model.details === CardStatementModel.Unavailable
                text: card.model.detailsMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }

            Text {
                objectName: "card-statement-notice"
                width: parent.width
                visible: card.model.notice !== ""
                text: card.model.notice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }

            Repeater {
                model: card.model.rows

                StatementValueRow {
                    required property var modelData

                    width: content.width
                    label: modelData.label
                    value: modelData.value
                    emphasised: modelData.emphasised
                    labelFont: Theme.textFont(Theme.Subheadline)
                    valueFont: Theme.textFont(Theme.Subheadline, modelData.emphasised ? Font.DemiBold : Font.Normal, true)
                    labelColor: Theme.textSecondary
                    valueColor: Theme.textPrimary
                }
            }

            Text {
                width: parent.width
                visible: card.model.details === CardStatementModel.Shown && text !== ""
                text: card.model.explanation
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }
        }
    }
}
