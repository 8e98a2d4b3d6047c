// An investment account's holdings on its detail screen, brought by this feature's registration
// through the accounts' panels, over the facade on a fake client: every status, the consent
// prompt by access, loading and failure, light and dark, wide and narrow, each with a quiet log
// (PNGs left in the build folder to be looked at); then driven: a position opens its sheet over
// the screen, another replaces it, the sort and the more button re-cut the list.
#include "../../../backend/facade/StoreHarness.h"
#include "../../accounts/AccountsFixtures.h"
#include "../../accounts/FakeAccountDetailServices.h"
#include "support/ViewWarnings.h"
#include "../InvestmentFixtures.h"

#include "backend/facade/AccountDetailModel.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/exports/AccountDetailPanels.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "features/investments/InvestmentsFeature.h"
#include "features/investments/store/InvestmentsStore.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageStoreCatalog.h"
#include "shell/SessionPageStores.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <algorithm>
#include <functional>
#include <string>

namespace fenlark::investments {
namespace {

using accounts::detail::AccountDetailScreenModel;
using accounts::detail::testing::FakeAccountDetailServices;
using backend::testing::StoreHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using namespace testing;

// Without a ticker the field is left out altogether rather than sent empty. Anything in extra goes
// in before the closing brace and must begin with a comma.
std::string position(const std::string &id, const std::string &ticker, const std::string &name, const std::string &assetClass,
                     double value, const std::string &extra = {})
{
    return R"({"_id":")" + id + R"(",)" + (ticker.empty() ? "" : R"("tickerSymbol":")" + ticker + R"(",)") + R"("securityName":")" +
           name + R"(","assetClass":")" + assetClass + R"(","quantity":12.5,"value":)" + std::to_string(value) +
           R"(,"weight":0.1)" + extra + "}";
}

// Twelve positions, two more than the list shows at first, so the more button has something to
// reveal. They cover six asset classes, and two have no ticker. Values fall by 700 each, from 9000
// for h0 to 1300 for h11, so the order by value is also the order of the ids.
std::string brokerageHoldings()
{
    const char *names[][3] = {{"VTI", "Vanguard Total Stock Market ETF", "funds"}, {"AAPL", "Apple Inc.", "stocks"},
                              {"BND", "Vanguard Total Bond Market ETF", "bonds"},  {"MSFT", "Microsoft Corp.", "stocks"},
                              {"BTC", "Bitcoin", "crypto"},                        {"", "Money Market Fund", "cash"},
                              {"NVDA", "NVIDIA Corp.", "stocks"},                  {"VXUS", "Vanguard Total Intl Stock ETF", "funds"},
                              {"TLT", "iShares 20+ Year Treasury", "bonds"},       {"AMZN", "Amazon.com Inc.", "stocks"},
                              {"ETH", "Ethereum", "crypto"},                       {"", "Private Placement", "other"}};
    std::string out;
    for (int i = 0; i < 12; ++i) {
        // Every third position (h2, h5, h8, h11) has no cost basis or gain. The others gain 120 -
        // 40 * i, so one list draws a profit (h0, 120), an exact zero (h3) and losses (h4, -40).
        const std::string extra = i % 3 == 2 ? "" : R"(,"costBasis":900,"gain":)" + std::to_string(120 - 40 * i) +
                                                        R"(,"gainPercent":)" + std::to_string((12 - 4 * i) / 100.0);
        out += (i ? "," : "") + position("h" + std::to_string(i), names[i][0], names[i][1], names[i][2], 9000 - 700 * i,
                                         extra + R"(,"price":182.4,"priceAsOf":"2025-03-12")");
    }
    return out;
}

// The newest price is of March 12 and the oldest of March 7, so the account carries two different
// price dates. Extra fields follow the last one here and need a leading comma.
std::string readyAccount(const std::string &extra)
{
    return accountJson("acct", "ready", brokerageHoldings(),
                       R"(,"pricesAsOf":"2025-03-12","oldestPriceAsOf":"2025-03-07","holdingsUpdatedAt":1741780800000,)"
                       R"("institution":"Evergreen Bank","last4":"4821")" + extra);
}

// Starts with a comma so that it can be passed on as extra fields. The six values add up to
// 66,000, the balance World gives the account, and the weights add up to 1.
std::string allocation()
{
    return R"(,"allocation":[{"assetClass":"stocks","value":30000,"weight":0.45},{"assetClass":"funds","value":16000,"weight":0.24},)"
           R"({"assetClass":"bonds","value":9000,"weight":0.14},{"assetClass":"crypto","value":6000,"weight":0.09},)"
           R"({"assetClass":"cash","value":4000,"weight":0.06},{"assetClass":"other","value":1000,"weight":0.02}])";
}

