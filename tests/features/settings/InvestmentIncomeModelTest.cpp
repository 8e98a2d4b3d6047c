// The household's investment income option over the facade on a fake client: off and disabled
// until the first value, a flip shown at once and held while it saves, the old value back with a
// toast when the save fails, the live value winning, and off while locked or for a viewer.
#include "../../backend/facade/StoreHarness.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"
#include "support/WriteGate.h"

#include "features/settings/household/page/InvestmentIncomeModel.h"
#include "features/settings/household/store/InvestmentIncomeWrites.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

constexpr const char *kQuery = "investmentActivity:getInvestmentSettings";
constexpr const char *kSave = "investmentActivity:setCountInvestmentIncome";

class InvestmentIncomeTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    InvestmentIncomeTest()
    {
        h.signInAndArm();
        model.setShown(true);
        pump();
    }

    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    shell::SettingsToaster toaster{timers};
    InvestmentIncomeModel model{{h.facade.get(), &toaster}};
};

TEST_F(InvestmentIncomeTest, AFlipSavesAtOnceAndAFailurePutsTheOldValueBack)
{
    EXPECT_FALSE(model.isOn());
    EXPECT_FALSE(model.isEnabled()) << "no value yet";
    model.toggle(true);
    pump();
    EXPECT_FALSE(h.call(kSave));

    send(kQuery, R"({"countInvestmentIncome":false})");
    ASSERT_TRUE(model.isEnabled());
    model.toggle(true);
    EXPECT_TRUE(model.isOn());
    EXPECT_FALSE(model.isEnabled()) << "held while it saves";
    pump();
    ASSERT_TRUE(h.call(kSave));
    EXPECT_EQ(h.call(kSave)->args, R"({"value":true})");
    refuseWith(kSave, "FORBIDDEN", "Viewers can't change this.");
    EXPECT_FALSE(model.isOn());
    EXPECT_TRUE(model.isEnabled());
    EXPECT_EQ(toaster.title(), QStringLiteral("Couldn't update the setting"));
    EXPECT_EQ(toaster.description(), QStringLiteral("Your role can't change this household."));

    model.toggle(true);
    pump();
    reply(kSave, "null");
    EXPECT_TRUE(model.isOn());
    EXPECT_TRUE(model.isEnabled());

    // Another device's change moves the switch.
    send(kQuery, R"({"countInvestmentIncome":false})");
    EXPECT_FALSE(model.isOn());

    const struct
    {
        bool locked;
        bool canEdit;
    } off[] = {{true, true}, {false, false}};
    for (const auto &c : off) {
        model.setLocked(c.locked);
        model.setCanEdit(c.canEdit);
        EXPECT_FALSE(model.isEnabled());
    }
}

// The save goes through the household's gate: a viewer's fails at once and is never sent.
TEST(InvestmentIncomeWrites, AViewersSaveIsRefusedUnsent)
{
    backend::testing::StoreHarness s;
    fenlark::testing::FakeHouseholdAccess access(true);
    const InvestmentIncomeWrites writes(s.h.facade.get(), household::HouseholdWrites(&access));
    EXPECT_EQ(fenlark::testing::failureAtOnce(writes.setCountInvestmentIncome(true)), household::HouseholdAccess::refusal());
    s.pump();
    EXPECT_FALSE(s.h.call(kSave));
    access.setReadOnly(false);
    auto sent = writes.setCountInvestmentIncome(true).subscribe([](std::string) {});
    s.pump();
    ASSERT_TRUE(s.h.call(kSave));
    EXPECT_EQ(s.h.call(kSave)->args, R"({"value":true})");
}

} // namespace
} // namespace fenlark::settings
