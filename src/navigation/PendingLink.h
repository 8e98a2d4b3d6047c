#pragma once

#include <QString>
#include <QVariantMap>

namespace fenlark::navigation {

// Where an in-app link leads and what it asks the page there to show: the destination's stored
// text (a section's raw value, or "settings") and the items its route read from the link, under
// names the route and its page agree on.
struct PendingLink
{
    QString destination;
    QVariantMap values;

    bool operator==(const PendingLink &) const = default;
};

} // namespace fenlark::navigation
