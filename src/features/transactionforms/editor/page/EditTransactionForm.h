#pragma once

#include "features/transactionforms/editor/page/EditorSections.h"
#include "features/transactionforms/exports/DepositAllocation.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::household {
class HouseholdAccess;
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
// offer. Texts, which form shows and what is enabled are decided here; the views only draw. The
// values sit in sections that say `changed` only when one of their own did, all worked out once
// per change of the form's inputs. Main thread only.
class EditTransactionForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by TransactionForms")
    Q_MOC_INCLUDE("features/ledgerkit/split/page/CategorySplitEditorModel.h")
    Q_MOC_INCLUDE("features/transactionforms/editor/page/RecurringLinkSheet.h")
    Q_MOC_INCLUDE("features/transactionforms/shared/page/TransferAccountChooser.h")
    Q_MOC_INCLUDE("features/ledgerkit/tags/page/TagPickerModel.h")

    // Which of the three forms shows; the stored type decides it.
    Q_PROPERTY(FormKind formKind READ formKind NOTIFY changed FINAL)
    // The screen pushed over the form on the panel's stack; one at a time: another refuses to open
    // over it.
    Q_PROPERTY(Sheet openSheet READ openSheet NOTIFY changed FINAL)
    // While the main form's category list is open, every other section and the footer are dimmed
    // and take no clicks.
    Q_PROPERTY(bool dimsOtherSections READ dimsOtherSections NOTIFY changed FINAL)
    // Title, amount, note and tags locked.
    Q_PROPERTY(bool isFormDisabled READ isFormDisabled NOTIFY changed FINAL)
    // Whether the member may write: a viewer is offered no save, delete or transfer.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    // The recurring link sheet, while open; none otherwise.
    Q_PROPERTY(fenlark::transactionforms::RecurringLinkSheet *recurringSheet READ recurringSheet NOTIFY changed FINAL)

    Q_PROPERTY(fenlark::transactionforms::EditorSummary *summary READ summary CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorCategory *category READ category CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorActions *actions READ actions CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorTransfer *transfer READ transfer CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::NoteTagsSection *details READ details CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorSplit *split READ split CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorInvestment *investment READ investment CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorFooter *footer READ footer CONSTANT FINAL)
    // The tip section shows for a settled expense only.
    Q_PROPERTY(bool showsTip READ showsTip CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::EditorTip *tipSection READ tipSection CONSTANT FINAL)

    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    // The tag picker over the form, its choice kept equal to the form's tags.
    Q_PROPERTY(fenlark::transactions::TagPickerModel *tagPicker READ tagPicker CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::CategorySplitEditorModel *splitEditor READ splitEditor CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactionforms::TransferAccountChooser *transferCard READ transferCard CONSTANT FINAL)
    // The stored transaction as a record, for the household's question card.
    Q_PROPERTY(QVariant transactionRecord READ transactionRecord CONSTANT FINAL)
    // The transaction as stored, which the assistant's ask-about button names.
    Q_PROPERTY(QString transactionId READ transactionId CONSTANT FINAL)
    Q_PROPERTY(QString storedTitle READ storedTitle CONSTANT FINAL)
    Q_PROPERTY(QString storedDate READ storedDate CONSTANT FINAL)
    // A regular deposit (stored amount above zero) offers its allocation to savings goals.
    Q_PROPERTY(bool offersAllocation READ offersAllocation NOTIFY changed FINAL)
    // What the allocation slot shows: the stored deposit.
    Q_PROPERTY(fenlark::transactionforms::DepositAllocation *deposit READ deposit CONSTANT FINAL)

public:
    enum class FormKind { Regular, Transfer, Investment };
    Q_ENUM(FormKind)
    enum class Sheet { NoSheet, SplitSheet, RecurringSheet, TagsSheet };
    Q_ENUM(Sheet)
    // The fields whose focus brings their card into view.
    enum class Field { TitleField, AmountField, NoteField, CategorySearchField, AccountSearchField };
    Q_ENUM(Field)

