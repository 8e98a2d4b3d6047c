pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The note in place of an empty list: an optional target icon, a title and a line under it.
Column {
    id: empty

    required property string title
    required property string text
    property bool showsIcon: true
    property real verticalPadding: SavingsMetrics.emptyPaddingV

    objectName: "savings-empty"
    topPadding: empty.verticalPadding
    bottomPadding: empty.verticalPadding
    leftPadding: SavingsMetrics.emptyPaddingH
    rightPadding: SavingsMetrics.emptyPaddingH

    LucideIcon {
        visible: empty.showsIcon
        anchors.horizontalCenter: parent.horizontalCenter
        name: "target"
        size: SavingsMetrics.emptyIconSize
        color: Theme.page.tertiaryText
        Accessible.ignored: true
    }

    Item {
        visible: empty.showsIcon
        width: 1
        height: SavingsMetrics.emptyIconGap
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: empty.title
        textFormat: Text.PlainText
        color: Theme.page.ink
        font: Theme.manrope(SavingsMetrics.emptyTitleTextSize, Font.DemiBold)
    }

    Item {
        width: 1
        height: SavingsMetrics.emptyTextGap
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, SavingsMetrics.emptyTextMaxWidth, empty.width - 2 * SavingsMetrics.emptyPaddingH)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: empty.text
        textFormat: Text.PlainText
        color: Theme.page.tertiaryText
        font: Theme.manrope(SavingsMetrics.emptyBodyTextSize, Font.Normal)
    }
}
