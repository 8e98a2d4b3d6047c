pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Ui

// The dashboard component kit driven in a window: sections, rows, badges, pace bar, pulse,
// filter pills, segmented toggle and hero stat.
Item {
    id: stage

    width: 700
    height: 700

    TestCase {
        id: testCase

        name: "DashboardKit"
        when: windowShown

        Component {
            id: sectionComponent

            PageSection {
                width: 400
                title: "Upcoming"
                trailingText: "$1,240"
            }
        }

        Component {
            id: rowsComponent

            Column {
                property alias plain: plainRow
                property alias button: buttonRow
                property alias selectedPlain: selectedPlainRow

                x: 100
                width: 400

                PageRow {
                    id: plainRow

                    width: parent.width
                    title: "Plain"
                    trailingText: "$1.00"
                    leading: PageRowIcon { lucide: "home" }
                }
                PageRow {
                    id: buttonRow

                    width: parent.width
                    interactive: true
                    title: "Button"
                    trailingText: "$2.00"
                    showsDivider: true
                    leading: PageRowIcon { lucide: "home" }
                }
                PageRow {
                    id: selectedPlainRow

                    width: parent.width
                    isSelected: true
                    title: "Selected"
                    leading: PageRowIcon { lucide: "home" }
                }
            }
        }

        Component {
            id: toggleComponent

            Item {
                property alias toggle: theToggle
                property var passedOn: []
                property string choice: "b"

                width: 400
                height: 100
                focus: true
                Keys.onPressed: (event) => passedOn.push(event.key)

                PageSegmentedToggle {
                    id: theToggle

                    focus: true
                    options: [{ value: "a", label: "A" }, { value: "b", label: "B" }, { value: "b", label: "B again" },
                              { value: "c", label: "C" }]
                    selection: parent.choice
                    accessibilityLabel: "Range"
                    onSelected: (value) => parent.choice = value
                }
            }
        }


        function test_sectionHeaderBand() {
            const section = createTemporaryObject(sectionComponent, stage);
            verify(section.headerHeight >= 28 + 4, "band of at least 28 points plus 4 below");
            const title = findChild(section, "sectionTitle");
            compare(title.text, "UPCOMING");
            compare(title.Accessible.name, "Upcoming");
            compare(title.y, 0);

            section.topPadding = 40;
            compare(title.y, 40);
            // No minimum band any more: just the texts under 40 points of padding.
            verify(section.headerHeight >= 40 + title.implicitHeight + 4);
            verify(section.headerHeight < 40 + 28 + 4);

            const action = findChild(section, "sectionAction");
            verify(!action.visible);
            section.actionLabel = "See all";
            verify(action.visible);
            compare(action.contentItem.font.weight, Font.ExtraBold);
            tryVerify(() => action.x > findChild(section, "sectionTrailing").x, 1000, "the link follows the trailing figure");
            let triggered = 0;
            section.actionTriggered.connect(() => ++triggered);
            mouseClick(action);
            compare(triggered, 1);
        }

        function test_rowWashAndAlignment() {
            const rows = createTemporaryObject(rowsComponent, stage);
            const plainTitle = findChild(rows.plain, "rowTitle");
            const buttonTitle = findChild(rows.button, "rowTitle");
            compare(buttonTitle.mapToItem(rows, 0, 0).x, plainTitle.mapToItem(rows, 0, 0).x);

            const wash = findChild(rows.button, "rowWash");
            verify(!wash.visible);
            mouseMove(rows.button, rows.button.width / 2, rows.button.height / 2);
            tryVerify(() => rows.button.isHovered);
            verify(wash.visible);
            compare(wash.radius, 14);
            compare(wash.x, -12);
            compare(wash.width, rows.button.width + 24);
            // The gap between the texts is part of the hit area.
            let activations = 0;
            rows.button.activated.connect(() => ++activations);
            mouseClick(rows.button, rows.button.width * 0.6, rows.button.height / 2);
            compare(activations, 1);

            // A plain row never hovers; selected, it has a square wash.
            mouseMove(rows.plain, rows.plain.width / 2, rows.plain.height / 2);
            verify(!rows.plain.isHovered);
            const plainWash = findChild(rows.selectedPlain, "rowWash");
            verify(plainWash.visible);
            compare(plainWash.radius, 0);
            compare(plainWash.x, 0);

            // The divider adds no height and lies on the bottom edge.
            compare(rows.button.height, rows.plain.height);
            const divider = findChild(rows.button, "rowDivider");
            verify(divider.visible);
            compare(divider.y + divider.height, rows.button.height);
            // 10 points above and below a 36-point badge; a message row keeps the 52-point minimum.
            compare(rows.plain.height, 56);
            const message = createTemporaryObject(messageComponent, stage);
            compare(message.height, 52);
        }

        Component {
            id: messageComponent

            PageMessageRow {
                width: 300
                text: "Nothing due"
            }
        }

        function test_rowSecondLine() {
            const rows = createTemporaryObject(rowsComponent, stage);
            const second = findChild(rows.plain, "rowSecondLine");
            verify(!second.visible);
            rows.plain.trailingSubtitleText = "of $500";
            verify(second.visible);
            compare(findChild(rows.plain, "rowSubtitle").text, "");
            rows.plain.trailingSubtitleText = "";
            rows.plain.subtitle = "Mar 5";
            verify(second.visible);
        }

        Component {
            id: emojiComponent

            PageRowEmoji {}
        }

        function test_emojiFallsBackToADot() {
            const badge = createTemporaryObject(emojiComponent, stage);
            const dot = findChild(badge, "emojiDot");
            verify(dot.visible);
            compare(dot.color, Theme.page.toneColor(PageTone.Muted));
            badge.color = "#6366F1";
            compare(dot.color, Qt.color("#6366F1"));
            badge.emoji = "🛒";
            verify(!dot.visible);
        }

        Component {
            id: paceComponent

            PagePaceBar {
                width: 200
                valueText: "$90 of $100"
                label: "Groceries"
            }
        }

        function test_paceBar() {
            const bar = createTemporaryObject(paceComponent, stage, { value: 90, max: 100 });
            compare(bar.effectiveTone, PageTone.Warning);
            compare(bar.accessibilityValue, "$90 of $100, near budget");
            const shape = findChild(bar, "leadingFillShape");
            tryCompare(shape, "width", 180);
            compare(shape.color, Theme.page.toneFillColor(PageTone.Warning));

            bar.value = 101;
            compare(bar.accessibilityValue, "$90 of $100, over budget");
            compare(bar.effectiveTone, PageTone.Negative);
            tryCompare(shape, "width", 200);

            bar.tone = PageTone.Positive;
            compare(bar.accessibilityValue, "$90 of $100");
            bar.max = 0;
            bar.tone = -1;
            compare(bar.effectiveTone, PageTone.Muted);
            tryCompare(shape, "visible", false);

            // A tiny fill is a pill no wider than itself.
            bar.max = 100;
            bar.value = 1;
            tryCompare(shape, "width", 2);
            compare(shape.radius, 1);
        }

        Component {
            id: pulseComponent

            Rectangle {
                id: pulsed

                property alias pulse: thePulse
                property bool reduce: false

                width: 50
                height: 10

                PagePulse {
                    id: thePulse

                    target: pulsed
                    low: 0.55
                    duration: 0.2
                    reduceMotion: pulsed.reduce
                }
            }
        }

        function test_pulse() {
            const still = createTemporaryObject(pulseComponent, stage, { reduce: true });
            verify(!still.pulse.running);
            wait(150);
            compare(still.opacity, 1);

            const pulsing = createTemporaryObject(pulseComponent, stage);
            verify(pulsing.pulse.dimmed);
            tryVerify(() => pulsing.opacity < 0.9);
        }

        Component {
            id: pillComponent

            PageFilterPill {
                text: "Needs review"
                tone: PageTone.Warning
            }
        }

        function test_filterPill() {
            const pill = createTemporaryObject(pillComponent, stage);
            const count = findChild(pill, "pillCount");
            verify(!count.visible);
            pill.count = 0;
            verify(count.visible);
            compare(count.text, "0");
            compare(count.color, Theme.page.toneColor(PageTone.Warning));
            compare(pill.height, 34);

            const hoverFill = findChild(pill, "pillHoverFill");
            const selectedFill = findChild(pill, "pillSelectedFill");
            compare(hoverFill.opacity, 0);
            verify(!selectedFill.visible);
            mouseMove(pill, pill.width / 2, pill.height / 2);
            verify(hoverFill.opacity < 1, "the hover fill fades in");
            tryCompare(hoverFill, "opacity", 1);
            compare(hoverFill.color, Theme.page.track);

            // Selected: inverted colours at once, hovered or not.
            pill.isSelected = true;
            verify(selectedFill.visible);
            compare(selectedFill.color, Theme.page.pillSelectedFill);
            compare(count.color, Theme.page.pillSelectedText);
            compare(pill.Accessible.selected, true);
        }

        function test_segmentedToggleKeys() {
            const host = createTemporaryObject(toggleComponent, stage);
            const toggle = host.toggle;
            toggle.forceActiveFocus();
            // Equal values: both segments drawn selected.
            verify(findChild(toggle, "segment1").isSelected);
            verify(findChild(toggle, "segment2").isSelected);
            verify(!findChild(toggle, "segment0").isSelected);

            keyClick(Qt.Key_Right); // from the first "b" to its twin
            compare(host.choice, "b");
            keyClick(Qt.Key_Left);
            compare(host.choice, "a");
            keyClick(Qt.Key_Left);  // wraps to the last
            compare(host.choice, "c");
            keyClick(Qt.Key_Right); // wraps to the first
            compare(host.choice, "a");
            compare(host.passedOn.length, 0);

            // A selection that matches no option: nothing selected, keys pass on.
            host.choice = "zzz";
            for (let i = 0; i < 4; ++i)
                verify(!findChild(toggle, "segment" + i).isSelected);
            keyClick(Qt.Key_Right);
            compare(host.choice, "zzz");
            compare(host.passedOn, [Qt.Key_Right]);

            mouseClick(findChild(toggle, "segment0"));
            compare(host.choice, "a");
            compare(toggle.height, 36);
        }

        Component {
            id: statComponent

            PageHeroStat {
                width: 160
                label: "Safe to spend"
                value: "$4,218.55"
            }
        }

        function test_heroStat() {
            const stat = createTemporaryObject(statComponent, stage);
            compare(findChild(stat, "heroStatLabel").text, "SAFE TO SPEND");
            compare(stat.Accessible.name, "Safe to spend, $4,218.55");
            const figure = findChild(stat, "heroStatFigure");
            compare(figure.font.weight, Font.DemiBold);
            stat.size = PageHeroStat.Size.Medium;
            compare(stat.figureSize, 20);
        }
    }
}
