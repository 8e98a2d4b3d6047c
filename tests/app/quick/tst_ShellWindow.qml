pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Shell

// The signed-in window driven like a person would: sidebar clicks, menu shortcuts, panels and
// Escape.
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

        Component {
            id: extraHandlerComponent

            // Something shown after the panel that also closes on Escape, like a nested panel.
            EscapeHandler {
                property int escapes: 0

                onEscaped: escapes += 1
            }
        }

        Component {
            id: pagePanelComponent

            PageSidePanel {
                property int dismissals: 0

                height: 400
                onDismissed: dismissals += 1

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                }
            }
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

            mouseClick(findChild(view, "sidebar-row-savings"));
            compare(view.shell.selection, "savings");
            compare(findChild(view, "shell-title").text, "Savings");
            const page = findChild(view, "shell-placeholder-page");
            verify(page);
            verify(page.visible);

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
            account.choose("support");
            const toast = account.supportToast;
            tryVerify(() => toast.opened);
            compare(findChild(toast.contentItem, "support-toast-address").text, "https://fenlark.app/contact");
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

        function test_escapeClosesTheNewestPanelFirst(): void {
            const view = makeView();
            view.shell.quickAddNamed("account");
            const panel = findChild(view, "shell-panel-addAccount");
            verify(panel);
            tryCompare(panel.parent, "width", 520);
            verify(view.shell.panels.isGlobalPanelOpen);

            // Shown after the panel: the first Escape is its, the panel stays.
            const extra = createTemporaryObject(extraHandlerComponent, stage, { stack: view.shell.escapeStack });
            keyClick(Qt.Key_Escape);
            compare(extra.escapes, 1);
            verify(view.shell.slideOver.hasRoute);

            extra.destroy();
            wait(0);
            keyClick(Qt.Key_Escape);
            compare(view.shell.slideOver.hasRoute, false);
            tryVerify(() => findChild(view, "shell-panel-addAccount") === null);
            compare(view.shell.panels.isGlobalPanelOpen, false);
        }

        function test_pagePanelsCloseWithEscapeAndForTheAppWidePanel(): void {
            const view = makeView();
            const pagePanel = createTemporaryObject(pagePanelComponent, stage, { shell: view.shell });
            pagePanel.isPresented = true;
            compare(view.shell.panels.openPanelCount, 1);
            keyClick(Qt.Key_Escape);
            compare(pagePanel.isPresented, false);
            compare(pagePanel.dismissals, 1);
            compare(view.shell.panels.openPanelCount, 0);

            // The app-wide panel coming forward closes the page's own.
            pagePanel.isPresented = true;
            view.shell.quickAddNamed("category");
            compare(pagePanel.isPresented, false);
            compare(pagePanel.dismissals, 2);
            keyClick(Qt.Key_Escape);
            compare(view.shell.slideOver.hasRoute, false);
            // Pages go before the shell does.
            pagePanel.destroy();
        }

        function test_aCollapsedTransactionPanelResumes(): void {
            const view = makeView();
            keyClick(Qt.Key_N, Qt.ControlModifier);
            const panel = findChild(view, "shell-panel-addTransaction");
            verify(panel);
            // The slot opens to the route's width before its header takes clicks.
            tryCompare(panel.parent, "width", 504);
            mouseClick(findChild(view, "shell-collapse-panel"));
            const resume = findChild(view, "shell-resume-new-transaction");
            tryCompare(resume, "visible", true);
            // Escape has nothing to close while the panel is collapsed.
            keyClick(Qt.Key_Escape);
            verify(view.shell.globalPanel.newTransactionPresenter.hasRoute);
            mouseClick(resume);
            compare(view.shell.globalPanel.expandedSlot, GlobalSidePanel.NewTransaction);
            keyClick(Qt.Key_Escape);
            compare(view.shell.globalPanel.newTransactionPresenter.hasRoute, false);
        }
    }
}
