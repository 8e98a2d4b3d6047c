/*
 * Presents the state of a new transaction to QML and turns the view's input into edits of that
 * state. A setter edits the model, the model's stateChanged() becomes changed(), and the form's
 * own slots then bring the choice lists, the transfer card, the split editor and the tag picker up
 * to date before the view reads again. Split lines and tags also flow back from their editors into
 * the state, and comparisons on both ways stop the loop. The search terms live in this object
 * alone, so setting one sends changed() directly.
 */
#include "features/transactionforms/add/AddTransactionForm.h"

#include "backend/facade/AppDataSets.h"
#include "backend/facade/RecordListModel.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "features/transactionforms/ChooserRules.h"
#include "features/transactionforms/add/AddTransactionModel.h"
#include "features/transactionforms/shared/NoteTagsRules.h"
#include "features/transactionforms/shared/TransferAccountChooser.h"
#include "features/transactions/exports/split/CategorySplit.h"
#include "features/transactions/exports/split/CategorySplitEditorModel.h"
#include "features/transactions/exports/tags/TagPickerModel.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FigureFormat.h"
#include "ui/kit/FormCardId.h"


#include <cmath>

namespace fenlark::transactionforms {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The order here is the order of the segments that typeOptions() offers.
constexpr TransactionType kRegularTypes[] = {TransactionType::Income, TransactionType::Expense, TransactionType::Refund};
// The transfer group offers two segments; none offers a loan payment.
constexpr TransactionType kTransferTypes[] = {TransactionType::Transfer, TransactionType::CreditCardPayment};

AddTransactionForm::Field formField(FormField field)
{
    using Field = AddTransactionForm::Field;
    switch (field) {
    case FormField::Amount: return Field::AmountField;
    case FormField::Description: return Field::DescriptionField;
    case FormField::Note: return Field::NoteField;
    case FormField::CategorySearch: return Field::CategorySearchField;
    case FormField::AccountSearch: return Field::AccountSearchField;
    // Both transfer searches become one field, since the view shows them in the same card.
    case FormField::SourceAccountSearch:
    case FormField::DestinationAccountSearch: return Field::TransferSearchField;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn of a new field without a case.
    return Field::NoField;
}

// Colour and icon stay empty, as accounts have none to show. With no account chosen the selected
// id is empty, so no row with an id is marked.
std::vector<ChoiceRow> accountRows(const std::vector<records::BudgetAccount> &accounts, const std::string &selectedId)
{
    std::vector<ChoiceRow> rows;
    rows.reserve(accounts.size());
    for (const records::BudgetAccount &account : accounts)
        rows.push_back({qs(account.id), qs(account.name), choosers::accountChoiceSubtitle(account), {}, {}, account.id == selectedId});
    return rows;
}

std::unique_ptr<backend::RecordListModel<ChoiceRow>> choiceModel()
{
    using Role = backend::RecordRole<ChoiceRow>;
    // The role names are what the QML delegates bind to, so renaming one here breaks them without
    // a compile error.
    return std::make_unique<backend::RecordListModel<ChoiceRow>>(
        std::vector<Role>{{"choiceId", [](const ChoiceRow &r) { return QVariant(r.id); }},
                          {"name", [](const ChoiceRow &r) { return QVariant(r.name); }},
                          {"subtitle", [](const ChoiceRow &r) { return QVariant(r.subtitle); }},
                          {"color", [](const ChoiceRow &r) { return QVariant(r.color); }},
                          {"icon", [](const ChoiceRow &r) { return QVariant(r.icon); }},
                          {"isSelected", [](const ChoiceRow &r) { return QVariant(r.isSelected); }}},
        // The id's UTF-16 bytes: rows are told apart by identity only.
        [](const ChoiceRow &r) { return std::string_view(reinterpret_cast<const char *>(r.id.utf16()), std::size_t(r.id.size()) * 2); });
}

// "#RRGGBB" for a stored colour that reads as one, else empty (the view draws its neutral dot).
QString colorText(const std::optional<std::string> &stored)
{
    if (!stored)
        return {};
    // Text that is not a colour gives an empty result rather than black, and HexRgb leaves out any
    // alpha.
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*stored));
    return color ? color->name(QColor::HexRgb) : QString();
}

