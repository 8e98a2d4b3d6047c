pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Shell

// The signed-in window driven like a person would: sidebar clicks and menu shortcuts. Its panels,
// which need the features' kinds, are driven in tests/shell.
Item {
    id: stage

    width: 1280
    height: 820

    TestCase {
        id: testCase

        name: "ShellWindow"
        when: windowShown

        Component {
            id: viewComponent

            WindowShellView {
                anchors.fill: parent
                shell: AuthenticatedShell {}
            }
        }

        // The first item of that name among the visible ones.
        function shownChild(item: Item, name: string): Item {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child.objectName === name)
                    return child;
                const found = shownChild(child, name);
                if (found)
                    return found;
            }
            return null;
        }

        function makeView(): WindowShellView {
            const view = createTemporaryObject(viewComponent, stage);
            verify(view);
            waitForRendering(view);
            return view;
        }

        function test_sidebarListsElevenSectionsAndSwitchesPages(): void {
            const view = makeView();
            const sections = ["dashboard", "review", "transactions", "accounts", "investments", "categories",
                              "recurring", "savings", "debt", "cashFlow", "analytics"];
            for (const section of sections)
                verify(findChild(view, "sidebar-row-" + section), section);
            verify(findChild(view, "sidebar-account"));
            compare(view.shell.selection, "dashboard");
            compare(findChild(view, "shell-title").text, "Dashboard");
            tryVerify(() => shownChild(view, "shell-placeholder-page") !== null);
            const dashboardPage = shownChild(view, "shell-placeholder-page");

            mouseClick(findChild(view, "sidebar-row-savings"));
            compare(view.shell.selection, "savings");
            compare(findChild(view, "shell-title").text, "Savings");
            // Made between frames; the dashboard's page stays too, hidden while another shows.
            tryVerify(() => shownChild(view, "shell-placeholder-page") !== null && shownChild(view, "shell-placeholder-page") !== dashboardPage,
                      5000, "the savings page is another");
            verify(!dashboardPage.visible);

            mouseClick(findChild(view, "sidebar-brand"));
            compare(view.shell.selection, "dashboard");
        }

        // A row's tooltip opens beside the row, level with it, not over the row below.
        function test_sidebarTooltipOpensBesideItsRow(): void {
            const view = makeView();
            view.animates = false;
            view.shell.isSidebarCollapsed = true;
            const row = findChild(view, "sidebar-row-savings");
            tryCompare(row, "width", 48);
            waitForRendering(view);
            mouseMove(row, row.width / 2, row.height / 2);
            tryVerify(() => row.hovered);
            const tip = row.toolTip;
            tryCompare(tip, "visible", true, 5000);
            compare(tip.text, "Savings Goals");
            verify(tip.x >= row.width, "x " + tip.x);
            verify(tip.y < row.height && tip.y + tip.height > 0, "y " + tip.y);
            tip.close();
        }

        // Support with no browser to open the page (none runs offscreen): the address shows in a
        // toast, to be copied.
        function test_supportWithoutABrowserShowsItsAddress(): void {
            const view = makeView();
            view.supportUrl = "https://fenlark.app/contact";
            const account = findChild(view, "sidebar-account");
            account.choose(() => account.openSupport());
            const toast = account.supportToast;
            tryVerify(() => toast.opened);
            compare(findChild(toast.contentItem, "browser-toast-address").text, "https://fenlark.app/contact");
            // Whole inside the window, as high as what it says.
            const copy = findChild(toast.contentItem, "browser-toast-copy");
            const bottom = copy.mapToItem(stage, 0, copy.height).y;
            verify(toast.height > 0 && toast.y + toast.height <= stage.height, "toast at " + toast.y + ", " + toast.height + " high");
            verify(bottom <= toast.y + toast.height, "its buttons end at " + bottom);
            verify(view.shell.toasts.isShowingAny);
            toast.close();
            tryVerify(() => !view.shell.toasts.isShowingAny);
        }

        function test_goShortcutsSelectSections(): void {
            const view = makeView();
            view.forceActiveFocus();
            keyClick(Qt.Key_3, Qt.ControlModifier);
            compare(view.shell.selection, "transactions");
            keyClick(Qt.Key_0, Qt.ControlModifier);
            compare(view.shell.selection, "cashFlow");
            compare(findChild(view, "shell-title").text, "Cash flow");
            keyClick(Qt.Key_Comma, Qt.ControlModifier);
            compare(view.shell.selection, "settings");
        }
    }
}
