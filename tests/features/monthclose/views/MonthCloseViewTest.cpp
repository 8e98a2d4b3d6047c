// The month close in the account detail screen's side panel, made through the screen's slot as
// the app makes it, over the facade on a fake client: every state and a closed month with a long
// list, light and dark, wide and narrow, each with a quiet log (PNGs left in the build folder to
// be looked at); then driven: a mark, the pencil and the close reach the backend, and the view's
// close button closes the panel.
#include "../../../backend/facade/StoreHarness.h"
#include "../../accounts/AccountsFixtures.h"
#include "../../accounts/FakeAccountDetailServices.h"
#include "support/FakeHouseholdAccess.h"
#include "support/ViewWarnings.h"
#include "support/WriteControls.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/RecordCodec.h"
#include "features/monthclose/page/MonthCloseModel.h"
#include "features/monthclose/rules/MonthKeys.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "features/accounts/exports/AccountDetailPanels.h"
#include "features/monthclose/MonthCloseFeature.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "shell/AuthenticatedShell.h"
#include "shell/EscapeStack.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageStoreCatalog.h"
#include "shell/SessionPageStores.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fenlark::monthclose {
namespace {

using accounts::detail::AccountDetailScreenModel;
using accounts::detail::testing::FakeAccountDetailServices;
using backend::testing::StoreHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The two query names the tests answer. Every scene but the loading one settles both, because the
// panel draws from the month's own record and from the bank check together.
constexpr const char *kDetail = "reconciliation:getReconciliation";
constexpr const char *kCheck = "reconciliation:getAccountBankCheck";

// Builds one transaction row as JSON, with everything derived from i so that a row can be
// predicted from its id. Row 0 is t0, Harbor Market, -12.5 on 2026-11-01; row 1 is t1, Payroll,
// 2450 on 2026-11-02. A null cleared leaves the clearedStatus key out altogether, which is how an
// unmarked row is told from a marked one.
std::string txn(int i, const char *cleared, bool pending = false)
{
    static const char *const names[] = {"Harbor Market", "Payroll", "City Transit", "Corner Cafe", "Power & Light"};
    // The remainder 1 is the index of Payroll in names, and the category below tests the same
    // remainder, so the one positive amount falls on the row called Payroll and filed under
    // Income. Row 2 gives -(12.5 + 14) = -26.5.
    const double amount = i % 5 == 1 ? 2450 : -(12.5 + 7 * (i % 13));
    // The day runs from 1 to 28, so it is valid in any month, and is padded to two digits: i = 8
    // gives 09, i = 9 gives 10, and i = 28 starts again at 01.
    std::string out = R"({"_id":"t)" + std::to_string(i) + R"(","type":"Expense","amount":)" + std::to_string(amount)
                      + R"(,"description":")" + names[i % 5] + R"(","date":"2026-11-)" + (i % 28 + 1 < 10 ? "0" : "")
                      + std::to_string(i % 28 + 1) + R"(","month":"2026-11","categoryName":")" + (i % 5 == 1 ? "Income" : "Groceries")
                      + R"(")";
    // The test for null also guards the std::string below, which must not be built from a null
    // pointer.
    if (cleared)
        out += R"(,"clearedStatus":")" + std::string(cleared) + R"(")";
    if (pending)
        out += R"(,"isPending":true)";
    return out + "}";
}

