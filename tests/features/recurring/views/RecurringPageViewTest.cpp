// The recurring page in a window over the series store on a fake client, with its side panel, its
// confirmations and its toast: loading, failure, the empty page and a full household as tiles, as
// a list and as a calendar, a series' edit and link panels beside it and the stop and category
// confirmations over it, light and dark, wide and narrow (PNGs left in the build folder to be
// looked at); and, driven, the calendar pill, the view toggle, the ended header and a row's
// actions reaching the panel and the confirmations, with a quiet log.
#include "../RecurringFixtures.h"
#include "../RecurringPageFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/recurring/dialogs/page/RecurringConfirmations.h"
#include "features/recurring/page/RecurringPageModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "support/FakeHouseholdAccess.h"
#include "platform/core/DayClock.h"
#include "shell/AuthenticatedShell.h"
#include "support/FakeTimers.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDateTime>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace fenlark::recurring::testing {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Model = RecurringPageModel;

// Builds one series record by plain concatenation, so an argument holding a quote or backslash
// would break the JSON. `id` doubles as the match value, and `monthly` fills both the monthly
// equivalent and the expected amount, with six decimals from std::to_string (142.6 becomes
// 142.600000). `more` is spliced in just before the closing brace, so it must be empty or start
// with a comma, as rent's categoryId does.
std::string item(const std::string &id, const std::string &name, const std::string &kind, const std::string &direction,
                 const std::string &cadence, const std::string &label, double monthly, const std::string &status,
                 const std::string &next, const std::string &more = "")
{
    return R"({"_id":")" + id + R"(","matchKind":"merchant","matchValue":")" + id + R"(","displayName":")" + name
         + R"(","direction":")" + direction + R"(","kind":")" + kind + R"(","cadence":")" + cadence + R"(","cadenceLabel":")"
         + label + R"(","monthlyEquivalent":)" + std::to_string(monthly) + R"(,"expectedAmount":)" + std::to_string(monthly)
         + R"(,"amountTolerance":2,"lastSeenDate":"2025-02-20","nextExpectedDate":")" + next
         + R"(","occurrenceCount":6,"confidence":1,"status":")" + status + "\"" + more + "}";
}

// A household with every kind: bills, subscriptions, a gym, a transfer, two paychecks, a
// missed bill, a paused and an ended series, and two detections.
const std::string kHousehold = listJson({
    item("rent", "Rent", "bill", "outflow", "monthly", "Monthly", 1850, "confirmed", "2025-04-01", R"(,"categoryId":"c-home")"),
    item("power", "City Power", "bill", "outflow", "monthly", "Monthly", 142.6, "confirmed", "2025-03-21"),
    item("water", "Water & Sewer", "bill", "outflow", "quarterly", "Quarterly", 38.4, "missed", "2025-03-02"),
    item("phone", "Mobile plan", "bill", "outflow", "monthly", "Monthly", 65, "confirmed", "2025-03-18"),
    item("stream", "Streamly", "subscription", "outflow", "monthly", "Monthly", 15.49, "confirmed", "2025-03-22"),
    item("music", "Tunes Family", "subscription", "outflow", "monthly", "Monthly", 16.99, "confirmed", "2025-03-27"),
    item("cloud", "Cloud storage", "subscription", "outflow", "annual", "Annual", 8.33, "confirmed", "2025-09-10"),
    item("gym", "Iron Gym", "fitness", "outflow", "monthly", "Monthly", 45, "confirmed", "2025-03-16"),
    item("save", "To savings", "transfer", "outflow", "monthly", "Monthly", 400, "confirmed", "2025-03-28"),
    item("pay", "Acme payroll", "paycheck", "inflow", "biweekly", "Every 2 weeks", 5633.33, "confirmed", "2025-03-21"),
    item("pay2", "Side gig", "paycheck", "inflow", "monthly", "Monthly", 600, "confirmed", "2025-03-30"),
    item("news", "Daily News", "subscription", "outflow", "monthly", "Monthly", 12, "confirmed", "2025-03-19", R"(,"lifecycle":"paused")"),
    item("old", "Old gym", "fitness", "outflow", "monthly", "Monthly", 30, "ended", "2024-11-01"),
    item("new1", "Pet insurance", "bill", "outflow", "monthly", "Monthly", 28, "detected", "2025-03-25"),
    item("new2", "Refund club", "other", "inflow", "monthly", "Monthly", 5, "detected", "2025-03-25"),
});