// The detail screen of one synced investment account over a shell and stores of its own, with
// this feature registered.
struct World
{
    World()
    {
        // The panels go into the registry before the feature registers, because the registration
        // adds the holdings through them.
        registry.provide<accounts::AccountDetailPanels>(panels);
        registerInvestments(registry);
        shell::AuthenticatedShell::Dependencies d;
        // The shell and the page stores share the harness's facade and timers, so whatever a test
        // sends through the harness reaches the store behind the screen.
        d.backend = s.h.facade.get();
        d.features = &registry;
        d.timers = s.h.timers;
        appShell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        stores = std::make_unique<shell::SessionPageStores>(catalog, s.h.facade.get(), connection.publisher(), *s.h.timers);
        // The id "acct" ties everything together: the same id is in the overview JSON and in the
        // account detail model. With another id the screen would find no holdings for its account.
        records::BudgetAccount a = accounts::testing::account("acct", "Investment", 66000, std::string("plaid"));
        a.name = "Index Fund Brokerage";
        services.accountList = {a};
        services.automaticChecks = false;
        model = std::make_unique<AccountDetailScreenModel>(services, a, &accountDetail);
        // Hands over plain pointers, so the panels, the shell and the stores have to outlive the
        // model.
        model->setPanelHosts(&panels, appShell.get(), stores.get());
    }

    // The caller owns the window, while the window only borrows the model. Tests declare the view
    // after the World, so the window goes first.
    std::unique_ptr<QuickViewWindow> show(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(
            "import Fenlark.Accounts.Detail\nAccountDetailScreen {}\n",
            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())},
                        {QStringLiteral("catalog"), QVariant::fromValue<QObject *>(nullptr)}},
            size, QStringLiteral(INVESTMENTS_RENDER_DIR));
        // Settling first lets the screen load and ask for its data; the pump then carries those
        // requests to the fake client, where a scene can answer them.
        QuickViewWindow::settle();
        s.pump();
        return view;
    }

    // The order of the members matters. The harness comes first because the shell and the stores
    // are built on its facade and timers, and the model comes last because it points to almost
    // everything above; destruction runs the other way round.
    StoreHarness s;
    shell::FeatureRegistry registry;
    accounts::AccountDetailPanels panels;
    shell::PageStoreCatalog catalog;
    rx::CurrentValueSubject<records::BackendConnectionState> connection{records::BackendConnectionState::connected()};
    std::unique_ptr<shell::AuthenticatedShell> appShell;
    std::unique_ptr<shell::SessionPageStores> stores;
    FakeAccountDetailServices services;
    backend::AccountDetailModel accountDetail{"acct"};
    std::unique_ptr<AccountDetailScreenModel> model;
};

// Scrolls the detail screen so that the item is near its top.
void scrollTo(QuickViewWindow &view, const QString &objectName)
{
    QQuickItem *scroller = view.find(QStringLiteral("accounts-detail-scroller"));
    QQuickItem *item = view.find(objectName);
    ASSERT_TRUE(scroller && item) << objectName.toStdString();
    // The position is measured inside the scroller's content, which moves as a whole, so the
    // result does not depend on how far the screen is scrolled already.
    auto *content = scroller->property("contentItem").value<QQuickItem *>();
    const qreal y = item->mapToItem(content, QPointF()).y();
    // Leaves 120 points above the item and stops at the top: an item at 80 would give -40 and
    // becomes 0.
    scroller->setProperty("contentY", std::max<qreal>(0, y - 120));
    QuickViewWindow::settle();
}

// One state to draw: the name goes into the picture's file name and the failure messages,
// objectName is the item that must exist once the state is reached, and answer is what the backend
// does after the screen has opened.
struct Scene
{
    const char *name;
    const char *objectName;
    std::function<void(StoreHarness &)> answer;
};

// Takes the accounts as JSON text, so several can be sent at once by joining them with commas.
void overview(StoreHarness &s, const std::string &account)
{
    s.send(InvestmentsStore::kOverview, overviewJson(account));
}

