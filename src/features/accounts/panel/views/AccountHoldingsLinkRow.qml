pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The row that opens the investments page on this account.
Rectangle {
    id: link

    signal activated()

    objectName: "accounts-holdings-link"
    implicitHeight: row.implicitHeight + 2 * AccountPanelMetrics.linkPaddingV
    radius: AccountPanelMetrics.linkRadius
    color: hover.hovered ? AccountsPalette.selectionFill : Qt.alpha(AccountsPalette.surface, AccountPanelMetrics.linkFillOpacity)
    border.width: Kit.hairlineWidth
    border.color: AccountsPalette.hairline
    Accessible.role: Accessible.Button
    Accessible.name: title.text
    Accessible.onPressAction: link.activated()

    Row {
        id: row

        x: AccountPanelMetrics.linkPaddingH
        width: link.width - 2 * AccountPanelMetrics.linkPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: AccountPanelMetrics.linkSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "line-chart"
            size: AccountPanelMetrics.linkIconSize
            color: AccountsPalette.inkSecondary
        }

        Text {
            id: title

            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 2 * AccountPanelMetrics.linkIconSize - 2 * row.spacing
            text: qsTr("Holdings and allocation")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.manrope(AccountPanelMetrics.linkTextSize, Font.Medium)
            color: AccountsPalette.ink
        }

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: AccountPanelMetrics.linkIconSize
            color: AccountsPalette.inkSecondary
        }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: link.activated()
    }
}
