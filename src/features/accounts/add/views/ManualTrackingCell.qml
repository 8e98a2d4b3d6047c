pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The note that an account entered by hand is kept up by hand. Not a control.
Column {
    padding: AddAccountMetrics.rowPadding
    spacing: AddAccountMetrics.pillSpacing

    PremiumSectionLabel { text: qsTr("Tracking") }

    Text {
        objectName: "add-account-tracking"
        text: qsTr("Manual")
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline, Font.Medium)
    }
}
