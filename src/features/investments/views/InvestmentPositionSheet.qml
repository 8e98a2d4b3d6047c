pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// One position in the side panel: the security with its value and gain, its shares, price, cost
// basis and weight, the accounts that hold it, and what the gain compares.
Rectangle {
    id: sheet

    required property AccountHoldingsModel model

    readonly property var values: sheet.model.sheet.values

    signal closeClicked()

    objectName: "investments.position"
    color: Theme.pageBackground

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: stack.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: stack

            x: InvestmentsMetrics.sheetPaddingH
            width: scroller.width - 2 * InvestmentsMetrics.sheetPaddingH
            topPadding: InvestmentsMetrics.sheetPaddingTop
            bottomPadding: InvestmentsMetrics.sheetPaddingBottom
            spacing: InvestmentsMetrics.sheetStackSpacing

            Column {
                width: stack.width
                spacing: InvestmentsMetrics.positionHeaderSpacing

                Item {
                    width: parent.width
                    height: InvestmentsMetrics.sheetMonogramSize + InvestmentsMetrics.sheetMonogramBottom

                    InvestmentSecurityMonogram {
                        anchors.horizontalCenter: parent.horizontalCenter
                        letter: sheet.values.monogram
                        assetClass: sheet.values.assetClass
                        size: InvestmentsMetrics.sheetMonogramSize
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.values.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.page.ink
                    font: Theme.manrope(InvestmentsMetrics.sheetTitleSize, Font.Bold)
                }

                Text {
                    visible: text.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.values.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.page.tertiaryText
                    font: Theme.manrope(InvestmentsMetrics.sheetSubtitleSize, Font.Medium)
                }

                Text {
                    objectName: "investments.position.value"
                    width: parent.width
                    topPadding: InvestmentsMetrics.sheetMonogramBottom
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.values.valueText
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: InvestmentsMetrics.sheetValueSize * 0.6
                    color: Theme.page.ink
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.sheetValueSize / InvestmentsMetrics.displayDrawnScale,
                                                               Font.Bold, true), InvestmentsMetrics.sheetValueTracking)
                }

                Item {
                    visible: sheet.values.showsGain
                    width: parent.width
                    height: visible ? chip.height : 0

                    Rectangle {
                        id: chip

                        readonly property color tone: sheet.values.gainTone === AccountHoldingsModel.Positive ? Theme.positive
                                                    : sheet.values.gainTone === AccountHoldingsModel.Negative ? Theme.negative
                                                    : Theme.textSecondary

                        objectName: "investments.position.gain"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: chipRow.implicitWidth + 2 * InvestmentsMetrics.sheetChipPaddingH
                        height: chipRow.implicitHeight + 2 * InvestmentsMetrics.sheetChipPaddingV
                        radius: height / 2
                        color: Qt.rgba(chip.tone.r, chip.tone.g, chip.tone.b, InvestmentsMetrics.sheetChipFillOpacity)

                        Row {
                            id: chipRow

                            anchors.centerIn: parent
                            spacing: InvestmentsMetrics.sortMenuSpacing

                            KitSymbol {
                                visible: sheet.values.gainArrow.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                name: sheet.values.gainArrow.length > 0 ? sheet.values.gainArrow : "arrow-up-right"
                                size: InvestmentsMetrics.sheetChipSymbol
                                stroke: 2
                                tint: chip.tone
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: sheet.values.gainText
                                textFormat: Text.PlainText
                                color: chip.tone
                                font: Theme.displayFontSized(Theme.Subheadline, InvestmentsMetrics.sheetChipSize / InvestmentsMetrics.displayDrawnScale,
                                                             Font.DemiBold, true)
                            }
                        }
                    }
                }
            }

            AccountHoldingsCard {
                width: stack.width
                inset: 0

                Column {
                    width: parent.width

                    Row {
                        width: parent.width

                        InvestmentStatCell {
                            width: (parent.width - Kit.hairlineWidth) / 2
                            height: Math.max(implicitHeight, priceCell.implicitHeight)
                            label: qsTr("Shares")
                            value: sheet.values.sharesText
                            caption: sheet.values.sharesCaption
                        }

                        Rectangle {
                            width: Kit.hairlineWidth
                            height: parent.height
                            color: Theme.page.hairline
                        }

                        InvestmentStatCell {
                            id: priceCell

                            width: (parent.width - Kit.hairlineWidth) / 2
                            label: qsTr("Price")
                            value: sheet.values.priceText
                            caption: sheet.values.priceCaption
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: Kit.hairlineWidth
                        color: Theme.page.hairline
                    }

                    Row {
                        width: parent.width

                        InvestmentStatCell {
                            width: (parent.width - Kit.hairlineWidth) / 2
                            height: Math.max(implicitHeight, weightCell.implicitHeight)
                            label: qsTr("Cost basis")
                            value: sheet.values.costBasisText
                            caption: ""
                        }

                        Rectangle {
                            width: Kit.hairlineWidth
                            height: parent.height
                            color: Theme.page.hairline
                        }

                        InvestmentStatCell {
                            id: weightCell

                            width: (parent.width - Kit.hairlineWidth) / 2
                            label: qsTr("Weight")
                            value: sheet.values.weightText
                            caption: sheet.values.weightCaption
                        }
                    }
                }
            }

            Column {
                objectName: "investments.position.accounts"
                visible: sheet.values.heldInHeading.length > 0
                width: stack.width
                spacing: InvestmentsMetrics.placementsSpacing

                EditFieldLabel {
                    leftPadding: InvestmentsMetrics.placementsHeadingInset
                    rightPadding: InvestmentsMetrics.placementsHeadingInset
                    text: sheet.values.heldInHeading
                }

                AccountHoldingsCard {
                    width: parent.width
                    inset: 0

                    Column {
                        width: parent.width

                        Repeater {
                            model: sheet.model.placements

                            Item {
                                id: placement

                                required property string key
                                required property string name
                                required property string detail
                                required property bool isCurrent
                                required property string valueText
                                required property string sharesText
                                required property string accessibleName
                                required property bool showsHairline

                                width: parent.width
                                height: line.implicitHeight
                                Accessible.role: Accessible.StaticText
                                Accessible.name: placement.accessibleName

                                Rectangle {
                                    visible: placement.showsHairline
                                    width: parent.width
                                    height: Kit.hairlineWidth
                                    color: Theme.page.hairline
                                }

                                Row {
                                    id: line

                                    x: InvestmentsMetrics.placementPaddingH
                                    width: parent.width - 2 * InvestmentsMetrics.placementPaddingH
                                    topPadding: InvestmentsMetrics.placementPaddingV
                                    bottomPadding: InvestmentsMetrics.placementPaddingV
                                    spacing: InvestmentsMetrics.placementSpacing

                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: line.width - figures.width - line.spacing
                                        spacing: InvestmentsMetrics.positionTextSpacing

                                        Row {
                                            spacing: InvestmentsMetrics.holdingsNoteSpacing

                                            Text {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: placement.name
                                                textFormat: Text.PlainText
                                                color: Theme.page.ink
                                                font: Theme.manrope(InvestmentsMetrics.placementNameSize, Font.DemiBold)
                                            }

                                            Rectangle {
                                                visible: placement.isCurrent
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: badge.implicitWidth + 2 * InvestmentsMetrics.badgePaddingH
                                                height: badge.implicitHeight + 2 * InvestmentsMetrics.badgePaddingV
                                                radius: height / 2
                                                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, InvestmentsMetrics.sheetChipFillOpacity)

                                                Text {
                                                    id: badge

                                                    anchors.centerIn: parent
                                                    text: qsTr("This account")
                                                    textFormat: Text.PlainText
                                                    color: Theme.accentText
                                                    font: Theme.manrope(InvestmentsMetrics.badgeSize, Font.DemiBold)
                                                }
                                            }
                                        }

                                        Text {
                                            visible: text.length > 0
                                            width: parent.width
                                            text: placement.detail
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            color: Theme.page.tertiaryText
                                            font: Theme.manrope(InvestmentsMetrics.placementDetailSize, Font.Normal)
                                        }
                                    }

                                    Column {
                                        id: figures

                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: InvestmentsMetrics.positionTextSpacing

                                        Text {
                                            anchors.right: parent.right
                                            text: placement.valueText
                                            textFormat: Text.PlainText
                                            color: Theme.page.ink
                                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.placementNameSize / InvestmentsMetrics.displayDrawnScale,
                                                                         Font.DemiBold, true)
                                        }

                                        Text {
                                            anchors.right: parent.right
                                            text: placement.sharesText
                                            textFormat: Text.PlainText
                                            color: Theme.page.tertiaryText
                                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.placementDetailSize / InvestmentsMetrics.displayDrawnScale,
                                                                         Font.Normal, true)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Text {
                width: stack.width
                text: qsTr("Gain/loss compares today's value with the cost basis your institution reports. It isn't a daily market move.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.sheetFootnoteSize, Font.Normal)
            }
        }
    }

    SidePanelCloseButton {
        objectName: "investments.position.close"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: InvestmentsMetrics.sheetCloseInset
        onClicked: sheet.closeClicked()
    }
}
