// The investments page's side panels in a window: the holding panel loading, no longer
// available, a security across two accounts and an expired option; the account panel ready, with
// a stacked holding, asking for consent, manual and pending; light and dark (PNGs left in the
// build folder to be looked at), with a quiet log; a placement's click asks for its account, a
// holding row stacks its detail and back returns.
#include "support/ViewWarnings.h"
#include "../InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/page/InvestmentsPanelModel.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "shell/EscapeStack.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::investments {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using namespace testing;

// Two accounts that both hold VTI, decoded from JSON through the records codec, so the panel is
// tested on what a real answer would decode to. The securities list is written by hand and must
// agree with the accounts' holdings: nothing here computes one from the other.
std::optional<InvestmentsOverview> panelHousehold()
{
    // At the price of 245 used below, 30 shares make 7350.
    const std::string a1 = accountJson("a1", "ready",
                                       R"({"_id":"h1","tickerSymbol":"VTI","securityName":"Vanguard Total Stock Market ETF","assetClass":"funds","quantity":30,"value":7350,"weight":0.3})",
                                       R"(,"institution":"Evergreen Bank","last4":"4821")");
    // The second part of the same holding: 10 shares at 245 make 2450.
    const std::string a2 = accountJson("a2", "ready",
                                       R"({"_id":"h2","tickerSymbol":"VTI","securityName":"Vanguard Total Stock Market ETF","assetClass":"funds","quantity":10,"value":2450,"weight":0.1})",
                                       R"(,"institution":"Harbor Bank","last4":"1180")");
    // VTI sums both accounts: 30 + 10 = 40 shares, 7350 + 2450 = 9800, and a gain of 9800 - 8612.5
    // = 1187.5, about 0.1379 of the cost. OPT is in neither account, hence its accountCount of 0,
    // and its expiry lies more than a year before kPanelNow.
    const std::string securities =
        R"({"key":"VTI","tickerSymbol":"VTI","securityName":"Vanguard Total Stock Market ETF","assetClass":"funds","quantity":40,)"
        R"("value":9800,"weight":0.42,"accountCount":2,"price":245,"priceAsOf":"2025-03-12","costBasis":8612.5,"gain":1187.5,"gainPercent":0.1379},)"
        R"({"key":"OPT","tickerSymbol":"AAPL 240119C","securityName":"Apple call option","assetClass":"other","quantity":1,)"
        R"("value":0,"weight":0,"accountCount":0,"optionExpiresOn":"2024-01-19"})";
    // A decoding failure is recorded here but does not stop the test. The caller then gets
    // nullopt, which the panel is shown as a null overview, just like the loading scene, so look
    // at this failure first when later checks fail as well.
    auto decoded = records::decode<InvestmentsOverview>(overviewJson(a1 + "," + a2, {}, securities));
    EXPECT_TRUE(decoded.has_value());
    return decoded.has_value() ? std::optional(decoded.value()) : std::nullopt;
}

struct PanelScene
{
    // Goes into the PNG's file name and the failure message, so it has to be unique among the
    // scenes or one picture overwrites another.
    const char *name;
    const char *security; // the key of the holding whose panel shows
    // False hands the panel no overview at all, which is how loading is told from a key that the
    // overview lacks.
    bool loaded;
    // An item that the state is expected to show; finding it is the scene's only check on content.
    const char *objectName;
};

// Loading and security ask for the same key and differ only in whether an overview is given. GONE
// is no key in panelHousehold, so it has to stay absent from that fixture.
const PanelScene kPanelScenes[] = {
    {"loading", "VTI", false, "investments.panel.loading"},
    {"missing", "GONE", true, "investments.panel.missing"},
    {"security", "VTI", true, "investments.panel.gain"},
    {"expired-option", "OPT", true, "investments.panel.expired"},
};

// A fixed time keeps the pictures and the expiry check the same on whatever day the tests run. It
// is the day after VTI's priceAsOf.
const QDateTime kPanelNow(QDate(2025, 3, 13), QTime(10, 0));

// The panel over an overview it keeps alive.
struct ShownPanel
{
    // The panel's inputs take the address of this value, so declare ShownPanel before the panel
    // model: locals are destroyed in reverse order, and the overview then goes last. Fill it
    // before calling show.
    std::optional<InvestmentsOverview> overview;
    void show(InvestmentsPanelModel &panel, InvestmentsPanelRef shownPanel, bool failed, const QDateTime &now)
    {
        InvestmentsPanelInputs inputs;
        inputs.panel = std::move(shownPanel);
        // An empty optional becomes a null pointer, the loading case.
        inputs.overview = overview ? &*overview : nullptr;
        inputs.failed = failed;
        inputs.now = now;
        inputs.canManageConnections = true;
        panel.show(std::move(inputs));
    }
};


