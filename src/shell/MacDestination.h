#pragma once

#include "app/navigation/AuthenticatedSection.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::shell {

// What the signed-in window shows: one of the eleven sections, or settings.
struct MacDestination
{
    std::optional<navigation::AuthenticatedSection> section; // none: settings

    static MacDestination settings() { return {}; }
    static MacDestination of(navigation::AuthenticatedSection s) { return {s}; }

    bool isSettings() const { return !section; }
    bool is(navigation::AuthenticatedSection s) const { return section == s; }

    // "settings" or the section's raw value: what the window remembers as its selection.
    QString storedText() const;
    // Inverse of storedText; any other text gives none.
    static std::optional<MacDestination> fromStoredText(QStringView text);
    // The name recorded for the destination ("Inbox" for the review section).
    QString title() const;

    bool operator==(const MacDestination &) const = default;
};

} // namespace fenlark::shell
