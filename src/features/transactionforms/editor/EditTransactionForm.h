#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class FenlarkBackend;
}

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::transactions {
class CategorySplitEditorModel;
class TagPickerModel;
}

namespace fenlark::transactionforms {

class EditTransactionModel;
class InvestmentActivityModel;
class TipDetailsModel;
class RecurringLinkSheet;
class TransferAccountChooser;

// What the transaction editor's views draw, read from the editor's model, and the actions they
// offer. Texts, which form shows and what is enabled are decided here; the views only draw.
// Main thread only.
class EditTransactionForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by TransactionForms")
    Q_MOC_INCLUDE("features/transactions/exports/split/CategorySplitEditorModel.h")
    Q_MOC_INCLUDE("features/transactionforms/editor/RecurringLinkSheet.h")
    Q_MOC_INCLUDE("features/transactionforms/shared/TransferAccountChooser.h")
    Q_MOC_INCLUDE("features/transactions/exports/tags/TagPickerModel.h")

    // Which of the three forms shows: "investment", "transfer" or "regular".
    Q_PROPERTY(QString formKind READ formKind NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString storedDescription READ storedDescription CONSTANT FINAL)
    Q_PROPERTY(bool showsDescriptionLine READ showsDescriptionLine NOTIFY changed FINAL)
    Q_PROPERTY(QVariant amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(QString selectedType READ selectedType NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryColor READ categoryColor NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryIcon READ categoryIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool isCategoryListOpen READ isCategoryListOpen NOTIFY changed FINAL)
    // While the main form's category list is open, every other section and the footer are dimmed
    // and take no clicks.
    Q_PROPERTY(bool dimsOtherSections READ dimsOtherSections NOTIFY changed FINAL)
    Q_PROPERTY(QString categorySearch READ categorySearch NOTIFY changed FINAL)
    // The inline list: {key, name, color, icon, isSelected}.
    Q_PROPERTY(QVariantList categoryRows READ categoryRows NOTIFY changed FINAL)
    Q_PROPERTY(QString date READ date NOTIFY changed FINAL)
    Q_PROPERTY(QString accountName READ accountName CONSTANT FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    // The note-and-tags group: expanded or not, and one chip per chosen tag ({id, name, color}).
    Q_PROPERTY(bool isDetailsExpanded READ isDetailsExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY changed FINAL)
    // The tag picker over the form, its choice kept equal to the form's tags.
    Q_PROPERTY(bool isTagPickerOpen READ isTagPickerOpen NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::transactions::TagPickerModel *tagPicker READ tagPicker CONSTANT FINAL)

    Q_PROPERTY(bool isFormDisabled READ isFormDisabled NOTIFY changed FINAL)
    Q_PROPERTY(QString titleMessage READ titleMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString amountMessage READ amountMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryMessage READ categoryMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString accountsMessage READ accountsMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString splitMessage READ splitMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)

    Q_PROPERTY(QString splitButtonTitle READ splitButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool splitButtonEnabled READ splitButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTransferButton READ showsTransferButton NOTIFY changed FINAL)
    Q_PROPERTY(bool transferButtonEnabled READ transferButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRecurringButton READ showsRecurringButton NOTIFY changed FINAL)
    Q_PROPERTY(bool recurringButtonEnabled READ recurringButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool recurringSelected READ recurringSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed FINAL)

    Q_PROPERTY(QString footerTitle READ footerTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isPrimaryEnabled READ isPrimaryEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY changed FINAL)
    // A destructive confirmation stands between the menu's "Delete" and the call.
    Q_PROPERTY(bool isConfirmingDelete READ isConfirmingDelete NOTIFY changed FINAL)
    Q_PROPERTY(bool isConfirmingConvert READ isConfirmingConvert NOTIFY changed FINAL)

    // The screen pushed over the form on the panel's stack: "split", "recurring", "tags", or ""
    // for none. One at a time: another refuses to open over it.
    Q_PROPERTY(QString openSheet READ openSheet NOTIFY changed FINAL)
    // The split sheet over the form's lines.
    Q_PROPERTY(bool isSplitOpen READ isSplitOpen NOTIFY changed FINAL)
    // The split sheet's Reset (two lines or more), its Done (while the lines add up to the amount)
    // and why they do not yet, shown before any save attempt.
    Q_PROPERTY(bool canResetSplit READ canResetSplit NOTIFY changed FINAL)
    Q_PROPERTY(bool isSplitValid READ isSplitValid NOTIFY changed FINAL)
    Q_PROPERTY(QString splitValidationMessage READ splitValidationMessage NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::transactions::CategorySplitEditorModel *splitEditor READ splitEditor CONSTANT FINAL)

    // The recurring link sheet, while open; none otherwise.
    Q_PROPERTY(fenlark::transactionforms::RecurringLinkSheet *recurringSheet READ recurringSheet NOTIFY changed FINAL)

    // The transfer form.
    Q_PROPERTY(QString sourceAccountId READ sourceAccountId NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationAccountId READ destinationAccountId NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceAccountName READ sourceAccountName NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationAccountName READ destinationAccountName NOTIFY changed FINAL)
    // The from-and-to card, shown for a paired transfer or payment and for one waiting for its
    // other side (whose own account is then locked).
    Q_PROPERTY(bool showsTransferCard READ showsTransferCard NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::transactionforms::TransferAccountChooser *transferCard READ transferCard CONSTANT FINAL)
    Q_PROPERTY(bool showsPairingNotice READ showsPairingNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString pairingTitle READ pairingTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString pairingMessage READ pairingMessage NOTIFY changed FINAL)
    // "hidden", "searching", "waiting", "pick", "pickOrCreate" or "create".
    Q_PROPERTY(QString linkSection READ linkSection NOTIFY changed FINAL)
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY changed FINAL)
    // {key, title, subtitle, isSelected}.
    Q_PROPERTY(QVariantList candidateRows READ candidateRows NOTIFY changed FINAL)
    Q_PROPERTY(QString createRowTitle READ createRowTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString createRowSubtitle READ createRowSubtitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isCreateSelected READ isCreateSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString linkButtonTitle READ linkButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY changed FINAL)
    Q_PROPERTY(bool canConvert READ canConvert NOTIFY changed FINAL)
    Q_PROPERTY(bool isConverting READ isConverting NOTIFY changed FINAL)
    Q_PROPERTY(QString convertMessage READ convertMessage NOTIFY changed FINAL)

    // The tip section shows for a settled expense only.
    Q_PROPERTY(bool showsTip READ showsTip CONSTANT FINAL)
    Q_PROPERTY(QString tipSummary READ tipSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString tipHint READ tipHint NOTIFY changed FINAL)
    Q_PROPERTY(bool isTipExpanded READ isTipExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString tipAmountText READ tipAmountText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTip READ hasTip NOTIFY changed FINAL)
    Q_PROPERTY(bool isTipBusy READ isTipBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirmTip READ canConfirmTip NOTIFY changed FINAL)
    Q_PROPERTY(QString tipError READ tipError NOTIFY changed FINAL)

    // The investment sheet.
    Q_PROPERTY(QString investmentSubtitle READ investmentSubtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString investmentButtonTitle READ investmentButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool isCountingInBudget READ isCountingInBudget NOTIFY changed FINAL)

    // The stored transaction as a record, for the household's question card.
    Q_PROPERTY(QVariant transactionRecord READ transactionRecord CONSTANT FINAL)
    // A deposit (stored amount above zero) offers its allocation to savings goals.
    Q_PROPERTY(bool isDeposit READ isDeposit CONSTANT FINAL)

public:
    EditTransactionForm(backend::FenlarkBackend *backend, const records::BudgetTransaction &transaction, QDate today,
                        QObject *parent = nullptr);
    ~EditTransactionForm() override;

    QString formKind() const;
    QString title() const;
    QString storedDescription() const;
    bool showsDescriptionLine() const;
    QVariant amount() const;
    QVariantList typeOptions() const;
    QString selectedType() const;
    QString categoryName() const;
    QString categoryColor() const;
    QString categoryIcon() const;
    bool isCategoryListOpen() const { return m_categoryListOpen; }
    bool dimsOtherSections() const;
    QString categorySearch() const { return m_categorySearch; }
    QVariantList categoryRows() const;
    QString date() const;
    QString accountName() const;
    QString note() const;
    bool isDetailsExpanded() const;
    QVariantList tagChips() const;
    bool isTagPickerOpen() const { return m_tagPickerOpen; }
    transactions::TagPickerModel *tagPicker() const { return m_tagPicker; }

    bool isFormDisabled() const;
    QString titleMessage() const;
    QString amountMessage() const;
    QString categoryMessage() const;
    QString accountsMessage() const;
    QString splitMessage() const;
    QString explanation() const;
    QString errorMessage() const;

    QString splitButtonTitle() const;
    bool splitButtonEnabled() const;
    bool showsTransferButton() const;
    bool transferButtonEnabled() const;
    bool showsRecurringButton() const;
    bool recurringButtonEnabled() const;
    bool recurringSelected() const;
    bool canDelete() const;

    QString footerTitle() const;
    bool isPrimaryEnabled() const;
    bool isSaving() const;
    bool isDeleting() const;
    bool isConfirmingDelete() const { return m_confirmingDelete; }
    bool isConfirmingConvert() const { return m_confirmingConvert; }

    QString openSheet() const;
    bool isSplitOpen() const { return m_splitOpen; }
    bool canResetSplit() const;
    bool isSplitValid() const;
    QString splitValidationMessage() const;
    transactions::CategorySplitEditorModel *splitEditor() const { return m_splitEditor; }

    RecurringLinkSheet *recurringSheet() const { return m_recurringSheet; }

    QString sourceAccountId() const;
    QString destinationAccountId() const;
    QString sourceAccountName() const;
    QString destinationAccountName() const;
    // The accounts either side may take: {key, name, subtitle}.
    QVariantList accountChoices() const;
    bool showsTransferCard() const;
    TransferAccountChooser *transferCard() const { return m_transferCard; }
    bool showsPairingNotice() const;
    QString pairingTitle() const;
    QString pairingMessage() const;
    QString linkSection() const;
    QString waitingText() const;
    QVariantList candidateRows() const;
    QString createRowTitle() const;
    QString createRowSubtitle() const;
    bool isCreateSelected() const;
    QString linkButtonTitle() const;
    bool isLinking() const;
    bool canConvert() const;
    bool isConverting() const;
    QString convertMessage() const;

    bool showsTip() const { return m_showsTip; }
    TipDetailsModel &tip() const { return *m_tip; }
    QString tipSummary() const;
    QString tipHint() const;
    bool isTipExpanded() const;
    QString tipAmountText() const;
    bool hasTip() const;
    bool isTipBusy() const;
    bool canConfirmTip() const;
    QString tipError() const;
    QString investmentSubtitle() const;
    QString investmentButtonTitle() const;
    bool isCountingInBudget() const;
    QVariant transactionRecord() const;
    bool isDeposit() const;

    EditTransactionModel &model() { return *m_model; }

    // The panel came on screen: pairing options and series are looked up, once.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setTitle(const QString &title);
    // A number, or undefined for an empty field.
    Q_INVOKABLE void setAmount(const QVariant &amount);
    Q_INVOKABLE void selectType(const QString &rawType);
    Q_INVOKABLE void setCategoryListOpen(bool open);
    Q_INVOKABLE void setCategorySearch(const QString &term);
    Q_INVOKABLE void selectCategory(const QString &categoryId);
    Q_INVOKABLE void setDate(const QString &date);
    Q_INVOKABLE void setNote(const QString &note);
    // A field took the keyboard focus ("title", "amount", "note", "categorySearch",
    // "accountSearch"): its card is revealed.
    Q_INVOKABLE void fieldFocused(const QString &field);
    Q_INVOKABLE void toggleDetails();
    // Refused while the form is locked or another screen is open.
    Q_INVOKABLE void openTagPicker();
    Q_INVOKABLE void closeTagPicker();
    Q_INVOKABLE void setSourceAccount(const QString &accountId);
    Q_INVOKABLE void setDestinationAccount(const QString &accountId);
    Q_INVOKABLE void selectCandidate(const QString &candidateId);
    Q_INVOKABLE void selectCreate();

    // Opening starts the split with one line of the whole amount unless one is already on.
    Q_INVOKABLE void openSplit();
    Q_INVOKABLE void resetSplit();
    Q_INVOKABLE void closeSplit();

    Q_INVOKABLE void openRecurring();
    Q_INVOKABLE void closeRecurring();

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    // "Delete" asks first; only a confirmation after a request deletes. Closing the sheet hides
    // it (cancelConfirmation); its action then still confirms.
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelConfirmation();
    Q_INVOKABLE void markAsTransfer();
    Q_INVOKABLE void linkTransfer();
    Q_INVOKABLE void requestConvert();
    Q_INVOKABLE void confirmConvert();
    Q_INVOKABLE void countInBudget();
    Q_INVOKABLE void toggleTip();
    Q_INVOKABLE void setTipAmountText(const QString &text);
    Q_INVOKABLE void confirmTip();
    Q_INVOKABLE void removeTip();

Q_SIGNALS:
    void changed();
    void closeRequested();
    // The category list opened or a field took the focus: the view scrolls that card to the top.
    void revealCard(const QString &cardId);

private:
    void attachInvestment();
    void syncSplitEditor();
    void syncTagsAndTransferCard();

    backend::FenlarkBackend *m_backend = nullptr;
    QDate m_today;
    std::unique_ptr<EditTransactionModel> m_model;
    InvestmentActivityModel *m_investment = nullptr;
    TipDetailsModel *m_tip = nullptr;
    bool m_showsTip = false;
    transactions::CategorySplitEditorModel *m_splitEditor = nullptr;
    bool m_splitOpen = false;
    RecurringLinkSheet *m_recurringSheet = nullptr;
    // The last closed sheet stays until another opens: its screen still draws it while it leaves.
    RecurringLinkSheet *m_closedRecurringSheet = nullptr;
    bool m_started = false;
    transactions::TagPickerModel *m_tagPicker = nullptr;
    bool m_tagPickerOpen = false;
    TransferAccountChooser *m_transferCard = nullptr;
    bool m_categoryListOpen = false;
    bool m_confirmingDelete = false;
    bool m_confirmingConvert = false;
    bool m_deleteArmed = false;
    bool m_convertArmed = false;
    QString m_categorySearch;
};

} // namespace fenlark::transactionforms
