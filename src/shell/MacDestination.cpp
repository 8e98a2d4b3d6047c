/*
 * Turns a destination into the text remembered for it and back, and gives its title; an empty
 * section stands for settings in both directions.
 */
#include "shell/MacDestination.h"

#include <QCoreApplication>

namespace fenlark::shell {

namespace {
constexpr QStringView kSettings = u"settings";
}

QString MacDestination::storedText() const
{
    return section ? navigation::rawValue(*section) : kSettings.toString();
}

std::optional<MacDestination> MacDestination::fromStoredText(QStringView text)
{
    // Tested before the sections, so this word gives settings whatever the section lookup would
    // make of it.
    if (text == kSettings)
        return settings();
    if (const auto s = navigation::authenticatedSectionFromRawValue(text))
        return of(*s);
    return std::nullopt;
}

QString MacDestination::title() const
{
    return section ? navigation::title(*section) : QCoreApplication::translate("MacDestination", "Settings");
}

} // namespace fenlark::shell
