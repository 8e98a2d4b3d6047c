pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The new-transaction form: the setup guard and error banner, the summary card (amount,
// description, mode switcher), the account block (type segments over the card of a regular
// transaction or of a transfer), the note and tags group and the footer; the panel's own header
// titles it. The cards of a newly switched mode fade in, and an open category list dims the cards
// around it. It draws the form's
// state; the owner closes on the form's `closeRequested` and opens the split and tag screens on
// `splitRequested` and `tagsRequested`.
FocusScope {
    id: root

    required property AddTransactionForm form

    signal splitRequested()
    signal tagsRequested()

    // Ends text editing: the keyboard focus goes to the form itself, and a field losing it
    // commits what an input method was still composing.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "addTransactionView"
    activeFocusOnTab: false


    // A turn after it is made, once it is in its window.
    Timer {
        interval: 0
        running: true
        onTriggered: root.form.shown()
    }

    Connections {
        target: root.form

        function onFocusRequested(field: int): void {
            if (field === AddTransactionForm.AmountField)
                amountField.focusField();
            else if (field === AddTransactionForm.DescriptionField)
                descriptionField.forceActiveFocus();
            else if (field === AddTransactionForm.CategorySearchField)
                accountBlock.focusCategorySearch();
        }
        function onRevealCard(cardId: string): void {
            cardScroller.scrollToCard(cardId);
        }
    }

    QtObject {
        id: _private

        readonly property bool isTransferMode: root.form.isTransferMode
        // The cards around an open category list.
        property real cardOpacity: root.form.dimsOtherCards ? TransactionFormMetrics.dimmedOpacity : 1
        // The cards of the mode just switched to come in from clear.
        property real modeReveal: 1

        onIsTransferModeChanged: modeSwitch.restart()

        Behavior on cardOpacity {
            NumberAnimation {
                duration: TransactionFormMetrics.dimDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    NumberAnimation {
        id: modeSwitch

        target: _private
        property: "modeReveal"
        from: 0
        to: 1
        duration: TransactionFormMetrics.modeSwitchDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeOut
    }

    Flickable {
        id: scroller

        objectName: "addTransactionScroller"
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: cards.implicitHeight + 2 * Kit.panelContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards

            x: Kit.panelContentInset
            y: Kit.panelContentInset
            width: scroller.width - 2 * Kit.panelContentInset
            spacing: Kit.formSectionSpacing

            PremiumFieldBox {
                objectName: "addTransactionSetupGuard"
                width: parent.width
                visible: !root.form.footer.values.hasRequiredSetup

                Row {
                    width: parent.width
                    spacing: Kit.spacingBadge

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info"
                        size: 16
                        color: Theme.warning
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 26
                        text: root.form.footer.values.setupGuardMessage
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Footnote)
                    }
                }
            }

            PremiumErrorLabel {
                objectName: "addTransactionError"
                width: parent.width
                visible: root.form.footer.values.errorMessage !== ""
                message: root.form.footer.values.errorMessage
            }

            Column {
                objectName: "txn-card-summary"
                width: parent.width
                spacing: Kit.spacingInline
                opacity: _private.cardOpacity
                enabled: !root.form.dimsOtherCards

                PremiumSectionLabel { text: qsTr("Amount") }

                AmountField {
                    id: amountField

                    objectName: "addTransactionAmount"
                    width: parent.width
                    height: 44
                    amount: root.form.summary.values.amount
                    isDisabled: root.form.isSaving
                    accessibilityLabel: qsTr("Amount")
                    onEdited: (amount) => root.form.setAmount(amount)
                    onIsFocusedChanged: {
                        if (isFocused)
                            root.form.fieldFocused(AddTransactionForm.AmountField);
                    }
                    onSubmit: descriptionField.forceActiveFocus()
                }

                FieldMessageLabel {
                    objectName: "addTransactionAmountMessage"
                    width: parent.width
                    message: root.form.summary.values.amountMessage
                }

                PremiumSectionLabel { text: qsTr("Description") }

                WebTextField {
                    id: descriptionField

                    objectName: "addTransactionDescription"
                    width: parent.width
                    height: 40
                    placeholder: qsTr("What was it for?")
                    accessibilityLabel: qsTr("Description")
                    text: root.form.summary.values.description
                    isDisabled: root.form.isSaving
                    onTextChanged: root.form.setDescription(text)
                    onIsFocusedChanged: {
                        if (isFocused)
                            root.form.fieldFocused(AddTransactionForm.DescriptionField);
                    }
                }

                FieldMessageLabel {
                    objectName: "addTransactionDescriptionMessage"
                    width: parent.width
                    message: root.form.summary.values.descriptionMessage
                }

                Row {
                    width: parent.width
                    spacing: Kit.spacingInline
                    opacity: _private.modeReveal

                    EditChipLabel {
                        objectName: "addTransactionSplit"
                        width: (parent.width - 8) / 2
                        visible: !root.form.isTransferMode
                        symbol: "split"
                        text: root.form.split.values.buttonTitle
                        active: root.form.split.values.isEnabled
                        enabled: root.form.split.values.canStart
                        onClicked: {
                            root.endTextEditing();
                            root.form.startSplit();
                            root.splitRequested();
                        }
                    }

                    EditChipLabel {
                        objectName: "addTransactionToTransfer"
                        width: (parent.width - 8) / 2
                        visible: !root.form.isTransferMode
                        symbol: "arrow-left-right"
                        text: qsTr("Transfer/Payment")
                        enabled: !root.form.isSaving
                        onClicked: root.form.switchToTransfer()
                    }

                    EditChipLabel {
                        objectName: "addTransactionToRegular"
                        width: parent.width
                        visible: root.form.isTransferMode
                        symbol: "undo-2"
                        text: qsTr("Regular Transaction")
                        enabled: !root.form.isSaving
                        onClicked: root.form.switchToRegular()
                    }
                }
            }

            NewTransactionAccountBlock {
                id: accountBlock

                width: parent.width
                modeReveal: _private.modeReveal
                form: root.form
                onSearchFocused: (field) => root.form.fieldFocused(field)
                onPicking: root.endTextEditing()
            }

            TransactionNoteTagsGroup {
                objectName: "txn-card-note"
                width: parent.width
                isExpanded: root.form.details.values.isExpanded
                note: root.form.details.values.note
                chips: root.form.details.values.tagChips
                disabled: root.form.isSaving
                opacity: _private.cardOpacity
                enabled: !root.form.dimsOtherCards
                onToggleRequested: root.form.toggleDetails()
                onNoteEdited: (text) => root.form.setNote(text)
                onNoteSubmitted: root.endTextEditing()
                onNoteFocused: root.form.fieldFocused(AddTransactionForm.NoteField)
                onTagPickerRequested: {
                    root.endTextEditing();
                    root.tagsRequested();
                }
            }
        }
    }

    FieldCardScroller {
        id: cardScroller

        flickable: scroller
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: root.form.footer.values.primaryTitle
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.footer.values.isPrimaryEnabled
        isCancelDisabled: root.form.isSaving
        onPrimary: {
            root.endTextEditing();
            root.form.submit();
        }
        onCancel: {
            root.endTextEditing();
            root.form.cancel();
        }
    }
}
