/*
 * Turns recurring items, a selected id and a measured width into two keyed row lists: the tiles
 * that fit and the entries that do not. Each of the three setters drops a value equal to the one
 * held and otherwise runs the same relayout, which rebuilds the fit, both lists and the stepping
 * order before it emits layoutChanged. Arrow stepping reads that order, so it follows what was
 * last laid out.
 */
#include "features/recurring/treemap/page/RecurringTreemapModel.h"

#include "features/recurring/treemap/rules/RecurringRowRules.h"
#include "features/recurring/treemap/rules/TreemapTileRules.h"
#include "ui/page/PageKitRules.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::recurring::treemap {

namespace {

struct TreemapTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringTreemap)
};

// Translates the layout rule's size into the enum QML sees. The switch has no default, so a
// compiler that warns about unhandled values can point out a new TileSize; Small leaves by break
// and shares the final return.
RecurringTreemapModel::TileClass tileClass(TileSize size)
{
    switch (size) {
    case TileSize::Large: return RecurringTreemapModel::TileClass::Large;
    case TileSize::Medium: return RecurringTreemapModel::TileClass::Medium;
    case TileSize::Small: break;
    }
    return RecurringTreemapModel::TileClass::Small;
}

listmodel::KeyedList<TreemapTileRow>::Roles tileRoles()
{
    using listmodel::field;
    using R = TreemapTileRow;
    // The strings are the names delegates bind to, so renaming one breaks QML without a C++
    // compile error. The row's key goes out as tileId.
    return {{"tileId", field<&R::key>},
            {"position", field<&R::position>},
            {"tileX", field<&R::tileX>},
            {"tileY", field<&R::tileY>},
            {"tileWidth", field<&R::tileWidth>},
            {"tileHeight", field<&R::tileHeight>},
            {"sizeClass", field<&R::sizeClass>},
            {"name", field<&R::name>},
            {"subtitle", field<&R::subtitle>},
            {"emoji", field<&R::emoji>},
            {"amountText", field<&R::amountText>},
            {"shareText", field<&R::shareText>},
            {"showsShare", field<&R::showsShare>},
            {"isStale", field<&R::isStale>},
            {"isSelected", field<&R::isSelected>},
            {"tint", field<&R::tint>},
            {"categoryColor", field<&R::categoryColor>},
            {"accessibleName", field<&R::accessibleName>}};
}

listmodel::KeyedList<TreemapEntryRow>::Roles treemapEntryRoles()
{
    using listmodel::field;
    using R = TreemapEntryRow;
    return {{"entryId", field<&R::key>},
            {"name", field<&R::name>},
            {"amountText", field<&R::amountText>},
            {"isStale", field<&R::isStale>},
            {"isSelected", field<&R::isSelected>},
            {"isLast", field<&R::isLast>},
            {"accessibleName", field<&R::accessibleName>}};
}

} // namespace

RecurringTreemapModel::RecurringTreemapModel(QObject *parent)
    : QObject(parent)
    , m_tiles(tileRoles(), this)
    , m_tooSmall(treemapEntryRoles(), this)
{
}

void RecurringTreemapModel::setItems(std::vector<TreemapItem> items)
{
    // Equal items end here: no rows are rebuilt and no signal goes out.
    if (items == m_items)
        return;
    m_items = std::move(items);
    relayout();
}

void RecurringTreemapModel::setSelectedId(const QString &id)
{
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    // Both row types carry isSelected, so a new selection has to rebuild them.
    relayout();
}

void RecurringTreemapModel::setWidth(qreal width)
{
    // Whole points, and nothing that is not a width.
    const qreal whole = std::isfinite(width) && width > 0 ? std::floor(width) : 0;
    // Compared after rounding, so a resize from 320.2 to 320.9 stays at 320 and lays nothing out.
    // NaN, infinite, zero and negative widths have all become 0 by now.
    if (whole == m_width)
        return;
    m_width = whole;
    relayout();
}

