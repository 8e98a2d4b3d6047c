pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// "Plan assumptions": the minimum-only warning, then each debt with missing or estimated
// figures, its gaps as pills and a Fix that opens it.
Column {
    id: root

    required property DebtPlanSettingsForm form

    spacing: DebtMetrics.assumptionsSpacing

    Rectangle {
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    PremiumSectionLabel { text: qsTr("PLAN ASSUMPTIONS") }

    Rectangle {
        objectName: "debt-minimum-warning"
        visible: root.form.showsWarning
        width: root.width
        height: warningRow.implicitHeight + 2 * DebtMetrics.warningPadding
        radius: DebtMetrics.strategyRadius
        color: Qt.alpha(Theme.warning, 0.12)
        border.width: Kit.hairlineWidth
        border.color: Qt.alpha(Theme.warning, 0.35)

        Row {
            id: warningRow

            x: DebtMetrics.warningPadding
            y: DebtMetrics.warningPadding
            width: parent.width - 2 * DebtMetrics.warningPadding
            spacing: DebtMetrics.warningSpacing

            Rectangle {
                width: DebtMetrics.warningBadgeSize
                height: DebtMetrics.warningBadgeSize
                radius: DebtMetrics.warningBadgeRadius
                color: Qt.alpha(Theme.warning, 0.14)

                LucideIcon {
                    anchors.centerIn: parent
                    name: "alert-circle"
                    size: DebtMetrics.monthIconSize
                    color: Theme.warning
                }
            }

            Column {
                width: parent.width - DebtMetrics.warningBadgeSize - DebtMetrics.warningSpacing
                spacing: DebtMetrics.warningTextSpacing

                Text {
                    text: qsTr("Minimum-only payments are expensive")
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.form.warningMessage
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.warning
                }
            }
        }
    }

    Text {
        visible: root.form.showsAssumptionsCaption
        width: root.width
        wrapMode: Text.WordWrap
        text: qsTr("Estimates and gaps the engine is working around. Replacing them with real numbers sharpens every date on the plan.")
        font: Theme.textFont(Theme.Caption2)
        color: Theme.textSecondary
    }

    Repeater {
        model: root.form.assumptions

        Rectangle {
            id: row

            required property string key
            required property string name
            required property list<string> missing
            required property list<string> estimated

            objectName: "debt-assumption-" + row.key
            width: root.width
            height: rowColumn.implicitHeight + 2 * DebtMetrics.assumptionPadding
            radius: DebtMetrics.strategyRadius
            color: Theme.cardFill
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline

            Column {
                id: rowColumn

                x: DebtMetrics.assumptionPadding
                y: DebtMetrics.assumptionPadding
                width: parent.width - 2 * DebtMetrics.assumptionPadding
                spacing: DebtMetrics.assumptionLineSpacing

                Item {
                    width: parent.width
                    height: Math.max(nameText.implicitHeight, fix.implicitHeight)

                    Text {
                        id: nameText

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - fix.width - DebtMetrics.assumptionLineSpacing
                        elide: Text.ElideRight
                        text: row.name
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                        color: Theme.textPrimary
                    }

                    PageButton {
                        id: fix

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        isInk: true
                        isOutlined: true
                        title: qsTr("Fix")
                        iconName: "pencil"
                        onClicked: root.form.fixDebt(row.key)
                    }
                }

                Flickable {
                    width: parent.width
                    height: pills.implicitHeight
                    contentWidth: pills.implicitWidth
                    clip: true
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds

                    Row {
                        id: pills

                        spacing: DebtMetrics.pillSpacing

                        Repeater {
                            model: row.missing

                            PremiumPill {
                                required property string modelData

                                text: modelData
                                tint: Theme.warning
                                hasFill: true
                                fill: Qt.alpha(Theme.warning, 0.12)
                            }
                        }

                        Repeater {
                            model: row.estimated

                            PremiumPill {
                                required property string modelData

                                text: modelData
                                tint: Theme.textSecondary
                                hasFill: true
                                fill: Theme.surface
                            }
                        }
                    }
                }
            }
        }
    }
}
