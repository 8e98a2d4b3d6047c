/*
 * Stands between the transaction editor's views and EditTransactionModel: it renders the model's
 * state as text, flags and row lists, and turns the views' actions into edits of that state. The
 * model's stateChanged is passed on as changed, whose first listener brings the tag picker and
 * transfer card up to date before the views read again. Helper objects for the tip, split, tags,
 * transfer accounts and investment activity report back through signals or callbacks. The form
 * itself holds mainly presentation state, such as the open list or sheet, the search text and
 * confirmations waiting for an answer.
 */
#include "features/transactionforms/editor/EditTransactionForm.h"

#include "backend/facade/FenlarkBackend.h"
#include "features/transactionforms/ChooserRules.h"
#include "features/transactionforms/editor/EditTransactionModel.h"
#include "features/transactionforms/editor/InvestmentActivityModel.h"
#include "features/transactionforms/editor/RecurringLinkSheet.h"
#include "features/transactionforms/editor/TipDetailsModel.h"
#include "features/transactionforms/editor/TransferPairing.h"
#include "features/transactionforms/shared/NoteTagsRules.h"
#include "features/transactionforms/shared/TransferAccountChooser.h"
#include "features/transactions/exports/split/CategorySplitEditorModel.h"
#include "ui/kit/FormCardId.h"
#include "features/transactions/exports/tags/TagPickerModel.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fenlark::transactionforms {

namespace {

constexpr std::string_view kInvestmentType = "Investment";

// The size is passed along because a string_view need not end in a null character. The result owns
// its own copy of the text.
QString editQs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list lives as long as the program, so the reference stays valid for callers that have no
// backend to ask.
const std::vector<records::BudgetAccount> &noAccounts()
{
    static const std::vector<records::BudgetAccount> none;
    return none;
}

} // namespace

