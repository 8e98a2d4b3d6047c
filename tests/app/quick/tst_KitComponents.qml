pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Ui

// TestCase itself is invisible, so the components under test live on a visible stage.
Item {
    id: stage

    width: 600
    height: 600

    TestCase {
        id: testCase

        name: "KitComponents"
        when: windowShown

        Component {
            id: sheetComponent

            Item {
                id: host

                property alias sheet: confirm
                property var log: []

                anchors.fill: parent

                PremiumConfirmSheet {
                    id: confirm

                    title: "Delete this value?"
                    message: ""
                    actions: [
                        PremiumConfirmAction {
                            title: "Delete"
                            style: PremiumConfirmAction.Destructive
                            onTriggered: host.log.push("delete while open=" + confirm.visible)
                        },
                        PremiumConfirmAction {
                            title: "Archive"
                            style: PremiumConfirmAction.Primary
                            onTriggered: host.log.push("archive")
                        }
                    ]
                    onCancelled: host.log.push("cancel while open=" + confirm.visible)
                }
            }
        }

        // Made only while it is asked for, as the app's hosts make their sheets: its closing lets
        // it go, and with it the handlers declared here.
        Component {
            id: hostedSheetComponent

            Item {
                id: asker

                property bool asking: true
                property var log: []
                property var sheet: null

                anchors.fill: parent

                Repeater {
                    model: asker.asking ? 1 : 0

                    Item {
                        PremiumConfirmSheet {
                            id: hosted

                            visible: true
                            title: "Delete tag?"
                            actions: [
                                PremiumConfirmAction {
                                    title: "Delete tag"
                                    style: PremiumConfirmAction.Destructive
                                    onTriggered: asker.log.push("deleted")
                                }
                            ]
                            onCancelled: asker.log.push("cancelled")
                            onClosed: asker.asking = false
                            Component.onCompleted: asker.sheet = hosted
                        }
                    }
                }
            }
        }

        Component {
            id: toggleComponent

            SegmentedToggle {
                options: [{ value: "1M", label: "1M" }, { value: "1Y", label: "1Y" }]
                selection: "3M"
            }
        }

        Component {
            id: flowComponent

            FlowLayout {
                spacing: 8
                lineSpacing: 6

                Repeater {
                    model: 3

                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 20
                    }
                }
            }
        }

        Component {
            id: navComponent

            PremiumDetailNav {
                width: 400
                height: 200
                title: "Notifications"
            }
        }

        Component {
            id: footerComponent

            PremiumFormFooter {
                width: 400
                primaryTitle: "Save"
                cancelTitle: "Cancel"
            }
        }

        Component {
            id: ringComponent

            AllocationRing {
                width: 320
                slices: [{ kind: "stocks", weight: 1 }]
            }
        }

        SignalSpy {
            id: spy
        }

        function watch(target: QtObject, signalName: string): void {
            spy.target = null;
            spy.signalName = signalName;
            spy.target = target;
            spy.clear();
        }

        function buttonsOf(item: Item, names: var): var {
            const found = [];
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (names.indexOf(child.objectName) >= 0 && child.visible)
                    found.push(child);
                const nested = buttonsOf(child, names);
                for (let j = 0; j < nested.length; ++j)
                    found.push(nested[j]);
            }
            return found;
        }

        function test_confirmSheetListsActionsThenCancelAndActsBeforeClosing(): void {
            const host = createTemporaryObject(sheetComponent, stage);
            host.sheet.open();
            tryCompare(host.sheet, "opened", true);
            const buttons = buttonsOf(host.sheet.contentItem, ["confirmAction", "confirmCancel"]);
            compare(buttons.map(b => b.text).join("|"), "Delete|Archive|Cancel");
            compare(findChild(host.sheet.contentItem, "confirmMessage").visible, false);

            mouseClick(buttons[0]);
            compare(host.log, ["delete while open=true"]);
            tryCompare(host.sheet, "visible", false);

            host.sheet.open();
            tryCompare(host.sheet, "opened", true);
            mouseClick(buttonsOf(host.sheet.contentItem, ["confirmCancel"])[0]);
            compare(host.log, ["delete while open=true", "cancel while open=true"]);
            tryCompare(host.sheet, "visible", false);

            host.sheet.open();
            tryCompare(host.sheet, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(host.sheet, "visible", false);
            compare(host.log.length, 2, "Escape neither acts nor cancels");

            // Return confirms: the first action, the one the sheet asks about.
            for (const key of [Qt.Key_Return, Qt.Key_Enter]) {
                host.sheet.open();
                tryCompare(host.sheet, "opened", true);
                keyClick(key);
                tryCompare(host.sheet, "visible", false);
            }
            compare(host.log.slice(2), ["delete while open=true", "delete while open=true"]);

            // An alert lists its actions alone.
            host.sheet.showsCancel = false;
            host.sheet.open();
            tryCompare(host.sheet, "opened", true);
            compare(buttonsOf(host.sheet.contentItem, ["confirmAction", "confirmCancel"]).map(b => b.text).join("|"), "Delete|Archive");
        }

        // A host that lets its sheet go as it closes still gets the action, and the cancel.
        function test_aSheetLetGoAsItClosesStillActs(): void {
            for (const choice of ["confirmAction", "confirmCancel"]) {
                const asker = createTemporaryObject(hostedSheetComponent, stage);
                const sheet = asker.sheet;
                verify(sheet);
                tryCompare(sheet, "opened", true);
                mouseClick(buttonsOf(sheet.contentItem, [choice])[0]);
                compare(asker.log, [choice === "confirmAction" ? "deleted" : "cancelled"], choice);
                compare(asker.asking, false, choice);
            }
        }

        function test_segmentedToggleSelectsOnEveryClick(): void {
            const toggle = createTemporaryObject(toggleComponent, stage);
            const first = findChild(toggle, "segment0");
            const second = findChild(toggle, "segment1");
            verify(!first.isSelected && !second.isSelected, "a value that matches no option selects nothing");
            watch(toggle, "selected");
            mouseClick(second);
            compare(toggle.selection, "1Y");
            verify(second.isSelected);
            mouseClick(second);
            compare(spy.count, 2, "clicking the selected segment sets the value again");
            compare(toggle.implicitWidth, toggle.width, "a compact toggle keeps its own width");
        }

        function test_flowLayoutWrapsAtTheWidth_data() {
            return [
                { tag: "fits exactly", width: 136, third: Qt.point(96, 0), height: 20 },
                { tag: "one point short", width: 135, third: Qt.point(0, 26), height: 46 },
            ];
        }

        function test_flowLayoutWrapsAtTheWidth(data) {
            const flow = createTemporaryObject(flowComponent, stage, { width: data.width });
            tryCompare(flow, "implicitHeight", data.height);
            const third = flow.children[2];
            compare(Qt.point(third.x, third.y), data.third);
        }

        function test_detailNavPicksItsButton_data() {
            return [
                { tag: "panel root under a header", depth: 1, pushed: false, header: true, close: true, bar: false },
                { tag: "panel root", depth: 1, pushed: false, header: false, close: true, bar: true, back: false },
                { tag: "pushed", depth: 1, pushed: true, header: true, close: true, bar: true, back: true, signal: "dismiss" },
                { tag: "depth two", depth: 2, pushed: false, header: false, close: true, bar: true, back: true, signal: "closePanel" },
            ];
        }

        function test_detailNavPicksItsButton(data) {
            const nav = createTemporaryObject(navComponent, stage, {
                panelDepth: data.depth, isPushed: data.pushed, headerProvided: data.header, canClosePanel: data.close });
            compare(findChild(nav, "detailNavBar").visible, data.bar);
            if (!data.bar)
                return;
            const back = findChild(nav, "detailNavBack");
            compare(back.visible, data.back);
            compare(findChild(nav, "detailNavClose").visible, !data.back);
            if (data.back) {
                watch(nav, data.signal);
                mouseClick(back);
                compare(spy.count, 1);
            }
        }

        function test_footerIgnoresThePrimaryWhileSaving(): void {
            const footer = createTemporaryObject(footerComponent, stage, { isSaving: true });
            const primary = findChild(footer, "formFooterPrimary");
            verify(findChild(primary, "formButtonSpinner").visible);
            compare(primary.opacity, 1, "a save under way keeps the button at full strength");
            watch(footer, "primary");
            mouseClick(primary);
            compare(spy.count, 0);
            footer.isSaving = false;
            footer.isPrimaryDisabled = true;
            compare(primary.opacity, Kit.disabledOpacity, "a button that cannot act does not look pressable");
            mouseClick(primary);
            compare(spy.count, 0);
            footer.isPrimaryDisabled = false;
            compare(primary.opacity, 1);
            mouseClick(primary);
            compare(spy.count, 1);
            footer.showsPrimary = false;
            verify(!primary.visible);
        }

        function test_ringReportsTheKindUnderThePointerAndNoneOnLeaving(): void {
            const ring = createTemporaryObject(ringComponent, stage);
            watch(ring, "activeChange");
            mouseMove(ring, 150, 20);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "stocks");
            ring.activeKind = "stocks";
            mouseMove(ring, 140, 25);
            compare(spy.count, 1, "moving within the slice reports nothing");
            mouseMove(stage, 590, 590);
            tryCompare(spy, "count", 2);
            compare(spy.signalArguments[1][0], "");
        }
    }
}
