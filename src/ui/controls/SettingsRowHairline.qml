pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The hairline a settings row draws in the gap above itself when another row of its section
// comes before it. Each row judges only its own place, so a section of hundreds of rows costs one
// pass, not one per row added.
Rectangle {
    id: root

    required property Item row
    // Whether a row comes before: in a section, the first row it shows sits at the top of its
    // rows (a hidden one is laid out by nobody); a list's delegate says so by its index.
    property bool follows: root.row.y > 0 && root.row.parent !== null && root.row.parent.objectName === "settingsSectionRows"

    visible: root.follows
    y: -1
    width: root.row.width
    height: 1
    color: Theme.desktop.border
}
