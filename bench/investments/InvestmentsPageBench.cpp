// 20 investment accounts, 300 securities and 3,650 daily values: what the window's thread does
// when the range or the sort changes, and the chart's line path over the whole history.
#include "backend/facade/BackendCalls.h"
#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/investments/store/MonthlyInvestingStore.h"
#include "platform/charts/ChartPaths.h"
#include "platform/reactive/Factories.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <cmath>
#include <map>
#include <string>

namespace fenlark::investments {
namespace {

constexpr int kAccounts = 20;
constexpr int kSecurities = 300;
constexpr int kDays = 3650;
const QDate kToday(2025, 3, 15);

std::string overviewJson()
{
    std::string accounts;
    for (int a = 0; a < kAccounts; ++a)
        accounts += std::string(a ? "," : "") + R"({"accountId":"acc)" + std::to_string(a) + R"(","name":"Account )" +
                    std::to_string(a) + R"(","institution":"Evergreen","synced":true,"itemId":"item)" + std::to_string(a % 4) +
                    R"(","visibility":"shared","value":50000,"valueAsOf":1741780800000,"status":"ready","holdingsStale":false,)"
                    R"("pricesAsOf":"2025-03-12","holdingsValue":50000,"unpricedValue":0,"holdings":[],"allocation":[]})";
    std::string securities;
    for (int s = 0; s < kSecurities; ++s)
        securities += std::string(s ? "," : "") + R"({"key":"SEC)" + std::to_string(s) + R"(","tickerSymbol":"T)" +
                      std::to_string(s) + R"(","securityName":"Security )" + std::to_string(s) +
                      R"(","assetClass":"stocks","quantity":10,"value":)" + std::to_string(100 + (s * 7919) % 5000) +
                      R"(,"weight":0.003,"accountCount":2,"gainPercent":)" + std::to_string(((s * 31) % 200 - 100) / 1000.0) + "}";
    return R"({"totalValue":1000000,"accounts":[)" + accounts +
           R"(],"allocation":[{"assetClass":"stocks","value":1000000,"weight":1}],"allocationCoverage":{"value":1000000,"accounts":20},)"
           R"("securities":[)" + securities + "]}";
}

std::string historyJson()
{
    std::string total;
    QDate day = kToday.addDays(-kDays);
    for (int i = 0; i < kDays; ++i, day = day.addDays(1))
        total += std::string(i ? "," : "") + R"({"date":")" + day.toString(Qt::ISODate).toStdString() + R"(","value":)" +
                 std::to_string(500000 + 120 * i + 20000 * std::sin(i / 30.0)) + "}";
    return R"({"total":[)" + total + R"(],"accounts":[]})";
}

// Answers every live query at once from canned JSON, decoded by the query's own record type.
class CannedCalls : public backend::BackendCalls
{
public:
    std::map<std::string, std::string> answers;

    bool isConnected() const override { return true; }
    rx::Publisher<bool> waitUntilConnected() override { return rx::just(true); }
    void scheduleSubscriptionRetry(const std::string &, std::function<void()>) override {}

protected:
    rx::Publisher<records::AnyValue, ClientError> liveValues(std::string name, backend::BackendArgs,
                                                             const records::RecordType &type) override
    {
        const auto found = answers.find(name);
        std::string error;
        records::AnyValue value = found == answers.end() ? nullptr : type.decode(found->second, false, error);
        return rx::Publisher<records::AnyValue, ClientError>([value](rx::Subscriber<records::AnyValue, ClientError> down) {
            if (value)
                down.send(value);
            return rx::Cancellable();
        });
    }
    rx::Publisher<records::AnyValue, ClientError> cachedLiveValues(std::string name, backend::BackendArgs args, std::string,
                                                                   const records::RecordType &type) override
    {
        return liveValues(std::move(name), std::move(args), type);
    }
    rx::Publisher<records::AnyValue, backend::OneShotFailure> firstValue(std::string, backend::BackendArgs,
                                                                         const records::RecordType &, bool) override
    {
        return rx::Publisher<records::AnyValue, backend::OneShotFailure>(
            [](rx::Subscriber<records::AnyValue, backend::OneShotFailure>) { return rx::Cancellable(); });
    }
    rx::Publisher<records::AnyValue, ClientError> call(Call, std::string, backend::BackendArgs, const records::RecordType &) override
    {
        return rx::Publisher<records::AnyValue, ClientError>([](rx::Subscriber<records::AnyValue, ClientError>) { return rx::Cancellable(); });
    }
    rx::Publisher<std::string, ClientError> callText(Call, std::string, backend::BackendArgs) override
    {
        return rx::Publisher<std::string, ClientError>([](rx::Subscriber<std::string, ClientError>) { return rx::Cancellable(); });
    }
};

class QuietServices : public InvestmentsPageServices
{
public:
    backend::BackendCalls *calls() const override { return facade; }
    bool isReadOnly() const override { return false; }
    bool isConnected() const override { return true; }
    void goToAccounts() override {}
    std::optional<QString> pendingAccountId() const override { return std::nullopt; }
    void clearPendingAccount() override {}
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &, QObject *) override { return nullptr; }

    backend::BackendCalls *facade = nullptr;
};

struct Page
{
    Page()
    {
        calls.answers = {{InvestmentsStore::kOverview, overviewJson()}, {InvestmentsStore::kHistory, historyJson()}};
        services.facade = &calls;
        model.setShown(true);
    }

    CannedCalls calls;
    QuietServices services;
    InvestmentsStore store{{nullptr, [] { return QDateTime(kToday, QTime(12, 0)); }}};
    MonthlyInvestingStore investing;
    InvestmentsPageModel model{{&services, &store, &investing, [] { return QDateTime(kToday, QTime(12, 0)); }}};
};

// A new range: the window, the changes, the flat run and the chart's points over 3,650 days.
void BM_HeroDerivations_3650Points(benchmark::State &state)
{
    Page page;
    if (!page.store.history() || page.store.history()->total.size() != kDays)
        state.SkipWithError("the page did not take the history");
    bool all = false;
    for (auto _ : state) {
        page.model.chooseRange(all ? QStringLiteral("All") : QStringLiteral("1Y"));
        all = !all;
    }
}

// A new sort with every holding shown: the top ten, the order (by name: the collator) and the rows.
void BM_HoldingsDerivations_300Securities(benchmark::State &state)
{
    Page page;
    page.model.toggleAllHoldings();
    if (page.model.holdingRows()->rowCount() != kSecurities)
        state.SkipWithError("the page did not list every security");
    bool byName = false;
    for (auto _ : state) {
        page.model.chooseSort(byName ? QStringLiteral("name") : QStringLiteral("gain"));
        byName = !byName;
    }
}

// The chart's line through all 3,650 points, in pixels.
void BM_ChartLinePath_3650Points(benchmark::State &state)
{
    Page page;
    page.model.chooseRange(QStringLiteral("All"));
    const auto values = page.model.chart()->values();
    const std::vector<QPointF> points(values.points.begin(), values.points.end());
    const charts::LinearScale x{0, values.xMax, 0, 1100};
    const charts::LinearScale y{values.yMin, values.yMax, 170, 0};
    for (auto _ : state) {
        QPainterPath path = charts::linePath(points, x, y);
        benchmark::DoNotOptimize(path);
    }
}

BENCHMARK(BM_HeroDerivations_3650Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoldingsDerivations_300Securities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLinePath_3650Points)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlark::investments