qreal RecurringTreemapModel::areaHeight() const
{
    return treemap::areaHeight(m_width);
}

QString RecurringTreemapModel::accessibleName() const
{
    return TreemapTr::tr("Recurring outflow tiles");
}

QString RecurringTreemapModel::tooSmallLabel() const
{
    return TreemapTr::tr("Too small to see:");
}

void RecurringTreemapModel::relayout()
{
    std::vector<double> values;
    values.reserve(m_items.size());
    double total = 0;
    for (const TreemapItem &item : m_items) {
        // Every value goes in, even a negative or non-finite one, so that the indexes in the fit
        // are also positions in m_items. The total takes only finite amounts above zero: 30, -5
        // and NaN add up to 30.
        values.push_back(item.monthly);
        if (std::isfinite(item.monthly) && item.monthly > 0)
            total += item.monthly;
    }
    m_fit = fitTreemapTiles(values, m_width, areaHeight(), minTileWidth, minTileHeight, tileGap);

    // Refilled together with the rows, tile ids in the first loop and entry ids in the second;
    // idAfterStep depends on that sequence.
    m_order.clear();
    std::vector<TreemapTileRow> tiles;
    tiles.reserve(m_fit.visible.size());
    for (std::size_t i = 0; i < m_fit.visible.size(); ++i) {
        const int position = m_fit.visible[i];
        const TreemapItem &item = m_items[std::size_t(position)];
        // The two vectors run in parallel: frame i belongs to the item at visible[i], not to item
        // i.
        const TreemapRect &frame = m_fit.frames[i];
        const QString name = row::cappedName(item.name);
        // The total includes the entries too small to tile, so the shares on the tiles alone can
        // add up to less than the whole.
        const QString share = figures::percentShareText(item.monthly, total);
        const QString id = QString::fromStdString(item.id);
        m_order.append(id);
        tiles.push_back({id, position, frame.x, frame.y, frame.width, frame.height,
                         int(tileClass(tileSize(frame.width, frame.height))), name, item.subtitle, item.emoji.value_or(QString()),
                         amountLabel(item.monthly, item.perMonthSuffix), share, showsShare(frame.width, frame.height),
                         item.isStale, id == m_selectedId, int(item.tint), item.categoryColor.value_or(QColor()),
                         tileAccessibleName(name, item.monthly, share, item.isStale)});
    }
    std::vector<TreemapEntryRow> entries;
    entries.reserve(m_fit.hidden.size());
    for (std::size_t i = 0; i < m_fit.hidden.size(); ++i) {
        const TreemapItem &item = m_items[std::size_t(m_fit.hidden[i])];
        const QString name = row::cappedName(item.name);
        const QString amount = amountLabel(item.monthly, item.perMonthSuffix);
        const QString id = QString::fromStdString(item.id);
        m_order.append(id);
        // Name and amount go into one arg call, which fills both places at once; with chained
        // calls a name containing "%2" would swallow the amount.
        entries.push_back({id, name, amount, item.isStale, id == m_selectedId, i + 1 == m_fit.hidden.size(),
                           item.isStale ? TreemapTr::tr("%1, %2, stale").arg(name, amount) : TreemapTr::tr("%1, %2").arg(name, amount)});
    }
    m_tiles.setRows(std::move(tiles));
    m_tooSmall.setRows(std::move(entries));
    // Comes after both setRows calls because hasTooSmall reads the entry list's count, and a
    // listener must find the new one.
    Q_EMIT layoutChanged();
}

QColor RecurringTreemapModel::tileFill(const QColor &canvas, const QColor &tint, bool hovered) const
{
    return treemap::tileFill(canvas, tint, hovered);
}

QString RecurringTreemapModel::idAfterStep(int delta) const
{
    // The step gives an index into m_order, or nothing, which becomes an empty id. The selection
    // itself does not move until setSelectedId receives the result.
    const auto next = ui::page::stepSelection(m_order, m_selectedId, delta);
    return next ? m_order[*next].toString() : QString();
}

} // namespace fenlark::recurring::treemap
