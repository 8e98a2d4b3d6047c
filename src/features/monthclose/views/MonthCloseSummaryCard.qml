pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// The month's reconciliation: the account and month with the closed badge, the statement
// balance (corrected in place with the pencil), the cleared balance, the difference, and the
// close button while the month is open.
MonthCloseCard {
    id: card

    required property MonthCloseModel model

    objectName: "monthclose-detail"
    contentSpacing: MonthCloseMetrics.detailSpacing

    Item {
        width: parent.width
        height: Math.max(names.implicitHeight, badge.height)

        Column {
            id: names

            width: parent.width - (badge.visible ? badge.width + Kit.spacingInline : 0)
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: card.model.header.values.accountName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                color: Theme.brand.ink
            }
            Text {
                width: parent.width
                text: card.model.header.values.monthLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Caption)
                color: Theme.brand.inkSecondary
            }
        }
        Rectangle {
            id: badge

            objectName: "monthclose-closed-badge"
            visible: card.model.header.values.isClosed
            anchors.right: parent.right
            width: badgeRow.implicitWidth + 2 * Kit.pillPaddingH
            height: badgeRow.implicitHeight + 2 * Kit.pillPaddingV
            radius: height / 2
            color: Qt.alpha(Theme.brand.positive, Kit.iconBadgeFillOpacity)

            Row {
                id: badgeRow

                anchors.centerIn: parent
                spacing: Kit.spacingList

                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "badge-check"
                    size: MonthCloseMetrics.badgeSize
                    tint: Theme.brand.positive
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Closed")
                    textFormat: Text.PlainText
                    font: Theme.textFontSized(Theme.Caption2, MonthCloseMetrics.badgeSize, Font.DemiBold)
                    color: Theme.brand.positive
                }
            }
        }
    }

    Column {
        width: parent.width
        topPadding: MonthCloseMetrics.summaryPadding
        bottomPadding: MonthCloseMetrics.summaryPadding
        spacing: Kit.spacingInline

        Item {
            objectName: "monthclose-statement-row"
            width: parent.width
            height: Math.max(statementLabel.implicitHeight, statementValue.height)

            Text {
                id: statementLabel

                anchors.verticalCenter: parent.verticalCenter
                text: card.model.summary.values.statementLabel
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption)
                color: Theme.brand.inkSecondary
            }
            Row {
                id: statementValue

                visible: !card.model.summary.values.isEditing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Kit.spacingList

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.model.summary.values.statementText
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                    color: Theme.brand.ink
                }
                Item {
                    objectName: "monthclose-pencil"
                    visible: card.model.summary.values.showsPencil
                    width: MonthCloseMetrics.pencilBox
                    height: MonthCloseMetrics.pencilBox
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Edit statement balance")
                    Accessible.onPressAction: card.model.beginStatementEdit()

                    KitSymbol {
                        anchors.centerIn: parent
                        name: "pencil"
                        size: MonthCloseMetrics.pencilSymbolSize
                        stroke: 2
                        tint: Theme.brand.inkSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -MonthCloseMetrics.pencilReach
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.model.beginStatementEdit()
                    }
                }
            }
            Row {
                visible: card.model.summary.values.isEditing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Kit.spacingInline

                TextInput {
                    id: draft

                    objectName: "monthclose-statement-draft"
                    width: MonthCloseMetrics.draftWidth
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: TextInput.AlignRight
                    text: card.model.statementDraft
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                    color: Theme.brand.ink
                    selectByMouse: true
                    clip: true
                    Accessible.name: qsTr("Statement balance")
                    onTextEdited: card.model.statementDraft = draft.text

                    Text {
                        visible: draft.text === ""
                        anchors.right: parent.right
                        text: qsTr("0.00")
                        textFormat: Text.PlainText
                        font: draft.font
                        color: Theme.brand.inkSecondary
                    }
                }
                Item {
                    objectName: "monthclose-save"
                    width: Math.max(save.implicitWidth, Kit.spinnerSmall)
                    height: save.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Save")
                    Accessible.onPressAction: card.model.saveStatementBalance()

                    KitSpinner {
                        anchors.centerIn: parent
                        visible: card.model.summary.values.isSaving
                    }
                    Text {
                        id: save

                        visible: !card.model.summary.values.isSaving
                        text: qsTr("Save")
                        textFormat: Text.PlainText
                        font: Theme.textFontSized(Theme.Body, MonthCloseMetrics.saveSize, Font.DemiBold)
                        color: Theme.accentSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.model.saveStatementBalance()
                    }
                }
            }
        }
        PanelHairline {
            width: parent.width
        }
        MonthCloseSummaryRow {
            objectName: "monthclose-cleared"
            width: parent.width
            label: qsTr("Cleared balance")
            amount: card.model.summary.values.clearedText
            tint: Theme.brand.ink
        }
        PanelHairline {
            width: parent.width
        }
        MonthCloseSummaryRow {
            objectName: "monthclose-difference"
            width: parent.width
            label: qsTr("Difference")
            amount: card.model.summary.values.differenceText
            tint: card.model.summary.values.differenceIsZero ? Theme.brand.positive : Theme.brand.warning
        }
    }

    MonthCloseAccentButton {
        objectName: "monthclose-close-button"
        visible: card.model.summary.values.showsCloseButton
        width: parent.width
        title: card.model.summary.values.closeTitle
        symbol: "lock"
        busy: card.model.summary.values.isClosing
        prominent: card.model.summary.values.canClose
        active: card.model.summary.values.closeEnabled
        onClicked: card.model.closeMonth()
    }
}
