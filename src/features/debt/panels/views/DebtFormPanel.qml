pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Debt

// What the window's debt panels share: the properties their registration gives, and `view` made
// over the panel's form while the route carries one.
Item {
    id: panel

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property DebtPanelForms debtForms
    // The form the route carries, null while none; the view is made with `modelData` set to it.
    required property QtObject form
    required property Component view

    Repeater {
        model: panel.form ? [panel.form] : []
        delegate: panel.view
    }
}
