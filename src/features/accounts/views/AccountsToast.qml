pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The page's toast: the outcome of a backend action, in the bottom trailing corner, gone after
// five seconds or on a click.
Rectangle {
    id: toast

    required property AccountsPageModel page

    visible: page.toastTitle !== ""
    width: AccountsMetrics.toastWidth
    height: column.implicitHeight + 2 * AccountsMetrics.toastPadding
    radius: AccountsMetrics.toastRadius
    color: AccountsPalette.cardBase
    border.width: Kit.hairlineWidth
    border.color: page.toastDestructive ? AccountsPalette.negative : AccountsPalette.hairline
    Accessible.role: Accessible.AlertMessage
    Accessible.name: page.toastTitle

    Connections {
        target: toast.page

        function onToastChanged(): void {
            if (toast.page.toastTitle !== "")
                dismissal.restart();
        }
    }

    Timer {
        id: dismissal

        interval: AccountsMetrics.toastDuration
        onTriggered: toast.page.dismissToast()
    }

    TapHandler {
        onTapped: toast.page.dismissToast()
    }

    Column {
        id: column

        x: AccountsMetrics.toastPadding
        y: AccountsMetrics.toastPadding
        width: toast.width - 2 * AccountsMetrics.toastPadding
        spacing: AccountsMetrics.toastSpacing

        Text {
            width: parent.width
            text: toast.page.toastTitle
            textFormat: Text.PlainText
            font: Theme.manrope(AccountsMetrics.cardTitleSize, Font.DemiBold)
            color: toast.page.toastDestructive ? AccountsPalette.negative : AccountsPalette.ink
            wrapMode: Text.WordWrap
        }

        Text {
            width: parent.width
            visible: text !== ""
            text: toast.page.toastDescription
            textFormat: Text.PlainText
            font: Theme.manrope(AccountsMetrics.cardMessageSize, Font.Normal)
            color: AccountsPalette.inkSecondary
            wrapMode: Text.WordWrap
        }
    }
}
