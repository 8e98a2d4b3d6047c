#include "shell/SlideOverRoute.h"

#include <QCoreApplication>

#include <array>

namespace fenlark::shell {

namespace {

// How a kind's identity takes its record: not at all, always, or "new" while it has none.
enum class Identity { Fixed, Record, RecordOrNew };

struct KindInfo
{
    SlideOverRoute::Kind kind;
    const char *name;
    const char *idPrefix;
    Identity identity;
    const char *title;
    const char *newTitle; // the title while the route has no record; null: the same
    int panelWidth;
};

using K = SlideOverRoute::Kind;

#define TR(text) QT_TRANSLATE_NOOP("SlideOverRoute", text)

// One row per kind, in the order of the kinds.
constexpr std::array<KindInfo, static_cast<std::size_t>(K::Count)> kKinds{{
    {K::EditTransaction, "editTransaction", "transaction:", Identity::Record, TR("Edit Transaction"), nullptr, 504},
    {K::EditAccount, "editAccount", "account:", Identity::Record, TR("Edit Account"), nullptr, 520},
    {K::CategoryDetail, "categoryDetail", "categoryDetail:", Identity::Record, TR("Category"), nullptr, 550},
    {K::EditCategory, "editCategory", "editCategory:", Identity::Record, TR("Edit Category"), nullptr, 550},
    {K::SavingsGoalForm, "savingsGoalForm", "savingsGoal:", Identity::RecordOrNew, TR("Edit Savings Goal"),
     TR("New Savings Goal"), 520},
    {K::SavingsGoalDetail, "savingsGoalDetail", "savingsGoalDetail:", Identity::Record, TR("Savings Goal"), nullptr, 520},
    {K::SavingsContribution, "savingsContribution", "savingsContribution:", Identity::Record, TR("Add Contribution"),
     nullptr, 520},
    {K::EditSavingsContribution, "editSavingsContribution", "editSavingsContribution:", Identity::Record,
     TR("Edit Contribution"), nullptr, 520},
    {K::EditRecurringSeries, "editRecurringSeries", "recurringSeries:", Identity::Record, TR("Edit Recurring"), nullptr, 520},
    {K::AddDebt, "addDebt", "addDebt", Identity::Fixed, TR("Add Debt"), nullptr, 520},
    {K::DebtPlanSettings, "debtPlanSettings", "debtPlanSettings", Identity::Fixed, TR("Plan Settings"), nullptr, 520},
    {K::EditDebt, "editDebt", "editDebt:", Identity::Record, TR("Edit Debt"), nullptr, 520},
    {K::RecordDebtPayment, "recordDebtPayment", "recordDebtPayment:", Identity::Record, TR("Record Payment"), nullptr, 520},
    {K::Intelligence, "intelligence", "intelligence", Identity::Fixed, TR("Fenlark Intelligence"), nullptr, 520},
    {K::AddTransaction, "addTransaction", "addTransaction", Identity::Fixed, TR("Add Transaction"), nullptr, 504},
    {K::AddAccount, "addAccount", "addAccount", Identity::Fixed, TR("Add Account"), nullptr, 520},
    {K::AddCategory, "addCategory", "addCategory", Identity::Fixed, TR("Add Category"), nullptr, 550},
}};

#undef TR

const KindInfo &info(K kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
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

SlideOverRoute SlideOverRoute::fromPage(Kind kind, std::optional<QString> page)
{
    SlideOverRoute route = fixed(kind);
    route.page = std::move(page);
    return route;
}

SlideOverRoute SlideOverRoute::fixed(Kind kind)
{
    SlideOverRoute route;
    route.kind = kind;
    return route;
}

std::optional<SlideOverRoute::Kind> SlideOverRoute::kindNamed(QStringView name)
{
    for (const KindInfo &entry : kKinds)
        if (name == QLatin1StringView(entry.name))
            return entry.kind;
    return std::nullopt;
}

bool SlideOverRoute::opensWithoutRecord(Kind kind)
{
    return info(kind).identity != Identity::Record;
}

QString SlideOverRoute::id() const
{
    const KindInfo &entry = info(kind);
    const QString prefix = QString::fromLatin1(entry.idPrefix);
    switch (entry.identity) {
    case Identity::Fixed: return prefix;
    case Identity::Record: return prefix + recordId.value_or(QString());
    case Identity::RecordOrNew: return prefix + recordId.value_or(QStringLiteral("new"));
    }
    return {};
}

QString SlideOverRoute::kindName() const
{
    return QString::fromLatin1(info(kind).name);
}

QString SlideOverRoute::title() const
{
    const KindInfo &entry = info(kind);
    const char *text = !recordId && entry.newTitle ? entry.newTitle : entry.title;
    return QCoreApplication::translate("SlideOverRoute", text);
}

int SlideOverRoute::panelWidth() const
{
    return info(kind).panelWidth;
}

} // namespace fenlark::shell
