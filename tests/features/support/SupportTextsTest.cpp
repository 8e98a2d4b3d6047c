// The version texts with the build's values missing, the kernel's version in three parts, and
// the four lines of the basic diagnostics.
#include "features/support/rules/BuildSettings.h"
#include "features/support/rules/SupportTexts.h"

#include <gtest/gtest.h>

namespace fenlark::support {
namespace {

TEST(SupportTextsTest, VersionTextsFallBackEachTheirOwnWay)
{
    // A report writes "?" for a missing value, so its reader can see that it was missing. The
    // label shown in the app falls back to 1.0 and 1 instead. Each value falls back alone: 1.4
    // without a build gives "1.4 (?)" and "1.4 (1)".
    const struct
    {
        std::optional<QString> version;
        std::optional<QString> build;
        const char *report;
        const char *label;
    } rows[] = {
        {"1.4", "212", "1.4 (212)", "1.4 (212)"},
        {"1.4", std::nullopt, "1.4 (?)", "1.4 (1)"},
        {std::nullopt, std::nullopt, "? (?)", "1.0 (1)"},
    };
    for (const auto &r : rows) {
        const BuildSettings build{r.version, r.build, {}, {}};
        EXPECT_EQ(issueAppVersionText(build), r.report);
        EXPECT_EQ(appVersionLabel(build), r.label);
    }
}

TEST(SupportTextsTest, TheKernelsReleaseIsWrittenInThreeParts)
{
    // Missing parts become 0, parts after the third and any suffix are dropped, and leading zeros
    // go: "06.01.2" gives 6.1.2.
    const struct
    {
        const char *release;
        const char *version;
    } rows[] = {
        {"6.1.0-13-amd64", "6.1.0"}, {"6.9", "6.9.0"}, {"5.15.167.4-microsoft-standard-WSL2", "5.15.167"},
        {"6", "6.0.0"}, {"", "0.0.0"}, {"06.01.2", "6.1.2"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(threePartVersion(QString::fromLatin1(r.release)), r.version) << r.release;
}

TEST(SupportTextsTest, TheDiagnosticsAreFourLinesAndNothingElse)
{
    const SystemDescription system{"Linux", "6.1.0", "Debian GNU/Linux 12 (bookworm)"};
    EXPECT_EQ(issueDiagnosticsText(system, "1.4 (212)", {"Dashboard", "Transactions", "Settings"}),
              "os: Linux 6.1.0\ndevice: Debian GNU/Linux 12 (bookworm)\nappVersion: 1.4 (212)\n"
              "screens: Dashboard > Transactions > Settings");
    // Without crumbs the fourth line stays, with nothing after its colon, so there are still three
    // line breaks.
    const QString none = issueDiagnosticsText(system, "1.4 (212)", {});
    EXPECT_TRUE(none.endsWith("\nscreens: "));
    EXPECT_EQ(none.count('\n'), 3);
    // This computer's: Linux, and a version of three numbers.
    const SystemDescription here = SystemDescription::ofThisComputer();
    EXPECT_EQ(here.name, "Linux");
    EXPECT_EQ(here.version.split('.').size(), 3);
}

TEST(SupportTextsTest, UpdateSettingsOfOnlyBlanksAreNone)
{
    // The extra parentheses are needed: the macro would otherwise split its argument at the commas
    // inside the braces.
    EXPECT_TRUE((BuildSettings{{}, {}, "https://example.com/feed.xml", "key"}).hasUpdateSettings());
    EXPECT_FALSE((BuildSettings{{}, {}, "https://example.com/feed.xml", " \n"}).hasUpdateSettings());
    EXPECT_FALSE((BuildSettings{{}, {}, "", "key"}).hasUpdateSettings());
    // This build names neither.
    EXPECT_FALSE(BuildSettings::ofThisBuild().hasUpdateSettings());
}

} // namespace
} // namespace fenlark::support
