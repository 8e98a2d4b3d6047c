// The savings page's own work on the window's thread for a household of 200 goals (a third of
// them following an account, a tenth archived) and the store's 50 recent contributions: the
// page's rebuild when anything it reads changes (paces, milestone, hero, pills, every envelope's
// chip, caption and pocket), on the active list and on the recent contributions.
#include "../../tests/backend/facade/StoreHarness.h"
#include "../support/OffscreenBenchMain.h"

#include "features/savings/page/SavingsPageModel.h"
#include "features/savings/page/SavingsPageServices.h"
#include "features/savings/store/SavingsStore.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>

#include <string>

using namespace fenlark;
using namespace fenlark::savings;

namespace {

// The summary sent in Household's constructor spells out 200 goals and 180 active by hand, so a
// change here has to be made there too.
constexpr int kGoals = 200;
// Contribution i names goal i * 3, so the last one names goal 147; beyond 67 contributions the ids
// would run past the 200 goals.
constexpr int kContributions = 50;

// Answers as a connected, editable session that has finished starting, with no upcoming feed; the
// form calls do nothing, so only the page's own work is measured.
class BenchServices : public SavingsPageServices
{
public:
    bool isConnected() const override { return true; }
    bool isBootstrapping() const override { return false; }
    bool canEdit() const override { return true; }
    savings::UpcomingFeed *upcoming() const override { return nullptr; }
    void openGoalForm(const SavingsGoal *) override {}
    void openContribution(const SavingsGoal &) override {}
    void openEditContribution(const SavingsContributionRecord &) override {}
    void closeGoalForm() override {}
};

std::string goalsJson()
{
    std::string out = "[";
    for (int i = 0; i < kGoals; ++i) {
        // Targets run from 500 to 9,499 and are never zero, which the percentage below divides by.
        // Savings are 0 to 109 % of the target, so some goals are exceeded: goal 8 has a target of
        // 796 and 104 % of it saved.
        const double target = 500 + (i * 37) % 9000;
        const double saved = target * ((i * 13) % 110) / 100.0;
        out += (i ? "," : "") + std::string(R"({"_id":"goal-)") + std::to_string(i) + R"(","_creationTime":)" + std::to_string(i)
            + R"(,"clerkOrgId":"org_1","name":"Envelope number )" + std::to_string(i) + R"(","targetAmount":)" + std::to_string(target)
            + R"(,"currentAmount":)" + std::to_string(saved) + R"(,"isActive":)" + (i % 10 == 9 ? "false" : "true")
            + R"(,"percentComplete":)" + std::to_string(saved / target * 100) + R"(,"contributionCount":)" + std::to_string(i % 40)
            + R"(,"color":"#3B82F6","icon":"🎯")" + (i % 4 == 0 ? R"(,"targetDate":"2026-12-01")" : "")
            + (i % 3 == 0 ? R"(,"fundingMode":"accountBalance","accountName":"Rainy Day Savings")" : "") + "}";
    }
    return out + "]";
}

std::string contributionsJson()
{
    std::string out = "[";
    for (int i = 0; i < kContributions; ++i) {
        // Days stay within 1 to 28, so each is a valid February date; i = 30 gives day 3, padded
        // to 2026-02-03.
        const int day = 1 + i % 28;
        out += (i ? "," : "") + std::string(R"({"_id":"c-)") + std::to_string(i) + R"(","_creationTime":)" + std::to_string(i)
            + R"(,"amount":)" + std::to_string(i % 7 == 0 ? -25 : 40 + i) + R"(,"type":")" + (i % 5 == 0 ? "transaction" : "manual")
            + R"(","date":"2026-02-)" + (day < 10 ? "0" : "") + std::to_string(day) + R"(","goalId":"goal-)" + std::to_string(i * 3)
            + R"(","goalName":"Envelope number )" + std::to_string(i * 3) + R"(","note":"Payday"})";
    }
    return out + "]";
}

struct Household
{
    Household()
    {
        // The store is started and the harness pumped before the answers go out, each addressed to
        // its query by name.
        store.start();
        s.pump();
        s.send("savingsGoals:getSavingsGoals", goalsJson());
        s.send("savingsGoals:getSavingsGoalSummary",
               R"({"totalGoals":200,"activeGoals":180,"totalSaved":480000,"totalTarget":950000,"goalsReached":30})");
        s.send("savingsGoals:getAllContributions", contributionsJson());
    }

    // The model is given pointers to this household's services and store, so the household must
    // outlive the page.
    std::unique_ptr<SavingsPageModel> page()
    {
        SavingsPageModel::Dependencies d;
        d.services = &services;
        d.store = &store;
        // A fixed clock keeps what depends on the date the same on every run: it stands after all
        // the February contributions and before the goals' target date in December.
        d.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); };
        return std::make_unique<SavingsPageModel>(std::move(d));
    }

    // Declared before the store, which is built on its facade, and so destroyed after it.
    backend::testing::StoreHarness s;
    SavingsStore store{{s.h.facade.get()}};
    BenchServices services;
};

void BM_SavingsPageRebuild(benchmark::State &state)
{
    Household household;
    auto page = household.page();
    // Argument 1 switches to the activity list before the timing starts; 0 keeps the list the page
    // opens with.
    if (state.range(0))
        page->selectListMode(SavingsPageModel::ListMode::Activity);
    // Each iteration signals a change of services to set off the rebuild, then reads the row count
    // so that the result is used.
    for (auto _ : state) {
        page->servicesChanged();
        benchmark::DoNotOptimize(page->envelopeRows().rows().size());
    }
    state.counters["envelopes"] = double(page->envelopeRows().rows().size());
}
BENCHMARK(BM_SavingsPageRebuild)->Arg(0)->Arg(1)->ArgNames({"activity"})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return fenlark::bench::runOffscreen(argc, argv);
}
