// Hiding a category of some 10,000 rows as the app lives through it: the embedded backend on its
// own thread with the generator's 100,000-transaction household (size 23 over ten years), the
// real client and the facade on this thread, the window's, with every app-wide data set armed
// and settled. Timed from sending "categories:deleteCategory" through the facade to its
// response and to the last re-run query's value that this thread has handled; beside them, the
// longest time this thread could not have taken input meanwhile.
//
// Run it under `taskset -c 0,1`: the backend's, the client's and the window's threads then share
// two cores. With FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf record
// --control=fifo:<path> -D -1), recording runs only while a hide does.
#include "../realtime/BenchLoopback.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/RealtimeBackendClient.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/LocalSyncServer.h"
#include "localbackend/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace fenlark;
using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

const QDate kLiveToday(2025, 3, 15);

double msBetween(Clock::time_point start, Clock::time_point end) { return std::chrono::duration<double, std::milli>(end - start).count(); }

// This thread's time on a CPU, and its time runnable but waiting for one, in nanoseconds.
struct ThreadTimes {
    qint64 running = 0, waiting = 0;

    static ThreadTimes now()
    {
        ThreadTimes t;
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        t.running = qint64(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
        // The wait is counted as the thread gets a CPU again, so it is current when read here.
        if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
            long long run = 0, wait = 0;
            if (std::fscanf(f, "%lld %lld", &run, &wait) == 2)
                t.waiting = wait;
            std::fclose(f);
        }
        return t;
    }
};

// The database made once, with a member who owns the household; every run opens a copy of it,
// since a hide cannot be undone.
struct Prepared {
    QTemporaryDir dir;
    QString userId;
    QString fuel;
    qint64 fuelRows = 0;

    Prepared()
    {
        localbackend::LocalBackend backend(options(dir.path()));
        if (!backend.start())
            return;
        auto &db = backend.store();
        const QString household = db.documents(u"households"_s).first().value(u"_id"_s).toString();
        backend.server().write([&] {
            userId = db.insert(u"users"_s, {{u"email"_s, u"pat@example.com"_s}});
            db.insert(u"members"_s, {{u"householdId"_s, household}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
        });
        for (const auto &c : db.select(localbackend::DocumentQuery::from(u"categories"_s).inHousehold(household)))
            if (c.value(u"name"_s).toString() == u"Fuel"_s)
                fuel = c.value(u"_id"_s).toString();
        fuelRows = db.countInCategory(localbackend::DocumentQuery::from(u"transactions"_s).inHousehold(household), fuel);
    }

    static localbackend::LocalBackend::Options options(const QString &folder)
    {
        localbackend::LocalBackend::Options options;
        options.dataFolder = folder;
        options.demoSize = 23;
        options.demoYears = 10;
        options.today = kLiveToday;
        return options;
    }

    bool copyTo(const QString &folder) const
    {
        const QDir from(dir.path());
        for (const QString &name : from.entryList(QDir::Files | QDir::Hidden))
            if (!QFile::copy(from.filePath(name), QDir(folder).filePath(name)))
                return false;
        return true;
    }
};

const Prepared &prepared()
{
    bench::ensureApp();
    static Prepared made;
    return made;
}

// The real client as the facade sees it, with a tap that notes when each live value has been
// handled on the main thread: the note is queued right behind the facade's own delivery of it.
class TappedClient final : public backend::BackendClient
{
public:
    struct Handled {
        std::string name;
        Clock::time_point at;
    };

    explicit TappedClient(std::shared_ptr<realtime::RealtimeClient> client)
        : m_inner(std::make_shared<backend::RealtimeBackendClient>(std::move(client)))
    {
    }

    rx::Publisher<std::string, realtime::ClientError> subscribe(std::string name, std::string args) override
    {
        auto upstream = m_inner->subscribe(name, std::move(args));
        return rx::Publisher<std::string, realtime::ClientError>(
            [upstream, state = m_state, name](rx::Subscriber<std::string, realtime::ClientError> down) {
                ++state->live;
                auto token = upstream.subscribe(
                    [down, state, name](std::string value) {
                        down.send(std::move(value));
                        state->lastArrival = Clock::now().time_since_epoch().count();
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(), [state, name] { state->handled.push_back({name, Clock::now()}); },
                            Qt::QueuedConnection);
                    },
                    [down](rx::Completion<realtime::ClientError> completion) { down.send(std::move(completion)); });
                return rx::Cancellable([state, token = std::move(token)]() mutable {
                    --state->live;
                    token.cancel();
                });
            });
    }
    rx::Publisher<std::string, realtime::ClientError> mutation(std::string name, std::string args) override
    {
        return m_inner->mutation(std::move(name), std::move(args));
    }
    rx::Publisher<std::string, realtime::ClientError> action(std::string name, std::string args) override
    {
        return m_inner->action(std::move(name), std::move(args));
    }
    void loginFromCache(LoginDone done) override { m_inner->loginFromCache(std::move(done)); }
    void logout(std::function<void()> done) override { m_inner->logout(std::move(done)); }
    rx::Publisher<backend::BackendAuthState> authStates() override { return m_inner->authStates(); }
    rx::Publisher<backend::BackendSocketState> socketStates() override { return m_inner->socketStates(); }

    // Main thread only.
    const std::vector<Handled> &handled() const { return m_state->handled; }
    int live() const { return m_state->live; }
    Clock::time_point lastArrival() const { return Clock::time_point(Clock::duration(m_state->lastArrival.load())); }

private:
    struct State {
        std::vector<Handled> handled;
        std::atomic<int> live = 0;
        std::atomic<Clock::rep> lastArrival = 0;
    };
    std::shared_ptr<backend::RealtimeBackendClient> m_inner;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// How late a 1 ms timer on the main thread fires: how long input would have waited. Of each
// delay, the time the thread was runnable but had no CPU (other threads, other programs) is
// the scheduler's; the rest is the thread's own: its work, a wait it made, or time the machine
// took from it unseen (a virtual machine's host), which the same span idle shows.
class StallMeter
{
public:
    struct Figures {
        double longest = 0;    // wall
        double longestOwn = 0; // wall, less the time spent waiting for a CPU
        double longestWork = 0; // on a CPU between two ticks
    };

    StallMeter()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            const ThreadTimes times = ThreadTimes::now();
            const double late = msBetween(m_last, now) - 1.0;
            m_figures.longest = std::max(m_figures.longest, late);
            m_figures.longestOwn = std::max(m_figures.longestOwn, late - double(times.waiting - m_lastTimes.waiting) / 1e6);
            m_figures.longestWork = std::max(m_figures.longestWork, double(times.running - m_lastTimes.running) / 1e6);
            m_last = now;
            m_lastTimes = times;
        });
    }
    void start()
    {
        m_figures = {};
        m_last = Clock::now();
        m_lastTimes = ThreadTimes::now();
        m_tick.start();
    }
    Figures stop()
    {
        m_tick.stop();
        return m_figures;
    }

