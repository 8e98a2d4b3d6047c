pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The latest statement of a credit card in the accounts page's side panel: a bordered summary
// that opens, without animation, into a grid of the backend's figures.
Rectangle {
    id: section

    required property CardStatementModel model

    objectName: "card-statement-section"
    implicitHeight: column.implicitHeight
    radius: StatementMetrics.sectionRadius
    color: "transparent"
    border.width: Kit.hairlineWidth
    border.color: AccountsPalette.hairline

    Component.onDestruction: section.model.stop()

    Column {
        id: column

        width: section.width

        Rectangle {
            id: header

            objectName: "card-statement-header"
            width: column.width
            height: headerRow.implicitHeight + 2 * StatementMetrics.sectionPadding
            radius: StatementMetrics.sectionRadius
            color: "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: section.model.accessibleName
            Accessible.onPressAction: section.model.toggle()

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: hover.hovered
                color: AccountsPalette.surface
                opacity: StatementMetrics.sectionHoverOpacity
            }

            HoverHandler {
                id: hover
            }

            TapHandler {
                onTapped: section.model.toggle()
            }

            Row {
                id: headerRow

                x: StatementMetrics.sectionPadding
                y: StatementMetrics.sectionPadding
                width: header.width - 2 * StatementMetrics.sectionPadding
                spacing: StatementMetrics.statementSectionSpacing

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: headerRow.width - amount.width - chevron.width - 2 * headerRow.spacing

                    Row {
                        spacing: StatementMetrics.titleSpacing

                        Text {
                            id: title

                            text: qsTr("Latest statement")
                            textFormat: Text.PlainText
                            font: Theme.manrope(StatementMetrics.sectionTitleSize, Font.DemiBold)
                            color: AccountsPalette.ink
                        }

                        Text {
                            objectName: "card-statement-refresh"
                            anchors.baseline: title.baseline
                            visible: section.model.needsRefresh
                            text: qsTr("Needs refresh")
                            textFormat: Text.PlainText
                            font: Theme.manrope(StatementMetrics.sectionSmallSize, Font.Normal)
                            color: AccountsPalette.inkSecondary
                        }
                    }

                    Text {
                        width: parent.width
                        visible: section.model.statusText !== ""
                        text: section.model.statusText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.manrope(StatementMetrics.sectionSmallSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                    }
                }

                Text {
                    id: amount

                    anchors.verticalCenter: parent.verticalCenter
                    text: section.model.amountText
                    textFormat: Text.PlainText
                    font: Theme.manrope(StatementMetrics.sectionTitleSize, Font.DemiBold)
                    color: AccountsPalette.ink
                }

                LucideIcon {
                    id: chevron

                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: StatementMetrics.sectionIconSize
                    color: AccountsPalette.inkSecondary
                    rotation: section.model.isOpen ? 180 : 0
                }
            }
        }

        Rectangle {
            visible: section.model.isOpen
            width: column.width
            height: Kit.hairlineWidth
            color: AccountsPalette.hairline
        }

        Text {
            objectName: "card-statement-message"
            visible: section.model.isOpen && section.model.details !== CardStatementModel.Shown
            width: column.width
            leftPadding: StatementMetrics.sectionPadding
            rightPadding: StatementMetrics.sectionPadding
            topPadding: StatementMetrics.messagePaddingV
            bottomPadding: StatementMetrics.messagePaddingV
            wrapMode: Text.Wrap
            text: section.model.detailsMessage
            textFormat: Text.PlainText
            font: Theme.manrope(StatementMetrics.sectionSmallSize, Font.Normal)
            color: AccountsPalette.inkSecondary
        }

        Column {
            id: figures

            visible: section.model.isOpen && section.model.details === CardStatementModel.Shown
            width: column.width
            padding: StatementMetrics.sectionPadding
            spacing: StatementMetrics.gridSpacing

            Text {
                objectName: "card-statement-notice"
                width: figures.width - 2 * figures.padding
                visible: section.model.notice !== ""
                text: section.model.notice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.manrope(StatementMetrics.sectionSmallSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }

            Repeater {
                model: section.model.rows

                StatementValueRow {
                    required property var modelData

                    width: figures.width - 2 * figures.padding
                    gap: StatementMetrics.gridSpacing
                    label: modelData.label
                    value: modelData.value
                    emphasised: modelData.emphasised
                    labelFont: Theme.manrope(StatementMetrics.sectionTitleSize, Font.Normal)
                    valueFont: Theme.manrope(StatementMetrics.sectionTitleSize, modelData.emphasised ? Font.DemiBold : Font.Normal)
                    labelColor: AccountsPalette.ink
                    valueColor: AccountsPalette.ink
                }
            }

            Text {
                width: figures.width - 2 * figures.padding
                visible: text !== ""
                text: section.model.explanation
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.manrope(StatementMetrics.sectionSmallSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }
        }
    }
}
