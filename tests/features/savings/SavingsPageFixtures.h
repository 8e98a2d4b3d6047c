/*
 * Builds the world a savings page test runs in: canned JSON answers, fakes that record what the
 * page asks of them, and a bench that wires these to a real store and page model. A test makes the
 * page from the bench, shows it, then sends answers through the harness, so data takes the path
 * from client through facade and store to the page. The clock is fixed and the timers are fake, so
 * dates and delays do not depend on the machine. The fakes send no signals: after changing one, a
 * test calls the page's servicesChanged() to have it read again.
 */
#pragma once

// The savings page's test bench: the store over the facade on a fake client, fake services with
// an upcoming feed, and a small household of goals and contributions as the backend answers.
#include "../../backend/facade/StoreHarness.h"

#include "features/savings/exports/UpcomingFeed.h"
#include "features/savings/page/SavingsPageModel.h"
#include "features/savings/page/SavingsPageServices.h"
#include "features/savings/store/SavingsStore.h"
#include "support/FakeTimers.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>
#include <string>
#include <vector>

namespace fenlark::savings::testing {

inline const char *kGoals = "savingsGoals:getSavingsGoals";
inline const char *kSummary = "savingsGoals:getSavingsGoalSummary";
inline const char *kContributions = "savingsGoals:getAllContributions";

// Noon on 1 March 2026.
inline QDateTime pageNow()
{
    return QDateTime(QDate(2026, 3, 1), QTime(12, 0));
}

// Holds whatever the test puts in items. start() only counts and loads nothing, so the feed stays
// empty until a test fills it.
class FakeUpcoming : public savings::UpcomingFeed
{
public:
    const std::optional<records::UpcomingRecurringPage> &upcoming() const override { return items; }
    bool hasFailed() const override { return failed; }
    void start() override { ++starts; }
    // Clears the failure as well as counting, so hasFailed() answers false after a restart until a
    // test sets it again.
    void restart() override
    {
        ++restarts;
        failed = false;
    }

    std::optional<records::UpcomingRecurringPage> items;
    bool failed = false;
    int starts = 0;
    int restarts = 0;
};

// Answers the page from plain flags and logs each panel request as "kind:id" in call order.
// Comparing the one vector therefore checks what was opened, the order, and that nothing else was
// opened.
class FakeSavingsPageServices : public SavingsPageServices
{
public:
    bool isConnected() const override { return connected; }
    bool isBootstrapping() const override { return bootstrapping; }
    bool canEdit() const override { return editable; }
    savings::UpcomingFeed *upcoming() const override { return feed; }
    // A null goal is the request for a blank form and is logged as "form:new".
    void openGoalForm(const SavingsGoal *goal) override { opened.push_back(goal ? "form:" + goal->id.str() : "form:new"); }
    void openContribution(const SavingsGoal &goal) override { opened.push_back("add:" + goal.id.str()); }
    void openEditContribution(const SavingsContributionRecord &c) override { opened.push_back("edit:" + c.id.str()); }
    void closeGoalForm() override { ++goalFormCloses; }

    bool connected = true;
    bool bootstrapping = false;
    bool editable = true;
    // Borrowed, not owned. Null stands for a page that has no upcoming feed.
    savings::UpcomingFeed *feed = nullptr;
    std::vector<std::string> opened;
    int goalFormCloses = 0;
};

// The id doubles as the name, so tests can expect either. The text in more is pasted in raw before
// the closing brace, so it must begin with a comma, and nothing is escaped.
inline std::string goalJson(const std::string &id, double created, double target, double saved, double percent, bool active = true,
                            const std::string &more = "")
{
    return R"({"_id":")" + id + R"(","_creationTime":)" + std::to_string(created) + R"(,"clerkOrgId":"org_1","name":")" + id
        + R"(","targetAmount":)" + std::to_string(target) + R"(,"currentAmount":)" + std::to_string(saved) + R"(,"isActive":)"
        + (active ? "true" : "false") + R"(,"percentComplete":)" + std::to_string(percent) + R"(,"contributionCount":2)" + more
        + "}";
}

// Each contribution gets the same creation time, so only the dates tell them apart in time. As
// with goals, more must begin with a comma.
inline std::string contributionJson(const std::string &id, const std::string &goal, double amount, const std::string &date,
                                    const std::string &type = "manual", const std::string &more = "")
{
    return R"({"_id":")" + id + R"(","_creationTime":1,"amount":)" + std::to_string(amount) + R"(,"type":")" + type
        + R"(","date":")" + date + R"(","goalId":")" + goal + R"(","goalName":")" + goal + "\"" + more + "}";
}

// Three active goals (one funded, one tracking an account) and an archived one; four recent
// contributions, one from a transaction.
inline const std::string kHouseholdGoals = "["
    + goalJson("Trip", 4, 3000, 1200, 40, true, R"(,"color":"#0EA5E9","icon":"✈️","targetDate":"2026-09-01")") + ","
    + goalJson("Emergency", 3, 5000, 5000, 100, true, R"(,"color":"#22C55E")") + ","
    + goalJson("Rainy", 2, 2000, 900, 45, true, R"(,"fundingMode":"accountBalance","accountName":"Rainy Day Savings")") + ","
    + goalJson("Old laptop", 1, 1500, 700, 46.6, false) + "]";
// The totals cover the active goals alone: 1200 + 5000 + 900 = 7100 saved of 3000 + 5000 + 2000 =
// 10000. Change a goal above and these must follow, or the hero and the list will disagree.
inline const std::string kHouseholdSummary =
    R"({"totalGoals":4,"activeGoals":3,"totalSaved":7100,"totalTarget":10000,"goalsReached":1})";
// Trip's deposits of 300 and 150 fall in the three-month window and give a pace of 450 / 3 = 150 a
// month; the -50 is inside it too but does not count.
inline const std::string kHouseholdContributions = "["
    + contributionJson("c1", "Trip", 300, "2026-02-20", "manual", R"(,"note":"Tax refund","goalColor":"#0EA5E9")") + ","
    + contributionJson("c2", "Trip", 150, "2026-01-05") + ","
    + contributionJson("c3", "Emergency", 400, "2026-02-01", "transaction", R"(,"transactionId":"t1")") + ","
    + contributionJson("c4", "Trip", -50, "2025-12-30") + "]";

// Member order matters: the store is built over the harness's facade, so s must come first and is
// destroyed last.
struct SavingsPageBench
{
    explicit SavingsPageBench(bool withFeed = true)
    {
        if (withFeed)
            services.feed = &upcoming;
    }

    // The page gets raw pointers to services and store, so it must be destroyed before the bench.
    std::unique_ptr<SavingsPageModel> makePage()
    {
        SavingsPageModel::Dependencies d;
        d.services = &services;
        d.store = &store;
        d.now = [] { return pageNow(); };
        d.timers = timers;
        return std::make_unique<SavingsPageModel>(std::move(d));
    }

    void loadHousehold()
    {
        s.send(kGoals, kHouseholdGoals);
        s.send(kSummary, kHouseholdSummary);
        s.send(kContributions, kHouseholdContributions);
    }

    backend::testing::StoreHarness s;
    SavingsStore store{{s.h.facade.get()}};
    FakeUpcoming upcoming;
    FakeSavingsPageServices services;
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
};

} // namespace fenlark::savings::testing
