pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// A picker row of a form's card and, while it is open, what it offers below it (under a
// hairline unless `dividesOptions` is off, as the calendar draws its own top).
Column {
    id: section

    property alias caption: row.caption
    property alias value: row.value
    property alias detail: row.detail
    property alias muted: row.muted
    property alias rowName: row.objectName
    property bool expanded: false
    property bool isDisabled: false
    property bool dividesOptions: true
    default property alias options: optionList.data

    signal clicked()

    DebtPickerRow {
        id: row

        width: section.width
        expanded: section.expanded
        isDisabled: section.isDisabled
        onClicked: section.clicked()
    }

    Column {
        visible: section.expanded
        width: section.width

        PanelHairline {
            visible: section.dividesOptions
            width: section.width
        }

        Column {
            id: optionList

            width: section.width
        }
    }
}
