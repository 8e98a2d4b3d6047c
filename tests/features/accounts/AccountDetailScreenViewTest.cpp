// The account detail screen drawn in a window over a world in memory: a card with its feed and
// trend, the first page loading, an empty loan, a manual asset; light and dark, wide and narrow,
// with no QML warning; a card's statement and an asset's value history in their slots. Then
// driven: a range pill, scrolling to the end pages, a row opens the editor route in the side
// panel, a failed delete shows the alert, and "Update value" opens the value form in the panel
// until it is closed or saved. The PNGs stay in the build folder to be looked at.
#include "AccountValuesFixture.h"
#include "support/ViewWarnings.h"
#include "AccountsFixtures.h"
#include "FakeAccountDetailServices.h"
#include "../assistant/AskedAssistant.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/BackendCalls.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "shell/SlideOverPresenter.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace fenlark::accounts::detail::testing {
namespace {

using accounts::testing::account;
using accounts::testing::AccountValuesFixture;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Builds a trend with the oldest balance first. The counter goes up before it is read, so the
// labels start at "Week 1": trendOf({301000, 306000, 315000}) gives Week 1 to Week 3, with 315000
// last. The same label fills both text fields of a point.
records::AccountTrend trendOf(std::initializer_list<double> balances)
{
    records::AccountTrend trend;
    int i = 0;
    for (double balance : balances) {
        const std::string label = "Week " + std::to_string(++i);
        trend.points.push_back({records::Text(label), records::Text(label), balance});
    }
    return trend;
}

// Makes a repeatable feed whose ids run from t0 to t(count - 1), which the tests below rely on by
// name. Names, categories and amounts go round in fives, and a count of zero gives an empty list.
std::vector<records::BudgetTransaction> transactions(int count)
{
    static const char *const names[] = {"Harbor Market", "City Transit", "Payroll", "Corner Cafe", "Power & Light"};
    std::vector<records::BudgetTransaction> out;
    for (int i = 0; i < count; ++i) {
        records::BudgetTransaction t;
        t.id = "t" + std::to_string(i);
        // The minus binds before the division, and integer division drops towards zero, so two
        // rows share a day: i = 0 and 1 fall on 18 December, 2 and 3 on the 17th, and 23 on the
        // 7th. The feed is therefore newest first with more than one row under a date.
        t.date = QDate(2026, 12, 18).addDays(-i / 2).toString(Qt::ISODate).toStdString();
        // The third row of each five is the Payroll one and comes in as 2450. The others are
        // spending that grows with i, so that amounts differ: i = 0 gives -12.5 and i = 3 gives
        // -33.5. The category name below uses the same test, which keeps income rows and the
        // Income category together.
        t.amount = i % 5 == 2 ? 2450 : -(12.5 + 7 * i);
        t.description = names[i % 5];
        records::BudgetCategory category;
        category.id = "c" + std::to_string(i % 5);
        category.name = i % 5 == 2 ? "Income" : "Everyday";
        t.category = category;
        out.push_back(std::move(t));
    }
    return out;
}

// A screen's world and detail model, ready to draw.
struct Scene
{
    const char *name;
    // Both members are plain function pointers, so the lambdas in the table can't capture
    // anything. What a scene needs has to come from its arguments or from the helpers above.
    records::BudgetAccount (*account)();
    void (*prepare)(FakeAccountDetailServices &world, backend::AccountDetailModel &detail);
    // The values the account's store holds, newest first.
    std::vector<double> recorded;
};

// The card used by the render table and by two of the driven tests. Its id "card" shows up in the
// expected call strings, and its name "Cashback Card" in the question put to the assistant, so
// changing either means changing those expectations as well.
records::BudgetAccount card()
{
    records::BudgetAccount a = account("card", "Credit Card", -1240.4, "plaid");
    a.name = "Cashback Card";
    a.externalInstitutionName = records::Text("Summit Card");
    a.creditLimit = 5000;
    a.last4 = "4821";
    a.providerStatementBalance = 1180.25;
    a.providerNextPaymentDueDate = records::Text("2027-01-12");
    return a;
}

// The order matters as well as the names: the driven tests take the card as kScenes[0] and the
// asset as kScenes[3]. The render test compares the names to decide which parts must be on screen,
// so a new scene belongs at the end and needs its name weighed in those checks.
const Scene kScenes[] = {
    {"card", card,
     [](FakeAccountDetailServices &world, backend::AccountDetailModel &detail) {
         records::AccountTrustState drifted;
         drifted.state = "drifted";
         drifted.driftAmount = -42.1;
         // Trust states are keyed by account id, so this key has to match the id given in card().
         world.trustStates = {{"card", drifted}};
         world.automaticChecks = false;
         // t3 is the id of a row that transactions(24) makes below, so the open question belongs
         // to a transaction that is in the feed.
         world.openQuestions = {"t3"};
         // The balances cross zero once, at 200, and end on the card's own balance of -1240.4, so
         // the chart has both signs to draw and agrees with the header.
         detail.setTrend(trendOf({-900, -1400, -300, 200, -1240.4}));
         detail.setTransactions(transactions(24));
         detail.setTransactionsCanLoadMore(true);
     },
     {}},
    {"loading",
     [] {
         records::BudgetAccount a = account("chk", "Checking", 4210.55);
         a.name = "Everyday Checking";
         a.issuer = "Harbor Bank";
         return a;
     },
     [](FakeAccountDetailServices &, backend::AccountDetailModel &detail) { detail.setTransactionsLoading(true); },
     {}},
    {"empty",
     [] {
         records::BudgetAccount a = account("loan", "Loan", -18400, "plaid");
         a.name = "Car Loan";
         a.loanBalanceSource = records::Text("statement");
         a.loanBalanceAsOf = records::Text("2026-11-30");
         return a;
     },
     [](FakeAccountDetailServices &world, backend::AccountDetailModel &detail) {
         records::AccountTrustState issue;
         issue.state = "connection_issue";
         issue.canReconnect = false;
         world.trustStates = {{"loan", issue}};
         // A single point is a trend with nothing to join up. The render test expects no chart in
         // this scene, though a trend was set.
         detail.setTrend(trendOf({-18400}));
     },
     {}},
    {"asset",
     [] {
         records::BudgetAccount a = accounts::testing::withVisibility(account("home", "Asset", 315000), "private");
         a.name = "Home";
         a.subtype = records::Text("home");
         return a;
     },
     [](FakeAccountDetailServices &world, backend::AccountDetailModel &detail) {
         // The latest value, the account's balance, the last trend point and the first recorded
         // value are all 315000. Keep the four in step when changing one, or the screen will show
         // figures that disagree.
         world.latest = records::AccountValueEntry{records::Text("v"), records::Text("2025-03-03"), 315000, records::Text("manual")};
         // These are the recorded values below in reverse: a trend runs oldest first, the store's
         // list newest first.
         detail.setTrend(trendOf({301000, 306000, 315000}));
     },
     {315000, 306000, 301000}},
};

// Hands the model over as a bare QObject pointer, so the caller keeps it and must let it outlive
// the window. The tests do so by declaring the window after the model, since locals are destroyed
// in reverse order. The catalog is passed as a null object rather than left out.
QVariantMap propertiesOf(AccountDetailScreenModel &model)
{
    return {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)},
            {QStringLiteral("catalog"), QVariant::fromValue<QObject *>(nullptr)}};
}

