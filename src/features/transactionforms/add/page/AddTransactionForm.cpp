/*
 * Turns the model's state into the values a new-transaction view draws, and turns the view's calls
 * back into edits of that state. Data runs in a loop: a setter or toggle edits the model, its
 * stateChanged signal runs refresh, and refresh first updates the transfer card, split editor and
 * tag picker, then fills one section object per group of fields. The two search terms and the edit
 * permission live here and not in the model, so their setters call refresh themselves. Setters
 * compare with the current value before editing, which stops the loop from feeding itself.
 */
#include "features/transactionforms/add/page/AddTransactionForm.h"

#include "backend/facade/AppDataSets.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/QtText.h"
#include "features/ledgerkit/split/rules/CategorySplit.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "features/transactionforms/add/page/AddTransactionSections.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"
#include "features/transactionforms/shared/rules/ChooserRules.h"
#include "features/transactionforms/shared/rules/NoteTagsRules.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/DateText.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FigureFormat.h"
#include "ui/kit/FormCardId.h"


#include <cmath>

namespace fenlark::transactionforms {

namespace {

using listmodel::field;
using records::qstr;

// Also fixes the order of the chips, since refresh appends them by walking this array.
constexpr TransactionType kRegularTypes[] = {TransactionType::Income, TransactionType::Expense, TransactionType::Refund};
// The transfer group offers two segments; none offers a loan payment.
constexpr TransactionType kTransferTypes[] = {TransactionType::Transfer, TransactionType::CreditCardPayment};

// Maps the model's field to the one the view knows. Both transfer searches collapse into
// TransferSearchField, so the view cannot tell from it which side was meant.
AddTransactionForm::Field formField(FormField field)
{
    using Field = AddTransactionForm::Field;
    switch (field) {
    case FormField::Amount: return Field::AmountField;
    case FormField::Description: return Field::DescriptionField;
    case FormField::Note: return Field::NoteField;
    case FormField::CategorySearch: return Field::CategorySearchField;
    case FormField::AccountSearch: return Field::AccountSearchField;
    case FormField::SourceAccountSearch:
    case FormField::DestinationAccountSearch: return Field::TransferSearchField;
    }
    // Reached only for a value outside the enumerators. With no default label above, the compiler
    // can warn when a new FormField is not handled.
    return Field::NoField;
}

// Color and icon stay empty for accounts; only the category rows fill them. The selected mark is
// computed here, so a changed selection needs the rows built again, which refresh does.
std::vector<ChoiceRow> accountRows(const std::vector<records::BudgetAccount> &accounts, const std::string &selectedId)
{
    std::vector<ChoiceRow> rows;
    rows.reserve(accounts.size());
    for (const records::BudgetAccount &account : accounts)
        rows.push_back({qstr(account.id), qstr(account.name), choosers::accountChoiceSubtitle(account), {}, {}, account.id == selectedId});
    return rows;
}

// Accounts and categories share this one set of roles, so the same row delegate can read either
// list. The row's id is the list key and should therefore be unique within a list.
std::unique_ptr<listmodel::KeyedList<ChoiceRow>> choiceModel()
{
    return std::make_unique<listmodel::KeyedList<ChoiceRow>>(
        listmodel::KeyedList<ChoiceRow>::Roles{{"choiceId", field<&ChoiceRow::id>},
                                               {"name", field<&ChoiceRow::name>},
                                               {"subtitle", field<&ChoiceRow::subtitle>},
                                               {"color", field<&ChoiceRow::color>},
                                               {"icon", field<&ChoiceRow::icon>},
                                               {"isSelected", field<&ChoiceRow::isSelected>}},
        [](const ChoiceRow &r) -> listmodel::ListKey { return r.id; });
}

// "#RRGGBB" for a stored colour that reads as one, else empty (the view draws its neutral dot).
QString colorText(const std::optional<std::string> &stored)
{
    if (!stored)
        return {};
    // The text is parsed and written anew instead of passed through, so stored text that does not
    // parse never reaches the view. HexRgb leaves out any alpha and writes lowercase digits.
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*stored));
    return color ? color->name(QColor::HexRgb) : QString();
}

