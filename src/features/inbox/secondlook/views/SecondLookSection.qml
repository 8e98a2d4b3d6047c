pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring
import Fenlark.Inbox

// The second look: the last account-check failure's line, the account checks, then the income
// series booked as refunds and the large unbudgeted charges, with the series' confirmations.
// Nothing at all, header included, while it has no row.
Item {
    id: root

    required property SecondLookSectionModel model

    objectName: "second-look-section"
    visible: root.model.values.isShown
    implicitHeight: visible ? pageSection.implicitHeight : 0

    PageSection {
        id: pageSection

        width: root.width
        title: root.model.values.title
        topPadding: Kit.sectionTopPadding

        Text {
            objectName: "second-look-error"
            width: pageSection.width
            visible: root.model.values.errorText !== ""
            topPadding: SecondLookMetrics.errorPaddingV
            bottomPadding: SecondLookMetrics.errorPaddingV
            text: root.model.values.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: InboxPalette.toneColor(PageTone.Negative)
            font: Theme.manrope(SecondLookMetrics.errorTextSize, Font.Normal)
        }

        Column {
            objectName: "account-issues"
            width: pageSection.width
            visible: root.model.values.hasIssues

            Repeater {
                model: root.model.issueRows

                AccountCheckRow {
                    width: pageSection.width
                    sectionModel: root.model
                }
            }
        }

        Column {
            objectName: "second-look-items"
            width: pageSection.width
            visible: root.model.values.hasItems

            Repeater {
                model: root.model.itemRows

                SecondLookItemRow {
                    width: pageSection.width
                    sectionModel: root.model
                }
            }
        }
    }

    RecurringDialogPresenter {
        dialog: root.model.refundDialog
    }

    RecurringDialogPresenter {
        dialog: root.model.stopDialog
    }
}
