pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The small uppercase caption above an edit-form field, verbatim, 1 point of tracking, in the
// secondary text colour at 72 %.
Text {
    textFormat: Text.PlainText
    color: Theme.editFieldLabel
    font: Theme.tracked(Theme.textFontSized(Theme.Body, Kit.editFieldLabelSize, Font.Medium),
                        Kit.editFieldLabelTracking, true)
}
