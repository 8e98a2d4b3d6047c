// The inbox page's frame in a window over faked services, a faked recurring list and the
// set-aside store on a fake client: a full household, an empty one, one lane chosen with nothing
// in it, and the rules editor's slot, at 1440 by 900 (two columns) and 960 by 640 (one column),
// light and dark (PNGs left in the build folder to be looked at); then driven: the rules row, a
// lane figure and "See all" reach the model, with a quiet log.
#include "InboxPageFixtures.h"

#include "../InboxFixtures.h"
#include "../lanes/LaneTestSupport.h"
#include "../queue/QueueFixtures.h"
#include "platform/core/DayClock.h"
#include "support/ViewWarnings.h"
#include "../../../backend/facade/StoreHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "features/inbox/page/InboxPageModel.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/ruleseditor/page/InboxRulesModel.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "features/inbox/store/InboxStore.h"
#include "features/transactionforms/TransactionForms.h"
#include "shell/AuthenticatedShell.h"
#include "support/FakeTimers.h"
#include "support/LeavingRows.h"
#include "support/MotionOn.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>

namespace fenlark::inbox::testing {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::ViewWarnings;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using PageModel = InboxPageModel;

// Shows the inbox page in a real Qt Quick window over faked services and looks its items up by
// object name. The fixture owns the services, the stores, the lane models and the page model, and
// joins them by pointer, so the order of its members matters. A test first loads a state, then
// either renders it at two sizes in two schemes or drives one window with clicks and reads the
// effect back from the faked services. Values written straight into the faked services are
// followed by servicesChanged(), which tells the page to take them up.
constexpr const char *kReleasesFeed = "accruals:getAccrualReleaseSuggestions";
constexpr const char *kInferredFeed = "accruals:inferAccrualsFromHistory";

// The harness is a base class, so it is built before the members below and their initialisers can
// already use the facade.
class InboxPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // By the time this body runs the members are built, so their addresses can be handed to the
    // page model, which is made last.
    InboxPageViewTest()
    {
        // The views' environment first: setting it up may log before any view is made.
        QuickViewEnvironment::get();
        // The dependencies are mostly plain pointers to fixture members. The page does not own
        // them, so it has to go before they do.
        PageModel::Dependencies d;
        d.services = &services;
        d.inbox = &store;
        d.recurring = &series;
        d.backend = h.facade.get();
        d.settings = &settings;
        // The same fixed day, 15 March 2025, goes to the page, the lanes, the queue and the rules
        // editor, so day labels and due dates do not change with the date of the run.
        d.now = [] { return FacadeHarness::day(2025, 3, 15); };
        d.toaster = &toaster;
        d.transfersLane = &transfers;
        d.recurringLane = &recurringLane;
        d.setAsidesLane = &setAsides;
        d.queue = &queue;
        d.queueState = &queueState;
        d.secondLook = &secondLook;
        // The editor is made on demand, not with the page. The lambda captures the fixture, so it
        // must not be called after the fixture is gone.
        d.makeRulesEditor = [this](QObject *owner) -> QObject * {
            return new InboxRulesModel({h.facade.get(), &toaster, shell.subScreen(), timers, [] { return QDate(2025, 3, 15); }},
                                       owner);
        };
        page = std::make_unique<PageModel>(std::move(d));
        page->setShown(true);
        pump();
    }

    void loadEmpty()
    {
        services.counts = reviewCounts(0, 0);
        series.setSeries({});
        // An empty array is an answer with no items. It differs from no answer at all, which is
        // the state the Loading test renders.
        send(kReleasesFeed, "[]");
        send(kInferredFeed, "[]");
        page->servicesChanged();
    }

