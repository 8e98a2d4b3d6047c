pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Accounts

// The net worth hero: title with the info button, the change over the range (or "Updating…"
// while another range loads), the figure, the left-out accounts, the history note, the chart and
// the range toggle.
HeroCard {
    id: hero

    required property NetWorthHeaderModel header

    function toggleInfo(): void {
        DropdownPresenter.present(infoContent, infoAnchor, false, DropdownAlignment.Leading, 0, 0,
                                  AccountsMetrics.infoGap, AccountsMetrics.infoPadding, AccountsMetrics.infoRadius, false);
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Net worth")

    Component {
        id: infoContent

        Text {
            width: AccountsMetrics.infoTextWidth
            text: qsTr("History goes back as far as your transactions and recorded balances. When an account has no balance for part of the period, the solid line pauses and a dashed line shows the accounts that do. Import older transactions or loan balances to go further back.")
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize + AccountsMetrics.infoLineSpacing
            font: Theme.manrope(AccountsMetrics.heroSmallSize, Font.Normal)
            color: AccountsPalette.ink
        }
    }

    Column {
        id: stack

        width: parent.width
        spacing: AccountsMetrics.heroSpacing

        Item {
            width: stack.width
            height: Math.max(titleRow.height, changeLabel.implicitHeight)

            Row {
                id: titleRow

                spacing: AccountsMetrics.cardTextSpacing

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Net Worth")
                    font: Theme.tracked(Theme.manrope(AccountsMetrics.heroTitleSize, Font.Black), AccountsMetrics.heroTitleTracking, true)
                    color: AccountsPalette.inkTertiary
                }

                // Opens the explanation in a panel anchored at the button; a second click
                // closes it.
                Item {
                    id: info

                    objectName: "net-worth-info"
                    anchors.verticalCenter: parent.verticalCenter
                    width: AccountsMetrics.infoButtonSize
                    height: AccountsMetrics.heroTitleSize
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("About net worth history")
                    Accessible.onPressAction: hero.toggleInfo()

                    ScreenAnchor {
                        id: infoAnchor
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        width: AccountsMetrics.infoButtonSize
                        height: width
                        radius: width / 2
                        color: infoHover.hovered ? AccountsPalette.hoverFill : "transparent"

                        ScreenAnchorReader {
                            anchors.fill: parent
                            anchor: infoAnchor
                        }

                        HoverHandler {
                            id: infoHover
                        }

                        TapHandler {
                            onTapped: hero.toggleInfo()
                        }

                        LucideIcon {
                            anchors.centerIn: parent
                            name: "info"
                            size: AccountsMetrics.infoIconSize
                            color: AccountsPalette.inkTertiary
                        }
                    }
                }
            }

            Text {
                id: changeLabel

                anchors.right: parent.right
                visible: hero.header.values.isSwitchingRange || hero.header.values.hasChange
                text: hero.header.values.isSwitchingRange ? qsTr("Updating…") : hero.header.values.changeText
                textFormat: Text.PlainText
                font: hero.header.values.isSwitchingRange
                      ? Theme.manrope(AccountsMetrics.heroChangeSize, Font.Bold)
                      : Theme.displayFontSized(Theme.Title2, AccountsMetrics.heroChangeSize / AccountsMetrics.displayDrawnScale,
                                               Font.Black, true)
                color: hero.header.values.isSwitchingRange ? AccountsPalette.inkMuted : AccountsPalette.tone(hero.header.values.changeTone)
                Controls.ToolTip.visible: changeHover.hovered && !hero.header.values.isSwitchingRange
                Controls.ToolTip.text: hero.header.values.changeTooltip

                HoverHandler {
                    id: changeHover
                }
            }
        }

        Text {
            objectName: "net-worth-figure"
            width: stack.width
            text: hero.header.values.netWorthText
            textFormat: Text.PlainText
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, AccountsMetrics.heroFigureSize / AccountsMetrics.displayDrawnScale,
                                                       Font.DemiBold, true), AccountsMetrics.heroFigureTracking)
            color: AccountsPalette.ink
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * PageMetrics.heroStatMinimumScale
            elide: Text.ElideRight
        }

        Text {
            visible: hero.header.values.excludingText !== ""
            width: stack.width
            text: hero.header.values.excludingText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(AccountsMetrics.heroSmallSize, Font.Normal)
            color: AccountsPalette.inkMuted
        }

        Row {
            visible: hero.header.values.historyPending
            spacing: AccountsMetrics.heroSpacing

            AccountsSpinningIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "loader-2"
                size: AccountsMetrics.heroSpinnerSize
                color: AccountsPalette.inkSecondary
                spins: true
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Updating history… older months will fill in shortly.")
                font: Theme.manrope(AccountsMetrics.heroPendingSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }
        }

        Item {
            width: stack.width
            height: chart.implicitHeight + AccountsMetrics.heroTopPadding

            NetWorthChart {
                id: chart

                y: AccountsMetrics.heroTopPadding
                width: parent.width
                chart: hero.header.chart
                opacity: hero.header.values.isSwitchingRange ? AccountsMetrics.switchingOpacity : 1

                Behavior on opacity {
                    NumberAnimation { duration: AccountsMetrics.switchingDuration * Kit.motionScale; easing.type: Easing.OutQuad }
                }
            }
        }

        Item {
            width: stack.width
            height: toggle.height + AccountsMetrics.heroTopPadding

            PageSegmentedToggle {
                id: toggle

                objectName: "net-worth-range"
                y: AccountsMetrics.heroTopPadding
                options: hero.header.rangeOptions
                selection: hero.header.values.selectedRange
                accessibilityLabel: qsTr("Net worth range")
                onSelected: (value) => hero.header.selectRange(value)
            }
        }
    }
}
