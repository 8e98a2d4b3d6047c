/*
 * Reads the scroll state in two ways: a search started by input or a reset, and signals from the
 * scroll view that search settled on. The window's event filter queues a check; the check walks
 * the item tree, lets ScrolledUnderGeometry filter and pick, and connects to the winner, whose
 * moves then lead straight to followChosen. All paths end in setScrolledUnder, which keeps the
 * state computed last (m_current) apart from the one announced (m_reported). Entering or leaving a
 * window drops the followed view and moves the filter.
 */
#include "shell/ScrolledUnderReader.h"

#include "shell/ScrolledUnderGeometry.h"
#include "shell/SidePanelRegionMarker.h"

#include <QEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace fenlark::shell {

namespace {

bool isScrollView(const QQuickItem *item)
{
    // ListView, GridView, a ScrollView's content: all are Flickables, a private Qt class.
    return item->inherits("QQuickFlickable");
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Reads by property name, since the Flickable class cannot be named here; a property the item
// lacks reads as 0. The values fill ScrollMetrics by position, so their order must match its
// fields.
ScrolledUnderGeometry::ScrollMetrics metricsOf(const QQuickItem *flickable)
{
    return {
        flickable->height(),
        flickable->property("contentHeight").toReal(),
        flickable->property("contentY").toReal(),
        flickable->property("originY").toReal(),
        flickable->property("topMargin").toReal(),
        flickable->property("bottomMargin").toReal(),
    };
}

} // namespace

ScrolledUnderReader::ScrolledUnderReader(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

ScrolledUnderReader::~ScrolledUnderReader()
{
    // Takes the filter and the connections off while the members both calls use still exist.
    watchWindow(nullptr);
    choose(nullptr);
}

void ScrolledUnderReader::setHeaderHeight(qreal height)
{
    if (qFuzzyCompare(m_headerHeight, height))
        return;
    m_headerHeight = height;
    Q_EMIT headerHeightChanged();
}

void ScrolledUnderReader::setResetToken(const QVariant &token)
{
    if (m_resetToken == token)
        return;
    m_resetToken = token;
    Q_EMIT resetTokenChanged();
    reset();
}

void ScrolledUnderReader::reset()
{
    choose(nullptr);
    // The glass goes at once on a page change; the new page is looked at once it is built.
    setScrolledUnder(false);
    // Queued, so the items of the new page can be made before the tree is walked. If nothing is
    // found the state stays false, and the next input event that may scroll searches again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QQuickItem *found = findScrollView())
                setScrolledUnder(ScrolledUnderGeometry::isScrolledPastTop(metricsOf(found)));
        },
        Qt::QueuedConnection);
}

void ScrolledUnderReader::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The followed view was picked for the old window. When the item leaves its scene
        // value.window is null, and watchWindow then only removes the filter.
        choose(nullptr);
        watchWindow(value.window);
    }
}

void ScrolledUnderReader::watchWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // A QPointer, so a window destroyed in the meantime reads as null and is not touched.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

// Only observes: the base class's answer is returned, so the window still gets the event.
bool ScrolledUnderReader::eventFilter(QObject *watched, QEvent *event)
{
    // Scrolling comes from input: after any that may scroll, look for the page's scroll view if
    // none was found yet (it may have come after the last search).
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchUpdate:
        scheduleCheck();
        break;
    case QEvent::MouseMove:
        // Moves with a button held may be a drag that scrolls; plain hovering cannot, and would
        // queue a search again and again.
        if (static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
            scheduleCheck();
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

// Defers the search by a turn, because the filter sees an event before the window does and nothing
// has scrolled yet. However many events arrive before that turn, one check is queued.
void ScrolledUnderReader::scheduleCheck()
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the early return below; otherwise no later event could queue a check.
            m_checkQueued = false;
            // The followed scroll view reports its own moves; the tree is searched only while
            // none is followed.
            if (m_chosen)
                return;
            if (QQuickItem *found = findScrollView())
                setScrolledUnder(ScrolledUnderGeometry::isScrolledPastTop(metricsOf(found)));
        },
        Qt::QueuedConnection);
}

