pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The uppercase label heading a group of fields, shown verbatim in capitals with 0.6 extra spacing.
Text {
    textFormat: Text.PlainText
    color: Theme.textSecondary
    font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), Kit.sectionLabelKerning, true)
}
