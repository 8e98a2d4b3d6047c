/*
 * Stands in for what the debt page talks to: a services object whose answers are plain fields and
 * whose calls are counted or kept, and builders of JSON text for the backend's replies. A test
 * sets a field, tells the model with servicesChanged(), since a field announces nothing, and reads
 * the records afterwards. The builders splice their arguments into the text unescaped, so ids,
 * dates and fragments must already be valid inside JSON.
 */
#pragma once

// The debt page's services as a test sets them, and the backend answers its fixtures are made of.
#include "../../backend/facade/StoreHarness.h"

#include "backend/facade/BackendArgs.h"
#include "features/debt/page/DebtPageServices.h"

#include <string>
#include <vector>

namespace fenlark::debt::testing {

// Services whose state the test sets and whose calls it records; a save waits for `pending`.
class FakeServices : public DebtPageServices
{
public:
    bool isBootstrapping() const override { return bootstrapping; }
    bool isReadOnly() const override { return readOnly; }
    std::optional<QString> editingDebtId() const override { return editing; }
    bool isDebtPanelOpen() const override { return panelOpen; }
    void startData() override { ++starts; }
    void openDebt(const DebtItem &debt) override { opened.push_back(debt.id.str()); }
    void openAddDebt() override { ++adds; }
    void openPlanSettings() override { ++settings; }
    // The save stays open until the test calls `pending` itself: nullopt ends it as a success, a
    // QString as a failure.
    void savePlan(const backend::BackendArgs &arguments, Done done) override
    {
        saved.push_back(arguments.toJson());
        // Holds the latest callback alone: another save replaces it, while `saved` keeps the
        // arguments of both.
        pending = std::move(done);
    }

    bool bootstrapping = false;
    bool readOnly = false;
    std::optional<QString> editing;
    bool panelOpen = false;
    int starts = 0;
    int adds = 0;
    int settings = 0;
    std::vector<std::string> opened;
    std::vector<std::string> saved;
    Done pending;
};

// `extra` goes in behind the last member, so it has to bring its own leading comma, as in
// `,"missingFields":["interestRate"]`. The id doubles as the name, and std::to_string writes 120
// as 120.000000, which JSON reads as the same number.
inline std::string debtJson(const std::string &id, double balance, bool active = true, const std::string &extra = "")
{
    return R"({"_id":")" + id + R"(","name":")" + id + R"(","type":"Credit Card","originalBalance":1000,"currentBalance":)" +
           std::to_string(balance) + R"(,"interestRate":19.99,"minimumPayment":35,"paymentDueDay":5,"isActive":)" +
           (active ? "true" : "false") + R"(,"startDate":"2024-01-01","totalPaid":0,"remainingPrincipal":0,)"
           R"("progressPercent":49.5,"estimatedPayoffMonths":10)" + extra + "}";
}

// The total fits debts of 120, 900 and 120, which make 1140.
inline const std::string kSummaryJson = R"({"totalDebt":1140,"totalMinimumPayments":150,"weightedAverageAPR":18.5,)"
                                 R"("totalInterestIfMinimums":80,"activeDebtCount":3,"estimatedPayoffMonths":9})";

inline std::string outcomeJson(const std::string &id, double start, const char *payoff)
{
    return R"({"debtId":")" + id + R"(","name":")" + id + R"(","position":1,"startingBalance":)" + std::to_string(start) +
           R"(,"paymentUsed":35,"paymentWasDerived":false,"payoffDate":")" + payoff + R"("})";
}

inline std::string comparisonJson(const char *recommended, double interestSaved, int monthsSaved, double extra = 0)
{
    // Both runs share this order and its payoff dates; they differ in the strategy's name and in
    // the months, 27 against 28.
    const std::string order = outcomeJson("b", 900, "2026-01") + "," + outcomeJson("a", 120, "2026-06") + "," +
                              outcomeJson("c", 120, "2026-09");
    auto run = [&](const char *strategy, int months) {
        return std::string(R"({"strategy":")") + strategy + R"(","totalInterestPaid":1234.5,"totalMonthsToPay":)" +
               std::to_string(months) + R"(,"totalPaid":5000,"allPaidOff":true,"debtFreeDate":"2027-03","perDebt":[)" + order + "]}";
    };
    return R"({"hasDebts":true,"monthlyExtraPayment":)" + std::to_string(extra) + R"(,"avalanche":)" + run("avalanche", 27) +
           R"(,"snowball":)" + run("snowball", 28) + R"(,"verdict":{"recommended":")" + recommended +
           R"(","interestSaved":)" + std::to_string(interestSaved) + R"(,"monthsSaved":)" + std::to_string(monthsSaved) +
           R"(,"reason":"Avalanche saves interest."}})";
}

// Answers every open query of `name` whose arguments are exactly `args` ("" for none): the
// store and the feed each ask for the plain comparison.
inline void sendToEvery(backend::testing::StoreHarness &harness, const std::string &name, const std::string &args,
                        const std::string &json)
{
    for (auto &request : harness.h.client->requests())
        if (request.kind == "query" && request.name == name && request.args == args && !*request.cancelled)
            request.send(json);
    // One pump after the loop delivers the answers together.
    harness.pump();
}

} // namespace fenlark::debt::testing