// The harness is a base, not a member, so its `h` exists before the members below that are built
// on it. Those members are created in the order they are declared and destroyed in reverse: the
// page goes before the store, the services and the clock it was given pointers to.
class RecurringPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    RecurringPageViewTest()
    {
        // The views' environment first: setting it up may log before any view is made.
        QuickViewEnvironment::get();
        // The single category is the one rent carries in kHousehold and the one the category test
        // moves stream to. The id has to stay the same in all three places.
        services.cats = {category("c-home", "Housing", "#0EA5E9", "\U0001F3E0")};
    }

    // Marks the page shown, then pumps so that what the page asks for has gone out. The tests call
    // it before send() or fail(), which answer the list query.
    void show()
    {
        page->setShown(true);
        pump();
    }

    // Opens the page's content in a window of the given size and lets it settle, so a caller can
    // search it at once. The window gets bare pointers to the page and the shell, which stay owned
    // by the fixture, so it has to be gone before the fixture is.
    std::unique_ptr<QuickViewWindow> showPage(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(
            "import Fenlark.Recurring\nRecurringPageContent {}\n",
            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(page.get())},
                        {QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)}},
            size, QStringLiteral(RECURRING_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    // `ready` answers what a new window's views ask for.
    void renderAll(const char *scene, const char *objectName, const std::function<void()> &ready = {})
    {
        // Has SceneRenders make the windows through showPage(). With a `ready` callback it pumps
        // first, so that the new window's queries are there to be answered; without one the
        // callback leaves the window as it is.
        renders.render(scene, objectName, [&](QuickViewWindow &) {
            if (ready) {
                pump();
                ready();
            }
        });
    }

    // Gathers pointers to the fixture's own members, while the fake timers are shared with the
    // clock. It runs as the initializer of `page`, before the constructor's body, so it may use
    // only members declared above that one.
    std::unique_ptr<Model> makePage()
    {
        Model::Dependencies d;
        d.services = &services;
        d.store = &store;
        d.settings = &settings;
        d.dayClock = &clock;
        d.timers = timers;
        return std::make_unique<Model>(std::move(d));
    }

    // Declared before `settings`, whose file lies inside it, and so removed only after QSettings
    // has written its changes out. With a new folder for each test, a view choice saved by one
    // can't show up in the next.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    // One set of fake timers serves both the clock and the page. It stands above the clock because
    // the clock's initializer reads it.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    // Today is fixed at 15 March 2025, nine in the morning, and the dates in kHousehold are laid
    // around it: the gym is due tomorrow, on the 16th, while the water bill of 2 March is 13 days
    // past.
    platform::DayClock clock{{[] { return QDateTime(QDate(2025, 3, 15), QTime(9, 0)); }, timers}};
    FakeRecurringPageServices services;
    fenlark::testing::FakeHouseholdAccess access;
    // The store has a day function of its own, apart from the page's clock. Both must name 15
    // March 2025, or the store and the page would disagree about what today is.
    RecurringStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }, &access}};
    shell::AuthenticatedShell shell{shell::AuthenticatedShell::Dependencies{}};
    // Has to stay below the services, the store, the settings, the clock and the timers, since
    // makePage() reads them while the fixture is still being built.
    std::unique_ptr<Model> page = makePage();
    // The lambda calls showPage() only when a scene is rendered, so it sees the page in the state
    // the test has brought it to by then.
    fenlark::testing::SceneRenders renders{QStringLiteral("recurring"), [this](QSize size) { return showPage(size); }};
};

TEST_F(RecurringPageViewTest, Loading)
{
    // The list query is left without an answer, and that alone keeps the page loading.
    show();
    renderAll("loading", "recurring-loading");
}

TEST_F(RecurringPageViewTest, Failure)
{
    show();
    fail(kList, "Couldn't load recurring data.");
    renderAll("failure", "recurring-retry");
}

