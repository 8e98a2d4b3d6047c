/*
 * Drives the screen for editing one transaction, turning the state held by EditTransactionModel
 * into values for separate sections such as summary, category, transfer and footer. User actions
 * check their input and then change the model, whose stateChanged signal runs refresh; refresh
 * reads the state once and fills the sections from it. Flags for open sheets, the category list
 * and confirmations live in the form itself, so the methods that change them call refresh
 * directly. The changed signal goes out only when the overall shape of the form differs from the
 * last one announced. Several actions use the section values of the last refresh as their guards,
 * so those must be current.
 */
#include "features/transactionforms/editor/page/EditTransactionForm.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"
#include "features/transactionforms/editor/page/EditTransactionModel.h"
#include "features/transactionforms/editor/page/InvestmentActivityModel.h"
#include "features/transactionforms/editor/page/RecurringLinkSheet.h"
#include "features/transactionforms/editor/page/TipDetailsModel.h"
#include "features/transactionforms/editor/rules/TransferPairing.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"
#include "features/transactionforms/shared/rules/ChooserRules.h"
#include "features/transactionforms/shared/rules/NoteTagsRules.h"
#include "ui/kit/FormCardId.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fenlark::transactionforms {

namespace {

constexpr std::string_view kInvestmentType = "Investment";

using records::qstr;

// Gives refresh a list that outlives the call, so it can hold a reference to the accounts even
// without a backend.
const std::vector<records::BudgetAccount> &noAccounts()
{
    static const std::vector<records::BudgetAccount> none;
    return none;
}

} // namespace

