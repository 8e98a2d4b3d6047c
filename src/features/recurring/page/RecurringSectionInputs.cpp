/*
 * Flattens the recurring figures into values and keyed row lists that QML can read. update()
 * derives everything from the same base, visible series and choices: it settles the scope first,
 * computes the treemap from it, then fills the plain values and the tile, group and look lists.
 * Optional fields become empty values on the way out, and a single changed() at the end announces
 * the plain values.
 */
#include "features/recurring/page/RecurringSectionInputs.h"

#include "backend/records/QtText.h"

#include <QColor>

namespace fenlark::recurring {

namespace {

using records::qstr;
using figures::TreemapItem;

// A missing text becomes an empty string, so QML binds to a string in both cases.
QVariant optionalText(const std::optional<QString> &text)
{
    return QVariant(text.value_or(QString()));
}

// A missing colour becomes an invalid QColor, which RecurringPalette::tintOr() answers with the
// tint's colour.
QVariant optionalColor(const std::optional<QColor> &colour)
{
    return QVariant(colour.value_or(QColor()));
}

std::vector<backend::RecordRole<TreemapItem>> tileRoles()
{
    return {{"seriesId", [](const TreemapItem &t) { return QVariant(QString::fromStdString(t.id)); }},
            {"name", [](const TreemapItem &t) { return QVariant(t.name); }},
            {"subtitle", [](const TreemapItem &t) { return QVariant(t.subtitle); }},
            {"monthly", [](const TreemapItem &t) { return QVariant(t.monthly); }},
            {"perMonthSuffix", [](const TreemapItem &t) { return QVariant(t.perMonthSuffix); }},
            {"categoryColor", [](const TreemapItem &t) { return optionalColor(t.categoryColor); }},
            {"tint", [](const TreemapItem &t) { return QVariant(int(t.tint)); }},
            {"emoji", [](const TreemapItem &t) { return optionalText(t.emoji); }},
            {"isStale", [](const TreemapItem &t) { return QVariant(t.isStale); }}};
}

std::vector<backend::RecordRole<RecurringListGroupRow>> groupRoles()
{
    using G = RecurringListGroupRow;
    return {{"kind", [](const G &g) { return QVariant(QString::fromStdString(g.kind)); }},
            {"groupLabel", [](const G &g) { return QVariant(g.groupLabel); }},
            {"seriesIds", [](const G &g) { return QVariant(g.seriesIds); }},
            {"totalText", [](const G &g) { return QVariant(g.totalText); }}};
}

std::vector<backend::RecordRole<RecurringCalendarLookRow>> lookRoles()
{
    using L = RecurringCalendarLookRow;
    return {{"seriesId", [](const L &l) { return QVariant(QString::fromStdString(l.seriesId)); }},
            {"emoji", [](const L &l) { return optionalText(l.look.emoji); }},
            {"categoryColor", [](const L &l) { return optionalColor(l.look.categoryColor); }},
            {"tint", [](const L &l) { return QVariant(int(l.look.tint)); }},
            {"lucide", [](const L &l) { return optionalText(l.look.lucide); }},
            {"detail", [](const L &l) { return QVariant(l.look.detail); }}};
}

QStringList idsOf(const std::vector<records::RecurringSeriesItem> &series)
{
    QStringList ids;
    for (const auto &s : series)
        ids.append(qstr(s.id));
    return ids;
}

} // namespace

// Each list gets its roles and a function naming the field that identifies a row: the series id
// for tiles and looks, the kind for groups. The functions return views into the row's own
// std::string; a view of a converted copy would dangle.
RecurringSectionInputs::RecurringSectionInputs(QObject *parent)
    : QObject(parent)
    , m_tiles(tileRoles(), [](const TreemapItem &t) -> std::string_view { return t.id; }, this)
    , m_groups(groupRoles(), [](const RecurringListGroupRow &g) -> std::string_view { return g.kind; }, this)
    , m_looks(lookRoles(), [](const RecurringCalendarLookRow &l) -> std::string_view { return l.seriesId; }, this)
{
}

void RecurringSectionInputs::update(const figures::Base &base, const std::vector<records::RecurringSeriesItem> &visible,
                                    std::string_view scope, const std::optional<std::string> &selectedTileId,
                                    const std::vector<records::BudgetCategory> &categories)
{
    const std::vector<std::string> scopes = figures::treemapScopes(visible);
    // The requested scope may not be among the choices for the visible series, so everything below
    // uses the settled one.
    const std::string inUse = figures::scopeInUse(scopes, scope);
    const figures::TreemapFigures treemap = figures::treemapFigures(visible, inUse, base, categories);
    // Null when no tile is selected; the id and the share text below are then both empty.
    const records::RecurringSeriesItem *selected = figures::selectedTile(treemap, selectedTileId);

    m_visibleIds = idsOf(visible);
    // The lists filled by appending are cleared first, or each update would add to the last one's
    // entries.
    m_staleIds.clear();
    // Walks the active series instead of the stale ids, so the result keeps the order of the
    // active list and holds active series only.
    for (const auto &s : base.active)
        if (base.staleIds.contains(s.id.str()))
            m_staleIds.append(qstr(s.id));
    m_endedIds = idsOf(base.ended);
    m_scopes.clear();
    for (const auto &s : scopes)
        m_scopes.append(QString::fromStdString(s));
    m_scopeInUse = QString::fromStdString(inUse);
    m_tileTotal = treemap.tileTotal;
    m_withoutFigure.clear();
    for (const auto &s : treemap.withoutFigure)
        m_withoutFigure.append(qstr(s.displayName));
    m_inflowCount = treemap.inflowCount;
    m_selectedTileId = selected ? qstr(selected->id) : QString();
    // The share is measured against the same total and scope as the tiles, so it changes when the
    // filter or scope does.
    m_selectedShareText = selected ? figures::shareOfText(figures::monthlyFigure(*selected), treemap.tileTotal, inUse) : QString();
    m_tiles.setRows(treemap.tiles);

    std::vector<RecurringListGroupRow> groups;
    // Grouped from the visible series, so a filter narrows the groups, their ids and their totals
    // together.
    for (const auto &group : figures::listGroups(visible))
        groups.push_back({group.kind, recurringKind(group.kind).groupLabel, idsOf(group.series), figures::groupTotalText(group.total)});
    m_groups.setRows(std::move(groups));

    std::vector<RecurringCalendarLookRow> looks;
    // Looks are made for all active series, not just the visible ones, so the filter does not take
    // away a calendar entry's look.
    for (auto &[id, look] : figures::calendarLooks(base.active, categories))
        looks.push_back({id, look});
    // The row lists are all set before the signal, so a slot on changed() finds lists and values
    // from the same update.
    m_looks.setRows(std::move(looks));
    // The section values are few and cheap to read again: one announcement for all.
    Q_EMIT changed();
}

} // namespace fenlark::recurring
