pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The link sheet's alert after a failed merge: its title, the failure and "OK". OK or a click
// beside it closes it.
Item {
    id: root

    required property string title
    required property string message

    signal closed()

    objectName: "recurring-link-sheet-alert"

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.heroShadow, RecurringLinkMetrics.alertScrimOpacity)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: root.closed()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(RecurringLinkMetrics.alertWidth, root.width - 2 * RecurringLinkMetrics.alertPadding)
        height: stack.implicitHeight + 2 * RecurringLinkMetrics.alertPadding
        radius: RecurringLinkMetrics.alertRadius
        color: Theme.background
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        Column {
            id: stack

            x: RecurringLinkMetrics.alertPadding
            y: RecurringLinkMetrics.alertPadding
            width: parent.width - 2 * RecurringLinkMetrics.alertPadding
            spacing: RecurringLinkMetrics.alertSpacing

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Headline, Font.DemiBold)
                Accessible.role: Accessible.Heading
            }

            Text {
                objectName: "recurring-link-sheet-alert-message"
                width: parent.width
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            WebButton {
                objectName: "recurring-link-sheet-alert-ok"
                anchors.right: parent.right
                title: qsTr("OK")
                variant: WebButtonStyle.Outline
                onAction: root.closed()
            }
        }
    }
}