TEST_F(RecurringPageViewTest, EmptyHousehold)
{
    show();
    // An empty array is still an answer, which is what sets this page apart from the loading one.
    send(kList, "[]");
    renderAll("empty", "recurring-empty");
}

TEST_F(RecurringPageViewTest, FullHousehold)
{
    show();
    send(kList, kHousehold);
    // The ended section starts folded, as the driven test below checks, so it is opened here to
    // get the Old gym row into the picture.
    page->toggleEnded();
    renderAll("household", "recurring-detections-pointer");
}

// The month's occurrences as the calendar store asks for March 2025.
const std::string kMarch = R"([)"
    R"({"seriesId":"water","name":"Water & Sewer","date":"2025-03-02","amount":38.4,"direction":"outflow"},)"
    R"({"seriesId":"phone","name":"Mobile plan","date":"2025-03-18","amount":65,"direction":"outflow"},)"
    R"({"seriesId":"power","name":"City Power","date":"2025-03-21","amount":142.6,"direction":"outflow"},)"
    R"({"seriesId":"pay","name":"Acme payroll","date":"2025-03-21","amount":2600,"direction":"inflow"},)"
    R"({"seriesId":"stream","name":"Streamly","date":"2025-03-22","amount":15.49,"direction":"outflow"},)"
    R"({"seriesId":"music","name":"Tunes Family","date":"2025-03-27","amount":16.99,"direction":"outflow"},)"
    R"({"seriesId":"save","name":"To savings","date":"2025-03-28","amount":400,"direction":"outflow"}])";

TEST_F(RecurringPageViewTest, FullHouseholdAsAList)
{
    show();
    send(kList, kHousehold);
    page->setViewChoice(RecurringPageModel::ViewChoice::ListChoice);
    renderAll("list", "recurring-list-group-bill");
}

TEST_F(RecurringPageViewTest, FullHouseholdAsACalendar)
{
    show();
    send(kList, kHousehold);
    // The month argument belongs to the clock's day, 15 March 2025. Moving the clock to another
    // month means changing this argument and the dates in kMarch with it.
    send(kCalendar, kMarch, R"({"month":"2025-03"})");
    page->activatePill(Model::Calendar);
    renderAll("calendar", "recurring-calendar-title");
}

TEST_F(RecurringPageViewTest, ASeriesEditPanelBesideThePage)
{
    show();
    send(kList, kHousehold);
    page->openEditPanel(QStringLiteral("rent"));
    // The history is answered inside the callback and not up front, because it is the panel in the
    // new window that asks for it. Both payments are -1850, matching rent's expected 1850, with
    // the sign marking money going out.
    renderAll("edit-panel", "recurring-edit-panel", [this] {
        send("recurring:listSeriesHistory",
             R"([{"_id":"t1","date":"2025-03-01","amount":-1850,"description":"ACH OAK PROPERTIES","merchantName":"Oak Properties",)"
             R"("account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},"category":{"_id":"c-home","name":"Housing"}},)"
             R"({"_id":"t2","date":"2025-02-01","amount":-1850,"description":"ACH OAK PROPERTIES","merchantName":"Oak Properties",)"
             R"("account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},"category":{"_id":"c-home","name":"Housing"}}])");
    });
}

TEST_F(RecurringPageViewTest, ASeriesLinkPanelBesideThePage)
{
    show();
    send(kList, kHousehold);
    page->setViewChoice(RecurringPageModel::ViewChoice::ListChoice);
    page->openLinkPanel(QStringLiteral("stream"));
    renderAll("link-panel", "recurring-link-panel-content");
}

