pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.BankLink

// The holdings consent's two windows over the whole window: the bank's page while a link session
// is open (closing it without an outcome, by Escape, asks for nothing), and the sentence of a
// failed start with OK.
Item {
    id: root

    // The bank page's bridge while the page is open; none: closed.
    required property PlaidLinkBridge bridge
    // A failed start's sentence; empty: none.
    required property string error

    signal linkDismissed()
    signal errorDismissed()

    width: 0
    height: 0

    T.Popup {
        id: linkPopup

        readonly property url sheetView: "qrc:/qt/qml/Fenlark/LedgerKit/BankLink/PlaidLinkSheet.qml"

        objectName: "investments.linkSheet"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: root.bridge !== null
        modal: true
        dim: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape
        padding: 0
        // The bank's page needs at least this much, whatever the window.
        width: InvestmentsMetrics.linkSheetWidth
        height: InvestmentsMetrics.linkSheetHeight
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        onOpened: (contentItem as Loader).setSource(linkPopup.sheetView, { bridge: root.bridge })
        onClosed: {
            (contentItem as Loader).source = "";
            root.linkDismissed();
        }

        T.Overlay.modal: Rectangle {
            color: Theme.heroShadow
        }

        contentItem: Loader {}
    }

    T.Popup {
        id: errorPopup

        objectName: "investments.consentError"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: root.error.length > 0
        modal: true
        dim: true
        closePolicy: T.Popup.CloseOnEscape
        padding: Kit.cardPadding
        width: Math.min(InvestmentsMetrics.alertWidth, parent ? parent.width : InvestmentsMetrics.alertWidth)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        onClosed: root.errorDismissed()

        T.Overlay.modal: Rectangle {
            color: Theme.heroShadow
        }

        background: Rectangle {
            radius: Kit.cardRadius
            color: Theme.desktop.surface
            border.width: Kit.hairlineWidth
            border.color: Theme.desktop.border
        }

        contentItem: Column {
            spacing: Kit.spacingGroup

            Text {
                width: parent.width
                text: qsTr("Something went wrong")
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.failureTextSize, Font.Bold)
            }

            Text {
                width: parent.width
                text: root.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.statusMessageSize, Font.Normal)
            }

            TextAction {
                anchors.right: parent.right
                text: qsTr("OK")
                onClicked: errorPopup.close()
            }
        }
    }
}
