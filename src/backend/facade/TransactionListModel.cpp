/*
 * Builds the list model that the history and the search results each use, from a role table and a
 * key function. Both instances get a table of their own with the same roles, so one QML delegate
 * can show rows of either list.
 */
#include "backend/facade/TransactionListModel.h"

namespace fenlark::backend {

namespace {

using listmodel::field;
using listmodel::roleValue;
using records::BudgetTransaction;

TransactionListModel::Roles transactionRoles()
{
    // Plain members go through field<>, where the compiler checks the member, while lambdas serve
    // values that are computed, nested or need a default. The names are checked by nobody but QML
    // at run time. "description" gives the stored member and "title" the result of
    // resolvedTitle(), so the two can differ. An unset isPending or isTransfer reads as false,
    // which spares delegates a third state.
    return {
        {"transactionId", field<&BudgetTransaction::id>},
        {"accountId", field<&BudgetTransaction::accountId>},
        {"type", field<&BudgetTransaction::type>},
        {"amount", field<&BudgetTransaction::amount>},
        {"description", field<&BudgetTransaction::description>},
        {"title", [](const BudgetTransaction &t) { return roleValue(t.resolvedTitle()); }},
        {"note", field<&BudgetTransaction::note>},
        {"date", field<&BudgetTransaction::date>},
        {"month", field<&BudgetTransaction::month>},
        {"accountName", [](const BudgetTransaction &t) { return roleValue(t.account->name); }},
        {"categoryId", [](const BudgetTransaction &t) { return roleValue(t.category->id); }},
        {"categoryName", [](const BudgetTransaction &t) { return roleValue(t.category->name); }},
        {"categoryIcon", [](const BudgetTransaction &t) { return roleValue(t.category->icon); }},
        {"categoryColor", [](const BudgetTransaction &t) { return roleValue(t.category->color); }},
        {"isCategorySplit", field<&BudgetTransaction::isCategorySplit>},
        {"isPending", [](const BudgetTransaction &t) { return QVariant(t.isPending.value_or(false)); }},
        {"isTransfer", [](const BudgetTransaction &t) { return QVariant(t.isTransfer.value_or(false)); }},
        {"recurringSeriesId", field<&BudgetTransaction::recurringSeriesId>},
    };
}

} // namespace

// Rows are keyed by transaction id, so an edited transaction keeps its key as long as its id stays
// the same.
TransactionListModel::TransactionListModel(QObject *parent)
    : KeyedList(transactionRoles(), [](const BudgetTransaction &t) -> listmodel::ListKey { return t.id; }, parent)
{
}

} // namespace fenlark::backend