// Builds the whole answer to kDetail: the session, its account, the month's rows and the older
// uncleared ones. The difference argument sets liveDifference alone; the session's own difference
// stays at 42.17, which is 4210.55 less 4168.38, so the two can disagree. The status must not be
// null, as it is made into a std::string.
std::string detail(const char *status, double difference, int rows, bool bankReference = false, int older = 0)
{
    std::string list, earlier;
    // In a closed month every row is reconciled. Otherwise rows 0, 3, 6 and so on carry no cleared
    // status and the rest are cleared, so t0 is the row a test can click to send cleared as true.
    // Row 2 is pending whatever the status.
    for (int i = 0; i < rows; ++i)
        list += (i ? "," : "") + txn(i, std::string(status) == "closed" ? "reconciled" : (i % 3 ? "cleared" : nullptr), i == 2);
    // Older rows take their ids from 100 up, so they stay distinct as long as the month itself has
    // no more than 100 rows; the 400-row scene asks for no older ones. Their dates are still in
    // 2026-11, so what makes them earlier is the list they arrive in.
    for (int i = 0; i < older; ++i)
        earlier += (i ? "," : "") + txn(100 + i, nullptr);
    return R"({"session":{"_id":"s1","accountId":"acct","month":"2026-11","statementEndBalance":4210.55,"systemEndBalance":4168.38,)"
           R"("difference":42.17,"status":")" + std::string(status) + R"(")"
           + (bankReference ? R"(,"bankReference":{"source":"plaid"})" : "")
           + R"(},"account":{"_id":"acct","name":"Everyday Checking","type":"Checking","last4":"4242"},"clearedBalance":4168.38,)"
             R"("ledgerBalance":4160.1,"liveDifference":)" + std::to_string(difference) + R"(,"transactions":[)" + list
           + R"(],"olderUncleared":[)" + earlier + "]}";
}

// The screen of one account with its month close panel open, over a shell and stores of its own.
struct World
{
    // Wires up the feature in dependency order: services into the registry, the shell over the
    // registry, the page stores, then the screen model. The panel is already open when the
    // constructor returns, before any window exists.
    explicit World(bool readOnly = false)
        : access(readOnly)
    {
        // The access object carries the readOnly flag, so it is through this registration that a
        // World made for a viewer differs from one made for a member who writes.
        registry.provide<household::HouseholdAccess>(access);
        registry.provide<accounts::AccountDetailPanels>(panels);
        registerMonthClose(registry);
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &registry;
        d.timers = s.h.timers;
        appShell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        // The stores share the harness's facade and timers with the shell, so one pump of the
        // harness serves both.
        stores = std::make_unique<shell::SessionPageStores>(catalog, s.h.facade.get(), connection.publisher(), *s.h.timers);
        // The id matches the accountId that detail() writes and the one accountDetail is built
        // with; change one and the others must follow.
        records::BudgetAccount a = accounts::testing::account("acct", "Checking", 4210.55);
        a.name = "Everyday Checking";
        services.accountList = {a};
        services.automaticChecks = false;
        model = std::make_unique<AccountDetailScreenModel>(services, a, &accountDetail);
        // The hosts go in before the panel is opened, since the open panel is shown through them.
        model->setPanelHosts(&panels, appShell.get(), stores.get());
        model->openMonthClose();
    }

    // Loads the real detail screen over the model, lets the view settle, and then pumps the
    // harness. The tests send their answers after this call. The window holds a bare pointer to
    // the model, so the World must outlive it: the tests declare the view after the World, and it
    // is destroyed first.
    std::unique_ptr<QuickViewWindow> show(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(
            "import Fenlark.Accounts.Detail\nAccountDetailScreen {}\n",
            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())},
                        {QStringLiteral("catalog"), QVariant::fromValue<QObject *>(nullptr)}},
            size, QStringLiteral(MONTHCLOSE_RENDER_DIR));
        QuickViewWindow::settle();
        s.pump();
        return view;
    }

    // Members are destroyed in reverse order, so this order matters. The harness comes first
    // because the shell and the stores point into it, and the model comes last so that it goes
    // before the panels, shell, stores and services it was given.
    StoreHarness s;
    fenlark::testing::FakeHouseholdAccess access;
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

// One state to draw: the name goes into the picture's file name and must be unique, objectName is
// an item that state has to show, and answer puts the fake backend into it.
struct Scene
{
    const char *name;
    const char *objectName;
    std::function<void(StoreHarness &)> answer;
};

