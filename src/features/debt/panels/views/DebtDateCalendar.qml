pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// A form card's inline calendar under its date row: a rule, then the month of the chosen day.
// Picking a day only changes the date; the calendar stays open.
Column {
    id: root

    required property string dateKey
    property string calendarName
    property bool isDisabled: false

    signal chosen(string dateKey)

    enabled: !root.isDisabled
    // Each opening starts on the chosen day's month.
    onVisibleChanged: {
        if (visible)
            datePicker.showChosenMonth();
    }

    Rectangle {
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    DatePickerModel {
        id: datePicker

        date: root.dateKey
        onChosen: chosenDate => root.chosen(chosenDate)
        Component.onCompleted: showChosenMonth()
    }

    Item {
        width: root.width
        height: calendar.implicitHeight + 2 * DebtMetrics.calendarPadding

        DatePickerCalendar {
            id: calendar

            objectName: root.calendarName
            anchors.centerIn: parent
            picker: datePicker
        }
    }
}