// The sections, tag picker and transfer card must all exist before the closing refresh, which
// writes to them without null checks. The tip section is filled separately by refreshTip, since
// refresh does not touch it.
EditTransactionForm::EditTransactionForm(backend::BackendSession *backend, const records::BudgetTransaction &transaction,
                                         QDate today, household::HouseholdAccess *access, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_today(today)
    , m_access(access)
    , m_model(std::make_unique<EditTransactionModel>(backend, transaction, today, household::HouseholdWrites(access)))
{
    m_summary = new EditorSummary(this);
    m_category = new EditorCategory(this);
    m_actions = new EditorActions(this);
    m_transfer = new EditorTransfer(this);
    m_details = new NoteTagsSection(this);
    m_split = new EditorSplit(this);
    m_investmentSection = new EditorInvestment(this);
    m_footer = new EditorFooter(this);
    connect(m_model.get(), &EditTransactionModel::stateChanged, this, &EditTransactionForm::refresh);
    connect(m_model.get(), &EditTransactionModel::closeRequested, this, &EditTransactionForm::closeRequested);
    // A transfer change that leaves the transaction in place shows it as the backend now holds it.
    m_model->setOnConverted([this](const records::BudgetTransaction &updated) {
        m_model->edit([this, &updated](EditTransactionState &state) { state = editor::startState(updated, m_today); });
    });
    attachInvestment();
    // Decided once, from the transaction the form was opened with. An expense with no pending flag
    // counts as not pending, so it gets the tip section.
    m_showsTip = transaction.type.view() == "Expense" && !transaction.isPending.value_or(false);
    m_tip = new TipDetailsModel(backend, transaction.id.str(), household::HouseholdWrites(access), this);
    m_deposit = new DepositAllocation(this);
    m_tipSection = new EditorTip(this);
    connect(m_tip, &TipDetailsModel::changed, this, &EditTransactionForm::refreshTip);
    refreshTip();
    m_splitEditor = new transactions::CategorySplitEditorModel(this);
    connect(m_splitEditor, &transactions::CategorySplitEditorModel::linesEdited, this, [this] {
        // Lines edited in the split sheet go straight into the state, so the validation in
        // refreshSplit works on what the user sees.
        m_model->edit([this](EditTransactionState &state) { state.categorySplitLines = m_splitEditor->lineDrafts(); });
    });
    m_tagPicker = new transactions::TagPickerModel(this);
    m_tagPicker->setBackend(m_backend);
    m_tagPicker->setWrites(transactions::TagWrites([writes = household::HouseholdWrites(access)] { return writes.refusal(); }));
    connect(m_tagPicker, &transactions::TagPickerModel::selectedTagIdsChanged, this, [this] {
        std::set<std::string> chosen;
        for (const QString &id : m_tagPicker->selectedTagIds())
            chosen.insert(id.toStdString());
        // refresh pushes the state's tags into the picker, and the picker answers with this
        // signal. Comparing as sets ends that round trip, whatever order the ids come in. Changes
        // made while the form is disabled are not taken into the state.
        if (chosen == m_model->state().selectedTagIds || isFormDisabled())
            return;
        m_model->edit([&chosen](EditTransactionState &state) { state.selectedTagIds = std::move(chosen); });
    });
    m_transferCard = new TransferAccountChooser(this);
    connect(m_transferCard, &TransferAccountChooser::picked, this, [this](TransferAccountChooser::Side side, const QString &accountId) {
        if (side == TransferAccountChooser::Side::Source)
            setSourceAccount(accountId);
        else
            setDestinationAccount(accountId);
    });
    if (m_backend) {
        connect(m_backend, &backend::AppDataSets::accountsChanged, this, &EditTransactionForm::refresh);
        connect(m_backend, &backend::AppDataSets::categoriesChanged, this, &EditTransactionForm::refresh);
        connect(m_backend, &backend::AppDataSets::tagsChanged, this, &EditTransactionForm::refresh);
    }
    refresh();
}

EditTransactionForm::~EditTransactionForm() = default;

// Creates the investment model only for a transaction stored as "Investment". In other cases
// m_investment stays null, and the rest of the form reads that as "not an investment".
void EditTransactionForm::attachInvestment()
{
    if (m_model->state().transaction.type.view() != kInvestmentType)
        return;
    // The callback may arrive after the form has been destroyed. The QPointer then reads as null
    // and the callback does nothing.
    QPointer<EditTransactionForm> self(this);
    m_investment = new InvestmentActivityModel(
        m_backend, m_model->state().transaction,
        [self](const records::BudgetTransaction &updated) {
            if (!self)
                return;
            // Now counted in the budget: the regular editor takes over, once the sheet's own
            // call has finished with it.
            QTimer::singleShot(0, self, [self, updated] {
                // The updated record is captured by value because this runs on a later turn of the
                // event loop, when the callback's reference may no longer be valid.
                if (!self)
                    return;
                self->m_model->edit([&](EditTransactionState &state) { state = editor::startState(updated, self->m_today); });
                delete self->m_investment;
                self->m_investment = nullptr;
                // m_formKind depends on m_investment, so a refresh set off by the edit above still
                // sees an investment. This one, with the pointer cleared, moves the form to its
                // regular or transfer kind.
                self->refresh();
            });
        },
        household::HouseholdWrites(m_access.data()), this);
    connect(m_investment, &InvestmentActivityModel::changed, this, &EditTransactionForm::refresh);
    connect(m_investment, &InvestmentActivityModel::closeRequested, this, &EditTransactionForm::closeRequested);
}

// Reading the state.

namespace {

// Looks in the backend's current list first and falls back on the category stored with the
// transaction, which covers a missing backend or a category no longer listed. The result points
// into one of those two, so use it at once and do not keep it. Null means nothing is chosen or the
// id was not found.
const records::BudgetCategory *editCategory(backend::BackendSession *backend, const EditTransactionState &state)
{
    if (state.selectedCategoryId.empty())
        return nullptr;
    if (backend) {
        for (const auto &category : backend->categories())
            if (category.id.view() == state.selectedCategoryId)
                return &category;
    }
    return state.transaction.category->id.view() == state.selectedCategoryId ? &state.transaction.category.get() : nullptr;
}

QString accountNamed(const std::vector<records::BudgetAccount> &accounts, const std::string &id)
{
    if (id.empty())
        return QCoreApplication::translate("EditTransactionForm", "Choose an account");
    return qstr(editor::counterpartAccountName(id, accounts));
}

QString optionalText(const std::optional<std::string> &text)
{
    return text ? qstr(*text) : QString();
}

} // namespace

QVariantList EditTransactionForm::typeOptions() const
{
    // The main form offers the regular types; a transfer or payment has a form of its own, reached
    // through the Transfer/Payment action.
    QVariantList options;
    for (TransactionType type : {TransactionType::Income, TransactionType::Expense, TransactionType::Refund}) {
        const QString raw = qstr(rawValue(type));
        options.append(QVariantMap{{QStringLiteral("value"), raw}, {QStringLiteral("label"), raw},
                                   {QStringLiteral("accessibilityLabel"), raw}});
    }
    return options;
}

QVariant EditTransactionForm::transactionRecord() const { return QVariant::fromValue(m_model->state().transaction); }

QString EditTransactionForm::transactionId() const { return records::qstr(m_model->state().transaction.id); }

QString EditTransactionForm::storedTitle() const { return records::qstr(m_model->state().transaction.resolvedTitle()); }

QString EditTransactionForm::storedDate() const { return records::qstr(m_model->state().transaction.date); }

// Relies on m_formKind, which refresh sets before it asks. A regular deposit of 50 qualifies; 0,
// -50 or a stored transfer does not.
bool EditTransactionForm::offersAllocation() const
{
    return m_formKind == FormKind::Regular && m_model->state().transaction.amount > 0;
}

QVariantList EditTransactionForm::accountChoices() const
{
    QVariantList rows;
    if (!m_backend)
        return rows;
    for (const auto &account : editor::transferAccountChoices(m_model->state(), m_backend->accounts()))
        rows.append(QVariantMap{{QStringLiteral("key"), qstr(account.id.view())},
                                {QStringLiteral("name"), qstr(account.name.view())},
                                {QStringLiteral("subtitle"), choosers::accountChoiceSubtitle(account)}});
    return rows;
}

// The three flags are ranked here, but the open methods already refuse to open one sheet over
// another, so at most one should be set.
EditTransactionForm::Sheet EditTransactionForm::openSheet() const
{
    if (m_recurringSheet)
        return Sheet::RecurringSheet;
    if (m_splitOpen)
        return Sheet::SplitSheet;
    return m_tagPickerOpen ? Sheet::TagsSheet : Sheet::NoSheet;
}

// Copies the state into the two child models that hold their own input. It runs on every refresh,
// so it must not start an edit itself; the comparison in the tag handler sees to that for the
// picker.
void EditTransactionForm::syncTagsAndTransferCard()
{
    const auto &state = m_model->state();
    QStringList ids;
    for (const auto &id : state.selectedTagIds)
        ids.append(qstr(id));
    if (m_tagPicker->selectedTagIds() != ids)
        m_tagPicker->setSelectedTagIds(ids);

    // A transfer that already has both sides may change either account. One still waiting for its
    // other side may change only the missing one, and is also disabled while a link is being made.
    const bool paired = editor::isEditableTransfer(state.transaction);
    const bool busy = state.isSaving || state.isDeleting;
    TransferAccountChooser::Inputs inputs;
    if (m_backend)
        inputs.accounts = editor::transferAccountChoices(state, m_backend->accounts());
    inputs.sourceId = state.selectedSourceAccountId;
    inputs.destinationId = state.selectedDestinationAccountId;
    inputs.disabled = paired ? busy : busy || state.isLinkingTransfer;
    // Waiting for its other side, the transaction's own account stays on its side.
    inputs.lockSource = !paired && state.transaction.amount < 0;
    // For an unpaired transaction exactly one side is locked: -40 locks the source, while 40 or 0
    // locks the destination.
    inputs.lockDestination = !paired && !(state.transaction.amount < 0);
    m_transferCard->setInputs(std::move(inputs));
}

// Runs when the tip model changes and when the right to edit changes. Confirm and remove both need
// that right, so setCanEdit has to call this as well as refresh.
void EditTransactionForm::refreshTip()
{
    EditorTip::Values v;
    v.summary = m_tip->summary();
    v.hint = m_tip->hint();
    v.isExpanded = m_tip->expanded();
    v.amountText = m_tip->amountText();
    v.hasTip = m_tip->hasTip();
    v.isBusy = m_tip->busy();
    v.canConfirm = m_canEdit && m_tip->canConfirm();
    v.canRemove = m_canEdit && !v.isBusy;
    v.error = m_tip->error();
    m_tipSection->set(std::move(v));
}

// What every section of the form is worked out from, read once per refresh.
struct EditTransactionForm::Reading
{
    // These are references to the model's state and to locals of refresh, so a Reading must not be
    // kept after that call.
    const EditTransactionState &state;
    const std::vector<records::BudgetAccount> &accounts;
    const editor::EditorSections &sections;
    bool storedTransfer = false;
};

// Order matters here. m_formKind and m_isFormDisabled are set before the sections are filled,
// because the footer reads the form kind, and the shape is compared last, so that listeners to
// changed find every section up to date.
void EditTransactionForm::refresh()
{
    // The picker and the card first, so that they are current when the views hear of the change.
    syncTagsAndTransferCard();

    const auto &state = m_model->state();
    const auto &accounts = m_backend ? m_backend->accounts() : noAccounts();
    const editor::EditorSections s = editor::sections(state, accounts);
    const bool storedTransfer = isTransferOrPayment(storedType(state.transaction));
    // An investment model takes precedence over the stored type. The stored type, not the one now
    // selected, decides whether this is the transfer form.
    m_formKind = m_investment ? FormKind::Investment : storedTransfer ? FormKind::Transfer : FormKind::Regular;
    m_isFormDisabled = s.isFormDisabled;

    const Reading reading{state, accounts, s, storedTransfer};
    refreshSummary(reading);
    refreshCategory(reading);
    refreshActions(reading);
    refreshTransfer(reading);
    refreshDetails(reading);
    refreshSplit(reading);
    refreshInvestment(reading);
    refreshFooter(reading);

    // The form's shape: which form, which screen over it, what is dimmed or locked; told when it
    // differs from what the views last heard.
    m_deposit->set(qstr(state.transaction.id.view()), state.transaction.amount, qstr(state.transaction.accountId.view()), m_canEdit);

    // The recurring sheet's pointer is part of the shape, so replacing one sheet with another is
    // announced even if everything else is equal. Text edits that leave the shape alone reach the
    // views through the sections only.
    const Shape shape{m_formKind, openSheet(), dimsOtherSections(), m_isFormDisabled, offersAllocation(), m_recurringSheet, m_canEdit};
    if (shape != m_shape) {
        m_shape = shape;
        Q_EMIT changed();
    }
}

void EditTransactionForm::refreshSummary(const Reading &r)
{
    const auto &state = r.state;
    const auto &accounts = r.accounts;
    const editor::EditorSections &s = r.sections;
    EditorSummary::Values v;
    v.title = qstr(state.transactionTitle);
    v.storedDescription = qstr(state.transaction.description.view());
    v.showsDescriptionLine = s.showsDescriptionLine;
    // No amount becomes an invalid QVariant, which setAmount reads back as no amount, so an
    // emptied field does not turn into 0.
    v.amount = state.amountValue ? QVariant(*state.amountValue) : QVariant();
    v.selectedType = qstr(rawValue(state.selectedType));
    v.date = state.transactionDate.toString(Qt::ISODate);
    const auto &transaction = state.transaction;
    // The account name stored with the transaction comes first; only when it is empty is the name
    // looked up by account id.
    v.accountName = !transaction.account->name.view().empty()
        ? qstr(transaction.account->name.view())
        : qstr(editor::counterpartAccountName(transaction.accountId.str(), accounts));
    v.titleMessage = qstr(s.titleMessage);
    v.amountMessage = qstr(s.amountMessage);
    m_summary->set(std::move(v));
}

void EditTransactionForm::refreshCategory(const Reading &r)
{
    const auto &state = r.state;
    const editor::EditorSections &s = r.sections;
    // Looked up apart from the rows below, so the chosen category keeps its name and icon even
    // when the search term filters it out of the list.
    const auto *chosen = editCategory(m_backend, state);
    EditorCategory::Values v;
    v.name = chosen ? qstr(chosen->name.view())
                    : QCoreApplication::translate("EditTransactionForm", "Choose a category");
    v.color = chosen && chosen->color ? qstr(chosen->color->view()) : QString();
    v.icon = chosen && chosen->icon ? qstr(chosen->icon->view()) : QString();
    v.isListOpen = m_categoryListOpen;
    v.search = m_categorySearch;
    v.message = qstr(s.categoryMessage);
    v.explanation = qstr(s.explanation);
    std::vector<EditorCategoryRow> rows;
    if (m_backend) {
        // The type narrows the list before the search does, so a search cannot bring up a category
        // that selectCategory would then refuse.
        const auto offered = editor::availableCategories(state.selectedType, m_backend->categories());
        for (const auto &category : choosers::filterCategories(offered, m_categorySearch))
            rows.push_back({qstr(category.id.view()), qstr(category.name.view()),
                            category.color ? qstr(category.color->view()) : QString(),
                            category.icon ? qstr(category.icon->view()) : QString(),
                            category.id.view() == state.selectedCategoryId});
    }
    // Must be read before the next line moves the rows away.
    v.hasRows = !rows.empty();
    m_category->rows()->setRows(std::move(rows));
    m_category->set(std::move(v));
}

// Not only for display: openSplit, openRecurring and markAsTransfer check these enabled flags
// before acting.
void EditTransactionForm::refreshActions(const Reading &r)
{
    const editor::EditorSections &s = r.sections;
    EditorActions::Values v;
    v.splitButtonTitle = qstr(s.splitButtonTitle);
    v.splitButtonEnabled = s.splitButtonEnabled;
    v.showsTransferButton = s.showsTransferButton;
    v.transferButtonEnabled = m_canEdit && s.transferButtonEnabled;
    v.showsRecurringButton = s.showsRecurringButton;
    v.recurringButtonEnabled = m_canEdit && s.recurringButtonEnabled;
    v.recurringSelected = s.recurringSelected;
    m_actions->set(std::move(v));
}

// Fills the section for a stored transfer as well as for one that lacks its other side. The
// notice, link section, default choice and row texts come from the pairing rules, so this method
// decides only visibility and enabled flags.
void EditTransactionForm::refreshTransfer(const Reading &r)
{
    const auto &state = r.state;
    const auto &accounts = r.accounts;
    const editor::EditorSections &s = r.sections;
    const bool storedTransfer = r.storedTransfer;
    const QString counterpart = qstr(editor::counterpartAccountName(editor::counterpartAccountId(state), accounts));
    EditorTransfer::Values v;
    v.sourceAccountId = qstr(state.selectedSourceAccountId);
    v.destinationAccountId = qstr(state.selectedDestinationAccountId);
    v.sourceAccountName = accountNamed(accounts, state.selectedSourceAccountId);
    v.destinationAccountName = accountNamed(accounts, state.selectedDestinationAccountId);
    v.showsCard = !m_investment
        && (editor::isEditableTransfer(state.transaction) || editor::needsTransferLink(state.transaction));
    v.accountsMessage = qstr(s.accountsMessage);
    v.showsPairingNotice = editor::needsTransferLink(state.transaction);
    if (v.showsPairingNotice) {
        const auto notice = editor::pairingNotice(state, counterpart.toStdString());
        v.pairingTitle = notice.title;
        v.pairingMessage = notice.message;
    }
    // Translates the rule's state into the section's own enum one by one. There is no default
    // case, so a new state needs a line here or linkSection keeps its initial value.
    switch (editor::linkSectionState(state)) {
    case editor::LinkSectionState::Hidden: v.linkSection = EditorTransfer::LinkSection::Hidden; break;
    case editor::LinkSectionState::Searching: v.linkSection = EditorTransfer::LinkSection::Searching; break;
    case editor::LinkSectionState::Waiting: v.linkSection = EditorTransfer::LinkSection::Waiting; break;
    case editor::LinkSectionState::Pick: v.linkSection = EditorTransfer::LinkSection::Pick; break;
    case editor::LinkSectionState::PickOrCreate: v.linkSection = EditorTransfer::LinkSection::PickOrCreate; break;
    case editor::LinkSectionState::Create: v.linkSection = EditorTransfer::LinkSection::Create; break;
    }
    v.linkStatusText = editor::linkStatusText(editor::linkSectionState(state), counterpart);
    v.showsCreateRow = v.linkSection == EditorTransfer::LinkSection::PickOrCreate
        || v.linkSection == EditorTransfer::LinkSection::Create;
    v.createRowTitle = editor::createRowTitle(counterpart);
    const auto &options = state.transferLinkOptions;
    v.createRowSubtitle = editor::createRowSubtitle(options && !options->candidates.empty());
    // This is the effective choice, not just the one the user made. With candidates A and B and
    // nothing chosen, row A appears selected, the create row does not, and the button reads "Link
    // Transaction".
    const auto choice = editor::effectiveLinkChoice(state);
    v.isCreateSelected = choice && choice->kind == TransferLinkChoice::Kind::Create;
    v.linkButtonTitle = editor::linkButtonTitle(state);
    v.isLinking = state.isLinkingTransfer;
    v.isLinkButtonEnabled = m_canEdit && !state.isLinkingTransfer && !state.isSaving;
    v.canConvert = m_canEdit && storedTransfer && !state.isSaving && !state.isConvertingTransfer;
    v.isConverting = state.isConvertingTransfer;
    // canConvert turns false as soon as a conversion starts, so isConverting is needed to keep the
    // button visible while it runs.
    v.showsConvertButton = v.canConvert || v.isConverting;
    v.convertMessage = qstr(editor::convertConfirmationMessage(state));
    std::vector<EditorTransferRow> rows;
    if (options) {
        for (const auto &candidate : options->candidates)
            rows.push_back({qstr(candidate.id.view()), qstr(candidate.description.view()),
                            editor::candidateSubtitle(candidate),
                            choice && *choice == TransferLinkChoice::existing(candidate.id.str())});
    }
    m_transfer->candidates()->setRows(std::move(rows));
    m_transfer->set(std::move(v));
}

void EditTransactionForm::refreshDetails(const Reading &r)
{
    const auto &state = r.state;
    NoteTagsSection::Values v;
    v.isExpanded = state.isDetailsExpanded;
    v.note = qstr(state.note);
    v.tagChips = notetags::chipRows(state.selectedTagIds, m_backend ? m_backend->tags() : std::vector<records::BudgetTag>{});
    m_details->set(std::move(v));
}

void EditTransactionForm::refreshSplit(const Reading &r)
{
    const auto &state = r.state;
    const editor::EditorSections &s = r.sections;
    EditorSplit::Values v;
    // A split has at least two lines, so with none or one there is nothing to reset.
    v.canReset = state.categorySplitLines.size() >= 2;
    // Lines are checked against the signed amount, whereas setAmount stores only its size. An
    // error text fills validationMessage, and an empty message is what makes the split valid.
    const auto lines = transactions::split::validate(state.categorySplitLines, editor::signedAmount(state));
    v.validationMessage = lines ? QString() : qstr(lines.error());
    v.isValid = v.validationMessage.isEmpty();
    v.message = qstr(s.splitMessage);
    m_split->set(std::move(v));
}

// Without an investment model the section is set to blank values, which also clears it after the
// regular editor has taken over.
void EditTransactionForm::refreshInvestment(const Reading &)
{
    EditorInvestment::Values v;
    if (m_investment) {
        v.subtitle = m_investment->subtitle();
        v.buttonTitle = m_investment->buttonTitle();
        v.isCountingInBudget = m_investment->isConverting();
        v.canCountInBudget = m_canEdit && !v.isCountingInBudget;
    }
    m_investmentSection->set(std::move(v));
}

// Decides the buttons, errors and confirmations at the foot of the form. requestDelete and
// confirmDelete read canDelete from here, and it already includes the right to edit.
void EditTransactionForm::refreshFooter(const Reading &r)
{
    const auto &state = r.state;
    const editor::EditorSections &s = r.sections;
    EditorFooter::Values v;
    v.title = qstr(editor::footerTitle(state));
    v.showsPrimary = m_formKind != FormKind::Investment;
    v.isPrimaryEnabled = m_canEdit && editor::isPrimaryEnabled(state);
    v.isSaving = state.isSaving;
    v.isDeleting = state.isDeleting;
    v.canDelete = m_canEdit && s.canDelete;
    v.showsMoreOptions = v.canDelete && m_formKind != FormKind::Investment;
    // An error from the investment model hides the editor's own; the state's error shows only when
    // that one is empty or there is no such model.
    if (m_investment && !m_investment->errorMessage().isEmpty())
        v.errorMessage = m_investment->errorMessage();
    else
        v.errorMessage = optionalText(state.errorMessage);
    v.isConfirmingDelete = m_confirmingDelete;
    v.isConfirmingConvert = m_confirmingConvert;
    // With nothing to save the footer is one "Close", never disabled.
    const bool closeOnly = editor::footerKind(state) == editor::FooterKind::Close;
    v.showsPrimary = v.showsPrimary && !closeOnly;
    v.cancelTitle = qstr(editor::cancelTitle(state));
    v.isCancelEnabled = closeOnly || !v.isBusy();
    v.savedNotice = optionalText(state.savedNotice);
    m_footer->set(std::move(v));
}

// Actions.

void EditTransactionForm::start()
{
    // The lookups run once, however often a screen of the form comes up.
    if (std::exchange(m_started, true))
        return;
    // An investment has its own model, so the regular editor's lookups are not started for it.
    if (!m_investment)
        m_model->start();
    if (m_showsTip)
        m_tip->load();
}

void EditTransactionForm::setTitle(const QString &title)
{
    const std::string text = title.toStdString();
    // Views may send back the text they were just given. Stopping on an equal value keeps that
    // from causing another edit and refresh. The other setters do the same.
    if (text == m_model->state().transactionTitle)
        return;
    // The lambda borrows a local by reference, as in the setters below, so it relies on edit
    // running it before returning.
    m_model->edit([&text](EditTransactionState &state) { state.transactionTitle = text; });
}

// Keeps only the size of the amount: -12.5 is stored as 12.5. An invalid or null value, text that
// is not a number, and an infinite or NaN result all clear the amount instead of leaving the old
// one.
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
    // An unknown type name gives no value and is ignored.
    if (type && !isTransferOrPayment(*type) && !isTransferOrPayment(storedType(m_model->state().transaction)))
        m_model->changeType(*type);
}

