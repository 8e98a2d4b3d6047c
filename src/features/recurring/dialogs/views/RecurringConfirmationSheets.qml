pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// The recurring page's two confirmations: stopping a series and moving it to another category.
Item {
    id: root

    required property RecurringConfirmations confirmations

    RecurringDialogPresenter {
        dialog: root.confirmations.stopDialog
    }

    RecurringDialogPresenter {
        dialog: root.confirmations.categoryDialog
    }
}
