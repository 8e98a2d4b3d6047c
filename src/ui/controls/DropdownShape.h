#pragma once

#include <QRegion>
#include <QSize>

namespace fenlark::ui {

// How a dropdown panel gets its rounded corners. Where a compositor blends windows the panel is
// a translucent window that draws its own corners. On an X server with no compositing manager
// nothing blends: the transparent corners of a translucent window show black. There the panel is
// opaque and the server cuts its corners with a window shape.
class DropdownShape
{
public:
    // The rounded rectangle of `size` with corners of `radius` as whole pixels: a pixel belongs
    // to it when its centre lies inside. The radius is at most half the shorter side.
    static QRegion roundedRegion(QSize size, qreal radius);

    // False only on an X server whose screen has no compositing manager (nobody owns its
    // _NET_WM_CM_S<n> selection). Asked when a panel opens, as a compositor can come and go.
    static bool windowsBlend();
};

} // namespace fenlark::ui
