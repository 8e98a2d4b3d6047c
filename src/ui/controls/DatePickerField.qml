pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A day field: the chosen day as text, and a month calendar below it on a click. It shows
// `date` and announces the day the user picks with `picked`; the owner writes it where it
// belongs, and `opened` when its calendar shows, for an owner that closes what the calendar
// replaces. Days are "yyyy-MM-dd"; no day after `maximumDate` may be picked when it is set.
Item {
    id: field

    property string date: ""
    property string maximumDate: ""
    property string placeholder: qsTr("Choose a date")
    property bool isDisabled: false

    signal picked(string date)
    signal opened()

    implicitWidth: label.implicitWidth + 2 * Kit.datePickerFieldPadding
    implicitHeight: Kit.datePickerFieldHeight
    opacity: isDisabled ? 0.5 : 1
    Accessible.role: Accessible.Button
    Accessible.name: picker.dateText !== "" ? picker.dateText : placeholder

    DatePickerModel {
        id: picker

        date: field.date
        maximumDate: field.maximumDate
        onChosen: chosenDate => {
            popup.close();
            field.picked(chosenDate);
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Kit.datePickerFieldRadius
        color: hover.hovered ? Theme.hoverFill : Theme.surface
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: picker.dateText !== "" ? picker.dateText : field.placeholder
        textFormat: Text.PlainText
        color: picker.dateText !== "" ? Theme.accentText : Theme.textSecondary
        font: Theme.textFont(Theme.Caption, Font.DemiBold)
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        enabled: !field.isDisabled
        onTapped: {
            picker.showChosenMonth();
            popup.open();
            field.opened();
        }
    }

    T.Popup {
        id: popup

        objectName: "datePickerPopup"
        // Below the field, its right edges aligned; the margins keep it inside the window.
        x: field.width - width
        y: field.height + Kit.datePickerPopupGap
        margins: Kit.datePickerPopupGap
        padding: Kit.datePickerPopupPadding
        width: 7 * Kit.datePickerDaySize + leftPadding + rightPadding
        // The templates leave a popup's size to the style; this one is as tall as its month.
        height: implicitContentHeight + topPadding + bottomPadding
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            color: Theme.background
            radius: Kit.datePickerFieldRadius
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline
        }

        // The month is loaded by address when the popup first opens: made as the popup's own
        // deferred content, the day cells' required properties cannot be set in Qt 6.4 and each
        // cell warns.
        contentItem: Loader {}

        onAboutToShow: {
            const month = popup.contentItem as Loader;
            if (month && !month.item)
                month.setSource("DatePickerCalendar.qml", { objectName: "datePickerCalendar", picker: picker });
        }
    }
}
