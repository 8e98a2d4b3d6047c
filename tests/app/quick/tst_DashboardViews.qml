pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Dashboard

// The dashboard's views driven in a window: the hero's count-up plays once and waits for a
// ready figure, and a needs-attention row asks for its destination.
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

            MacDashboardHero {
                width: 800
                heroState: "safe"
                amount: 1234.5
                tone: "positive"
                monthBudgetLabel: "March budget"
                statusLine: "remaining \u00B7 16 days left"
                hasBudgetStats: true
                hasBudget: true
                percentUsedText: "45%"
                budgetUsedText: "of $2,400 used"
                day: 15
                daysInMonth: 31
                monthShort: "Mar"
            }
        }

        Component {
            id: attentionComponent

            MacDashboardAttentionSection {
                width: 500
                title: "Needs attention \u00B7 2"
                model: ListModel {
                    ListElement {
                        itemId: "over-groceries"; iconName: "alert-triangle"; tone: "negative"
                        title: "Groceries is over budget"; subtitle: "$420 of $400"; showsDivider: true
                    }
                    ListElement {
                        itemId: "budget-draft"; iconName: "sparkles"; tone: "muted"
                        title: "April budget is ready"; subtitle: "Review the proposal"; showsDivider: false
                    }
                }
            }
        }

        SignalSpy {
            id: startedSpy
        }

        SignalSpy {
            id: openedSpy
        }

        function test_countUpPlaysOnce(): void {
            const first = createTemporaryObject(heroComponent, stage, { countUpPlayed: false });
            startedSpy.target = first;
            startedSpy.signalName = "countUpStarted";
            startedSpy.clear();
            let countUp = findChild(first, "heroCountUp");
            verify(countUp);
            compare(startedSpy.count, 1);
            verify(countUp.isCounting);
            verify(countUp.value < 1234.5);
            tryVerify(() => !countUp.isCounting, 2000);
            compare(countUp.value, 1234.5);
            const final = MacDashViewRules.heroAmountParts(1234.5, "");
            compare(findChild(first, "heroAmountWhole").text, final.whole);
            compare(findChild(first, "heroAmountFraction").text, final.fraction);

            // The page records the played count-up; the next hero starts at its figure.
            const again = createTemporaryObject(heroComponent, stage, { countUpPlayed: true });
            startedSpy.target = again;
            startedSpy.clear();
            countUp = findChild(again, "heroCountUp");
            compare(countUp.progress, 1);
            verify(!countUp.isCounting);
            compare(startedSpy.count, 0);
        }

        function test_loadingFigureCountsUpWhenReady(): void {
            const hero = createTemporaryObject(heroComponent, stage, { heroState: "loading", countUpPlayed: false });
            startedSpy.target = hero;
            startedSpy.signalName = "countUpStarted";
            startedSpy.clear();
            verify(findChild(hero, "hero-amount-loading").visible);
            compare(findChild(hero, "heroCountUp"), null);
            compare(startedSpy.count, 0);

            hero.heroState = "over";
            hero.suffix = "over";
            tryVerify(() => findChild(hero, "heroCountUp") !== null);
            compare(startedSpy.count, 1);
            verify(!findChild(hero, "hero-amount-loading").visible);
            const countUp = findChild(hero, "heroCountUp");
            tryVerify(() => !countUp.isCounting, 2000);
            verify(findChild(hero, "heroAmountFraction").text.endsWith(" over"));
        }

        function test_attentionRowOpensItsDestination(): void {
            const section = createTemporaryObject(attentionComponent, stage);
            openedSpy.target = section;
            openedSpy.signalName = "opened";
            openedSpy.clear();
            const draftRow = findChild(section, "attention-budget-draft");
            verify(draftRow);
            verify(!draftRow.showsDivider);
            verify(findChild(section, "attention-over-groceries").showsDivider);
            mouseClick(draftRow);
            compare(openedSpy.count, 1);
            compare(openedSpy.signalArguments[0][0], 1);
        }
    }
}
