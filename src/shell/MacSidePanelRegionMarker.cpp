/*
 * An item that accepts neither mouse buttons nor hover events, leaving them to the items beneath
 * it.
 */
#include "shell/MacSidePanelRegionMarker.h"

namespace fenlark::shell {

MacSidePanelRegionMarker::MacSidePanelRegionMarker(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

} // namespace fenlark::shell