// Four scenes in two themes give eight PNGs. Each round builds its own model and window, so no
// state carries over between scenes except the shared environment's theme.
TEST(InvestmentsHoldingPanelView, RendersEveryStateQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    // Created before the first window, so that the check at the end covers every scene and theme.
    const fenlark::testing::ViewWarnings warnings;
    for (const PanelScene &scene : kPanelScenes) {
        for (const char *theme : {"light", "dark"}) {
            // The theme is chosen before the window exists, so the first frame is already drawn in
            // it.
            environment.theme.setPreference(QString::fromLatin1(theme));
            ShownPanel shown;
            InvestmentsPanelModel panel;
            shown.overview = scene.loaded ? panelHousehold() : std::nullopt;
            shown.show(panel, InvestmentsPanelRef::security(QString::fromLatin1(scene.security)), false, kPanelNow);
            QuickViewWindow view("import Fenlark.Investments\nInvestmentsHoldingPanel {}\n",
                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&panel)}}, QSize(520, 900),
                                 QStringLiteral(INVESTMENTS_RENDER_DIR));
            // Bindings and layout need to finish before items are looked up or the picture is
            // taken.
            QuickViewWindow::settle();
            // An expectation rather than an assertion: a scene that fails still leaves its PNG,
            // and the remaining scenes still run.
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.objectName))) << scene.name;
            EXPECT_TRUE(view.save(QStringLiteral("holding-panel-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))));
        }
    }
    // The environment is shared by the tests in this process, so the light theme is put back for
    // whichever runs next.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(InvestmentsHoldingPanelView, APlacementOpensItsAccount)
{
    // Called for its effect alone: the environment has to exist before a window is made.
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    ShownPanel shown;
    InvestmentsPanelModel panel;
    QString opened;
    // Connected before the click; if no signal comes, opened stays empty and the comparison below
    // fails.
    QObject::connect(&panel, &InvestmentsPanelModel::accountRequested, [&](const QString &id) { opened = id; });
    shown.overview = panelHousehold();
    shown.show(panel, InvestmentsPanelRef::security("VTI"), false, kPanelNow);
    QuickViewWindow view("import Fenlark.Investments\nInvestmentsHoldingPanel {}\n",
                         QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&panel)}}, QSize(520, 900),
                         QStringLiteral(INVESTMENTS_RENDER_DIR));
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("holding-placement")));
    // The placement found is expected to be a1's, which comes first in the fixture and holds the
    // larger part, 7350 against 2450.
    EXPECT_EQ(opened, "a1");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Four accounts in one overview, one for each state the account panel is drawn in; a scene picks
// its own by id. Only the brokerage account has holdings.
std::optional<InvestmentsOverview> accountsHousehold()
{
    std::string list;
    // Ticker, name and asset class. An empty ticker leaves tickerSymbol out of the JSON altogether
    // instead of sending an empty string.
    const char *names[][3] = {{"VTI", "Vanguard Total Stock Market ETF", "funds"}, {"AAPL", "Apple Inc.", "stocks"},
                              {"BND", "Vanguard Total Bond Market ETF", "bonds"},  {"MSFT", "Microsoft Corp.", "stocks"},
                              {"", "Money Market Fund", "cash"},                   {"BTC", "Bitcoin", "crypto"},
                              {"NVDA", "NVIDIA Corp.", "stocks"},                  {"VXUS", "Vanguard Total Intl Stock ETF", "funds"},
                              {"TLT", "iShares 20+ Year Treasury", "bonds"},       {"AMZN", "Amazon.com Inc.", "stocks"},
                              {"ETH", "Ethereum", "crypto"},                       {"", "Private Placement", "other"}};
    // Values fall by 700 from 9000 for h0 to 1300 for h11, so h0 is the largest, which the
    // stacking test relies on. Every third holding, from h2 on, has no gainPercent; the others run
    // from 0.12 at h0 through 0 at h3 to losses. The bound 12 must match the rows above.
    for (int i = 0; i < 12; ++i)
        list += std::string(i ? "," : "") + R"({"_id":"h)" + std::to_string(i) + R"(",)" +
                (*names[i][0] ? std::string(R"("tickerSymbol":")") + names[i][0] + R"(",)" : std::string()) + R"("securityName":")" +
                names[i][1] + R"(","assetClass":")" + names[i][2] + R"(","quantity":12,"value":)" + std::to_string(9000 - 700 * i) +
                R"(,"weight":)" + std::to_string((9000 - 700 * i) / 62000.0) + (i % 3 == 2 ? "" : R"(,"gainPercent":)" + std::to_string((12 - 4 * i) / 100.0)) +
                R"(,"costBasis":8000,"gain":)" + std::to_string(1000 - 700 * i) + "}";
    const std::string ready = accountJson(
        "brokerage", "ready", list,
        R"(,"institution":"Evergreen Bank","last4":"4821","subtype":"brokerage","pricesAsOf":"2025-03-07","oldestPriceAsOf":"2025-03-03",)"
        R"("holdingsUpdatedAt":1741780800000,"valueAsOf":1741780800000,"unpricedValue":1250,"estimate":{"value":63480.12,"asOf":"2025-03-12"},)"
        R"("allocation":[{"assetClass":"stocks","value":28000,"weight":0.44},{"assetClass":"funds","value":15000,"weight":0.24},)"
        R"({"assetClass":"bonds","value":9000,"weight":0.14},{"assetClass":"crypto","value":6000,"weight":0.1},)"
        R"({"assetClass":"cash","value":4000,"weight":0.06},{"assetClass":"other","value":1000,"weight":0.02}])");
    const std::string consent = accountJson("harbor", "needs_consent", {}, R"(,"institution":"Harbor Bank","visibility":"private","last4":"1180")");
    const std::string manual = accountJson("manual", "manual", {}, R"(,"synced":false)");
    const std::string pending = accountJson("pending", "pending");
    auto decoded = records::decode<InvestmentsOverview>(overviewJson(ready + "," + consent + "," + manual + "," + pending));
    EXPECT_TRUE(decoded.has_value());
    return decoded.has_value() ? std::optional(decoded.value()) : std::nullopt;
}

