// The recurring page's model over the series store on a fake client: its states and retry, the
// empty page, the filter and its fallback, the calendar pill, the main view kept in the settings,
// a link's request for the calendar, the side panel's route, midnight, the reconnect of a store
// of its own, what the sections and the calendar are given, and the rows' actions reaching the
// panel and the confirmations.
#include "RecurringFixtures.h"
#include "RecurringPageFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/recurring/calendar/page/RecurringCalendarModel.h"
#include "features/recurring/dialogs/page/RecurringConfirmations.h"
#include "features/recurring/page/RecurringPageModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "platform/core/DayClock.h"
#include "support/FakeHouseholdAccess.h"
#include "shell/SettingsToaster.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace fenlark::recurring::testing {
namespace {

using backend::testing::FacadeHarness;
using Model = RecurringPageModel;

// These dates sit around the fixture's today, 15 March 2025: rent falls five days ahead, phone on
// the day itself, so it is one midnight from stale, and water two weeks back with a status that is
// already missed. Moving the fixture's day means moving these too.
const std::string kBill = seriesJson("rent", "confirmed", "2025-03-20", R"(,"monthlyEquivalent":1800)");
const std::string kDueToday = seriesJson("phone", "confirmed", "2025-03-15", R"(,"monthlyEquivalent":60)");
const std::string kMissed = seriesJson("water", "missed", "2025-03-01", R"(,"monthlyEquivalent":40)");
const std::string kEnded = seriesJson("gym", "ended", "2024-11-01", R"(,"monthlyEquivalent":30)");
// A detection waits for the user's decision, so it carries no monthly amount here and is counted
// apart from the tracked series.
const std::string kDetected = seriesJson("new", "detected", "2025-03-25");

// Gives the pills' names in row order, so one comparison checks which pills are there and how they
// are ordered.
std::vector<QString> pillNames(const Model &model)
{
    std::vector<QString> names;
    for (const auto &p : model.pillModel().rows())
        names.push_back(p.name);
    return names;
}

// The page's model on a real store whose answers come from the harness. A test shows the page,
// pumps, then sends or fails the list, and reads the model. Members are built top to bottom and
// destroyed bottom to top, so the order below matters: the model is built from the services,
// settings, clock and store above it and must go before them, and the testers go before the models
// they watch.
class RecurringPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Runs after the member initializers, so the model exists but has not been shown. Fatal mode
    // ends the run at the first broken rule of the item model contract, such as a row count that
    // changes without its signals. A new item model of the page has to be added to this list to be
    // checked.
    RecurringPageModelTest()
    {
        // Every model of the page runs under the tester from before it has rows.
        auto *hero = qobject_cast<RecurringHeroModel *>(model->hero());
        auto *treemap = model->treemapSection();
        for (QObject *m : std::initializer_list<QObject *>{
                 model->pills(), hero->entries(), treemap->scopes(), treemap->treemap()->tiles(), treemap->treemap()->tooSmall(),
                 treemap->selectedRow()->rows(), model->listSection()->groups(), model->endedRows()->rows(), model->calendar()->weeks(),
                 model->calendar()->rows()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(qobject_cast<QAbstractItemModel *>(m),
                                                                         QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // Builds another page over the same store, settings and clock, which is how a test imitates a
    // restart. The dependencies are mostly plain pointers to the fixture's members, so a page made
    // here must not outlive the fixture. The flag says whether the page itself reloads its store
    // after a lost connection.
    std::unique_ptr<Model> makeModel(bool recovers = false)
    {
        Model::Dependencies d;
        d.services = &services;
        d.store = &store;
        d.settings = &settings;
        d.dayClock = &clock;
        d.timers = timers;
        d.recoversOnReconnect = recovers;
        return std::make_unique<Model>(std::move(d));
    }

    // Brings the page to its loaded state. Showing it starts the store, and the pump lets the list
    // query go out before the answer is sent.
    void showWith(const std::string &json)
    {
        model->setShown(true);
        pump();
        send(kList, json);
    }

    // The settings file lives in a directory of its own, so a test starts without a stored view
    // and leaves the user's settings alone. It is declared before the settings because they take
    // their path from it, and because they may still write when destroyed.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    // The clock reads this through its lambda, so a test moves time by assigning here. The page
    // learns of it at the next check of the clock.
    QDateTime now = QDateTime(QDate(2025, 3, 15), QTime(9, 0));
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    platform::DayClock clock{{[this] { return now; }, timers}};
    FakeRecurringPageServices services;
    // The store's day is fixed at 15 March and does not follow the time above. No household access
    // is given, and the page then allows edits, as the tests of stop and category picks rely on.
    RecurringStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
    // Built by a default initializer, so everything that makeModel reads must be declared above
    // this line.
    std::unique_ptr<Model> model = makeModel();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// Failed is a state for a page that has nothing to show. Once a list has arrived, the page keeps
// it and stays Loaded whatever a later query does.
TEST_F(RecurringPageModelTest, LoadingThenFailureThenTheListWhichAFailureLeavesOnScreen)
{
    EXPECT_EQ(model->state(), Model::State::Loading);
    model->setShown(true);
    pump();
    EXPECT_EQ(queries(kList), 1u) << "showing the page starts the store";
    fail(kList, "offline for now");
    EXPECT_EQ(model->state(), Model::State::Failed);
    EXPECT_FALSE(model->loadErrorMessage().isEmpty());
    EXPECT_EQ(model->loadErrorMessage(), store.loadErrorMessageText());

    // The retry goes through the store, which asks again: the count of list queries rises from one
    // to two.
    model->retry();
    pump();
    EXPECT_EQ(model->state(), Model::State::Loading) << "the store's reload clears the failure";
    EXPECT_EQ(queries(kList), 2u);
    send(kList, listJson({kBill}));
    EXPECT_EQ(model->state(), Model::State::Loaded);
    // The same failure that led to Failed above now changes nothing, because a list is held.
    fail(kList);
    EXPECT_EQ(model->state(), Model::State::Loaded) << "a later failure keeps the list";
}

// One page goes through the cases in turn, each list replacing the one before. The checks after
// the loop depend on the last case, which leaves one tracked and one ended series on the page.
TEST_F(RecurringPageModelTest, EmptyPageAndTheEndedSection)
{
    const struct
    {
        const char *name;
        std::string list;
        Model::MainArea area;
        bool showsEnded;
        bool toggle;
        // Null where the page is not empty, and the text is then not checked.
        const char *emptyStart;
    } cases[] = {
        {"nothing at all", listJson({}), Model::MainArea::Empty, false, false, "Nothing recurring yet."},
        {"only ended series", listJson({kEnded}), Model::MainArea::Empty, true, false, "Nothing is being tracked right now."},
        {"only a detection: not empty", listJson({kDetected}), Model::MainArea::Treemap, false, true, nullptr},
        {"tracked and ended", listJson({kBill, kEnded}), Model::MainArea::Treemap, true, true, nullptr},
    };
    model->setShown(true);
    pump();
    for (const auto &c : cases) {
        send(kList, c.list);
        EXPECT_EQ(model->mainArea(), c.area) << c.name;
        EXPECT_EQ(model->showsEnded(), c.showsEnded) << c.name;
        EXPECT_EQ(model->showsViewToggle(), c.toggle) << c.name;
        if (c.emptyStart) {
            EXPECT_TRUE(model->emptyText().startsWith(QString::fromUtf8(c.emptyStart))) << c.name;
        }
        // None of these lists has a stale series, so the stale pill is absent in each case, while
        // the other two stay even on an empty page.
        EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-calendar-toggle"})) << c.name;
    }
    // The number is the count of ended series, here only gym. The section starts folded.
    EXPECT_EQ(model->endedTitle(), QStringLiteral("Paused, archived & ended \u00B7 1"));
    EXPECT_FALSE(model->isEndedExpanded());
    model->toggleEnded();
    EXPECT_TRUE(model->isEndedExpanded());
    model->activatePill(Model::Calendar);
    EXPECT_FALSE(model->showsEnded()) << "the calendar has no ended section";
}

// The page holds two filters: the one the user chose, and the effective one that decides what is
// drawn. Stale can only be effective while some series is stale. Without one the page draws All,
// but remembers the choice.
TEST_F(RecurringPageModelTest, StaleFilterFallsBackAndReturns)
{
    showWith(listJson({kBill, kMissed}));
    // The stale pill sits between the other two, so the calendar's index depends on whether a
    // series is stale.
    EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-pill-stale", "recurring-calendar-toggle"}));
    EXPECT_EQ(model->pillModel().rows()[1].count, 1);
    model->activatePill(Model::Stale);
    EXPECT_EQ(model->effectiveFilter(), Model::Stale);
    EXPECT_EQ(idsOf(model->visibleSeries()), std::vector<std::string>{"water"});
    EXPECT_FALSE(model->showsEnded());

    // Water leaves the list, and with it the last stale series.
    send(kList, listJson({kBill}));
    EXPECT_EQ(model->filter(), Model::Stale) << "the choice is kept";
    EXPECT_EQ(model->effectiveFilter(), Model::All);
    // The pills mark the effective filter rather than the remembered one, so All is lit although
    // Stale is still the choice.
    EXPECT_TRUE(model->pillModel().rows()[0].isSelected);
    EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-calendar-toggle"}));
    EXPECT_EQ(idsOf(model->visibleSeries()), std::vector<std::string>{"rent"});

    send(kList, listJson({kBill, kMissed}));
    EXPECT_EQ(model->effectiveFilter(), Model::Stale) << "a stale series brings the stale view back";
}

// The calendar pill works as a toggle. The second press goes to All even though water is still
// stale and the earlier Stale filter would be possible.
TEST_F(RecurringPageModelTest, TheCalendarPillOpensTheCalendarAndGoesBackToAll)
{
    showWith(listJson({kBill, kMissed}));
    model->activatePill(Model::Stale);
    model->activatePill(Model::Calendar);
    EXPECT_EQ(model->mainArea(), Model::MainArea::Calendar);
    EXPECT_FALSE(model->showsViewToggle());
    // Index 2 is the calendar only because a stale series is present; without one it would be
    // index 1.
    EXPECT_TRUE(model->pillModel().rows()[2].isSelected);
    model->activatePill(Model::Calendar);
    EXPECT_EQ(model->effectiveFilter(), Model::All) << "not back to the filter chosen before";
}

// The choice between treemap and list is stored as text under one key and read by the next page
// built on the same settings.
TEST_F(RecurringPageModelTest, TheMainViewIsKeptInTheSettings)
{
    showWith(listJson({kBill}));
    EXPECT_EQ(model->viewChoice(), Model::ViewChoice::TreemapChoice) << "the default";
    model->setViewChoice(Model::ViewChoice::ListChoice);
    EXPECT_EQ(model->mainArea(), Model::MainArea::List);
    EXPECT_EQ(settings.value(QLatin1String(Model::viewSettingKey)).toString(), QStringLiteral("list"));
    // A value outside the enumeration is ignored, so the list chosen before stays.
    model->setViewChoice(Model::ViewChoice(7));
    EXPECT_EQ(model->viewChoice(), Model::ViewChoice::ListChoice) << "no other value is written";

    // The second page shares nothing with the first but the fixture's members, so the choice can
    // only have come through the settings.
    const auto restarted = makeModel();
    EXPECT_EQ(restarted->viewChoice(), Model::ViewChoice::ListChoice) << "a new page, as after a restart, keeps the choice";

    // Text that is not an exact known value gives the default. The comparison is case sensitive:
    // "LIST" is not "list".
    for (const char *stored : {"tiles", "", "LIST"}) {
        settings.setValue(QLatin1String(Model::viewSettingKey), QString::fromLatin1(stored));
        // A new page is built for each stored text, so what is checked is how a starting page
        // reads it.
        EXPECT_EQ(makeModel()->viewChoice(), Model::ViewChoice::TreemapChoice) << '"' << stored << '"';
    }
}

// The request is a flag held by the services. The page takes it only while shown, and clears it on
// taking it, so one link opens the calendar once.
TEST_F(RecurringPageModelTest, ALinksRequestForTheCalendarIsTakenWhenShown)
{
    services.calendarRequested = true;
    model->servicesChanged();
    EXPECT_TRUE(services.calendarRequested) << "not before the page shows";
    // Showing the page is enough to take the waiting request; no further change of the services is
    // needed.
    model->setShown(true);
    EXPECT_FALSE(services.calendarRequested);
    EXPECT_EQ(model->effectiveFilter(), Model::Calendar);

    // This press leaves the calendar for All, so the check below proves that the new request
    // opened it again.
    model->activatePill(Model::Calendar);
    services.calendarRequested = true;
    model->servicesChanged();
    EXPECT_EQ(model->effectiveFilter(), Model::Calendar) << "a later request while shown";
    EXPECT_FALSE(services.calendarRequested);
}

// The panel's route is a mode and a series id, joined in its key. Opening another panel replaces
// the route, and the route is dropped when its series is no longer in the list.
TEST_F(RecurringPageModelTest, PanelRoutesAndTheirSeriesLeaving)
{
    showWith(listJson({kBill, kMissed, kEnded}));
    QSignalSpy panel(model.get(), &Model::panelChanged);
    model->openEditPanel(QStringLiteral("rent"));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::Edit);
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-rent"));
    model->openLinkPanel(QStringLiteral("rent"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("link-rent"));
    // Rent cannot be linked to itself and the ended gym is not offered, which leaves water.
    EXPECT_EQ(idsOf(model->linkCandidates()), std::vector<std::string>{"water"});
    model->openEditPanel(QStringLiteral("nobody"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("link-rent")) << "an unknown id opens nothing";
    model->selectCalendarSeries(QStringLiteral("gym"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-gym")) << "any status";
    // The calendar treats an unknown id differently from the edit route above: it closes the open
    // panel, where the edit route leaves it alone.
    model->selectCalendarSeries(QStringLiteral("nobody"));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::None) << "a calendar id of no series closes the panel";
    // The four are edit rent, link rent, edit gym and the close. The unknown id on the edit route
    // changed nothing and so sent no signal.
    EXPECT_EQ(panel.count(), 4);

    model->openEditPanel(QStringLiteral("water"));
    // This list drops gym but keeps water. A new list alone does not close the panel.
    send(kList, listJson({kBill, kMissed}));
    EXPECT_EQ(model->panelSeriesId(), QStringLiteral("water")) << "still listed";
    send(kList, listJson({kBill}));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::None) << "its series left the list";
    model->openEditPanel(QStringLiteral("rent"));
    model->closePanel();
    EXPECT_EQ(model->panelKey(), QString());
}

// Phone is confirmed and due on 15 March, so it is not stale on that day and is stale from the
// 16th. Staleness thus follows from the date as well as from a missed status.
TEST_F(RecurringPageModelTest, MidnightTurnsTodaysSeriesStale)
{
    showWith(listJson({kDueToday}));
    EXPECT_EQ(model->todayKey(), QStringLiteral("2025-03-15"));
    EXPECT_TRUE(model->heroModel().values().staleText.isEmpty());
    now = QDateTime(QDate(2025, 3, 16), QTime(0, 0, 1));
    // Assigning the time does not notify anyone; the check makes the clock compare days and tell
    // the page. No new list is sent, so the page works its figures out again from the series it
    // holds.
    clock.check();
    EXPECT_EQ(model->todayKey(), QStringLiteral("2025-03-16"));
    EXPECT_EQ(model->heroModel().values().staleText, QStringLiteral(" \u00B7 1 stale"));
    ASSERT_EQ(model->treemapSection()->input().figures.tiles.size(), 1u);
    EXPECT_TRUE(model->treemapSection()->input().figures.tiles[0].isStale) << "its tile says so";
}

// A page whose store is its own reloads it when the connection returns. A page on the session's
// store leaves that alone and must not add a query of its own.
TEST_F(RecurringPageModelTest, AStoreOfItsOwnRecoversWhenTheConnectionComesBack)
{
    for (const bool recovers : {true, false}) {
        model = makeModel(recovers);
        model->setShown(true);
        pump();
        fail(kList);
        // Queries are counted over the whole test, so each pass compares with the count at this
        // point: one more with its own store, none otherwise.
        const std::size_t before = queries(kList);
        services.connected = false;
        model->servicesChanged();
        services.connected = true;
        model->servicesChanged();
        // A repeated notice with the connection unchanged must not query again. Only the step from
        // disconnected to connected counts.
        model->servicesChanged();
        pump();
        EXPECT_EQ(queries(kList), before + (recovers ? 1 : 0)) << (recovers ? "own store" : "the session's store");
        model->setShown(false);
    }
}

// The pointer to the Inbox depends only on the number of detections in the list: hidden at none,
// singular at one, plural at two.
TEST_F(RecurringPageModelTest, DetectionsPointerAndTheInbox)
{
    showWith(listJson({kBill, kDetected}));
    EXPECT_TRUE(model->showsDetections());
    EXPECT_EQ(model->detectionsTitle(), QStringLiteral("1 new detection waiting in the Inbox"));
    send(kList, listJson({kDetected, seriesJson("new2", "detected")}));
    EXPECT_EQ(model->detectionsTitle(), QStringLiteral("2 new detections waiting in the Inbox"));
    model->openInbox();
    EXPECT_EQ(services.inboxOpened, 1);
    send(kList, listJson({kBill}));
    EXPECT_FALSE(model->showsDetections());
}

// Follows one list into the treemap, list and ended sections, then changes scope and selection.
// The tv series carries a negative monthly amount, unlike the others, to check that the tiles go
// by its size.
TEST_F(RecurringPageModelTest, SectionsGetTheirFiguresAndTheScopeResetsTheSelection)
{
    const std::string tv = R"({"_id":"tv","matchKind":"merchant","matchValue":"tv","displayName":"Streamly","direction":"outflow",)"
                           R"("kind":"subscription","cadence":"monthly","cadenceLabel":"Monthly","monthlyEquivalent":-15.49,)"
                           R"("expectedAmount":15.49,"amountTolerance":1,"lastSeenDate":"2025-02-15","nextExpectedDate":"2025-03-15",)"
                           R"("occurrenceCount":3,"confidence":1,"status":"confirmed"})";
    showWith(listJson({tv, kBill, kEnded}));
    treemap::RecurringTreemapSectionModel &section = *model->treemapSection();
    // These read the section anew on each call, so they give the state after the latest change.
    const auto scopeInUse = [&] { return section.input().scope; };
    const auto share = [&] { return section.selectedRow()->rows()->value(0, "perMonthText").toString(); };
    // Besides all, only kinds with a tracked series become scopes: rent is a bill and tv a
    // subscription.
    EXPECT_EQ(section.input().scopes, (std::vector<std::string>{"all", "bill", "subscription"}));
    EXPECT_EQ(section.treemap()->items().size(), 2u);
    // The sum is 1800 + 15.49. The sign of tv is dropped, and the ended gym takes no part.
    EXPECT_DOUBLE_EQ(section.input().figures.tileTotal, 1815.49) << "a signed outflow still tiles";
    // With nothing picked, the larger tile is selected, although tv comes first in the list.
    EXPECT_EQ(section.treemap()->selectedId(), QStringLiteral("rent"));
    // Rent's share is 1800 of 1815.49, which is 99.1 percent and shown as 99.
    EXPECT_EQ(share(), QStringLiteral("99% of outflow"));
    ASSERT_EQ(model->endedRows()->rows()->count(), 1);
    EXPECT_EQ(model->endedRows()->rows()->value(0, "seriesId").toString(), QStringLiteral("gym"));
    EXPECT_FALSE(model->endedRows()->rows()->value(0, "showsDivider").toBool()) << "the last row has none";
    EXPECT_EQ(model->listSection()->groups()->count(), 0) << "only the area on screen is made";
    model->setViewChoice(Model::ViewChoice::ListChoice);
    // One group for bills and one for subscriptions, made once the list is the view on screen.
    EXPECT_EQ(model->listSection()->groups()->count(), 2);
    model->setViewChoice(Model::ViewChoice::TreemapChoice);

    model->selectTile(QStringLiteral("tv"));
    EXPECT_EQ(section.treemap()->selectedId(), QStringLiteral("tv"));
    // The bill scope has no tile for tv, so the pick is dropped and the section selects rent
    // again. Rent is now 1800 of 1800, hence the 100 percent below.
    model->setScope(QStringLiteral("bill"));
    EXPECT_EQ(scopeInUse(), "bill");
    EXPECT_EQ(model->selectedTileId(), QString()) << "a new scope clears the choice";
    EXPECT_EQ(section.treemap()->selectedId(), QStringLiteral("rent"));
    EXPECT_EQ(share(), QStringLiteral("100% of bills"));

    // No bill is left to show. As with the filter, the page keeps the chosen scope but hands the
    // section one that it can draw.
    send(kList, listJson({tv}));
    EXPECT_EQ(model->scope(), QStringLiteral("bill")) << "kept, and ignored while no bill is visible";
    EXPECT_EQ(scopeInUse(), "all");
}

// The open panel is the single source of the mark. Each place that can show its series, whether
// treemap row, list group, ended row or calendar row, has to follow when the panel opens, moves or
// closes.
TEST_F(RecurringPageModelTest, TheOpenPanelsSeriesIsMarkedInTheRowsAndTheCalendar)
{
    showWith(listJson({kBill, kMissed, kEnded}));
    // The store's answer for March arrives while the treemap is on screen, and the calendar shows
    // it once its pill is pressed further down.
    send(kCalendar, R"([{"seriesId":"water","name":"water","date":"2025-03-02","amount":40,"direction":"outflow"},)"
                    R"({"seriesId":"rent","name":"rent","date":"2025-03-20","amount":1800,"direction":"outflow"}])",
         R"({"month":"2025-03"})");
    // Collects the ids of the marked rows by role name. A null owner gives an empty list, which
    // fails a comparison with an expected id instead of crashing.
    const auto selected = [](treemap::RecurringSeriesRowsModel *owner) {
        const listmodel::KeyedListModel *rows = owner ? owner->rows() : nullptr;
        QStringList ids;
        for (int r = 0; rows && r < rows->count(); ++r)
            if (rows->value(r, "isSelected").toBool())
                ids << rows->value(r, "seriesId").toString();
        return ids;
    };
    const auto calendarSelected = [&] {
        QStringList ids;
        for (const RecurringCalendarRow &row : model->calendar()->rowModel().rows())
            if (row.isSelected)
                ids << QString::fromStdString(row.seriesId.str());
        return ids;
    };

    model->openEditPanel(QStringLiteral("rent"));
    EXPECT_EQ(selected(model->treemapSection()->selectedRow()), QStringList{QStringLiteral("rent")});
    model->setViewChoice(Model::ViewChoice::ListChoice);
    EXPECT_EQ(selected(model->listSection()->rowsOf(QStringLiteral("bill"))), QStringList{QStringLiteral("rent")});
    // The link panel marks its series just as the edit panel does. The mark moves from rent to
    // gym, so the bill group has none left.
    model->openLinkPanel(QStringLiteral("gym"));
    EXPECT_EQ(selected(model->endedRows()), QStringList{QStringLiteral("gym")});
    EXPECT_TRUE(selected(model->listSection()->rowsOf(QStringLiteral("bill"))).isEmpty());

    model->closePanel();
    model->activatePill(int(RecurringFilter::Calendar));
    ASSERT_EQ(model->calendar()->rowModel().rowCount(), 2) << "the calendar reads the store's month";
    EXPECT_TRUE(calendarSelected().isEmpty());
    // A calendar event opens its series' edit panel, and the calendar marks it.
    model->calendar()->select(QStringLiteral("water"));
    // The selection travels from the calendar to the page, which opens the panel, and the panel
    // then marks the row.
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-water"));
    EXPECT_EQ(model->panelItem().toMap().value(QStringLiteral("seriesId")).toString(), QStringLiteral("water"));
    EXPECT_EQ(calendarSelected(), QStringList{QStringLiteral("water")});
    model->closePanel();
    EXPECT_FALSE(model->panelItem().isValid());
    EXPECT_TRUE(calendarSelected().isEmpty());
}

// Two columns start at exactly 1280. The width is neither rounded nor ignored for a small change:
// 1279.6 is only 0.4 below the limit, yet it must give one column.
TEST_F(RecurringPageModelTest, TheWindowsWidthPairsTheListsGroups)
{
    showWith(listJson({kBill}));
    model->setWindowWidth(1279);
    EXPECT_FALSE(model->listSection()->values().isTwoColumns);
    model->setWindowWidth(1280);
    EXPECT_TRUE(model->listSection()->values().isTwoColumns);
    // A closing side panel's last animation step is under a point.
    model->setWindowWidth(1279.6);
    EXPECT_FALSE(model->listSection()->values().isTwoColumns);
    model->setWindowWidth(1280);
    EXPECT_TRUE(model->listSection()->values().isTwoColumns);
}

// A stop is asked first and carried out on the answer. It closes the panel only if the panel is on
// the stopped series.
TEST_F(RecurringPageModelTest, ARowsStopOpensItsConfirmationAndAStopClosesItsPanel)
{
    showWith(listJson({kBill, kMissed}));
    RecurringConfirmations *confirmations = model->confirmations();
    ASSERT_TRUE(confirmations);
    model->openEditPanel(QStringLiteral("rent"));

    model->askToStop(QStringLiteral("nobody"));
    EXPECT_FALSE(confirmations->stopDialog()->isOpen()) << "no series, no question";
    model->askToStop(QStringLiteral("water"));
    ASSERT_TRUE(confirmations->stopDialog()->isOpen());
    EXPECT_EQ(confirmations->stopDialog()->values().title, QStringLiteral("Stop tracking water?"));
    // Button 1 confirms. The first pump sends the request, the reply answers it with the series
    // id, and the second pump lets the result reach the page.
    confirmations->stopDialog()->press(1);
    pump();
    reply("recurring:dismissSeries", R"("water")");
    pump();
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-rent")) << "a panel on another series stays";
    EXPECT_EQ(model->toaster()->title(), QStringLiteral("Stopped tracking")) << "the page's toaster";
    EXPECT_EQ(model->toaster()->description(), QStringLiteral("water won't be suggested again."));

    // No new list is sent after this stop, so rent is still listed and the panel closes because of
    // the stop itself.
    model->askToStop(QStringLiteral("rent"));
    confirmations->stopDialog()->press(1);
    pump();
    reply("recurring:dismissSeries", R"("rent")");
    pump();
    EXPECT_EQ(model->panelMode(), Model::PanelMode::None) << "the stopped series' panel closes";
}

// The page turns both ids into names before it asks, so an id it cannot find opens no dialog.
TEST_F(RecurringPageModelTest, ARowsCategoryPickAsksWithTheSeriesAndCategoryNames)
{
    services.cats = {category("c1", "Housing"), category("c2", "Utilities")};
    // The page has to be told that the services changed before it can be expected to know the new
    // categories.
    model->servicesChanged();
    showWith(listJson({kBill}));
    RecurringConfirmations *confirmations = model->confirmations();
    model->pickCategory(QStringLiteral("rent"), QStringLiteral("gone"));
    EXPECT_FALSE(confirmations->categoryDialog()->isOpen()) << "an unknown category asks nothing";
    // Picked in a row's chip, as the rows report it.
    Q_EMIT model->listSection()->categoryPicked(QStringLiteral("rent"), QStringLiteral("c2"));
    ASSERT_TRUE(confirmations->categoryDialog()->isOpen());
    EXPECT_EQ(confirmations->categoryDialog()->values().title, QStringLiteral("Set rent to Utilities?"));
    // The dialog opens before the number of affected transactions is known, and no answer is sent
    // here, so it stays at checking.
    EXPECT_EQ(confirmations->categoryState(), RecurringConfirmations::CategoryState::Checking);
}

// A viewer reads the series, opens the edit panel on one, and is offered no link, stop or
// category pick: the rows say so, and the page asks no confirmation and opens no link panel.
// Becoming a writer offers them again; a writer made a viewer loses an open link panel.
TEST_F(RecurringPageModelTest, AViewerIsOfferedNoWriteOfTheRows)
{
    // Access starts read-only. It is declared before the store that holds its address, and the
    // store before the page, so each outlives its user.
    fenlark::testing::FakeHouseholdAccess access(true);
    RecurringStore viewerStore{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }, &access}};
    services.cats = {category("c1", "Housing"), category("c2", "Utilities")};
    Model::Dependencies d;
    d.services = &services;
    d.store = &viewerStore;
    d.settings = &settings;
    d.dayClock = &clock;
    d.timers = timers;
    Model page(std::move(d));
    page.setShown(true);
    pump();
    send(kList, listJson({kBill, kMissed, kEnded}));
    // The ended rows are unfolded so that there is a row to ask for a picker.
    page.toggleEnded();

    EXPECT_FALSE(page.canEdit());
    EXPECT_FALSE(page.endedRows()->canEdit());
    EXPECT_FALSE(page.treemapSection()->selectedRow()->canEdit());
    // Row 0 must exist, so that the null picker below is down to the access and not to a missing
    // row.
    ASSERT_FALSE(page.endedRows()->inputs().empty());
    EXPECT_EQ(page.endedRows()->makePicker(0), nullptr) << "no category picker";
    // The page itself refuses these three, so a call that gets past the rows has no effect either.
    page.askToStop(QStringLiteral("water"));
    page.pickCategory(QStringLiteral("rent"), QStringLiteral("c2"));
    page.openLinkPanel(QStringLiteral("rent"));
    EXPECT_FALSE(page.confirmations()->stopDialog()->isOpen());
    EXPECT_FALSE(page.confirmations()->categoryDialog()->isOpen());
    EXPECT_EQ(page.panelMode(), Model::PanelMode::None);
    page.openEditPanel(QStringLiteral("rent"));
    EXPECT_EQ(page.panelKey(), QStringLiteral("edit-rent")) << "the series is still shown";

    // The change of access reaches the page and its rows with no new list and no call to
    // servicesChanged.
    access.setReadOnly(false);
    EXPECT_TRUE(page.canEdit());
    EXPECT_TRUE(page.endedRows()->canEdit());
    EXPECT_NE(page.endedRows()->makePicker(0), nullptr);
    page.openLinkPanel(QStringLiteral("rent"));
    EXPECT_EQ(page.panelKey(), QStringLiteral("link-rent"));
    page.askToStop(QStringLiteral("water"));
    EXPECT_TRUE(page.confirmations()->stopDialog()->isOpen());

    access.setReadOnly(true);
    EXPECT_EQ(page.panelMode(), Model::PanelMode::None) << "the link panel closes";
}

} // namespace
} // namespace fenlark::recurring::testing