// With no session, the bank check's state picks what is shown; with one, the session's status and
// live difference do. The loading scene sends nothing, which leaves both queries waiting.
const Scene kScenes[] = {
    {"loading", "monthclose-placeholder", [](StoreHarness &) {}},
    {"failed", "monthclose-load-failed",
     [](StoreHarness &s) {
         // The month's query fails while the bank check succeeds, so the failure shown comes from
         // the month and not from the check.
         s.fail(kDetail);
         s.send(kCheck, "null");
     }},
    {"statement", "monthclose-statement-input",
     [](StoreHarness &s) {
         // A null detail means the month has no session yet. With the bank check unavailable there
         // is no bank balance to start from, so the view asks for the statement's.
         s.send(kDetail, "null");
         s.send(kCheck, R"({"state":"unavailable","message":"This account isn't linked to a bank, so its balance can't be checked automatically."})");
     }},
    {"review", "monthclose-start-button",
     [](StoreHarness &s) {
         // Again no session, but here the bank check answers with a discrepancy, and the view
         // offers to start instead of asking for a balance.
         s.send(kDetail, "null");
         s.send(kCheck, R"({"state":"discrepancy","message":"Your bank balance differs from posted activity.","difference":42.17})");
     }},
    {"agrees", "monthclose-bank-agrees",
     [](StoreHarness &s) {
         s.send(kDetail, "null");
         s.send(kCheck, R"({"state":"matched","message":"Your latest bank balance agrees with posted activity."})");
     }},
    {"open", "monthclose-close-button",
     [](StoreHarness &s) {
         // Nine rows with t0, t3 and t6 uncleared, plus three older ones, so both lists are drawn
         // beside a difference that is not zero.
         s.send(kDetail, detail("open", 42.17, 9, false, 3));
         s.send(kCheck, "null");
     }},
    {"balanced", "monthclose-close-button",
     [](StoreHarness &s) {
         // A live difference of 0.004 is less than half a cent, so it rounds to 0.00: this draws a
         // month whose difference is tiny without being exactly zero, with a bank reference on the
         // session.
         s.send(kDetail, detail("open", 0.004, 6, true));
         s.send(kCheck, "null");
     }},
    {"closed-long", "monthclose-closed-badge",
     [](StoreHarness &s) {
         // 400 rows are far more than fit in the window, which puts the list's scrolling layout to
         // work.
         s.send(kDetail, detail("closed", 0, 400));
         s.send(kCheck, "null");
     }},
};

