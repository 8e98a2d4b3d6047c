pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A section title of the goal detail with an optional pill at its end and a rule under it.
Item {
    id: header

    required property string title
    property string pillText
    property color pillTint: Theme.accent

    implicitHeight: titleText.implicitHeight + SavingsMetrics.sectionRuleGap + Kit.hairlineWidth

    Text {
        id: titleText

        text: header.title
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), SavingsMetrics.sectionTitleTracking, true)
        Accessible.role: Accessible.Heading
    }

    PremiumPill {
        anchors.right: parent.right
        anchors.verticalCenter: titleText.verticalCenter
        visible: header.pillText !== ""
        text: header.pillText
        tint: header.pillTint
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: header.width
        height: Kit.hairlineWidth
        color: Qt.rgba(Theme.hairline.r, Theme.hairline.g, Theme.hairline.b, Theme.hairline.a * SavingsMetrics.sectionRuleOpacity)
    }
}