// Closing also clears the search term, so the next opening starts with the full list.
void EditTransactionForm::setCategoryListOpen(bool open)
{
    if (open == m_categoryListOpen)
        return;
    m_categoryListOpen = open;
    if (!open)
        m_categorySearch.clear();
    refresh();
    // Each opening brings the card up; closing scrolls nowhere.
    if (open)
        Q_EMIT revealCard(QStringLiteral("txn-card-category"));
}

void EditTransactionForm::setCategorySearch(const QString &term)
{
    if (term == m_categorySearch)
        return;
    m_categorySearch = term;
    refresh();
}

void EditTransactionForm::selectCategory(const QString &categoryId)
{
    if (!m_backend)
        return;
    // Copied to a std::string once, as the ids in the records are compared as UTF-8 text.
    const std::string id = categoryId.toStdString();
    // Only a category the list offers for the chosen type.
    const auto offered = editor::availableCategories(m_model->state().selectedType, m_backend->categories());
    const bool known = std::any_of(offered.begin(), offered.end(), [&id](const auto &c) { return c.id.view() == id; });
    if (!known)
        return;
    // Closed before the edit, so a refresh that the edit sets off already shows the list shut and
    // the search empty.
    m_categoryListOpen = false;
    m_categorySearch.clear();
    m_model->edit([&id](EditTransactionState &state) { state.selectedCategoryId = id; });
}

