pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Dashboard
import Fenlark.Ui

// The burn-down chart and its loading placeholder in a window.
Item {
    id: stage

    width: 700
    height: 700

    TestCase {
        name: "DashboardBurnDownChart"
        when: windowShown

        Component {
            id: chartComponent

            BurnDownChart {
                width: 600
                monthKey: "2026-03"
                daysInMonth: 31
            }
        }

        Component {
            id: loadingComponent

            BurnDownChartLoading {
                width: 600
            }
        }


        function points(amounts: var): var {
            return amounts.map((amount, i) => Qt.point(i + 1, amount));
        }

        BurnDownChartModel {
            id: probe
        }

        function test_1_revealPlaysOncePerLaunch() {
            // Another test of this run may have shown a chart already.
            const played = probe.revealPlayed();
            const first = createTemporaryObject(chartComponent, stage, { points: points([10, 20]), budget: 100, day: 2 });
            if (!played)
                verify(first.revealProgress < 1, "the first chart uncovers its line");
            verify(probe.revealPlayed());
            tryCompare(first, "revealProgress", 1);
            const second = createTemporaryObject(chartComponent, stage, { points: points([10, 20]), budget: 100, day: 2 });
            compare(second.revealProgress, 1);
        }

        function test_layoutAndLabels() {
            const chart = createTemporaryObject(chartComponent, stage, {
                points: points([500, 900, 1300, 1700, 2100]), budget: 2000, day: 5 });
            compare(chart.objectName, "burn-down-chart");
            compare(findChild(chart, "burnDownPlot").height, 150);
            const labels = findChild(chart, "burnDownLabels");
            compare(labels.y, 156);
            compare(labels.height, 15);
            const legend = findChild(chart, "burnDownLegend");
            compare(legend.y, 181);
            compare(chart.implicitHeight, 181 + legend.height);

            verify(findChild(chart, "burnDownOverBadge").visible);
            compare(chart.model.values.overText, "$100 over");
            compare(chart.lineColor, Theme.page.negative);
            verify(findChild(chart, "burnDownBudgetLegend").visible);
            verify(findChild(chart, "burnDownTodayLabel").visible);
            verify(chart.Accessible.name.startsWith("Cumulative spend "));
            verify(chart.Accessible.name.endsWith(" budget"));
            // The dot sits on today's total.
            const dot = findChild(chart, "burnDownDot");
            compare(dot.x + dot.width / 2, 600 * 4 / 30);
        }

        function test_noBudget() {
            const chart = createTemporaryObject(chartComponent, stage, { points: points([0, 0, 0]), budget: 0, day: 3 });
            verify(!findChild(chart, "burnDownOverBadge").visible);
            verify(!findChild(chart, "burnDownBudgetLegend").visible);
            verify(!findChild(chart, "burnDownCrossingLabel").visible);
            compare(chart.lineColor, Theme.page.positive);
            verify(chart.Accessible.name.endsWith(" this month"));
        }

        function test_lastDayOfTheMonth() {
            const amounts = [];
            for (let d = 1; d <= 31; ++d)
                amounts.push(d * 10);
            const chart = createTemporaryObject(chartComponent, stage, { points: points(amounts), budget: 1000, day: 31 });
            verify(!findChild(chart, "burnDownTodayLabel").visible);
            const end = findChild(chart, "burnDownEndLabel");
            compare(end.children[0].visible, true);
            compare(end.children[0].text, "today");
            compare(end.children[1].text, " \u00B7 ");
            compare(end.children[2].text, "Mar 31");
        }

        function meets(a: Item, b: Item): bool {
            const ra = a.mapToItem(stage, 0, 0, a.width, a.height);
            const rb = b.mapToItem(stage, 0, 0, b.width, b.height);
            return ra.x < rb.x + rb.width && rb.x < ra.x + ra.width;
        }

        // Narrow charts, as with a side panel open: the crossing label keeps clear of the 1st and of
        // today, or is left out when there is no room between them.
        function test_crossingLabelKeepsClearOfTheDayLabels_data() {
            return [
                { tag: "wide, over on the 5th", width: 600, day: 19, crossing: 5 },
                { tag: "panel open, over on the 5th", width: 420, day: 19, crossing: 5 },
                { tag: "narrow, over on the 5th", width: 300, day: 19, crossing: 5 },
                { tag: "narrow, over on the 2nd, late in the month", width: 360, day: 27, crossing: 2 },
            ];
        }

        function test_crossingLabelKeepsClearOfTheDayLabels(data) {
            const amounts = [];
            for (let d = 1; d <= data.day; ++d)
                amounts.push(d < data.crossing ? 100 : 3000);
            const chart = createTemporaryObject(chartComponent, stage, {
                width: data.width, points: points(amounts), budget: 2000, day: data.day });
            const crossing = findChild(chart, "burnDownCrossingLabel");
            const start = findChild(chart, "burnDownStartLabel");
            const today = findChild(chart, "burnDownTodayLabel");
            if (data.width >= 600)
                verify(crossing.visible, "a wide chart has room for the crossing");
            if (!crossing.visible)
                return;
            verify(!meets(crossing, start), "the crossing label meets the 1st");
            verify(!meets(crossing, today), "the crossing label meets today");
        }

        function test_loadingPlaceholder() {
            const placeholder = createTemporaryObject(loadingComponent, stage);
            compare(placeholder.objectName, "burn-down-chart");
            compare(placeholder.height, 150);
            compare(placeholder.Accessible.name, "Loading daily spending");
        }
    }
}