// A viewer's page: the rows keep their edit button but show no link or stop, and the edit
// panel shows the series with its history, offering no lifecycle change and no save.
TEST_F(RecurringPageViewTest, AViewersRowsAndEditPanel)
{
    // Set before the page is shown, so that the rows and the panel are built read-only from the
    // start and the test doesn't depend on a change of access reaching them later.
    access.setReadOnly(true);
    show();
    send(kList, kHousehold);
    page->setViewChoice(RecurringPageModel::ViewChoice::ListChoice);
    page->openEditPanel(QStringLiteral("rent"));
    // Kept as a lambda because it is needed twice: for the windows that renderAll() makes and
    // again for the window opened below to be examined.
    const auto history = [this] {
        send("recurring:listSeriesHistory",
             R"([{"_id":"t1","date":"2025-03-01","amount":-1850,"description":"ACH OAK PROPERTIES","merchantName":"Oak Properties",)"
             R"("account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},"category":{"_id":"c-home","name":"Housing"}}])");
    };
    renderAll("viewer", "recurring-edit-panel", history);

    // A window of its own to search, apart from the rendered ones. It needs the same steps in the
    // same order: pump so the history query goes out, answer it, then settle so the panel shows
    // the result.
    auto view = showPage(QSize(1440, 900));
    pump();
    history();
    view->settle();
    EXPECT_TRUE(view->find(QStringLiteral("recurring-edit-button")));
    // These three must be missing altogether, whereas the category chip and the save button below
    // stay visible and are only disabled. That is why the two groups are checked in different
    // ways.
    for (const char *write : {"recurring-link-button", "recurring-stop-button", "recurring-lifecycle"})
        EXPECT_FALSE(view->find(QLatin1String(write))) << write << " is offered";
    const QQuickItem *chip = view->find(QStringLiteral("recurring-category-chip"));
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->isEnabled());
    const QQuickItem *save = view->find(QStringLiteral("recurring-panel-primary"));
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(RecurringPageViewTest, TheStopConfirmationOverThePage)
{
    show();
    send(kList, kHousehold);
    page->askToStop(QStringLiteral("power"));
    renderAll("stop-dialog", "recurring-stop-confirm");
}

TEST_F(RecurringPageViewTest, TheCategoryConfirmationOverThePage)
{
    show();
    send(kList, kHousehold);
    page->pickCategory(QStringLiteral("stream"), QStringLiteral("c-home"));
    // The first pump lets the impact query go out, so that there is something to answer; the
    // second carries the answer back to the confirmation. The figures say that 4 of 6 transactions
    // would change.
    pump();
    h.answer("recurring:getSeriesCategoryImpact", R"({"total":6,"toChange":4})");
    pump();
    renderAll("category-dialog", "recurring-category-confirm");
}