void EditTransactionForm::setDate(const QString &date)
{
    const auto parsed = editor::parseTransactionDate(date.toStdString());
    // Text that is not a date leaves the stored date alone, unlike a bad amount, which clears the
    // field.
    if (!parsed || *parsed == m_model->state().transactionDate)
        return;
    m_model->edit([&parsed](EditTransactionState &state) { state.transactionDate = *parsed; });
}

void EditTransactionForm::setNote(const QString &note)
{
    const std::string text = note.toStdString();
    // Uses the disabled flag from the last refresh, so a note typed while the form is locked is
    // dropped.
    if (text == m_model->state().note || m_isFormDisabled)
        return;
    m_model->edit([&text](EditTransactionState &state) { state.note = text; });
}

// Only asks the view to bring the matching card into sight; no state changes and no refresh is
// needed.
void EditTransactionForm::fieldFocused(Field field)
{
    using ui::kit::AddTransactionField;
    switch (field) {
    case Field::TitleField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Description)); return;
    case Field::AmountField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Amount)); return;
    case Field::NoteField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Note)); return;
    case Field::CategorySearchField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::CategorySearch)); return;
    case Field::AccountSearchField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::AccountSearch)); return;
    }
}

void EditTransactionForm::toggleDetails()
{
    if (m_isFormDisabled)
        return;
    m_model->edit([](EditTransactionState &state) { state.isDetailsExpanded = !state.isDetailsExpanded; });
}

