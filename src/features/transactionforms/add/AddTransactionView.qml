pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The new-transaction form: the setup guard and error banner, the summary card (type chips,
// amount, description, mode switcher), the account and category cards of a regular transaction
// or the transfer card, the details card (date, note, tags) and the footer; the panel's own
// header titles it. The cards of a newly switched mode fade in, and an open category list dims
// the cards around it. It draws the form's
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

    Connections {
        target: root.form

        function onFocusRequested(field: string): void {
            if (field === "amount")
                amountField.focusField();
            else if (field === "description")
                descriptionField.forceActiveFocus();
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
        contentHeight: cards.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards

            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 18

            PremiumFieldBox {
                objectName: "addTransactionSetupGuard"
                width: parent.width
                visible: !root.form.hasRequiredSetup

                Row {
                    width: parent.width
                    spacing: 10

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info"
                        size: 16
                        color: Theme.warning
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 26
                        text: root.form.setupGuardMessage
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
                visible: root.form.errorMessage !== ""
                message: root.form.errorMessage
            }

            Column {
                objectName: "txn-card-summary"
                width: parent.width
                spacing: 8
                opacity: _private.cardOpacity
                enabled: !root.form.dimsOtherCards

                SegmentedToggle {
                    objectName: "addTransactionType"
                    width: parent.width
                    opacity: _private.modeReveal
                    bare: true
                    enabled: !root.form.isSaving
                    options: root.form.typeOptions
                    selection: root.form.type
                    onSelected: (value) => root.form.setType(value)
                }

                PremiumSectionLabel { text: qsTr("Amount") }

                AmountField {
                    id: amountField

                    objectName: "addTransactionAmount"
                    width: parent.width
                    height: 44
                    amount: root.form.amount
                    isDisabled: root.form.isSaving
                    accessibilityLabel: qsTr("Amount")
                    onEdited: (amount) => root.form.setAmount(amount)
                    onIsFocusedChanged: {
                        if (isFocused)
                            root.form.fieldFocused("amount");
                    }
                    onSubmit: descriptionField.forceActiveFocus()
                }

                FieldMessageLabel {
                    objectName: "addTransactionAmountMessage"
                    width: parent.width
                    message: root.form.amountMessage
                }

                PremiumSectionLabel { text: qsTr("Description") }

                WebTextField {
                    id: descriptionField

                    objectName: "addTransactionDescription"
                    width: parent.width
                    height: 40
                    placeholder: qsTr("What was it for?")
                    accessibilityLabel: qsTr("Description")
                    text: root.form.description
                    isDisabled: root.form.isSaving
                    onTextChanged: root.form.setDescription(text)
                    onIsFocusedChanged: {
                        if (isFocused)
                            root.form.fieldFocused("description");
                    }
                }

                FieldMessageLabel {
                    objectName: "addTransactionDescriptionMessage"
                    width: parent.width
                    message: root.form.descriptionMessage
                }

                Row {
                    width: parent.width
                    spacing: 8
                    opacity: _private.modeReveal

                    EditChipLabel {
                        objectName: "addTransactionSplit"
                        width: (parent.width - 8) / 2
                        visible: !root.form.isTransferMode
                        symbol: "split"
                        text: root.form.splitButtonTitle
                        active: root.form.isSplitEnabled
                        enabled: root.form.canSplit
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

            Column {
                objectName: "txn-card-account"
                width: parent.width
                visible: !root.form.isTransferMode
                spacing: 6
                opacity: _private.modeReveal * _private.cardOpacity
                enabled: !root.form.dimsOtherCards

                PremiumSectionLabel { text: qsTr("Account") }

                ChooserFieldButton {
                    objectName: "addTransactionAccount"
                    width: parent.width
                    title: root.form.accountName
                    isOpen: root.form.isAccountListExpanded
                    isDisabled: root.form.isSaving
                    onClicked: root.form.toggleAccountList()
                }

                AccountChooserCard {
                    width: parent.width
                    visible: root.form.isAccountListExpanded
                    rows: root.form.accounts
                    search: root.form.accountSearch
                    listHeight: root.form.accountListHeight
                    onSearched: (term) => root.form.accountSearch = term
                    onSearchFocused: root.form.fieldFocused("accountSearch")
                    onChosen: (accountId) => root.form.chooseAccount(accountId)
                }

                FieldMessageLabel {
                    objectName: "addTransactionAccountMessage"
                    width: parent.width
                    message: root.form.accountMessage
                }
            }

            Column {
                objectName: "txn-card-category"
                width: parent.width
                visible: !root.form.isTransferMode
                spacing: 6
                opacity: _private.modeReveal

                PremiumSectionLabel { text: qsTr("Category") }

                ChooserFieldButton {
                    objectName: "addTransactionCategory"
                    width: parent.width
                    visible: !root.form.isSplitEnabled
                    title: root.form.categoryName
                    showsBadge: root.form.hasCategory
                    badgeIcon: root.form.categoryIcon
                    badgeColor: root.form.categoryColor !== "" ? root.form.categoryColor : Theme.textSecondary
                    isOpen: root.form.isCategoryListExpanded
                    isDisabled: root.form.isSaving
                    onClicked: root.form.toggleCategoryList()
                }

                Text {
                    objectName: "addTransactionSplitNote"
                    width: parent.width
                    visible: root.form.isSplitEnabled
                    text: qsTr("Split across categories. Use Edit Split to change the lines.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote)
                }

                Column {
                    width: parent.width
                    visible: root.form.isCategoryListExpanded && !root.form.isSplitEnabled
                    spacing: 8

                    WebSearchField {
                        objectName: "categorySearch"
                        width: parent.width
                        prompt: qsTr("Search categories")
                        style: WebSearchFieldStyle.Field
                        text: root.form.categorySearch
                        onTextChanged: root.form.categorySearch = text
                        onIsFocusedChanged: {
                            if (isFocused)
                                root.form.fieldFocused("categorySearch");
                        }
                    }

                    ListView {
                        id: categoryList

                        width: parent.width
                        height: root.form.categoryListHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: root.form.categories

                        delegate: ListRowButton {
                            id: categoryRow

                            required property string choiceId
                            required property string name
                            required property string color
                            required property string icon
                            required isSelected

                            objectName: "categoryChoice-" + choiceId
                            width: ListView.view.width
                            minHeight: 50
                            Accessible.name: name
                            onClicked: root.form.chooseCategory(choiceId)

                            Row {
                                width: parent.width
                                spacing: 10

                                CategoryIconBadge {
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: categoryRow.icon
                                    color: categoryRow.color !== "" ? categoryRow.color : Theme.textSecondary
                                    size: 22
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 32
                                    text: categoryRow.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.textPrimary
                                    font: Theme.textFont(Theme.Subheadline)
                                }
                            }
                        }

                        Text {
                            anchors.centerIn: parent
                            visible: categoryList.count === 0
                            text: qsTr("No categories found")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Footnote)
                        }
                    }
                }

                FieldMessageLabel {
                    objectName: "addTransactionCategoryMessage"
                    width: parent.width
                    message: root.form.isSplitEnabled ? root.form.splitMessage : root.form.categoryMessage
                }
            }

            TransferFlowCard {
                objectName: "txn-card-transfer"
                width: parent.width
                visible: root.form.isTransferMode
                opacity: _private.modeReveal
                form: root.form
            }

            Column {
                objectName: "txn-card-details"
                width: parent.width
                spacing: 6
                opacity: _private.cardOpacity
                enabled: !root.form.dimsOtherCards

                PremiumSectionLabel { text: qsTr("Date") }

                DatePickerField {
                    objectName: "addTransactionDate"
                    width: parent.width
                    date: root.form.date
                    isDisabled: root.form.isSaving
                    onPicked: (date) => root.form.setDate(date)
                }

                Column {
                    objectName: "txn-card-note"
                    width: parent.width
                    spacing: 6

                    PremiumSectionLabel { text: qsTr("Note") }

                    WebTextField {
                        objectName: "addTransactionNote"
                        width: parent.width
                        height: 40
                        placeholder: qsTr("Optional")
                        accessibilityLabel: qsTr("Note")
                        text: root.form.note
                        isDisabled: root.form.isSaving
                        onTextChanged: root.form.setNote(text)
                        onIsFocusedChanged: {
                            if (isFocused)
                                root.form.fieldFocused("note");
                        }
                    }
                }

                PremiumSectionLabel { text: qsTr("Tags") }

                EditChipLabel {
                    objectName: "addTransactionTags"
                    width: parent.width
                    symbol: "tag"
                    text: root.form.tagsTitle
                    active: root.form.tagIds.length > 0
                    enabled: !root.form.isSaving
                    onClicked: {
                        root.endTextEditing();
                        root.tagsRequested();
                    }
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
        primaryTitle: root.form.primaryTitle
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.isPrimaryEnabled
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
