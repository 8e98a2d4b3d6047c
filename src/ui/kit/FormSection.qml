pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A form's labelled section: its caption over what it holds (its children), as wide as the form.
Column {
    id: section

    required property string title

    width: parent ? parent.width : 0
    spacing: Kit.spacingLabel

    PremiumSectionLabel {
        text: section.title
    }
}
