#include "backend/facade/ReviewItemListModel.h"

namespace fenlark::backend {

namespace {

using records::ReviewQueueItem;

QVariant reviewText(const std::string &value) { return QString::fromStdString(value); }

std::vector<RecordRole<ReviewQueueItem>> reviewRoles()
{
    return {
        {"transactionId", [](const ReviewQueueItem &i) { return reviewText(i.id); }},
        {"accountId", [](const ReviewQueueItem &i) { return reviewText(i.accountId); }},
        {"type", [](const ReviewQueueItem &i) { return reviewText(i.type); }},
        {"amount", [](const ReviewQueueItem &i) { return QVariant(i.amount); }},
        {"title", [](const ReviewQueueItem &i) { return reviewText(i.resolvedTitle()); }},
        {"date", [](const ReviewQueueItem &i) { return reviewText(i.date); }},
        {"accountName", [](const ReviewQueueItem &i) { return reviewText(i.account.name); }},
        {"categoryId", [](const ReviewQueueItem &i) { return reviewText(i.category.id); }},
        {"categoryName", [](const ReviewQueueItem &i) { return reviewText(i.category.name); }},
        {"suggestedCategoryName",
         [](const ReviewQueueItem &i) { return i.suggestedCategory ? reviewText(i.suggestedCategory->name) : QVariant(); }},
        {"isPending", [](const ReviewQueueItem &i) { return QVariant(i.isPending.value_or(false)); }},
    };
}

} // namespace

ReviewItemListModel::ReviewItemListModel(QObject *parent)
    : RecordListModel<ReviewQueueItem>(reviewRoles(), [](const ReviewQueueItem &i) -> std::string_view { return i.id; }, parent)
{
}

} // namespace fenlark::backend
