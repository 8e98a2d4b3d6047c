pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The date range sheet with a start day set and no end day, and the month calendar that its
// day field opens, with no day after the 20th allowed:
// render --qml tests/features/transactions/samples/DateRangeSample.qml --size 640x520 --theme dark --out range.png
Item {
    id: sample

    property string start: "2025-01-02"
    property string end: ""

    DateRangeSheetModel {
        id: range

        startDate: sample.start
        endDate: sample.end
    }

    DateRangeFilterSheet {
        id: sheet

        width: parent.width
        height: 290
        range: range
    }

    Rectangle {
        anchors.top: sheet.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.background

        DatePickerModel {
            id: picker

            date: sample.start
            maximumDate: "2025-01-20"
            Component.onCompleted: showChosenMonth()
        }

        DatePickerCalendar {
            x: 16
            picker: picker
        }
    }
}
