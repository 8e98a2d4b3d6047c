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
