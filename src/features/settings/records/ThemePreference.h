#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace fenlark::settings {

// The appearance choice: follow the desktop, or always light or dark.
enum class ThemePreference { System, Light, Dark };

// "system", "light", "dark".
QString themePreferenceRawValue(ThemePreference preference);
// None for any other text.
std::optional<ThemePreference> themePreferenceFromRawValue(QStringView raw);
const std::array<ThemePreference, 3> &allThemePreferences();

} // namespace fenlark::settings
