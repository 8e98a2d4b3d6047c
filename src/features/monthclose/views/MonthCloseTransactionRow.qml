pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// One transaction of the month close: its cleared mark, day, description, category line and
// amount. The whole row is the mark's button; a locked row is drawn faded and takes no click.
Rectangle {
    id: row

    required property string rowId
    required property string dayText
    required property string description
    required property string caption
    required property string amountText
    required property string amountAccessibleName
    required property bool amountPositive
    required property bool cleared
    required property bool locked
    required property bool toggling

    signal toggled(string transactionId)

    objectName: "monthclose-row-" + row.rowId
    implicitHeight: content.implicitHeight + 2 * MonthCloseMetrics.rowPaddingV
    radius: Kit.cardRadiusSmall
    color: Theme.brand.card
    border.width: Kit.hairlineWidth
    border.color: Theme.brand.hairline
    opacity: row.locked ? MonthCloseMetrics.rowLockedOpacity : 1
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: row.cleared
    Accessible.name: row.description
    Accessible.onPressAction: row.toggled(row.rowId)

    MouseArea {
        anchors.fill: parent
        enabled: !row.locked && !row.toggling
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.toggled(row.rowId)
    }

    Row {
        id: content

        x: MonthCloseMetrics.rowPaddingH
        width: row.width - 2 * MonthCloseMetrics.rowPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.spacingGroup

        Item {
            width: MonthCloseMetrics.rowMarkWidth
            height: text.implicitHeight
            anchors.verticalCenter: parent.verticalCenter

            KitSpinner {
                anchors.centerIn: parent
                visible: row.toggling
            }
            KitSymbol {
                anchors.centerIn: parent
                visible: !row.toggling
                name: row.cleared ? "circle-check" : "circle"
                size: MonthCloseMetrics.rowMarkSize
                tint: row.cleared ? Theme.brand.positive : Theme.brand.inkSecondary
            }
        }

        Text {
            width: MonthCloseMetrics.rowDayWidth
            anchors.verticalCenter: parent.verticalCenter
            text: row.dayText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.textFont(Theme.Caption2, Font.Medium)
            color: Theme.brand.inkSecondary
        }

        Column {
            id: text

            width: content.width - MonthCloseMetrics.rowMarkWidth - MonthCloseMetrics.rowDayWidth - amount.width
                   - MonthCloseMetrics.rowGap - 3 * content.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: row.description
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                color: Theme.brand.ink
            }
            Text {
                width: parent.width
                text: row.caption
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Caption2)
                color: Theme.brand.inkSecondary
            }
        }

        Text {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            text: row.amountText
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * MonthCloseMetrics.amountMinimumScale
            color: row.amountPositive ? Theme.brand.positive : Theme.brand.ink
            Accessible.name: row.amountAccessibleName
        }
    }
}
