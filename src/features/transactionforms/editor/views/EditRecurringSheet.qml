pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The recurring link sheet, pushed over the editor: the series the transaction may join with a
// search, a confirmation before linking, and the new-tracker form of kind and cadence.
Rectangle {
    id: page

    required property RecurringLinkSheet sheet

    objectName: "editTransactionRecurringSheet"
    color: Theme.pageBackground

    SheetHeaderBar {
        id: header

        width: parent.width
        title: page.sheet.title

        PanelIconButton {
            objectName: "recurringBack"
            anchors.verticalCenter: parent.verticalCenter
            visible: page.sheet.isCreatingNew
            symbol: "chevron-left"
            label: qsTr("Back")
            enabled: !page.sheet.isBusy
            opacity: enabled ? 1 : Kit.disabledOpacity
            onClicked: page.sheet.back()
        }

        trailing: PanelIconButton {
            objectName: "recurringDone"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "check"
            label: qsTr("Done")
            enabled: !page.sheet.isBusy
            opacity: enabled ? 1 : Kit.disabledOpacity
            onClicked: page.sheet.done()
        }
    }

    Flickable {
        id: scroller

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * Kit.panelContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: Kit.panelContentInset
            y: Kit.panelContentInset
            width: scroller.width - 2 * Kit.panelContentInset
            spacing: Kit.spacingGroup

            WebSearchField {
                objectName: "recurringSearch"
                width: parent.width
                visible: !page.sheet.isCreatingNew
                prompt: qsTr("Search recurring…")
                text: page.sheet.searchText
                onTextChanged: page.sheet.setSearchText(text)
            }

            Repeater {
                model: page.sheet.isCreatingNew ? 0 : page.sheet.rows

                ListRowButton {
                    id: row

                    required property string seriesId
                    required property string title
                    required property string detail
                    required property bool isCurrent
                    required property bool isLinking
                    required property bool isEnabled

                    objectName: "recurringRow_" + row.seriesId
                    width: body.width
                    enabled: row.isEnabled
                    onClicked: page.sheet.choose(row.seriesId)

                    Row {
                        width: parent.width
                        spacing: Kit.spacingBadge

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "repeat"
                            size: 16
                            color: Theme.accent
                        }

                        Column {
                            width: parent.width - 60
                            spacing: Kit.spacingLine

                            Text {
                                width: parent.width
                                text: row.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline)
                            }
                            Text {
                                text: row.detail
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Caption)
                            }
                        }

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.isLinking ? "loader" : (row.isCurrent ? "circle-check" : "chevron-right")
                            size: 14
                            color: row.isCurrent ? Theme.accent : Theme.textSecondary
                        }
                    }
                }
            }

            Text {
                objectName: "recurringEmpty"
                width: parent.width
                visible: !page.sheet.isCreatingNew && page.sheet.rows.count === 0
                text: qsTr("No Recurring Trackers Found. Try another search, or create one from this transaction below.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }

            WebButton {
                objectName: "recurringCreateEntry"
                visible: !page.sheet.isCreatingNew
                title: qsTr("Create a new recurring tracker")
                icon: "circle-plus"
                variant: WebButtonStyle.Ghost
                isDisabled: page.sheet.isBusy
                onAction: page.sheet.startCreating()
            }

            Text {
                width: parent.width
                visible: !page.sheet.isCreatingNew
                text: qsTr("Use this only when automatic detection missed a genuine recurring transaction.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }

            PremiumSectionLabel {
                visible: page.sheet.isCreatingNew
                text: qsTr("Type")
            }

            WebSelect {
                objectName: "recurringKind"
                width: parent.width
                height: 40
                visible: page.sheet.isCreatingNew
                options: page.sheet.kindOptions
                selection: page.sheet.kind
                isDisabled: page.sheet.isBusy
                accessibilityLabel: qsTr("Type")
                onSelect: (value) => page.sheet.setKind(value)
            }

            PremiumSectionLabel {
                visible: page.sheet.isCreatingNew
                text: qsTr("Repeats")
            }

            WebSelect {
                objectName: "recurringCadence"
                width: parent.width
                height: 40
                visible: page.sheet.isCreatingNew
                options: page.sheet.cadenceOptions
                selection: page.sheet.cadence
                isDisabled: page.sheet.isBusy
                accessibilityLabel: qsTr("Repeats")
                onSelect: (value) => page.sheet.setCadence(value)
            }

            WebButton {
                objectName: "recurringCreate"
                visible: page.sheet.isCreatingNew
                title: qsTr("Create")
                isBusy: page.sheet.isBusy
                isDisabled: page.sheet.isBusy
                onAction: page.sheet.create()
            }

            PremiumErrorLabel {
                objectName: "recurringError"
                width: parent.width
                visible: page.sheet.hasError
                message: page.sheet.errorText
            }
        }
    }

    OptionalChild {
        active: page.sheet.isConfirming

        Item {
            objectName: "recurringConfirmationHost"

            PremiumConfirmSheet {
                parent: page.Window.window ? page.Window.window.contentItem : page
                visible: true
                title: page.sheet.confirmationTitle
                message: qsTr("Matching history from this account will be linked too, and future transactions will join automatically.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Link transaction")
                        onTriggered: page.sheet.confirmLink()
                    }
                ]
                onClosed: page.sheet.cancelConfirmation()
            }
        }
    }
}