    // Gives every lane something to show. The ids used here (q1, q2, o1, s1, c1 to c4, r1, r2) are
    // part of the object names and arguments in the tests below, so renaming one means changing
    // those too.
    void loadHousehold()
    {
        // The counts are set by hand and not worked out from the rows: the queue below gets two
        // items although the count given here is 12.
        services.counts = reviewCounts(12, 2);
        services.rules = 7;
        // Only s1 is still to be decided; s2 is already confirmed.
        series.setSeries({seriesWith("s1", "detected"), seriesWith("s2", "confirmed")});
        send(kReleasesFeed, listOf({releaseJson("a1", "t1")}));
        send(kInferredFeed, listOf({inferredJson("i1")}));
        send("accruals:listAccruals", accrualListJson(false));
        // q1 is a payment with the default suggestion. q2 is money coming in with no suggested
        // category, which the new-category test relies on.
        h.facade->review().setReviewPending({queueItem("q1", -42.5), queueItem("q2", 1200, "")});
        // The loaded flag is separate from the rows, so setting the rows alone would not mark the
        // queue as loaded.
        h.facade->review().setReviewPendingHasLoaded(true);
        h.facade->review().setReviewTransferSuggestions({transfer("o1"), transfer("o2", "Savings transfer", "TO SAVINGS")});
        services.recent = {autoFiled("c1", "2025-03-14", -4.5), autoFiled("c2", "2025-03-12", -62.1, "household_history"),
                           autoFiled("c3", "2025-03-09", 1250, "bank_confident")};
        // c4 goes in at the end and is then edited through back(), so nothing may be added between
        // these lines.
        services.recent.push_back(autoFiled("c4", "2025-03-08", -240, "bank_confident"));
        services.recent.back().description = "Gadget World";
        services.recent.back().category.edit().id = "cat_gadgets";
        services.recent.back().category.edit().name = "Gadgets";
        // The second-look charge repeats c4's id, amount, description and category. Keep the two
        // in step, since the full-household test expects a second look to exist.
        send("review:getSecondLook", secondLookJson({}, {lookChargeJson("c4", -240, "Gadget World", "cat_gadgets", "Gadgets")}));
        // Index 2 is c3, because c4 was added after it. Putting a row in front would give the
        // payroll texts to the wrong one.
        services.recent[2].description = "Acme payroll";
        services.recent[2].category.edit().name = "Paycheck";
        services.recent[2].category.edit().icon = records::Text("\U0001F4B0");
        // Called once the faked services are filled, so the page sees the whole household in one
        // update.
        page->servicesChanged();
        // r1 is appended before r2, so r1 is the older receipt and the first to be pushed out of
        // the trail.
        page->appendReceipt(InboxReceipt{"r1", InboxReceipt::Kind::Confirmed, "Blue Bottle", "Dining", -6.75});
        page->appendReceipt(InboxReceipt{"r2", InboxReceipt::Kind::Transfer, "Card payment", "Linked as a transfer", 420});
    }

