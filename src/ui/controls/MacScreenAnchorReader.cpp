/*
 * Assigns this item to its anchor as the view, either when QML finishes building the item or when
 * a different anchor is set after that.
 */
#include "ui/controls/MacScreenAnchorReader.h"

#include "ui/controls/MacScreenAnchor.h"

namespace fenlark::ui {

MacScreenAnchorReader::MacScreenAnchorReader(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void MacScreenAnchorReader::setAnchor(MacScreenAnchor *anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    // Before completion the anchor is only stored, and componentComplete() hands the item over.
    if (m_anchor && isComponentComplete())
        m_anchor->setView(this);
    Q_EMIT anchorChanged();
}

void MacScreenAnchorReader::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_anchor)
        m_anchor->setView(this);
}

} // namespace fenlark::ui
