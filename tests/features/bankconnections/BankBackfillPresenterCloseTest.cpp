// The history import screen over the window closes by itself once the import settled: a first
// link 4 s into "ready" and 0.9 s later, a repaired link 1 s after it works again and 1.4 s later;
// once settled, the close follows whatever the progress does next.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/bankconnections/page/BankBackfillPresenter.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using namespace std::chrono_literals;

TEST(BankBackfillPresenter, ClosesOnceSettledOnTheInjectedClock)
{
    const struct
    {
        const char *name;
        bool isReconnect;
        const char *progress;
        std::chrono::milliseconds settle;
        std::chrono::milliseconds pause;
        const char *after; // what the progress does during the pause
    } cases[] = {
        {"a first link in ready", false, R"({"stage":"ready","accountCount":2})", 4s, 900ms, R"({"stage":"balancing","accountCount":2})"},
        {"a repaired link", true, R"({"stage":"history","accountCount":1})", 1s, 1400ms, R"({"stage":"attention","accountCount":1})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fenlark::testing::FakeTimers timers;
        FacadeHarness h;
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        BackfillAnnouncements announcements;
        BankBackfillPresenter presenter({&announcements, backend::callsOf(h.facade.get()), &timers});
        announcements.announce({"item-1", QStringLiteral("Harbor Bank"), c.isReconnect});
        h.drain();
        ASSERT_TRUE(presenter.screen());
        h.live("bankBackfill:getProgress", R"("itemId":"item-1")")->send(c.progress);
        h.drain();

        const auto waiting = timers.pending();
        EXPECT_NE(std::find(waiting.begin(), waiting.end(), c.settle), waiting.end());
        EXPECT_FALSE(presenter.screen()->settled());
        EXPECT_EQ(timers.fire(c.settle), 1);
        ASSERT_TRUE(presenter.screen());
        EXPECT_TRUE(presenter.screen()->settled());
        EXPECT_EQ(presenter.screen()->title(), QStringLiteral("You're all set"));
        EXPECT_FALSE(presenter.screen()->showsAction());

        h.live("bankBackfill:getProgress", R"("itemId":"item-1")")->send(c.after);
        h.drain();
        EXPECT_EQ(timers.fire(c.pause), 1);
        EXPECT_FALSE(presenter.screen()) << "settled screens always close";
    }
}

} // namespace
} // namespace fenlark::bankconnections
