#pragma once

#include "navigation/AuthenticatedSection.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::shell {

// What the signed-in window shows: one of the sections, or settings.
struct Destination
{
    std::optional<navigation::AuthenticatedSection> section; // none: settings

    static Destination settings() { return {}; }
    static Destination of(navigation::AuthenticatedSection s) { return {s}; }

    bool isSettings() const { return !section; }
    bool is(navigation::AuthenticatedSection s) const { return section == s; }

    // "settings" or the section's raw value: what the window remembers as its selection.
    QString storedText() const;
    // Inverse of storedText; any other text gives none.
    static std::optional<Destination> fromStoredText(QStringView text);
    // The name recorded for the destination ("Inbox" for the review section).
    QString title() const;

    bool operator==(const Destination &) const = default;
};

} // namespace fenlark::shell
