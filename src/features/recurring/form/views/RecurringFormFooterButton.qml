pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// A full-width button of the form's footer: Save on the accent (with a spinner while saving) or
// the outlined Cancel.
T.AbstractButton {
    id: button

    property bool primary: false
    property bool busy: false

    hoverEnabled: true
    implicitHeight: label.implicitHeight + 2 * RecurringFormMetrics.footerButtonPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: RecurringFormMetrics.footerButtonRadius
        color: button.primary ? Theme.accent : Theme.cardFill
        border.width: button.primary ? 0 : Kit.hairlineWidth
        border.color: Theme.hairline
    }

    // Children, not the content item: the content item is deferred, and ids inside it are not.
    Item {
        anchors.fill: parent

        Row {
            id: label

            anchors.centerIn: parent
            spacing: RecurringFormMetrics.footerSpinnerSpacing

            KitSpinner {
                objectName: button.objectName + "-spinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: button.busy
                tint: Theme.onAccent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                color: button.primary ? Theme.onAccent : Theme.textPrimary
                font: Theme.textFont(Theme.Headline, Font.DemiBold)
            }
        }
    }
}
