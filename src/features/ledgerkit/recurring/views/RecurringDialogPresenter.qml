pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.LedgerKit.Recurring

// Shows a recurring dialog's sheet while the dialog is open, a new sheet for each key.
Item {
    id: root

    required property RecurringDialogModel dialog

    // A Repeater, not a Loader: the sheet is a popup, so an item hosts it.
    Repeater {
        model: root.dialog.isOpen ? [root.dialog.key] : []

        Item {
            RecurringDialogSheet {
                dialog: root.dialog
                visible: true
            }
        }
    }
}
