#pragma once

#include "backend/records/AccountTrendPoint.h"
#include "backend/records/BudgetAccount.h"
#include "features/accounts/rules/AccountTone.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::accounts {

// The texts of one account row.
QString rowKicker(const records::BudgetAccount &account); // shown upper-cased by the view
QString rowSubtitle(const records::BudgetAccount &account);
QString rowBalanceText(const records::BudgetAccount &account);

// The note under a row's balance: a card's credit, or its used share of the limit.
struct BalanceNote
{
    enum class Kind { None, Credit, Utilisation };
    Kind kind = Kind::None;
    QString text;
    AccountTone::Value tone = AccountTone::Muted; // the text's, or the utilisation dot's
    bool operator==(const BalanceNote &) const = default;
};
BalanceNote balanceNote(const records::BudgetAccount &account);

// The sparkline's points: the trend when the page has one, else the current figure alone.
std::vector<records::AccountTrendPoint> sparklinePoints(const records::BudgetAccount &account,
                                                       const std::optional<std::vector<records::AccountTrendPoint>> &trend);
// Whether the balance moved the good way over the points.
bool sparklineIsGood(const records::BudgetAccount &account, const std::vector<records::AccountTrendPoint> &points);

// The row menu's items, in order.
enum class RowMenuItem { ViewHoldings, UpdateValue, Edit, Delete };
std::vector<RowMenuItem> rowMenuItems(const records::BudgetAccount &account, bool canUpdateValue);

} // namespace fenlark::accounts