// Null for an empty id or a category the household no longer has. The result points into the
// household's list, so use it at once and do not keep it.
const records::BudgetCategory *findCategory(const add::Household &household, const std::string &id)
{
    for (const records::BudgetCategory &category : household.categories)
        if (category.id == id)
            return &category;
    return nullptr;
}

} // namespace

// Takes over the model; the tags source is not owned and may be null, in which case the picker has
// no backend and the chips no tags to look up.
AddTransactionForm::AddTransactionForm(std::unique_ptr<AddTransactionModel> model, backend::AppDataSets *tags, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_accounts(choiceModel())
    , m_categories(choiceModel())
    , m_transferCard(std::make_unique<TransferAccountChooser>())
    , m_splitEditor(std::make_unique<transactions::CategorySplitEditorModel>())
    , m_tagPicker(std::make_unique<transactions::TagPickerModel>())
    , m_tags(tags)
{
    if (tags) {
        m_tagPicker->setBackend(tags);
        connect(tags, &backend::AppDataSets::tagsChanged, this, &AddTransactionForm::changed);
    }
    // Any role other than "source" counts as the destination. The source is the transaction's
    // account, so it goes through the model's setAccount() just as the regular account list does.
    connect(m_transferCard.get(), &TransferAccountChooser::picked, this, [this](const QString &role, const QString &accountId) {
        std::string id = accountId.toStdString();
        if (role == QLatin1String("source"))
            m_model->setAccount(id);
        else
            m_model->edit([&id](AddTransactionState &state) { state.selectedTransferAccountId = std::move(id); });
    });
    // First, so that the lists and screens are current when the view hears of the change.
    connect(this, &AddTransactionForm::changed, this, &AddTransactionForm::refreshChoices);
    // Qt runs slots in the order they were connected, so the editors are also current before a
    // view that connects later.
    connect(this, &AddTransactionForm::changed, this, &AddTransactionForm::refreshSubforms);
    // The editor's lines are copied into the state. The change comes back through
    // refreshSubforms(), which finds the lines equal and leaves the editor alone.
    connect(m_splitEditor.get(), &transactions::CategorySplitEditorModel::linesEdited, this, [this] {
        auto lines = m_splitEditor->lineDrafts();
        m_model->edit([&lines](AddTransactionState &state) { state.categorySplitLines = std::move(lines); });
    });
    // Goes through setTagIds(), whose comparison ends the round trip between the picker and the
    // state.
    connect(m_tagPicker.get(), &transactions::TagPickerModel::selectedTagIdsChanged, this,
            [this] { setTagIds(m_tagPicker->selectedTagIds()); });
    // Connected last, but what matters is the order of the slots on changed(): each state change
    // refreshes the lists first and then reaches the view.
    connect(m_model.get(), &AddTransactionModel::stateChanged, this, &AddTransactionForm::changed);
    connect(m_model.get(), &AddTransactionModel::closeRequested, this, &AddTransactionForm::closeRequested);
    // No signal has been sent yet, so the lists and editors are filled once by hand.
    refreshChoices();
    refreshSubforms();
}

// Defaulted here, where the owned models' types are complete and can be deleted.
AddTransactionForm::~AddTransactionForm() = default;

void AddTransactionForm::refreshChoices()
{
    m_accounts->setRows(accounts());
    m_categories->setRows(categories());
    const AddTransactionState &state = m_model->state();
    // The transfer card gets the available accounts unfiltered, as the search term kept here
    // belongs to the regular account list. Passing isSaving lets the card follow a running save.
    m_transferCard->setInputs({add::availableAccounts(m_model->household()), state.selectedAccountId,
                               state.selectedTransferAccountId, state.isSaving, false, false});
}

void AddTransactionForm::refreshSubforms()
{
    const AddTransactionState &state = m_model->state();
    // Categories, amount and the disabled flag are set before the lines, so new lines arrive in an
    // editor that already has their context.
    m_splitEditor->setCategories(add::availableCategories(state, m_model->household()));
    m_splitEditor->setTransactionAmount(add::signedAmount(state));
    m_splitEditor->setDisabled(state.isSaving);
    // Written only when different, so an edit made in the editor is not set back into it while the
    // person is typing.
    if (!(m_splitEditor->lineDrafts() == state.categorySplitLines))
        m_splitEditor->setLineDrafts(state.categorySplitLines);
    // Both sides are compared as ordered lists, and tagIds() comes in the sorted order of the
    // state's set.
    const QStringList ids = tagIds();
    if (m_tagPicker->selectedTagIds() != ids)
        m_tagPicker->setSelectedTagIds(ids);
}

QObject *AddTransactionForm::splitEditorObject() const { return m_splitEditor.get(); }
QObject *AddTransactionForm::tagPickerObject() const { return m_tagPicker.get(); }

// With a single line there is nothing to merge back, so resetting is offered from two lines on.
bool AddTransactionForm::canResetSplit() const { return m_model->state().categorySplitLines.size() >= 2; }

// Lines are checked against the signed amount, so a change of type or amount can alter the result
// without any line being edited.
bool AddTransactionForm::isSplitValid() const
{
    const AddTransactionState &state = m_model->state();
    return transactions::split::validate(state.categorySplitLines, add::signedAmount(state)).has_value();
}

QString AddTransactionForm::splitValidationMessage() const
{
    const AddTransactionState &state = m_model->state();
    const auto lines = transactions::split::validate(state.categorySplitLines, add::signedAmount(state));
    // The same check as isSplitValid(), read for its error: the text is empty exactly when the
    // split is valid.
    return lines ? QString() : qs(lines.error());
}

QObject *AddTransactionForm::accountsModel() const { return m_accounts.get(); }
QObject *AddTransactionForm::categoriesModel() const { return m_categories.get(); }

QVariantList AddTransactionForm::typeOptions() const
{
    // Each option's value is the raw type, which the view gives back to setType(). Only the types
    // of the current mode are offered, so the two groups do not mix in one control.
    QVariantList options;
    auto append = [&options](TransactionType type) {
        options.append(QVariantMap{{QStringLiteral("value"), qs(rawValue(type))}, {QStringLiteral("label"), qs(add::shortLabel(type))}});
    };
    if (isTransferMode())
        for (TransactionType type : kTransferTypes)
            append(type);
    else
        for (TransactionType type : kRegularTypes)
            append(type);
    return options;
}

QString AddTransactionForm::type() const { return qs(rawValue(m_model->state().selectedType)); }
bool AddTransactionForm::isTransferMode() const { return isTransferOrPayment(m_model->state().selectedType); }

QString AddTransactionForm::splitButtonTitle() const
{
    return m_model->state().isSplitEnabled ? tr("Edit Split") : tr("Split");
}

bool AddTransactionForm::canSplit() const
{
    // Needs a chosen category as well as no running save; a split takes the category as its
    // starting point.
    return !m_model->state().isSaving && !m_model->state().selectedCategoryId.empty();
}

bool AddTransactionForm::isSplitEnabled() const { return m_model->state().isSplitEnabled; }

QVariant AddTransactionForm::amount() const
{
    const auto &value = m_model->state().amountValue;
    // No amount is an invalid QVariant, not 0, so the view can show an empty field and still tell
    // it from an entered zero.
    return value ? QVariant(*value) : QVariant();
}

QString AddTransactionForm::description() const { return qs(m_model->state().transactionDescription); }
// An ISO day such as "2026-03-05", the form setDate() reads back.
QString AddTransactionForm::date() const { return m_model->state().transactionDate.toString(Qt::ISODate); }
QString AddTransactionForm::dateText() const
{
    return ui::kit::shortDate(m_model->state().transactionDate.toString(Qt::ISODate), true);
}

bool AddTransactionForm::isDatePickerExpanded() const { return m_model->state().isDatePickerExpanded; }

QString AddTransactionForm::note() const { return qs(m_model->state().note); }

QStringList AddTransactionForm::tagIds() const
{
    QStringList ids;
    for (const std::string &id : m_model->state().selectedTagIds)
        ids.append(qs(id));
    return ids;
}

bool AddTransactionForm::isDetailsExpanded() const { return m_model->state().isDetailsExpanded; }

QVariantList AddTransactionForm::tagChips() const
{
    // Looks the ids up in the tags source at each read, which is why tagsChanged() is passed on as
    // changed().
    return notetags::chipRows(m_model->state().selectedTagIds, m_tags ? m_tags->tags() : std::vector<records::BudgetTag>{});
}

QString AddTransactionForm::accountName() const
{
    return qs(add::selectedAccountName(m_model->state(), m_model->household()));
}

bool AddTransactionForm::hasAccount() const { return !m_model->state().selectedAccountId.empty(); }

bool AddTransactionForm::isCardHighlighted() const
{
    // Both lists count, though the toggles below keep at most one of them open.
    return m_model->state().isAccountListExpanded || m_model->state().isCategoryListExpanded;
}

bool AddTransactionForm::isAccountListExpanded() const { return m_model->state().isAccountListExpanded; }

std::vector<ChoiceRow> AddTransactionForm::accounts() const
{
    // Filtered by the search term but marked by the state, so a search can hide the selected
    // account without unselecting it.
    return accountRows(choosers::filterAccounts(add::availableAccounts(m_model->household()), m_accountSearch),
                       m_model->state().selectedAccountId);
}

void AddTransactionForm::setAccountSearch(const QString &term)
{
    if (term == m_accountSearch)
        return;
    m_accountSearch = term;
    // The term is not part of the model's state, so no stateChanged() follows; this signal is what
    // rebuilds the rows.
    Q_EMIT changed();
}

int AddTransactionForm::accountListHeight() const
{
    // Counts with the same filter as accounts(), so the height fits the rows shown and shrinks as
    // the search narrows.
    const auto rows = choosers::filterAccounts(add::availableAccounts(m_model->household()), m_accountSearch).size();
    return choosers::listHeight(int(rows), choosers::kAccountRowHeight, 232);
}

QString AddTransactionForm::categoryName() const
{
    const auto *category = findCategory(m_model->household(), m_model->state().selectedCategoryId);
    // The placeholder appears for no choice and also for a chosen category that the household does
    // not hold.
    return category ? qs(category->name) : tr("Select category");
}

QString AddTransactionForm::categoryColor() const
{
    const auto *category = findCategory(m_model->household(), m_model->state().selectedCategoryId);
    return category ? colorText(category->color) : QString();
}

QString AddTransactionForm::categoryIcon() const
{
    const auto *category = findCategory(m_model->household(), m_model->state().selectedCategoryId);
    return category && category->icon ? qs(*category->icon) : QString();
}

bool AddTransactionForm::hasCategory() const
{
    // Looks the category up, unlike canSplit() and hasAccount(), which only ask whether an id is
    // set. An id the household does not know counts as no category here.
    return findCategory(m_model->household(), m_model->state().selectedCategoryId) != nullptr;
}

bool AddTransactionForm::isCategoryListExpanded() const { return m_model->state().isCategoryListExpanded; }

std::vector<ChoiceRow> AddTransactionForm::categories() const
{
    std::vector<ChoiceRow> rows;
    // What is offered depends on the state as well as the household, so the list has to be worked
    // out again after each state change, not just after new data.
    const auto offered = choosers::filterCategories(add::availableCategories(m_model->state(), m_model->household()),
                                                    m_categorySearch);
    rows.reserve(offered.size());
    for (const records::BudgetCategory &category : offered)
        rows.push_back({qs(category.id), qs(category.name), {}, colorText(category.color),
                        category.icon ? qs(*category.icon) : QString(), category.id == m_model->state().selectedCategoryId});
    return rows;
}

bool AddTransactionForm::dimsOtherCards() const
{
    // The category list exists for regular transactions without a split, so an open flag left over
    // in another mode does not dim the view.
    return isCategoryListExpanded() && !isTransferMode() && !isSplitEnabled();
}

void AddTransactionForm::setCategorySearch(const QString &term)
{
    if (term == m_categorySearch)
        return;
    m_categorySearch = term;
    Q_EMIT changed();
}

int AddTransactionForm::categoryListHeight() const
{
    const auto rows = choosers::filterCategories(add::availableCategories(m_model->state(), m_model->household()),
                                                 m_categorySearch).size();
    return choosers::listHeight(int(rows), choosers::kCategoryRowHeight, 264);
}

// This and the five messages below are worked out from the state at each read, so none is stored
// and none can lag behind an edit.
QString AddTransactionForm::descriptionMessage() const { return qs(add::fieldMessages(m_model->state()).description); }
QString AddTransactionForm::amountMessage() const { return qs(add::fieldMessages(m_model->state()).amount); }
QString AddTransactionForm::accountMessage() const { return qs(add::fieldMessages(m_model->state()).account); }
QString AddTransactionForm::categoryMessage() const { return qs(add::fieldMessages(m_model->state()).category); }
QString AddTransactionForm::splitMessage() const { return qs(add::fieldMessages(m_model->state()).split); }
QString AddTransactionForm::transferAccountMessage() const { return qs(add::fieldMessages(m_model->state()).transferAccount); }

AddTransactionForm::Field AddTransactionForm::focusedField() const
{
    const auto &field = m_model->state().focusedField;
    return field ? formField(*field) : Field::NoField;
}

bool AddTransactionForm::hasRequiredSetup() const { return add::hasRequiredSetup(m_model->state(), m_model->household()); }
QString AddTransactionForm::setupGuardMessage() const { return qs(add::setupGuardMessage(m_model->state())); }
QString AddTransactionForm::primaryTitle() const { return qs(add::primaryTitle(m_model->state().selectedType)); }
bool AddTransactionForm::isPrimaryEnabled() const { return add::isPrimaryEnabled(m_model->state(), m_model->household()); }
bool AddTransactionForm::isSaving() const { return m_model->state().isSaving; }

QString AddTransactionForm::errorMessage() const
{
    // No error and an empty error text look the same to the view.
    const auto &message = m_model->state().errorMessage;
    return message ? qs(*message) : QString();
}

void AddTransactionForm::setType(const QString &rawType)
{
    const auto type = transactionTypeFromRaw(rawType.toStdString());
    // Ignores unknown raw types and any change across groups: with Expense selected, Refund is
    // taken but Transfer is not. Crossing over is left to the two switch methods below.
    if (!type || isTransferOrPayment(*type) != isTransferMode() || isSaving())
        return;
    m_model->setType(*type);
}

void AddTransactionForm::switchToTransfer()
{
    // Enters the transfer group at its first segment; setType() would refuse this step from a
    // regular type.
    if (!isSaving())
        m_model->setType(TransactionType::Transfer);
}

void AddTransactionForm::switchToRegular()
{
    // Always lands on Expense, whichever regular type was selected before the transfer.
    if (!isSaving())
        m_model->setType(TransactionType::Expense);
}

void AddTransactionForm::setAmount(const QVariant &amount)
{
    bool ok = false;
    // Text such as "12.5" gives 12.5, while an invalid value, "abc" or an infinity leaves ok false
    // or fails the next check. Those clear the amount instead of making it 0.
    const double value = amount.isValid() && !amount.isNull() ? amount.toDouble(&ok) : 0.0;
    std::optional<double> entered;
    if (ok && std::isfinite(value))
        entered = value;
    // An unchanged amount makes no edit, so a field that writes back what it has just read does
    // not start another round of changed().
    if (entered == m_model->state().amountValue)
        return;
    m_model->edit([&entered](AddTransactionState &state) { state.amountValue = entered; });
}

void AddTransactionForm::setDescription(const QString &text)
{
    std::string value = text.toStdString();
    // The same guard as for the amount: echoed text makes no edit.
    if (value == m_model->state().transactionDescription)
        return;
    m_model->edit([&value](AddTransactionState &state) { state.transactionDescription = std::move(value); });
}

void AddTransactionForm::setDate(const QString &isoDay)
{
    const QDate day = QDate::fromString(isoDay, Qt::ISODate);
    // An unreadable day is ignored and the old date stays, so the state is not given an invalid
    // date from here.
    if (!day.isValid() || day == m_model->state().transactionDate)
        return;
    m_model->edit([day](AddTransactionState &state) { state.transactionDate = day; });
}

void AddTransactionForm::setNote(const QString &text)
{
    std::string value = text.toStdString();
    if (value == m_model->state().note)
        return;
    m_model->edit([&value](AddTransactionState &state) { state.note = std::move(value); });
}

void AddTransactionForm::setTagIds(const QStringList &ids)
{
    // A set drops duplicates and order, so the picker's ["b", "a", "b"] equals a state of "a" and
    // "b" and makes no edit.
    std::set<std::string> chosen;
    for (const QString &id : ids)
        chosen.insert(id.toStdString());
    if (chosen == m_model->state().selectedTagIds)
        return;
    m_model->edit([&chosen](AddTransactionState &state) { state.selectedTagIds = std::move(chosen); });
}

void AddTransactionForm::toggleDetails()
{
    if (!isSaving())
        m_model->edit([](AddTransactionState &state) { state.isDetailsExpanded = !state.isDetailsExpanded; });
}

void AddTransactionForm::toggleDatePicker()
{
    if (isSaving())
        return;
    m_model->edit([](AddTransactionState &state) {
        // Opening one of the date picker, account list and category list closes the other two;
        // every toggle keeps this rule within a single edit, so the view does not see two open.
        state.isAccountListExpanded = state.isCategoryListExpanded = false;
        state.isDatePickerExpanded = !state.isDatePickerExpanded;
    });
}

void AddTransactionForm::toggleAccountList()
{
    if (isSaving())
        return;
    // Cleared before the edit, so the rows rebuilt by the resulting change already show the
    // unfiltered list.
    m_accountSearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isCategoryListExpanded = state.isDatePickerExpanded = false;
        state.isAccountListExpanded = !state.isAccountListExpanded;
    });
    // Read after the edit, so this is the new state: opening scrolls to the card, closing does
    // not.
    if (isAccountListExpanded())
        Q_EMIT revealCard(QStringLiteral("txn-card-account"));
}

