pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// One security across accounts: its monogram tinted by class, name, second line, value and gain
// on cost; a hairline under every row but the last.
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
    required isSelected
    required property bool isHighlighted
    required property bool showsDivider

    signal activated(string key)

    objectName: "investments.holding." + key
    minHeight: InvestmentsMetrics.rowMinHeight
    Accessible.name: row.title + ", " + row.valueText
    onClicked: row.activated(row.key)

    Row {
        width: parent.width
        spacing: InvestmentsMetrics.rowInnerSpacing

        Rectangle {
            id: disc

            readonly property color tint: Theme.allocationKindColor(row.assetClass)

            y: (parent.height - height) / 2
            width: InvestmentsMetrics.monogramSize
            height: width
            radius: width / 2
            color: Qt.rgba(disc.tint.r, disc.tint.g, disc.tint.b, InvestmentsMetrics.monogramFillOpacity)

            Text {
                anchors.centerIn: parent
                text: row.monogram
                textFormat: Text.PlainText
                color: disc.tint
                font: Theme.displayFontSized(Theme.Title2,
                    InvestmentsMetrics.monogramSize * InvestmentsMetrics.monogramTextScale / InvestmentsMetrics.displayDrawnScale,
                    Font.Bold, false)
            }
        }

        Column {
            y: (parent.height - height) / 2
            width: parent.width - disc.width - figures.width - 2 * InvestmentsMetrics.rowInnerSpacing
            spacing: InvestmentsMetrics.rowTextSpacing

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
                font: Theme.manrope(InvestmentsMetrics.rowSubtitleSize, Font.Normal)
            }
        }

        Column {
            id: figures

            y: (parent.height - height) / 2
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
                text: row.gainText
                textFormat: Text.PlainText
                color: row.gainTone === InvestmentsPageModel.Positive ? Theme.page.positive
                     : row.gainTone === InvestmentsPageModel.Negative ? Theme.page.negativeText : Theme.page.secondaryText
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowGainSize / InvestmentsMetrics.displayDrawnScale,
                                             Font.DemiBold, true)
            }
        }
    }

    // A reviewed holding's wash, for a moment.
    Rectangle {
        parent: row
        z: -1
        x: -Kit.listRowPaddingH
        width: row.width + 2 * Kit.listRowPaddingH
        height: row.height
        radius: Kit.listRowRadius
        color: Theme.desktop.accentSoft
        opacity: row.isHighlighted ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: InvestmentsMetrics.reviewScrollDuration * Kit.motionScale }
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
