#include "ui/controls/DropdownShape.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fenlark::ui {

namespace {

// Pixels left out at each end of row `y` of a `height` tall rounded rectangle.
int rowInset(int y, int height, qreal radius)
{
    const qreal centre = y + 0.5;
    qreal fromCorner = 0;
    if (centre < radius)
        fromCorner = radius - centre;
    else if (centre > height - radius)
        fromCorner = centre - (height - radius);
    if (fromCorner <= 0)
        return 0;
    const qreal halfChord = std::sqrt(std::max<qreal>(0, radius * radius - fromCorner * fromCorner));
    // The first pixel whose centre is inside the corner's circle.
    return std::max(0, int(std::ceil(radius - halfChord - 0.5)));
}

} // namespace

QRegion DropdownShape::roundedRegion(QSize size, qreal radius)
{
    if (size.isEmpty())
        return {};
    radius = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) / 2.0);
    QRegion region;
    int top = 0;
    int inset = rowInset(0, size.height(), radius);
    // Rows of the same inset make one rectangle.
    for (int y = 1; y <= size.height(); ++y) {
        const int next = y < size.height() ? rowInset(y, size.height(), radius) : -1;
        if (next == inset)
            continue;
        if (size.width() > 2 * inset)
            region += QRect(inset, top, size.width() - 2 * inset, y - top);
        top = y;
        inset = next;
    }
    return region;
}

bool DropdownShape::windowsBlend()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true; // Wayland always composites; the offscreen platform draws the panel itself
    xcb_connection_t *connection = x11->connection();
    int screen = 0;
    int display = 0;
    char *host = nullptr;
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0)
        std::free(host);
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(selection.size()), selection.constData()), nullptr);
    if (!atom)
        return true;
    const xcb_atom_t name = atom->atom;
    std::free(atom);
    if (name == XCB_ATOM_NONE)
        return false; // no compositing manager ever claimed the screen
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, name), nullptr);
    if (!owner)
        return true;
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace fenlark::ui