// Refused when another sheet is open, when the form is disabled and on an investment.
void EditTransactionForm::openTagPicker()
{
    if (openSheet() != Sheet::NoSheet || m_isFormDisabled || m_investment)
        return;
    m_tagPickerOpen = true;
    refresh();
}

void EditTransactionForm::closeTagPicker()
{
    // The exchange makes a second close harmless: it finds the flag already false and skips the
    // refresh.
    if (!std::exchange(m_tagPickerOpen, false))
        return;
    refresh();
}

namespace {

// Compares with the rows the view was offered. Without a backend that list is empty, so no account
// is accepted.
bool isOffered(const QVariantList &choices, const QString &id)
{
    return std::any_of(choices.begin(), choices.end(),
                       [&id](const QVariant &row) { return row.toMap().value(QStringLiteral("key")).toString() == id; });
}

} // namespace

void EditTransactionForm::setSourceAccount(const QString &accountId)
{
    if (!isOffered(accountChoices(), accountId))
        return;
    // The model takes both accounts together, so the side that was not picked is passed on as it
    // stands.
    m_model->setTransferAccounts(accountId.toStdString(), m_model->state().selectedDestinationAccountId);
}

void EditTransactionForm::setDestinationAccount(const QString &accountId)
{
    if (!isOffered(accountChoices(), accountId))
        return;
    m_model->setTransferAccounts(m_model->state().selectedSourceAccountId, accountId.toStdString());
}

