pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// Burn-down charts with sample months, on the hero surface, for looking at both schemes:
// render --qml tests/features/dashboard/burndown/samples/BurnDownSample.qml --size 760x1180 --theme light --out chart.png
// Every chart shows its reveal's end at once (reduced motion), so the still frame is complete.
Rectangle {
    id: sample

    // Cumulative spend from the 1st to `day`: steady daily spending with a few larger days.
    function cumulative(day: int, perDay: real, jumps: var): var {
        const points = [];
        let total = 0;
        for (let d = 1; d <= day; ++d) {
            total += perDay + (jumps[d] !== undefined ? jumps[d] : 0);
            points.push(Qt.point(d, total));
        }
        return points;
    }

    color: Theme.page.surface

    Column {
        x: 40
        y: 24
        width: sample.width - 80
        spacing: 28

        Text {
            text: "Over budget on the 21st of 31 (crossed between two days)"
            color: Theme.page.secondaryText
            font: Theme.manrope(12, Font.Bold)
        }
        BurnDownChart {
            width: parent.width
            points: sample.cumulative(21, 95, { 1: 1050, 9: 240, 15: 310 })
            budget: 3000
            day: 21
            daysInMonth: 31
            monthKey: "2026-03"
            reduceMotion: true
        }

        Text {
            text: "Under budget on the 12th of 30"
            color: Theme.page.secondaryText
            font: Theme.manrope(12, Font.Bold)
        }
        BurnDownChart {
            width: parent.width
            points: sample.cumulative(12, 60, { 1: 1050, 5: 120 })
            budget: 3200
            day: 12
            daysInMonth: 30
            monthKey: "2026-04"
            reduceMotion: true
        }

        Text {
            text: "No budget, the last day of February"
            color: Theme.page.secondaryText
            font: Theme.manrope(12, Font.Bold)
        }
        BurnDownChart {
            width: parent.width
            points: sample.cumulative(28, 40, {})
            budget: 0
            day: 28
            daysInMonth: 28
            monthKey: "2026-02"
            reduceMotion: true
        }

        Text {
            text: "The 1st: one point"
            color: Theme.page.secondaryText
            font: Theme.manrope(12, Font.Bold)
        }
        BurnDownChart {
            width: parent.width
            points: [Qt.point(1, 420)]
            budget: 2500
            day: 1
            daysInMonth: 31
            monthKey: "2026-05"
            reduceMotion: true
        }

        Text {
            text: "Loading"
            color: Theme.page.secondaryText
            font: Theme.manrope(12, Font.Bold)
        }
        BurnDownChartLoading {
            width: parent.width
        }
    }
}
