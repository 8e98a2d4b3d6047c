#include "ui/controls/SearchEscapeRule.h"

namespace fenlark::ui {

bool SearchEscapeRule::shouldClearOnEscape(const Input &input)
{
    if (input.key != Qt::Key_Escape)
        return false;
    // Keypad and other flags do not matter; a held Shift, Control, Alt or Meta does.
    if (input.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!input.fieldInWindow || !input.eventInFieldWindow || !input.fieldWindowIsKey)
        return false;
    if (input.fieldWindowHasSheet || input.textEmpty || !input.editorInsideField)
        return false;
    if (!input.dropdownOpen || input.fieldWindowIsDropdown)
        return true;
    return input.submenuOpen && input.fieldWindowIsSubmenu;
}

} // namespace fenlark::ui
