/*
 * Builds the list model for review queue items from a role table and a key function. The table
 * says how an item becomes the values QML reads by name, and the base class KeyedList gets both at
 * construction.
 */
#include "backend/facade/ReviewItemListModel.h"

namespace fenlark::backend {

namespace {

using listmodel::field;
using listmodel::roleValue;
using records::ReviewQueueItem;

ReviewItemListModel::Roles reviewRoles()
{
    // The strings are the names QML binds to, so renaming one breaks delegates without a compile
    // error. An item without a suggested category gives an invalid QVariant, which QML sees as
    // undefined, while an unset isPending reads as false.
    return {
        {"transactionId", field<&ReviewQueueItem::id>},
        {"accountId", field<&ReviewQueueItem::accountId>},
        {"type", field<&ReviewQueueItem::type>},
        {"amount", field<&ReviewQueueItem::amount>},
        {"title", [](const ReviewQueueItem &i) { return roleValue(i.resolvedTitle()); }},
        {"date", field<&ReviewQueueItem::date>},
        {"accountName", [](const ReviewQueueItem &i) { return roleValue(i.account.name); }},
        {"categoryId", [](const ReviewQueueItem &i) { return roleValue(i.category.id); }},
        {"categoryName", [](const ReviewQueueItem &i) { return roleValue(i.category.name); }},
        {"suggestedCategoryName",
         [](const ReviewQueueItem &i) { return i.suggestedCategory ? roleValue(i.suggestedCategory->name) : QVariant(); }},
        {"isPending", [](const ReviewQueueItem &i) { return QVariant(i.isPending.value_or(false)); }},
    };
}

} // namespace

ReviewItemListModel::ReviewItemListModel(QObject *parent)
    : KeyedList(reviewRoles(), [](const ReviewQueueItem &i) -> listmodel::ListKey { return i.id; }, parent)
{
}

} // namespace fenlark::backend
