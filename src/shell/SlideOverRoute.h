#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace fenlark::shell {

// One add or edit panel and what it opens with. Stores go by reference (the panel works on the
// page's own store), records as copies. A route is told apart from another by its identity
// text alone: the same text keeps a shown panel and its typed values, another builds it anew.
struct SlideOverRoute
{
    enum class Kind {
        EditTransaction,
        EditAccount,
        CategoryDetail,
        EditCategory,
        SavingsGoalForm,
        SavingsGoalDetail,
        SavingsContribution,
        EditSavingsContribution,
        EditRecurringSeries,
        AddDebt,
        DebtPlanSettings,
        EditDebt,
        RecordDebtPayment,
        Intelligence,
        AddTransaction,
        AddAccount,
        AddCategory,
        Count
    };

    Kind kind = Kind::AddTransaction;
    // The id of the record the panel works on; none for a new savings goal and the fixed routes.
    std::optional<QString> recordId;
    // The record itself, for the panel that shows it.
    QVariant record;
    QPointer<QObject> store;
    std::vector<records::BudgetAccount> accounts; // the accounts a new record may link to
    std::optional<QString> page;                  // the page it was opened from

    static SlideOverRoute editTransaction(const records::BudgetTransaction &transaction);
    static SlideOverRoute editAccount(const records::BudgetAccount &account);
    static SlideOverRoute categoryDetail(const records::BudgetCategory &category);
    static SlideOverRoute editCategory(const records::BudgetCategory &category);
    // The record-carrying routes of stores the shell does not know: the feature passes the id
    // and its record.
    static SlideOverRoute withStore(Kind kind, QObject *store, std::optional<QString> recordId, QVariant record = {});
    // A route that carries the page it was opened from.
    static SlideOverRoute fromPage(Kind kind, std::optional<QString> page);
    static SlideOverRoute fixed(Kind kind);
    // The kind by its name; none for an unknown name.
    static std::optional<Kind> kindNamed(QStringView name);
    // Whether the kind's panel opens with no record, so QML may present it by name.
    static bool opensWithoutRecord(Kind kind);

    // "transaction:<id>", "savingsGoal:new", "addTransaction", ...
    QString id() const;
    // "editTransaction", "addAccount", ...: the name of the kind, for choosing the panel view.
    QString kindName() const;
    // The panel's name, for its header and for the stand-in of panels not built yet.
    QString title() const;
    // The column width the panel is shown at.
    int panelWidth() const;
    bool isTransactionRoute() const { return kind == Kind::AddTransaction || kind == Kind::EditTransaction; }
};

} // namespace fenlark::shell
