/*
 * Paints one line of text with an optional bright band across its letters. The setters ignore
 * equal values; text and font also renew the implicit size, and the rest only repaint. The band
 * moves as its start value is changed from outside, since nothing here runs a timer.
 */
#include "features/assistant/page/AssistantShimmerPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fenlark::assistant {

AssistantShimmerPainter::AssistantShimmerPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AssistantShimmerPainter::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    measure();
    Q_EMIT textChanged();
}

void AssistantShimmerPainter::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    measure();
    Q_EMIT fontChanged();
}

void AssistantShimmerPainter::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void AssistantShimmerPainter::setBandColor(const QColor &color)
{
    if (color == m_bandColor)
        return;
    m_bandColor = color;
    update();
    Q_EMIT colorChanged();
}

void AssistantShimmerPainter::setShowsBand(bool shows)
{
    if (shows == m_showsBand)
        return;
    m_showsBand = shows;
    update();
    Q_EMIT bandChanged();
}

void AssistantShimmerPainter::setBandStart(double start)
{
    if (start == m_bandStart)
        return;
    m_bandStart = start;
    // With the band hidden its start does not affect the picture, so the repaint is skipped.
    if (m_showsBand)
        update();
    Q_EMIT bandChanged();
}

void AssistantShimmerPainter::measure()
{
    const QFontMetricsF metrics(m_font);
    // Rounded up, so a fractional text width does not elide the text at its own implicit size.
    setImplicitSize(std::ceil(metrics.horizontalAdvance(m_text)), std::ceil(metrics.height()));
    update();
}

void AssistantShimmerPainter::paint(QPainter *painter)
{
    const QFontMetricsF metrics(m_font);
    const QString shown = metrics.elidedText(m_text, Qt::ElideRight, width());
    const QPointF baseline(0, (height() - metrics.height()) / 2 + metrics.ascent());
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawText(baseline, shown);
    if (!m_showsBand)
        return;
    // The band's bounds are the text's: from the start, one width on.
    const double w = std::max(1.0, std::min(width(), metrics.horizontalAdvance(shown)));
    // With w = 200 and a start of 0.25 the band runs from 50 to 250 and peaks at 150.
    QLinearGradient band(QPointF(m_bandStart * w, 0), QPointF((m_bandStart + 1) * w, 0));
    QColor clear = m_bandColor;
    clear.setAlphaF(0);
    band.setColorAt(0, clear);
    band.setColorAt(0.5, m_bandColor);
    band.setColorAt(1, clear);
    // Drawn over the plain text at the same baseline; where the gradient is clear, the base colour
    // stays visible.
    painter->setPen(QPen(QBrush(band), 0));
    painter->drawText(baseline, shown);
}

} // namespace fenlark::assistant
