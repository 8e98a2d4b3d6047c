pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One range of the account's trend.
Rectangle {
    id: pill

    required property string title
    required property bool isSelected

    signal activated()

    implicitWidth: label.implicitWidth + 2 * AccountPanelMetrics.accountPanelPillPaddingH
    implicitHeight: label.implicitHeight + 2 * AccountPanelMetrics.accountPanelPillPaddingV
    radius: height / 2
    color: pill.isSelected ? AccountPanelPalette.raisedFill : hover.hovered ? AccountsPalette.surface : "transparent"
    // White on the near-white chart box cannot be told apart without an edge.
    border.width: pill.isSelected ? 1 : 0
    border.color: AccountsPalette.hairline
    objectName: "accounts-range-" + pill.title
    Accessible.role: Accessible.Button
    Accessible.name: pill.title
    Accessible.selected: pill.isSelected
    Accessible.onPressAction: pill.activated()

    Text {
        id: label

        anchors.centerIn: parent
        text: pill.title
        textFormat: Text.PlainText
        font: Theme.manrope(AccountPanelMetrics.pillSize, Font.DemiBold)
        color: pill.isSelected ? AccountsPalette.ink : AccountsPalette.inkSecondary
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: pill.activated()
    }
}
