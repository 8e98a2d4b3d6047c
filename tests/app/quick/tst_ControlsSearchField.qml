pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtTest
import Fenlark.Ui

// Escape empties a search that is being edited and holds text, and goes no further; otherwise it
// goes on to the window, or to an open dropdown menu.
Item {
    id: root

    property int windowEscapes: 0
    // The search field inside the dropdown panel, once the panel made it.
    property var menuSearch: null

    width: 640
    height: 480

    // Stands for the window's own Escape handling (side panels).
    Shortcut {
        sequence: "Esc"
        onActivated: root.windowEscapes += 1
    }

    TestCase {
        id: testCase

        name: "ControlsSearchField"
        when: windowShown

        Component {
            id: fieldsComponent

            Column {
                property alias first: first
                property alias second: second
                property alias plain: plain

                x: 20
                y: 20
                width: 400
                spacing: 12

                WebSearchField {
                    id: first

                    width: 400
                    prompt: "Search transactions..."
                }

                WebSearchField {
                    id: second

                    width: 400
                    prompt: "Search"
                    style: WebSearchFieldStyle.Pill
                }

                TextInput {
                    id: plain

                    width: 400
                    height: 30
                }
            }
        }

        Component {
            id: menuWithSearch

            ColumnLayout {
                spacing: 0

                WebSearchField {
                    id: menuSearchField

                    Layout.preferredWidth: 220
                    prompt: "Filter"
                    style: WebSearchFieldStyle.Menu
                    autoFocus: true
                    Component.onCompleted: root.menuSearch = menuSearchField
                    Component.onDestruction: root.menuSearch = null
                }

                MenuItemRow {
                    text: "Groceries"
                }
            }
        }

        Component {
            id: triggerComponent

            Rectangle {
                property alias anchor: anchor

                x: 300
                y: 300
                width: 100
                height: 30

                ScreenAnchor {
                    id: anchor
                }

                ScreenAnchorReader {
                    anchors.fill: parent
                    anchor: anchor
                }
            }
        }

        function makeFields() {
            const fields = createTemporaryObject(fieldsComponent, root);
            verify(fields);
            return fields;
        }

        function editing(field, text: string): void {
            field.focusField();
            field.text = text;
            verify(field.isFocused);
        }

        function init(): void {
            root.windowEscapes = 0;
        }

        function cleanup(): void {
            DropdownPresenter.dismiss();
        }

        function test_escapeEmptiesTheEditedSearchAndGoesNoFurther(): void {
            const fields = makeFields();
            editing(fields.first, "coffee");
            keyClick(Qt.Key_Escape);
            compare(fields.first.text, "");
            verify(fields.first.isFocused);
            compare(root.windowEscapes, 0);

            // With the search empty, Escape goes on to the window.
            keyClick(Qt.Key_Escape);
            compare(root.windowEscapes, 1);
        }

        function test_modifiedEscapeIsLeftAlone(): void {
            const fields = makeFields();
            editing(fields.first, "coffee");
            keyClick(Qt.Key_Escape, Qt.ShiftModifier);
            compare(fields.first.text, "coffee");
        }

        function test_onlyTheSearchBeingEditedClears(): void {
            const fields = makeFields();
            fields.first.text = "rent";
            editing(fields.second, "coffee");
            keyClick(Qt.Key_Escape);
            compare(fields.second.text, "");
            compare(fields.first.text, "rent");
        }

        function test_escapeInAnotherTextFieldLeavesTheSearchesAlone(): void {
            const fields = makeFields();
            fields.first.text = "rent";
            fields.plain.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(fields.first.text, "rent");
            compare(root.windowEscapes, 1);
        }

        function test_theCapsuleClearButtonShowsOnlyWithText(): void {
            const fields = makeFields();
            const clear = findChild(fields.second, "clearSearch");
            verify(clear);
            verify(!clear.visible);
            fields.second.text = "rent";
            verify(clear.visible);
            mouseClick(clear);
            compare(fields.second.text, "");
            verify(!clear.visible);
        }

        function test_anOpenDropdownTakesEscapeFromTheWindowsSearch(): void {
            const fields = makeFields();
            const trigger = createTemporaryObject(triggerComponent, root);
            editing(fields.first, "coffee");
            DropdownPresenter.present(menuWithSearch, trigger.anchor, true, DropdownAlignment.Trailing, 0, 0, 4,
                                         4, 12, false);
            verify(DropdownPresenter.openAnchor !== null);
            // The main window keeps the keyboard: the dropdown closes, the search keeps its text.
            fields.first.focusField();
            keyClick(Qt.Key_Escape);
            compare(DropdownPresenter.openAnchor, null);
            compare(fields.first.text, "coffee");
            compare(root.windowEscapes, 0);
        }

        function test_aSearchInTheDropdownClearsFirstThenTheDropdownCloses(): void {
            const trigger = createTemporaryObject(triggerComponent, root);
            DropdownPresenter.present(menuWithSearch, trigger.anchor, false, DropdownAlignment.Leading, 0, 0, 4,
                                         0, 16, true);
            tryVerify(() => root.menuSearch !== null && root.menuSearch.isFocused);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            compare(root.menuSearch.text, "ab");

            keyClick(Qt.Key_Escape);
            compare(root.menuSearch.text, "");
            verify(DropdownPresenter.openAnchor !== null);

            keyClick(Qt.Key_Escape);
            compare(DropdownPresenter.openAnchor, null);
            compare(root.windowEscapes, 0);
        }
    }
}
