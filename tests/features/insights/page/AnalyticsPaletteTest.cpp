// The insights pages' colours follow the scheme, and their computed colours read the scheme's ink.
#include "features/insights/page/AnalyticsPalette.h"
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/kit/ColorToken.h"

#include "support/ThemeGroupChecks.h"

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

class LightAppearance : public ui::SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

TEST(AnalyticsPaletteTest, FollowsTheScheme)
{
    LightAppearance appearance;
    ui::Theme theme(appearance);
    AnalyticsPalette palette(theme);
    testing::expectGroupFollowsTheScheme(theme, &palette, "analytics");
    for (const bool dark : {false, true}) {
        theme.setPreference(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_EQ(palette.inkColor(0.5), ui::kit::inkColor(0.5, dark)) << dark;
    }
}

} // namespace
} // namespace fenlark::insights
