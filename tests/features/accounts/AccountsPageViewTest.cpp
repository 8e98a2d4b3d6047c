// The accounts page drawn in a window over a page world in memory: loading, empty, filtered and
// with a household's accounts, light and dark, wide and narrow, with no QML warning. The PNGs stay
// in the build folder to be looked at.
#include "support/ViewWarnings.h"
#include "AccountsFixtures.h"
#include "FakeAccountsServices.h"

#include "features/accounts/page/AccountsPageModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace fenlark::accounts::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// A household with one account of each kind, a history with a gap, trust states, a bank link
// waiting for setup and an open question.
void fillHousehold(FakeAccountsServices &world)
{
    records::BudgetAccount checking = account("chk", "Checking", 4210.55, "plaid");
    checking.name = "Everyday Checking";
    checking.externalInstitutionName = records::Text("Harbor Bank");
    checking.openingBalance = 3900;
    // The one private account of the household. The "filtered" scene takes this visibility away
    // again, which leaves its filter nothing to match.
    records::BudgetAccount savings = withVisibility(account("sav", "Savings", 12800), "private");
    savings.name = "Rainy Day Savings";
    savings.issuer = "Harbor Bank";
    records::BudgetAccount fund = account("inv", "Investment", 48250.1);
    fund.name = "Index Fund Brokerage";
    fund.issuer = "Evergreen Invest";
    records::BudgetAccount home = account("home", "Asset", 315000);
    home.name = "Home";
    home.subtype = records::Text("home");
    records::BudgetAccount card = account("card", "Credit Card", -1240.4, "plaid");
    card.name = "Cashback Card";
    card.externalInstitutionName = records::Text("Chase");
    card.creditLimit = 5000;
    records::BudgetAccount loan = account("loan", "Loan", -18400, "plaid");
    loan.name = "Car Loan";
    loan.issuer = "Summit Auto Finance";
    loan.loanBalanceSource = records::Text("bank");
    world.accountList = {checking, savings, fund, home, card, loan};
    QImage logo(24, 24, QImage::Format_ARGB32);
    logo.fill(QColor(0x1f, 0x6f, 0x5c));
    // Keyed by the institution name, so it has to be spelled exactly as in the accounts above to
    // be found.
    world.logos = {{QStringLiteral("Harbor Bank"), logo}};

    records::AccountTrustState matches;
    matches.accountId = "chk";
    matches.state = "matches";
    records::AccountTrustState drifted;
    drifted.accountId = "card";
    drifted.state = "drifted";
    drifted.driftAmount = -12.5;
    records::AccountTrustState issue;
    issue.accountId = "loan";
    issue.state = "connection_issue";
    issue.connectionItemId = records::Text("item-2");
    // The states are keyed by account id. The other three accounts have no entry, so the picture
    // shows rows with and without a trust state.
    world.trustStates = {{"chk", matches}, {"card", drifted}, {"loan", issue}};

    world.history = records::NetWorthHistory::empty();
    world.history.range = "3M";
    world.history.asOf = "2026-12-18";
    // Thirteen weekly buckets: 25 September plus 7 * 12 = 84 days is 18 December, the same day as
    // asOf above.
    for (int i = 0; i < 13; ++i) {
        records::NetWorthHistoryPoint point;
        point.bucketKey = QDate(2026, 9, 25).addDays(7 * i).toString(Qt::ISODate).toStdString();
        // Bucket 4, 23 October, has no net worth, which puts a gap into the drawn line.
        if (i != 4)
            point.netWorth = 348000 + 900.0 * i + (i % 3) * 450;
        // The last term makes the line uneven: bucket 2 gives 348000 + 1800 + 900 = 350700, and
        // bucket 3 gives 348000 + 2700 + 0, the same value.
        world.history.points.push_back(point);
    }
    records::NetWorthAccountSeries series;
    series.accountId = "chk";
    // The factor halves the rise at even steps, so the sparkline wavers: 3900, 3960, 3960, 4080,
    // 4020, 4200. The other accounts get no series.
    for (int i = 0; i < 6; ++i)
        series.points.push_back({records::Text("w"), records::Text("W"), 3900.0 + 60 * i * (i % 2 ? 1 : 0.5)});
    world.history.accountSeries.push_back(series);

    bankconnections::BankConnection link;
    link.itemId = "item-9";
    link.status = "active";
    link.needsAccountSetup = true;
    link.institutionName = records::Text("Northwind Credit Union");
    link.pendingAccountCount = 2;
    world.links = {link};
    investments::InvestmentAccountQuestion question;
    question.accountId = "cash";
    question.name = "Cash Management";
    question.institution = records::Text("Evergreen Invest");
    question.last4 = records::Text("7781");
    world.questionList = {question};
}

