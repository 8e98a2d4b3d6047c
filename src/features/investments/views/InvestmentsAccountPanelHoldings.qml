pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// An account's holdings in the panel: the header with the count and the sort, one row per holding
// in that order (a press stacks its detail), the balance no listed position covers, and a note
// when only the largest are listed.
Column {
    id: root

    required property InvestmentsPanelModel model

    topPadding: InvestmentsMetrics.holdingsMessageInset

    Item {
        width: root.width
        height: Math.max(title.implicitHeight, sort.implicitHeight) + InvestmentsMetrics.panelHoldingsHeaderTop

        DesktopListSectionHeader {
            id: title

            anchors.bottom: parent.bottom
            width: root.width - (sort.visible ? sort.width + InvestmentsMetrics.rowInnerSpacing : 0)
            title: root.model.account.values.holdingsTitle
        }

        WebMenu {
            id: sort

            objectName: "account-holdings-sort"
            visible: root.model.account.values.showsSort
            anchors.right: parent.right
            anchors.verticalCenter: title.verticalCenter
            Accessible.name: root.model.account.values.sortAccessibleName

            content: Component {
                Column {
                    Repeater {
                        model: root.model.sortOptions

                        MenuItemRow {
                            required property string key
                            required property string label
                            required property bool isSelected

                            objectName: "account-holdings-sort." + key
                            text: label
                            hasCheckColumn: true
                            checked: isSelected
                            onAction: root.model.chooseSort(key)
                        }
                    }
                }
            }

            Rectangle {
                implicitWidth: face.implicitWidth + 2 * InvestmentsMetrics.sortMenuPaddingH
                implicitHeight: InvestmentsMetrics.panelSortHeight
                radius: height / 2
                color: Theme.desktop.cardFill
                border.width: Kit.hairlineWidth
                border.color: Theme.page.hairline

                Row {
                    id: face

                    anchors.centerIn: parent
                    spacing: InvestmentsMetrics.sortMenuSpacing

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.account.values.sortLabel
                        textFormat: Text.PlainText
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.sortMenuTextSize, Font.DemiBold)
                    }

                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevrons-up-down"
                        size: InvestmentsMetrics.sortMenuSymbol
                        stroke: 2
                        tint: Theme.page.secondaryText
                    }
                }
            }
        }
    }

    Repeater {
        model: root.model.holdings

        ListRowButton {
            id: row

            required property string key
            required property string monogram
            required property int assetClass
            required property string title
            required property string subtitle
            required property string valueText
            required property string weightText
            required property string gainText
            required property int gainTone
            required property string accessibleName
            required isSelected
            required property bool showsDivider

            objectName: "account-holding-row"
            width: root.width
            minHeight: InvestmentsMetrics.rowMinHeight
            Accessible.name: row.accessibleName
            onClicked: root.model.stackHolding(row.key)

            Row {
                width: parent.width
                spacing: InvestmentsMetrics.rowInnerSpacing

                InvestmentSecurityMonogram {
                    anchors.verticalCenter: parent.verticalCenter
                    letter: row.monogram
                    assetClass: row.assetClass
                    size: InvestmentsMetrics.panelMonogramSize
                }

                InvestmentsPanelRowText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - InvestmentsMetrics.panelMonogramSize - parent.spacing
                    title: row.title
                    subtitle: row.subtitle
                    trailing: row.valueText

                    Row {
                        Text {
                            text: row.weightText + " · "
                            textFormat: Text.PlainText
                            color: Theme.page.secondaryText
                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale,
                                                         Font.Normal, true)
                        }

                        Text {
                            text: row.gainText
                            textFormat: Text.PlainText
                            color: row.gainTone === InvestmentsPanelModel.Positive ? Theme.page.positive
                                 : row.gainTone === InvestmentsPanelModel.Negative ? Theme.page.negativeText : Theme.page.secondaryText
                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale,
                                                         Font.Normal, true)
                        }
                    }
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
    }

    Row {
        objectName: "account-holdings-unpriced"
        visible: root.model.account.values.showsUnpriced
        width: root.width
        height: visible ? Math.max(InvestmentsMetrics.rowMinHeight, unpricedText.implicitHeight + 2 * InvestmentsMetrics.unpricedPaddingV) : 0
        spacing: InvestmentsMetrics.rowInnerSpacing

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: InvestmentsMetrics.panelMonogramSize
            height: width

            Rectangle {
                anchors.centerIn: parent
                width: InvestmentsMetrics.panelDotSize
                height: width
                radius: width / 2
                color: Theme.allocationKindColor(6)
            }
        }

        InvestmentsPanelRowText {
            id: unpricedText

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - InvestmentsMetrics.panelMonogramSize - parent.spacing
            title: qsTr("Other / unpriced")
            subtitle: qsTr("Balance not covered by listed positions")
            trailing: root.model.account.values.unpricedValueText

            Text {
                text: root.model.account.values.unpricedShareText
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.holdingsCaptionSize / InvestmentsMetrics.displayDrawnScale,
                                             Font.Normal, true)
            }
        }
    }

    Text {
        objectName: "account-holdings-cut"
        visible: text.length > 0
        width: root.width
        topPadding: InvestmentsMetrics.panelCutTop
        text: root.model.account.values.cutNote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.page.secondaryText
        font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
    }
}
