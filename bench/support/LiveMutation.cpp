/*
 * Times one write made through the facade, from sending it to the last live value it causes, and
 * sets an idle span of the same length beside it. A household is prepared once, LiveCopy opens a
 * copy of its files for a run, and dataSetsSettled should hold before timeMutation starts, or
 * values from the opening would be counted as the write's. All waiting goes through runUntil on
 * the main thread, which also lets the stall meter tick. MedianCounters then gathers the runs and
 * reports them.
 */
#include "LiveMutation.h"

#include "MonthSwitch.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

PreparedHousehold::PreparedHousehold(const QDate &day, const std::function<void(localbackend::LocalBackend &, const QString &)> &extend,
                                     const localbackend::demo::AssistantDemoOptions &assistant)
    : today(day)
{
    localbackend::LocalBackend::Options options = generatedHousehold(dir.path(), today);
    options.demoAssistant = assistant;
    // Local to the constructor, so the backend is gone before anyone can copy the folder. If it
    // does not start, userId stays empty and extend is not called.
    localbackend::LocalBackend backend(options);
    if (!backend.start())
        return;
    userId = addOwner(backend);
    if (extend) {
        const QString household = backend.store().documents(u"households"_s).first().value(u"_id"_s).toString();
        extend(backend, household);
    }
}

const PreparedHousehold &preparedHousehold(const QDate &today)
{
    ensureApp();
    static std::map<QDate, std::unique_ptr<PreparedHousehold>> made;
    // Indexing adds an empty entry for a new day, filled just below. The household sits behind a
    // pointer in a static map, so the returned reference holds for the rest of the program.
    auto &household = made[today];
    if (!household)
        household = std::make_unique<PreparedHousehold>(today);
    return *household;
}

std::unique_ptr<LiveCopy> LiveCopy::open(const PreparedHousehold &prepared, std::string &failure, TappedClient::Notes notes)
{
    auto copy = std::make_unique<LiveCopy>();
    if (!copyDataFiles(prepared.dir.path(), copy->data.path())) {
        failure = "the database could not be copied";
        return nullptr;
    }
    // Opened with the day the data was generated for, so the backend and the facade agree on
    // today.
    copy->local = std::make_unique<localbackend::LocalBackend>(generatedHousehold(copy->data.path(), prepared.today));
    if (!copy->local->start()) {
        failure = "the backend did not start";
        return nullptr;
    }
    // Made only after the backend has started, because the facade's constructor asks it for a
    // token and its URL.
    copy->live = std::make_unique<LiveFacade>(*copy->local, prepared.userId, prepared.today, notes);
    return copy;
}

// The facade goes before the backend it is signed in to.
LiveCopy::~LiveCopy()
{
    live.reset();
    local.reset();
}

bool dataSetsSettled(LiveFacade &live, std::chrono::milliseconds deadline)
{
    return runUntil(
        [&] {
            // The last delivery starts at zero, so the quiet test alone would pass before anything
            // had come; the check for a handled value prevents that. It also means the client must
            // be opened with Notes::Handled: with None the list stays empty and this waits out the
            // deadline.
            return live.facade->isConnected() && live.client->live() > 0 && !live.client->handled().empty()
                && Clock::now() - live.client->lastDelivered() > kLiveQuiet;
        },
        deadline);
}

std::optional<MutationRun> timeMutation(LiveFacade &live, const std::string &name, const backend::BackendArgs &args,
                                        const std::string &what, std::string &failure)
{
    auto &client = live.client;
    MutationRun run;
    StallMeter meter;
    // Taken before sending: notes from this index on are the ones counted for the write.
    const std::size_t before = client->handled().size();
    std::optional<Clock::time_point> responded;
    std::optional<rx::Completion<realtime::ClientError>> ended;
    // Switched on before the meter starts and off after it stops, so time spent on the control
    // fifo is not counted as a stall.
    profiler("enable\n");
    meter.start();
    const auto sent = Clock::now();
    auto call = live.facade->mutation(name, args).subscribe([&](std::string) { responded = Clock::now(); },
                                                            [&](rx::Completion<realtime::ClientError> completion) { ended = completion; });
    const bool done = runUntil(
        [&] { return ended && responded && Clock::now() - std::max(*responded, client->lastDelivered()) > kLiveQuiet; },
        std::chrono::seconds(60));
    run.during = meter.stop();
    profiler("disable\n");
    // Includes the quiet second at the end, so the idle run below has as long to meet the
    // machine's own stalls.
    const auto span = Clock::now() - sent;
    if (!done) {
        // The backend's message is used if the call ended in failure; otherwise the text names the
        // write that ran out of time.
        failure = ended && ended->isFailure() ? ended->error().message : "the " + what + " did not finish";
        return std::nullopt;
    }
    run.response = msBetween(sent, *responded);
    // Must come before the idle run, which turns the loop again and could add notes that do not
    // belong to this write.
    const PushedValues pushed = pushedSince(*client, before, sent);
    run.lastValue = pushed.lastValue;
    run.values = pushed.values;
    run.idle = idleStalls(span);
    return run;
}

PushedValues pushedSince(const TappedClient &client, std::size_t before, Clock::time_point sent)
{
    PushedValues pushed;
    // Notes at 120 ms and 250 ms after sending give a last value of 250 and a count of 2. With
    // none past the start index, both stay 0.
    for (std::size_t i = before; i < client.handled().size(); ++i) {
        pushed.lastValue = std::max(pushed.lastValue, msBetween(sent, client.handled()[i].at));
        ++pushed.values;
    }
    return pushed;
}

StallMeter::Figures idleStalls(Clock::duration span)
{
    StallMeter meter;
    meter.start();
    const auto idleStart = Clock::now();
    // Waits in the same loop as the measured span, with the same 5 ms wake-up, so the two differ
    // in the work and not in the way of waiting. Spans over 60 seconds are cut there.
    runUntil([&] { return Clock::now() - idleStart > span; }, std::chrono::seconds(60));
    return meter.stop();
}

void MedianCounters::add(const char *label, const MutationRun &run)
{
    std::fprintf(stderr,
                 "%s: response %.1f ms, last value %.1f ms (%d values); main thread: longest stall %.1f ms, of its own "
                 "%.1f ms, longest work %.1f ms; idle: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                 label, run.response, run.lastValue, run.values, run.during.longest, run.during.longestOwn, run.during.longestWork,
                 run.idle.longest, run.idle.longestOwn, run.idle.longestWork);
    add("response_ms", run.response);
    add("last_value_ms", run.lastValue);
    add("values", run.values);
    add("stall_ms", run.during.longest);
    add("own_stall_ms", run.during.longestOwn);
    add("work_ms", run.during.longestWork);
    add("idle_stall_ms", run.idle.longest);
    add("idle_own_stall_ms", run.idle.longestOwn);
    add("idle_work_ms", run.idle.longestWork);
}

void MedianCounters::report(benchmark::State &state) const
{
    // Each figure has its own median, so the counters shown together may come from different runs.
    for (const auto &[name, values] : m_figures)
        state.counters[name] = median(values);
}

} // namespace fenlark::bench