const QByteArray kQml = "import Fenlark.Accounts.Detail\nAccountDetailScreen {}\n";

// Draws four scenes in two themes at two sizes, sixteen pictures, plus four more of the card
// scrolled to its end. World, models and window are made anew for each picture, so nothing carries
// over but the shared environment and its theme.
TEST(AccountDetailScreenView, RendersEveryStateQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const Scene &scene : kScenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                FakeAccountDetailServices world;
                records::BudgetAccount a = scene.account();
                world.accountList = {a};
                // The store is set up under the account's own id and filled before the screen
                // exists. The world only points at it, which holds because the window and both
                // models are declared later and so are gone before this fixture is.
                AccountValuesFixture values(a.id.str().c_str());
                values.send(AccountValuesFixture::valuesOf(scene.recorded));
                world.store = &values.store;
                world.facadeCalls = backend::callsOf(values.h.facade.get());
                backend::AccountDetailModel detail(std::string(a.id.view()));
                scene.prepare(world, detail);
                AccountDetailScreenModel model(world, a, &detail);
                QuickViewWindow view(kQml, propertiesOf(model), size, QStringLiteral(ACCOUNTS_RENDER_DIR));
                QuickViewWindow::settle();
                // The first arg call fills the scene and theme together, and the next two take the
                // lowest markers left, giving for example
                // "account-detail-card-light-1440x900.png". The scene and theme have to be in the
                // name, or one picture would overwrite another.
                const QString stem = QStringLiteral("account-detail-%1-%2-%3x%4.png")
                                         .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(view.save(stem)) << stem.toStdString();
                const QLatin1String name(scene.name);
                // Comparing presence with a condition checks both directions: a part missing from
                // its scene fails, and so does one that turns up in a scene where it doesn't
                // belong.
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-loading")) != nullptr, name == QLatin1String("loading"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-empty")) != nullptr, name == QLatin1String("empty"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-transactions")) != nullptr, name != QLatin1String("asset"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-month-close")) != nullptr, name == QLatin1String("card"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-bank-link")) != nullptr, name == QLatin1String("empty"));
                EXPECT_EQ(view.find(QStringLiteral("card-statement-view")) != nullptr, name == QLatin1String("card"));
                EXPECT_EQ(view.find(QStringLiteral("account-value-history-card")) != nullptr, name == QLatin1String("asset"));
                EXPECT_EQ(view.find(QStringLiteral("accounts-detail-trend-chart")) != nullptr,
                          name == QLatin1String("card") || name == QLatin1String("asset"));
                if (name == QLatin1String("card")) {
                    QQuickItem *scroller = view.find(QStringLiteral("accounts-detail-scroller"));
                    ASSERT_TRUE(scroller);
                    // The furthest scroll offset is the content's height less the visible height:
                    // 2000 of content in a 900 high view ends at 1100. Setting it directly needs
                    // no wheel or drag events.
                    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
                    QuickViewWindow::settle();
                    // The replace call changes the string it is called on, so it works on a copy
                    // of the constant name.
                    EXPECT_TRUE(view.save(QString(stem).replace(QStringLiteral(".png"), QStringLiteral("-end.png"))));
                }
            }
        }
    }
    // The environment is shared with the other tests in this process, so the theme is put back for
    // whichever runs next.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The assistant's own button in the header card, made as the screen's side panel makes it: drawn