private:
    QTimer m_tick;
    Clock::time_point m_last;
    ThreadTimes m_lastTimes;
    Figures m_figures;
};

// Runs the main thread's loop until `done` holds or the deadline passes.
bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline)
{
    const auto end = Clock::now() + deadline;
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Recording of an outside profiler, on while a hide runs.
void profiler(const char *command)
{
    if (const char *fifo = std::getenv("FENLARK_BENCH_PERF_CTL"))
        if (FILE *f = std::fopen(fifo, "w")) {
            std::fputs(command, f);
            std::fclose(f);
        }
}

// No live value for this long: every re-run query has been pushed and handled, the facade's
// coalesced apply of the history's live months (300 ms) included.
constexpr auto kQuiet = std::chrono::milliseconds(1000);

struct Run {
    double response = 0, lastValue = 0;
    int values = 0;
    StallMeter::Figures hide, idle;
};

std::optional<Run> hideOnce(const Prepared &p, std::string &failure)
{
    QTemporaryDir data;
    if (!p.copyTo(data.path())) {
        failure = "the database could not be copied";
        return std::nullopt;
    }
    localbackend::LocalBackend local(Prepared::options(data.path()));
    if (!local.start()) {
        failure = "the backend did not start";
        return std::nullopt;
    }
    auto auth = std::make_shared<bench::FixedToken>();
    auth->token = local.tokens().issue(p.userId, u"convex"_s, 3600).toStdString();
    auto realtimeClient = std::make_shared<realtime::RealtimeClient>(local.deploymentUrl(), auth);
    auto client = std::make_shared<TappedClient>(realtimeClient);
    QTemporaryDir files;
    auto settings = std::make_shared<QSettings>(files.filePath(u"bench.ini"_s), QSettings::IniFormat);
    auto snapshots = std::make_shared<snapshots::OfflineSnapshotCache>(settings, files.filePath(u"snapshots"_s));
    snapshots->prepare("user:household");
    backend::FenlarkBackend::Dependencies d;
    d.client = client;
    d.snapshots = snapshots;
    d.settings = settings;
    d.watchNetworkPath = false;
    // The facade's today is the backend's: the month-bound data sets ask for the demo's month.
    const auto noon = std::chrono::system_clock::time_point(std::chrono::milliseconds(QDateTime(kLiveToday, QTime(12, 0)).toMSecsSinceEpoch()));
    d.now = [noon] { return noon; };
    auto facade = std::make_unique<backend::FenlarkBackend>(std::move(d));

    // Signed in, the facade arms its data sets; settled once none has moved for a while.
    realtimeClient->loginFromCache();
    const auto settled = [&] {
        return facade->isConnected() && client->live() > 0 && !client->handled().empty() && Clock::now() - client->lastArrival() > kQuiet;
    };
    if (!runUntil(settled, std::chrono::seconds(180))) {
        failure = "the data sets did not settle";
        return std::nullopt;
    }

    Run run;
    StallMeter meter;
    const std::size_t before = client->handled().size();
    std::optional<Clock::time_point> responded;
    std::optional<rx::Completion<realtime::ClientError>> ended;
    profiler("enable\n");
    meter.start();
    const auto sent = Clock::now();
    auto call = facade->mutation("categories:deleteCategory", backend::BackendArgs().set("categoryId", p.fuel.toStdString()))
                    .subscribe([&](std::string) { responded = Clock::now(); },
                               [&](rx::Completion<realtime::ClientError> completion) { ended = completion; });
    const bool done = runUntil([&] { return ended && responded && Clock::now() - std::max(*responded, client->lastArrival()) > kQuiet; },
                               std::chrono::seconds(60));
    run.hide = meter.stop();
    profiler("disable\n");
    const auto span = Clock::now() - sent;
    if (!done) {
        failure = ended && ended->isFailure() ? ended->error().message : "the hide did not finish";
        return std::nullopt;
    }
    run.response = msBetween(sent, *responded);
    for (std::size_t i = before; i < client->handled().size(); ++i) {
        run.lastValue = std::max(run.lastValue, msBetween(sent, client->handled()[i].at));
        ++run.values;
    }
    // The same span with nothing to do: what the machine itself adds to the stalls.
    meter.start();
    const auto idleStart = Clock::now();
    runUntil([&] { return Clock::now() - idleStart > span; }, std::chrono::seconds(60));
    run.idle = meter.stop();
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Five hides, each on a fresh copy of the database; the counters are their medians.
void BM_HideCategoryWithTheAppsDataSetsLive(benchmark::State &state)
{
    const Prepared &p = prepared();
    if (p.fuel.isEmpty())
        return state.SkipWithError("the household was not made");
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::string failure;
        const auto run = hideOnce(p, failure);
        if (!run)
            return state.SkipWithError(failure.c_str());
        state.SetIterationTime(run->lastValue / 1000);
        std::fprintf(stderr,
                     "hide: response %.0f ms, last value %.0f ms (%d values); main thread: longest stall %.1f ms, of its own "
                     "%.1f ms, longest work %.1f ms; idle: longest stall %.1f ms, of its own %.1f ms, longest work %.1f ms\n",
                     run->response, run->lastValue, run->values, run->hide.longest, run->hide.longestOwn, run->hide.longestWork,
                     run->idle.longest, run->idle.longestOwn, run->idle.longestWork);
        for (const auto &[name, value] :
             std::initializer_list<std::pair<const char *, double>>{{"response_ms", run->response},
                                                                    {"last_value_ms", run->lastValue},
                                                                    {"values", run->values},
                                                                    {"stall_ms", run->hide.longest},
                                                                    {"own_stall_ms", run->hide.longestOwn},
                                                                    {"work_ms", run->hide.longestWork},
                                                                    {"idle_stall_ms", run->idle.longest},
                                                                    {"idle_own_stall_ms", run->idle.longestOwn},
                                                                    {"idle_work_ms", run->idle.longestWork}})
            figures[name].push_back(value);
    }
    for (const auto &[name, values] : figures)
        state.counters[name] = median(values);
    state.counters["rows"] = double(p.fuelRows);
}
BENCHMARK(BM_HideCategoryWithTheAppsDataSetsLive)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
