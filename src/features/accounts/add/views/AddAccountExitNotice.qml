pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// What the sheet says after a bank link failed: its title, what happened, and a way to add the
// account by hand where that is the way forward.
Item {
    id: notice

    required property string title
    required property string message
    required property bool offersManual

    signal manualRequested()

    implicitHeight: column.implicitHeight + 2 * AddAccountMetrics.noticePadding
    Accessible.role: Accessible.AlertMessage
    Accessible.name: notice.title
    Accessible.description: notice.message

    Rectangle {
        anchors.fill: parent
        radius: AddAccountMetrics.noticeRadius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Column {
        id: column

        x: AddAccountMetrics.noticePadding
        y: AddAccountMetrics.noticePadding
        width: notice.width - 2 * AddAccountMetrics.noticePadding
        spacing: AddAccountMetrics.noticeSpacing

        Row {
            width: parent.width
            spacing: AddAccountMetrics.noticeIconSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "triangle-alert"
                size: AddAccountMetrics.noticeIconSize
                color: Theme.danger
            }

            Text {
                width: parent.width - AddAccountMetrics.noticeIconSize - parent.spacing
                text: notice.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.danger
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }
        }

        Text {
            width: parent.width
            text: notice.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }

        Item {
            visible: notice.offersManual
            width: manualText.implicitWidth
            height: manualText.implicitHeight + AddAccountMetrics.noticeButtonSpace

            Text {
                id: manualText

                objectName: "add-account-exit-manual"
                anchors.bottom: parent.bottom
                text: qsTr("Add manually")
                textFormat: Text.PlainText
                color: Theme.accentText
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: notice.manualRequested()
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            TapHandler {
                onTapped: notice.manualRequested()
            }
        }
    }
}
