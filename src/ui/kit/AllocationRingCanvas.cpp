/*
 * Connects the ring drawing code to a Qt Quick item. Property changes feed rebuild, which caches
 * the drawn slices that both painting and hover handling read. Hover results go out through
 * activeChange, and this item never sets its own active kind.
 */
#include "ui/kit/AllocationRingCanvas.h"

#include <QPainter>

namespace fenlark::ui::kit {

namespace {

ring::Kind kindFromRaw(const QString &raw)
{
    return investmentAssetClassFromRaw(raw.toStdString());
}

QString rawFromKind(ring::Kind kind)
{
    if (!kind)
        return {};
    const std::string_view raw = rawValue(*kind);
    // The view need not end in a null character, so its size is passed along.
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

} // namespace

AllocationRingCanvas::AllocationRingCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAcceptHoverEvents(true);
    setAntialiasing(true);
    // Gives the item its placeholder ring before any slices are set.
    rebuild();
}

void AllocationRingCanvas::setSlices(const QVariantList &slices)
{
    if (slices == m_slices)
        return;
    m_slices = slices;
    // Has to come before the signal, because the placeholder property shares slicesChanged and is
    // read from the rebuilt result.
    rebuild();
    Q_EMIT slicesChanged();
    update();
}

void AllocationRingCanvas::setActiveKind(const QString &kind)
{
    if (kind == m_activeKind)
        return;
    m_activeKind = kind;
    Q_EMIT activeKindChanged();
    // The active kind only affects colours chosen while painting, so the outlines are kept.
    update();
}

void AllocationRingCanvas::setCanvasColor(const QColor &color)
{
    if (color == m_canvasColor)
        return;
    m_canvasColor = color;
    Q_EMIT canvasColorChanged();
    update();
}

void AllocationRingCanvas::setPlaceholderColor(const QColor &color)
{
    if (color == m_placeholderColor)
        return;
    m_placeholderColor = color;
    // This colour is stored inside the drawn slices, unlike the canvas colour, which is passed in
    // at each paint.
    rebuild();
    Q_EMIT placeholderColorChanged();
    update();
}

void AllocationRingCanvas::rebuild()
{
    QList<ring::Slice> slices;
    slices.reserve(m_slices.size());
    for (const QVariant &entry : std::as_const(m_slices)) {
        const QVariantMap map = entry.toMap();
        const ring::Kind kind = kindFromRaw(map.value(QStringLiteral("kind")).toString());
        bool ok = false;
        const double weight = map.value(QStringLiteral("weight")).toDouble(&ok);
        // A weight that does not convert to a number counts as 0, which leaves that slice out of
        // the ring.
        slices.append({kind.value_or(InvestmentAssetClass::Other), ok ? weight : 0.0});
    }
    m_drawn = ring::drawnSlices(slices, m_placeholderColor);
}

ring::Kind AllocationRingCanvas::active() const
{
    return kindFromRaw(m_activeKind);
}

void AllocationRingCanvas::paint(QPainter *painter)
{
    ring::render(*painter, width(), m_drawn, active(), m_canvasColor);
}

void AllocationRingCanvas::report(std::optional<ring::Kind> kind)
{
    if (kind)
        Q_EMIT activeChange(rawFromKind(*kind));
}

void AllocationRingCanvas::hoverEnterEvent(QHoverEvent *event)
{
    // Entering counts as a first move, so the slice is reported at once.
    hoverMoveEvent(event);
}

void AllocationRingCanvas::hoverMoveEvent(QHoverEvent *event)
{
    const ring::Kind hit = ring::hitKind(m_drawn, event->position(), width());
    // The hit is compared with the owner's value, so the same kind is reported on every move until
    // the owner writes it back.
    report(m_hover.moved(hit, active(), m_drawn.placeholder));
}

void AllocationRingCanvas::hoverLeaveEvent(QHoverEvent *event)
{
    Q_UNUSED(event)
    report(m_hover.left(m_drawn.placeholder));
}

} // namespace fenlark::ui::kit