void AddTransactionForm::chooseAccount(const QString &accountId)
{
    m_accountSearch.clear();
    // Choosing takes two steps: the model sets the account itself, then a plain edit closes the
    // list. The search is cleared first so both refreshes see all available accounts.
    m_model->setAccount(accountId.toStdString());
    m_model->edit([](AddTransactionState &state) { state.isAccountListExpanded = false; });
}

void AddTransactionForm::toggleCategoryList()
{
    if (isSaving())
        return;
    // Cleared first for the same reason as in toggleAccountList().
    m_categorySearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isAccountListExpanded = state.isDatePickerExpanded = false;
        state.isCategoryListExpanded = !state.isCategoryListExpanded;
    });
    if (isCategoryListExpanded())
        Q_EMIT revealCard(QStringLiteral("txn-card-category"));
}

void AddTransactionForm::chooseCategory(const QString &categoryId)
{
    m_categorySearch.clear();
    std::string id = categoryId.toStdString();
    // Selection and closing share one edit, so the view gets both in the same change.
    m_model->edit([&id](AddTransactionState &state) {
        state.selectedCategoryId = std::move(id);
        state.isCategoryListExpanded = false;
    });
}

void AddTransactionForm::startSplit()
{
    // A split already under way is left as it is, so calling this again does not lose its lines.
    if (isSplitEnabled() || !canSplit() || isTransferMode())
        return;
    m_model->edit([](AddTransactionState &state) { add::startSplit(state); });
}

