// The inbox view's model over the notification store: its states, header counts, sections and
// order, the minute's redraw, and the open, row and bulk actions with their guards.
#include "NotificationHarness.h"

#include "navigation/SectionNavigator.h"
#include "features/notifications/inbox/page/NotificationCenterViewModel.h"
#include "features/notifications/inbox/page/NotificationInboxListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::notifications::testing {
namespace {

using VM = NotificationCenterViewModel;
using Rows = NotificationInboxListModel;

// Wednesday 19 March 2025, 09:00 UTC.
const QDateTime kNow(QDate(2025, 3, 19), QTime(9, 0), Qt::UTC);

// March 2025 in UTC as epoch milliseconds, the unit itemJson takes for its times. msAt(19, 8) lies
// one hour before kNow, so a row for it reads "1 hr. ago".
double msAt(int day, int hour, int minute = 0)
{
    return double(QDateTime(QDate(2025, 3, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch());
}

// Puts the view model on top of the store harness with a clock the test can move. The model tester
// is attached for the whole life of the harness, so each test also checks that the row model
// announces its changes properly.
struct ViewHarness : NotificationHarness
{
    // The tester is attached in the initializer list, before the store is set, so it sees the row
    // changes made from here on. In Fatal mode a breach of the item model contract ends the run
    // instead of only logging it.
    ViewHarness()
        : tester(&vm.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        // The lambda reads the member at each call, so a test that assigns `now` moves the clock
        // without setting it again.
        vm.setClock([this] { return now; });
        vm.setFirstDayOfWeek(1);
        vm.setNavigator(&navigator);
        vm.setStore(&store);
        configure();
    }

    // Each row: a section title, or "id:time" for an item.
    QStringList rows() const
    {
        // Sections and items share one flat list, so the result pins the order and the grouping
        // together.
        QStringList out;
        const Rows &m = vm.rows();
        for (int row = 0; row < m.rowCount(); ++row) {
            const QModelIndex i = m.index(row);
            out.append(m.data(i, Rows::IsSectionRole).toBool()
                           ? m.data(i, Rows::SectionTitleRole).toString()
                           : m.data(i, Rows::NotificationIdRole).toString() + u':' + m.data(i, Rows::TimeTextRole).toString());
        }
        return out;
    }
    // Finds the row by its id, because row numbers shift as sections come and go. An unknown id
    // gives an invalid QVariant, which converts to false, 0 or an empty string.
    QVariant role(const QString &id, int role) const
    {
        const Rows &m = vm.rows();
        for (int row = 0; row < m.rowCount(); ++row)
            if (m.data(m.index(row), Rows::NotificationIdRole).toString() == id)
                return m.data(m.index(row), role);
        return {};
    }

    QDateTime now = kNow;
    navigation::SectionNavigator navigator;
    // The order of these members matters: the tester takes `vm.rows()` when it is built, so `vm`
    // must come before it. Destruction runs backwards, so the tester goes first, then the view
    // model, then the navigator, and the store in the base class last.
    VM vm;
    QAbstractItemModelTester tester;
};

TEST(NotificationCenterViewModel, ShowsLoadingThenEmptyThenTheList)
{
    ViewHarness v;
    EXPECT_EQ(v.vm.content(), VM::Content::Loading);
    // An empty argument still sends a value, the list "[]". That is what separates Empty from
    // Loading, where no value has come yet.
    v.sendInbox("");
    EXPECT_EQ(v.vm.content(), VM::Content::Empty);
    EXPECT_FALSE(v.vm.showsUnreadLine());
    EXPECT_FALSE(v.vm.hasUnread());
    EXPECT_FALSE(v.vm.hasRead());
    v.sendInbox(itemJson("a", msAt(19, 8)));
    EXPECT_EQ(v.vm.content(), VM::Content::List);
}

// The times here are a few milliseconds after the epoch, since these counts depend only on whether
// an item has a read time. In "mixed", "a" has none and "b" was read at 4, which gives "1 unread"
// and makes both flags true.
TEST(NotificationCenterViewModel, HeaderCountsFollowTheInbox)
{
    ViewHarness v;
    struct Case
    {
        const char *name;
        std::string items;
        bool unreadLine, hasUnread, hasRead;
        const char *unreadText;
    };
    const Case cases[] = {
        {"three unread", itemJson("a", 3) + "," + itemJson("b", 2) + "," + itemJson("c", 1), true, true, false, "3 unread"},
        {"all read", itemJson("a", 3, 4) + "," + itemJson("b", 2, 4), false, false, true, "0 unread"},
        {"mixed", itemJson("a", 3) + "," + itemJson("b", 2, 4), true, true, true, "1 unread"},
    };
    // One harness serves all the cases, so each inbox must replace the one before it. If items
    // piled up, the last case would count four unread instead of one.
    for (const Case &c : cases) {
        v.sendInbox(c.items);
        EXPECT_EQ(v.vm.showsUnreadLine(), c.unreadLine) << c.name;
        EXPECT_EQ(v.vm.hasUnread(), c.hasUnread) << c.name;
        EXPECT_EQ(v.vm.hasRead(), c.hasRead) << c.name;
        EXPECT_EQ(v.vm.unreadText(), QString::fromLatin1(c.unreadText)) << c.name;
    }
}

// Sections go by calendar day while the row text goes by elapsed time, cut down to whole units.
// "yest" is 9.5 hours old at 09:00, so it reads "9 hr. ago" and still stands under YESTERDAY.
TEST(NotificationCenterViewModel, SectionsByDayNewestFirstAndFollowingTheClock)
{
    ViewHarness v;
    // Store order is not date order; "tie1" and "tie2" share a time and keep theirs.
    v.sendInbox(itemJson("early", msAt(19, 0, 30)) + "," + itemJson("old", msAt(10, 8)) + "," + itemJson("yest", msAt(18, 23, 30))
                + "," + itemJson("tie1", msAt(19, 8)) + "," + itemJson("tie2", msAt(19, 8)) + "," + itemJson("mon", msAt(17, 8)));
    EXPECT_EQ(v.rows(), QStringList({"TODAY", "tie1:1 hr. ago", "tie2:1 hr. ago", "early:8 hr. ago", "YESTERDAY",
                                     "yest:9 hr. ago", "THIS WEEK", "mon:2 days ago", "EARLIER", "old:1 wk. ago"}));

    // One minute after midnight, with no new value from the store.
    v.now = QDateTime(QDate(2025, 3, 20), QTime(0, 1), Qt::UTC);
    // The tick alone must regroup the rows and reword their times. At 00:01 "early" is 23 h 31 min
    // old and moves to YESTERDAY, "yest" passes 24 hours and joins THIS WEEK, and TODAY vanishes
    // because nothing is left in it.
    v.vm.tick();
    EXPECT_EQ(v.rows(), QStringList({"YESTERDAY", "tie1:16 hr. ago", "tie2:16 hr. ago", "early:23 hr. ago", "THIS WEEK",
                                     "yest:1 day ago", "mon:2 days ago", "EARLIER", "old:1 wk. ago"}));
}

TEST(NotificationCenterViewModel, ItemsComingAndGoingChangeOnlyTheirRows)
{
    ViewHarness v;
    v.sendInbox(itemJson("a", msAt(19, 8)) + "," + itemJson("b", msAt(18, 8)));
    // The spies are attached after the first inbox, so the signals that filled the model are not
    // counted.
    QSignalSpy resets(&v.vm.rows(), &Rows::modelReset);
    QSignalSpy removed(&v.vm.rows(), &Rows::rowsRemoved);
    QSignalSpy inserted(&v.vm.rows(), &Rows::rowsInserted);
    QSignalSpy changed(&v.vm.rows(), &Rows::dataChanged);

    // Only the read time of "a" differs from the inbox before, so its row must be updated in place
    // through dataChanged.
    v.sendInbox(itemJson("a", msAt(19, 8), 5) + "," + itemJson("b", msAt(18, 8)));
    EXPECT_EQ(resets.count() + removed.count() + inserted.count(), 0) << "a read item keeps its row";
    EXPECT_GE(changed.count(), 1);

    v.sendInbox(itemJson("new", msAt(19, 8, 30)) + "," + itemJson("a", msAt(19, 8), 5));
    EXPECT_EQ(resets.count(), 0);
    // The spies count signals, not rows: the section title and its item each leave with a signal
    // of their own. The single insertion is "new", which goes under the TODAY title already there.
    EXPECT_EQ(removed.count(), 2) << "the yesterday section and its item";
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(v.rows(), QStringList({"TODAY", "new:30 min. ago", "a:1 hr. ago"}));
}

// "a" has a path and no read time, and "b" is the reverse, with a kind the rules don't know, which
// gives it the bell. The Warning tone comes from itemJson, which writes severity "warning" for
// every item.
TEST(NotificationCenterViewModel, RowsCarryWhatTheCardDraws)
{
    ViewHarness v;
    v.sendInbox(itemJson("a", msAt(19, 8), -1, "/categories", "budget_risk") + "," + itemJson("b", msAt(19, 7), 5, "", "mystery"));
    EXPECT_EQ(v.role("a", Rows::IconRole), QStringLiteral("trending-down"));
    EXPECT_EQ(v.role("a", Rows::DestinationLabelRole), QStringLiteral("View budget"));
    EXPECT_TRUE(v.role("a", Rows::HasDestinationRole).toBool());
    EXPECT_TRUE(v.role("a", Rows::IsUnreadRole).toBool());
    EXPECT_EQ(VM::RowTone(v.role("a", Rows::ToneRole).toInt()), VM::RowTone::Warning);
    EXPECT_EQ(v.role("b", Rows::IconRole), QStringLiteral("bell"));
    EXPECT_FALSE(v.role("b", Rows::HasDestinationRole).toBool());
    EXPECT_FALSE(v.role("b", Rows::IsUnreadRole).toBool());
}

TEST(NotificationCenterViewModel, OpeningMarksReadThenRoutesThenDismisses)
{
    ViewHarness v;
    v.sendInbox(itemJson("unread", msAt(19, 8), -1, "/recurring") + "," + itemJson("read", msAt(19, 7), 5, "/debt") + ","
                + itemJson("nolink", msAt(19, 6), -1, ""));
    QSignalSpy dismissed(&v.vm, &VM::dismissRequested);

    // This item is unread, so the lack of a mark-read call comes from its missing path: open()
    // then neither marks, routes nor dismisses.
    v.vm.open(QStringLiteral("nolink"));
    v.s.pump();
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 0u);
    EXPECT_EQ(dismissed.count(), 0) << "an item without a path stays open";

    // The reply is held back until refuse() below, which leaves the call in flight. In that gap
    // the row must show as updating and the navigator must have nothing pending.
    v.vm.open(QStringLiteral("unread"));
    v.s.pump();
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 1u);
    EXPECT_FALSE(v.navigator.pendingSection()) << "routing waits for the mark-read call";
    EXPECT_TRUE(v.role("unread", Rows::IsUpdatingRole).toBool());
    v.s.refuse("notifications:markRead", "down");
    EXPECT_EQ(v.navigator.pendingSection(), navigation::AuthenticatedSection::Recurring) << "routed even after a failure";
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(v.vm.hasError());
    EXPECT_EQ(v.vm.errorMessage(), QStringLiteral("Could not mark this notification as read."));
    EXPECT_FALSE(v.role("unread", Rows::IsUpdatingRole).toBool());

    v.vm.open(QStringLiteral("read"));
    v.s.pump();
    // The call count runs over the whole test, so it stays at the one call made for "unread". With
    // nothing to wait for, the route and the second dismissal follow without any reply.
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 1u) << "a read item is not marked again";
    EXPECT_EQ(v.navigator.pendingSection(), navigation::AuthenticatedSection::Debt);
    EXPECT_EQ(dismissed.count(), 2);
}