bool ScrolledUnderReader::isCandidate(QQuickItem *scrollView) const
{
    if (!scrollView || !window() || scrollView->window() != window() || !scrollView->isVisible())
        return false;
    return ScrolledUnderGeometry::isCandidate(sceneRect(scrollView), sceneRect(this), m_headerHeight,
                                                 sidePanelRegions());
}

// Walks depth first in child order, which gives the tree order that breaks ties in
// ScrolledUnderGeometry::choose. A hidden item is skipped with all below it. A marker adds its
// region and its children are still walked, so scroll views inside a panel are collected too and
// ruled out later by geometry.
void ScrolledUnderReader::collect(QQuickItem *item, QList<QQuickItem *> &scrollViews,
                                     QList<QRectF> &regions) const
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (qobject_cast<SidePanelRegionMarker *>(child))
            regions.append(sceneRect(child));
        if (isScrollView(child)) {
            // A scroll view nested in another one is never the page's.
            scrollViews.append(child);
            continue;
        }
        collect(child, scrollViews, regions);
    }
}

QList<QRectF> ScrolledUnderReader::sidePanelRegions() const
{
    QList<QQuickItem *> scrollViews;
    QList<QRectF> regions;
    if (window())
        collect(window()->contentItem(), scrollViews, regions);
    return regions;
}

QQuickItem *ScrolledUnderReader::findScrollView()
{
    // A followed view that still qualifies is kept, even if another would now win. This can happen
    // when a check queued before a reset runs ahead of the reset's own search.
    if (m_chosen && isCandidate(m_chosen))
        return m_chosen;
    if (!window()) {
        choose(nullptr);
        return nullptr;
    }
    QList<QQuickItem *> scrollViews;
    QList<QRectF> regions;
    collect(window()->contentItem(), scrollViews, regions);
    const QRectF probe = sceneRect(this);
    QList<QQuickItem *> candidates;
    QList<QRectF> rects;
    for (QQuickItem *view : std::as_const(scrollViews)) {
        const QRectF rect = sceneRect(view);
        if (ScrolledUnderGeometry::isCandidate(rect, probe, m_headerHeight, regions)) {
            // Both lists grow together, so the index chosen among the rectangles also fits the
            // items.
            candidates.append(view);
            rects.append(rect);
        }
    }
    const int best = ScrolledUnderGeometry::choose(rects);
    choose(best >= 0 ? candidates[best] : nullptr);
    return m_chosen;
}

// Makes the given view the followed one, or none for null. The old connections go first, so a view
// dropped earlier can no longer change the state; the same view again returns early and is not
// connected twice.
void ScrolledUnderReader::choose(QQuickItem *scrollView)
{
    if (m_chosen == scrollView)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_chosenConnections))
        disconnect(connection);
    m_chosenConnections.clear();
    m_chosen = scrollView;
    if (!scrollView)
        return;
    // Programmatic scrolling and content that grows or shrinks count as much as input does.
    for (const char *signal : {"contentYChanged()", "contentHeightChanged()", "originYChanged()"}) {
        const int index = scrollView->metaObject()->indexOfSignal(signal);
        // Connected through the meta-object because the signals' class is private. A signal the
        // view lacks has index -1 and is skipped. followChosen is found by its text, so it must
        // stay a slot and the string must follow any rename.
        if (index >= 0)
            m_chosenConnections.append(connect(scrollView, scrollView->metaObject()->method(index), this,
                                               metaObject()->method(metaObject()->indexOfSlot("followChosen()"))));
    }
    m_chosenConnections.append(connect(scrollView, &QQuickItem::heightChanged, this, &ScrolledUnderReader::followChosen));
}

void ScrolledUnderReader::followChosen()
{
    if (m_chosen)
        setScrolledUnder(ScrolledUnderGeometry::isScrolledPastTop(metricsOf(m_chosen)));
}

void ScrolledUnderReader::setScrolledUnder(bool value)
{
    if (value == m_current)
        return;
    m_current = value;
    // Reported a turn later and only if it still holds: a flip back in between is never seen.
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            // For example, with false reported, true and then false are set in one turn. The first
            // call finds m_current no longer true, the second finds false already reported, and no
            // signal goes out.
            if (m_current != value || m_reported == value)
                return;
            m_reported = value;
            Q_EMIT isScrolledUnderChanged();
        },
        Qt::QueuedConnection);
}

} // namespace fenlark::shell