void AddTransactionForm::resetSplit()
{
    if (isSaving())
        return;
    m_model->edit([](AddTransactionState &state) {
        // The amount's sign comes from the type, while a line holds the plain size: a signed
        // -42.50 is -4250 cents and the line gets the text for 4250. An amount that cannot be
        // turned into cents counts as 0.
        const std::int64_t cents = transactions::split::centsFromAmount(add::signedAmount(state)).value_or(0);
        // Leaves one line with a new id, the selected category and the full amount. isSplitEnabled
        // is not touched, so the form stays in split mode.
        state.categorySplitLines = {{transactions::split::newLineId(), state.selectedCategoryId,
                                     transactions::split::centsText(cents < 0 ? -cents : cents)}};
    });
}

void AddTransactionForm::fieldFocused(Field field)
{
    using ui::kit::AddTransactionField;
    // Scrolls to the card that holds the field. There is no default case, so a compiler can point
    // out a field added without a card.
    switch (field) {
    case Field::NoField: return;
    case Field::AmountField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Amount)); return;
    case Field::DescriptionField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Description)); return;
    case Field::NoteField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::Note)); return;
    case Field::CategorySearchField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::CategorySearch)); return;
    case Field::AccountSearchField: Q_EMIT revealCard(ui::kit::cardId(AddTransactionField::AccountSearch)); return;
    // A transfer's accounts sit in the transfer card; the regular account card is hidden.
    case Field::TransferSearchField: Q_EMIT revealCard(QStringLiteral("txn-card-transfer")); return;
    }
}

void AddTransactionForm::submit()
{
    m_model->submit();
    // Read after the model's submit, so a field the model has focused in the meantime is passed to
    // the view; without one no focus is requested.
    const Field field = focusedField();
    if (field != Field::NoField)
        Q_EMIT focusRequested(field);
}

void AddTransactionForm::cancel()
{
    // Ignored while a save runs, so the form is not closed from here under it. The model's own
    // closeRequested() is passed on separately and does not go through this check.
    if (!isSaving())
        Q_EMIT closeRequested();
}

} // namespace fenlark::transactionforms
