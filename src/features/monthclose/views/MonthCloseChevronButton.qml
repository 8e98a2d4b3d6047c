pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// A month bar button: a chevron in a square whose hit area reaches beyond it without taking room.
Item {
    id: button

    required property string symbol
    required property string accessibleName

    signal clicked()

    width: MonthCloseMetrics.monthButtonSize
    height: MonthCloseMetrics.monthButtonSize
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.onPressAction: button.clicked()

    KitSymbol {
        anchors.centerIn: parent
        name: button.symbol
        size: MonthCloseMetrics.monthChevronSize
        stroke: 2
        tint: Theme.brand.inkSecondary
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -MonthCloseMetrics.monthButtonReach
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
