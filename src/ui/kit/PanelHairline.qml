pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The 1-point rule between a bar and the content above or below it; as wide as it is made.
Rectangle {
    implicitHeight: Kit.hairlineWidth
    height: Kit.hairlineWidth
    color: Theme.hairline
}
