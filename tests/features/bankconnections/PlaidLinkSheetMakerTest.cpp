// The app's web settings of the link sheets the bank links feature makes.
#include "features/bankconnections/PlaidLinkSheetMaker.h"

#include <gtest/gtest.h>

#include <memory>

namespace fenlark::bankconnections {
namespace {

TEST(PlaidLinkSheetMaker, ThePageComesFromTheResponderOnlyWhileTheEmbeddedBackendRuns)
{
    const QUrl website("https://fenlark.app");
    const QUrl responder("http://127.0.0.1:4711");
    const struct
    {
        const char *name;
        QUrl webOrigin;
        // No value means the embedded backend is not running. The page then comes from the web
        // origin and no script host is set; with a value, both come from the responder and the web
        // origin is passed over.
        std::optional<QUrl> embedded;
        QUrl pageOrigin;
        std::optional<QUrl> scriptHost;
    } cases[] = {
        {"a deployment", website, std::nullopt, website, std::nullopt},
        {"the embedded backend", website, responder, responder, responder},
        {"a web origin that is no URL gives no base", QUrl("https://exa mple"), std::nullopt, QUrl(), std::nullopt},
    };
    for (const auto &c : cases) {
        const auto settings = PlaidLinkSheetMaker::settingsFor(c.webOrigin, c.embedded);
        EXPECT_EQ(settings.pageOrigin, c.pageOrigin) << c.name;
        EXPECT_EQ(settings.embeddedResponder, c.scriptHost) << c.name;
    }

    // With the responder in use, the bridge's page must load its script from that same host and
    // carry the link token as a quoted string.
    PlaidLinkSheetMaker maker(PlaidLinkSheetMaker::settingsFor(website, responder));
    QObject owner;
    PlaidLinkBridge *bridge = maker.makeBridge("link-sandbox", &owner);
    ASSERT_TRUE(bridge);
    // The bridge belongs to the owner passed in, so it is deleted with it and must not be deleted
    // by hand here.
    EXPECT_EQ(bridge->parent(), &owner);
    EXPECT_EQ(bridge->pageOrigin(), responder);
    EXPECT_TRUE(bridge->pageHtml().contains(QStringLiteral("http://127.0.0.1:4711/link/v2/stable/link-initialize.js")));
    EXPECT_TRUE(bridge->pageHtml().contains(QStringLiteral("\"link-sandbox\"")));
}

} // namespace
} // namespace fenlark::bankconnections
