pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring

// The series form's link sheet: "Link Recurring" with Cancel, the search pinned over a card of
// the series the form's series may merge into. A tap asks for confirmation; a failed merge shows
// its alert. Nothing takes input while a merge runs.
Rectangle {
    id: root

    required property RecurringLinkSheetModel sheet

    objectName: "recurring-link-sheet"
    color: Theme.panelBackground

    PremiumDetailNavBar {
        id: bar

        width: parent.width
        title: root.sheet.title
        // A panel over the form's: its back button leads back to the form.
        panelDepth: 2
        canClosePanel: true
        enabled: !root.sheet.isLinking
        onClosePanel: root.sheet.cancel()
        onDismiss: root.sheet.cancel()
        trailing: [
            TextAction {
                objectName: "recurring-link-sheet-cancel"
                text: qsTr("Cancel")
                enabled: !root.sheet.isLinking
                onClicked: root.sheet.cancel()
            }
        ]
    }

    PanelSearchField {
        id: search

        anchors.top: bar.bottom
        width: parent.width
        prompt: qsTr("Search recurring…")
        text: root.sheet.searchText
        onTextChanged: root.sheet.setSearchText(search.text)
    }

    Flickable {
        id: scroller

        objectName: "recurring-link-sheet-scroller"
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: card.height + 2 * RecurringLinkMetrics.sheetInset
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollBar.vertical: Controls.ScrollBar {
            policy: Controls.ScrollBar.AsNeeded
        }

        Rectangle {
            id: card

            x: RecurringLinkMetrics.sheetInset
            y: RecurringLinkMetrics.sheetInset
            width: scroller.width - 2 * RecurringLinkMetrics.sheetInset
            height: rows.implicitHeight
            radius: RecurringLinkMetrics.sheetCardRadius
            color: Theme.cardFill
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline

            Column {
                id: rows

                width: parent.width

                Repeater {
                    model: root.sheet.rows

                    RecurringLinkSheetRow {
                        width: rows.width
                        objectName: "recurring-link-sheet-row-" + seriesId
                        enabled: !root.sheet.isLinking
                        onClicked: root.sheet.choose(seriesId)
                    }
                }

                Text {
                    objectName: "recurring-link-sheet-empty"
                    visible: root.sheet.isEmpty
                    width: parent.width
                    topPadding: RecurringLinkMetrics.sheetEmptyPadding
                    bottomPadding: RecurringLinkMetrics.sheetEmptyPadding
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No matching recurring series.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Subheadline)
                }
            }
        }
    }

    OptionalChild {
        active: root.sheet.isConfirming

        Item {
            objectName: "recurring-link-sheet-confirm-host"

            PremiumConfirmSheet {
                objectName: "recurring-link-sheet-confirm"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: root.sheet.confirmationTitle
                message: qsTr("Transactions will move to the selected series, and future matches will join it automatically.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Link series")
                        style: PremiumConfirmAction.Primary
                        onTriggered: root.sheet.confirm()
                    }
                ]
                onClosed: root.sheet.confirmationClosed()
            }
        }
    }

    RecurringLinkFailureAlert {
        anchors.fill: parent
        visible: root.sheet.hasError
        title: qsTr("Couldn't Link Series")
        message: root.sheet.errorMessage
        onClosed: root.sheet.dismissError()
    }
}