// in both schemes at both sizes, a click asks about the account after closing the panel.
const QByteArray kAskAboutScreen = R"(
import QtQuick
import Fenlark.Accounts.Detail
import Fenlark.Assistant.Exports

AccountDetailScreen {
    id: screen

    required property Assistant assistant
    property int detailCloses: 0

    closable: true
    askAboutButton: Component {
)" + fenlark::assistant::testing::askAboutSlot("screen", "AccountDetailScreenModel", "Account", "accountId", "askFocusLabel") + R"(
    }
}
)";

// One window is kept through both themes, so the button is also seen changing colours while it is
// on screen. The button found before the loop is still used after it, so a theme change must not
// rebuild it. Light comes last, which leaves the shared theme as the render test leaves it.
TEST(AccountDetailScreenView, TheAssistantsButtonAsksAboutTheAccountAfterClosingThePanel)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
        FakeAccountDetailServices world;
        records::BudgetAccount a = card();
        world.accountList = {a};
        backend::AccountDetailModel detail("card");
        detail.setTransactions(transactions(6));
        AccountDetailScreenModel model(world, a, &detail);
        assistant::testing::AskedAssistant assistant;
        QVariantMap properties = propertiesOf(model);
        // The wrapper QML declares assistant as a required property, so the screen can't be
        // created without this entry. The assistant is declared before the window and so outlives
        // it.
        properties.insert(QStringLiteral("assistant"), QVariant::fromValue<QObject *>(&assistant));
        QuickViewWindow view(kAskAboutScreen, properties, size, QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();
        QQuickItem *button = view.find(QStringLiteral("intelligenceAskAboutButton"));
        ASSERT_TRUE(button);
        for (const char *theme : {"dark", "light"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            QuickViewWindow::settle();
            EXPECT_TRUE(view.save(QStringLiteral("account-detail-ask-about-%1-%2x%3.png")
                                      .arg(QString::fromLatin1(theme))
                                      .arg(size.width())
                                      .arg(size.height())));
        }
        // The click comes once per size, after both pictures, because it closes the panel and asks
        // the question. The expected id and name are those set in card().
        assistant::testing::expectAskedAfterClosing(view, button, assistant, {assistant::Assistant::AskAbout::Account, QStringLiteral("card"), QStringLiteral("Cashback Card")});
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Looks for an exact entry anywhere in the log, whatever its place. It suits steps where other
// calls may come in between; where nothing else may happen, the test compares the whole list
// instead.
bool called(const std::vector<std::string> &calls, const std::string &call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// One long run on a single screen, where each step starts from what the last one left. takeCalls
// is read after each part so that the next check sees just its own calls, and moving a step means
// moving its reading of the log too.
TEST(AccountDetailScreenView, DrivesRangesPagingTheEditorAndTheAlert)
{
    QuickViewEnvironment::get(); // made before the log is watched, as when the renders run first
    const fenlark::testing::ViewWarnings warnings;
    FakeAccountDetailServices world;
    records::BudgetAccount a = card();
    world.accountList = {a};
    backend::AccountDetailModel detail("card");
    kScenes[0].prepare(world, detail);
    AccountDetailScreenModel model(world, a, &detail);
    QuickViewWindow view(kQml, propertiesOf(model), QSize(1440, 900), QStringLiteral(ACCOUNTS_RENDER_DIR));
    QuickViewWindow::settle();
    EXPECT_TRUE(called(world.takeCalls(), "present card"));

    // A pill asks for its range; the facade's answer selects it.
    view.click(view.find(QStringLiteral("accounts-detail-range-3M")));
    EXPECT_EQ(world.takeCalls(), (std::vector<std::string>{"range 3M card"}));
    // The fake only notes the request, so the test plays the facade's part and sets the range
    // itself. The pill is selected from the detail model's range, not from the click.
    detail.setTrendRange("3M");
    QuickViewWindow::settle();
    EXPECT_TRUE(view.find(QStringLiteral("accounts-detail-range-3M"))->property("selected").toBool());

    // Rows ask for more only once the end of the list comes into view.
    EXPECT_TRUE(world.takeCalls().empty());
    QQuickItem *scroller = view.find(QStringLiteral("accounts-detail-scroller"));
    ASSERT_TRUE(scroller);
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QuickViewWindow::settle();
    const std::vector<std::string> paging = world.takeCalls();
    // The card scene has 24 rows, t0 to t23, so t23 is the last and the footer follows it. t0 was
    // in view from the start, and asking for it would mean that any visible row loads a page.
    EXPECT_TRUE(called(paging, "more card t23"));
    EXPECT_TRUE(called(paging, "more card footer"));
    EXPECT_FALSE(called(paging, "more card t0"));

    // A row opens the transaction editor's route in the screen's side panel.
    scroller->setProperty("contentY", 0);
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("transaction-feed-row")));
    QuickViewWindow::settle();
    EXPECT_EQ(model.slideOver()->routeId(), QStringLiteral("transaction:t0"));
    ASSERT_TRUE(view.find(QStringLiteral("accounts-detail-panel")));
    EXPECT_TRUE(view.save(QStringLiteral("account-detail-editor-open.png")));
    view.click(view.find(QStringLiteral("accounts-detail-panel-close")));
    QuickViewWindow::settle();
    EXPECT_FALSE(model.slideOver()->hasRoute());
    EXPECT_FALSE(view.find(QStringLiteral("accounts-detail-panel")));

    // A failed delete shows the alert with the failure; OK puts it away.
    world.writeFailure = QStringLiteral("This account has a sealed month.");
    model.confirmDelete();
    QuickViewWindow::settle();
    model.choose(1);
    QuickViewWindow::settle();
    QQuickItem *message = view.find(QStringLiteral("accounts-detail-alert-message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("This account has a sealed month."));
    EXPECT_TRUE(view.save(QStringLiteral("account-detail-alert.png")));
    view.click(view.find(QStringLiteral("accounts-detail-alert-ok")));
    QuickViewWindow::settle();
    EXPECT_FALSE(view.find(QStringLiteral("accounts-detail-alert")));
    // Putting the alert away also has to clear the error in the model, not just hide the message.
    EXPECT_EQ(model.actionError(), QString());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Runs the same opening twice on fresh worlds, once ending with the close button and once with a
// save, and then makes the same checks: no panel, no form, and the model's panel back to None.
TEST(AccountDetailScreenView, UpdateValueOpensTheFormInThePanelUntilItEnds)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    const Scene &asset = kScenes[3];
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "saved" : "closed");
        FakeAccountDetailServices world;
        records::BudgetAccount a = asset.account();
        world.accountList = {a};
        AccountValuesFixture values("home");
        values.send(AccountValuesFixture::valuesOf(asset.recorded));
        world.store = &values.store;
        backend::AccountDetailModel detail("home");
        asset.prepare(world, detail);
        AccountDetailScreenModel model(world, a, &detail);
        QuickViewWindow view(kQml, propertiesOf(model), QSize(1440, 900), QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();

        view.click(view.find(QStringLiteral("value-card-update")));
        QuickViewWindow::settle();
        QQuickItem *panel = view.find(QStringLiteral("accounts-detail-panel"));
        ASSERT_TRUE(panel);
        // The search starts at the panel, so a form opened anywhere else on the screen would not
        // pass.
        ASSERT_TRUE(view.find(QStringLiteral("update-account-value"), panel)) << "the form fills the screen's own panel";
        EXPECT_FALSE(view.find(QStringLiteral("accounts-detail-panel-close"))) << "the form brings its own close button";
        // Drawing lays the form out before it is clicked.
        EXPECT_TRUE(view.save(QStringLiteral("account-detail-value-form-%1.png").arg(QLatin1String(saves ? "save" : "close"))));
        if (saves) {
            // Nothing is typed before this click, so the save depends on the form starting out
            // with values it can send.
            view.click(view.find(QStringLiteral("formFooterPrimary")));
            QuickViewWindow::settle();
            EXPECT_TRUE(view.find(QStringLiteral("update-account-value"))) << "open while the value is saved";
            // The save waits until the test answers it. The panel may close only after this
            // answer, which is why the form is checked as still open just before.
            values.answer("accountValues:recordAccountValue");
        } else {
            view.click(view.find(QStringLiteral("formHeaderClose")));
        }
        QuickViewWindow::settle();
        EXPECT_FALSE(view.find(QStringLiteral("accounts-detail-panel")));
        EXPECT_FALSE(view.find(QStringLiteral("update-account-value")));
        EXPECT_EQ(model.panel(), AccountDetailScreenModel::Panel::None);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::detail::testing
