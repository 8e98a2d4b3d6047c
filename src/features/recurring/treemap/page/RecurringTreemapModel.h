#pragma once

#include "features/recurring/treemap/rules/TreemapLayout.h"
#include "features/recurring/treemap/page/RecurringTreemapInputs.h"
#include "platform/listmodel/KeyedList.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::recurring::treemap {

// One tile of the treemap; keyed by its series' id.
struct TreemapTileRow
{
    QString key;
    int position = 0;
    double tileX = 0;
    double tileY = 0;
    double tileWidth = 0;
    double tileHeight = 0;
    int sizeClass = 0;
    QString name;
    QString subtitle;
    QString emoji;
    QString amountText;
    QString shareText;
    bool showsShare = false;
    bool isStale = false;
    bool isSelected = false;
    int tint = 0;
    QColor categoryColor;
    QString accessibleName;

    bool operator==(const TreemapTileRow &) const = default;
};

// One entry too small to tile.
struct TreemapEntryRow
{
    QString key;
    QString name;
    QString amountText;
    bool isStale = false;
    bool isSelected = false;
    bool isLast = false;
    QString accessibleName;

    bool operator==(const TreemapEntryRow &) const = default;
};
// The treemap of recurring outflows: the items that fit as tiles of the measured width, each
// with its frame, size class, texts and selection, and those too small to see. Everything is
// laid out again from the items, the width and the selection whenever one of them changes.
// Main thread only.
class RecurringTreemapModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the treemap section")
    // The tile area's measured width, stored rounded down to a whole point; 0 until measured.
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal areaHeight READ areaHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *tiles READ tiles CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *tooSmall READ tooSmall CONSTANT FINAL)
    Q_PROPERTY(bool hasTooSmall READ hasTooSmall NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT FINAL)
    Q_PROPERTY(QString tooSmallLabel READ tooSmallLabel CONSTANT FINAL)

public:
    // Tile roles: tileId, position (in the items), tileX, tileY, tileWidth, tileHeight, sizeClass
    // (TileClass), name, subtitle, emoji, amountText, shareText, showsShare, isStale, isSelected,
    // tint (a RecurringTint), categoryColor (invalid: the tint's), accessibleName. Entry roles: entryId, name, amountText, isStale, isSelected, isLast,
    // accessibleName.
    enum class TileClass { Small, Medium, Large };
    Q_ENUM(TileClass)

    explicit RecurringTreemapModel(QObject *parent = nullptr);

    void setItems(std::vector<TreemapItem> items);
    void setSelectedId(const QString &id);
    const std::vector<TreemapItem> &items() const { return m_items; }

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal areaHeight() const;
    listmodel::KeyedListModel *tiles() { return &m_tiles; }
    listmodel::KeyedListModel *tooSmall() { return &m_tooSmall; }
    bool hasTooSmall() const { return m_tooSmall.count() > 0; }
    QString selectedId() const { return m_selectedId; }
    const TreemapFit &fit() const { return m_fit; }
    QString accessibleName() const;
    QString tooSmallLabel() const;

    // The series an arrow key moves the selection to: the next or previous of the tiles, then
    // the entries too small to see, wrapping at both ends; empty when nothing is selected.
    Q_INVOKABLE QString idAfterStep(int delta) const;
    // A tile's fill over the canvas colour.
    Q_INVOKABLE QColor tileFill(const QColor &canvas, const QColor &tint, bool hovered) const;

Q_SIGNALS:
    void layoutChanged();

private:
    void relayout();

    std::vector<TreemapItem> m_items;
    QString m_selectedId;
    qreal m_width = 0;
    TreemapFit m_fit;
    QVariantList m_order; // tile ids, then entry ids
    listmodel::KeyedList<TreemapTileRow> m_tiles;
    listmodel::KeyedList<TreemapEntryRow> m_tooSmall;
};

} // namespace fenlark::recurring::treemap
