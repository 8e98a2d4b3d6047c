pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// The month could not be read: nothing is offered that may already exist, only another try.
MonthCloseCard {
    id: card

    signal retry()

    objectName: "monthclose-load-failed"

    Text {
        width: parent.width
        text: qsTr("Couldn't load this month.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        color: Theme.brand.ink
    }
    // The screen's one action here, drawn as its start button is.
    MonthCloseAccentButton {
        objectName: "monthclose-retry"
        width: parent.width
        title: qsTr("Try again")
        onClicked: card.retry()
    }
}
