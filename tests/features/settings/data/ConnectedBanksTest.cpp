// The connections-and-data category without a window: the export rows' busy matrix, each bank
// link's status, last sync and menu, the sync cool-down's seconds, and the banks model over a
// fake links store: sync, unlink, reconnect and a viewer's rows.
#include "../../../backend/facade/StoreHarness.h"
#include "BankFakes.h"

#include "features/settings/data/rules/ConnectedBankRules.h"
#include "features/settings/data/page/ConnectedBanksModel.h"
#include "features/settings/data/page/DataCategoryModel.h"
#include "features/settings/store/SettingsStore.h"
#include "platform/listmodel/KeyedListModel.h"
#include "shell/SettingsToaster.h"
#include "ui/controls/SettingsTone.h"

#include "support/FakeTimers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using namespace testing;
using Kind = DataCategoryModel::ExportKind;

// The clock is a fixed time in milliseconds, so the ages below come out the same on each run.
constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr double kMinute = 60'000;

TEST(DataCategoryTest, TheExportRowsFollowTheRunningExportAndTheKindStartedHere)
{
    // The settings store is a real one over the harness's facade, with a temporary folder for its
    // exports, so the rows follow a real running export and not a flag set by the test.
    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    SettingsStore store;
    store.configure(s.h.facade.get());
    store.setExportFolder(dir.filePath(QStringLiteral("exports")));
    s.pump();

    DataCategoryModel model;
    model.setStore(&store);
    struct Row
    {
        bool importDisabled, csvBusy, csvDisabled, jsonBusy, jsonDisabled;
        bool operator==(const Row &) const = default;
    };
    // All five flags are compared at once, so a check also catches a row that changed when it
    // should not have.
    const auto rows = [&] {
        return Row{model.importDisabled(), model.csvBusy(), model.csvDisabled(), model.jsonBusy(), model.jsonDisabled()};
    };
    EXPECT_EQ(rows(), (Row{false, false, false, false, false}));
    model.startExport(Kind::Csv);
    EXPECT_EQ(rows(), (Row{false, true, true, false, true})) << "the started row is busy, both are off limits";
    model.startExport(Kind::Json);
    // A refused start must leave the kind alone too; otherwise the busy mark would jump to the
    // JSON row while the CSV export is running.
    EXPECT_EQ(model.exportKind(), Kind::Csv) << "nothing starts while one runs";

    // Shown anew while an export runs: both rows off limits, neither busy.
    DataCategoryModel fresh;
    // This model shares the store, so it knows that an export is running, but the kind is
    // remembered only by the model that started it.
    fresh.setStore(&store);
    EXPECT_FALSE(fresh.csvBusy());
    EXPECT_FALSE(fresh.jsonBusy());
    EXPECT_TRUE(fresh.jsonDisabled());

    ASSERT_TRUE(s.asked("users:exportUserDataBase"));
    // A failed export has to release the rows just as a finished one would, or no further export
    // could be started from them.
    s.fail("users:exportUserDataBase");
    s.pump();
    EXPECT_FALSE(store.isExporting());
    EXPECT_EQ(rows(), (Row{false, false, false, false, false}));
    // The lock disables import and both exports without marking any row busy, and the start is
    // refused in the model as well, not just by the disabled rows.
    model.setLocked(true);
    EXPECT_EQ(rows(), (Row{true, false, true, false, true}));
    model.startExport(Kind::Json);
    s.pump();
    EXPECT_FALSE(store.isExporting()) << "no export while the account is scheduled for deletion";
}