public:
    // The writes go through the household's gate of `access`; none lets them go, for the backend to judge.
    EditTransactionForm(backend::BackendSession *backend, const records::BudgetTransaction &transaction, QDate today,
                        household::HouseholdAccess *access = nullptr, QObject *parent = nullptr);
    ~EditTransactionForm() override;

    FormKind formKind() const { return m_formKind; }
    Sheet openSheet() const;
    bool dimsOtherSections() const { return m_categoryListOpen && m_formKind == FormKind::Regular; }
    bool isFormDisabled() const { return m_isFormDisabled; }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    RecurringLinkSheet *recurringSheet() const { return m_recurringSheet; }

    EditorSummary *summary() const { return m_summary; }
    EditorCategory *category() const { return m_category; }
    EditorActions *actions() const { return m_actions; }
    EditorTransfer *transfer() const { return m_transfer; }
    NoteTagsSection *details() const { return m_details; }
    EditorSplit *split() const { return m_split; }
    EditorInvestment *investment() const { return m_investmentSection; }
    EditorFooter *footer() const { return m_footer; }
    bool showsTip() const { return m_showsTip; }
    EditorTip *tipSection() const { return m_tipSection; }
    TipDetailsModel &tip() const { return *m_tip; }

    QVariantList typeOptions() const;
    transactions::TagPickerModel *tagPicker() const { return m_tagPicker; }
    transactions::CategorySplitEditorModel *splitEditor() const { return m_splitEditor; }
    TransferAccountChooser *transferCard() const { return m_transferCard; }
    QVariant transactionRecord() const;
    QString transactionId() const;
    QString storedTitle() const;
    QString storedDate() const;
    bool offersAllocation() const;
    DepositAllocation *deposit() const { return m_deposit; }

    bool isCategoryListOpen() const { return m_categoryListOpen; }
    bool isTagPickerOpen() const { return m_tagPickerOpen; }
    bool isSplitOpen() const { return m_splitOpen; }
    // The accounts either side may take: {key, name, subtitle}.
    QVariantList accountChoices() const;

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
    // A field took the keyboard focus: its card is revealed.
    Q_INVOKABLE void fieldFocused(fenlark::transactionforms::EditTransactionForm::Field field);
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
    // Works the sections out from the model's state, once, and tells what changed.
    void refresh();
    struct Reading;
    void refreshSummary(const Reading &r);
    void refreshCategory(const Reading &r);
    void refreshActions(const Reading &r);
    void refreshTransfer(const Reading &r);
    void refreshDetails(const Reading &r);
    void refreshSplit(const Reading &r);
    void refreshInvestment(const Reading &);
    void refreshFooter(const Reading &r);
    void refreshTip();

    backend::BackendSession *m_backend = nullptr;
    QDate m_today;
    QPointer<household::HouseholdAccess> m_access;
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
    FormKind m_formKind = FormKind::Regular;
    struct Shape
    {
        FormKind kind = FormKind::Regular;
        Sheet sheet = Sheet::NoSheet;
        bool dims = false;
        bool disabled = false;
        bool allocation = false;
        RecurringLinkSheet *recurringSheet = nullptr;
        bool canEdit = true;
        bool operator==(const Shape &) const = default;
    };
    Shape m_shape;
    bool m_canEdit = true;
    DepositAllocation *m_deposit = nullptr;
    bool m_isFormDisabled = false;
    EditorSummary *m_summary = nullptr;
    EditorCategory *m_category = nullptr;
    EditorActions *m_actions = nullptr;
    EditorTransfer *m_transfer = nullptr;
    NoteTagsSection *m_details = nullptr;
    EditorSplit *m_split = nullptr;
    EditorInvestment *m_investmentSection = nullptr;
    EditorFooter *m_footer = nullptr;
    EditorTip *m_tipSection = nullptr;
    bool m_confirmingDelete = false;
    bool m_confirmingConvert = false;
    bool m_deleteArmed = false;
    bool m_convertArmed = false;
    QString m_categorySearch;
};

} // namespace fenlark::transactionforms
