#include "ui/kit/StagedRows.h"

#include <QQuickWindow>

#include <cmath>
#include <limits>

namespace fenlark::ui::kit {

void FirstRowsModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    invalidateRowsFilter();
}

bool FirstRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return sourceRow < m_limit;
}

StagedRows::StagedRows(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
    // A source that grows is reached again, from the frame it grows in.
    const auto reach = [this] { polish(); };
    connect(&m_rows, &QAbstractItemModel::modelReset, this, reach);
    connect(&m_rows, &QSortFilterProxyModel::sourceModelChanged, this, reach);
}

void StagedRows::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    // A new list of a few rows is made at once; a longer one starts from its first row.
    const int count = source ? source->rowCount() : 0;
    m_rows.setLimit(count <= std::max(1, m_rowsPerFrame) ? count : 1);
    m_rows.setSourceModel(source);
    if (source) {
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex &, int first, int last) {
            const int count = last - first + 1;
            if (isComplete() && count <= std::max(1, m_rowsPerFrame))
                m_rows.widen(count);
        });
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { polish(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            const int count = m_source->rowCount();
            m_rows.setLimit(count <= std::max(1, m_rowsPerFrame) ? count : 1);
            polish();
        });
    }
    polish();
    Q_EMIT sourceChanged();
}

void StagedRows::setRepeater(QQuickItem *repeater)
{
    if (repeater == m_repeater)
        return;
    m_repeater = repeater;
    polish();
    Q_EMIT repeaterChanged();
}

void StagedRows::setRowsPerFrame(int rowsPerFrame)
{
    if (rowsPerFrame == m_rowsPerFrame)
        return;
    m_rowsPerFrame = rowsPerFrame;
    Q_EMIT rowsPerFrameChanged();
}

void StagedRows::componentComplete()
{
    QQuickItem::componentComplete();
    watchWindow(window());
    watchParent(parentItem());
    polish();
}

void StagedRows::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        watchWindow(data.window);
    else if (change == ItemParentHasChanged)
        watchParent(data.item);
}

bool StagedRows::isComplete() const
{
    return !m_source || m_rows.limit() >= m_source->rowCount();
}

// Hidden, the rows would only be made at the pace of frames drawn for something else, and laid
// out by nobody.
bool StagedRows::isShown() const
{
    return parentItem() && parentItem()->isVisible();
}

void StagedRows::watchParent(QQuickItem *parent)
{
    disconnect(m_parentShown);
    // Told of its own and of any ancestor's change, as its visibility is theirs too.
    if (parent)
        m_parentShown = connect(parent, &QQuickItem::visibleChanged, this, [this] { polish(); });
}

QQuickItem *StagedRows::madeAt(int index) const
{
    QQuickItem *item = nullptr;
    if (m_repeater && index >= 0)
        QMetaObject::invokeMethod(m_repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QQuickItem *StagedRows::lastMade() const
{
    return m_repeater ? madeAt(m_repeater->property("count").toInt() - 1) : nullptr;
}

// A list that just showed sits in positioners that have not placed it yet (they wait while hidden,
// and the window may polish them after this); they place it now, outermost first, so that the
// rows in view are counted from where they will be drawn.
void StagedRows::placeAncestors() const
{
    QList<QQuickItem *> chain;
    for (QQuickItem *item = parentItem(); item && !item->inherits("QQuickFlickable"); item = item->parentItem())
        chain.prepend(item);
    for (QQuickItem *item : std::as_const(chain)) {
        if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(item, "forceLayout");
    }
}

qreal StagedRows::viewBottom() const
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            return item->mapToScene(QPointF(0, item->height())).y();
    }
    return window() ? window()->height() : 0;
}

// The rows the view shows are made in the window's polish, as a list view makes its own: the
// layouts have placed what is made, and place what is added in the same pass. The last row's
// move or growth, as they place it, is looked at again in that pass.
void StagedRows::updatePolish()
{
    if (!m_repeater || !window() || isComplete() || !isShown())
        return;
    if (m_stepDue) {
        m_stepDue = false;
        // The rows made draw a frame, which asks for the next step.
        m_rows.setLimit(int(std::min<qint64>(qint64(m_rows.limit()) + std::max(1, m_rowsPerFrame), m_source->rowCount())));
    }
    placeAncestors();
    QQuickItem *last = lastMade();
    if (!last || last->height() <= 0) {
        if (m_rows.limit() < 1)
            m_rows.setLimit(1);
        watchLastMade();
        return;
    }
    // A row its layout has not placed yet still sits where it was made, at or above the one
    // before it; it is looked at again once placed.
    const int count = m_repeater->property("count").toInt();
    if (QQuickItem *before = madeAt(count - 2); before && last->y() < before->y() + before->height()) {
        watchLastMade();
        return;
    }
    const qreal gap = viewBottom() - last->mapToScene(QPointF(0, last->height())).y();
    if (gap > 0) {
        const int more = std::max(1, int(std::ceil(gap / last->height())));
        m_rows.setLimit(int(std::min<qint64>(qint64(m_rows.limit()) + more, m_source->rowCount())));
    }
    watchLastMade();
}

void StagedRows::watchLastMade()
{
    QQuickItem *last = lastMade();
    if (last == m_watched)
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = last;
    if (last) {
        connect(last, &QQuickItem::yChanged, this, [this] { polish(); });
        connect(last, &QQuickItem::heightChanged, this, [this] { polish(); });
    }
}

void StagedRows::watchWindow(QQuickWindow *window)
{
    disconnect(m_frames);
    // Queued where the window draws on a thread of its own.
    if (window)
        m_frames = connect(window, &QQuickWindow::frameSwapped, this, &StagedRows::madeFrame);
}

// Once a frame is drawn, the rows past the view come a few in each frame after, in its polish.
void StagedRows::madeFrame()
{
    if (!m_repeater || isComplete() || !isShown())
        return;
    m_stepDue = true;
    polish();
}

} // namespace fenlark::ui::kit
