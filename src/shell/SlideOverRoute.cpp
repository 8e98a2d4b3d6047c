#include "shell/SlideOverRoute.h"

#include <QCoreApplication>

#include <array>

namespace fenlark::shell {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SlideOverRoute", text);
}

// A route on one record of the shell's own kinds: its id and a copy of it.
template<class Record>
SlideOverRoute recordRoute(SlideOverRoute::Kind kind, const Record &record)
{
    SlideOverRoute route = SlideOverRoute::fixed(kind);
    route.recordId = QString::fromStdString(record.id);
    route.record = QVariant::fromValue(record);
    return route;
}

} // namespace

SlideOverRoute SlideOverRoute::editTransaction(const records::BudgetTransaction &transaction)
{
    return recordRoute(Kind::EditTransaction, transaction);
}

SlideOverRoute SlideOverRoute::editAccount(const records::BudgetAccount &account)
{
    return recordRoute(Kind::EditAccount, account);
}

SlideOverRoute SlideOverRoute::categoryDetail(const records::BudgetCategory &category)
{
    return recordRoute(Kind::CategoryDetail, category);
}

SlideOverRoute SlideOverRoute::editCategory(const records::BudgetCategory &category)
{
    return recordRoute(Kind::EditCategory, category);
}

SlideOverRoute SlideOverRoute::withStore(Kind kind, QObject *store, std::optional<QString> recordId, QVariant record)
{
    SlideOverRoute route = fixed(kind);
    route.store = store;
    route.recordId = std::move(recordId);
    route.record = std::move(record);
    return route;
}

SlideOverRoute SlideOverRoute::addDebt(QObject *debtStore, std::vector<records::BudgetAccount> accounts)
{
    SlideOverRoute route = fixed(Kind::AddDebt);
    route.store = debtStore;
    route.accounts = std::move(accounts);
    return route;
}

SlideOverRoute SlideOverRoute::intelligence(std::optional<QString> page)
{
    SlideOverRoute route = fixed(Kind::Intelligence);
    route.page = std::move(page);
    return route;
}

SlideOverRoute SlideOverRoute::fixed(Kind kind)
{
    SlideOverRoute route;
    route.kind = kind;
    return route;
}

QString SlideOverRoute::id() const
{
    const QString record = recordId.value_or(QString());
    switch (kind) {
    case Kind::EditTransaction: return QStringLiteral("transaction:") + record;
    case Kind::EditAccount: return QStringLiteral("account:") + record;
    case Kind::CategoryDetail: return QStringLiteral("categoryDetail:") + record;
    case Kind::EditCategory: return QStringLiteral("editCategory:") + record;
    case Kind::SavingsGoalForm: return QStringLiteral("savingsGoal:") + recordId.value_or(QStringLiteral("new"));
    case Kind::SavingsGoalDetail: return QStringLiteral("savingsGoalDetail:") + record;
    case Kind::SavingsContribution: return QStringLiteral("savingsContribution:") + record;
    case Kind::EditSavingsContribution: return QStringLiteral("editSavingsContribution:") + record;
    case Kind::EditRecurringSeries: return QStringLiteral("recurringSeries:") + record;
    case Kind::AddDebt: return QStringLiteral("addDebt");
    case Kind::DebtPlanSettings: return QStringLiteral("debtPlanSettings");
    case Kind::EditDebt: return QStringLiteral("editDebt:") + record;
    case Kind::RecordDebtPayment: return QStringLiteral("recordDebtPayment:") + record;
    case Kind::Intelligence: return QStringLiteral("intelligence");
    case Kind::AddTransaction: return QStringLiteral("addTransaction");
    case Kind::AddAccount: return QStringLiteral("addAccount");
    case Kind::AddCategory: return QStringLiteral("addCategory");
    }
    return {};
}

QString SlideOverRoute::kindName() const
{
    static constexpr std::array<const char *, 17> kNames{
        "editTransaction",   "editAccount",         "categoryDetail",     "editCategory",
        "savingsGoalForm",   "savingsGoalDetail",   "savingsContribution", "editSavingsContribution",
        "editRecurringSeries", "addDebt",           "debtPlanSettings",   "editDebt",
        "recordDebtPayment", "intelligence",        "addTransaction",     "addAccount",
        "addCategory",
    };
    return QString::fromLatin1(kNames[static_cast<std::size_t>(kind)]);
}

QString SlideOverRoute::title() const
{
    switch (kind) {
    case Kind::EditTransaction: return tr("Edit Transaction");
    case Kind::EditAccount: return tr("Edit Account");
    case Kind::CategoryDetail: return tr("Category");
    case Kind::EditCategory: return tr("Edit Category");
    case Kind::SavingsGoalForm: return recordId ? tr("Edit Savings Goal") : tr("New Savings Goal");
    case Kind::SavingsGoalDetail: return tr("Savings Goal");
    case Kind::SavingsContribution: return tr("Add Contribution");
    case Kind::EditSavingsContribution: return tr("Edit Contribution");
    case Kind::EditRecurringSeries: return tr("Edit Recurring");
    case Kind::AddDebt: return tr("Add Debt");
    case Kind::DebtPlanSettings: return tr("Plan Settings");
    case Kind::EditDebt: return tr("Edit Debt");
    case Kind::RecordDebtPayment: return tr("Record Payment");
    case Kind::Intelligence: return tr("Fenlark Intelligence");
    case Kind::AddTransaction: return tr("Add Transaction");
    case Kind::AddAccount: return tr("Add Account");
    case Kind::AddCategory: return tr("Add Category");
    }
    return {};
}

int SlideOverRoute::panelWidth() const
{
    switch (kind) {
    case Kind::EditTransaction:
    case Kind::AddTransaction:
        return 504;
    case Kind::CategoryDetail:
    case Kind::EditCategory:
    case Kind::AddCategory:
        return 550;
    default:
        return 520;
    }
}

} // namespace fenlark::shell
