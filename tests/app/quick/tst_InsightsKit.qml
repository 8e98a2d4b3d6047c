pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Ui
import Fenlark.Insights

// The insights pages' shared views driven in a window: the counting figure, the header's
// loading note, the pulsing placeholder block, the note row, the change chip and the hero label.
Item {
    id: stage

    width: 600
    height: 400

    TestCase {
        name: "InsightsKit"
        when: windowShown

        Component {
            id: moneyComponent

            PageTweenedMoney {
                value: 1234.5
            }
        }

        function test_countingFigure() {
            const figure = createTemporaryObject(moneyComponent, stage);
            // A new figure shows its amount at once.
            compare(figure.text, "$1,235");
            compare(figure.Accessible.name, "$1,235");

            // Changed, it counts: the text starts from the old amount, the spoken name is the new.
            figure.value = 5000;
            compare(figure.Accessible.name, "$5,000");
            verify(figure.shownValue < 5000);
            compare(figure.text, PageKitRules.moneyText(PageMoneyStyle.Whole, figure.shownValue));

            figure.moneyStyle = PageMoneyStyle.ApproximateWhole;
            compare(figure.Accessible.name, "\u2248 $5,000");
        }

        Component {
            id: noteComponent

            MonthLoadingNote {
                monthName: "March"
            }
        }

        function test_loadingNote() {
            const loading = createTemporaryObject(noteComponent, stage, { loading: true });
            compare(loading.opacity, 1);
            compare(loading.Accessible.name, "Loading March\u2026");
            verify(!loading.Accessible.ignored);

            // Not loading: only the dot keeps its place, faded out and not announced.
            const idle = createTemporaryObject(noteComponent, stage, { loading: false });
            compare(idle.opacity, 0);
            verify(idle.Accessible.ignored);
            compare(idle.width, PageMetrics.loadingNoteDotSize);
        }

        Component {
            id: blockComponent

            Item {
                property alias grey: greyBlock
                property alias placeholder: placeholderBlock

                width: 300
                height: 40

                PageSkeletonBlock {
                    id: greyBlock
                }
                PageSkeletonBlock {
                    id: placeholderBlock

                    y: 20
                    width: 120
                    placeholder: true
                    blockOpacity: 0.7
                }
            }
        }

        function test_placeholderBlock() {
            const blocks = createTemporaryObject(blockComponent, stage);
            compare(blocks.grey.width, 300);
            compare(blocks.grey.color, Theme.page.skeleton);
            compare(blocks.placeholder.width, 120);
            compare(blocks.placeholder.color, DesktopControls.withOpacity(Theme.page.placeholder, 0.7));
            // The placeholder pulses on its own; the grey block stays still.
            compare(pulseOf(blocks.placeholder).running, true);
            compare(pulseOf(blocks.grey).running, false);
        }

        Component {
            id: noteRowComponent

            AnalyticsNoteRow {
                width: 400
                tone: PageTone.Negative
                title: "Dining is over budget"
            }
        }

        function test_noteRow() {
            const bare = createTemporaryObject(noteRowComponent, stage);
            // Without a note the title stands alone; never lower than 52 points; no line.
            compare(bare.height, PageMetrics.rowMinHeight);
            compare(findChild(bare, "noteRowNote").visible, false);
            compare(findChild(bare, "noteRowDivider").visible, false);
            compare(bare.Accessible.name, "Dining is over budget");

            const longNote = "$412.80 of $350.00 with 9 days left in March, and a note long enough to wrap onto a second line";
            const full = createTemporaryObject(noteRowComponent, stage, { note: longNote, showsDivider: true });
            verify(full.height > PageMetrics.rowMinHeight);
            verify(findChild(full, "noteRowNote").lineCount > 1);
            compare(findChild(full, "noteRowDivider").visible, true);
            compare(full.Accessible.name, "Dining is over budget, " + longNote);
        }

        Component {
            id: chipComponent

            AnalyticsChangeChipView {
                text: "(12%)"
                description: "(12%) vs last month: $200.00 to $176.00"
            }
        }

        function test_changeChip() {
            // Up is red on pink, whatever the text says; otherwise green on mint.
            const up = createTemporaryObject(chipComponent, stage, { isUp: true });
            compare(up.color, AnalyticsPalette.riskFill);
            const down = createTemporaryObject(chipComponent, stage, { isUp: false });
            compare(down.color, AnalyticsPalette.goodFill);
            compare(down.Accessible.name, "(12%) vs last month: $200.00 to $176.00");
        }

        Component {
            id: labelComponent

            AnalyticsHeroLabel {
                text: "Spent in March"
            }
        }

        function test_heroLabel() {
            const label = createTemporaryObject(labelComponent, stage);
            // Set in capitals, read as given.
            compare(label.font.capitalization, Font.AllUppercase);
            compare(label.Accessible.name, "Spent in March");
        }

        function pulseOf(block: Item): var {
            for (let i = 0; i < block.data.length; ++i) {
                if (block.data[i].dimmed !== undefined)
                    return block.data[i];
            }
            return null;
        }
    }
}
