#include "features/transactionforms/add/AddTransactionForm.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "features/transactionforms/ChooserRules.h"
#include "features/transactionforms/add/AddTransactionModel.h"
#include "ui/kit/ColorMath.h"

#include <cmath>

namespace fenlark::transactionforms {

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr TransactionType kRegularTypes[] = {TransactionType::Income, TransactionType::Expense, TransactionType::Refund};
constexpr TransactionType kTransferTypes[] = {TransactionType::Transfer, TransactionType::CreditCardPayment,
                                              TransactionType::LoanPayment};

QString fieldName(FormField field)
{
    switch (field) {
    case FormField::Amount: return QStringLiteral("amount");
    case FormField::Description: return QStringLiteral("description");
    case FormField::Note: return QStringLiteral("note");
    case FormField::CategorySearch: return QStringLiteral("categorySearch");
    case FormField::AccountSearch: return QStringLiteral("accountSearch");
    case FormField::SourceAccountSearch: return QStringLiteral("sourceAccountSearch");
    case FormField::DestinationAccountSearch: return QStringLiteral("destinationAccountSearch");
    }
    return {};
}

QVariantList accountRows(const std::vector<records::BudgetAccount> &accounts, const std::string &selectedId)
{
    QVariantList rows;
    rows.reserve(qsizetype(accounts.size()));
    for (const records::BudgetAccount &account : accounts)
        rows.append(QVariantMap{{QStringLiteral("id"), qs(account.id)},
                                {QStringLiteral("name"), qs(account.name)},
                                {QStringLiteral("subtitle"), choosers::accountChoiceSubtitle(account)},
                                {QStringLiteral("isSelected"), account.id == selectedId}});
    return rows;
}

// "#RRGGBB" for a stored colour that reads as one, else empty (the view draws its neutral dot).
QString colorText(const std::optional<std::string> &stored)
{
    if (!stored)
        return {};
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*stored));
    return color ? color->name(QColor::HexRgb) : QString();
}

const records::BudgetCategory *findCategory(const add::Household &household, const std::string &id)
{
    for (const records::BudgetCategory &category : household.categories)
        if (category.id == id)
            return &category;
    return nullptr;
}

} // namespace

AddTransactionForm::AddTransactionForm(std::unique_ptr<AddTransactionModel> model, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    connect(m_model.get(), &AddTransactionModel::stateChanged, this, &AddTransactionForm::changed);
    connect(m_model.get(), &AddTransactionModel::closeRequested, this, &AddTransactionForm::closeRequested);
}

AddTransactionForm::~AddTransactionForm() = default;

QVariantList AddTransactionForm::typeOptions() const
{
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
    return !m_model->state().isSaving && !m_model->state().selectedCategoryId.empty();
}

bool AddTransactionForm::isSplitEnabled() const { return m_model->state().isSplitEnabled; }

QVariant AddTransactionForm::amount() const
{
    const auto &value = m_model->state().amountValue;
    return value ? QVariant(*value) : QVariant();
}

QString AddTransactionForm::description() const { return qs(m_model->state().transactionDescription); }
QString AddTransactionForm::date() const { return m_model->state().transactionDate.toString(Qt::ISODate); }
QString AddTransactionForm::note() const { return qs(m_model->state().note); }

QStringList AddTransactionForm::tagIds() const
{
    QStringList ids;
    for (const std::string &id : m_model->state().selectedTagIds)
        ids.append(qs(id));
    return ids;
}

QString AddTransactionForm::tagsTitle() const
{
    const auto count = m_model->state().selectedTagIds.size();
    return count == 0 ? tr("Add Tags") : tr("%n tag(s)", nullptr, int(count));
}

QString AddTransactionForm::accountName() const
{
    return qs(add::selectedAccountName(m_model->state(), m_model->household()));
}

bool AddTransactionForm::isAccountListExpanded() const { return m_model->state().isAccountListExpanded; }

QVariantList AddTransactionForm::accounts() const
{
    return accountRows(choosers::filterAccounts(add::availableAccounts(m_model->household()), m_accountSearch),
                       m_model->state().selectedAccountId);
}

void AddTransactionForm::setAccountSearch(const QString &term)
{
    if (term == m_accountSearch)
        return;
    m_accountSearch = term;
    Q_EMIT changed();
}

int AddTransactionForm::accountListHeight() const
{
    const auto rows = choosers::filterAccounts(add::availableAccounts(m_model->household()), m_accountSearch).size();
    return choosers::listHeight(int(rows), choosers::kAccountRowHeight, 232);
}

QString AddTransactionForm::categoryName() const
{
    const auto *category = findCategory(m_model->household(), m_model->state().selectedCategoryId);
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
    return findCategory(m_model->household(), m_model->state().selectedCategoryId) != nullptr;
}

bool AddTransactionForm::isCategoryListExpanded() const { return m_model->state().isCategoryListExpanded; }

