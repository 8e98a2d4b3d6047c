pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The holdings across accounts: the header with the sort pills, the note, one row per security
// and the toggle of the smaller holdings.
Column {
    id: section

    required property InvestmentsPageModel model
    readonly property var values: section.model.holdings.values

    Row {
        width: section.width
        topPadding: InvestmentsMetrics.listHeaderTopPadding

        ListSectionHeader {
            id: header

            width: section.width - pills.width
            title: section.values.title
        }

        Row {
            id: pills

            anchors.verticalCenter: header.verticalCenter
            visible: section.values.showsPills
            spacing: InvestmentsMetrics.pillsSpacing

            Repeater {
                model: section.model.sortPills

                FilterPill {
                    required property string key
                    required property string label
                    required property string accessibleLabel
                    required isSelected

                    objectName: "investments.sort." + key
                    text: label
                    Accessible.name: accessibleLabel
                    onClicked: section.model.chooseSort(key)
                }
            }
        }
    }

    Text {
        width: section.width
        bottomPadding: InvestmentsMetrics.noteBottomPadding
        text: section.values.note
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.page.tertiaryText
        font: Theme.manrope(InvestmentsMetrics.noteTextSize, Font.Normal)
    }

    Column {
        objectName: "investments.holdings"
        width: section.width

        Repeater {
            id: rows

            model: section.model.holdingRows

            InvestmentsHoldingRow {
                width: section.width
                pageModel: section.model
                onActivated: key => section.model.selectSecurity(key)
            }
        }
    }

    ListRowButton {
        objectName: "investments.holdings.more"
        visible: section.values.showsToggle
        width: section.width
        minHeight: InvestmentsMetrics.toggleMinHeight
        onClicked: section.model.toggleAllHoldings()

        Item {
            width: parent.width
            height: Math.max(toggleTitle.implicitHeight, toggleValue.implicitHeight)

            Text {
                id: toggleTitle

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: section.values.toggleTitle
                textFormat: Text.PlainText
                color: Theme.desktop.accentText
                font: Theme.manrope(InvestmentsMetrics.toggleTitleSize, Font.Bold)
            }

            Text {
                id: toggleValue

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: section.values.toggleValueText
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.toggleTitleSize / InvestmentsMetrics.displayDrawnScale,
                                             Font.Medium, true)
            }
        }
    }

    // The row of a holding, for the page to scroll to; none when it is not listed.
    function rowOf(key: string): Item {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i) as InvestmentsHoldingRow;
            if (row && row.key === key)
                return row;
        }
        return null;
    }
}
