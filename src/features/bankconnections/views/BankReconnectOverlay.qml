pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.BankConnections

// Over a window's page column: the reconnect's link sheet while one is up, then, once it has
// gone, the notice of what went wrong, if anything did.
Item {
    id: overlay

    required property AuthenticatedShell shell
    // Provided by the bank links' registration.
    required property BankReconnectHost reconnects
    property bool animates: true

    readonly property BankReconnectModifier modifier: overlay.reconnects ? overlay.reconnects.modifier : null
    readonly property bool sheetUp: overlay.modifier !== null && overlay.modifier.bridge !== null

    objectName: "bankReconnect.overlay"
    // The notice waits for the sheet to be gone: told a turn after it went.
    onSheetUpChanged: if (!overlay.sheetUp) sheetGone.restart()

    Timer {
        id: sheetGone

        interval: BankConnectionsMetrics.nextTurn
        onTriggered: if (overlay.modifier) overlay.modifier.sheetDismissed()
    }

    Rectangle {
        id: sheetHost

        objectName: "bankReconnect.sheetHost"
        anchors.fill: parent
        visible: overlay.sheetUp
        color: Theme.heroShadow

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        // Escape closes the sheet without an outcome: nothing reported, nothing shown.
        OptionalChild {
            active: overlay.shell !== null && overlay.sheetUp

            EscapeHandler {
                stack: overlay.shell.escapeStack
                onEscaped: overlay.modifier.sheetDismissed()
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(BankConnectionsMetrics.sheetMinWidth, Math.min(BankConnectionsMetrics.sheetWidth, overlay.width))
            height: Math.max(BankConnectionsMetrics.sheetMinHeight, Math.min(BankConnectionsMetrics.sheetHeight, overlay.height))
            radius: BankConnectionsMetrics.sheetRadius
            color: Theme.background
            clip: true

            // The web view's module loads with the first sheet only.
            Loader {
                id: sheet

                anchors.fill: parent
                active: overlay.sheetUp
                onActiveChanged: if (active) setSource(BankConnectionsViews.linkSheetUrl, {bridge: overlay.modifier.bridge})
            }
        }
    }

    Rectangle {
        id: noticeHost

        objectName: "bankReconnect.notice"
        anchors.fill: parent
        visible: overlay.modifier !== null && overlay.modifier.state === BankReconnectModifier.NoticeShown
        color: Theme.heroShadow

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        // Escape is the window's: without a shell (a render) there is none.
        OptionalChild {
            active: overlay.shell !== null && noticeHost.visible

            EscapeHandler {
                stack: overlay.shell.escapeStack
                onEscaped: overlay.modifier.dismissNotice()
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(BankConnectionsMetrics.noticeWidth, overlay.width - 2 * BankConnectionsMetrics.windowMargin)
            height: notice.implicitHeight + 2 * BankConnectionsMetrics.bankConnectionsNoticeInset
            radius: BankConnectionsMetrics.noticeRadius
            color: Theme.background
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline
            Accessible.role: Accessible.AlertMessage
            Accessible.name: overlay.modifier ? overlay.modifier.noticeTitle : ""

            Column {
                id: notice

                x: BankConnectionsMetrics.bankConnectionsNoticeInset
                y: BankConnectionsMetrics.bankConnectionsNoticeInset
                width: parent.width - 2 * BankConnectionsMetrics.bankConnectionsNoticeInset
                spacing: BankConnectionsMetrics.noticeSpacing

                Text {
                    objectName: "bankReconnect.noticeTitle"
                    width: notice.width
                    wrapMode: Text.Wrap
                    text: overlay.modifier ? overlay.modifier.noticeTitle : ""
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Headline, Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    width: notice.width
                    wrapMode: Text.Wrap
                    text: overlay.modifier ? overlay.modifier.noticeMessage : ""
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline)
                    color: Theme.textSecondary
                }

                Item {
                    width: notice.width
                    height: ok.implicitHeight + BankConnectionsMetrics.noticeButtonSpace

                    WebButton {
                        id: ok

                        objectName: "bankReconnect.ok"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        title: qsTr("OK")
                        onAction: overlay.modifier.dismissNotice()
                    }
                }
            }
        }
    }
}