QVariantList AddTransactionForm::categories() const
{
    QVariantList rows;
    const auto offered = choosers::filterCategories(add::availableCategories(m_model->state(), m_model->household()),
                                                    m_categorySearch);
    rows.reserve(qsizetype(offered.size()));
    for (const records::BudgetCategory &category : offered)
        rows.append(QVariantMap{{QStringLiteral("id"), qs(category.id)},
                                {QStringLiteral("name"), qs(category.name)},
                                {QStringLiteral("color"), colorText(category.color)},
                                {QStringLiteral("icon"), category.icon ? qs(*category.icon) : QString()},
                                {QStringLiteral("isSelected"), category.id == m_model->state().selectedCategoryId}});
    return rows;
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

QString AddTransactionForm::destinationName() const
{
    const auto &id = m_model->state().selectedTransferAccountId;
    for (const records::BudgetAccount &account : m_model->household().accounts)
        if (account.id == id)
            return qs(account.name);
    return tr("Select account");
}

QVariantList AddTransactionForm::transferChoices() const
{
    if (m_openTransferSide.isEmpty())
        return {};
    const auto &state = m_model->state();
    const bool source = m_openTransferSide == QLatin1String("source");
    const auto offered = choosers::filterAccounts(add::availableAccounts(m_model->household()), m_transferSearch,
                                                  source ? state.selectedTransferAccountId : state.selectedAccountId);
    return accountRows(offered, source ? state.selectedAccountId : state.selectedTransferAccountId);
}

void AddTransactionForm::setTransferSearch(const QString &term)
{
    if (term == m_transferSearch)
        return;
    m_transferSearch = term;
    Q_EMIT changed();
}

int AddTransactionForm::transferChooserHeight() const
{
    return choosers::transferChooserHeight(int(transferChoices().size()));
}

QString AddTransactionForm::descriptionMessage() const { return qs(add::fieldMessages(m_model->state()).description); }
QString AddTransactionForm::amountMessage() const { return qs(add::fieldMessages(m_model->state()).amount); }
QString AddTransactionForm::accountMessage() const { return qs(add::fieldMessages(m_model->state()).account); }
QString AddTransactionForm::categoryMessage() const { return qs(add::fieldMessages(m_model->state()).category); }
QString AddTransactionForm::splitMessage() const { return qs(add::fieldMessages(m_model->state()).split); }
QString AddTransactionForm::transferAccountMessage() const { return qs(add::fieldMessages(m_model->state()).transferAccount); }

QString AddTransactionForm::focusedField() const
{
    const auto &field = m_model->state().focusedField;
    return field ? fieldName(*field) : QString();
}

bool AddTransactionForm::hasRequiredSetup() const { return add::hasRequiredSetup(m_model->state(), m_model->household()); }
QString AddTransactionForm::setupGuardMessage() const { return qs(add::setupGuardMessage(m_model->state())); }
QString AddTransactionForm::primaryTitle() const { return qs(add::primaryTitle(m_model->state().selectedType)); }
bool AddTransactionForm::isPrimaryEnabled() const { return add::isPrimaryEnabled(m_model->state(), m_model->household()); }
bool AddTransactionForm::isSaving() const { return m_model->state().isSaving; }

QString AddTransactionForm::errorMessage() const
{
    const auto &message = m_model->state().errorMessage;
    return message ? qs(*message) : QString();
}

void AddTransactionForm::setType(const QString &rawType)
{
    const auto type = transactionTypeFromRaw(rawType.toStdString());
    if (!type || isTransferOrPayment(*type) != isTransferMode() || isSaving())
        return;
    m_model->setType(*type);
}

void AddTransactionForm::switchToTransfer()
{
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
    const QDate day = QDate::fromString(isoDay, Qt::ISODate);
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
    std::set<std::string> chosen;
    for (const QString &id : ids)
        chosen.insert(id.toStdString());
    if (chosen == m_model->state().selectedTagIds)
        return;
    m_model->edit([&chosen](AddTransactionState &state) { state.selectedTagIds = std::move(chosen); });
}

void AddTransactionForm::toggleAccountList()
{
    m_accountSearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isAccountListExpanded = !state.isAccountListExpanded;
        if (state.isAccountListExpanded)
            state.isCategoryListExpanded = false;
    });
}

void AddTransactionForm::chooseAccount(const QString &accountId)
{
    m_accountSearch.clear();
    m_model->setAccount(accountId.toStdString());
    m_model->edit([](AddTransactionState &state) { state.isAccountListExpanded = false; });
}

void AddTransactionForm::toggleCategoryList()
{
    m_categorySearch.clear();
    m_model->edit([](AddTransactionState &state) {
        state.isCategoryListExpanded = !state.isCategoryListExpanded;
        if (state.isCategoryListExpanded)
            state.isAccountListExpanded = false;
    });
}

void AddTransactionForm::chooseCategory(const QString &categoryId)
{
    m_categorySearch.clear();
    std::string id = categoryId.toStdString();
    m_model->edit([&id](AddTransactionState &state) {
        state.selectedCategoryId = std::move(id);
        state.isCategoryListExpanded = false;
    });
}

void AddTransactionForm::toggleTransferSide(const QString &side)
{
    if (side != QLatin1String("source") && side != QLatin1String("destination"))
        return;
    m_openTransferSide = m_openTransferSide == side ? QString() : side;
    m_transferSearch.clear();
    Q_EMIT changed();
}

void AddTransactionForm::chooseTransferAccount(const QString &accountId)
{
    const QString side = m_openTransferSide;
    m_openTransferSide.clear();
    m_transferSearch.clear();
    if (side == QLatin1String("source")) {
        m_model->setAccount(accountId.toStdString());
    } else if (side == QLatin1String("destination")) {
        std::string id = accountId.toStdString();
        m_model->edit([&id](AddTransactionState &state) { state.selectedTransferAccountId = std::move(id); });
    } else {
        Q_EMIT changed();
    }
}

void AddTransactionForm::startSplit()
{
    if (isSplitEnabled() || !canSplit() || isTransferMode())
        return;
    m_model->edit([](AddTransactionState &state) { add::startSplit(state); });
}

void AddTransactionForm::submit()
{
    m_model->submit();
}

void AddTransactionForm::cancel()
{
    if (!isSaving())
        Q_EMIT closeRequested();
}

} // namespace fenlark::transactionforms
