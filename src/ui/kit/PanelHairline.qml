pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The 1-point rule between a bar and the content above or below it, or between a page's rows
// (`isPageRule`, in the page's divider colour); as wide as it is made.
Rectangle {
    property bool isPageRule: false

    implicitHeight: Kit.hairlineWidth
    height: Kit.hairlineWidth
    color: isPageRule ? Theme.page.divider : Theme.hairline
}