// The result points into the household passed in, so that household must outlive it; null when no
// category has the id, as with an empty selection.
const records::BudgetCategory *findCategory(const add::Household &household, const std::string &id)
{
    for (const records::BudgetCategory &category : household.categories)
        if (category.id == id)
            return &category;
    return nullptr;
}

} // namespace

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
    // The sections must all exist before the refresh at the end of the constructor, which writes
    // to each of them without a null check.
    m_type = new NewTransactionType(this);
    m_summary = new NewTransactionSummary(this);
    m_date = new NewTransactionDate(this);
    m_account = new NewTransactionAccount(m_accounts.get(), this);
    m_category = new NewTransactionCategory(m_categories.get(), this);
    m_split = new NewTransactionSplit(this);
    m_details = new NoteTagsSection(this);
    m_footer = new NewTransactionFooter(this);
    // Without tags the picker gets no backend and refresh builds the chips from an empty list.
    if (tags) {
        m_tagPicker->setBackend(tags);
        connect(tags, &backend::AppDataSets::tagsChanged, this, &AddTransactionForm::refresh);
    }
    // The card reports a pick but does not change the form's state itself. A source goes through
    // setAccount, the same path as the regular account list, while a destination is a plain edit
    // of the transfer account.
    connect(m_transferCard.get(), &TransferAccountChooser::picked, this,
            [this](TransferAccountChooser::Side side, const QString &accountId) {
                std::string id = accountId.toStdString();
                if (side == TransferAccountChooser::Side::Source)
                    m_model->setAccount(id);
                else
                    m_model->edit([&id](AddTransactionState &state) { state.selectedTransferAccountId = std::move(id); });
            });
    // The editor's lines replace the state's lines as a whole. They are captured by reference and
    // moved out, which relies on edit running the function before it returns.
    connect(m_splitEditor.get(), &transactions::CategorySplitEditorModel::linesEdited, this, [this] {
        auto lines = m_splitEditor->lineDrafts();
        m_model->edit([&lines](AddTransactionState &state) { state.categorySplitLines = std::move(lines); });
    });
    // A pick made by refresh itself may come back through here; setTagIds then finds the same set
    // in the state and stops.
    connect(m_tagPicker.get(), &transactions::TagPickerModel::selectedTagIdsChanged, this,
            [this] { setTagIds(m_tagPicker->selectedTagIds()); });
    connect(m_model.get(), &AddTransactionModel::stateChanged, this, &AddTransactionForm::refresh);
    connect(m_model.get(), &AddTransactionModel::closeRequested, this, &AddTransactionForm::closeRequested);
    // Fills the sections and lists once, as no stateChanged has reached this object yet.
    refresh();
}

AddTransactionForm::~AddTransactionForm() = default;

// Pushes the model's state into the three embedded editors. It is the opposite direction of the
// constructor's connections, so the lines and tags are compared first and written only when they
// differ.
void AddTransactionForm::syncSubforms()
{
    const AddTransactionState &state = m_model->state();
    m_transferCard->setInputs({add::availableAccounts(m_model->household()), state.selectedAccountId,
                               state.selectedTransferAccountId, state.isSaving, false, false});
    m_splitEditor->setCategories(add::availableCategories(state, m_model->household()));
    m_splitEditor->setTransactionAmount(add::signedAmount(state));
    m_splitEditor->setDisabled(state.isSaving);
    // After an edit made in the split editor, its lines already equal the state's, so they are not
    // written back into the editor the user is typing in.
    if (!(m_splitEditor->lineDrafts() == state.categorySplitLines))
        m_splitEditor->setLineDrafts(state.categorySplitLines);
    const QStringList ids = tagIds();
    // This comparison depends on order, and tagIds gives the ids in the order of the state's set.
    if (m_tagPicker->selectedTagIds() != ids)
        m_tagPicker->setSelectedTagIds(ids);
}

