pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui
import Fenlark.Savings

// One envelope: the flap strip, the name with its status chip, the saved amount and pace
// caption, the pocket whose fill rises with the goal, and the footer ("Add money", or the
// account it tracks). A delegate of the page's envelope rows; it stretches to its grid row.
Item {
    id: card

    required property string goalId
    required property string name
    required property string icon
    required property string chipText
    required property int chipTone
    required property string amountText
    required property string ofTargetText
    required property string caption
    required property bool isOffPace
    required property string remainingText
    required property real pocketFraction
    required property color goalColor
    required property bool isFunded
    required property bool isActive
    required property int footer
    required property string trackingText
    required property string openLabel
    required property bool canAddMoney

    readonly property bool isHovered: cardHover.hovered
    readonly property color fillColor: card.isFunded ? SavingsPalette.fundedInk
                                                     : (card.goalColor.valid ? card.goalColor : Theme.page.accent)

    signal opened(goalId: string)
    signal addMoneyChosen(goalId: string)

    objectName: "savings-envelope-" + goalId
    implicitWidth: SavingsMetrics.flapWidth
    implicitHeight: main.implicitHeight + (footerArea.visible ? footerArea.implicitHeight : 0)
    opacity: card.isActive ? 1 : SavingsMetrics.archivedOpacity

    HoverHandler {
        id: cardHover
    }

    Rectangle {
        anchors.fill: parent
        radius: SavingsMetrics.envelopeRadius
        color: SavingsPalette.cardSurface
        border.width: Kit.hairlineWidth
        border.color: card.isHovered ? SavingsPalette.hoverStroke
                                     : (card.isFunded ? SavingsPalette.fundedStroke : SavingsPalette.hairline)

        Behavior on border.color {
            ColorAnimation {
                duration: SavingsMetrics.cardHoverDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    Item {
        id: clipFrame

        anchors.fill: parent
        anchors.margins: Kit.hairlineWidth
        clip: true

        Column {
            id: main

            width: clipFrame.width

            // The flap strip, rounded with the card at the top.
            Rectangle {
                width: main.width
                height: SavingsMetrics.flapHeight
                radius: SavingsMetrics.envelopeRadius - Kit.hairlineWidth
                color: SavingsPalette.pocketSurface

                Rectangle {
                    y: parent.radius
                    width: parent.width
                    height: parent.height - parent.radius
                    color: SavingsPalette.pocketSurface
                }

                Shape {
                    x: (parent.width - SavingsMetrics.flapWidth) / 2
                    width: SavingsMetrics.flapWidth
                    height: SavingsMetrics.flapTriangleHeight

                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillColor: SavingsPalette.flapFill
                        startX: 0
                        startY: 0

                        PathLine { x: SavingsMetrics.flapWidth; y: 0 }
                        PathLine { x: SavingsMetrics.flapWidth / 2; y: SavingsMetrics.flapTriangleHeight }
                        PathLine { x: 0; y: 0 }
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Kit.hairlineWidth
                    color: SavingsPalette.hairline
                }
            }

            // The body.
            Column {
                id: body

                width: main.width
                leftPadding: SavingsMetrics.bodyPaddingH
                rightPadding: SavingsMetrics.bodyPaddingH
                topPadding: SavingsMetrics.bodyPaddingTop
                bottomPadding: SavingsMetrics.bodyPaddingBottom

                Item {
                    id: header

                    width: body.width - 2 * SavingsMetrics.bodyPaddingH
                    height: Math.max(nameRow.height, chip.height)

                    Row {
                        id: nameRow

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: SavingsMetrics.iconGap

                        Text {
                            id: iconLabel

                            visible: card.icon !== ""
                            text: card.icon
                            textFormat: Text.PlainText
                            font.pixelSize: SavingsMetrics.iconSize
                        }

                        Text {
                            // Its room comes from the header, never from the row it sits in.
                            width: Math.max(0, Math.min(implicitWidth, header.width - chip.width - SavingsMetrics.headerGap
                                                        - (iconLabel.visible ? iconLabel.implicitWidth + SavingsMetrics.iconGap : 0)))
                            text: card.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.page.ink
                            font: Theme.manrope(SavingsMetrics.nameSize, Font.DemiBold)
                        }
                    }

                    Rectangle {
                        id: chip

                        objectName: "savings-envelope-chip"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: chipLabel.implicitWidth + 2 * SavingsMetrics.chipPaddingH
                        height: chipLabel.implicitHeight + 2 * SavingsMetrics.chipPaddingV
                        radius: height / 2
                        color: SavingsPalette.chipFill(card.chipTone)

                        Text {
                            id: chipLabel

                            anchors.centerIn: parent
                            text: card.chipText
                            textFormat: Text.PlainText
                            color: SavingsPalette.chipInk(card.chipTone)
                            font: Theme.tracked(Theme.manrope(SavingsMetrics.chipSize, Font.Bold), SavingsMetrics.chipTracking)
                        }
                    }
                }

                Item {
                    width: 1
                    height: SavingsMetrics.amountGap
                }

                Row {
                    spacing: SavingsMetrics.amountWordGap

                    Text {
                        id: amountLabel

                        objectName: "savings-envelope-amount"
                        text: card.amountText
                        textFormat: Text.PlainText
                        color: Theme.page.ink
                        font: Theme.manrope(SavingsMetrics.amountSize, Font.DemiBold)
                    }

                    Text {
                        anchors.baseline: amountLabel.baseline
                        text: card.ofTargetText
                        textFormat: Text.PlainText
                        color: SavingsPalette.mutedInk
                        font: Theme.manrope(SavingsMetrics.ofTargetSize, Font.Medium)
                    }
                }

                Item {
                    width: 1
                    height: SavingsMetrics.captionGap
                }

                Text {
                    width: body.width - 2 * SavingsMetrics.bodyPaddingH
                    text: card.caption
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: card.isOffPace ? SavingsPalette.offPaceInk : SavingsPalette.mutedInk
                    font: Theme.manrope(SavingsMetrics.captionSize, Font.Normal)
                }
            }

            // The pocket.
            Rectangle {
                id: pocket

                width: main.width
                height: SavingsMetrics.pocketHeight
                color: SavingsPalette.pocketSurface

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * card.pocketFraction
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Qt.rgba(card.fillColor.r, card.fillColor.g, card.fillColor.b,
                                           card.isFunded ? SavingsMetrics.fundedFillTop : SavingsMetrics.fillTop)
                        }
                        GradientStop {
                            position: 1
                            color: Qt.rgba(card.fillColor.r, card.fillColor.g, card.fillColor.b,
                                           card.isFunded ? SavingsMetrics.fundedFillBottom : SavingsMetrics.fillBottom)
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: Kit.hairlineWidth
                    color: SavingsPalette.hairline
                }

                Text {
                    x: SavingsMetrics.pocketLabelInsetH
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: SavingsMetrics.pocketLabelInsetBottom
                    text: card.remainingText
                    textFormat: Text.PlainText
                    opacity: SavingsMetrics.pocketLabelOpacity
                    color: Theme.page.ink
                    font: Theme.tracked(Theme.manrope(SavingsMetrics.pocketLabelSize, Font.Bold), SavingsMetrics.pocketLabelTracking)
                }
            }
        }

        // The main area opens the goal.
        MouseArea {
            x: 0
            y: 0
            width: main.width
            height: main.height
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.Button
            Accessible.name: card.openLabel
            onClicked: card.opened(card.goalId)
        }

        Item {
            id: footerArea

            y: main.height
            width: main.width
            visible: card.footer !== SavingsPageModel.NoFooter
            implicitHeight: footerText.implicitHeight + 2 * SavingsMetrics.footerPaddingV
            height: card.height - main.height - 2 * Kit.hairlineWidth

            Rectangle {
                anchors.fill: parent
                color: addHover.hovered && card.canAddMoney && card.footer === SavingsPageModel.AddMoneyFooter
                       ? SavingsPalette.linkTint : "transparent"
            }

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: SavingsPalette.hairline
            }

            Text {
                id: footerText

                anchors.verticalCenter: parent.verticalCenter
                x: card.footer === SavingsPageModel.TrackingFooter ? SavingsMetrics.footerPaddingH : (parent.width - width) / 2
                width: card.footer === SavingsPageModel.TrackingFooter ? parent.width - 2 * SavingsMetrics.footerPaddingH : implicitWidth
                text: card.footer === SavingsPageModel.TrackingFooter ? card.trackingText : qsTr("Add money")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                opacity: card.footer === SavingsPageModel.AddMoneyFooter && !card.canAddMoney ? SavingsMetrics.disabledFooterOpacity : 1
                color: card.footer === SavingsPageModel.TrackingFooter ? SavingsPalette.mutedInk : SavingsPalette.linkInk
                font: Theme.manrope(SavingsMetrics.footerSize, Font.DemiBold)
            }

            HoverHandler {
                id: addHover
            }

            MouseArea {
                objectName: "savings-envelope-add-" + card.goalId
                anchors.fill: parent
                enabled: card.footer === SavingsPageModel.TrackingFooter || card.canAddMoney
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                Accessible.role: Accessible.Button
                Accessible.name: footerText.text
                Accessible.ignored: card.footer === SavingsPageModel.TrackingFooter
                onClicked: card.footer === SavingsPageModel.TrackingFooter ? card.opened(card.goalId) : card.addMoneyChosen(card.goalId)
            }
        }
    }
}
