pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring
import Fenlark.Inbox

// The set-aside edit panel: the header, the form (name, the category it books to, how often the
// bill comes, the expected amount or "not sure yet", the next due day, the monthly preview) and
// the footer. Return saves; Cancel and the header's close leave without saving.
FocusScope {
    id: root

    required property AccrualEditPanelModel model

    signal closed()

    objectName: "accrual-edit-panel"
    implicitWidth: AccrualEditMetrics.panelWidth
    focus: true
    Keys.onReturnPressed: footer.activate()
    Keys.onEnterPressed: footer.activate()

    Connections {
        target: root.model

        function onClosed(): void {
            root.closed();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panelBackground
    }

    Component {
        id: titleComponent

        Text {
            objectName: "accrual-edit-title"
            text: qsTr("Edit set-aside")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.displayFontSized(Theme.Title2, AccrualEditMetrics.accrualEditTitleSize / PageMetrics.displayDrawnScale, Font.DemiBold)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RecurringPanelHeader {
            Layout.fillWidth: true
            enabled: !root.model.values.isSubmitting
            title: titleComponent
            subtitle: qsTr("Set a little aside each month so a lumpy bill never lands as a surprise.")
            onCloseRequested: root.model.cancel()
        }

        Flickable {
            id: scroller

            objectName: "accrual-edit-scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: form.implicitHeight + AccrualEditMetrics.formInsetTop + AccrualEditMetrics.formInsetBottom
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: Controls.ScrollBar {
                policy: Controls.ScrollBar.AsNeeded
            }

            Column {
                id: form

                x: AccrualEditMetrics.formInsetH
                y: AccrualEditMetrics.formInsetTop
                width: scroller.width - 2 * AccrualEditMetrics.formInsetH
                spacing: AccrualEditMetrics.fieldSpacing

                AccrualEditLabeledField {
                    width: form.width
                    label: qsTr("Name")

                    WebTextField {
                        objectName: "accrual-edit-name"
                        width: parent.width
                        placeholder: qsTr("e.g. State Farm auto insurance")
                        accessibilityLabel: qsTr("Name")
                        text: root.model.values.name
                        onTextChanged: root.model.setName(text)
                    }
                }

                AccrualEditLabeledField {
                    width: form.width
                    label: qsTr("Category")

                    AccrualEditBox {
                        objectName: "accrual-edit-category"
                        width: parent.width
                        text: root.model.values.categoryText
                        textColor: Theme.textSecondary
                        insetH: AccrualEditMetrics.categoryInsetH
                        insetV: AccrualEditMetrics.categoryInsetV
                    }
                }

                Row {
                    id: schedule

                    readonly property real columnWidth: (width - spacing) / 2

                    width: form.width
                    spacing: AccrualEditMetrics.columnSpacing

                    AccrualEditLabeledField {
                        width: schedule.columnWidth
                        label: qsTr("How often")

                        WebSelect {
                            objectName: "accrual-edit-frequency"
                            width: parent.width
                            options: root.model.frequencyOptions
                            selection: root.model.values.frequency
                            accessibilityLabel: qsTr("How often")
                            onSelect: value => root.model.chooseFrequency(value)
                        }
                    }

                    AccrualEditLabeledField {
                        width: schedule.columnWidth
                        visible: root.model.values.isCustom
                        label: qsTr("Every (months)")

                        WebTextField {
                            objectName: "accrual-edit-interval"
                            width: parent.width
                            placeholder: qsTr("12")
                            accessibilityLabel: qsTr("Every (months)")
                            text: root.model.values.customInterval
                            onTextChanged: root.model.setCustomInterval(text)
                        }
                    }

                    Item {
                        width: schedule.columnWidth
                        height: AccrualEditMetrics.spacerHeight
                        visible: !root.model.values.isCustom
                    }
                }

                AccrualEditLabeledField {
                    width: form.width
                    label: qsTr("Expected amount")

                    Column {
                        width: parent.width
                        spacing: AccrualEditMetrics.columnSpacing

                        Row {
                            width: parent.width
                            spacing: AccrualEditMetrics.currencySpacing

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("$")
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.manrope(AccrualEditMetrics.boxTextSize, Font.Normal)
                            }

                            WebTextField {
                                objectName: "accrual-edit-amount"
                                width: parent.width - x
                                placeholder: qsTr("0.00")
                                accessibilityLabel: qsTr("Expected amount")
                                isDisabled: root.model.values.notSureYet
                                enabled: !root.model.values.notSureYet
                                text: root.model.values.amount
                                onTextChanged: root.model.setAmount(text)
                            }
                        }

                        MouseArea {
                            objectName: "accrual-edit-not-sure"
                            width: parent.width
                            height: notSureRow.implicitHeight
                            cursorShape: Qt.PointingHandCursor
                            Accessible.role: Accessible.CheckBox
                            Accessible.name: qsTr("Not sure yet")
                            Accessible.checkable: true
                            Accessible.checked: root.model.values.notSureYet
                            onClicked: root.model.toggleNotSureYet()

                            Row {
                                id: notSureRow

                                width: parent.width
                                spacing: AccrualEditMetrics.notSureSpacing

                                PageCheckbox {
                                    anchors.verticalCenter: parent.verticalCenter
                                    label: qsTr("Not sure yet")
                                    isOn: root.model.values.notSureYet
                                    onClicked: root.model.toggleNotSureYet()
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - x
                                    text: qsTr("Not sure yet — track the schedule and learn from the first bill")
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: Theme.textSecondary
                                    font: Theme.manrope(AccrualEditMetrics.notSureTextSize, Font.Normal)
                                }
                            }
                        }
                    }
                }

                AccrualEditLabeledField {
                    width: form.width
                    label: qsTr("Next due date")

                    DatePickerField {
                        objectName: "accrual-edit-due"
                        date: root.model.values.nextDueDate
                        Accessible.name: qsTr("Next due date")
                        onPicked: date => root.model.setNextDueDate(date)
                    }
                }

                AccrualEditBox {
                    objectName: "accrual-edit-preview"
                    width: form.width
                    // Rich text made of the app's own texts (the money in semibold).
                    text: root.model.values.previewText
                    textFormat: Text.StyledText
                    textColor: root.model.values.previewHasAmount ? Theme.textPrimary : Theme.textSecondary
                    insetH: AccrualEditMetrics.previewInsetH
                    insetV: AccrualEditMetrics.previewInsetV
                }
            }
        }

        RecurringPanelFooter {
            id: footer

            Layout.fillWidth: true
            primaryTitle: qsTr("Save")
            busyTitle: qsTr("Saving...")
            isBusy: root.model.values.isSubmitting
            onPrimary: root.model.save()
            onCancel: root.model.cancel()
        }
    }
}
