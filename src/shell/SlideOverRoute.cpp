/*
 * Builds routes and answers questions about them from their kind. The factories start from
 * fixed(), which sets only the kind, and add what the panel opens with. The readers check that the
 * kind is valid before they look into it, so a default-made route gives empty texts and a width of
 * 0.
 */
#include "shell/SlideOverRoute.h"

namespace fenlark::shell {

SlideOverRoute SlideOverRoute::withRecord(RouteKindId kind, QString recordId, QVariant record)
{
    SlideOverRoute route = fixed(kind);
    route.recordId = std::move(recordId);
    route.record = std::move(record);
    return route;
}

SlideOverRoute SlideOverRoute::withStore(RouteKindId kind, QObject *store, std::optional<QString> recordId, QVariant record)
{
    SlideOverRoute route = fixed(kind);
    // The field is a QPointer: the route does not own the store, and the pointer turns null when
    // the store is destroyed.
    route.store = store;
    route.recordId = std::move(recordId);
    route.record = std::move(record);
    return route;
}

SlideOverRoute SlideOverRoute::fromPage(RouteKindId kind, std::optional<QString> page)
{
    SlideOverRoute route = fixed(kind);
    route.page = std::move(page);
    return route;
}

SlideOverRoute SlideOverRoute::fixed(RouteKindId kind)
{
    SlideOverRoute route;
    route.kind = kind;
    return route;
}

QString SlideOverRoute::id() const
{
    if (!kind.isValid())
        return {};
    switch (kind->identity) {
    case RouteIdentity::Fixed: return kind->idPrefix;
    case RouteIdentity::Record: return kind->idPrefix + recordId.value_or(QString());
    // With the prefix "savingsGoal:", a record "42" gives "savingsGoal:42" and no record gives
    // "savingsGoal:new".
    case RouteIdentity::RecordOrNew: return kind->idPrefix + recordId.value_or(QStringLiteral("new"));
    }
    return {};
}

QString SlideOverRoute::kindName() const
{
    return kind.isValid() ? kind->name : QString();
}

QString SlideOverRoute::title() const
{
    if (!kind.isValid())
        return {};
    // The title for a new record needs both a missing record id and a kind that has such a title;
    // otherwise the ordinary title is used.
    return !recordId && !kind->newTitle.isEmpty() ? kind->newTitle : kind->title;
}

int SlideOverRoute::panelWidth() const
{
    return kind.isValid() ? kind->panelWidth : 0;
}

bool SlideOverRoute::opensWithoutRecord() const
{
    return kind.isValid() && kind->identity != RouteIdentity::Record;
}

} // namespace fenlark::shell
