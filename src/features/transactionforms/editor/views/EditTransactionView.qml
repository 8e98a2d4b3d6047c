pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Household.Exports
import Fenlark.TransactionForms
import Fenlark.TransactionForms.Exports

// The transaction editor: the regular form, the transfer form or the investment sheet, as the
// form decides, over the footer; the panel's own header titles it, and its More options menu
// sits at the first card's top trailing corner. Deleting and converting ask first.
FocusScope {
    id: root

    required property EditTransactionForm form
    // The household's questions, when the window has them.
    property OpenQuestions questions: null
    // Filled by the feature that owns it: the assistant's ask-about button at the summary card's
    // leading corner, made with `form` set to this editor's form.
    property Component askAboutButton: null
    // What fills a deposit's allocation to savings goals, made for the form's deposit; none where
    // no feature provides it.
    property DepositAllocationSlot allocationSlot: null

    // Ends text editing: a field losing the focus commits what an input method still composes.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "editTransactionView"
    activeFocusOnTab: false

    QtObject {
        id: _private

        // Every section but the category card, and the footer, while the category list is open.
        property real sectionOpacity: root.form.dimsOtherSections ? TransactionFormMetrics.dimmedOpacity : 1

        Behavior on sectionOpacity {
            NumberAnimation {
                duration: TransactionFormMetrics.dimDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    Connections {
        target: root.form

        function onRevealCard(cardId: string): void {
            cardScroller.scrollToCard(cardId);
        }
    }

    Flickable {
        id: scroller

        objectName: "editTransactionScroller"
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: sections.implicitHeight + 2 * Kit.panelContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            x: Kit.panelContentInset
            y: Kit.panelContentInset
            width: scroller.width - 2 * Kit.panelContentInset
            spacing: Kit.formSectionSpacing

            // First, so a failed save is seen where the form starts.
            PremiumErrorLabel {
                objectName: "editTransactionError"
                width: parent.width
                visible: root.form.footer.values.errorMessage !== ""
                message: root.form.footer.values.errorMessage
            }

            // A transfer change the editor wrote at once, so Cancel is not taken for its undo.
            InlineBanner {
                objectName: "editTransactionSavedNotice"
                width: parent.width
                visible: root.form.footer.values.savedNotice !== ""
                text: root.form.footer.values.savedNotice
                symbol: "circle-check"
            }

            EditInvestmentSection {
                width: parent.width
                visible: root.form.formKind === EditTransactionForm.Investment
                form: root.form
            }

            EditSummaryCard {
                id: summaryCard

                objectName: "txn-card-summary"
                width: parent.width
                labelInset: askAboutSlot.implicitWidth > 0 ? askAboutSlot.implicitWidth + Kit.spacingInline : 0
                // A transfer's amount and title are edited here too.
                visible: root.form.formKind !== EditTransactionForm.Investment
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections
                form: root.form
            }

            Column {
                id: typeSection

                width: parent.width
                spacing: Kit.spacingLabel
                visible: root.form.formKind !== EditTransactionForm.Investment
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections

                PremiumSectionLabel { text: qsTr("Type") }

                SegmentedToggle {
                    objectName: "editTransactionType"
                    width: parent.width
                    visible: root.form.formKind === EditTransactionForm.Regular
                    options: root.form.typeOptions
                    bare: true
                    selection: root.form.summary.values.selectedType
                    enabled: !root.form.isFormDisabled
                    onSelected: (value) => root.form.selectType(value)
                }

                // A transfer or payment shows its type; this form does not change it.
                Text {
                    objectName: "editTransactionTypeText"
                    visible: root.form.formKind === EditTransactionForm.Transfer
                    text: root.form.summary.values.selectedType
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }
            }

            EditCategoryCard {
                objectName: "txn-card-category"
                width: parent.width
                visible: root.form.formKind === EditTransactionForm.Regular
                form: root.form
            }

            EditQuickActions {
                width: parent.width
                visible: root.form.formKind === EditTransactionForm.Regular
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections
                form: root.form
            }

            EditTransferSection {
                width: parent.width
                visible: root.form.formKind === EditTransactionForm.Transfer
                form: root.form
            }

            // The household's question about this transaction, drawn by the household; its
            // panels cover the editor. It has a height only while it shows something.
            Loader {
                id: questionSection

                objectName: "transactionQuestionSection"
                width: parent.width
                visible: questionSection.item !== null && (questionSection.item as Item).implicitHeight > 0
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections
                source: root.questions ? root.questions.transactionSection : ""

                Binding {
                    target: questionSection.item
                    property: "transaction"
                    value: root.form.transactionRecord
                }

                Binding {
                    target: questionSection.item
                    property: "panelHost"
                    value: root
                }

                Binding {
                    target: questionSection.item
                    property: "questions"
                    value: root.questions
                }
            }

            TransactionNoteTagsGroup {
                objectName: "txn-card-note"
                width: parent.width
                visible: root.form.formKind !== EditTransactionForm.Investment
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections
                isExpanded: root.form.details.values.isExpanded
                note: root.form.details.values.note
                chips: root.form.details.values.tagChips
                disabled: root.form.isFormDisabled
                onToggleRequested: root.form.toggleDetails()
                onNoteEdited: (text) => root.form.setNote(text)
                onNoteSubmitted: root.endTextEditing()
                onNoteFocused: root.form.fieldFocused(EditTransactionForm.NoteField)
                onTagPickerRequested: {
                    root.endTextEditing();
                    root.form.openTagPicker();
                }
            }

            Column {
                id: allocationCard

                readonly property bool isShown: root.allocationSlot !== null && root.form.offersAllocation

                // The section is loaded by its file, with the deposit the provider makes it for.
                function follow(): void {
                    if (allocationCard.isShown && allocationLoader.status === Loader.Null)
                        allocationLoader.setSource(root.allocationSlot.sectionUrl, root.allocationSlot.sectionProperties(root.form.deposit));
                    else if (!allocationCard.isShown)
                        allocationLoader.source = "";
                }

                objectName: "txn-card-allocation"
                width: parent.width
                visible: allocationCard.isShown
                spacing: Kit.spacingLabel
                opacity: _private.sectionOpacity
                enabled: !root.form.dimsOtherSections
                onIsShownChanged: allocationCard.follow()
                Component.onCompleted: allocationCard.follow()

                PremiumSectionLabel { text: qsTr("Allocate to Savings Goals") }

                Loader {
                    id: allocationLoader

                    width: parent.width
                }
            }

            // An investment's one action, under its question card.
            WebButton {
                objectName: "editTransactionCountInBudget"
                visible: root.form.formKind === EditTransactionForm.Investment
                title: root.form.investment.values.buttonTitle
                icon: "circle-plus"
                isBusy: root.form.investment.values.isCountingInBudget
                isDisabled: !root.form.investment.values.canCountInBudget
                onAction: root.form.countInBudget()
            }
        }

        // At the top trailing corner of the form's first card, level with its first label.
        PremiumSectionLabel {
            id: labelProbe

            visible: false
            text: " "
        }

        // At the top leading corner of the summary card.
        ComponentSlot {
            id: askAboutSlot

            objectName: "editTransactionAskAbout"
            x: sections.x
            y: sections.y + summaryCard.y + (labelProbe.implicitHeight - height) / 2
            enabled: !root.form.footer.values.isBusy && !root.form.dimsOtherSections
            opacity: _private.sectionOpacity
            component: root.form.formKind === EditTransactionForm.Regular ? root.askAboutButton : null
            onItemChanged: {
                if (item)
                    item.form = root.form;
            }
        }

        WebMenu {
            id: moreOptions

            readonly property Item firstCard: summaryCard.visible ? summaryCard : typeSection

            objectName: "editTransactionMoreOptions"
            x: sections.x + sections.width - width
            y: sections.y + moreOptions.firstCard.y + (labelProbe.implicitHeight - height) / 2
            visible: root.form.footer.values.showsMoreOptions
            enabled: !root.form.footer.values.isBusy && !root.form.dimsOtherSections
            opacity: _private.sectionOpacity
            Accessible.name: qsTr("More options")
            content: Component {
                Column {
                    MenuItemRow {
                        objectName: "editTransactionDeleteItem"
                        text: qsTr("Delete Transaction")
                        icon: "trash-2"
                        isDestructive: true
                        onAction: root.form.requestDelete()
                    }
                }
            }

            // The button takes the press itself, so it opens the menu.
            PanelIconButton {
                objectName: "editTransactionMoreOptionsButton"
                symbol: "ellipsis"
                label: qsTr("More options")
                showsTooltip: !moreOptions.isOpen
                onClicked: moreOptions.toggle()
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
        opacity: _private.sectionOpacity
        enabled: !root.form.dimsOtherSections
        showsPrimary: root.form.footer.values.showsPrimary
        primaryTitle: root.form.footer.values.title
        cancelTitle: root.form.footer.values.cancelTitle
        isSaving: root.form.footer.values.isSaving
        isPrimaryDisabled: !root.form.footer.values.isPrimaryEnabled
        isCancelDisabled: !root.form.footer.values.isCancelEnabled
        onPrimary: {
            root.endTextEditing();
            root.form.save();
        }
        onCancel: {
            root.endTextEditing();
            root.form.cancel();
        }
    }

    // The confirmations exist only while one is asked for.
    OptionalChild {
        active: root.form.footer.values.isConfirmingDelete

        Item {
            objectName: "editTransactionDeleteConfirmationHost"

            PremiumConfirmSheet {
                objectName: "editTransactionDeleteConfirmation"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete this transaction?")
                message: qsTr("It is removed from your history and your budget. This cannot be undone.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.form.confirmDelete()
                    }
                ]
                onClosed: root.form.cancelConfirmation()
            }
        }
    }

    OptionalChild {
        active: root.form.footer.values.isConfirmingConvert

        Item {
            PremiumConfirmSheet {
                objectName: "editTransactionConvertConfirmation"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Convert to Transaction?")
                message: root.form.transfer.values.convertMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Convert")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.form.confirmConvert()
                    }
                ]
                onClosed: root.form.cancelConfirmation()
            }
        }
    }
}