// A single window goes through all the steps, each starting from the state the last one left:
// tiles, ended section, list, edit panel, link panel, stop confirmation, stale filter, calendar.
// Moving or removing a step changes what the later ones find.
TEST_F(RecurringPageViewTest, PillsToggleAndEndedHeaderDriveThePage)
{
    show();
    send(kList, kHousehold);
    // Starts listening before the window is made, so that warnings from loading the page count as
    // well as those from the clicks.
    const fenlark::testing::ViewWarnings warnings;
    auto shown = showPage(QSize(1440, 900));
    QuickViewWindow &view = *shown;
    ASSERT_TRUE(view.find(QStringLiteral("recurring-treemap-section")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-ended-rows-slot")));

    // The ended header lies below the fold: the page scrolls to it first.
    QQuickItem *hub = view.find(QStringLiteral("recurring-hub"));
    QQuickItem *header = view.find(QStringLiteral("recurring-ended-header"));
    ASSERT_TRUE(hub && header);
    // A click lands at the item's place in the window, so the header must be scrolled into view.
    // Its position is taken within the scrolled content, and stopping 100 short leaves it 100
    // points below the top edge: a header at 1300 gives a contentY of 1200.
    hub->setProperty("contentY", header->mapToItem(hub->property("contentItem").value<QQuickItem *>(), QPointF()).y() - 100);
    view.settle();
    view.click(header);
    view.settle();
    EXPECT_TRUE(page->isEndedExpanded());
    ASSERT_TRUE(view.find(QStringLiteral("recurring-ended-rows-slot")));
    // The search is limited to the slot, because a series row elsewhere on the page has the same
    // object name and would satisfy it too.
    EXPECT_TRUE(view.find(QStringLiteral("recurring-series-row"), view.find(QStringLiteral("recurring-ended-rows-slot"))));
    // Back to the top, so that the view toggle is on screen for the next click.
    hub->setProperty("contentY", 0);
    view.settle();

    // Segment names are generic, so the segment is looked up inside the toggle. The second one,
    // segment1, is the list, as the next check shows.
    view.click(view.find(QStringLiteral("segment1"), view.find(QStringLiteral("recurring-view-toggle"))));
    view.settle();
    EXPECT_EQ(page->mainArea(), Model::MainArea::List);
    EXPECT_TRUE(view.find(QStringLiteral("recurring-list-section")));

    // A row's edit opens its panel beside the page; its stop asks first.
    const auto pairedUp = [&] {
        // Two groups in the same line of the layout share a y, while stacked ones differ. The
        // groups are looked up afresh on each call, and both must be on the page, so this may be
        // used only while the list is showing.
        return view.find(QStringLiteral("recurring-list-group-bill"))->y() ==
               view.find(QStringLiteral("recurring-list-group-subscription"))->y();
    };
    EXPECT_TRUE(pairedUp()) << "two columns in a 1440-point window";
    // This row is used again after the edit and link panels have opened and closed, so its item
    // has to survive the list's change from two columns to one and back.
    QQuickItem *row = view.find(QStringLiteral("recurring-series-row"), view.find(QStringLiteral("recurring-list-group-bill")));
    ASSERT_TRUE(row);
    // Read from the row instead of written out, so the test doesn't depend on which bill sorts
    // first. If it is rent, the panel keys checked below are edit-rent and link-rent.
    const QString seriesId = row->property("seriesId").toString();
    view.click(view.find(QStringLiteral("recurring-edit-button"), row));
    view.settle();
    EXPECT_EQ(page->panelKey(), QStringLiteral("edit-") + seriesId);
    EXPECT_TRUE(view.find(QStringLiteral("recurring-edit-panel")));
    EXPECT_TRUE(row->property("isSelected").toBool());
    // The image itself is not used. Grabbing it makes the window draw a frame, which brings the
    // groups' positions up to date before they are compared.
    view.window.grabWindow();
    EXPECT_FALSE(pairedUp()) << "the panel takes the room of the second column";
    // Clicked while the edit panel is still open, to show that the link panel replaces it and does
    // not open next to it.
    view.click(view.find(QStringLiteral("recurring-link-button"), row));
    view.settle();
    EXPECT_EQ(page->panelKey(), QStringLiteral("link-") + seriesId) << "one panel at a time";
    EXPECT_FALSE(view.find(QStringLiteral("recurring-edit-panel")));
    EXPECT_TRUE(view.find(QStringLiteral("recurring-link-panel-content")));
    QTest::keyClick(&view.window, Qt::Key_Escape);
    view.settle();
    EXPECT_EQ(page->panelMode(), Model::PanelMode::None) << "the side panel's own close";
    // The list pairs up again; a frame lays it out before the next click.
    view.window.grabWindow();
    view.click(view.find(QStringLiteral("recurring-stop-button"), row));
    view.settle();
    EXPECT_EQ(page->confirmations()->stopState(), RecurringConfirmations::StopState::Confirming);
    EXPECT_TRUE(view.find(QStringLiteral("recurring-stop-confirm")));
    // The key goes to whichever window has the focus, which need not be the page's own window
    // while a confirmation is open. The panel's Escape above could be sent straight to the page's
    // window.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    view.settle();
    pump();
    view.settle();
    EXPECT_EQ(page->confirmations()->stopState(), RecurringConfirmations::StopState::Closed) << "Escape keeps tracking";

    view.click(view.find(QStringLiteral("recurring-pill-stale")));
    view.settle();
    EXPECT_EQ(page->effectiveFilter(), Model::Stale);
    EXPECT_FALSE(view.find(QStringLiteral("recurring-ended"))) << "the ended section shows under all only";

    view.click(view.find(QStringLiteral("recurring-calendar-toggle")));
    view.settle();
    EXPECT_TRUE(view.find(QStringLiteral("recurring-calendar-slot")));
    EXPECT_FALSE(view.find(QStringLiteral("recurring-view-toggle")));

    // The fake service counts the calls, so a value of exactly 1 shows both that the click got
    // through and that it was not reported twice.
    view.click(view.find(QStringLiteral("recurring-detections-pointer")));
    EXPECT_EQ(services.inboxOpened, 1);
    // Read last, so that it covers every step above.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::recurring::testing
