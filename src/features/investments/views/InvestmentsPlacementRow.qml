pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// An account holding the panel's position: its name (a badge for the one the panel came from),
// its masked number, its value and shares; any other account opens with a click.
ListRowButton {
    id: row

    required property string key
    required property string title
    required property bool isCurrent
    required property string subtitle
    required property string valueText
    required property string sharesLine
    required property string accessibleName
    required property bool showsDivider

    signal opened(string key)

    objectName: row.isCurrent ? "holding-placement-current" : "holding-placement"
    enabled: !row.isCurrent
    minHeight: InvestmentsMetrics.rowMinHeight
    Accessible.name: row.accessibleName
    onClicked: row.opened(row.key)

    Row {
        width: parent.width
        spacing: InvestmentsMetrics.rowInnerSpacing

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - figures.width - (chevron.visible ? chevron.width + parent.spacing : 0) - parent.spacing
            spacing: InvestmentsMetrics.statCellSpacing

            Row {
                spacing: InvestmentsMetrics.holdingsNoteSpacing

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.page.ink
                    font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
                }

                Rectangle {
                    visible: row.isCurrent
                    anchors.verticalCenter: parent.verticalCenter
                    width: badge.implicitWidth + 2 * InvestmentsMetrics.badgePaddingH
                    height: badge.implicitHeight + 2 * InvestmentsMetrics.badgePaddingV
                    radius: height / 2
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, InvestmentsMetrics.monogramFillOpacity)

                    Text {
                        id: badge

                        anchors.centerIn: parent
                        text: qsTr("This account")
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font: Theme.manrope(InvestmentsMetrics.badgeSize, Font.Black)
                    }
                }
            }

            Text {
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
            }
        }

        Column {
            id: figures

            anchors.verticalCenter: parent.verticalCenter
            spacing: InvestmentsMetrics.statCellSpacing

            Text {
                anchors.right: parent.right
                text: row.valueText
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale, Font.Normal, true)
            }

            Text {
                anchors.right: parent.right
                text: row.sharesLine
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale, Font.Normal, true)
            }
        }

        KitSymbol {
            id: chevron

            visible: !row.isCurrent
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: InvestmentsMetrics.sheetChipSymbol
            stroke: 2
            tint: Theme.page.secondaryText
        }
    }

    Rectangle {
        parent: row
        visible: row.showsDivider
        anchors.bottom: parent.bottom
        width: row.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }
}
