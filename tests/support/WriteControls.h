#pragma once

#include <QQuickItem>
#include <QVariant>

namespace fenlark::testing {

// Whether a control offers its write to a click: shown, enabled and not drawn inactive (a kit
// button's `isDisabled`, a row's `locked`). A MouseArea's own `enabled` hides the item's, so both
// are read. A control that is missing offers nothing.
inline bool offersWrite(const QQuickItem *control)
{
    if (!control || !control->isVisible() || !control->isEnabled() || !control->property("enabled").toBool())
        return false;
    return !control->property("isDisabled").toBool() && !control->property("locked").toBool();
}

} // namespace fenlark::testing
