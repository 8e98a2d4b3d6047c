#pragma once

#include "localbackend/store/DocumentQuery.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
struct CallContext;

// The categories page's functions: the category list, a category's change, hiding and its
// impact, its transactions page by page and its spending month by month.
void registerCategoryFunctions(FunctionTable &table);
// Budgets, their rollover policies and the month's rollover summaries.
void registerBudgetFunctions(FunctionTable &table);
// Editing an account and pasting older balances or values into its history.
void registerBalanceHistoryFunctions(FunctionTable &table);

namespace categories {

// A real Gregorian "yyyy-MM" month, else none.
std::optional<QDate> monthOf(const QString &key);
// The household's current month: its newest transaction's when that is before the clock's,
// so that a household whose data ends in the past still shows a full month.
QDate currentMonth(const CallContext &ctx);
// Budgets are "joint" (the household's) or "personal" (one member's, never shown to another).
bool isPersonal(const QJsonObject &budgetOrPolicy);
// Whether the caller may see the budget or the policy: a joint one, or the caller's own.
bool isVisibleBudget(const CallContext &ctx, const QJsonObject &budgetOrPolicy);
// What the caller's category spent per month ("yyyy-MM"), money out of an expense category and
// money in to an income one, from `first` to `last` (either may be empty), read through the
// category index. Personal scope counts the caller's private accounts only.
std::map<QString, double> monthlySpent(const CallContext &ctx, const QJsonObject &category, bool personal,
                                       const QString &first = {}, const QString &last = {});
// A finite amount of at most a trillion either way.
bool isSaneAmount(const QJsonValue &value);
// What the category's budget in the scope gives the month ("yyyy-MM-01"): its amount and what
// its carry-over brings in, as the month's rollover summary states it.
double availableBudget(const CallContext &ctx, const QJsonObject &category, bool personal, const QDate &month);

} // namespace categories

} // namespace fenlark::localbackend