// Accepts only an id among the current candidates; before the search has answered there are none,
// and the call does nothing.
void EditTransactionForm::selectCandidate(const QString &candidateId)
{
    const auto &options = m_model->state().transferLinkOptions;
    if (!options)
        return;
    const std::string id = candidateId.toStdString();
    for (const auto &candidate : options->candidates)
        if (candidate.id.view() == id) {
            m_model->selectLinkChoice(TransferLinkChoice::existing(id));
            // Leave the loop at once: the list belongs to the model's state, which the selection
            // may have changed.
            return;
        }
}

void EditTransactionForm::selectCreate()
{
    m_model->selectLinkChoice(TransferLinkChoice::create());
}

// Hands the split editor its categories, amount, lines and locked flag. openSplit and resetSplit
// call it after changing the state, since refresh does not; edits go the other way through
// linesEdited.
void EditTransactionForm::syncSplitEditor()
{
    const auto &state = m_model->state();
    m_splitEditor->setCategories(
        editor::availableCategories(state.selectedType, m_backend ? m_backend->categories() : std::vector<records::BudgetCategory>{}));
    m_splitEditor->setTransactionAmount(editor::signedAmount(state));
    m_splitEditor->setLineDrafts(state.categorySplitLines);
    m_splitEditor->setDisabled(state.isSaving || state.isDeleting);
}

