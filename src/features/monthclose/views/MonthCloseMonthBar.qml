pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// The month shown, between the previous and next buttons, on a capsule. The buttons never
// disable: any month may be looked at.
Rectangle {
    id: bar

    required property MonthCloseModel model

    objectName: "monthclose-month-bar"
    implicitWidth: buttons.implicitWidth + 2 * MonthCloseMetrics.monthBarPadding
    implicitHeight: buttons.implicitHeight + 2 * MonthCloseMetrics.monthBarPadding
    radius: height / 2
    color: Theme.brand.raisedSurface

    Row {
        id: buttons

        anchors.centerIn: parent
        spacing: MonthCloseMetrics.monthBarPadding

        MonthCloseChevronButton {
            objectName: "monthclose-previous"
            symbol: "chevron-left"
            accessibleName: qsTr("Previous month")
            onClicked: bar.model.previousMonth()
        }
        Text {
            objectName: "monthclose-month-title"
            width: Math.max(MonthCloseMetrics.monthTitleWidth, implicitWidth)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: bar.model.monthTitle
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            color: Theme.brand.ink
        }
        MonthCloseChevronButton {
            objectName: "monthclose-next"
            symbol: "chevron-right"
            accessibleName: qsTr("Next month")
            onClicked: bar.model.nextMonth()
        }
    }
}
