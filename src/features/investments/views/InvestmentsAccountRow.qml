pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Investments

// One investment account: its institution's disc, caption in the institution's tint, name, second
// line and status chip, its value and when it was valued. A click opens its panel; the "Show
// holdings" chip starts the consent.
ListRowButton {
    id: row

    required property string key
    required property string institution
    required property string caption
    required property string name
    required property bool isPrivate
    required property string subtitle
    required property string valueText
    required property string asOfText
    required property string chipText
    required property int chipTone
    required property string chipHelp
    required property bool chipActs
    required property bool chipBusy
    required property string chipSymbol
    required property bool hasBrand
    required property color brandColor
    required property string brandMonogram
    required property string itemId
    required property string accessibleName
    required isSelected
    required property bool showsDivider

    signal activated(string key)
    signal showHoldings(string itemId)

    objectName: "investment-account-row"
    minHeight: InvestmentsMetrics.rowMinHeight
    Accessible.name: row.accessibleName
    onClicked: row.activated(row.key)

    readonly property color brandBase: row.hasBrand ? row.brandColor : Theme.desktop.muted

    Row {
        width: parent.width
        spacing: InvestmentsMetrics.rowInnerSpacing

        Rectangle {
            id: disc

            y: (parent.height - height) / 2
            width: InvestmentsMetrics.monogramSize
            height: width
            radius: width / 2
            color: row.brandMonogram.length > 0 ? row.brandColor : "white"
            border.width: Kit.hairlineWidth
            border.color: Qt.rgba(0, 0, 0, 0.1)
            Accessible.ignored: true

            Text {
                visible: row.brandMonogram.length > 0
                anchors.centerIn: parent
                text: row.brandMonogram
                textFormat: Text.PlainText
                color: "white"
                font: Theme.manrope(InvestmentsMetrics.monogramSize * InvestmentsMetrics.discMonogramScale, Font.Black)
            }

            KitSymbol {
                visible: row.brandMonogram.length === 0
                anchors.centerIn: parent
                name: "landmark"
                size: InvestmentsMetrics.monogramSize * InvestmentsMetrics.discSymbolScale
                tint: row.brandBase
            }
        }

        Column {
            y: (parent.height - height) / 2
            width: parent.width - disc.width - figures.width - 2 * InvestmentsMetrics.rowInnerSpacing
            spacing: InvestmentsMetrics.rowTextSpacing

            Text {
                width: parent.width
                text: row.caption
                textFormat: Text.PlainText
                elide: Text.ElideRight
                // The ink leaning toward the institution's colour, further in the light scheme.
                color: Qt.tint(Theme.page.ink, Qt.alpha(row.brandBase, Theme.dark ? InvestmentsMetrics.darkTintShare
                                                                                  : InvestmentsMetrics.lightTintShare))
                font: Theme.tracked(Theme.manrope(InvestmentsMetrics.captionSize, Font.Black), InvestmentsMetrics.captionTracking)
            }

            Row {
                spacing: InvestmentsMetrics.changeRowSpacing

                Text {
                    text: row.name
                    textFormat: Text.PlainText
                    color: Theme.page.ink
                    font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
                }

                Row {
                    objectName: "investments.account.private"
                    y: (parent.height - height) / 2
                    visible: row.isPrivate
                    spacing: InvestmentsMetrics.chipSpacing

                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "lock"
                        size: InvestmentsMetrics.captionSize
                        tint: Theme.page.tertiaryText
                    }

                    Text {
                        text: qsTr("Private")
                        textFormat: Text.PlainText
                        color: Theme.page.tertiaryText
                        font: Theme.manrope(InvestmentsMetrics.captionSize, Font.Bold)
                    }
                }
            }

            Text {
                visible: text.length > 0
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.rowSubtitleSize, Font.Normal)
            }

            Row {
                id: chip

                readonly property color tint: row.chipTone === InvestmentsPageModel.Warning ? Theme.desktop.warning
                                            : row.chipTone === InvestmentsPageModel.Accent ? Theme.desktop.accent : Theme.page.tertiaryText

                objectName: "investments.showHoldings"
                visible: row.chipText.length > 0
                spacing: InvestmentsMetrics.chipSpacing
                Accessible.role: row.chipActs ? Accessible.Button : Accessible.StaticText
                Accessible.name: row.chipText
                Accessible.description: row.chipHelp
                Controls.ToolTip.visible: chipHover.hovered && row.chipHelp.length > 0
                Controls.ToolTip.text: row.chipHelp
                Controls.ToolTip.delay: InvestmentsMetrics.tooltipDelay

                KitSpinner {
                    objectName: "investments.showHoldings.spinner"
                    visible: row.chipBusy
                    anchors.verticalCenter: parent.verticalCenter
                    size: InvestmentsMetrics.chipSymbolSize
                    tint: chip.tint
                }

                KitSymbol {
                    visible: !row.chipBusy && row.chipSymbol.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.chipSymbol.length > 0 ? row.chipSymbol : "clock"
                    size: InvestmentsMetrics.chipSymbolSize
                    tint: chip.tint
                }

                Text {
                    id: chipLabel

                    text: row.chipText
                    textFormat: Text.PlainText
                    font: Theme.manrope(InvestmentsMetrics.chipSize, Font.Bold)
                    color: chip.tint

                    // The action's underline while the pointer is on it.
                    Rectangle {
                        visible: row.chipActs && chipHover.hovered
                        y: chipLabel.baselineOffset + Kit.hairlineWidth
                        width: chipLabel.width
                        height: Kit.hairlineWidth
                        color: chip.tint
                    }
                }

                HoverHandler {
                    id: chipHover
                }

                TapHandler {
                    enabled: row.chipActs
                    onTapped: row.showHoldings(row.itemId)
                }
            }
        }

        Column {
            id: figures

            topPadding: InvestmentsMetrics.rowInnerSpacing
            spacing: InvestmentsMetrics.rowTextSpacing

            Text {
                anchors.right: parent.right
                text: row.valueText
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale,
                                             Font.DemiBold, true)
            }

            Text {
                anchors.right: parent.right
                visible: text.length > 0
                text: row.asOfText
                textFormat: Text.PlainText
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.captionSize, Font.Normal)
            }
        }
    }

    // On the row itself: inside the content it would feed the height it is placed by.
    Rectangle {
        parent: row
        visible: row.showsDivider
        y: row.height - height
        width: row.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }
}
