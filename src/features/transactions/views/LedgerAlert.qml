pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The page's one alert: a title, a message, "OK" and, after marking transfers, "Undo". Any way
// of dismissing it (OK, a click beside it) reports dismissed().
Item {
    id: root

    required property bool shown
    required property string title
    required property string message
    property bool offersUndo: false

    signal dismissed()
    signal undo()

    objectName: "transactionsAlert"
    visible: shown

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.heroShadow, LedgerMetrics.alertScrimOpacity)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: root.dismissed()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(LedgerMetrics.alertWidth, root.width - 2 * LedgerMetrics.alertPadding)
        height: stack.implicitHeight + 2 * LedgerMetrics.alertPadding
        radius: LedgerMetrics.alertRadius
        color: Theme.background
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        Column {
            id: stack

            x: LedgerMetrics.alertPadding
            y: LedgerMetrics.alertPadding
            width: parent.width - 2 * LedgerMetrics.alertPadding
            spacing: LedgerMetrics.alertSpacing

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.manrope(LedgerMetrics.alertTitleSize, Font.DemiBold)
            }

            Text {
                objectName: "transactionsAlertMessage"
                width: parent.width
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.manrope(LedgerMetrics.alertMessageSize, Font.Normal)
            }

            Row {
                anchors.right: parent.right
                spacing: LedgerMetrics.headerButtonSpacing

                PageButton {
                    objectName: "transactionsAlertUndo"
                    visible: root.offersUndo
                    title: qsTr("Undo")
                    buttonHeight: LedgerMetrics.barGhostHeight
                    leftPadding: LedgerMetrics.barGhostPaddingH
                    textSize: LedgerMetrics.barTextSize
                    onClicked: root.undo()
                }

                PageButton {
                    objectName: "transactionsAlertOk"
                    title: qsTr("OK")
                    buttonHeight: LedgerMetrics.barGhostHeight
                    leftPadding: LedgerMetrics.barGhostPaddingH
                    textSize: LedgerMetrics.barTextSize
                    onClicked: root.dismissed()
                }
            }
        }
    }
}
