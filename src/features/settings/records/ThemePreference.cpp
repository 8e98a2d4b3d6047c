/*
 * Turns the three theme choices into the texts stored for them and back; the reverse lookup walks
 * the list of choices and compares texts, so the spelling stands in one place.
 */
#include "features/settings/records/ThemePreference.h"

namespace fenlark::settings {

QString themePreferenceRawValue(ThemePreference preference)
{
    switch (preference) {
    case ThemePreference::System:
        return QStringLiteral("system");
    case ThemePreference::Light:
        return QStringLiteral("light");
    case ThemePreference::Dark:
        return QStringLiteral("dark");
    }
    // Reached for a value outside the enum, such as one cast from an integer.
    return QStringLiteral("system");
}

std::optional<ThemePreference> themePreferenceFromRawValue(QStringView raw)
{
    for (const ThemePreference preference : allThemePreferences())
        if (raw == themePreferenceRawValue(preference))
            return preference;
    return std::nullopt;
}

const std::array<ThemePreference, 3> &allThemePreferences()
{
    static const std::array<ThemePreference, 3> all{ThemePreference::System, ThemePreference::Light, ThemePreference::Dark};
    return all;
}

} // namespace fenlark::settings
