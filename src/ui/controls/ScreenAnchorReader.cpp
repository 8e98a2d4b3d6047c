/*
 * Points the anchor at this item once the item is complete, and does so again for any different
 * anchor set later.
 */
#include "ui/controls/ScreenAnchorReader.h"

#include "ui/controls/ScreenAnchor.h"

namespace fenlark::ui {

ScreenAnchorReader::ScreenAnchorReader(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ScreenAnchorReader::setAnchor(ScreenAnchor *anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    // An anchor set during construction waits for componentComplete(), which does the same
    // hand-over.
    if (m_anchor && isComponentComplete())
        m_anchor->setView(this);
    Q_EMIT anchorChanged();
}

void ScreenAnchorReader::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_anchor)
        m_anchor->setView(this);
}

} // namespace fenlark::ui