// One state of the page. prepare fills the world before the model is built, and adjust acts on the
// model once the view is there, so it also shows that the page follows later changes. Both are
// plain function pointers, so the lambdas in the table cannot capture anything.
struct Scene
{
    const char *name;
    void (*prepare)(FakeAccountsServices &world);
    void (*adjust)(AccountsPageModel &model);
};

TEST(AccountsPageView, RendersEveryStateQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    const Scene scenes[] = {
        {"loading", [](FakeAccountsServices &w) { w.bootstrapping = true; }, [](AccountsPageModel &) {}},
        {"empty", [](FakeAccountsServices &) {}, [](AccountsPageModel &) {}},
        // "Private" chosen while the last private account was shared: nothing matches.
        {"filtered",
         [](FakeAccountsServices &w) {
             fillHousehold(w);
             for (records::BudgetAccount &a : w.accountList)
                 a.visibility.reset();
         },
         [](AccountsPageModel &m) { m.setVisibilityFilter(AccountsPageModel::Filter::PrivateOnly); }},
        {"household", fillHousehold, [](AccountsPageModel &) {}},
        // A reconnect that could not start, and the pointer over the chart.
        {"toast",
         [](FakeAccountsServices &w) { fillHousehold(w); },
         [](AccountsPageModel &m) {
             // The loan has a connection issue with an item id, so this starts a reconnect that
             // stays open until the loop below finishes it with an error.
             m.trustAction(QStringLiteral("loan"));
             // Bucket 8 has a value; the gap is at 4. The readout therefore has something to show.
             m.header()->chart()->setHoverIndex(8);
         }},
    };
    // Created before the first window, so that warnings from loading the page are caught too, and
    // read once after the last scene.
    const fenlark::testing::ViewWarnings warnings;
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            // The theme belongs to the shared environment and outlives this test, which is why it
            // is set back to light at the end.
            environment.theme.setPreference(QString::fromLatin1(theme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // The world, the model and the view are new for each picture and are declared in
                // this order so that they go in reverse: the view before the model it is bound to,
                // the model before the world it refers to.
                FakeAccountsServices world;
                scene.prepare(world);
                AccountsPageModel model(world);
                QuickViewWindow view("import Fenlark.Accounts\nAccountsPage {}\n",
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, size,
                                     QStringLiteral(ACCOUNTS_RENDER_DIR));
                scene.adjust(model);
                if (QLatin1String(scene.name) == QLatin1String("toast"))
                    world.finish(QStringLiteral("Plaid is unavailable."));
                // Lets the page take in the changes made above before items are looked up and the
                // picture is taken.
                QuickViewWindow::settle();
                ASSERT_TRUE(view.find(QStringLiteral("accounts.page")));
                // Scene, theme and size make the name unique, as in
                // "accounts-household-dark-960x640.png"; without one of them a later picture would
                // overwrite an earlier one.
                const QString stem = QStringLiteral("accounts-%1-%2-%3x%4.png")
                                         .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(view.save(stem)) << stem.toStdString();
                const bool wide = size.width() == 1440;
                if (QLatin1String(scene.name) == QLatin1String("household")) {
                    EXPECT_TRUE(view.find(QStringLiteral("account-row")));
                    // Just the 1440 window has room for two columns; at 960 the same household is
                    // laid out in one.
                    EXPECT_EQ(model.isTwoColumns(), wide) << stem.toStdString();
                    EXPECT_TRUE(view.find(QStringLiteral("net-worth-chart")));
                    // And the sections, scrolled to the end.
                    QQuickItem *scroller = view.find(QStringLiteral("accounts-scroller"));
                    ASSERT_TRUE(scroller);
                    // The furthest scroll position is the content height less the visible height:
                    // content of 1500 in a view of 900 ends at 600.
                    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
                    QuickViewWindow::settle();
                    // replace() changes the string it is called on, so it works on a copy of the
                    // constant stem.
                    EXPECT_TRUE(view.save(QString(stem).replace(QStringLiteral(".png"), QStringLiteral("-end.png"))));
                }
                // The readout comes from the hover and the toast from the failed reconnect. Both
                // are set up in this scene alone, so one flag serves for the two.
                const bool toastScene = QLatin1String(scene.name) == QLatin1String("toast");
                // From here on presence is compared with what the scene expects, so an item left
                // showing in the wrong scene fails just as a missing one does.
                EXPECT_EQ(view.find(QStringLiteral("settings-toast")) != nullptr, toastScene) << stem.toStdString();
                EXPECT_EQ(view.find(QStringLiteral("net-worth-readout")) != nullptr, toastScene) << stem.toStdString();
                EXPECT_EQ(view.find(QStringLiteral("accounts-loading")) != nullptr, QLatin1String(scene.name) == QLatin1String("loading"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-empty")) != nullptr, QLatin1String(scene.name) == QLatin1String("empty"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-no-match")) != nullptr,
                          QLatin1String(scene.name) == QLatin1String("filtered"));
            }
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// With a side panel open the page is narrow: a question's buttons go under its texts, which keep
// a readable width instead of a word a line; where the two buttons do not fit side by side (a
// 960-point window with a panel: 362 points of page) the second goes under the first.
TEST(AccountsPageView, AQuestionOnANarrowPageKeepsItsTextReadable)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        // One width for each layout: at 1200 the buttons stand beside the texts, at 470 they go
        // below them, and at 362 they no longer fit next to each other either.
        for (const int width : {1200, 470, 362}) {
            FakeAccountsServices world;
            fillHousehold(world);
            AccountsPageModel model(world);
            QuickViewWindow view("import Fenlark.Accounts\nAccountsPage {}\n",
                                 {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(width, 900),
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QuickViewWindow::settle();
            QQuickItem *texts = view.find(QStringLiteral("investment-question-texts"));
            QQuickItem *buttons = view.find(QStringLiteral("investment-question-buttons"));
            ASSERT_TRUE(texts && buttons) << width;
            // Asked at the narrowest width as well, where buttons left beside the texts would
            // squeeze them.
            EXPECT_GE(texts->width(), 240) << width;
            // The buttons count as below when their top edge is at or past the bottom edge of the
            // texts. That is expected at 470 and 362 but not at 1200.
            const bool below = buttons->y() >= texts->y() + texts->height();
            EXPECT_EQ(below, width < 700) << width;
            // The buttons stay inside the row's inset, each whole.
            for (QQuickItem *button : buttons->childItems()) {
                // Adds up the offsets to get the button's right edge within the row, then allows
                // for the inset of 16 and half a point of rounding. In a row 330 wide the edge may
                // reach 314.5.
                EXPECT_LE(buttons->x() + button->x() + button->width(), buttons->parentItem()->width() - 16 + 0.5) << width;
                // A button narrower than its implicit width would have its label cut or squeezed,
                // so fitting into the row by shrinking does not count.
                EXPECT_GE(button->width(), button->implicitWidth()) << width;
            }
            EXPECT_TRUE(view.save(QStringLiteral("accounts-question-%1-%2.png").arg(width).arg(QLatin1String(theme))));
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::testing