// Rebuilds every section from the current state, whatever the cause: a model change, new tags, a
// search term or the edit permission. It must not edit the model, as each stateChanged leads back
// here.
void AddTransactionForm::refresh()
{
    // The lists and screens first, so that they are current when the views hear of the change.
    syncSubforms();

    const AddTransactionState &state = m_model->state();
    // Held in a local for the whole pass, because the chosen category below is a pointer into it.
    const add::Household household = m_model->household();
    const add::FieldMessages messages = add::fieldMessages(state);
    const bool transferMode = isTransferOrPayment(state.selectedType);

    {
        NewTransactionType::Values v;
        auto append = [&v](TransactionType type) {
            v.options.append(QVariantMap{{QStringLiteral("value"), qstr(rawValue(type))},
                                         {QStringLiteral("label"), qstr(add::shortLabel(type))}});
        };
        if (transferMode)
            for (TransactionType type : kTransferTypes)
                append(type);
        else
            for (TransactionType type : kRegularTypes)
                append(type);
        v.selected = qstr(rawValue(state.selectedType));
        m_type->set(std::move(v));
    }
    {
        NewTransactionSummary::Values v;
        // An invalid QVariant reaches QML as undefined, which keeps "no amount" apart from an
        // entered 0.
        v.amount = state.amountValue ? QVariant(*state.amountValue) : QVariant();
        v.description = qstr(state.transactionDescription);
        v.amountMessage = qstr(messages.amount);
        v.descriptionMessage = qstr(messages.description);
        m_summary->set(std::move(v));
    }
    {
        NewTransactionDate::Values v;
        // Gives "2026-03-14" for 14 March 2026, the key form that the shown text is then made
        // from.
        v.date = state.transactionDate.toString(Qt::ISODate);
        v.text = ui::kit::shortDate(v.date, true);
        v.isPickerExpanded = state.isDatePickerExpanded;
        m_date->set(std::move(v));
    }
    {
        // The search narrows the rows and, through their count, the list's height, but not the
        // name of the selected account, which is looked up in the household.
        const auto offered = choosers::filterAccounts(add::availableAccounts(household), m_accountSearch);
        m_accounts->setRows(accountRows(offered, state.selectedAccountId));
        NewTransactionAccount::Values v;
        v.name = qstr(add::selectedAccountName(state, household));
        v.hasAccount = !state.selectedAccountId.empty();
        v.isListExpanded = state.isAccountListExpanded;
        v.search = m_accountSearch;
        v.listHeight = choosers::listHeight(int(offered.size()), choosers::kAccountRowHeight, 232);
        v.message = qstr(messages.account);
        v.transferMessage = qstr(messages.transferAccount);
        m_account->set(std::move(v));
    }
    {
        const auto offered = choosers::filterCategories(add::availableCategories(state, household), m_categorySearch);
        std::vector<ChoiceRow> rows;
        rows.reserve(offered.size());
        for (const records::BudgetCategory &category : offered)
            rows.push_back({qstr(category.id), qstr(category.name), {}, colorText(category.color),
                            category.icon ? qstr(*category.icon) : QString(), category.id == state.selectedCategoryId});
        m_categories->setRows(std::move(rows));
        // Looked up among all the household's categories, not the offered ones, so a search that
        // hides the chosen category leaves its name on the button. An id that matches none shows
        // "Select category".
        const auto *chosen = findCategory(household, state.selectedCategoryId);
        NewTransactionCategory::Values v;
        v.name = chosen ? qstr(chosen->name) : tr("Select category");
        v.color = chosen ? colorText(chosen->color) : QString();
        v.icon = chosen && chosen->icon ? qstr(*chosen->icon) : QString();
        v.hasCategory = chosen != nullptr;
        v.isListExpanded = state.isCategoryListExpanded;
        v.search = m_categorySearch;
        v.listHeight = choosers::listHeight(int(offered.size()), choosers::kCategoryRowHeight, 264);
        v.message = qstr(messages.category);
        m_category->set(std::move(v));
    }
    {
        NewTransactionSplit::Values v;
        v.buttonTitle = state.isSplitEnabled ? tr("Edit Split") : tr("Split");
        // startSplit reads this value back as its guard, so the saving and category conditions are
        // kept in one place.
        v.canStart = !state.isSaving && !state.selectedCategoryId.empty();
        v.isEnabled = state.isSplitEnabled;
        v.canReset = state.categorySplitLines.size() >= 2;
        // Checked against the signed amount, so the lines are judged anew when the type or the
        // amount changes, not only when a line does. The result carries either a value or the
        // reason for the failure.
        const auto lines = transactions::split::validate(state.categorySplitLines, add::signedAmount(state));
        v.isValid = lines.has_value();
        v.validationMessage = lines ? QString() : qstr(lines.error());
        v.message = qstr(messages.split);
        m_split->set(std::move(v));
    }
    {
        NoteTagsSection::Values v;
        v.isExpanded = state.isDetailsExpanded;
        v.note = qstr(state.note);
        v.tagChips = notetags::chipRows(state.selectedTagIds, m_tags ? m_tags->tags() : std::vector<records::BudgetTag>{});
        m_details->set(std::move(v));
    }
    {
        NewTransactionFooter::Values v;
        v.hasRequiredSetup = add::hasRequiredSetup(state, household);
        v.setupGuardMessage = qstr(add::setupGuardMessage(state));
        v.primaryTitle = qstr(add::primaryTitle(state.selectedType));
        // The permission is applied on top of the model's own rule; submit tests it again, since
        // it can be called without the button.
        v.isPrimaryEnabled = m_canEdit && add::isPrimaryEnabled(state, household);
        v.errorMessage = state.errorMessage ? qstr(*state.errorMessage) : QString();
        m_footer->set(std::move(v));
    }

    // The form's shape: which card, what is dimmed or locked; told when it differs from what the
    // views last heard.
    const Shape shape{transferMode, state.isCategoryListExpanded && !transferMode && !state.isSplitEnabled,
                      state.isAccountListExpanded || state.isCategoryListExpanded, state.isSaving, m_canEdit};
    if (shape != m_shape) {
        // Stored before the signal, so a handler that leads back into refresh compares with the
        // new shape and does not send the same change twice.
        m_shape = shape;
        Q_EMIT changed();
    }
}

