/*
 * Sets up an item that accepts neither mouse buttons nor hover events.
 */
#include "shell/SidePanelRegionMarker.h"

namespace fenlark::shell {

SidePanelRegionMarker::SidePanelRegionMarker(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

} // namespace fenlark::shell
