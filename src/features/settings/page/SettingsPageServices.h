#pragma once

#include "navigation/PendingLink.h"

#include <QUrl>

#include <optional>

namespace fenlark::settings {

// What the settings page needs of the window around it: the pending link into settings, the
// service's website and the browser. One adapter over the window shell implements it; tests
// bring a fake.
class SettingsPageServices
{
public:
    virtual ~SettingsPageServices() = default;

    // Only a link whose destination is settings; another page's link is that page's to take.
    virtual std::optional<navigation::PendingLink> pendingSettingsLink() const = 0;
    virtual void clearPendingSettingsLink() = 0;
    virtual QUrl websiteOrigin() const = 0;
    // False when no browser opened it.
    virtual bool openExternally(const QUrl &address) = 0;
};

} // namespace fenlark::settings