TEST(ConnectedBankRulesTest, SyncedTextCountsWholeMinutesHoursAndDays)
{
    // Ages are cut down to whole units, and the rows sit on the borders: 59,999 ms is still "just
    // now", 60 minutes become 1h, 1439 minutes are 23h and 1440 are 1d. 20000 minutes are 13.9
    // days and read 13d. A sync time ahead of the clock counts as just now instead of giving a
    // negative age.
    const std::pair<std::optional<double>, const char *> cases[] = {
        {std::nullopt, "Never synced"},
        {kNow + 5 * kMinute, "Synced just now"},
        {kNow - 59'999, "Synced just now"},
        {kNow - 59 * kMinute, "Synced 59m ago"},
        {kNow - 60 * kMinute, "Synced 1h ago"},
        {kNow - 1439 * kMinute, "Synced 23h ago"},
        {kNow - 1440 * kMinute, "Synced 1d ago"},
        {kNow - 20000 * kMinute, "Synced 13d ago"},
    };
    for (const auto &[last, text] : cases)
        EXPECT_EQ(banks::syncedText(last, kNow), QString::fromLatin1(text)) << text;
}

TEST(ConnectedBankRulesTest, StatusDetailAndMenuFollowTheLinkAndItsPermissions)
{
    // A permission that is unset counts as granted; only an explicit false takes something away.
    // Pending setup replaces the label of an active link. If the user can't finish that setup,
    // Sync now goes, and the detail depends on whether they may unlink the bank: if so it suggests
    // that, otherwise it says to wait. The separator goes with Unlink, and a read-only member
    // loses all four entries whatever the link allows.
    const struct
    {
        const char *status;
        std::optional<bool> needsSetup, canFinish, canDisconnect, canReconnect;
        bool readOnly;
        const char *label;
        int tone;
        const char *detail; // "" for the sync line
        banks::MenuEntries menu;
    } cases[] = {
        {"active", {}, {}, {}, {}, false, "Connected", ui::SettingsTone::Positive, "", {true, true, true, true}},
        {"login_required", {}, {}, {}, {}, false, "Reconnect needed", ui::SettingsTone::Warning, "", {true, true, true, true}},
        {"item_error", {}, {}, {}, {}, false, "Sync error", ui::SettingsTone::Warning, "", {true, true, true, true}},
        {"active", true, {}, {}, {}, false, "Awaiting setup", ui::SettingsTone::Muted, "", {true, true, true, true}},
        {"active", true, false, {}, {}, false, "Awaiting setup", ui::SettingsTone::Muted,
         "Only the person who connected this bank can finish setting it up. You can unlink it and connect it again.",
         {false, true, true, true}},
        {"active", true, false, false, {}, false, "Awaiting setup", ui::SettingsTone::Muted,
         "Waiting for the person who connected this bank to finish setting it up.", {false, true, false, false}},
        {"active", true, false, false, false, false, "Awaiting setup", ui::SettingsTone::Muted,
         "Waiting for the person who connected this bank to finish setting it up.", {false, false, false, false}},
        {"active", {}, {}, {}, false, false, "Connected", ui::SettingsTone::Positive, "", {true, false, true, true}},
        {"active", {}, {}, {}, {}, true, "Connected", ui::SettingsTone::Positive, "", {false, false, false, false}},
    };
    for (const auto &c : cases) {
        BankConnection connection = link("a", c.status);
        connection.needsAccountSetup = c.needsSetup;
        connection.canFinishSetup = c.canFinish;
        connection.canDisconnect = c.canDisconnect;
        connection.canReconnect = c.canReconnect;
        SCOPED_TRACE(std::string(c.status) + " " + c.label + " " + c.detail);
        EXPECT_EQ(banks::statusLabel(connection).text, QString::fromLatin1(c.label));
        EXPECT_EQ(banks::statusLabel(connection).tone, c.tone);
        // An empty detail in the table means that the sync line is expected. The links here have
        // no sync time, so that line is "Never synced".
        EXPECT_EQ(banks::detailText(connection, kNow), *c.detail ? QString::fromLatin1(c.detail) : QStringLiteral("Never synced"));
        const banks::MenuEntries menu = banks::menuEntries(connection, c.readOnly);
        EXPECT_EQ(menu.syncNow, c.menu.syncNow);
        EXPECT_EQ(menu.reconnect, c.menu.reconnect);
        EXPECT_EQ(menu.unlink, c.menu.unlink);
        EXPECT_EQ(menu.separator, c.menu.separator);
    }
}

TEST(ConnectedBankRulesTest, TheCoolDownRoundsUpToAtLeastOneSecond)
{
    // Milliseconds are rounded up, so that nobody is told to retry too early: 12,001 ms give 13 s,
    // while exactly 2,000 stay 2. Zero and a missing value still give 1, so the text never says
    // 0s.
    const std::pair<std::optional<double>, int> cases[] = {{12'001, 13}, {1'500, 2}, {2'000, 2}, {900, 1}, {0, 1}, {std::nullopt, 1}};
    for (const auto &[ms, seconds] : cases)
        EXPECT_EQ(banks::retryAfterSeconds(ms), seconds);
}

// The fakes and the toaster are declared before the model, so they are destroyed after it and the
// pointers it was given hold for its whole life.
struct Banks
{
    Banks()
    {
        model.setClock([] { return kNow; });
        model.setToaster(&toaster);
        // The reconnect step is replaced by a function that notes the id and answers at once with
        // repairs, so no bank window is needed.
        model.useParts(&links, &access, [this](const QString &itemId, std::function<void(bool)> done) {
            reconnected << itemId;
            done(repairs);
        });
    }
    // Roles are looked up by name through roleNames, so a test doesn't depend on their numbers.
    QVariant role(int row, const char *name) const
    {
        auto *rows = model.connections();
        return rows->data(rows->index(row), rows->roleNames().key(name));
    }

    FakeLinks links;
    FakeAccess access;
    shell::SettingsToaster toaster;
    ConnectedBanksModel model;
    QStringList reconnected;
    bool repairs = true;
};

TEST(ConnectedBanksTest, RowsListTheActiveLinksNewestFirstAndAViewerGetsNoActions)
{
    FakeLinks links;
    ConnectedBanksModel model;
    QAbstractItemModelTester tester(model.connections(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setClock([] { return kNow; });
    // The parts are given without an access object and without a reconnect function. The rows
    // still offer their menu further down, so a missing access object doesn't count as read-only.
    model.useParts(&links, nullptr, {});
    EXPECT_FALSE(model.hasLoaded());
    BankConnection old = link("old");
    // Creation times set the order: the link with 2 comes before the one with 1, and the one with
    // 3 would be first but is left out because it is disconnected. Three links give two rows.
    old.createdAt = 1;
    old.lastSyncedAt = kNow - 5 * kMinute;
    BankConnection gone = link("gone", "disconnected");
    gone.createdAt = 3;
    BankConnection nameless = link("new");
    nameless.createdAt = 2;
    // Without an institution name the row needs a title of its own, which is the "Bank connection"
    // expected in row 0.
    nameless.institutionName.reset();
    links.set({old, gone, nameless});
    ASSERT_EQ(model.connections()->rowCount(), 2);
    auto *rows = model.connections();
    const auto at = [rows](int row, const char *name) { return rows->data(rows->index(row), rows->roleNames().key(name)); };
    EXPECT_EQ(at(0, "title").toString(), QStringLiteral("Bank connection"));
    EXPECT_EQ(at(1, "detail").toString(), QStringLiteral("Synced 5m ago"));
    EXPECT_TRUE(at(1, "hasMenu").toBool());

    Banks viewer;
    viewer.access.readOnly = true;
    viewer.links.set({link("a")});
    EXPECT_TRUE(viewer.model.isReadOnly());
    EXPECT_TRUE(viewer.model.connectDisabled());
    EXPECT_FALSE(viewer.role(0, "hasMenu").toBool());
    // The actions are called directly although the row has no menu, because the model itself has
    // to refuse them for a viewer: no request, no unlink question and no reconnect.
    viewer.model.syncConnection(QStringLiteral("a"));
    viewer.model.askUnlink(QStringLiteral("a"));
    viewer.model.reconnect(QStringLiteral("a"));
    EXPECT_TRUE(viewer.links.syncs.empty());
    EXPECT_EQ(viewer.model.unlinkTarget(), QString());
    EXPECT_TRUE(viewer.reconnected.isEmpty());
    // The links are not set again, so the menu can only return because the model rebuilds its rows
    // when the access reports a change.
    viewer.access.readOnly = false;
    viewer.access.tell();
    EXPECT_TRUE(viewer.role(0, "hasMenu").toBool()) << "the menu comes once the household's write access arrives";

    // Locked by a scheduled deletion: no new bank, but the rows keep their menus.
    viewer.model.setLocked(true);
    // The lock and the read-only state differ here: both stop new connections, but only the
    // read-only state takes the rows' menus away.
    EXPECT_TRUE(viewer.model.connectDisabled());
    EXPECT_TRUE(viewer.role(0, "hasMenu").toBool());
}

TEST(ConnectedBanksTest, TheLastSyncIsCountedAgainEachMinute)
{
    Banks banks;
    fenlark::testing::FakeTimers timers;
    std::int64_t now = kNow;
    // The fixed clock is replaced by one that reads now, so the test can move time forward without
    // waiting.
    banks.model.setClock([&now] { return now; });
    banks.model.setTimers(&timers);
    EXPECT_TRUE(timers.pending().empty()) << "nothing to count without a link";

    // The last sync is 59 minutes back, so a single minute more crosses into hours, and the tick
    // shows in the text.
    BankConnection chase = link("chase");
    chase.lastSyncedAt = kNow - 59 * kMinute;
    banks.links.set({chase});
    EXPECT_EQ(banks.role(0, "detail").toString(), QStringLiteral("Synced 59m ago"));
    // The spies are attached after the links are set, so they count only what the tick itself
    // changes.
    QSignalSpy rowChanged(banks.model.connections(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(banks.model.connections(), &QAbstractItemModel::modelReset);

    // The clock is moved before the timer fires, because the tick reads the time again; in the
    // other order the text would stay at 59m.
    now += std::int64_t(kMinute);
    ASSERT_EQ(timers.fire(std::chrono::minutes(1)), 1);
    EXPECT_EQ(banks.role(0, "detail").toString(), QStringLiteral("Synced 1h ago"));
    // One dataChanged and no reset mean that the row is updated where it is. A reset would make a
    // view build its rows anew each minute.
    EXPECT_EQ(rowChanged.count(), 1) << "the row's detail, in place";
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(timers.pending().size(), 1u) << "and again a minute later";

    // The tick lasts only as long as there is a link to count for, so emptying the list has to
    // cancel the pending timer.
    banks.links.set({});
    EXPECT_TRUE(timers.pending().empty()) << "no link, no tick";
}

TEST(ConnectedBanksTest, ASyncShowsSyncingUntilItsAnswerAndEndsInOneToast)
{
    Banks b;
    // Neither link is given a creation time, and the rows keep the order in which they were set: a
    // is row 0 and b is row 1.
    b.links.set({link("a"), link("b")});
    b.model.syncConnection(QStringLiteral("a"));
    // While the request is open, the syncing text takes the place of the link's own status, and
    // the flag marks the row as busy.
    EXPECT_EQ(b.role(0, "status").toString(), QStringLiteral("Syncing…"));
    EXPECT_EQ(b.role(0, "statusTone").toInt(), ui::SettingsTone::Positive);
    EXPECT_TRUE(b.role(0, "isSyncing").toBool());
    b.model.syncConnection(QStringLiteral("a"));
    EXPECT_EQ(b.links.syncs.size(), 1u) << "the row's Sync now is off while it syncs";
    // The answer says that no sync was started and gives a wait of 12,001 ms, which is rounded up
    // to the 13s in the toast. The row returns to its normal status all the same.
    answer(b.links.syncAnswer, SyncRequestResult{false, 12'001});
    EXPECT_EQ(b.role(0, "status").toString(), QStringLiteral("Connected"));
    ASSERT_TRUE(b.toaster.current());
    EXPECT_EQ(b.toaster.current()->title, QStringLiteral("Already up to date"));
    EXPECT_EQ(b.toaster.current()->description, QStringLiteral("This bank synced less than a minute ago. Try again in 13s."));

    // The earlier subject has finished with its answer, so a new one has to be in place before the
    // next request takes its publisher.
    b.links.syncAnswer = rx::PassthroughSubject<SyncRequestResult, PlaidCallError>();
    b.model.syncConnection(QStringLiteral("b"));
    refuse(b.links.syncAnswer);
    EXPECT_EQ(b.toaster.current()->title, QStringLiteral("Sync failed to start"));
    EXPECT_TRUE(b.toaster.current()->destructive);
    // A refusal has to clear the syncing mark as well, or the row could not be synced again.
    EXPECT_FALSE(b.role(1, "isSyncing").toBool());
}

TEST(ConnectedBanksTest, UnlinkWaitsForItsConfirmationAndSendsOnce)
{
    Banks b;
    b.links.set({link("a")});
    // Cancelling drops the target for good, so a confirmation that comes after it has nothing to
    // send.
    b.model.askUnlink(QStringLiteral("a"));
    b.model.cancelUnlink();
    b.model.confirmUnlink();
    EXPECT_TRUE(b.links.unlinks.empty()) << "a cancelled question sends nothing";
    b.model.askUnlink(QStringLiteral("a"));
    // Closing clears the visible target, but the id must survive for the confirmation that follows
    // it. The first confirmation uses it up, so the second sends nothing.
    b.model.unlinkSheetClosed(); // the sheet closes before its action runs
    EXPECT_EQ(b.model.unlinkTarget(), QString());
    b.model.confirmUnlink();
    b.model.confirmUnlink();
    EXPECT_EQ(b.links.unlinks, std::vector<std::string>{"a"});
    // Closing with Escape looks the same to the model as closing before an action, so the id a may
    // still be held. Asking about b and cancelling must drop that as well; otherwise the
    // confirmation below would unlink a bank nobody confirmed.
    b.model.askUnlink(QStringLiteral("a"));
    b.model.unlinkSheetClosed(); // dismissed with Escape: no action follows
    b.model.askUnlink(QStringLiteral("b"));
    b.model.cancelUnlink();
    b.model.confirmUnlink();
    EXPECT_EQ(b.links.unlinks.size(), 1u);
    // The answer goes to the one request sent above, and the toast comes only now, not when the
    // unlinking was confirmed.
    answer(b.links.unlinkAnswer, true);
    EXPECT_EQ(b.toaster.current()->title, QStringLiteral("Bank unlinked"));

    b.model.reconnect(QStringLiteral("a"));
    EXPECT_EQ(b.reconnected, QStringList{"a"});
    EXPECT_EQ(b.toaster.current()->title, QStringLiteral("Connection repaired"));
}

} // namespace
} // namespace fenlark::settings