void EditTransactionForm::openSplit()
{
    // One screen over the form at a time.
    if (!m_actions->values().splitButtonEnabled || m_recurringSheet || m_tagPickerOpen)
        return;
    // The state is prepared first, then copied to the editor, and only then is the sheet marked
    // open, so that it comes up with its lines in place.
    m_model->edit([](EditTransactionState &state) { editor::openSplit(state); });
    syncSplitEditor();
    m_splitOpen = true;
    refresh();
}

void EditTransactionForm::resetSplit()
{
    // The lines are reset in the state, so the editor has to be loaded again to show them.
    m_model->edit([](EditTransactionState &state) { editor::resetSplitLines(state); });
    syncSplitEditor();
}

void EditTransactionForm::closeSplit()
{
    if (!std::exchange(m_splitOpen, false))
        return;
    refresh();
}

void EditTransactionForm::openRecurring()
{
    if (m_recurringSheet || m_splitOpen || m_tagPickerOpen || !m_actions->values().recurringButtonEnabled)
        return;
    // The sheet closed last time was kept alive for its screen. Opening a new one is the point at
    // which it is let go, so at most one closed sheet is held.
    if (m_closedRecurringSheet)
        std::exchange(m_closedRecurringSheet, nullptr)->deleteLater();
    m_recurringSheet = new RecurringLinkSheet(*m_model, this);
    connect(m_recurringSheet, &RecurringLinkSheet::dismissed, this, &EditTransactionForm::closeRecurring);
    refresh();
}

