// The history of 1,000 conversations as the app lives through it: the embedded backend on its own
// thread with the generator's household (size 23 over ten years) and 1,000 older conversations
// handed to its owner, the real client, the facade and the assistant's store on this thread, the
// window's. The history is opened, scrolled to its end a page at a time, searched, and then
// everything is deleted as the settings page does it. Each step is timed from its start to its
// answer handled, with the longest time this thread could not have taken input; beside each, as
// its floor, a span as long with nothing to do, for what the machine itself adds over that long
// (a short floor would miss the hiccups a long step meets). Goal: the window's thread never
// blocked over 2 ms. Each run starts from a fresh copy of the household.
//
// Run it under `taskset -c 0`: all threads on one core.
#include "LiveMutation.h"
#include "features/assistant/page/AssistantHistoryModel.h"
#include "features/assistant/store/AssistantStore.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/realtime/QtTimerSource.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using bench::Clock;
using bench::msBetween;
using bench::runUntil;
using bench::StallMeter;

const QDate kLiveToday(2025, 3, 15);
constexpr int kHistoryThreads = 1'000;

// The generated household with 1,000 more conversations, all the owner's.
const bench::PreparedHousehold &prepared()
{
    bench::ensureApp();
    static bench::PreparedHousehold made(
        kLiveToday,
        [](fenlark::localbackend::LocalBackend &backend, const QString &household) {
            auto &db = backend.store();
            QString owner;
            for (const auto &member : db.documents(u"members"_s))
                if (member.value(u"householdId"_s).toString() == household && member.value(u"role"_s).toString() == u"owner"_s)
                    owner = member.value(u"userId"_s).toString();
            backend.server().write([&] { fenlark::localbackend::assistant::handOverWaitingRecords(db, household, owner); });
        },
        fenlark::localbackend::demo::AssistantDemoOptions{true, 0, kHistoryThreads});
    return made;
}

struct Step {
    double ms = 0;
    StallMeter::Figures stalls;
};

// Starts `what` and runs the loop until `done` holds, with the window thread's stalls meanwhile.
std::optional<Step> timed(const std::function<void()> &what, const std::function<bool()> &done,
                          std::chrono::seconds deadline = std::chrono::seconds(60))
{
    Step step;
    StallMeter meter;
    meter.start();
    const auto start = Clock::now();
    what();
    const bool finished = runUntil(done, deadline);
    step.ms = msBetween(start, Clock::now());
    step.stalls = meter.stop();
    if (!finished)
        return std::nullopt;
    return step;
}

