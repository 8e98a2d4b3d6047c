#pragma once

#include <Qt>

namespace fenlark::ui {

// When Escape empties a search field instead of going on to the window: only a plain Escape, in
// the field's own key window with no sheet over it, while this very field is being edited and
// holds text, and while no dropdown panel other than the field's own has the keyboard.
class SearchEscapeRule
{
public:
    struct Input
    {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        // The field is in a window, the event belongs to it, and it is the key window.
        bool fieldInWindow = false;
        bool eventInFieldWindow = false;
        bool fieldWindowIsKey = false;
        bool fieldWindowHasSheet = false;
        bool textEmpty = true;
        // The window's text editor being edited lies inside this field's box.
        bool editorInsideField = false;
        // The dropdown presenter's panels and whether the field's window is one of them.
        bool dropdownOpen = false;
        bool fieldWindowIsDropdown = false;
        bool submenuOpen = false;
        bool fieldWindowIsSubmenu = false;
    };

    static bool shouldClearOnEscape(const Input &input);
};

} // namespace fenlark::ui