void EditTransactionForm::closeRecurring()
{
    // A second dismissal finds no open sheet and leaves the one already put aside alone.
    if (!m_recurringSheet)
        return;
    // It may be closing from within its own call, and its screen draws it until it has left.
    m_closedRecurringSheet = std::exchange(m_recurringSheet, nullptr);
    refresh();
}

// Both refreshes are needed: one covers the tip section, the other everything else, including the
// shape, which carries this flag.
void EditTransactionForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    refreshTip();
    refresh();
}

void EditTransactionForm::save()
{
    if (!m_canEdit)
        return;
    // Cleared before saving, so a refresh that the save sets off already shows the list closed.
    m_categoryListOpen = false;
    m_model->save();
}

void EditTransactionForm::cancel()
{
    Q_EMIT closeRequested();
}

// Sets two flags: one shows the confirmation sheet, the other permits a single deletion. canDelete
// and the busy check come from the footer's last refresh.
void EditTransactionForm::requestDelete()
{
    if (!m_footer->values().canDelete || m_footer->values().isBusy())
        return;
    m_confirmingDelete = m_deleteArmed = true;
    refresh();
}

void EditTransactionForm::confirmDelete()
{
    // The request, not the open sheet, is checked: a request goes ahead once.
    m_confirmingDelete = false;
    // The exchange uses up the permission, so if the button is pressed twice the second call stops
    // here and one deletion is sent.
    if (!std::exchange(m_deleteArmed, false))
        return;
    // Asked again because the state or the right to edit may have changed while the sheet was
    // open.
    if (m_footer->values().canDelete)
        m_model->deleteTransaction();
    refresh();
}

void EditTransactionForm::cancelConfirmation()
{
    // A turn later: a sheet closes after the action chosen in it, and goes once that has run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A request the sheet did not carry out is dropped with it.
            m_deleteArmed = false;
            // With no confirmation showing there is nothing to redraw, so the refresh is skipped.
            if (!m_confirmingDelete && !m_confirmingConvert)
                return;
            m_confirmingDelete = m_confirmingConvert = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void EditTransactionForm::markAsTransfer()
{
    // The enabled flag already combines the right to edit with the section rules, so no further
    // check is made here.
    if (m_actions->values().transferButtonEnabled)
        m_model->markAsTransfer();
}

void EditTransactionForm::linkTransfer()
{
    m_model->linkTransfer();
}

void EditTransactionForm::requestConvert()
{
    // canConvert needs a stored transfer, the right to edit, and no save or conversion in
    // progress, so asking again during a conversion does nothing.
    if (!m_transfer->values().canConvert)
        return;
    m_confirmingConvert = m_convertArmed = true;
    refresh();
}

void EditTransactionForm::confirmConvert()
{
    m_confirmingConvert = false;
    // As with deletion, each request carries one permission, and the call that uses it is the only
    // one to convert.
    if (!std::exchange(m_convertArmed, false))
        return;
    if (m_transfer->values().canConvert)
        m_model->convertToRegular();
    refresh();
}

// Opening or closing the tip section needs no right to edit, unlike confirmTip and removeTip.
void EditTransactionForm::toggleTip()
{
    if (m_showsTip)
        m_tip->toggle();
}

void EditTransactionForm::setTipAmountText(const QString &text)
{
    // An unchanged text is not passed on, so a field that repeats the value it was given causes no
    // further change.
    if (m_showsTip && text != m_tip->amountText())
        m_tip->setAmountText(text);
}

void EditTransactionForm::confirmTip()
{
    // Asks the tip model directly instead of reading the section's values, so the answer is
    // current at the moment of the call.
    if (m_canEdit && m_showsTip && m_tip->canConfirm())
        m_tip->confirm();
}

void EditTransactionForm::removeTip()
{
    // Needs an existing tip and no tip call in progress, so a second press while the first is
    // still running is ignored.
    if (m_canEdit && m_showsTip && m_tip->hasTip() && !m_tip->busy())
        m_tip->remove();
}

void EditTransactionForm::countInBudget()
{
    // Does nothing once the regular editor has taken over, because m_investment is null from then
    // on.
    if (m_canEdit && m_investment)
        m_investment->countInBudget();
}

} // namespace fenlark::transactionforms
