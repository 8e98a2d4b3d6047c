pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The note above a page while the backend is still totalling older history.
Row {
    spacing: PageMetrics.pendingNoteSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    SpinnerIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "loader-2"
        size: PageMetrics.pendingNoteIconSize
        color: Theme.page.bodyText
    }

    Text {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Updating history… older months will fill in shortly.")
        textFormat: Text.PlainText
        font: Theme.manrope(PageMetrics.pendingNoteTextSize, Font.Normal)
        color: Theme.page.bodyText
    }
}
