pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtTest
import Fenlark.Ui

// Drives a kit menu with a submenu through the application's dropdown presenter, the way a user
// does: open from the trigger, then arrows, Right and Left, Return and Escape.
Item {
    id: root

    width: 640
    height: 480

    TestCase {
        id: testCase

        name: "DropdownKeyboard"
        when: windowShown

        Component {
            id: hostComponent

            Item {
                id: host

                property var chosen: []
                // The menu's rows by text, filled in as the panels make them.
                property var rows: ({})
                property alias trigger: trigger

                function choose(text: string): void {
                    chosen = chosen.concat([text]);
                }

                function remember(row: Item, text: string): void {
                    const copy = Object.assign({}, rows);
                    copy[text] = row;
                    rows = copy;
                }

                width: 640
                height: 480

                WebMenu {
                    id: trigger

                    x: 200
                    y: 40
                    width: 120
                    height: 32

                    content: Component {
                        ColumnLayout {
                            spacing: 0

                            MenuItemRow {
                                id: alpha

                                text: "Alpha"
                                onAction: host.choose(text)
                                Component.onCompleted: host.remember(alpha, text)
                            }

                            MenuItemRow {
                                id: disabled

                                text: "Disabled"
                                enabled: false
                                onAction: host.choose(text)
                                Component.onCompleted: host.remember(disabled, text)
                            }

                            MenuItemRow {
                                id: beta

                                text: "Beta"
                                onAction: host.choose(text)
                                Component.onCompleted: host.remember(beta, text)
                            }

                            SubmenuItem {
                                id: more

                                text: "More"
                                Component.onCompleted: host.remember(more, text)

                                content: Component {
                                    ColumnLayout {
                                        spacing: 0

                                        MenuItemRow {
                                            id: gamma

                                            text: "Gamma"
                                            onAction: host.choose(text)
                                            Component.onCompleted: host.remember(gamma, text)
                                        }

                                        MenuItemRow {
                                            id: delta

                                            text: "Delta"
                                            onAction: host.choose(text)
                                            Component.onCompleted: host.remember(delta, text)
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        width: 120
                        height: 32
                        color: "grey"
                    }
                }
            }
        }

        function openMenu() {
            const host = createTemporaryObject(hostComponent, root);
            verify(host);
            mouseClick(host.trigger);
            tryVerify(() => host.trigger.isOpen);
            tryVerify(() => host.rows["Alpha"] !== undefined && host.rows["Alpha"].Window.window.visible);
            return host;
        }

        function highlighted(host): string {
            for (const text in host.rows) {
                if (host.rows[text].isHighlighted)
                    return text;
            }
            return "";
        }

        function cleanup(): void {
            DropdownPresenter.dismiss();
        }

        function test_panelOpensUnderTheTriggerWithRightEdgesAligned(): void {
            const host = openMenu();
            const panel = host.rows["Alpha"].Window.window;
            const triggerTopLeft = host.trigger.mapToGlobal(0, 0);
            compare(panel.x + panel.width, Math.round(triggerTopLeft.x + host.trigger.width));
            compare(panel.y, Math.round(triggerTopLeft.y + host.trigger.height + 4));
            verify(panel.width >= 128);
        }

        function test_arrowsSkipDisabledRowsAndWrap(): void {
            const host = openMenu();
            compare(highlighted(host), "");
            keyClick(Qt.Key_Down);
            compare(highlighted(host), "Alpha");
            keyClick(Qt.Key_Down);
            compare(highlighted(host), "Beta");
            keyClick(Qt.Key_Down);
            compare(highlighted(host), "More");
            keyClick(Qt.Key_Down);
            compare(highlighted(host), "Alpha");
            keyClick(Qt.Key_Up);
            compare(highlighted(host), "More");
        }

        function test_submenuOpensOnRightAndClosesOnLeft(): void {
            const host = openMenu();
            keyClick(Qt.Key_Up);
            compare(highlighted(host), "More");
            keyClick(Qt.Key_Right);
            tryVerify(() => DropdownPresenter.submenuAnchor !== null);
            tryVerify(() => host.rows["Gamma"] !== undefined && host.rows["Gamma"].isHighlighted);

            // The submenu sits right of the main panel.
            const panel = host.rows["Alpha"].Window.window;
            const submenu = host.rows["Gamma"].Window.window;
            tryVerify(() => submenu.visible);
            compare(submenu.x, panel.x + panel.width + 4);

            keyClick(Qt.Key_Down);
            verify(host.rows["Delta"].isHighlighted);
            // A submenu row's choice leaves both panels open.
            keyClick(Qt.Key_Return);
            compare(host.chosen, ["Delta"]);
            verify(host.trigger.isOpen);
            verify(DropdownPresenter.submenuAnchor !== null);

            keyClick(Qt.Key_Left);
            compare(DropdownPresenter.submenuAnchor, null);
            verify(host.trigger.isOpen);
            verify(host.rows["More"].isHighlighted);
        }

        function test_returnChoosesAndClosesTheMenu(): void {
            const host = openMenu();
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(host.chosen, ["Beta"]);
            verify(!host.trigger.isOpen);
            compare(DropdownPresenter.openAnchor, null);
        }

        function test_escapeClosesTheSubmenuThenTheMenu(): void {
            const host = openMenu();
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Right);
            tryVerify(() => DropdownPresenter.submenuAnchor !== null);
            keyClick(Qt.Key_Escape);
            compare(DropdownPresenter.submenuAnchor, null);
            verify(host.trigger.isOpen);
            keyClick(Qt.Key_Escape);
            verify(!host.trigger.isOpen);
            compare(host.chosen, []);
        }

        function test_keysGoToTheWindowOnceTheMenuIsClosed(): void {
            const host = openMenu();
            keyClick(Qt.Key_Escape);
            verify(!host.trigger.isOpen);
            // Nothing is highlighted or chosen by keys after closing.
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(host.chosen, []);
        }

        function test_triggerTogglesAndAClickOutsideCloses(): void {
            const host = openMenu();
            mouseClick(host.trigger);
            verify(!host.trigger.isOpen);
            mouseClick(host.trigger);
            tryVerify(() => host.trigger.isOpen);
            mouseClick(host, 20, 400);
            verify(!host.trigger.isOpen);
        }

        function test_clickingARowChoosesItAndCloses(): void {
            const host = openMenu();
            mouseClick(host.rows["Alpha"]);
            compare(host.chosen, ["Alpha"]);
            verify(!host.trigger.isOpen);
        }

        function test_aDisabledRowIgnoresClicks(): void {
            const host = openMenu();
            mouseClick(host.rows["Disabled"]);
            compare(host.chosen, []);
            verify(host.trigger.isOpen);
        }
    }
}
