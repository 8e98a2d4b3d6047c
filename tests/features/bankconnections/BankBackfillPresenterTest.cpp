// Which history import screen is up: one per announced link, kept for a second announcement of
// the same link, replaced for another, gone when it closes.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/page/BankBackfillPresenter.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using namespace std::chrono_literals;

TEST(BankBackfillPresenter, OneScreenPerLinkUntilItCloses)
{
    fenlark::testing::FakeTimers timers;
    FacadeHarness h;
    h.facade->setConnectionState(records::BackendConnectionState::connected());
    BackfillAnnouncements announcements;
    BankBackfillPresenter presenter({&announcements, backend::callsOf(h.facade.get()), &timers});
    EXPECT_FALSE(presenter.screen());

    announcements.announce({"item-1", std::nullopt, false});
    h.drain();
    BankBackfillStore *first = presenter.screen();
    ASSERT_TRUE(first);
    timers.fire(90s);
    ASSERT_TRUE(first->slow());

    announcements.announce({"item-1", QStringLiteral("Harbor Bank"), false});
    EXPECT_EQ(presenter.screen(), first) << "the same link keeps its screen and timers";
    EXPECT_EQ(first->title(), QStringLiteral("Setting up Harbor Bank"));
    EXPECT_TRUE(first->slow());

    announcements.announce({"item-2", std::nullopt, true});
    h.drain();
    ASSERT_TRUE(presenter.screen());
    EXPECT_EQ(presenter.screen()->session().itemId, QStringLiteral("item-2"));
    EXPECT_FALSE(presenter.screen()->slow()) << "another link starts afresh";
    EXPECT_EQ(timers.pending(), std::vector<std::chrono::milliseconds>{20s}) << "the old screen's timers ended";

    // The backend has no import for it: the screen closes itself.
    h.live("bankBackfill:getProgress", R"("itemId":"item-2")")->send("null");
    h.drain();
    EXPECT_FALSE(presenter.screen());

    announcements.announce({"item-3", std::nullopt, false});
    presenter.dismiss();
    EXPECT_FALSE(presenter.screen());
    EXPECT_TRUE(timers.pending().empty());
}

} // namespace
} // namespace fenlark::bankconnections