TEST(NotificationCenterViewModel, ARowRunsOneActionAtATime)
{
    ViewHarness v;
    v.sendInbox(itemJson("a", msAt(19, 8)));
    // clear() takes the row first, and the other two calls come while it is pending. They are
    // dropped rather than queued, as the count of 0 shows.
    v.vm.clear(QStringLiteral("a"));
    v.vm.open(QStringLiteral("a"));
    v.vm.markRead(QStringLiteral("a"));
    v.s.pump();
    EXPECT_EQ(v.s.h.calls("notifications:clearNotification"), 1u);
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 0u);
    // No new inbox follows the reply, so "a" is still listed and markRead() has a row to act on.
    v.s.reply("notifications:clearNotification", "null");
    v.vm.markRead(QStringLiteral("a"));
    v.s.pump();
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 1u) << "free again once the first returned";
}

TEST(NotificationCenterViewModel, BulkActionsDoNotOverlapAndHoldTheRows)
{
    ViewHarness v;
    // One read and one unread item give each bulk action something to do, so a missing call is due
    // to the guard and not to an empty selection.
    v.sendInbox(itemJson("a", msAt(19, 8), 5) + "," + itemJson("b", msAt(19, 7)));
    v.vm.clearRead();
    v.vm.clearRead();
    v.vm.markAllRead();
    v.vm.markRead(QStringLiteral("b"));
    v.s.pump();
    EXPECT_TRUE(v.vm.isUpdatingAll());
    EXPECT_EQ(v.s.h.calls("notifications:clearRead"), 1u);
    EXPECT_EQ(v.s.h.calls("notifications:markAllRead"), 0u);
    EXPECT_EQ(v.s.h.calls("notifications:markRead"), 0u) << "rows are disabled meanwhile";
    // A failure must release the guard just as a success does, or the bulk actions and the rows
    // would stay disabled. It also leaves its own message behind.
    v.s.refuse("notifications:clearRead", "down");
    EXPECT_FALSE(v.vm.isUpdatingAll());
    EXPECT_EQ(v.vm.errorMessage(), QStringLiteral("Could not clear read notifications."));
}

} // namespace
} // namespace fenlark::notifications::testing