// Five scenes in two themes. Manual and pending look for the same item, so only their pictures
// show how the two notes differ.
TEST(InvestmentsAccountPanelView, RendersEachAccountAndAStackedHoldingQuietly)
{
    struct AccountScene
    {
        const char *name;
        const char *account;
        const char *stack; // a holding to stack; empty: none
        const char *objectName;
    };
    const AccountScene scenes[] = {
        {"ready", "brokerage", "", "account-holdings-cut"},
        {"stacked", "brokerage", "h0", "investment-account-panel-holding"},
        {"consent", "harbor", "", "investment-account-panel-show-holdings"},
        {"manual", "manual", "", "investment-account-panel-note"},
        {"pending", "pending", "", "investment-account-panel-note"},
    };
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const AccountScene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            // Declared before the window, which is given a pointer to it, and so destroyed after
            // it.
            shell::EscapeStack escapes;
            ShownPanel shown;
            InvestmentsPanelModel panel;
            shown.overview = accountsHousehold();
            shown.show(panel, InvestmentsPanelRef::account(scene.account), false, kPanelNow);
            // True when the string's first character is not the terminator, that is, when a
            // holding is named. Stacking follows show, because the account has to be in the panel
            // first.
            if (*scene.stack)
                panel.stackHolding(QString::fromLatin1(scene.stack));
            QuickViewWindow view("import Fenlark.Investments\nInvestmentsAccountPanel {}\n",
                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&panel)},
                                             {QStringLiteral("escapeStack"), QVariant::fromValue<QObject *>(&escapes)}},
                                 QSize(520, 900), QStringLiteral(INVESTMENTS_RENDER_DIR));
            QuickViewWindow::settle();
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.objectName))) << scene.name;
            EXPECT_TRUE(view.save(QStringLiteral("account-panel-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))));
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(InvestmentsAccountPanelView, AHoldingStacksAndBackReturns)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    shell::EscapeStack escapes;
    ShownPanel shown;
    InvestmentsPanelModel panel;
    shown.overview = accountsHousehold();
    shown.show(panel, InvestmentsPanelRef::account(QStringLiteral("brokerage")), false, kPanelNow);
    QuickViewWindow view("import Fenlark.Investments\nInvestmentsAccountPanel {}\n",
                         QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(&panel)},
                                     {QStringLiteral("escapeStack"), QVariant::fromValue<QObject *>(&escapes)}},
                         QSize(520, 900), QStringLiteral(INVESTMENTS_RENDER_DIR));
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("account-holding-row")));
    // The stacked detail and its back button must be laid out before the button can be found.
    QuickViewWindow::settle();
    EXPECT_EQ(panel.stackedHoldingId(), "h0") << "the largest first";
    view.click(view.find(QStringLiteral("panelHeaderBack")));
    QuickViewWindow::settle();
    // Back clears only the stacked holding's id; nothing here closes the account panel itself.
    EXPECT_TRUE(panel.stackedHoldingId().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::investments
