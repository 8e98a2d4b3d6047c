pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring

// The series form: the header over the scrolling sections (name, pattern, expected occurrence,
// the note on pinned fields, the link card, the history, the lifecycle actions, the message)
// and the footer. The link sheet goes over it and closes with Escape before the panel does;
// the stop-tracking confirmation goes over the window.
Item {
    id: root

    required property EditRecurringSeriesForm form
    required property EscapeStack escapeStack
    property Component askAboutButton: null

    objectName: "recurring-form-view"

    Component.onCompleted: root.form.appear()
    Component.onDestruction: root.form.disappear()

    Rectangle {
        anchors.fill: parent
        color: Theme.panelBackground
    }

    Item {
        id: body

        anchors.fill: parent
        visible: !root.form.isLinkPickerPresented

        RecurringFormHeader {
            id: header

            width: parent.width
            form: root.form
            askAboutButton: root.askAboutButton
        }

        Flickable {
            id: scroller

            objectName: "recurring-form-scroller"
            anchors.top: header.bottom
            anchors.bottom: footer.top
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: sections.implicitHeight + 2 * RecurringFormMetrics.contentPadding
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections

                x: RecurringFormMetrics.contentPadding
                y: RecurringFormMetrics.contentPadding
                width: scroller.width - 2 * RecurringFormMetrics.contentPadding
                spacing: RecurringFormMetrics.recurringFormSectionSpacing

                RecurringFormNameCard {
                    width: parent.width
                    form: root.form
                }

                RecurringFormPatternCard {
                    width: parent.width
                    form: root.form
                }

                RecurringFormOccurrenceCard {
                    width: parent.width
                    form: root.form
                }

                Text {
                    width: parent.width
                    text: qsTr("Edited fields are pinned — detection keeps updating everything else.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }

                RecurringFormLinkCard {
                    width: parent.width
                    form: root.form
                }

                RecurringFormHistorySection {
                    width: parent.width
                    history: root.form.history
                    viewport: scroller
                }

                RecurringLifecycleSection {
                    width: parent.width
                    actions: root.form.lifecycle
                }

                Row {
                    objectName: "recurring-form-error"
                    width: parent.width
                    visible: root.form.errorMessage.length > 0
                    spacing: RecurringFormMetrics.messageSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.form.errorMessage

                    KitSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "triangle-alert"
                        size: Theme.textFont(Theme.Footnote).pixelSize
                        tint: Theme.negative
                        stroke: 2
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x
                        text: root.form.errorMessage
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.negative
                        font: Theme.textFont(Theme.Footnote)
                    }
                }
            }
        }

        RecurringFormFooter {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            form: root.form
        }
    }

    // The link sheet over the form, for as long as the form holds one.
    Repeater {
        model: root.form.linkSheet ? [root.form.linkSheet] : []

        Item {
            id: sheetHost

            required property RecurringLinkSheetModel modelData

            objectName: "recurring-form-link-sheet"
            width: root.width
            height: root.height

            EscapeHandler {
                stack: root.escapeStack
                active: !sheetHost.modelData.isLinking
                onEscaped: sheetHost.modelData.cancel()
            }

            RecurringLinkSheet {
                anchors.fill: parent
                sheet: sheetHost.modelData
            }
        }
    }

    OptionalChild {
        active: root.form.isDeleteConfirmationPresented

        Item {
            objectName: "recurring-form-stop-dialog-host"

            PremiumConfirmSheet {
                objectName: "recurring-form-stop-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: root.form.deleteConfirmationTitle
                message: qsTr("Fenlark will remove this recurring tracker. Your transactions will remain.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Stop tracking")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.form.stopTracking()
                    }
                ]
                onClosed: root.form.deleteConfirmationClosed()
            }
        }
    }
}
