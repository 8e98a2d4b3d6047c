#include "backend/facade/TransactionListModel.h"

namespace fenlark::backend {

namespace {

using records::BudgetTransaction;

QVariant text(const std::string &value) { return QString::fromStdString(value); }
QVariant optionalText(const std::optional<std::string> &value) { return value ? text(*value) : QVariant(); }

std::vector<RecordRole<BudgetTransaction>> transactionRoles()
{
    return {
        {"transactionId", [](const BudgetTransaction &t) { return text(t.id); }},
        {"accountId", [](const BudgetTransaction &t) { return text(t.accountId); }},
        {"type", [](const BudgetTransaction &t) { return text(t.type); }},
        {"amount", [](const BudgetTransaction &t) { return QVariant(t.amount); }},
        {"description", [](const BudgetTransaction &t) { return text(t.description); }},
        {"title", [](const BudgetTransaction &t) { return text(t.resolvedTitle()); }},
        {"note", [](const BudgetTransaction &t) { return optionalText(t.note); }},
        {"date", [](const BudgetTransaction &t) { return text(t.date); }},
        {"month", [](const BudgetTransaction &t) { return text(t.month); }},
        {"accountName", [](const BudgetTransaction &t) { return text(t.account->name); }},
        {"categoryId", [](const BudgetTransaction &t) { return text(t.category->id); }},
        {"categoryName", [](const BudgetTransaction &t) { return text(t.category->name); }},
        {"categoryIcon", [](const BudgetTransaction &t) { return optionalText(t.category->icon); }},
        {"categoryColor", [](const BudgetTransaction &t) { return optionalText(t.category->color); }},
        {"isCategorySplit", [](const BudgetTransaction &t) { return QVariant(t.isCategorySplit); }},
        {"isPending", [](const BudgetTransaction &t) { return QVariant(t.isPending.value_or(false)); }},
        {"isTransfer", [](const BudgetTransaction &t) { return QVariant(t.isTransfer.value_or(false)); }},
        {"recurringSeriesId", [](const BudgetTransaction &t) { return optionalText(t.recurringSeriesId); }},
    };
}

} // namespace

TransactionListModel::TransactionListModel(QObject *parent)
    : RecordListModel<BudgetTransaction>(transactionRoles(), [](const BudgetTransaction &t) -> std::string_view { return t.id; },
                                         parent)
{
}

} // namespace fenlark::backend
