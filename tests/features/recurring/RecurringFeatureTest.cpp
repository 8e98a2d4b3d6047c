// The two page stores the feature registers: their places among the session's stores, what they
// re-arm after a reconnect, and the sidebar lines they feed; and the link to the page's calendar.
#include "RecurringFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/recurring/RecurringFeature.h"
#include "features/recurring/store/RecurringStore.h"
#include "features/recurring/store/RecurringStoreDescriptor.h"
#include "features/recurring/store/ReviewRecurringStore.h"
#include "features/recurring/store/ReviewRecurringStoreDescriptor.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/ServiceDirectory.h"
#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::testing {
namespace {

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;
using navigation::AuthenticatedSection;
using Tone = navigation::RailStatus::Tone;

// Joins the test base to the store harness, which supplies the fake backend behind h and the
// helpers that send, fail and count its queries.
class RecurringFeatureTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Handed to the review store's descriptor in place of real timers, so a retry stays in
    // pending() where a test can look for it.
    fenlark::testing::FakeTimers timers;
};

// Looks each descriptor up by name in a fresh registry, then runs its callbacks without a facade.
TEST_F(RecurringFeatureTest, BothStoresTakeTheirPlacesAmongTheSessionsStores)
{
    shell::FeatureRegistry registry;
    registerRecurring(registry);
    // The three numbers are separate orders. In each the review store has the lower one: 3 before
    // 4 at creation, 6 before 8 at warm-up, 1 before 2 at recovery.
    const struct
    {
        const char *name;
        int creation, warmUp, recovery;
        AuthenticatedSection section;
    } stores[] = {{"recurring", 4, 8, 2, AuthenticatedSection::Recurring}, {"reviewRecurring", 3, 6, 1, AuthenticatedSection::Review}};
    for (const auto &s : stores) {
        SCOPED_TRACE(s.name);
        const shell::PageStoreDescriptor *d = registry.catalog().find(registry.catalog().idNamed(QString::fromLatin1(s.name)));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->creationOrder, s.creation);
        EXPECT_EQ(d->warmUpOrder, s.warmUp);
        EXPECT_EQ(d->recoveryOrder, s.recovery);
        EXPECT_EQ(d->statusSection, s.section);
        // From here each callback gets a null facade, so start, recovery and status all have to
        // cope with a store that has no backend, and status has to stay empty.
        auto made = d->create(nullptr);
        ASSERT_TRUE(made) << "made without a facade for renders and tests";
        d->start(*made, nullptr);
        d->recoverAfterReconnect(*made);
        EXPECT_EQ(d->status(*made, nullptr), std::nullopt);
    }
}