// Eight scenes in two themes and two sizes make 32 pictures. Each gets a World of its own, so no
// answer or open panel carries over from one to the next.
TEST(MonthCloseView, RendersEveryStateInTheDetailScreensPanelQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    // Declared before the first window so that it covers every load, and read once after the
    // loops; a warning from any scene fails the test.
    const fenlark::testing::ViewWarnings warnings;
    for (const Scene &scene : kScenes) {
        for (const char *theme : {"light", "dark"}) {
            // The theme belongs to the environment shared by the tests and not to the World, which
            // is why it is put back to light after the loops.
            environment.theme.setPreference(QString::fromLatin1(theme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                World world;
                auto view = world.show(size);
                scene.answer(world.s);
                QuickViewWindow::settle();
                EXPECT_TRUE(view->find(QStringLiteral("monthclose-view"))) << scene.name;
                EXPECT_TRUE(view->find(QString::fromLatin1(scene.objectName))) << scene.name;
                // The first arg call fills %1 and %2 in one pass and the next two fill the sizes,
                // giving for example monthclose-open-dark-960x640.png.
                const QString stem = QStringLiteral("monthclose-%1-%2-%3x%4.png")
                                         .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(view->save(stem)) << stem.toStdString();
            }
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Drives one open, balanced month through a mark, an edit of the statement balance, the close and
// the closing of the panel. The steps share one World, so each starts from the state the one
// before left.
TEST(MonthCloseView, MarksThePencilTheCloseAndClosingThePanel)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    World world;
    auto view = world.show(QSize(1440, 900));
    world.s.send(kDetail, detail("open", 0, 4));
    world.s.send(kCheck, "null");
    QuickViewWindow::settle();
    // The list lays its rows out when a frame is drawn.
    EXPECT_TRUE(view->save(QStringLiteral("monthclose-driven.png")));

    // t0 is uncleared in an open month, so a click on it asks for cleared to be true.
    view->click(view->find(QStringLiteral("monthclose-row-t0")));
    world.s.pump();
    // An ASSERT, because the next line dereferences the call and must not run without one. The
    // arguments are compared as text, so the order of the keys counts too.
    ASSERT_TRUE(world.s.h.call("reconciliation:setTransactionCleared"));
    EXPECT_EQ(world.s.h.call("reconciliation:setTransactionCleared")->args, R"({"transactionId":"t0","cleared":true})");
    QuickViewWindow::settle();
    EXPECT_TRUE(view->save(QStringLiteral("monthclose-marking.png")));

    view->click(view->find(QStringLiteral("monthclose-pencil")));
    QuickViewWindow::settle();
    ASSERT_TRUE(view->find(QStringLiteral("monthclose-statement-draft")));
    // The draft opens on the session's statementEndBalance as a plain number, without a currency
    // sign or thousands separator. It is then saved unchanged, and the update is still expected to
    // be sent with the same 4210.55.
    EXPECT_EQ(view->find(QStringLiteral("monthclose-statement-draft"))->property("text").toString(), QStringLiteral("4210.55"));
    EXPECT_TRUE(view->save(QStringLiteral("monthclose-editing.png")));
    view->click(view->find(QStringLiteral("monthclose-save")));
    world.s.pump();
    EXPECT_EQ(world.s.h.call("reconciliation:updateReconciliation")->args,
              R"({"reconciliationId":"s1","statementEndBalance":4210.55})");

    view->click(view->find(QStringLiteral("monthclose-close-button")));
    world.s.pump();
    EXPECT_EQ(world.s.h.call("reconciliation:closeReconciliation")->args, R"({"reconciliationId":"s1"})");

    // The close is requested on the panels object that the feature and the screen model share, and
    // not by a click. Both the model's state and the view's items are then checked, as either
    // could lag behind the other.
    world.panels.requestClose();
    QuickViewWindow::settle();
    EXPECT_EQ(world.model->panel(), AccountDetailScreenModel::Panel::None);
    EXPECT_FALSE(view->find(QStringLiteral("monthclose-view")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Each control that writes, found by its name, as a member who writes and as a viewer: the viewer
// is offered none of them (hidden, or drawn inactive), and a click on one sends nothing.
TEST(MonthCloseView, AViewerIsOfferedNoWriteAndSendsNoneOnAClick)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    const auto review = [](StoreHarness &s) {
        s.send(kDetail, "null");
        s.send(kCheck, R"({"state":"discrepancy","message":"Your bank balance differs from posted activity.","difference":42.17})");
    };
    const auto statement = [](StoreHarness &s) {
        s.send(kDetail, "null");
        s.send(kCheck, R"({"state":"unavailable","message":"This account isn't linked to a bank."})");
    };
    // The live difference is zero here, so the close button is active for a member who writes, and
    // inactivity for the viewer can be put down to the role.
    const auto balanced = [](StoreHarness &s) {
        s.send(kDetail, detail("open", 0, 4));
        s.send(kCheck, "null");
    };
    // A closed month alone has no close again button; the readiness set further down, which lists
    // the month as drifted, brings it up.
    const auto drifted = [](StoreHarness &s) {
        s.send(kDetail, detail("closed", 0, 2));
        s.send(kCheck, "null");
    };
    struct Control
    {
        const char *objectName;
        std::function<void(StoreHarness &)> answer;
        const char *write; // what a click sends; none: the control opens an editor
    };
    const Control controls[] = {
        {"monthclose-start-button", review, "reconciliation:startReconciliation"},
        {"monthclose-statement-input", statement, nullptr},
        {"monthclose-row-t0", balanced, "reconciliation:setTransactionCleared"},
        {"monthclose-pencil", balanced, nullptr},
        {"monthclose-close-button", balanced, "reconciliation:closeReconciliation"},
        {"monthclose-close-again", drifted, "monthlyClose:closeAgain"},
    };
    for (const Control &control : controls) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(control.objectName) + (readOnly ? " as a viewer" : " as a member who writes"));
            World world(readOnly);
            auto view = world.show(QSize(1440, 900));
            control.answer(world.s);
            // The readiness has to name the month the panel is really showing, so that month is
            // read from the view's model instead of being written in as 2026-11 like the rows.
            if (std::string(control.objectName) == "monthclose-close-again") {
                const auto *shown = view->find(QStringLiteral("monthclose-view"))->property("model").value<MonthCloseModel *>();
                ASSERT_TRUE(shown);
                world.s.h.facade->review().setCloseReadiness(records::decode<records::CloseReadiness>(
                    R"({"currentMonth":"2026-12","targetMonthLabel":"November 2026","sealedStreak":1,"historyComplete":true,)"
                    R"("driftedMonths":[{"month":")" + shown->month().toStdString() + R"(","monthLabel":"November 2026","driftedAt":1,)"
                    R"("driftReason":"A bank's history came into it."}],"steps":[],"allBlockingDone":true,"allDone":false,)"
                    R"("requireSignoffs":false,"missingSignoffMemberIds":[],"viewerHasSignedOff":false,"catchUpCandidates":[],)"
                    R"("catchUpTruncated":false})").value());
            }
            QuickViewWindow::settle();
            // The list lays its rows out when a frame is drawn.
            EXPECT_TRUE(view->save(QStringLiteral("monthclose-controls.png")));
            // The item may be null, since a control can be left out for a viewer; offersWrite is
            // given it as it is, and the condition below tests for null before the click.
            QQuickItem *item = view->find(QString::fromLatin1(control.objectName));
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly);
            // Controls without a write, and those missing or hidden, have nothing to click. One
            // that is drawn but inactive goes on to the click, which is the case where a viewer
            // could still send something.
            if (!control.write || !item || !item->isVisible())
                continue;
            view->click(item);
            world.s.pump();
            // One comparison serves both roles: the call must have been recorded for a member who
            // writes and must be absent for a viewer.
            EXPECT_EQ(world.s.h.call(control.write).has_value(), !readOnly) << control.write;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Escape closes the month close first, back to the account's screen it was opened from.
TEST(MonthCloseView, EscapeClosesThePanelFirst)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    World world;
    auto view = world.show(QSize(1440, 900));
    world.s.send(kDetail, detail("open", 42.17, 2));
    world.s.send(kCheck, "null");
    QuickViewWindow::settle();
    ASSERT_TRUE(view->find(QStringLiteral("monthclose-view")));
    // Counted while the panel is open, so its own Escape entry is included and exactly one fewer
    // must remain afterwards.
    const int before = world.appShell->escapeStack()->count();
    // The key goes to the window and not to an item in the panel, so it takes the same route as a
    // real key press.
    QTest::keyClick(&view->window, Qt::Key_Escape);
    QuickViewWindow::settle();
    EXPECT_EQ(world.model->panel(), AccountDetailScreenModel::Panel::None);
    EXPECT_FALSE(view->find(QStringLiteral("monthclose-view")));
    EXPECT_EQ(world.appShell->escapeStack()->count(), before - 1) << "its Escape leaves with it";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The earlier months' rows sit below the list's own, drawn as wide as them and marked as they are.
TEST(MonthCloseView, EarlierRowsAreAsWideAsThisMonthsAndTakeAMark)
{
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    World world;
    auto view = world.show(QSize(1440, 900));
    // Two rows of the month, t0 and t1, and two older ones, t100 and t101.
    world.s.send(kDetail, detail("open", 42.17, 2, false, 2));
    world.s.send(kCheck, "null");
    QuickViewWindow::settle();
    // The list lays its rows out when a frame is drawn.
    EXPECT_TRUE(view->save(QStringLiteral("monthclose-earlier.png")));
    const QQuickItem *thisMonth = view->find(QStringLiteral("monthclose-row-t0"));
    QQuickItem *earlier = view->find(QStringLiteral("monthclose-row-t100"));
    ASSERT_TRUE(thisMonth && earlier);
    // Without this check, two rows that were never laid out would both be 0 wide and pass as
    // equal.
    EXPECT_GT(thisMonth->width(), 0);
    EXPECT_EQ(earlier->width(), thisMonth->width());
    view->click(earlier);
    world.s.pump();
    ASSERT_TRUE(world.s.h.call("reconciliation:setTransactionCleared"));
    EXPECT_EQ(world.s.h.call("reconciliation:setTransactionCleared")->args, R"({"transactionId":"t100","cleared":true})");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A closed month the close readiness lists as changed since: the notice above the month says
// what changed, and its button closes the month again; seen from the month after, the notice
// tells of it and its button shows it.
TEST(MonthCloseView, AMonthChangedSinceItWasClosedSaysSoAndClosesAgain)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
            World world;
            auto view = world.show(size);
            world.s.send(kDetail, detail("closed", 0, 6));
            world.s.send(kCheck, "null");
            // The month the panel opened on.
            const auto *shown = view->find(QStringLiteral("monthclose-view"))->property("model").value<MonthCloseModel *>();
            ASSERT_TRUE(shown);
            // Copied out now, because the last click changes the month of this same model.
            const std::string month = shown->month().toStdString();
            // The readiness is set straight on the facade's review model and not sent as a query
            // answer. In the reason text each closing bracket is followed by a comma or a full
            // stop; one followed directly by a quote would end the raw string.
            world.s.h.facade->review().setCloseReadiness(records::decode<records::CloseReadiness>(
                R"({"currentMonth":"2026-12","targetMonthLabel":"November 2026","sealedStreak":1,"historyComplete":true,)"
                R"("driftedMonths":[{"month":")" + month + R"(","monthLabel":"November 2026","driftedAt":1,)"
                R"("driftReason":"LAKESIDE PREMIER CHECKING came after November 2026 was closed: 64 transactions in the month come to ($975.47), and it ends the month at ($484.98)."}],)"
                R"("steps":[],"allBlockingDone":true,"allDone":false,"requireSignoffs":false,"missingSignoffMemberIds":[],)"
                R"("viewerHasSignedOff":false,"catchUpCandidates":[],"catchUpTruncated":false})").value());
            QuickViewWindow::settle();
            QQuickItem *notice = view->find(QStringLiteral("monthclose-drift"));
            ASSERT_TRUE(notice && notice->isVisible());
            EXPECT_TRUE(view->find(QStringLiteral("monthclose-drift-reason"))->property("text").toString().startsWith(QStringLiteral("LAKESIDE")));
            EXPECT_TRUE(view->save(QStringLiteral("monthclose-drifted-%1-%2x%3.png").arg(QString::fromLatin1(theme)).arg(size.width()).arg(size.height())));
            view->click(view->find(QStringLiteral("monthclose-close-again")));
            world.s.pump();
            ASSERT_TRUE(world.s.h.call("monthlyClose:closeAgain"));
            EXPECT_EQ(world.s.h.call("monthlyClose:closeAgain")->args, R"({"month":")" + month + R"("})");

            // Closed again, while the month before changed: told here, and shown by its button.
            const std::string before = monthkeys::shiftedMonth(shown->month(), -1).toStdString();
            // This replaces the earlier readiness. The shown month is no longer in the drifted
            // list, so the offer to close it again has to go.
            world.s.h.facade->review().setCloseReadiness(records::decode<records::CloseReadiness>(
                R"({"currentMonth":"2026-12","targetMonthLabel":"November 2026","sealedStreak":2,"historyComplete":true,)"
                R"("driftedMonths":[{"month":")" + before + R"(","monthLabel":"October 2026","driftedAt":1,)"
                R"("driftReason":"LAKESIDE PREMIER CHECKING came after October 2026 was closed: 61 transactions in the month come to ($1,204.10), and it ends the month at ($1,460.45)."}],)"
                R"("steps":[],"allBlockingDone":true,"allDone":false,"requireSignoffs":false,"missingSignoffMemberIds":[],)"
                R"("viewerHasSignedOff":false,"catchUpCandidates":[],"catchUpTruncated":false})").value());
            QuickViewWindow::settle();
            // The notice found earlier is used again: the same item is expected to stay and change
            // its content, not to be built anew.
            ASSERT_TRUE(notice->isVisible());
            EXPECT_FALSE(view->find(QStringLiteral("monthclose-close-again")));
            QQuickItem *show = view->find(QStringLiteral("monthclose-show-drifted"));
            ASSERT_TRUE(show);
            EXPECT_TRUE(view->save(QStringLiteral("monthclose-drifted-before-%1-%2x%3.png").arg(QString::fromLatin1(theme)).arg(size.width()).arg(size.height())));
            view->click(show);
            world.s.pump();
            // The shown pointer is still the panel's model; the button moves that model to the
            // earlier month instead of opening another panel.
            EXPECT_EQ(shown->month().toStdString(), before);
        }
    }
    // Later tests share this environment and expect to start in the light theme.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::monthclose
