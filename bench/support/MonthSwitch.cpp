/*
 * Times how long a month takes to show after a switch and how long the main thread stalls
 * meanwhile, with helpers that set up the household behind it. settledCopy opens a copy and waits
 * until its data has gone quiet, so that initial loading does not count towards the first switch.
 * measureMonthSwitches then walks through unseenMonths, waits on the caller's `shows` after each
 * switch and condenses the samples into counters. Both report failure through the benchmark state,
 * and the caller must still check what they return.
 */
#include "MonthSwitch.h"

#include "LiveMutation.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/core/Clock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

localbackend::LocalBackend::Options generatedHousehold(const QString &folder, const QDate &today)
{
    localbackend::LocalBackend::Options options;
    options.dataFolder = folder;
    options.demoSize = 23;
    options.demoYears = 10;
    // Starting at noon leaves the running clock twelve hours before its date would move on from
    // `today`.
    options.clock = std::make_shared<platform::ManualClock>(QDateTime(today, QTime(12, 0)), platform::ManualClock::Motion::Running);
    return options;
}

QString addOwner(localbackend::LocalBackend &local)
{
    auto &db = local.store();
    // first() requires that the store already holds a household, so the backend must be filled
    // before an owner is added.
    const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
    QString userId;
    local.server().write([&] {
        userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
        db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
    });
    return userId;
}

bool settled(LiveFacade &live, std::chrono::milliseconds deadline)
{
    return runUntil(
        [&] {
            // Without the live() test, a connection with no data set yet could pass for a quiet
            // one. A last delivery at 4.2 s means settled just after 5.2 s.
            return live.facade->isConnected() && live.client->live() > 0
                && Clock::now() - live.client->lastDelivered() > std::chrono::seconds(1);
        },
        deadline);
}

std::unique_ptr<LiveCopy> settledCopy(const QDate &today, benchmark::State &state)
{
    std::string failure;
    auto copy = LiveCopy::open(preparedHousehold(today), failure, TappedClient::Notes::None);
    if (!copy) {
        state.SkipWithError(failure.c_str());
        return nullptr;
    }
    if (!settled(*copy->live, std::chrono::seconds(180))) {
        state.SkipWithError("the data sets did not settle");
        return nullptr;
    }
    return copy;
}

const std::vector<std::string> &unseenMonths()
{
    static const std::vector<std::string> months{"2025-02", "2025-01", "2024-12", "2024-11",
                                                 "2024-06", "2024-03", "2023-09", "2021-01"};
    return months;
}

bool measureMonthSwitches(benchmark::State &state, const std::function<void(const std::string &)> &switchTo,
                          const std::function<bool(const std::string &)> &shows)
{
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        for (const auto &month : unseenMonths()) {
            StallMeter meter;
            meter.start();
            const auto sent = Clock::now();
            switchTo(month);
            if (!runUntil([&] { return shows(month); }, std::chrono::seconds(60))) {
                state.SkipWithError("a month did not arrive");
                return false;
            }
            const auto shown = Clock::now();
            // A little longer, for anything queued behind the month's data.
            runUntil([&] { return Clock::now() - shown > std::chrono::milliseconds(50); }, std::chrono::seconds(5));
            const auto stall = meter.stop();
            const double span = msBetween(sent, shown);
            // The idle run spans the same time as the metered one: a month shown after 120 ms
            // gives about 170 ms for both.
            const auto idle = idleStalls(shown - sent + std::chrono::milliseconds(50));
            std::fprintf(stderr,
                         "switch to %s: shown %.1f ms; main thread: longest stall %.1f ms, of its own %.1f ms, longest work "
                         "%.1f ms; idle: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                         month.c_str(), span, stall.longest, stall.longestOwn, stall.longestWork, idle.longest, idle.longestOwn,
                         idle.longestWork);
            figures["shown_ms"].push_back(span);
            figures["stall_ms"].push_back(stall.longest);
            figures["own_stall_ms"].push_back(stall.longestOwn);
            figures["work_ms"].push_back(stall.longestWork);
            figures["idle_own_stall_ms"].push_back(idle.longestOwn);
            figures["idle_work_ms"].push_back(idle.longestWork);
        }
    }
    // A name enters the map with its first sample, so no vector here is empty and max_element can
    // be dereferenced. One iteration gives eight samples per figure, one for each month.
    for (const auto &[name, values] : figures) {
        state.counters[name] = median(values);
        state.counters["max_" + name] = *std::max_element(values.begin(), values.end());
    }
    return true;
}

} // namespace fenlark::bench