void BM_HistoryLive(benchmark::State &state)
{
    const bench::PreparedHousehold &p = prepared();
    if (p.userId.isEmpty())
        return state.SkipWithError("the household was not made");
    bench::MedianCounters figures;
    for (auto _ : state) {
        std::string failure;
        const auto copy = bench::LiveCopy::open(p, failure);
        if (!copy)
            return state.SkipWithError(failure.c_str());
        if (!bench::dataSetsSettled(*copy->live))
            return state.SkipWithError("the data sets did not settle");
        const QString household = copy->local->store().documents(u"households"_s).first().value(u"_id"_s).toString();
        realtime::QtTimerSource timers;
        const auto now = [] { return QDateTime(kLiveToday, QTime(12, 0), QTimeZone::utc()); };
        fenlark::assistant::AssistantStore store({timers, nullptr, now, QTimeZone::utc()});
        store.configure(backend::callsOf(copy->live->facade.get()), {p.userId, household});
        if (!runUntil([&] { return store.status().has_value(); }, std::chrono::seconds(30)))
            return state.SkipWithError("the assistant's status did not come");

        // A step's floor: as long again with nothing to do, right after it, while the machine is
        // as busy as it was.
        const auto idleFor = [](const std::optional<Step> &step) {
            return step ? timed([] {}, [start = Clock::now(), ms = step->ms] { return msBetween(start, Clock::now()) >= ms; },
                                std::chrono::seconds(900))
                        : std::nullopt;
        };
        std::unique_ptr<fenlark::assistant::AssistantHistoryModel> history;
        const auto shown = [&] { return history && history->threads() ? history->threads()->size() : std::size_t(0); };
        const auto open = timed(
            [&] {
                history = std::make_unique<fenlark::assistant::AssistantHistoryModel>(
                    fenlark::assistant::AssistantHistoryModel::Dependencies{store, timers, now, QTimeZone::utc(), [] {}});
            },
            [&] { return shown() > 0; });
        const auto openFloor = idleFor(open);
        // Scrolled to the end: each page asked for as the last one lands, as the list's end comes into view.
        std::size_t asked = 0;
        const auto scroll = timed([] {},
                                  [&] {
                                      if (!history->values().showsMore)
                                          return true;
                                      if (shown() > asked) {
                                          asked = shown();
                                          history->loadMore();
                                      }
                                      return false;
                                  });
        const auto scrollFloor = idleFor(scroll);
        const std::size_t all = shown();
        // A query replaces the list with at most one page of what it finds.
        const auto search = timed([&] { history->setSearch(u"question 99"_s); }, [&] { return history->threads() && shown() < all; });
        const auto searchFloor = idleFor(search);
        history.reset();
        std::optional<bool> deleted;
        // Each conversation is a mutation of its own, answered before the next is sent.
        const auto deleteAll = timed([&] { store.deleteAllData([&](bool ok) { deleted = ok; }); }, [&] { return deleted.has_value(); },
                                     std::chrono::seconds(900));
        const auto deleteAllFloor = idleFor(deleteAll);
        for (const auto &[what, finished] : std::initializer_list<std::pair<const char *, bool>>{
                 {"the history did not open", open.has_value()},
                 {"the history did not scroll to its end", scroll.has_value()},
                 {"the search did not answer", search.has_value()},
                 {"delete-all did not finish", deleteAll.has_value()},
                 {"delete-all left something", deleted.value_or(false)}})
            if (!finished)
                return state.SkipWithError(what);
        if (!openFloor || !scrollFloor || !searchFloor || !deleteAllFloor)
            return state.SkipWithError("a floor did not end");

        double longest = 0, longestOwn = 0, floorLongest = 0, floorOwn = 0;
        for (const auto &[name, step, floor] : std::initializer_list<std::tuple<const char *, const Step &, const Step &>>{
                 {"open", *open, *openFloor},
                 {"scroll", *scroll, *scrollFloor},
                 {"search", *search, *searchFloor},
                 {"delete_all", *deleteAll, *deleteAllFloor}}) {
            figures.add(std::string(name) + "_ms", step.ms);
            figures.add(std::string(name) + "_stall_ms", step.stalls.longest);
            figures.add(std::string(name) + "_own_stall_ms", step.stalls.longestOwn);
            figures.add(std::string(name) + "_work_ms", step.stalls.longestWork);
            figures.add(std::string(name) + "_floor_stall_ms", floor.stalls.longest);
            figures.add(std::string(name) + "_floor_own_stall_ms", floor.stalls.longestOwn);
            longest = std::max(longest, step.stalls.longest);
            longestOwn = std::max(longestOwn, step.stalls.longestOwn);
            floorLongest = std::max(floorLongest, floor.stalls.longest);
            floorOwn = std::max(floorOwn, floor.stalls.longestOwn);
        }
        figures.add("stall_ms", longest);
        figures.add("own_stall_ms", longestOwn);
        figures.add("floor_stall_ms", floorLongest);
        figures.add("floor_own_stall_ms", floorOwn);
        figures.add("threads", double(all));
        std::fprintf(stderr,
                     "history of %zu, stall/own against the floor's over as long: open %.1f ms (%.1f/%.1f, floor %.1f/%.1f), "
                     "scroll %.0f ms (%.1f/%.1f, floor %.1f/%.1f), search %.1f ms (%.1f/%.1f, floor %.1f/%.1f), "
                     "delete-all %.0f ms (%.1f/%.1f, floor %.1f/%.1f)\n",
                     all, open->ms, open->stalls.longest, open->stalls.longestOwn, openFloor->stalls.longest,
                     openFloor->stalls.longestOwn, scroll->ms, scroll->stalls.longest, scroll->stalls.longestOwn,
                     scrollFloor->stalls.longest, scrollFloor->stalls.longestOwn, search->ms, search->stalls.longest,
                     search->stalls.longestOwn, searchFloor->stalls.longest, searchFloor->stalls.longestOwn, deleteAll->ms,
                     deleteAll->stalls.longest, deleteAll->stalls.longestOwn, deleteAllFloor->stalls.longest,
                     deleteAllFloor->stalls.longestOwn);
        state.SetIterationTime((open->ms + scroll->ms + search->ms + deleteAll->ms) / 1000);
    }
    figures.report(state);
}
BENCHMARK(BM_HistoryLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