// The loading scene answers nothing, and so stays in the state every other scene starts from. The
// two consent scenes differ only in canShowHoldings: when it is false the prompt is expected in
// place of the button. A status the app does not know, such as "paused", has to end in the plain
// note and not in an empty panel.
const Scene kScenes[] = {
    {"loading", "accountDetail.holdings.loading", [](StoreHarness &) {}},
    {"failed", "accountDetail.holdings.failed", [](StoreHarness &s) { s.fail(InvestmentsStore::kOverview); }},
    {"ready", "accountDetail.holdings.positions",
     [](StoreHarness &s) {
         // Adds a negative unpriced value and an estimate to the full account, so both are drawn
         // together with the positions and the allocation.
         overview(s, readyAccount(allocation() + R"(,"unpricedValue":-250.5,"estimate":{"value":65480.12,"asOf":"2025-03-12"})"));
     }},
    {"ready-unpriced", "accountDetail.holdings.unpriced",
     [](StoreHarness &s) { overview(s, readyAccount(allocation() + R"(,"unpricedValue":1250)")); }},
    {"needs-consent", "investments.showHoldings", [](StoreHarness &s) { overview(s, accountJson("acct", "needs_consent")); }},
    {"consent-owner", "accountDetail.holdings.consent",
     [](StoreHarness &s) { overview(s, accountJson("acct", "needs_consent", {}, R"(,"canShowHoldings":false)")); }},
    {"pending", "accountDetail.holdings.note", [](StoreHarness &s) { overview(s, accountJson("acct", "pending")); }},
    {"empty", "accountDetail.holdings.note", [](StoreHarness &s) { overview(s, accountJson("acct", "empty")); }},
    {"unavailable", "accountDetail.holdings.note", [](StoreHarness &s) { overview(s, accountJson("acct", "unavailable")); }},
    {"unknown-status", "accountDetail.holdings.note", [](StoreHarness &s) { overview(s, accountJson("acct", "paused")); }},
};

TEST(AccountHoldingsView, RendersEveryStateOnTheDetailScreenQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    // Collects from before the first window to after the last one, so a warning raised while a
    // window is being torn down counts too.
    const fenlark::testing::ViewWarnings warnings;
    // Ten scenes in two themes and two sizes make 40 pictures, each named after its scene, theme
    // and size so that none overwrites another.
    for (const Scene &scene : kScenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // Every picture gets a fresh World, so that an overview received in one scene
                // cannot show up in the next, where it would hide the loading or failed state.
                World world;
                auto view = world.show(size);
                // Has to come after show: the feed opens only with the screen, and there is no
                // request to answer before that.
                scene.answer(world.s);
                QuickViewWindow::settle();
                EXPECT_TRUE(view->find(QStringLiteral("accountDetail.holdings"))) << scene.name;
                EXPECT_TRUE(view->find(QString::fromLatin1(scene.objectName))) << scene.name;
                const QString stem = QStringLiteral("holdings-%1-%2-%3x%4.png")
                                         .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(view->save(stem)) << stem.toStdString();
            }
        }
    }
    // The theme belongs to the shared environment and outlives this test, so it is put back for
    // the tests that follow.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(AccountHoldingsView, APositionOpensItsSheetAndTheListReCuts)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        World world;
        auto view = world.show(QSize(1440, 900));
        // A second account holds VTI as well, the same ticker as h0. That gives the sheet a reason
        // to list the accounts holding it.
        overview(world.s, readyAccount(allocation()) + "," +
                              accountJson("ira", "ready", position("r1", "VTI", "Vanguard Total Stock Market ETF", "funds", 4200)));
        QuickViewWindow::settle();
        // Ids count from zero, so h10 is the eleventh position and the first one cut off.
        EXPECT_FALSE(view->find(QStringLiteral("accountDetail.holdings.position.h10"))) << "ten shown";
        // Clicks land at the item's place in the window, so the button has to be scrolled into
        // view first.
        scrollTo(*view, QStringLiteral("accountDetail.holdings.more"));
        view->click(view->find(QStringLiteral("accountDetail.holdings.more")));
        QuickViewWindow::settle();
        EXPECT_TRUE(view->find(QStringLiteral("accountDetail.holdings.position.h11")));
        // The button sits below the positions, so the screen must go back up before h0 can be
        // clicked.
        scrollTo(*view, QStringLiteral("accountDetail.holdings.positions"));

        view->click(view->find(QStringLiteral("accountDetail.holdings.position.h0")));
        QuickViewWindow::settle();
        ASSERT_TRUE(view->find(QStringLiteral("investments.position")));
        EXPECT_EQ(view->find(QStringLiteral("investments.position.value"))->property("text").toString(), QStringLiteral("$9,000.00"));
        EXPECT_TRUE(view->find(QStringLiteral("investments.position.accounts"))) << "held here and in the IRA";
        EXPECT_TRUE(view->save(QStringLiteral("holdings-position-%1-1440x900.png").arg(QString::fromLatin1(theme))));

        // Clicked while the first sheet is still open. The value has to change to that of h1, 9000
        // - 700 = 8300, without closing anything in between.
        view->click(view->find(QStringLiteral("accountDetail.holdings.position.h1")));
        QuickViewWindow::settle();
        EXPECT_EQ(view->find(QStringLiteral("investments.position.value"))->property("text").toString(), QStringLiteral("$8,300.00"));
        view->click(view->find(QStringLiteral("investments.position.close")));
        QuickViewWindow::settle();
        // The panel property is read as a number, with zero for none: the sheet came and went
        // without the screen's model opening a panel of its own.
        EXPECT_FALSE(world.model->property("panel").toInt()) << "the screen's own panel stays closed";
        EXPECT_FALSE(view->find(QStringLiteral("investments.position")));
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::investments
