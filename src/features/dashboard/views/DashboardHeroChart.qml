pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The hero's chart slot: the burn-down chart once its inputs are there, made only then so its
// reveal plays when it is first seen; the loading chart before.
Column {
    id: slot

    property bool hasChart: false
    property var points: []
    property real budget: 0
    property int day: 1
    property int daysInMonth: 30
    property string monthKey

    OptionalChild {
        active: slot.hasChart

        BurnDownChart {
            width: slot.width
            points: slot.points
            budget: slot.budget
            day: slot.day
            daysInMonth: slot.daysInMonth
            monthKey: slot.monthKey
        }
    }

    BurnDownChartLoading {
        visible: !slot.hasChart
        width: slot.width
    }
}
