/*
 * Converts a destination to and from its stored text and gives its title, with an empty section
 * standing for settings throughout.
 */
#include "shell/Destination.h"

#include <QCoreApplication>

namespace fenlark::shell {

namespace {
constexpr QStringView kSettings = u"settings";
}

QString Destination::storedText() const
{
    return section ? navigation::rawValue(*section) : kSettings.toString();
}

std::optional<Destination> Destination::fromStoredText(QStringView text)
{
    // Settings is tested first, so no section may use this text as its raw value: it would be read
    // back as settings.
    if (text == kSettings)
        return settings();
    if (const auto s = navigation::authenticatedSectionFromRawValue(text))
        return of(*s);
    return std::nullopt;
}

QString Destination::title() const
{
    return section ? navigation::title(*section) : QCoreApplication::translate("Destination", "Settings");
}

} // namespace fenlark::shell
