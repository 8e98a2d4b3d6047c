pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// Total debt, the active count, the minimums and the average APR; with an active debt, the
// placeholder warning and its Fix link, or when the debts are gone on the current plan.
HeroCard {
    id: hero

    required property DebtPageModel model
    readonly property var values: hero.model.hero.values
    readonly property color warning: Theme.page.toneColor(PageTone.Warning)
    readonly property font lineFont: Theme.displayFontSized(Theme.Title2, DebtMetrics.heroLineSize / DebtMetrics.displayDrawnScale,
                                                            Font.Normal, true)

    objectName: "debt-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Total debt")

    Column {
        width: hero.width - 2 * Kit.heroPadding
        spacing: DebtMetrics.heroSpacing

        Column {
            width: parent.width
            spacing: DebtMetrics.heroFigureSpacing

            Text {
                text: qsTr("TOTAL DEBT")
                font.family: Theme.manrope(DebtMetrics.heroTitleSize, Font.Black).family
                font.pixelSize: DebtMetrics.heroTitleSize
                font.weight: Font.Black
                font.letterSpacing: DebtMetrics.heroTitleTracking
                color: Theme.page.secondaryText
            }

            Text {
                width: parent.width
                text: hero.values.totalText
                textFormat: Text.PlainText
                font: Theme.displayFontSized(Theme.Title2, DebtMetrics.heroAmountSize / DebtMetrics.displayDrawnScale, Font.DemiBold, true)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: DebtMetrics.heroAmountSize * 0.6
                elide: Text.ElideRight
                color: Theme.page.ink
            }

            Item {
                width: parent.width
                height: active.implicitHeight

                Text {
                    id: active

                    text: hero.values.activeText
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: Theme.page.secondaryText
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: hero.values.minimumText
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: Theme.page.secondaryText
                }

                Text {
                    anchors.right: parent.right
                    text: hero.values.aprText
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: Theme.page.secondaryText
                    Accessible.name: hero.values.aprAccessibleName
                }
            }
        }

        Column {
            visible: hero.values.showsBottom
            width: parent.width
            topPadding: DebtMetrics.heroBottomPadding

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: Theme.page.hairline
            }

            Item {
                width: 1
                height: DebtMetrics.heroBottomPadding
            }

            Row {
                objectName: "debt-placeholder-warning"
                visible: hero.values.showsWarning
                width: parent.width
                spacing: DebtMetrics.heroWarningSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "alert-circle"
                    size: DebtMetrics.heroWarningIconSize
                    color: hero.warning
                    Accessible.ignored: true
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - DebtMetrics.heroWarningIconSize - fix.width - 2 * DebtMetrics.heroWarningSpacing

                    Text {
                        text: qsTr("Payoff date is a placeholder")
                        font: Theme.manrope(DebtMetrics.heroWarningTitleSize, Font.Bold)
                        color: hero.warning
                    }

                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: hero.values.warningDetail
                        textFormat: Text.PlainText
                        font: Theme.manrope(DebtMetrics.heroDetailSize, Font.Normal)
                        color: Theme.page.secondaryText
                    }
                }

                PageLinkButton {
                    id: fix

                    anchors.verticalCenter: parent.verticalCenter
                    visible: hero.values.showsFix
                    width: visible ? implicitWidth : 0
                    text: qsTr("Fix")
                    size: DebtMetrics.heroFixSize
                    Accessible.name: qsTr("Fix: open the first debt that needs an APR or payment")
                    onClicked: hero.model.fix()
                }
            }

            Column {
                visible: !hero.values.showsWarning
                width: parent.width
                spacing: DebtMetrics.heroLinesSpacing

                Row {
                    spacing: DebtMetrics.heroStatusSpacing

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !hero.values.statusPending
                        name: hero.values.statusPositive ? "badge-check" : "alert-circle"
                        size: DebtMetrics.heroStatusIconSize
                        color: status.color
                        Accessible.ignored: true
                    }

                    Text {
                        id: status

                        anchors.verticalCenter: parent.verticalCenter
                        text: hero.values.statusText
                        textFormat: Text.PlainText
                        font: hero.values.statusPending ? Theme.manrope(DebtMetrics.heroDetailSize, Font.Normal)
                                                        : Theme.manrope(DebtMetrics.heroLineSize, Font.Bold)
                        color: hero.values.statusPending ? Theme.page.tertiaryText
                             : hero.values.statusPositive ? Theme.page.positive : hero.warning
                    }
                }

                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: hero.values.inputsText
                    textFormat: Text.PlainText
                    font: Theme.manrope(DebtMetrics.heroDetailSize, Font.Normal)
                    color: Theme.page.tertiaryText
                }
            }
        }
    }
}
