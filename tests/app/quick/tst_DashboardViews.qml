pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Dashboard
import Fenlark.Ui

// The dashboard hero driven in a window: its count-up plays once and waits for a ready figure.
// (The page with its attention rows and the draft sheet are driven with their real models in
// tests/features/dashboard/views.)
Item {
    id: stage

    width: 900
    height: 700

    TestCase {
        id: testCase

        name: "DashboardViews"
        when: windowShown

        Component {
            id: heroComponent

            DashboardHero {
                // Counted here: the first count-up starts while the hero is being made.
                property int starts: 0

                width: 800
                heroState: DashboardPageModel.HeroSafe
                amount: 1234.5
                tone: PageTone.Positive
                monthBudgetLabel: "March budget"
                statusLine: "remaining \u00B7 16 days left"
                hasBudgetStats: true
                hasBudget: true
                percentUsedText: "45%"
                budgetUsedText: "of $2,400 used"
                day: 15
                daysInMonth: 31
                monthKey: "2026-03"
                onCountUpStarted: starts += 1
            }
        }

        function test_countUpPlaysOnce(): void {
            const first = createTemporaryObject(heroComponent, stage, { countUpPlayed: false });
            let countUp = findChild(first, "heroCountUp");
            verify(countUp);
            compare(first.starts, 1);
            verify(countUp.isCounting);
            verify(countUp.value < 1234.5);
            tryVerify(() => !countUp.isCounting, 2000);
            compare(countUp.value, 1234.5);
            const expected = DashViewRules.heroAmountParts(1234.5, "");
            compare(findChild(first, "heroAmountWhole").text, expected.whole);
            compare(findChild(first, "heroAmountFraction").text, expected.fraction);

            // The page records the played count-up; the next hero starts at its figure.
            const again = createTemporaryObject(heroComponent, stage, { countUpPlayed: true });
            countUp = findChild(again, "heroCountUp");
            compare(countUp.progress, 1);
            verify(!countUp.isCounting);
            compare(again.starts, 0);
        }

        function test_loadingFigureCountsUpWhenReady(): void {
            const hero = createTemporaryObject(heroComponent, stage, { heroState: DashboardPageModel.HeroLoading, countUpPlayed: false });
            const countUp = findChild(hero, "heroCountUp");
            verify(findChild(hero, "hero-amount-loading").visible);
            verify(!countUp.visible);
            compare(hero.starts, 0);

            hero.suffix = "over";
            hero.heroState = DashboardPageModel.HeroOver;
            verify(countUp.visible);
            compare(hero.starts, 1);
            verify(countUp.isCounting);
            verify(!findChild(hero, "hero-amount-loading").visible);
            tryVerify(() => !countUp.isCounting, 2000);
            verify(findChild(hero, "heroAmountFraction").text.endsWith(" over"));
        }
    }
}
