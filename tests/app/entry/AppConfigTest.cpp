/*
 * Runs a table of setting texts through `httpsOrigin` and compares each result with the origin
 * expected, then checks that the contact address is built on an accepted origin.
 */
#include "app/AppConfig.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

using fenlark::app::AppConfig;

namespace {

// The website setting is taken only as a bare https origin: anything else could send the
// contact link or an invitation somewhere the service does not live.
struct OriginCase : fenlark::testing::NamedCase
{
    const char *text;
    const char *origin; // "" when refused
};

class WebsiteOrigins : public ::testing::TestWithParam<OriginCase>
{
};

TEST_P(WebsiteOrigins, OnlyBareHttpsOriginsAreTaken)
{
    const OriginCase &c = GetParam();
    // A refusal shows as a URL with empty text, so one comparison covers both outcomes.
    EXPECT_EQ(AppConfig::httpsOrigin(QString::fromUtf8(c.text)).toString(), QString::fromUtf8(c.origin));
}

// In each case the inner braces fill the `NamedCase` base, and the two strings after them are
// `text` and `origin` in that order. Blanks around the text and one closing slash are dropped,
// while a port is kept.
INSTANTIATE_TEST_SUITE_P(
    Config, WebsiteOrigins,
    ::testing::Values(OriginCase{{"Plain"}, "https://fenlark.app", "https://fenlark.app"},
                      OriginCase{{"TrailingSlashAndBlanks"}, " https://fenlark.app/ ", "https://fenlark.app"},
                      OriginCase{{"Port"}, "https://fenlark.test:8443", "https://fenlark.test:8443"},
                      OriginCase{{"PlainHttp"}, "http://fenlark.app", ""},
                      OriginCase{{"Path"}, "https://fenlark.app/contact", ""},
                      OriginCase{{"Query"}, "https://fenlark.app?next=x", ""},
                      OriginCase{{"UserInfo"}, "https://me@evil.example", ""},
                      OriginCase{{"Script"}, "javascript:alert(1)", ""},
                      OriginCase{{"Empty"}, "", ""}),
    fenlark::testing::CaseName{});

TEST(WebsiteOrigin, TheContactPageLivesUnderIt)
{
    AppConfig config;
    // Without an origin there is no contact address at all, not a bare "/contact".
    EXPECT_TRUE(config.contactUrl().isEmpty());
    config.websiteOrigin = AppConfig::httpsOrigin(QStringLiteral("https://fenlark.app"));
    EXPECT_EQ(config.contactUrl().toString(), QStringLiteral("https://fenlark.app/contact"));
}

} // namespace