// The permission is no part of the model's state, so no stateChanged would follow; refresh has to
// be called here to update the primary button and the shape.
void AddTransactionForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    refresh();
}

transactions::CategorySplitEditorModel *AddTransactionForm::splitEditorObject() const { return m_splitEditor.get(); }
transactions::TagPickerModel *AddTransactionForm::tagPickerObject() const { return m_tagPicker.get(); }
const std::vector<ChoiceRow> &AddTransactionForm::accounts() const { return m_accounts->rows(); }
const std::vector<ChoiceRow> &AddTransactionForm::categories() const { return m_categories->rows(); }

// The state keeps the tags in a std::set, so the ids come out sorted and without duplicates, not
// in the order they were picked.
QStringList AddTransactionForm::tagIds() const
{
    QStringList ids;
    for (const std::string &id : m_model->state().selectedTagIds)
        ids.append(qstr(id));
    return ids;
}

AddTransactionForm::Field AddTransactionForm::focusedField() const
{
    const auto &field = m_model->state().focusedField;
    return field ? formField(*field) : Field::NoField;
}

void AddTransactionForm::setAccountSearch(const QString &term)
{
    if (term == m_accountSearch)
        return;
    // The term must be stored before refresh, which filters the rows with the member and not with
    // an argument.
    m_accountSearch = term;
    refresh();
}

void AddTransactionForm::setCategorySearch(const QString &term)
{
    if (term == m_categorySearch)
        return;
    m_categorySearch = term;
    refresh();
}

void AddTransactionForm::setType(const QString &rawType)
{
    const auto type = transactionTypeFromRaw(rawType.toStdString());
    // Only switches within the current mode. With Expense selected, the raw value of Refund is
    // taken and that of Transfer is ignored, as are unknown values and calls while saving.
    if (!type || isTransferOrPayment(*type) != isTransferMode() || isSaving())
        return;
    m_model->setType(*type);
}

void AddTransactionForm::switchToTransfer()
{
    // Goes to the model directly, because setType above refuses a type of the other mode. Transfer
    // becomes the selected type whatever was chosen there before.
    if (!isSaving())
        m_model->setType(TransactionType::Transfer);
}

void AddTransactionForm::switchToRegular()
{
    if (!isSaving())
        m_model->setType(TransactionType::Expense);
}

void AddTransactionForm::setAmount(const QVariant &amount)
{
    // Stays false for undefined, null and text that is no number, so all of these clear the
    // amount. "12.5" is entered as 12.5, while "inf" converts but fails the finite test. Keeping
    // NaN out matters too: it never equals itself, so the comparison below would never stop a
    // repeat.
    bool ok = false;
    const double value = amount.isValid() && !amount.isNull() ? amount.toDouble(&ok) : 0.0;
    std::optional<double> entered;
    if (ok && std::isfinite(value))
        entered = value;
    if (entered == m_model->state().amountValue)
        return;
    m_model->edit([&entered](AddTransactionState &state) { state.amountValue = entered; });
}

void AddTransactionForm::setDescription(const QString &text)
{
    std::string value = text.toStdString();
    if (value == m_model->state().transactionDescription)
        return;
    m_model->edit([&value](AddTransactionState &state) { state.transactionDescription = std::move(value); });
}

void AddTransactionForm::setDate(const QString &isoDay)
{
    const QDate day = ui::DateText::dayOfKey(isoDay);
    // An unreadable day leaves the date as it was; the form cannot be brought to an empty date
    // from here.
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
    // A set drops duplicates and order before the comparison: "b, a, b" equals a state holding a
    // and b, and causes no edit.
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
    // Closing the others and toggling happen in one edit, so no state in between shows two of them
    // open.
    m_model->edit([](AddTransactionState &state) {
        state.isAccountListExpanded = state.isCategoryListExpanded = false;
        state.isDatePickerExpanded = !state.isDatePickerExpanded;
    });
}

