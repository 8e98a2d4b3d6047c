pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The 520-point side panel that hosts the budget draft sheet while it is open; the sheet is
// made for each opening.
Rectangle {
    id: panel

    property BudgetDraftSheetModel sheetModel: null
    property bool isOpen: false

    signal closeRequested()

    objectName: "budgetDraftPanel"
    visible: isOpen
    width: 520
    color: Theme.surface
    border.width: 1
    border.color: Theme.hairline

    // The panel keeps the wheel, the clicks and the hover over it: nothing reaches the
    // dashboard beneath, whether or not the sheet's list can scroll any further.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    OptionalChild {
        active: panel.isOpen && panel.sheetModel !== null

        BudgetDraftSheet {
            x: 1
            width: panel.width - 1
            height: panel.height
            model: panel.sheetModel
            onCloseRequested: panel.closeRequested()
        }
    }
}