EditTransactionForm::EditTransactionForm(backend::FenlarkBackend *backend, const records::BudgetTransaction &transaction,
                                         QDate today, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_today(today)
    , m_model(std::make_unique<EditTransactionModel>(backend, transaction, today))
{
    // Signal to signal: a state change is announced as the form's own changed, so the views need
    // to listen to one object only.
    connect(m_model.get(), &EditTransactionModel::stateChanged, this, &EditTransactionForm::changed);
    connect(m_model.get(), &EditTransactionModel::closeRequested, this, &EditTransactionForm::closeRequested);
    // A transfer change that leaves the transaction in place shows it as the backend now holds it.
    m_model->setOnConverted([this](const records::BudgetTransaction &updated) {
        // The whole state is rebuilt from the updated transaction, so edits not yet saved are
        // gone. The functions given to edit capture locals by reference, here and below, so edit
        // has to run them before it returns.
        m_model->edit([this, &updated](EditTransactionState &state) { state = editor::startState(updated, m_today); });
    });
    attachInvestment();
    // Decided once, from the transaction as it was opened; choosing another type later does not
    // change it. An absent isPending counts as not pending.
    m_showsTip = transaction.type.view() == "Expense" && !transaction.isPending.value_or(false);
    m_tip = new TipDetailsModel(backend, transaction.id.str(), this);
    connect(m_tip, &TipDetailsModel::changed, this, &EditTransactionForm::changed);
    m_splitEditor = new transactions::CategorySplitEditorModel(this);
    // The editor's lines are written to the state at each edit, so closing the split screen has
    // nothing left to store.
    connect(m_splitEditor, &transactions::CategorySplitEditorModel::linesEdited, this, [this] {
        m_model->edit([this](EditTransactionState &state) { state.categorySplitLines = m_splitEditor->lineDrafts(); });
    });
    m_tagPicker = new transactions::TagPickerModel(this);
    m_tagPicker->setBackend(m_backend);
    connect(m_tagPicker, &transactions::TagPickerModel::selectedTagIdsChanged, this, [this] {
        // Compared as a set, so order and repeats do not count as a change.
        std::set<std::string> chosen;
        for (const QString &id : m_tagPicker->selectedTagIds())
            chosen.insert(id.toStdString());
        // This ends the loop with syncTagsAndTransferCard, which sets the picker and so may land
        // here again. Picks made while the form is disabled do not reach the state either.
        if (chosen == m_model->state().selectedTagIds || isFormDisabled())
            return;
        m_model->edit([&chosen](EditTransactionState &state) { state.selectedTagIds = std::move(chosen); });
    });
    m_transferCard = new TransferAccountChooser(this);
    connect(m_transferCard, &TransferAccountChooser::picked, this, [this](const QString &role, const QString &accountId) {
        if (role == QLatin1String("source"))
            setSourceAccount(accountId);
        else
            setDestinationAccount(accountId);
    });
    // First, so that the picker and the card are current when the views hear of the change.
    connect(this, &EditTransactionForm::changed, this, &EditTransactionForm::syncTagsAndTransferCard);
    // Without a backend the form still works from the transaction it was given; the lists it would
    // offer are empty.
    if (m_backend) {
        connect(m_backend, &backend::AppDataSets::accountsChanged, this, &EditTransactionForm::changed);
        connect(m_backend, &backend::AppDataSets::categoriesChanged, this, &EditTransactionForm::changed);
        connect(m_backend, &backend::AppDataSets::tagsChanged, this, &EditTransactionForm::changed);
    }
    // No changed signal has gone out yet, so the picker and card need this first filling.
    syncTagsAndTransferCard();
}

// Defaulted here, where EditTransactionModel is a complete type, as the unique_ptr needs in order
// to delete it.
EditTransactionForm::~EditTransactionForm() = default;

// For any other type m_investment stays null, and the rest of the form reads that null as "not an
// investment".
void EditTransactionForm::attachInvestment()
{
    if (m_model->state().transaction.type.view() != kInvestmentType)
        return;
    // The callback may come after the form is gone. The QPointer is null by then, where a captured
    // this would dangle.
    QPointer<EditTransactionForm> self(this);
    m_investment = new InvestmentActivityModel(
        m_backend, m_model->state().transaction,
        [self](const records::BudgetTransaction &updated) {
            if (!self)
                return;
            // Now counted in the budget: the regular editor takes over, once the sheet's own
            // call has finished with it.
            QTimer::singleShot(0, self, [self, updated] {
                if (!self)
                    return;
                self->m_model->edit([&](EditTransactionState &state) { state = editor::startState(updated, self->m_today); });
                // The pointer is cleared before the last signal, because formKind tests it: views
                // asking during changed must already get the regular or transfer form.
                delete self->m_investment;
                self->m_investment = nullptr;
                Q_EMIT self->changed();
            });
        },
        this);
    connect(m_investment, &InvestmentActivityModel::changed, this, &EditTransactionForm::changed);
    connect(m_investment, &InvestmentActivityModel::closeRequested, this, &EditTransactionForm::closeRequested);
}

// Reading the state.

QString EditTransactionForm::formKind() const
{
    // The investment form wins over the stored type for as long as its model exists.
    if (m_investment)
        return QStringLiteral("investment");
    // The stored type decides which form shows; the type chosen here only changes what is sent.
    return isTransferOrPayment(storedType(m_model->state().transaction)) ? QStringLiteral("transfer")
                                                                          : QStringLiteral("regular");
}

QString EditTransactionForm::title() const { return editQs(m_model->state().transactionTitle); }
QString EditTransactionForm::storedDescription() const { return editQs(m_model->state().transaction.description.view()); }

// No amount gives an invalid variant, not 0, so an empty field can be told from a typed zero.
// setAmount takes the same form back.
QVariant EditTransactionForm::amount() const
{
    const auto &value = m_model->state().amountValue;
    return value ? QVariant(*value) : QVariant();
}

QVariantList EditTransactionForm::typeOptions() const
{
    // The main form offers the regular types; a transfer or payment has a form of its own, reached
    // through the Transfer/Payment action.
    QVariantList options;
    for (TransactionType type : {TransactionType::Income, TransactionType::Expense, TransactionType::Refund}) {
        const QString raw = editQs(rawValue(type));
        options.append(QVariantMap{{QStringLiteral("value"), raw}, {QStringLiteral("label"), raw},
                                   {QStringLiteral("accessibilityLabel"), raw}});
    }
    return options;
}

QString EditTransactionForm::selectedType() const { return editQs(rawValue(m_model->state().selectedType)); }

namespace {

// The pointer leads into the backend's list or the form's state, so use it at once and do not keep
// it across an edit or a data change.
const records::BudgetCategory *editCategory(backend::FenlarkBackend *backend, const EditTransactionState &state)
{
    if (state.selectedCategoryId.empty())
        return nullptr;
    // The backend's list is asked first, so a name or color changed there shows up.
    if (backend) {
        for (const auto &category : backend->categories())
            if (category.id.view() == state.selectedCategoryId)
                return &category;
    }
    // The transaction's own copy still names the category when the list lacks it. Null is left for
    // an id that neither knows.
    return state.transaction.category->id.view() == state.selectedCategoryId ? &state.transaction.category.get() : nullptr;
}

} // namespace

// The prompt covers both no choice and an id that cannot be resolved.
QString EditTransactionForm::categoryName() const
{
    const auto *category = editCategory(m_backend, m_model->state());
    return category ? editQs(category->name.view()) : QStringLiteral("Choose a category");
}

QString EditTransactionForm::categoryColor() const
{
    const auto *category = editCategory(m_backend, m_model->state());
    return category && category->color ? editQs(category->color->view()) : QString();
}

QString EditTransactionForm::categoryIcon() const
{
    const auto *category = editCategory(m_backend, m_model->state());
    return category && category->icon ? editQs(category->icon->view()) : QString();
}

bool EditTransactionForm::dimsOtherSections() const
{
    return m_categoryListOpen && formKind() == QLatin1String("regular");
}

// Narrowed twice: first to what the chosen type offers, then by the search text. selectCategory
// checks against the first list only, so a pick stays valid even if the search text has just
// changed.
QVariantList EditTransactionForm::categoryRows() const
{
    QVariantList rows;
    if (!m_backend)
        return rows;
    const auto &state = m_model->state();
    const auto offered = editor::availableCategories(state.selectedType, m_backend->categories());
    for (const auto &category : choosers::filterCategories(offered, m_categorySearch)) {
        rows.append(QVariantMap{{QStringLiteral("key"), editQs(category.id.view())},
                                {QStringLiteral("name"), editQs(category.name.view())},
                                {QStringLiteral("color"), category.color ? editQs(category.color->view()) : QString()},
                                {QStringLiteral("icon"), category.icon ? editQs(category.icon->view()) : QString()},
                                {QStringLiteral("isSelected"), category.id.view() == state.selectedCategoryId}});
    }
    return rows;
}

QString EditTransactionForm::date() const { return m_model->state().transactionDate.toString(Qt::ISODate); }

QString EditTransactionForm::accountName() const
{
    const auto &transaction = m_model->state().transaction;
    // The name stored with the transaction comes first; the account list is searched by id only
    // when that name is empty.
    if (!transaction.account->name.view().empty())
        return editQs(transaction.account->name.view());
    return editQs(editor::counterpartAccountName(transaction.accountId.str(), m_backend ? m_backend->accounts() : noAccounts()));
}

QString EditTransactionForm::note() const { return editQs(m_model->state().note); }

bool EditTransactionForm::isDetailsExpanded() const { return m_model->state().isDetailsExpanded; }

QVariantList EditTransactionForm::tagChips() const
{
    return notetags::chipRows(m_model->state().selectedTagIds, m_backend ? m_backend->tags() : std::vector<records::BudgetTag>{});
}

// Each getter works the sections out anew from the current state, so there is no cached copy to go
// stale. The expression reads the local s; texts go through editQs, which copies them before s is
// destroyed.
#define FENLARK_SECTION(getter, type, expression)                                                                   \
    type EditTransactionForm::getter() const                                                                        \
    {                                                                                                               \
        const auto s = editor::sections(m_model->state(), m_backend ? m_backend->accounts() : noAccounts());        \
        return expression;                                                                                          \
    }

FENLARK_SECTION(isFormDisabled, bool, s.isFormDisabled)
FENLARK_SECTION(showsDescriptionLine, bool, s.showsDescriptionLine)
FENLARK_SECTION(titleMessage, QString, editQs(s.titleMessage))
FENLARK_SECTION(amountMessage, QString, editQs(s.amountMessage))
FENLARK_SECTION(categoryMessage, QString, editQs(s.categoryMessage))
FENLARK_SECTION(accountsMessage, QString, editQs(s.accountsMessage))
FENLARK_SECTION(splitMessage, QString, editQs(s.splitMessage))
FENLARK_SECTION(explanation, QString, editQs(s.explanation))
FENLARK_SECTION(splitButtonTitle, QString, editQs(s.splitButtonTitle))
FENLARK_SECTION(splitButtonEnabled, bool, s.splitButtonEnabled)
FENLARK_SECTION(showsTransferButton, bool, s.showsTransferButton)
FENLARK_SECTION(transferButtonEnabled, bool, s.transferButtonEnabled)
FENLARK_SECTION(showsRecurringButton, bool, s.showsRecurringButton)
FENLARK_SECTION(recurringButtonEnabled, bool, s.recurringButtonEnabled)
FENLARK_SECTION(recurringSelected, bool, s.recurringSelected)
FENLARK_SECTION(canDelete, bool, s.canDelete)

#undef FENLARK_SECTION

QString EditTransactionForm::errorMessage() const
{
    // The investment model's error comes first, and an empty one lets the form's own message
    // through.
    if (m_investment && !m_investment->errorMessage().isEmpty())
        return m_investment->errorMessage();
    const auto &message = m_model->state().errorMessage;
    return message ? editQs(*message) : QString();
}

QString EditTransactionForm::footerTitle() const { return editQs(editor::footerTitle(m_model->state())); }
bool EditTransactionForm::isPrimaryEnabled() const { return editor::isPrimaryEnabled(m_model->state()); }
bool EditTransactionForm::isSaving() const { return m_model->state().isSaving; }
bool EditTransactionForm::isDeleting() const { return m_model->state().isDeleting; }

// The transfer form.

QString EditTransactionForm::sourceAccountId() const { return editQs(m_model->state().selectedSourceAccountId); }
QString EditTransactionForm::destinationAccountId() const { return editQs(m_model->state().selectedDestinationAccountId); }

namespace {

// An empty id is an end not chosen yet and gets the prompt; any other id is looked up by name.
QString accountNamed(backend::FenlarkBackend *backend, const std::string &id)
{
    if (id.empty())
        return QStringLiteral("Choose an account");
    return editQs(editor::counterpartAccountName(id, backend ? backend->accounts() : noAccounts()));
}

} // namespace

QString EditTransactionForm::sourceAccountName() const { return accountNamed(m_backend, m_model->state().selectedSourceAccountId); }
QString EditTransactionForm::destinationAccountName() const
{
    return accountNamed(m_backend, m_model->state().selectedDestinationAccountId);
}

// These rows are also the gate for setSourceAccount and setDestinationAccount, which accept only a
// key found here.
QVariantList EditTransactionForm::accountChoices() const
{
    QVariantList rows;
    if (!m_backend)
        return rows;
    for (const auto &account : editor::transferAccountChoices(m_model->state(), m_backend->accounts()))
        rows.append(QVariantMap{{QStringLiteral("key"), editQs(account.id.view())},
                                {QStringLiteral("name"), editQs(account.name.view())},
                                {QStringLiteral("subtitle"), choosers::accountChoiceSubtitle(account)}});
    return rows;
}

// Shown for a pair that can be edited and for a transaction still waiting for its other side, but
// not while the investment form is up.
bool EditTransactionForm::showsTransferCard() const
{
    const auto &transaction = m_model->state().transaction;
    return !m_investment && (editor::isEditableTransfer(transaction) || editor::needsTransferLink(transaction));
}

void EditTransactionForm::syncTagsAndTransferCard()
{
    const auto &state = m_model->state();
    QStringList ids;
    for (const auto &id : state.selectedTagIds)
        ids.append(editQs(id));
    // This comparison heeds order, and ids from the set come out sorted. Picking b and then a
    // stores {a, b}, so the picker is set again to a, b; the handler in the constructor then sees
    // an equal set and stops.
    if (m_tagPicker->selectedTagIds() != ids)
        m_tagPicker->setSelectedTagIds(ids);

    const bool paired = editor::isEditableTransfer(state.transaction);
    const bool busy = state.isSaving || state.isDeleting;
    TransferAccountChooser::Inputs inputs;
    if (m_backend)
        inputs.accounts = editor::transferAccountChoices(state, m_backend->accounts());
    inputs.sourceId = state.selectedSourceAccountId;
    inputs.destinationId = state.selectedDestinationAccountId;
    // Linking blocks the card only while the other side is missing; for a pair, only saving or
    // deleting does.
    inputs.disabled = paired ? busy : busy || state.isLinkingTransfer;
    // Waiting for its other side, the transaction's own account stays on its side.
    inputs.lockSource = !paired && state.transaction.amount < 0;
    // For an unpaired transaction, -50 locks the source, as the money left that account, while 50
    // or zero locks the destination. A pair has both ends free.
    inputs.lockDestination = !paired && !(state.transaction.amount < 0);
    m_transferCard->setInputs(std::move(inputs));
}

namespace {

// Names the account on the other side of the transfer. The notice, the waiting text and the create
// row all use it, so they speak of the same account.
std::string counterpartName(backend::FenlarkBackend *backend, const EditTransactionState &state)
{
    return editor::counterpartAccountName(editor::counterpartAccountId(state), backend ? backend->accounts() : noAccounts());
}

} // namespace

bool EditTransactionForm::showsPairingNotice() const { return editor::needsTransferLink(m_model->state().transaction); }
QString EditTransactionForm::pairingTitle() const
{
    return editor::pairingNotice(m_model->state(), counterpartName(m_backend, m_model->state())).title;
}
QString EditTransactionForm::pairingMessage() const
{
    return editor::pairingNotice(m_model->state(), counterpartName(m_backend, m_model->state())).message;
}

QString EditTransactionForm::linkSection() const
{
    switch (editor::linkSectionState(m_model->state())) {
    case editor::LinkSectionState::Hidden: return QStringLiteral("hidden");
    case editor::LinkSectionState::Searching: return QStringLiteral("searching");
    case editor::LinkSectionState::Waiting: return QStringLiteral("waiting");
    case editor::LinkSectionState::Pick: return QStringLiteral("pick");
    case editor::LinkSectionState::PickOrCreate: return QStringLiteral("pickOrCreate");
    case editor::LinkSectionState::Create: return QStringLiteral("create");
    }
    // Reached only by a value outside the enumerators, which an enum can hold; the section then
    // stays hidden.
    return QStringLiteral("hidden");
}

QString EditTransactionForm::waitingText() const
{
    return editor::nothingToLinkText(editQs(counterpartName(m_backend, m_model->state())));
}

QVariantList EditTransactionForm::candidateRows() const
{
    QVariantList rows;
    const auto &state = m_model->state();
    if (!state.transferLinkOptions)
        return rows;
    // The mark follows the effective choice, as isCreateSelected does, so the candidate rows and
    // the create row agree on what is picked.
    const auto choice = editor::effectiveLinkChoice(state);
    for (const auto &candidate : state.transferLinkOptions->candidates) {
        const bool selected = choice && *choice == TransferLinkChoice::existing(candidate.id.str());
        rows.append(QVariantMap{{QStringLiteral("key"), editQs(candidate.id.view())},
                                {QStringLiteral("title"), editQs(candidate.description.view())},
                                {QStringLiteral("subtitle"), editor::candidateSubtitle(candidate)},
                                {QStringLiteral("isSelected"), selected}});
    }
    return rows;
}

QString EditTransactionForm::createRowTitle() const
{
    return editor::createRowTitle(editQs(counterpartName(m_backend, m_model->state())));
}

// The wording depends on whether there are candidates to prefer; options that have not arrived
// count as none.
QString EditTransactionForm::createRowSubtitle() const
{
    const auto &options = m_model->state().transferLinkOptions;
    return editor::createRowSubtitle(options && !options->candidates.empty());
}

bool EditTransactionForm::isCreateSelected() const
{
    const auto choice = editor::effectiveLinkChoice(m_model->state());
    return choice && choice->kind == TransferLinkChoice::Kind::Create;
}

QString EditTransactionForm::linkButtonTitle() const { return editor::linkButtonTitle(m_model->state()); }
bool EditTransactionForm::isLinking() const { return m_model->state().isLinkingTransfer; }

// Goes by the stored type, not the one chosen in the form. Both requestConvert and confirmConvert
// ask this, so a save begun in between stops the conversion.
bool EditTransactionForm::canConvert() const
{
    const auto &state = m_model->state();
    return isTransferOrPayment(storedType(state.transaction)) && !state.isSaving && !state.isConvertingTransfer;
}

bool EditTransactionForm::isConverting() const { return m_model->state().isConvertingTransfer; }
QString EditTransactionForm::convertMessage() const { return editQs(editor::convertConfirmationMessage(m_model->state())); }

QString EditTransactionForm::investmentSubtitle() const { return m_investment ? m_investment->subtitle() : QString(); }
QString EditTransactionForm::investmentButtonTitle() const { return m_investment ? m_investment->buttonTitle() : QString(); }
bool EditTransactionForm::isCountingInBudget() const { return m_investment && m_investment->isConverting(); }

QVariant EditTransactionForm::transactionRecord() const { return QVariant::fromValue(m_model->state().transaction); }

// A zero amount is not a deposit.
bool EditTransactionForm::isDeposit() const { return m_model->state().transaction.amount > 0; }

// m_tip is created for every transaction, shown or not, so these getters need no null check. The
// actions test m_showsTip instead.
QString EditTransactionForm::tipSummary() const { return m_tip->summary(); }
QString EditTransactionForm::tipHint() const { return m_tip->hint(); }
bool EditTransactionForm::isTipExpanded() const { return m_tip->expanded(); }
QString EditTransactionForm::tipAmountText() const { return m_tip->amountText(); }
bool EditTransactionForm::hasTip() const { return m_tip->hasTip(); }
bool EditTransactionForm::isTipBusy() const { return m_tip->busy(); }
bool EditTransactionForm::canConfirmTip() const { return m_tip->canConfirm(); }
QString EditTransactionForm::tipError() const { return m_tip->error(); }

// Actions.

void EditTransactionForm::start()
{
    // The lookups run once, however often a screen of the form comes up.
    if (std::exchange(m_started, true))
        return;
    // The investment form does without the model's lookups, as InvestmentActivityModel drives it.
    if (!m_investment)
        m_model->start();
    if (m_showsTip)
        m_tip->load();
}

void EditTransactionForm::setTitle(const QString &title)
{
    const std::string text = title.toStdString();
    // Setting the text already held ends here, so a field that writes back what it was just given
    // causes no further change.
    if (text == m_model->state().transactionTitle)
        return;
    m_model->edit([&text](EditTransactionState &state) { state.transactionTitle = text; });
}

// Stored without its sign, since the type decides that: -12.5 becomes 12.5. An invalid or null
// variant, text that is not a number, and an infinite or NaN value all clear the amount.
void EditTransactionForm::setAmount(const QVariant &amount)
{
    std::optional<double> value;
    if (amount.isValid() && !amount.isNull()) {
        bool ok = false;
        const double number = amount.toDouble(&ok);
        if (ok && std::isfinite(number))
            value = std::abs(number);
    }
    if (value == m_model->state().amountValue)
        return;
    m_model->edit([&value](EditTransactionState &state) { state.amountValue = value; });
}

void EditTransactionForm::selectType(const QString &rawType)
{
    // Only the segments offered: the regular types, on a transaction stored as one.
    const auto type = transactionTypeFromRaw(rawType.toStdString());
    if (type && !isTransferOrPayment(*type) && !isTransferOrPayment(storedType(m_model->state().transaction)))
        m_model->changeType(*type);
}

void EditTransactionForm::setCategoryListOpen(bool open)
{
    if (open == m_categoryListOpen)
        return;
    m_categoryListOpen = open;
    // The next opening then starts from the full list.
    if (!open)
        m_categorySearch.clear();
    // Goes out before the reveal, so the views can show the open list before they are asked to
    // scroll to it.
    Q_EMIT changed();
    // Each opening brings the card up; closing scrolls nowhere.
    if (open)
        Q_EMIT revealCard(QStringLiteral("txn-card-category"));
}

void EditTransactionForm::setCategorySearch(const QString &term)
{
    if (term == m_categorySearch)
        return;
    m_categorySearch = term;
    Q_EMIT changed();
}

void EditTransactionForm::selectCategory(const QString &categoryId)
{
    if (!m_backend)
        return;
    const std::string id = categoryId.toStdString();
    // Only a category the list offers for the chosen type.
    const auto offered = editor::availableCategories(m_model->state().selectedType, m_backend->categories());
    const bool known = std::any_of(offered.begin(), offered.end(), [&id](const auto &c) { return c.id.view() == id; });
    if (!known)
        return;
    // The list is closed before the edit, so the change that the edit announces already shows it
    // closed; no signal is sent for the flags alone.
    m_categoryListOpen = false;
    m_categorySearch.clear();
    m_model->edit([&id](EditTransactionState &state) { state.selectedCategoryId = id; });
}

// An unreadable date leaves the stored one in place rather than clearing it.
void EditTransactionForm::setDate(const QString &date)
{
    const auto parsed = editor::parseTransactionDate(date.toStdString());
    if (!parsed || *parsed == m_model->state().transactionDate)
        return;
    m_model->edit([&parsed](EditTransactionState &state) { state.transactionDate = *parsed; });
}

void EditTransactionForm::setNote(const QString &note)
{
    const std::string text = note.toStdString();
    if (text == m_model->state().note || isFormDisabled())
        return;
    m_model->edit([&text](EditTransactionState &state) { state.note = text; });
}

// Maps the views' field names to the card that holds the field. A name not in the table reveals
// nothing.
void EditTransactionForm::fieldFocused(const QString &field)
{
    using ui::kit::AddTransactionField;
    static const std::pair<const char *, AddTransactionField> kFields[] = {
        {"title", AddTransactionField::Description},
        {"amount", AddTransactionField::Amount},
        {"note", AddTransactionField::Note},
        {"categorySearch", AddTransactionField::CategorySearch},
        {"accountSearch", AddTransactionField::AccountSearch},
    };
    for (const auto &[name, value] : kFields) {
        if (field == QLatin1String(name)) {
            Q_EMIT revealCard(ui::kit::cardId(value));
            return;
        }
    }
}

void EditTransactionForm::toggleDetails()
{
    if (isFormDisabled())
        return;
    m_model->edit([](EditTransactionState &state) { state.isDetailsExpanded = !state.isDetailsExpanded; });
}

// Refuses while any sheet is open, and on the investment form. openSplit and openRecurring apply
// the same one-sheet rule.
void EditTransactionForm::openTagPicker()
{
    if (!openSheet().isEmpty() || isFormDisabled() || m_investment)
        return;
    m_tagPickerOpen = true;
    Q_EMIT changed();
}

void EditTransactionForm::closeTagPicker()
{
    // The old value tells whether the picker was open, so a second close sends no signal.
    if (!std::exchange(m_tagPickerOpen, false))
        return;
    Q_EMIT changed();
}

namespace {

// Compares with the rows as the views get them. Without a backend there are no rows, so every id
// is refused.
bool isOffered(const QVariantList &choices, const QString &id)
{
    return std::any_of(choices.begin(), choices.end(),
                       [&id](const QVariant &row) { return row.toMap().value(QStringLiteral("key")).toString() == id; });
}

} // namespace

// The model takes both ends together, so the end that was not picked is passed back unchanged.
void EditTransactionForm::setSourceAccount(const QString &accountId)
{
    if (!isOffered(accountChoices(), accountId))
        return;
    m_model->setTransferAccounts(accountId.toStdString(), m_model->state().selectedDestinationAccountId);
}

void EditTransactionForm::setDestinationAccount(const QString &accountId)
{
    if (!isOffered(accountChoices(), accountId))
        return;
    m_model->setTransferAccounts(m_model->state().selectedSourceAccountId, accountId.toStdString());
}

// The id must be among the candidates held now, so a tap on a row from an earlier list does
// nothing.
void EditTransactionForm::selectCandidate(const QString &candidateId)
{
    const auto &options = m_model->state().transferLinkOptions;
    if (!options)
        return;
    const std::string id = candidateId.toStdString();
    for (const auto &candidate : options->candidates)
        if (candidate.id.view() == id) {
            m_model->selectLinkChoice(TransferLinkChoice::existing(id));
            return;
        }
}

void EditTransactionForm::selectCreate()
{
    m_model->selectLinkChoice(TransferLinkChoice::create());
}

// Runs only when the split screen opens or is reset, not on every changed. Edits travel the other
// way through linesEdited, so a state change while the user types does not overwrite the editor's
// lines.
void EditTransactionForm::syncSplitEditor()
{
    const auto &state = m_model->state();
    m_splitEditor->setCategories(
        editor::availableCategories(state.selectedType, m_backend ? m_backend->categories() : std::vector<records::BudgetCategory>{}));
    m_splitEditor->setTransactionAmount(editor::signedAmount(state));
    m_splitEditor->setLineDrafts(state.categorySplitLines);
    m_splitEditor->setDisabled(state.isSaving || state.isDeleting);
}

// At most one name is given, and an empty string means that the form is uncovered. A recurring
// sheet that was closed but not yet freed does not count, as it is kept in another member.
QString EditTransactionForm::openSheet() const
{
    if (m_recurringSheet)
        return QStringLiteral("recurring");
    if (m_splitOpen)
        return QStringLiteral("split");
    return m_tagPickerOpen ? QStringLiteral("tags") : QString();
}

// A single line is just the chosen category with the whole amount, so there is something to reset
// from two lines on.
bool EditTransactionForm::canResetSplit() const { return m_model->state().categorySplitLines.size() >= 2; }

bool EditTransactionForm::isSplitValid() const { return splitValidationMessage().isEmpty(); }

// Checked against the signed amount, so editing the amount can make a split invalid without
// touching its lines. Empty text means valid, which isSplitValid builds on.
QString EditTransactionForm::splitValidationMessage() const
{
    const auto &state = m_model->state();
    const auto lines = transactions::split::validate(state.categorySplitLines, editor::signedAmount(state));
    return lines ? QString() : editQs(lines.error());
}

void EditTransactionForm::openSplit()
{
    // One screen over the form at a time.
    if (!splitButtonEnabled() || m_recurringSheet || m_tagPickerOpen)
        return;
    // The state gets its lines first, then the editor copies them, and only then does the screen
    // open. Syncing earlier would show the lines from before.
    m_model->edit([](EditTransactionState &state) { editor::openSplit(state); });
    syncSplitEditor();
    m_splitOpen = true;
    Q_EMIT changed();
}

void EditTransactionForm::resetSplit()
{
    m_model->edit([](EditTransactionState &state) { editor::resetSplitLines(state); });
    // The editor does not follow the state by itself, so the reset lines have to be pushed to it.
    syncSplitEditor();
}

void EditTransactionForm::closeSplit()
{
    if (!std::exchange(m_splitOpen, false))
        return;
    Q_EMIT changed();
}

void EditTransactionForm::openRecurring()
{
    if (m_recurringSheet || m_splitOpen || m_tagPickerOpen || !recurringButtonEnabled())
        return;
    // The sheet closed last is freed only when the next one opens, so no more than one lingers.
    // The form owns it as a child if no other is opened.
    if (m_closedRecurringSheet)
        std::exchange(m_closedRecurringSheet, nullptr)->deleteLater();
    // The sheet works on the form's own model. As a child it is destroyed by QObject after the
    // form's members, so its destructor must not touch the model.
    m_recurringSheet = new RecurringLinkSheet(*m_model, this);
    connect(m_recurringSheet, &RecurringLinkSheet::dismissed, this, &EditTransactionForm::closeRecurring);
    Q_EMIT changed();
}

void EditTransactionForm::closeRecurring()
{
    // A sheet that reports its dismissal twice is handled once.
    if (!m_recurringSheet)
        return;
    // It may be closing from within its own call, and its screen draws it until it has left.
    m_closedRecurringSheet = std::exchange(m_recurringSheet, nullptr);
    Q_EMIT changed();
}

void EditTransactionForm::save()
{
    // No signal goes out for this flag alone; the views see the list closed with the next changed.
    m_categoryListOpen = false;
    m_model->save();
}

void EditTransactionForm::cancel()
{
    Q_EMIT closeRequested();
}

void EditTransactionForm::requestDelete()
{
    if (!canDelete() || isDeleting() || isSaving())
        return;
    // Two flags, because the sheet closes before its action runs: the first says the sheet is
    // open, the second allows one deletion. confirmDelete uses the second up, so confirming twice
    // deletes once.
    m_confirmingDelete = m_deleteArmed = true;
    Q_EMIT changed();
}

void EditTransactionForm::confirmDelete()
{
    // The sheet closes before its action runs, so the request, not the open sheet, is checked.
    m_confirmingDelete = false;
    if (!std::exchange(m_deleteArmed, false))
        return;
    // Asked again, as the state may have changed while the sheet was open.
    if (canDelete())
        m_model->deleteTransaction();
    Q_EMIT changed();
}

// Queued to run after the chosen action. On a confirmed deletion, confirmDelete runs first and
// uses up the permission, so this later finds nothing open and sends no signal. On a plain cancel,
// it withdraws the permission and closes the sheet. Run directly, it would withdraw the permission
// before confirmDelete could use it. With the form as context, the call is dropped if the form is
// destroyed first.
void EditTransactionForm::cancelConfirmation()
{
    // A sheet closes before it triggers the action chosen in it: the sheet goes once that has run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A request the sheet did not carry out is dropped with it.
            m_deleteArmed = false;
            if (!m_confirmingDelete && !m_confirmingConvert)
                return;
            m_confirmingDelete = m_confirmingConvert = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void EditTransactionForm::markAsTransfer()
{
    if (transferButtonEnabled())
        m_model->markAsTransfer();
}

void EditTransactionForm::linkTransfer()
{
    m_model->linkTransfer();
}

void EditTransactionForm::requestConvert()
{
    if (!canConvert())
        return;
    // The same pair of flags as for deleting: one for the open sheet, one allowing a single
    // conversion.
    m_confirmingConvert = m_convertArmed = true;
    Q_EMIT changed();
}

void EditTransactionForm::confirmConvert()
{
    m_confirmingConvert = false;
    // The permission is used up before canConvert is asked, so a conversion refused there needs a
    // new request.
    if (!std::exchange(m_convertArmed, false))
        return;
    if (canConvert())
        m_model->convertToRegular();
    Q_EMIT changed();
}

void EditTransactionForm::toggleTip()
{
    if (m_showsTip)
        m_tip->toggle();
}

// Text equal to the current one is ignored, which keeps a field's echo from counting as an edit.
void EditTransactionForm::setTipAmountText(const QString &text)
{
    if (m_showsTip && text != m_tip->amountText())
        m_tip->setAmountText(text);
}

void EditTransactionForm::confirmTip()
{
    if (m_showsTip && m_tip->canConfirm())
        m_tip->confirm();
}

// Needs an existing tip and no tip request under way, so a repeated tap while one runs does
// nothing.
void EditTransactionForm::removeTip()
{
    if (m_showsTip && m_tip->hasTip() && !m_tip->busy())
        m_tip->remove();
}

// On success the callback given in attachInvestment swaps in the regular editor, after which this
// does nothing.
void EditTransactionForm::countInBudget()
{
    if (m_investment)
        m_investment->countInBudget();
}

} // namespace fenlark::transactionforms
