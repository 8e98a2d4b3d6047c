// The transfers, recurring and set-aside lanes in a window over the facade on a fake client,
// light and dark: with items (one row busy in each list), empty, and loading (PNGs left in the
// build folder to be looked at); the row buttons reach their lane's actions.
#include "support/ViewWarnings.h"
#include "../../../backend/facade/StoreHarness.h"
#include "../InboxFixtures.h"
#include "LaneTestSupport.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "features/inbox/store/InboxStore.h"
#include "navigation/SectionNavigator.h"
#include "shell/SettingsToaster.h"
#include "support/QuickViewWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using lanes::RecurringLaneModel;
using lanes::SetAsidesLaneModel;
using lanes::TransfersLaneModel;

// Stacks the three lanes as a page would. The models are required properties, so the scene cannot
// load unless show() passes one under each of these names. With 32 pixels on both sides, a window
// 1000 wide leaves the lanes 936.
const QByteArray kLanesScene = R"(
import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox
Rectangle {
    id: scene
    required property TransfersLaneModel transfers
    required property RecurringLaneModel recurring
    required property SetAsidesLaneModel setAsides
    color: Theme.pageBackground
    ColumnLayout {
        x: 32
        y: 24
        width: scene.width - 64
        spacing: 28
        InboxTransfersLane { Layout.fillWidth: true; model: scene.transfers }
        InboxRecurringLane { Layout.fillWidth: true; model: scene.recurring }
        InboxSetAsidesLane { Layout.fillWidth: true; model: scene.setAsides }
    }
}
)";

// Puts the real lane models over the fake client and shows them in a real window, so a test can
// feed data in at the backend end and check or click the items at the other.
class InboxLanesViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The store feeds the set-asides lane, so it is started and its queries are pumped through
    // before a test sends any answer.
    void SetUp() override
    {
        store.start(h.facade.get());
        pump();
    }
    // Opens a new window over the fixture's models. The view belongs to the caller and must go
    // before the fixture, since its scene points at the models; as a local of the test body it
    // does.
    std::unique_ptr<QuickViewWindow> show(QSize size = {1000, 1240})
    {
        // The keys have to match the scene's required properties, and the models go in as QObject
        // pointers, which the scene then takes as their own types.
        auto view = std::make_unique<QuickViewWindow>(kLanesScene,
                                                      QVariantMap{{"transfers", QVariant::fromValue<QObject *>(&transfers)},
                                                                  {"recurring", QVariant::fromValue<QObject *>(&recurring)},
                                                                  {"setAsides", QVariant::fromValue<QObject *>(&setAsides)}},
                                                      size, QStringLiteral(INBOX_RENDER_DIR));
        // Lets the layout and bindings come to rest, so that sizes and item lookups are valid as
        // soon as the view is returned.
        QuickViewWindow::settle();
        return view;
    }
    // Fills each lane with enough variety to show its row kinds, then leaves one row in each
    // waiting for an answer. Call it before show(), so that the first picture already holds
    // everything.
    void fillLanes()
    {
        // Matches the two suggestions set next, so the lane has no pairs still to wait for.
        transfers.setExpected(2);
        h.facade->review().setReviewTransferSuggestions({transfer("o1"), transfer("o2", "Transfer", "Move to savings")});
        // The three series differ in status, confidence and detail: a fully described paycheck, a
        // missed bill at 0.6 and an ended one at 0.3. The test expects a badge on the bill and
        // none on the paycheck.
        auto paycheck = series("p", "detected", "paycheck");
        paycheck.displayName = "Acme payroll";
        paycheck.direction = "inflow";
        paycheck.expectedAmount = 2000;
        paycheck.cadenceLabel = "Every 2 weeks";
        paycheck.account = records::RecurringSeriesItem::AccountSummary{"a1", "Checking", "depository", "1234"};
        auto gym = series("g", "missed", "bill");
        gym.displayName = "City gym";
        gym.confidence = 0.6;
        gym.categoryName = records::Text("Fitness");
        auto stream = series("s", "ended");
        stream.displayName = "StreamCo";
        stream.confidence = 0.3;
        seriesList.setSeries(std::vector{paycheck, gym, stream});
        // These are the three feeds of the set-asides lane, which stays blank until all have
        // answered.
        send("accruals:getAccrualReleaseSuggestions", listOf({billJson("a1", "t1"), billJson("a2", "t2")}));
        send("accruals:inferAccrualsFromHistory", listOf({inferredJson("s1")}));
        // The second reserve is paused and funded to 130 percent, for the paused label and the cap
        // on the funding bar.
        send("accruals:listAccruals",
             accrualListJson(false, {accrualItemJson("ac1"), accrualItemJson("ac2", R"(,"status":"paused","monthlyAccrual":0,"fundedPercent":130)")}));
        // One busy row in each list: their calls stay unanswered.
        transfers.link("o2");
        recurring.confirm("g");
        // A release row is identified by both ids of its bill, joined with a bar.
        setAsides.confirmRelease("a2|t2");
    }
    // Reports a missing item by its name. It returns a value, so it has to use EXPECT: ASSERT
    // works only in functions that return void.
    static QQuickItem *need(const QuickViewWindow &view, const QString &name)
    {
        QQuickItem *item = view.find(name);
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }

    // The order of these members matters: the lane models hold pointers to the series list,
    // navigator, toaster and store, so those are declared first and destroyed last. The clock
    // lambdas read h.now at each call, so they follow a test that moves the time.
    FakeSeriesList seriesList;
    navigation::SectionNavigator navigator;
    shell::SettingsToaster toaster;
    InboxStore store{InboxStore::Dependencies{[this] { return h.now; }}};
    TransfersLaneModel transfers{{h.facade.get(), &toaster, [this] { return h.now; }}};
    RecurringLaneModel recurring{{h.facade.get(), &seriesList, &navigator, &toaster, [this] { return h.now; }}};
    SetAsidesLaneModel setAsides{{h.facade.get(), &store, &toaster, [this] { return h.now; }}};
};