void AddTransactionForm::toggleAccountList()
{
    if (isSaving())
        return;
    // Cleared before the edit, so the refresh that follows stateChanged already lists all
    // accounts. The term is dropped on closing as well as on opening.
    m_accountSearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isCategoryListExpanded = state.isDatePickerExpanded = false;
        state.isAccountListExpanded = !state.isAccountListExpanded;
    });
    // Read after the edit, so it is the new value: the card is revealed on opening and left alone
    // on closing.
    if (m_model->state().isAccountListExpanded)
        Q_EMIT revealCard(QStringLiteral("txn-card-account"));
}

void AddTransactionForm::chooseAccount(const QString &accountId)
{
    m_accountSearch.clear();
    m_model->setAccount(accountId.toStdString());
    // A second edit, after setAccount has stored the choice, closes the list.
    m_model->edit([](AddTransactionState &state) { state.isAccountListExpanded = false; });
}

void AddTransactionForm::shown()
{
    // A new transaction starts where one is typed in first: its amount.
    Q_EMIT focusRequested(Field::AmountField);
}

void AddTransactionForm::toggleCategoryList()
{
    if (isSaving())
        return;
    m_categorySearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isAccountListExpanded = state.isDatePickerExpanded = false;
        state.isCategoryListExpanded = !state.isCategoryListExpanded;
    });
    // An opened list is searched from the keyboard at once.
    if (m_model->state().isCategoryListExpanded)
        Q_EMIT focusRequested(Field::CategorySearchField);
    if (m_model->state().isCategoryListExpanded)
        Q_EMIT revealCard(QStringLiteral("txn-card-category"));
}

// Applies the same filter as refresh, so it decides on the rows the user sees. A single match is
// chosen; with none or several, nothing happens and the list stays open.
void AddTransactionForm::submitCategorySearch()
{
    const auto offered =
        choosers::filterCategories(add::availableCategories(m_model->state(), m_model->household()), m_categorySearch);
    if (offered.size() == 1)
        chooseCategory(qstr(offered.front().id));
}

void AddTransactionForm::chooseCategory(const QString &categoryId)
{
    m_categorySearch.clear();
    std::string id = categoryId.toStdString();
    // Selection and closing are one edit, so the cards are not drawn dimmed with the new category
    // already chosen.
    m_model->edit([&id](AddTransactionState &state) {
        state.selectedCategoryId = std::move(id);
        state.isCategoryListExpanded = false;
    });
}

void AddTransactionForm::startSplit()
{
    // Judges by what refresh last put in the split section. The transfer test is separate because
    // canStart does not cover the mode.
    if (m_split->values().isEnabled || !m_split->values().canStart || isTransferMode())
        return;
    m_model->edit([](AddTransactionState &state) { add::startSplit(state); });
}

void AddTransactionForm::resetSplit()
{
    if (isSaving())
        return;
    m_model->edit([](AddTransactionState &state) {
        // The line holds the size of the amount without its sign: -1250 cents become 1250 before
        // they are turned into text. When no cents can be had from the amount, the line starts at
        // 0.
        const std::int64_t cents = transactions::split::centsFromAmount(add::signedAmount(state)).value_or(0);
        // Replaces all the lines with one that has a fresh id. The split editor takes it over on
        // the next refresh, because its own lines then differ.
        state.categorySplitLines = {{transactions::split::newLineId(), state.selectedCategoryId,
                                     transactions::split::centsText(cents < 0 ? -cents : cents)}};
    });
}

void AddTransactionForm::fieldFocused(Field field)
{
    using ui::kit::AddTransactionField;
    // Only asks the view to scroll; the model's focusedField is not touched, so it keeps telling
    // where the last press stopped.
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
    if (!m_canEdit)
        return;
    m_model->submit();
    // Read after the model's submit, so that it reflects this press. The focus is requested on
    // each such press, even when the field is the same as before.
    const Field field = focusedField();
    if (field != Field::NoField)
        Q_EMIT focusRequested(field);
}

void AddTransactionForm::cancel()
{
    // Ignored while a save is running; the model can still ask to close through its own signal,
    // which the constructor forwards.
    if (!isSaving())
        Q_EMIT closeRequested();
}

} // namespace fenlark::transactionforms