    // The window gets the page, the shell and the forms as bare object pointers and owns none of
    // them. The caller owns the window and must drop it before the fixture ends.
    std::unique_ptr<QuickViewWindow> showPage(QSize size)
    {
        auto view = std::make_unique<QuickViewWindow>(
            "import Fenlark.Inbox\nInboxPageContent {}\n",
            QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject *>(page.get())},
                        {QStringLiteral("shell"), QVariant::fromValue<QObject *>(&shell)},
                        {QStringLiteral("forms"), QVariant::fromValue<QObject *>(&forms)}},
            size, QStringLiteral(INBOX_RENDER_DIR));
        // Lets the first layout finish, so that a lookup right after this call does not miss items
        // still being made.
        QuickViewWindow::settle();
        return view;
    }

    // The page at both sizes in both schemes, each render checked for `objectName` first.
    void renderAll(const char *scene, const char *objectName, const std::function<void(QuickViewWindow &)> &check = {})
    {
        // Two schemes times two sizes make four renders, each in a new window on the same page
        // model. State set on the page before the call therefore holds for all four.
        for (const char *scheme : {"light", "dark"}) {
            // The theme belongs to the shared environment and not to the window, so it is set
            // before the window is made.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // Declared before the window, so warnings raised while the QML is being created
                // are caught as well.
                fenlark::testing::ViewWarnings log;
                auto shown = showPage(size);
                QuickViewWindow &view = *shown;
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                // The default is an empty function, and calling one throws, so it is tested first.
                if (check)
                    check(view);
                // The name carries scene, scheme and size, so no render overwrites another: the
                // full scene in dark at the small size becomes inbox-page-full-dark-960x640.png.
                EXPECT_TRUE(view.save(QStringLiteral("inbox-page-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
                // Read while the window is still open, after the scene's own check and the saved
                // picture, so warnings from those steps count too.
                EXPECT_EQ(log.text(), "") << scene << " " << scheme;
            }
        }
        // The environment outlives the test, so the scheme is put back; otherwise later tests that
        // open their own window would start in dark. The checks above are EXPECTs, so a failed one
        // does not skip this line.
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    }

    // From here on the declaration order is the build order, and destruction runs backwards. A
    // member may use only those above it: the settings need the folder, the toaster needs the
    // timers, and the lane models need the shell, the toaster and the day.
    QTemporaryDir dir;
    // An ini file in a temporary folder keeps the run away from the user's own settings and starts
    // each test with none stored.
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    // Shared by the toaster, the day clock and the rules editor, so they all run on one fake time.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    FakeInboxPageServices services;
    PageSeriesList series;
    InboxStore store{InboxStore::Dependencies{[] { return FacadeHarness::day(2025, 3, 15); }}};
    shell::AuthenticatedShell shell{shell::AuthenticatedShell::Dependencies{}};
    shell::SettingsToaster toaster{timers};
    platform::DayClock formsDay{{[] { return QDateTime(QDate(2025, 3, 15), QTime(12, 0)); }, timers}};
    transactionforms::TransactionForms forms{h.facade.get(), formsDay};
    // Must stay above the lane, queue and second-look models, whose initialisers read it.
    std::function<std::chrono::system_clock::time_point()> today = [] { return FacadeHarness::day(2025, 3, 15); };
    lanes::TransfersLaneModel transfers{{h.facade.get(), &toaster, today}};
    lanes::RecurringLaneModel recurringLane{{h.facade.get(), &series, shell.navigator(), &toaster, today}};
    lanes::SetAsidesLaneModel setAsides{{h.facade.get(), &store, &toaster, today}};
    InboxQueueStateHolder queueState;
    InboxQueueSectionModel queue{*h.facade, &queueState, &toaster, today};
    RefileRunKeeper runs;
    SecondLookSectionModel secondLook{{h.facade.get(), &toaster, &runs, shell.navigator(), &h.facade->review(), today}};
    // Empty until the constructor's body fills it. As the last member it is destroyed first, while
    // everything it points to still exists.
    std::unique_ptr<PageModel> page;
};

TEST_F(InboxPageViewTest, Loading)
{
    // Nothing is loaded beyond what the constructor does, so this checks that the page's frame is
    // there before any data arrives.
    renderAll("loading", "review-inbox");
}

TEST_F(InboxPageViewTest, FullHouseholdInOneOrTwoColumns)
{
    loadHousehold();
    renderAll("full", "receipt-trail", [this](QuickViewWindow &view) {
        // The arrangement is read from the model, so this also shows that the window's width has
        // reached it: 1440 gives two columns and 960 gives one.
        EXPECT_EQ(page->arrangement(), view.window.width() >= 1280 ? PageModel::Arrangement::TwoColumns
                                                                     : PageModel::Arrangement::SingleColumn);
        for (const char *slot : {"inbox-queue-slot", "inbox-transfers-slot", "inbox-recurring-slot", "inbox-setasides-slot"})
            EXPECT_TRUE(view.findAny(QString::fromLatin1(slot))) << slot;
        for (const char *lane : {"inbox-transfers-lane", "inbox-recurring-lane", "inbox-setasides-lane", "inbox-queue-section"})
            EXPECT_TRUE(view.find(QString::fromLatin1(lane))) << lane << " in its slot";
        // Rests on the charge for c4 in the loaded household; without that reply there would be
        // nothing to look at again.
        EXPECT_TRUE(page->hasSecondLook());
        EXPECT_TRUE(view.find(QStringLiteral("inbox-auto-c3")));
        EXPECT_TRUE(view.find(QStringLiteral("inbox-rules-count")));
    });
}

// A viewer's page shows every lane's work and offers none of it: no lane's confirm or dismiss,
// no queue actions or selection, no rules editor.
TEST_F(InboxPageViewTest, AViewerSeesTheWorkWithoutItsActions)
{
    // Set before the household is loaded, because the servicesChanged() at the end of the loading
    // is what passes it on to the page.
    services.readOnly = true;
    loadHousehold();
    EXPECT_FALSE(page->canEdit());
    renderAll("viewer", "inbox-queue-section", [](QuickViewWindow &view) {
        EXPECT_TRUE(view.find(QStringLiteral("inbox-transfers-lane")));
        // These names must match what an editor's page would show for o1 and s1. An absent item
        // passes here, so a renamed control or id would make the check pass without testing
        // anything.
        for (const char *write : {"inbox-lane-confirm-o1", "inbox-lane-dismiss-o1", "inbox-lane-confirm-s1", "inbox-queue-confirm-button",
                                  "inbox-queue-transfer-button", "inbox-queue-split-button", "inbox-queue-select-all",
                                  "inbox-queue-row-checkbox", "inbox-rules-row"})
            EXPECT_FALSE(view.find(QLatin1String(write))) << write << " is offered";
    });
}

TEST_F(InboxPageViewTest, EmptyHousehold)
{
    loadEmpty();
    renderAll("empty", "inbox-summary-card", [](QuickViewWindow &view) {
        EXPECT_FALSE(view.find(QStringLiteral("inbox-lane-sections"))) << "no lane has work";
        EXPECT_FALSE(view.find(QStringLiteral("inbox-rules-count"))) << "no rules: no count";
    });
}

TEST_F(InboxPageViewTest, OneLaneChosenWithNothingInIt)
{
    loadEmpty();
    // The filter is what makes the difference from the empty household: under All a lane without
    // work is left out, while a chosen one shows its empty text.
    page->setFilter(InboxFilter::Transfers);
    renderAll("transfers", "inbox-transfers-empty", [](QuickViewWindow &view) {
        EXPECT_FALSE(view.find(QStringLiteral("inbox-auto-categorized")));
    });
}

TEST_F(InboxPageViewTest, ASetAsideOpensItsEditPanel)
{
    loadHousehold();
    AccrualItem accrual;
    accrual.id = "acc-1";
    accrual.name = "Car insurance";
    accrual.categoryId = "cat_ins";
    accrual.status = "active";
    accrual.frequency = "annual";
    accrual.intervalMonths = 12;
    accrual.expectedAmount = 600;
    accrual.nextDueDate = "2026-03-04";
    // Agrees with the fields above: 600 spread over 12 months is 50 a month.
    accrual.monthlyAccrual = 50;
    // Opens the panel through the model and not by a click. The open panel is the page's state, so
    // it is there again in each of the four windows.
    page->editAccrual(accrual);
    renderAll("setaside-panel", "inbox-setaside-panel-slot");
}

TEST_F(InboxPageViewTest, ANewCategoryForAnIncomeRowLocksItsType)
{
    loadHousehold();
    // q2 is the row with money coming in and no suggestion, and "Income" is spelled exactly as the
    // page's rules need it for the income type.
    page->requestAddCategory(QStringLiteral("q2"), 0, QStringLiteral("Side gig"), QStringLiteral("Income"));
    renderAll("new-category", "inbox-new-category-panel");
}

TEST_F(InboxPageViewTest, TheRulesEditorTakesThePlaceOfTheList)
{
    loadHousehold();
    // Changed after the household was loaded, so the page has to be told a second time.
    services.showingRules = true;
    page->servicesChanged();
    renderAll("rules", "review-rules", [](QuickViewWindow &view) {
        EXPECT_TRUE(view.find(QStringLiteral("inbox-rules-slot")));
        // The editor replaces the list and does not lie over it, so the list's item must be gone.
        EXPECT_FALSE(view.find(QStringLiteral("review-inbox")));
    });
}

TEST_F(InboxPageViewTest, TheRowsAndFiguresReachTheModel)
{
    loadHousehold();
    fenlark::testing::ViewWarnings log;
    auto shown = showPage(QSize(1440, 900));
    QuickViewWindow &view = *shown;
    view.click(view.find(QStringLiteral("inbox-rules-row")));
    EXPECT_TRUE(services.showingRules);
    // The click has really opened the editor, which takes the place of the list. It is closed by
    // hand here, or the rows clicked next would not be on screen.
    services.showingRules = false;
    page->servicesChanged();
    view.settle();

    view.click(view.find(QStringLiteral("inbox-auto-c1")));
    // Compares the whole list, so a second opening from one click would fail as well as a wrong
    // path.
    EXPECT_EQ(services.opened, std::vector<QString>{"/transactions?transaction=c1"});
    // The action's name does not say which section it belongs to, so the search starts from the
    // auto-categorized section.
    view.click(view.find(QStringLiteral("sectionAction"), view.find(QStringLiteral("inbox-auto-categorized"))));
    EXPECT_EQ(services.transactionsShown, 1);
    EXPECT_EQ(log.text(), "");
}

// With motion on, the oldest receipts pushed out of the trail by two that come together each
// fade out before they go.
TEST_F(InboxPageViewTest, ReceiptsPushedOutTogetherEachFadeOut)
{
    // The household brings r1 and r2, and the loop adds three more. The trail is then exactly full
    // at five, with nothing pushed out yet.
    loadHousehold();
    for (const char *id : {"r3", "r4", "r5"})
        page->appendReceipt(InboxReceipt{id, InboxReceipt::Kind::Confirmed, "Corner shop", "Groceries", -12});
    fenlark::testing::ViewWarnings log;
    // Made before the window, so motion is already on when the rows are created and stays on until
    // the window has closed.
    const fenlark::testing::MotionOn motion;
    auto shown = showPage(QSize(1440, 900));
    QuickViewWindow &view = *shown;
    view.settle();
    fenlark::testing::LeavingRows leaving;
    // The two oldest rows are watched before anything pushes them out, since they could not be
    // looked up once gone. A missing row ends the test here and is not handed to the watcher.
    for (const char *id : {"r1", "r2"}) {
        QQuickItem *row = view.find(QStringLiteral("inbox-receipt-") + QLatin1String(id));
        ASSERT_TRUE(row) << id;
        leaving.watch(row, QLatin1String(id));
    }
    // Both receipts are added without settling in between, so the two departures overlap: r6
    // pushes out r1, and r7 pushes out r2.
    page->appendReceipt(InboxReceipt{"r6", InboxReceipt::Kind::Confirmed, "Bakery", "Dining", -4});
    page->appendReceipt(InboxReceipt{"r7", InboxReceipt::Kind::Transfer, "Card payment", "Linked as a transfer", 80});
    view.settle();
    // Has to come before the fade check, which means little until both rows have left; a timeout
    // therefore ends the test.
    ASSERT_TRUE(leaving.waitUntilGone()) << "receipts pushed out stay";
    EXPECT_EQ(leaving.notFaded(), std::vector<std::string>()) << "these went at once";
    EXPECT_TRUE(view.find(QStringLiteral("inbox-receipt-r7")));
    EXPECT_EQ(log.text(), "");
}

} // namespace
} // namespace fenlark::inbox::testing
