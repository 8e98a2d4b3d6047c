pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Ui

// The web-styled controls as a user drives them: clicks, keys, and what they ask their owner.
Item {
    id: root

    property int windowEscapes: 0

    width: 800
    height: 600

    Shortcut {
        sequence: "Esc"
        onActivated: root.windowEscapes += 1
    }

    TestCase {
        id: testCase

        name: "ControlsWeb"
        when: windowShown

        Component {
            id: buttonComponent

            WebButton {
                x: 20
                y: 20
                title: "Save"
            }
        }

        Component {
            id: switchComponent

            WebSwitch {
                x: 20
                y: 20
                label: "Notifications"
            }
        }

        Component {
            id: fieldComponent

            WebTextField {
                x: 20
                y: 20
                width: 300
                accessibilityLabel: "Name"
            }
        }

        Component {
            id: selectComponent

            WebSelect {
                x: 200
                y: 40
                width: 200
                accessibilityLabel: "Currency"
                options: [
                    { value: "usd", label: "US dollar" },
                    { value: "eur", label: "Euro" },
                    { value: "eur2", label: "Euro" },
                ]
            }
        }

        Component {
            id: toggleComponent

            ThemePreferenceToggle {
                x: 20
                y: 20
            }
        }

        Component {
            id: pickerComponent

            SettingsColorPicker {
                x: 20
                y: 20
                width: 400
            }
        }

        Component {
            id: navComponent

            SettingsSectionNav {
                x: 20
                y: 20
                activeKey: "account"
                groups: [{ key: "you", label: "You", items: [
                    { key: "account", label: "Account", danger: false },
                    { key: "delete", label: "Delete account", danger: true },
                ] }]
            }
        }

        Component {
            id: actionRowComponent

            SettingActionRow {
                x: 20
                y: 20
                width: 400
                title: "Manage banks"
            }
        }

        Component {
            id: shareSheetComponent

            FileShareSheet {
                x: 20
                y: 20
                width: 420
            }
        }

        SignalSpy {
            id: spy
        }

        function make(component) {
            const control = createTemporaryObject(component, root);
            verify(control);
            return control;
        }

        function watch(target: QtObject, signalName: string): void {
            spy.clear();
            spy.target = target;
            spy.signalName = signalName;
        }

        function init(): void {
            root.windowEscapes = 0;
        }

        function cleanup(): void {
            DropdownPresenter.dismiss();
        }

        function test_buttonActsUnlessBusyOrDisabled(): void {
            const button = make(buttonComponent);
            watch(button, "action");
            mouseClick(button);
            compare(spy.count, 1);

            button.isBusy = true;
            mouseClick(button);
            compare(spy.count, 1);
            compare(button.opacity, 1);

            button.isBusy = false;
            button.isDisabled = true;
            mouseClick(button);
            compare(spy.count, 1);
            compare(button.opacity, 0.5);
        }

        function test_buttonSizeFollowsItsPaddingAndMinimumWidth(): void {
            const button = make(buttonComponent);
            compare(button.height, 36);
            const plainWidth = button.width;
            button.isBusy = true;
            // The spinner, 8 of spacing, and 4 less padding on each side; laid out on the next frame.
            tryCompare(button, "width", plainWidth + 16 + 8 - 8);
            button.minWidth = 400;
            tryCompare(button, "width", 400);
            button.size = WebButtonStyle.Hero;
            compare(button.height, 44);
        }

        function test_switchAsksForTheOppositeValue(): void {
            const control = make(switchComponent);
            watch(control, "toggled");
            mouseClick(control);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], true);
            // The owner keeps the value; nothing changes until it does.
            verify(!control.isOn);

            control.isDisabled = true;
            mouseClick(control);
            compare(spy.count, 1);
            compare(control.opacity, 0.5);
        }

        function test_textFieldSubmitsOnReturn(): void {
            const field = make(fieldComponent);
            watch(field, "submit");
            field.focusField();
            keyClick(Qt.Key_H);
            keyClick(Qt.Key_I);
            compare(field.text, "hi");
            keyClick(Qt.Key_Return);
            compare(spy.count, 1);
        }

        function test_textFieldEscapeRunsItsHandlerAndGoesNoFurther(): void {
            const field = make(fieldComponent);
            watch(field, "escaped");
            field.text = "draft";
            field.focusField();
            keyClick(Qt.Key_Escape);
            compare(spy.count, 1);
            // Without a handler the field changes nothing either.
            compare(field.text, "draft");
            verify(field.isFocused);
            compare(root.windowEscapes, 0);
        }

        function test_textFieldAutoFocusesAtOnce(): void {
            const field = createTemporaryObject(fieldComponent, root, { autoFocus: true });
            verify(field.isFocused);
        }

        function test_disabledTextFieldTakesNoInput(): void {
            const field = make(fieldComponent);
            field.isDisabled = true;
            mouseClick(field);
            keyClick(Qt.Key_X);
            compare(field.text, "");
            compare(field.opacity, 0.5);
        }

        function test_selectShowsTheChosenLabelAndAsksTheOwner(): void {
            const select = make(selectComponent);
            select.selection = "eur2";
            compare(select.currentLabel, "Euro");
            select.selection = "gbp";
            compare(select.currentLabel, "");

            watch(select, "select");
            mouseClick(select);
            tryVerify(() => DropdownPresenter.openAnchor !== null);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "eur");
            compare(DropdownPresenter.openAnchor, null);
            // The owner decides; the selection is not written by the control.
            compare(select.selection, "gbp");
        }

        function test_disabledSelectDoesNotOpen(): void {
            const select = make(selectComponent);
            select.isDisabled = true;
            mouseClick(select);
            compare(DropdownPresenter.openAnchor, null);
        }

        function test_themeToggleAsksOnlyForAnotherPreference(): void {
            const toggle = make(toggleComponent);
            toggle.selection = "light";
            watch(toggle, "select");
            mouseClick(findChild(toggle, "themeSegment_light"));
            compare(spy.count, 0);
            mouseClick(findChild(toggle, "themeSegment_dark"));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "dark");
        }

        function test_colourPickerChoosesAPresetExactlyAsListed(): void {
            const picker = make(pickerComponent);
            picker.value = "#ef4444";
            verify(!picker.isCustom);
            picker.value = "#123456";
            verify(picker.isCustom);
            watch(picker, "choose");
            // The first swatch is Red.
            mouseClick(picker, 18, 18);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "#EF4444");
        }

        function test_navigationReportsEveryClickEvenOnTheCurrentEntry(): void {
            const nav = make(navComponent);
            watch(nav, "select");
            mouseClick(findChild(nav, "settingsNavRow_account"));
            mouseClick(findChild(nav, "settingsNavRow_delete"));
            compare(spy.count, 2);
            compare(spy.signalArguments[0][0], "account");
            compare(spy.signalArguments[1][0], "delete");
        }

        function test_actionRowIgnoresClicksWhileBusyOrDisabled(): void {
            const row = make(actionRowComponent);
            watch(row, "action");
            mouseClick(row);
            compare(spy.count, 1);
            row.isBusy = true;
            mouseClick(row);
            compare(row.opacity, 1);
            row.isBusy = false;
            row.isDisabled = true;
            mouseClick(row);
            compare(spy.count, 1);
            compare(row.opacity, 0.55);
        }

        function test_shareSheetOffersTheFirstUrlAndClosesOnReturn(): void {
            const sheet = make(shareSheetComponent);
            sheet.items = ["sample", Qt.resolvedUrl("file:///tmp/report.csv")];
            compare(findChild(sheet, "shareSheetTitle").text, "report.csv");
            verify(findChild(sheet, "shareButton").visible);
            verify(findChild(sheet, "saveAsButton").visible);

            watch(sheet, "dismiss");
            sheet.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(spy.count, 1);
            mouseClick(findChild(sheet, "doneButton"));
            compare(spy.count, 2);
        }

        function test_shareSheetWithoutAFileOffersOnlyDone(): void {
            const sheet = make(shareSheetComponent);
            sheet.items = ["not a file"];
            compare(findChild(sheet, "shareSheetTitle").text, "Export");
            verify(!findChild(sheet, "shareButton").visible);
            verify(!findChild(sheet, "saveAsButton").visible);
            verify(findChild(sheet, "doneButton").visible);
        }
    }
}
