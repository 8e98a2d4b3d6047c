pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A toggle inside a dropdown menu: a menu row whose check mark shows while on. The owner keeps
// the state: choosing the row asks for the opposite through `toggled`.
MenuItemRow {
    id: root

    signal toggled(bool checked)

    hasCheckColumn: true
    Accessible.checkable: true
    Accessible.checked: checked
    onAction: toggled(!checked)
}
