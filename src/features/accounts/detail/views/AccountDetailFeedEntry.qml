pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// One entry of the account's feed: a month header, a day header, or a transaction row with its
// title, category, open-question marker and amount. A row reports its clicks.
Item {
    id: entry

    required property int kind
    required property string label
    required property string title
    required property string category
    required property string amountText
    required property bool isInflow
    required property bool isPending
    required property bool hasOpenQuestion

    readonly property bool isRow: entry.kind === AccountDetailFeedModel.Row

    signal clicked()

    implicitHeight: entry.isRow ? rowContent.implicitHeight + 2 * AccountDetailMetrics.rowPaddingV
                                : header.implicitHeight + AccountDetailMetrics.headerPaddingTop + AccountDetailMetrics.headerPaddingBottom
    Accessible.role: entry.isRow ? Accessible.Button : Accessible.Heading
    Accessible.name: entry.isRow ? entry.title + ", " + entry.amountText : entry.label

    Text {
        id: header

        visible: !entry.isRow
        x: AccountDetailMetrics.listTitleInset
        y: AccountDetailMetrics.headerPaddingTop
        text: entry.label
        textFormat: Text.PlainText
        font: entry.kind === AccountDetailFeedModel.MonthHeader ? Theme.textFont(Theme.Subheadline, Font.DemiBold)
                                                                : Theme.textFont(Theme.Caption, Font.DemiBold)
        color: entry.kind === AccountDetailFeedModel.MonthHeader ? AccountDetailPalette.ink : AccountDetailPalette.inkSecondary
    }

    Rectangle {
        visible: entry.isRow
        anchors.fill: parent
        radius: AccountDetailMetrics.rowRadius
        color: hover.hovered ? AccountDetailPalette.hoverFill : "transparent"

        HoverHandler {
            id: hover
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.clicked()
        }
    }

    Row {
        id: rowContent

        visible: entry.isRow
        x: AccountDetailMetrics.rowPaddingH
        y: AccountDetailMetrics.rowPaddingV
        width: entry.width - 2 * AccountDetailMetrics.rowPaddingH
        spacing: AccountDetailMetrics.rowSpacing

        Column {
            width: rowContent.width - amount.width - rowContent.spacing
            anchors.verticalCenter: parent.verticalCenter

            Row {
                width: parent.width
                spacing: AccountDetailMetrics.pillSpacing

                Text {
                    width: Math.min(implicitWidth, parent.width - (marker.visible ? marker.width + parent.spacing : 0))
                    text: entry.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    color: AccountDetailPalette.ink
                }

                Rectangle {
                    id: marker

                    objectName: "accounts-detail-question-marker"
                    visible: entry.hasOpenQuestion
                    anchors.verticalCenter: parent.verticalCenter
                    width: AccountDetailMetrics.markerSize
                    height: width
                    radius: width / 2
                    color: AccountDetailPalette.accent
                    Accessible.name: qsTr("Open question")
                }
            }

            Text {
                width: parent.width
                text: entry.isPending ? qsTr("%1 · Pending").arg(entry.category) : entry.category
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Caption)
                color: AccountDetailPalette.inkSecondary
            }
        }

        Text {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            text: entry.amountText
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
            color: entry.isInflow ? AccountDetailPalette.positive : AccountDetailPalette.ink
        }
    }
}