// Opens links through a real shell and reads what the navigator leaves pending for the page. Only
// the exact view value "calendar" sets the flag; no view or another view still leads to the page.
TEST_F(RecurringFeatureTest, ALinkToTheCalendarAsksThePageForIt)
{
    shell::FeatureRegistry registry;
    registerRecurring(registry);
    shell::AuthenticatedShell shell{shell::AuthenticatedShell::Dependencies{}};
    // The feature has to be attached before a link is opened, as its destination reaches the shell
    // this way.
    registry.attach(shell);
    const struct
    {
        const char *link;
        bool calendar;
    } cases[] = {{"/recurring?view=calendar", true}, {"/recurring", false}, {"/recurring?view=list", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        shell.navigator()->open(QString::fromLatin1(c.link));
        ASSERT_TRUE(shell.navigator()->pendingLink());
        EXPECT_EQ(shell.navigator()->pendingLink()->destination, QStringLiteral("recurring"));
        // A missing "calendar" value also reads as false, so the plain link may leave it out.
        EXPECT_EQ(shell.navigator()->pendingLink()->values.value(QStringLiteral("calendar")).toBool(), c.calendar);
        EXPECT_EQ(shell.selectionText(), QStringLiteral("recurring")) << "the window moves to the page";
        // Without this, the next case could pass on the link left over from the one before.
        shell.navigator()->clearPendingLink();
    }
}

// Query counts run on from the start of the test, so each step compares the total with the one
// before: a healthy store adds nothing on reconnect, a failed part adds one query.
TEST_F(RecurringFeatureTest, TheSeriesStoreReloadsOnlyAFailedListAndRetriesTheFailedMonths)
{
    const shell::ServiceDirectory noServices;
    const auto d = recurringStoreDescriptor(noServices, platform::systemClock());
    auto made = d.create(h.facade.get());
    auto &store = *qobject_cast<RecurringStore *>(made.get());
    d.start(store, h.facade.get());
    pump();
    d.recoverAfterReconnect(store);
    pump();
    // One list query and three calendar queries come from start alone; the reconnect that followed
    // added none.
    EXPECT_EQ(queries(kList), 1u);
    EXPECT_EQ(queries(kCalendar), 3u);

    // Fails a single calendar subscription, so recovery should add one query to the three, not
    // three more.
    h.live(kCalendar)->fail(realtime::ClientError::serverError("boom"));
    pump();
    d.recoverAfterReconnect(store);
    pump();
    EXPECT_EQ(queries(kList), 1u) << "the list has no load error";
    EXPECT_EQ(queries(kCalendar), 4u) << "the failed month again";

    fail(kList);
    d.recoverAfterReconnect(store);
    pump();
    EXPECT_EQ(queries(kList), 2u);
    // The test sends no new list, so the error has to go when the reload begins rather than when
    // data arrives.
    EXPECT_FALSE(store.loadErrorMessage());
}

// Covers two sidebar lines: stale series from the series store, and from the review store the
// session's review counts plus its own suggestions.
TEST_F(RecurringFeatureTest, TheSidebarCountsStaleSeriesAndTheSuggestionsToReview)
{
    const shell::ServiceDirectory noServices;
    const auto recurring = recurringStoreDescriptor(noServices, platform::systemClock());
    auto series = recurring.create(h.facade.get());
    EXPECT_EQ(recurring.status(*series, h.facade.get()), std::nullopt) << "not loaded";
    recurring.start(*series, h.facade.get());
    pump();
    // The store runs on the system clock, so the far date keeps "fine" from turning stale on
    // whatever day the test runs. The detected series is not counted.
    send(kList, listJson({seriesJson("late", "missed"), seriesJson("fine", "confirmed", "9999-12-31"), seriesJson("new", "detected")}));
    expectStatus(recurring.status(*series, h.facade.get()), line("1 stale", Tone::Warning), "a missed series");

    const auto review = reviewRecurringStoreDescriptor(&timers);
    auto suggestions = review.create(h.facade.get());
    review.start(*suggestions, h.facade.get());
    pump();
    expectStatus(review.status(*suggestions, h.facade.get()), none(), "the review counts not loaded");
    h.facade->review().setReviewCounts(records::ReviewCounts{2.7, 5, 1, 8, std::nullopt, std::nullopt});
    expectStatus(review.status(*suggestions, h.facade.get()), line("3 to review", Tone::Warning), "counts alone");
    // Three series arrive but the line rises only from 3 to 5: the suggestions are added to the
    // review counts, and one of the series is no suggestion.
    send(kList, listJson({seriesJson("late", "missed"), seriesJson("fine", "confirmed"), seriesJson("new", "detected")}));
    expectStatus(review.status(*suggestions, h.facade.get()), line("5 to review", Tone::Warning), "and two suggestions");

    // A failed feed is reloaded after a reconnect; a live one is left alone.
    review.recoverAfterReconnect(*suggestions);
    pump();
    // Both stores use the same list query, so the total of two is one from each.
    EXPECT_EQ(queries(kList), 2u);
    h.live(kList)->fail(realtime::ClientError::serverError("boom"));
    pump();
    review.recoverAfterReconnect(*suggestions);
    pump();
    EXPECT_EQ(queries(kList), 3u);
    // A retry left waiting would send another query for a feed that recovery has already reloaded.
    EXPECT_TRUE(timers.pending().empty()) << "the reload dropped the pending retry";
}

} // namespace
} // namespace fenlark::recurring::testing
