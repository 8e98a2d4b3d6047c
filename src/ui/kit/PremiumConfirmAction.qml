pragma ComponentBehavior: Bound

import QtQml
import Fenlark.Ui

// One button of a confirmation sheet: its title, its look and what choosing it does.
QtObject {
    enum Style {
        Destructive,
        Primary,
        Neutral
    }

    required property string title
    property int style: PremiumConfirmAction.Neutral

    signal triggered()
}