TEST_F(InboxLanesViewTest, ItemsWithABusyRowInEachList)
{
    // Created before the first view, so that warnings raised while the scene loads count too. It
    // is checked once after both themes.
    const fenlark::testing::ViewWarnings warnings;
    fillLanes();
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        // The theme belongs to an environment shared by the tests, so each test sets the one it
        // needs instead of relying on what an earlier one left.
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        auto view = show();
        EXPECT_TRUE(view->save(QStringLiteral("inbox-lanes-items-%1.png").arg(QLatin1String(theme))));

        // A busy row must not take a second action: its dismiss button is disabled and its confirm
        // button shows a spinner.
        for (const char *busy : {"o2", "g", "a2|t2"}) {
            EXPECT_FALSE(need(*view, QStringLiteral("inbox-lane-dismiss-%1").arg(QLatin1String(busy)))->isEnabled()) << busy;
            QQuickItem *confirm = need(*view, QStringLiteral("inbox-lane-confirm-%1").arg(QLatin1String(busy)));
            // The search starts at this row's confirm button, so the spinner of another busy row
            // cannot satisfy it.
            EXPECT_TRUE(view->find(QStringLiteral("page-icon-button-spinner"), confirm)) << busy;
        }
        // A call in progress blocks its own row and not its neighbours, in the same lane or in the
        // others.
        for (const char *idle : {"o1", "p", "s", "a1|t1", "s1"}) {
            EXPECT_TRUE(need(*view, QStringLiteral("inbox-lane-dismiss-%1").arg(QLatin1String(idle)))->isEnabled()) << idle;
            EXPECT_TRUE(need(*view, QStringLiteral("inbox-lane-confirm-%1").arg(QLatin1String(idle)))->isEnabled()) << idle;
        }
        EXPECT_TRUE(view->find(QStringLiteral("inbox-recurring-badge-g")));
        EXPECT_FALSE(view->find(QStringLiteral("inbox-recurring-badge-p")));
        EXPECT_TRUE(view->find(QStringLiteral("inbox-tracked-paused-ac2")));
        EXPECT_FALSE(view->find(QStringLiteral("inbox-tracked-paused-ac1")));
        QQuickItem *bar = need(*view, QStringLiteral("inbox-tracked-funding-ac2"));
        // At 130 percent an uncapped fill would be 1.3 times as wide as the bar; equal widths show
        // that it is held at the full width.
        EXPECT_DOUBLE_EQ(view->findAny(QStringLiteral("inbox-tracked-funding-fill-ac2"), bar)->width(), bar->width())
            << "a reserve past 100 % fills the bar";
        EXPECT_LE(bar->width(), 240);
        EXPECT_TRUE(need(*view, QStringLiteral("inbox-recurring-manage")));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(InboxLanesViewTest, LoadingAndFailedStates)
{
    const fenlark::testing::ViewWarnings warnings;
    // Three pairs are announced but no suggestions are sent, which is what tells loading from
    // empty in the transfers lane.
    transfers.setExpected(3);
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        // The light turn ends with an error set, so it is cleared for the dark turn to start from
        // loading again.
        seriesList.setError(std::nullopt);
        auto view = show({1000, 420});
        EXPECT_TRUE(view->save(QStringLiteral("inbox-lanes-loading-%1.png").arg(QLatin1String(theme))));
        EXPECT_FALSE(view->find(QStringLiteral("inbox-transfers-empty"))) << "the counts announce pairs still to come";
        EXPECT_FALSE(view->find(QStringLiteral("inbox-setasides-lane"))) << "blank until its three feeds have come";
        // Set while the window is already open, so the lane has to change from loading to failed
        // by itself; settling lets it do so before the checks.
        seriesList.setError("offline");
        QuickViewWindow::settle();
        EXPECT_TRUE(need(*view, QStringLiteral("inbox-recurring-failed")));
        // A failed load must not look like an empty list, so the empty state's button has to stay
        // away.
        EXPECT_FALSE(view->find(QStringLiteral("inbox-recurring-empty-manage")));
        EXPECT_TRUE(view->save(QStringLiteral("inbox-lanes-failed-%1.png").arg(QLatin1String(theme))));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(InboxLanesViewTest, EmptyStates)
{
    const fenlark::testing::ViewWarnings warnings;
    // An empty list means loaded with nothing in it. Leaving it unset would keep the lane loading,
    // as in the test above.
    seriesList.setSeries(std::vector<records::RecurringSeriesItem>{});
    send("accruals:getAccrualReleaseSuggestions", "[]");
    send("accruals:inferAccrualsFromHistory", "[]");
    // The last of the three feeds; without it the set-asides lane would stay blank and not show
    // its empty text.
    send("accruals:listAccruals", accrualListJson(false));
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        auto view = show({1000, 860});
        EXPECT_TRUE(view->save(QStringLiteral("inbox-lanes-empty-%1.png").arg(QLatin1String(theme))));
        for (const char *empty : {"inbox-transfers-empty", "inbox-recurring-empty", "inbox-setasides-empty"})
            EXPECT_TRUE(need(*view, QString::fromLatin1(empty)));
        EXPECT_TRUE(need(*view, QStringLiteral("inbox-recurring-empty-manage")));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Clicks go in through the window and are checked at the far end, as a backend call, a signal or a
// navigation, so the wiring in the scene is covered along with the models.
TEST_F(InboxLanesViewTest, RowButtonsReachTheirLanes)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    h.facade->review().setReviewTransferSuggestions({transfer("o1")});
    seriesList.setSeries(std::vector{series("d")});
    send("accruals:getAccrualReleaseSuggestions", listOf({billJson("a1", "t1")}));
    send("accruals:inferAccrualsFromHistory", listOf({inferredJson("s1")}));
    send("accruals:listAccruals", accrualListJson(false, {accrualItemJson("ac1")}));
    auto view = show();
    // Set up before any click, so the count below also covers an edit that one of the other
    // buttons might raise by mistake.
    QSignalSpy edit(&setAsides, &SetAsidesLaneModel::edit);

    // One button is clicked in each lane, with a mix of confirm and dismiss, and each has to
    // arrive as its own backend call.
    view->click(need(*view, QStringLiteral("inbox-lane-confirm-o1")));
    view->click(need(*view, QStringLiteral("inbox-lane-dismiss-d")));
    view->click(need(*view, QStringLiteral("inbox-lane-confirm-a1|t1")));
    QuickViewWindow::settle();
    EXPECT_TRUE(h.call("transferMatch:confirmTransferMatch"));
    EXPECT_TRUE(h.call("recurring:dismissSeries"));
    EXPECT_TRUE(h.call("accruals:confirmRelease"));

    // This row was inferred from history, and it leaves the list without any answer being sent
    // from the fake client.
    view->click(need(*view, QStringLiteral("inbox-lane-dismiss-s1")));
    QuickViewWindow::settle();
    EXPECT_FALSE(view->find(QStringLiteral("inbox-setaside-row-s1"))) << "dismissed here at once";
    // The button ends in one edit signal from the set-asides model.
    view->click(need(*view, QStringLiteral("inbox-tracked-edit-ac1")));
    EXPECT_EQ(edit.count(), 1);
    view->click(need(*view, QStringLiteral("inbox-recurring-manage")));
    // The manage button goes through the navigator handed to the recurring model, which holds the
    // section as pending.
    EXPECT_EQ(navigator.pendingSection(), navigation::AuthenticatedSection::Recurring);
}

} // namespace
} // namespace fenlark::inbox::testing
