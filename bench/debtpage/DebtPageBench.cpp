// 50 debts whose plan runs 480 months: the simulation read off its text (what the client's thread
// does before the window gets it) and the page model's rebuild over it (the window's thread).
#include "../realtime/BenchLoopback.h"
#include "../support/CannedCalls.h"
#include "QuietDebtServices.h"

#include "backend/records/RecordType.h"
#include "features/debt/page/DebtPageModel.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "platform/reactive/Factories.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QTimeZone>

#include <map>
#include <string>

namespace fenlark::debt {
namespace {

constexpr int kDebts = 50;
constexpr int kMonths = 480;

std::string id(int i) { return "debt" + std::to_string(1000 + i); }

std::string debtsJson()
{
    std::string out = "[";
    for (int i = 0; i < kDebts; ++i)
        out += std::string(i ? "," : "") + R"({"_id":")" + id(i) + R"(","name":"Debt )" + std::to_string(i) +
               R"(","type":"Credit Card","originalBalance":5000,"currentBalance":)" + std::to_string(1000 + 97 * i) +
               R"(,"interestRate":19.99,"minimumPayment":35,"paymentDueDay":5,"isActive":true,"startDate":"2024-01-01",)"
               R"("totalPaid":0,"remainingPrincipal":0,"progressPercent":12.5,"estimatedPayoffMonths":48})";
    return out + "]";
}

std::string runJson(const char *strategy)
{
    std::string perDebt;
    for (int i = 0; i < kDebts; ++i)
        perDebt += std::string(i ? "," : "") + R"({"debtId":")" + id(i) + R"(","name":"Debt )" + std::to_string(i) +
                   R"(","position":)" + std::to_string(i + 1) + R"(,"startingBalance":)" + std::to_string(1000 + 97 * i) +
                   R"(,"paymentUsed":35,"paymentWasDerived":false,"payoffDate":"2060-01"})";
    return std::string(R"({"strategy":")") + strategy + R"(","totalInterestPaid":123456.78,"totalMonthsToPay":480,)"
           R"("totalPaid":400000,"allPaidOff":true,"debtFreeDate":"2065-03","perDebt":[)" + perDebt + "]}";
}

std::string comparisonJson()
{
    return R"({"hasDebts":true,"monthlyExtraPayment":150,"avalanche":)" + runJson("avalanche") + R"(,"snowball":)" +
           runJson("snowball") + R"(,"verdict":{"recommended":"avalanche","interestSaved":410,"monthsSaved":3,"reason":"Saves."}})";
}

std::string simulationJson()
{
    std::string out = R"({"strategy":"avalanche","totalInterestPaid":123456.78,"totalMonthsToPay":480,"totalPaid":400000,"monthlyBreakdown":[)";
    for (int m = 1; m <= kMonths; ++m) {
        out += std::string(m > 1 ? "," : "") + R"({"month":)" + std::to_string(m) + R"(,"debts":[)";
        for (int i = 0; i < kDebts; ++i) {
            const double balance = (1000 + 97 * i) * double(kMonths - m) / kMonths;
            out += std::string(i ? "," : "") + R"({"debtId":")" + id(i) + R"(","debtName":"Debt )" + std::to_string(i) +
                   R"(","balance":)" + std::to_string(balance) + R"(,"payment":35,"interestCharge":1.25,"principalPaid":2.5,"isPaidOff":)" +
                   (m == kMonths ? "true" : "false") + "}";
        }
        out += R"(],"totalPayment":1750,"totalInterestThisMonth":62.5})";
    }
    return out + "]}";
}

using bench::CannedCalls;

void BM_SimulationDecode_24000DebtMonths(benchmark::State &state)
{
    // As the app's calls read it: through the record's type, off an unpadded text.
    const std::string json = simulationJson();
    const records::RecordType &type = records::recordType<DebtSimulation>();
    std::string error;
    if (!type.decode(json, false, error))
        state.SkipWithError(error.c_str());
    for (auto _ : state) {
        auto decoded = type.decode(json, false, error);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = double(json.size());
}

void BM_PageModelRebuild_50Debts480Months(benchmark::State &state)
{
    // The page draws a new simulation after the values that landed with it, by a posted call.
    bench::ensureApp();
    CannedCalls calls;
    calls.answers = {{"debts:getDebts", debtsJson()},
                     {"debts:getDebtSummary", R"({"totalDebt":170000,"totalMinimumPayments":1750,"weightedAverageAPR":19.99,)"
                                              R"("totalInterestIfMinimums":200000,"activeDebtCount":50,"estimatedPayoffMonths":480})"},
                     {"debtPlan:comparePayoffMethods", comparisonJson()},
                     {"debts:getDebtPayoffSimulation", simulationJson()},
                     {"debtPlan:getDebtNextActions", "[]"}};
    DebtStore store;
    DebtPlanFeed feed;
    QuietDebtServices services;
    store.start(&calls);
    feed.startWith(&calls);
    shell::SettingsToaster toaster;
    DebtPageModel model({&services, &store, &feed, &toaster, [] { return QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()); }});
    model.setShown(true);
    // The values that landed while it came on screen are drawn once, after them.
    QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
    if (model.planRowModel().rows().size() != kDebts || model.chart()->pointCount() != kMonths + 1)
        state.SkipWithError("the page did not take the plan");
    if (state.range(0) == 0) {
        for (auto _ : state)
            model.servicesChanged();
    } else {
        // A new simulation: the chart is drawn again from every debt-month.
        for (auto _ : state) {
            Q_EMIT feed.simulationChanged();
            QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        }
    }
}

// The floor of the decode: simdjson's parse of the same unpadded bytes into its document, with
// a parser kept from one run to the next, which is the first step of the record's decode and
// all of it but the walk over the parsed values into the record.
void BM_SimulationParseFloor_24000DebtMonths(benchmark::State &state)
{
    const std::string json = simulationJson();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS)
            state.SkipWithError("the text did not parse");
        benchmark::DoNotOptimize(root);
    }
}

BENCHMARK(BM_SimulationDecode_24000DebtMonths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulationParseFloor_24000DebtMonths)->Unit(benchmark::kMillisecond);
// 0: a change of the services (a panel, the width); 1: a new simulation.
BENCHMARK(BM_PageModelRebuild_50Debts480Months)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlark::debt
