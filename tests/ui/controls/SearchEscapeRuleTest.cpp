/*
 * Checks the decision whether Escape clears a search field, as a pure function of an Input that
 * describes the key, the windows and the editor. clearing() builds the one state in which the
 * answer is yes, a case's change function alters it, and the test compares the rule's answer with
 * the expected one. A case that expects false therefore shows that its altered flag alone is
 * enough to stop the clearing.
 */
#include "ui/controls/SearchEscapeRule.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::SearchEscapeRule;

namespace {

using Input = SearchEscapeRule::Input;

// A plain Escape in the field's key window while the field is edited and holds text, no dropdown.
Input clearing()
{
    // Modifiers and the sheet, dropdown and submenu flags keep Input's defaults. The unchanged
    // first case expects true, so those defaults must not block clearing.
    Input input;
    input.key = Qt::Key_Escape;
    input.fieldInWindow = true;
    input.eventInFieldWindow = true;
    input.fieldWindowIsKey = true;
    input.textEmpty = false;
    input.editorInsideField = true;
    return input;
}

struct RuleCase : NamedCase
{
    // Edits a fresh copy of the baseline, so a case states just its difference and cannot affect
    // the next one.
    std::function<void(Input &)> change;
    bool clears;
};

class EscapeRule : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(EscapeRule, ClearsOnlyItsOwnEditedSearch)
{
    Input input = clearing();
    GetParam().change(input);
    EXPECT_EQ(SearchEscapeRule::shouldClearOnEscape(input), GetParam().clears);
}

// The leading string of a case fills its NamedCase base. CaseName is GoogleTest's name generator
// here, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeRule,
    ::testing::Values(
        RuleCase{"editedSearchWithText", [](Input &) {}, true},
        RuleCase{"emptyText", [](Input &i) { i.textEmpty = true; }, false},
        RuleCase{"otherKey", [](Input &i) { i.key = Qt::Key_Return; }, false},
        RuleCase{"shiftHeld", [](Input &i) { i.modifiers = Qt::ShiftModifier; }, false},
        RuleCase{"controlHeld", [](Input &i) { i.modifiers = Qt::ControlModifier; }, false},
        RuleCase{"altHeld", [](Input &i) { i.modifiers = Qt::AltModifier; }, false},
        RuleCase{"metaHeld", [](Input &i) { i.modifiers = Qt::MetaModifier; }, false},
        RuleCase{"keypadFlagDoesNotMatter", [](Input &i) { i.modifiers = Qt::KeypadModifier; }, true},
        RuleCase{"fieldInNoWindow", [](Input &i) { i.fieldInWindow = false; }, false},
        RuleCase{"eventForAnotherWindow", [](Input &i) { i.eventInFieldWindow = false; }, false},
        RuleCase{"windowNotKey", [](Input &i) { i.fieldWindowIsKey = false; }, false},
        RuleCase{"sheetOverTheWindow", [](Input &i) { i.fieldWindowHasSheet = true; }, false},
        // Another text field of the window is being edited.
        RuleCase{"otherFieldEdited", [](Input &i) { i.editorInsideField = false; }, false},
        // A dropdown is open and the main window is key: the dropdown takes Escape.
        RuleCase{"dropdownOpenElsewhere", [](Input &i) { i.dropdownOpen = true; }, false},
        RuleCase{"fieldInTheOpenDropdown",
                 [](Input &i) {
                     // An open dropdown takes Escape from the main window, but not from a field
                     // that lies in the dropdown itself.
                     i.dropdownOpen = true;
                     i.fieldWindowIsDropdown = true;
                 },
                 true},
        RuleCase{"fieldInTheOpenSubmenu",
                 [](Input &i) {
                     i.dropdownOpen = true;
                     i.submenuOpen = true;
                     i.fieldWindowIsSubmenu = true;
                 },
                 true},
        RuleCase{"submenuOpenButFieldElsewhere",
                 [](Input &i) {
                     // Neither fieldWindowIsDropdown nor fieldWindowIsSubmenu is set, so the open
                     // menus keep the key.
                     i.dropdownOpen = true;
                     i.submenuOpen = true;
                 },
                 false}),
    CaseName{});

} // namespace
