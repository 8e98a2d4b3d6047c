// The recurring page's model over the series store on a fake client: its states and retry, the
// empty page, the filter and its fallback, the calendar pill, the main view kept in the settings,
// a link's request for the calendar, the side panel's route, midnight, the reconnect of a store
// of its own, and what the sections are given.
#include "RecurringFixtures.h"
#include "RecurringPageFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/recurring/page/RecurringPageModel.h"
#include "features/recurring/store/RecurringStore.h"
#include "platform/core/DayClock.h"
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

const std::string kBill = seriesJson("rent", "confirmed", "2025-03-20", R"(,"monthlyEquivalent":1800)");
const std::string kDueToday = seriesJson("phone", "confirmed", "2025-03-15", R"(,"monthlyEquivalent":60)");
const std::string kMissed = seriesJson("water", "missed", "2025-03-01", R"(,"monthlyEquivalent":40)");
const std::string kEnded = seriesJson("gym", "ended", "2024-11-01", R"(,"monthlyEquivalent":30)");
const std::string kDetected = seriesJson("new", "detected", "2025-03-25");

std::vector<QString> pillNames(const Model &model)
{
    std::vector<QString> names;
    for (const auto &p : model.pillModel().rows())
        names.push_back(p.name);
    return names;
}

class RecurringPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    RecurringPageModelTest()
    {
        // Every model of the page runs under the tester from before it has rows.
        auto *sections = qobject_cast<RecurringSectionInputs *>(model->sections());
        auto *hero = qobject_cast<RecurringHeroModel *>(model->hero());
        for (QObject *m : {model->pills(), hero->entries(), sections->tiles(), sections->listGroups(), sections->calendarLooks()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(qobject_cast<QAbstractItemModel *>(m),
                                                                         QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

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

    void showWith(const std::string &json)
    {
        model->setShown(true);
        pump();
        send(kList, json);
    }

    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    QDateTime now = QDateTime(QDate(2025, 3, 15), QTime(9, 0));
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    platform::DayClock clock{{[this] { return now; }, timers}};
    FakeRecurringPageServices services;
    RecurringStore store{{h.facade.get(), [] { return FacadeHarness::day(2025, 3, 15); }}};
    std::unique_ptr<Model> model = makeModel();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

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

    model->retry();
    pump();
    EXPECT_EQ(model->state(), Model::State::Loading) << "the store's reload clears the failure";
    EXPECT_EQ(queries(kList), 2u);
    send(kList, listJson({kBill}));
    EXPECT_EQ(model->state(), Model::State::Loaded);
    fail(kList);
    EXPECT_EQ(model->state(), Model::State::Loaded) << "a later failure keeps the list";
}

TEST_F(RecurringPageModelTest, EmptyPageAndTheEndedSection)
{
    const struct
    {
        const char *name;
        std::string list;
        Model::MainArea area;
        bool showsEnded;
        bool toggle;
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
        EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-calendar-toggle"})) << c.name;
    }
    EXPECT_EQ(model->endedTitle(), QStringLiteral("Paused, archived & ended \u00B7 1"));
    EXPECT_FALSE(model->isEndedExpanded());
    model->toggleEnded();
    EXPECT_TRUE(model->isEndedExpanded());
    model->activatePill(Model::Calendar);
    EXPECT_FALSE(model->showsEnded()) << "the calendar has no ended section";
}

TEST_F(RecurringPageModelTest, StaleFilterFallsBackAndReturns)
{
    showWith(listJson({kBill, kMissed}));
    EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-pill-stale", "recurring-calendar-toggle"}));
    EXPECT_EQ(model->pillModel().rows()[1].count, 1);
    model->activatePill(Model::Stale);
    EXPECT_EQ(model->effectiveFilter(), Model::Stale);
    EXPECT_EQ(model->sectionInputs().visibleSeriesIds(), QStringList{QStringLiteral("water")});
    EXPECT_FALSE(model->showsEnded());

    send(kList, listJson({kBill}));
    EXPECT_EQ(model->filter(), Model::Stale) << "the choice is kept";
    EXPECT_EQ(model->effectiveFilter(), Model::All);
    EXPECT_TRUE(model->pillModel().rows()[0].isSelected);
    EXPECT_EQ(pillNames(*model), (std::vector<QString>{"recurring-pill-all", "recurring-calendar-toggle"}));
    EXPECT_EQ(model->sectionInputs().visibleSeriesIds(), QStringList{QStringLiteral("rent")});

    send(kList, listJson({kBill, kMissed}));
    EXPECT_EQ(model->effectiveFilter(), Model::Stale) << "a stale series brings the stale view back";
}

TEST_F(RecurringPageModelTest, TheCalendarPillOpensTheCalendarAndGoesBackToAll)
{
    showWith(listJson({kBill, kMissed}));
    model->activatePill(Model::Stale);
    model->activatePill(Model::Calendar);
    EXPECT_EQ(model->mainArea(), Model::MainArea::Calendar);
    EXPECT_FALSE(model->showsViewToggle());
    EXPECT_TRUE(model->pillModel().rows()[2].isSelected);
    model->activatePill(Model::Calendar);
    EXPECT_EQ(model->effectiveFilter(), Model::All) << "not back to the filter chosen before";
}

TEST_F(RecurringPageModelTest, TheMainViewIsKeptInTheSettings)
{
    showWith(listJson({kBill}));
    EXPECT_EQ(model->viewChoice(), QStringLiteral("treemap")) << "the default";
    model->setViewChoice(QStringLiteral("list"));
    EXPECT_EQ(model->mainArea(), Model::MainArea::List);
    EXPECT_EQ(settings.value(QLatin1String(Model::viewSettingKey)).toString(), QStringLiteral("list"));
    model->setViewChoice(QStringLiteral("grid"));
    EXPECT_EQ(model->viewChoice(), QStringLiteral("list")) << "no other value is written";

    const auto restarted = makeModel();
    EXPECT_EQ(restarted->viewChoice(), QStringLiteral("list")) << "a new page, as after a restart, keeps the choice";

    for (const char *stored : {"tiles", "", "LIST"}) {
        settings.setValue(QLatin1String(Model::viewSettingKey), QString::fromLatin1(stored));
        EXPECT_EQ(makeModel()->viewChoice(), QStringLiteral("treemap")) << '"' << stored << '"';
    }
}

TEST_F(RecurringPageModelTest, ALinksRequestForTheCalendarIsTakenWhenShown)
{
    services.calendarRequested = true;
    model->servicesChanged();
    EXPECT_TRUE(services.calendarRequested) << "not before the page shows";
    model->setShown(true);
    EXPECT_FALSE(services.calendarRequested);
    EXPECT_EQ(model->effectiveFilter(), Model::Calendar);

    model->activatePill(Model::Calendar);
    services.calendarRequested = true;
    model->servicesChanged();
    EXPECT_EQ(model->effectiveFilter(), Model::Calendar) << "a later request while shown";
    EXPECT_FALSE(services.calendarRequested);
}

TEST_F(RecurringPageModelTest, PanelRoutesAndTheirSeriesLeaving)
{
    showWith(listJson({kBill, kMissed, kEnded}));
    QSignalSpy panel(model.get(), &Model::panelChanged);
    model->openEditPanel(QStringLiteral("rent"));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::Edit);
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-rent"));
    model->openLinkPanel(QStringLiteral("rent"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("link-rent"));
    EXPECT_EQ(idsOf(model->linkCandidates()), std::vector<std::string>{"water"});
    model->openEditPanel(QStringLiteral("nobody"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("link-rent")) << "an unknown id opens nothing";
    model->selectCalendarSeries(QStringLiteral("gym"));
    EXPECT_EQ(model->panelKey(), QStringLiteral("edit-gym")) << "any status";
    model->selectCalendarSeries(QStringLiteral("nobody"));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::None) << "a calendar id of no series closes the panel";
    EXPECT_EQ(panel.count(), 4);

    model->openEditPanel(QStringLiteral("water"));
    send(kList, listJson({kBill, kMissed}));
    EXPECT_EQ(model->panelSeriesId(), QStringLiteral("water")) << "still listed";
    send(kList, listJson({kBill}));
    EXPECT_EQ(model->panelMode(), Model::PanelMode::None) << "its series left the list";
    model->openEditPanel(QStringLiteral("rent"));
    model->closePanel();
    EXPECT_EQ(model->panelKey(), QString());
}

TEST_F(RecurringPageModelTest, MidnightTurnsTodaysSeriesStale)
{
    showWith(listJson({kDueToday}));
    EXPECT_EQ(model->todayKey(), QStringLiteral("2025-03-15"));
    EXPECT_TRUE(model->heroModel().staleText().isEmpty());
    now = QDateTime(QDate(2025, 3, 16), QTime(0, 0, 1));
    clock.check();
    EXPECT_EQ(model->todayKey(), QStringLiteral("2025-03-16"));
    EXPECT_EQ(model->heroModel().staleText(), QStringLiteral(" \u00B7 1 stale"));
    EXPECT_EQ(model->sectionInputs().staleSeriesIds(), QStringList{QStringLiteral("phone")});
}

TEST_F(RecurringPageModelTest, AStoreOfItsOwnRecoversWhenTheConnectionComesBack)
{
    for (const bool recovers : {true, false}) {
        model = makeModel(recovers);
        model->setShown(true);
        pump();
        fail(kList);
        const std::size_t before = queries(kList);
        services.connected = false;
        model->servicesChanged();
        services.connected = true;
        model->servicesChanged();
        model->servicesChanged();
        pump();
        EXPECT_EQ(queries(kList), before + (recovers ? 1 : 0)) << (recovers ? "own store" : "the session's store");
        model->setShown(false);
    }
}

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

TEST_F(RecurringPageModelTest, SectionsGetTheirFiguresAndTheScopeResetsTheSelection)
{
    const std::string tv = R"({"_id":"tv","matchKind":"merchant","matchValue":"tv","displayName":"Streamly","direction":"outflow",)"
                           R"("kind":"subscription","cadence":"monthly","cadenceLabel":"Monthly","monthlyEquivalent":-15.49,)"
                           R"("expectedAmount":15.49,"amountTolerance":1,"lastSeenDate":"2025-02-15","nextExpectedDate":"2025-03-15",)"
                           R"("occurrenceCount":3,"confidence":1,"status":"confirmed"})";
    showWith(listJson({tv, kBill, kEnded}));
    const RecurringSectionInputs &inputs = model->sectionInputs();
    EXPECT_EQ(inputs.scopes(), (QStringList{"all", "bill", "subscription"}));
    EXPECT_EQ(inputs.tileModel().rowCount(), 2);
    EXPECT_DOUBLE_EQ(inputs.tileTotal(), 1815.49) << "a signed outflow still tiles";
    EXPECT_EQ(inputs.selectedTileId(), QStringLiteral("rent"));
    EXPECT_EQ(inputs.selectedShareText(), QStringLiteral("99% of outflow"));
    EXPECT_EQ(inputs.endedSeriesIds(), QStringList{QStringLiteral("gym")});
    EXPECT_EQ(inputs.groupModel().rowCount(), 2);
    EXPECT_EQ(inputs.lookModel().rowCount(), 2);

    model->selectTile(QStringLiteral("tv"));
    EXPECT_EQ(inputs.selectedTileId(), QStringLiteral("tv"));
    model->setScope(QStringLiteral("bill"));
    EXPECT_EQ(inputs.scopeInUse(), QStringLiteral("bill"));
    EXPECT_EQ(model->selectedTileId(), QString()) << "a new scope clears the choice";
    EXPECT_EQ(inputs.selectedTileId(), QStringLiteral("rent"));
    EXPECT_EQ(inputs.selectedShareText(), QStringLiteral("100% of bills"));

    send(kList, listJson({tv}));
    EXPECT_EQ(model->scope(), QStringLiteral("bill")) << "kept, and ignored while no bill is visible";
    EXPECT_EQ(inputs.scopeInUse(), QStringLiteral("all"));
}

} // namespace
} // namespace fenlark::recurring::testing
