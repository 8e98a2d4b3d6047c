#include "../../../backend/snapshots/SnapshotTestSupport.h"

#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/RealtimeBackendClient.h"
#include "features/dashboard/budgetdraft/BudgetDraftSheetModel.h"
#include "features/dashboard/insights/DashboardIntelStore.h"
#include "features/dashboard/savings/DashboardSavingsSummaryStore.h"
#include "features/dashboard/store/MacDashboardStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/LocalSyncServer.h"
#include "localbackend/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

namespace fenlark::dashboard {
namespace {

// Hands the client a token the embedded backend signed for a member of its demo household.
class MemberAuth : public realtime::AuthProvider
{
public:
    std::function<std::string()> token;

    void login(LoginCallback done) override { loginFromCache(std::move(done)); }
    void loginFromCache(LoginCallback done) override { done(token()); }
    void logout(std::function<void()> done) override
    {
        if (done)
            done();
    }
    std::string extractIdToken(const LoginResult &result) const override { return result; }
};

bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

class DashboardLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localbackend::LocalBackend::Options options;
        options.today = QDate(2025, 3, 15);
        local = std::make_unique<localbackend::LocalBackend>(options);
        ASSERT_TRUE(local->start());
        local->server().write([&] {
            auto &db = local->store();
            userId = db.insert(QStringLiteral("users"), {{QStringLiteral("email"), QStringLiteral("pat@example.com")}});
            const QString household = db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
            db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), household},
                                                  {QStringLiteral("userId"), userId},
                                                  {QStringLiteral("role"), QStringLiteral("owner")}});
        });
        auto auth = std::make_shared<MemberAuth>();
        auth->token = [this] { return local->tokens().issue(userId, QStringLiteral("convex"), 3600, {}).toStdString(); };
        realtimeClient = std::make_shared<realtime::RealtimeClient>(local->deploymentUrl(), auth);
        snapshots.cache->prepare("user:household");
        facade = std::make_unique<backend::FenlarkBackend>(std::make_shared<backend::RealtimeBackendClient>(realtimeClient),
                                                           snapshots.cache);
        realtimeClient->loginFromCache();
        ASSERT_TRUE(waitFor([&] { return realtimeClient->currentAuthState().kind == realtime::AuthState::Kind::Authenticated; }));
        facade->setConnectionState(records::BackendConnectionState::connected());
    }

    void TearDown() override
    {
        facade.reset();
        realtimeClient.reset();
    }

    std::function<std::chrono::system_clock::time_point()> clock() const
    {
        return [] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()));
        };
    }

    snapshots::testing::CacheHarness snapshots;
    std::unique_ptr<localbackend::LocalBackend> local;
    QString userId;
    std::shared_ptr<realtime::RealtimeClient> realtimeClient;
    std::unique_ptr<backend::FenlarkBackend> facade;
};

TEST_F(DashboardLoopbackTest, TheDemoHouseholdFillsEveryStore)
{
    MacDashboardStore summary(facade.get(), clock());
    DashboardIntelStore intel(facade.get(), {}, clock());
    DashboardSavingsSummaryStore savings(facade.get());
    intel.start();
    summary.load();
    savings.start();

    ASSERT_TRUE(waitFor([&] {
        return summary.summary() && intel.upcoming() && !intel.dailySpend().empty() && intel.budgetDraft() && !intel.insights().empty()
            && savings.summary() && savings.goals();
    })) << "summary " << summary.hasSummary() << " upcoming " << intel.hasUpcoming() << " daily " << intel.dailySpend().size()
        << " draft " << intel.hasBudgetDraft() << " insights " << intel.insights().size() << " failed " << intel.hasFailed();

    EXPECT_FALSE(summary.hasFailed());
    EXPECT_FALSE(summary.summary()->expensesByCategory.empty());
    EXPECT_LT(summary.summary()->expensesByCategory.front().amount, 0) << "spending is negative";
    EXPECT_EQ(intel.dailySpend().back().date, "2025-03-15");
    EXPECT_FALSE(intel.upcoming()->items.empty());
    EXPECT_EQ(intel.budgetDraft()->targetMonth, "2025-04");
    EXPECT_FALSE(intel.budgetDraft()->lines.empty());
    EXPECT_EQ(savings.summary()->totalGoals, 4);
    EXPECT_EQ(savings.goals()->size(), 4u);

    // The sheet compares with the draft month's budgets, then a skipped line and the apply
    // come back through the live draft.
    BudgetDraftSheetModel sheet(&intel, facade.get());
    ASSERT_TRUE(waitFor([&] { return sheet.currentBudgets().has_value() || sheet.currentBudgetError(); }));
    EXPECT_FALSE(sheet.currentBudgetError());
    const auto first = intel.budgetDraft()->lines.front();
    sheet.setLineIncluded(0, false);
    ASSERT_TRUE(waitFor([&] { return intel.budgetDraft() && intel.budgetDraft()->lines.front().isSkipped(); }));
    EXPECT_EQ(intel.budgetDraft()->lines.front().id(), first.id());

    sheet.apply();
    ASSERT_TRUE(waitFor([&] { return sheet.state() == QStringLiteral("applied"); })) << sheet.errorMessage().toStdString();
    EXPECT_TRUE(waitFor([&] { return !intel.budgetDraft(); })) << "an applied draft is no longer proposed";
    EXPECT_FALSE(intel.hasDraftError());
}

TEST_F(DashboardLoopbackTest, ADismissedDraftLeavesTheDashboard)
{
    DashboardIntelStore intel(facade.get(), {}, clock());
    intel.start();
    ASSERT_TRUE(waitFor([&] { return intel.budgetDraft().has_value(); }));
    std::optional<bool> accepted;
    intel.dismissBudgetDraft([&](bool ok) { accepted = ok; });
    ASSERT_TRUE(waitFor([&] { return accepted.has_value(); }));
    EXPECT_TRUE(*accepted);
    ASSERT_TRUE(waitFor([&] { return !intel.budgetDraft(); }));
    EXPECT_FALSE(intel.hasDraftError());
}

} // namespace
} // namespace fenlark::dashboard
