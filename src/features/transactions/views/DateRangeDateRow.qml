pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

// One bound of the date range: its title, then either the button that adds it or the day
// picker with the button that removes it.
Item {
    id: row

    required property string title
    // Whole sentences from the sheet, so each bound reads naturally in every language.
    required property string addText
    required property string clearText
    // "yyyy-MM-dd", empty while the bound is not set.
    required property string date

    signal addRequested()
    signal picked(string day)
    signal cleared()

    implicitHeight: Math.max(titleText.implicitHeight, Kit.datePickerFieldHeight) + 2 * LedgerSheetMetrics.dateRowInsetV

    Text {
        id: titleText

        x: LedgerSheetMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        width: LedgerSheetMetrics.dateTitleWidth
        text: row.title
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
    }

    Row {
        objectName: "addDateButton"
        anchors.right: parent.right
        anchors.rightMargin: LedgerSheetMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        visible: row.date === ""
        spacing: LedgerSheetMetrics.ledgerSheetRowSpacing / 2
        Accessible.role: Accessible.Button
        Accessible.name: addLabel.text

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar-plus"
            size: LedgerSheetMetrics.iconSize
            color: Theme.accentText
        }

        Text {
            id: addLabel

            anchors.verticalCenter: parent.verticalCenter
            text: row.addText
            color: Theme.accentText
            font: Theme.textFont(Theme.Caption, Font.DemiBold)
        }

        TapHandler {
            onTapped: row.addRequested()
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: LedgerSheetMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        visible: row.date !== ""
        spacing: LedgerSheetMetrics.ledgerSheetRowSpacing

        DatePickerField {
            objectName: "datePickerField"
            anchors.verticalCenter: parent.verticalCenter
            date: row.date
            onPicked: day => row.picked(day)
        }

        Item {
            objectName: "clearDateButton"
            anchors.verticalCenter: parent.verticalCenter
            width: LedgerSheetMetrics.iconSize + LedgerSheetMetrics.ledgerSheetRowSpacing
            height: width
            Accessible.role: Accessible.Button
            Accessible.name: row.clearText

            LucideIcon {
                anchors.centerIn: parent
                name: "circle-x"
                size: LedgerSheetMetrics.clearIconSize
                color: Theme.textSecondary
                opacity: LedgerSheetMetrics.clearIconOpacity
            }

            TapHandler {
                onTapped: row.cleared()
            }
        }
    }
}
