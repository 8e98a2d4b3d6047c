pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// One position of an account: its monogram tinted by class, title and second name, value and gain
// on cost; a click opens its sheet. A hairline above every row but the first.
ListRowButton {
    id: row

    required property string key
    required property string monogram
    required property int assetClass
    required property string title
    required property string subtitle
    required property string valueText
    required property string gainText
    required property int gainTone
    required property string accessibleName
    required property bool showsHairline
    required isSelected

    signal activated(string key)

    objectName: "accountDetail.holdings.position." + key
    Accessible.name: row.accessibleName
    Accessible.description: qsTr("Shows shares, cost basis and accounts")
    onClicked: row.activated(row.key)

    Row {
        width: parent.width
        topPadding: PageMetrics.rowPaddingV
        bottomPadding: PageMetrics.rowPaddingV
        spacing: InvestmentsMetrics.rowInnerSpacing

        InvestmentSecurityMonogram {
            anchors.verticalCenter: parent.verticalCenter
            letter: row.monogram
            assetClass: row.assetClass
            size: InvestmentsMetrics.monogramSize
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - InvestmentsMetrics.monogramSize - figures.width - 2 * InvestmentsMetrics.rowInnerSpacing
            spacing: InvestmentsMetrics.positionTextSpacing

            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
            }

            Text {
                visible: text.length > 0
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.tertiaryText
                font: Theme.manrope(InvestmentsMetrics.positionSubtitleSize, Font.Normal)
            }
        }

        Column {
            id: figures

            anchors.verticalCenter: parent.verticalCenter
            spacing: InvestmentsMetrics.positionTextSpacing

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
                text: row.gainText
                textFormat: Text.PlainText
                color: row.gainTone === AccountHoldingsModel.Positive ? Theme.page.positive
                     : row.gainTone === AccountHoldingsModel.Negative ? Theme.page.negativeText : Theme.page.secondaryText
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.positionSubtitleSize / InvestmentsMetrics.displayDrawnScale,
                                             Font.DemiBold, true)
            }
        }
    }

    Rectangle {
        parent: row
        visible: row.showsHairline
        width: row.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }
}
