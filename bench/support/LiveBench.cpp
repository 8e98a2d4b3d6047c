/*
 * Runs the real client and facade against a local backend and measures how the main thread fares
 * meanwhile. LiveFacade signs in through a TappedClient, which stamps each live value before and
 * after passing it on and can queue a note behind it on the main thread. StallMeter samples wall
 * and thread time on a 1 ms timer, so it sees nothing unless the event loop turns, and runUntil is
 * what turns it. The tap's counters are atomic because values may be delivered on another thread;
 * its list of notes is touched on the main thread only.
 */
#include "LiveBench.h"

#include "backend/snapshots/OfflineSnapshotCache.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/auth/TokenAuthority.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

double median(std::vector<double> values)
{
    // The argument is a copy, so the caller's order is kept. An even count gives the upper of the
    // two middle values: 1, 2, 3, 4 gives index 2, which is 3.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

ThreadTimes ThreadTimes::now()
{
    ThreadTimes t;
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    t.running = qint64(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
    // The wait is counted as the thread gets a CPU again, so it is current when read here. The
    // file stays open for the thread: opening it on every tick of the stall meter cost the core
    // it shares with the backend some 5% of its time.
    struct Schedstat {
        int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        ~Schedstat()
        {
            if (fd >= 0)
                ::close(fd);
        }
    };
    // One descriptor per thread: /proc/thread-self is resolved when the file is opened, so a
    // shared descriptor would keep reporting the thread that opened it.
    static thread_local const Schedstat schedstat;
    char text[128];
    // Reading at offset 0 gives fresh figures each time without a seek, and one byte of the buffer
    // is left for the terminator. If the open, read or parse fails, waiting stays 0 and a stall's
    // own part equals its whole length.
    const ssize_t read = schedstat.fd >= 0 ? ::pread(schedstat.fd, text, sizeof text - 1, 0) : -1;
    long long run = 0, wait = 0;
    if (read > 0) {
        text[read] = 0;
        if (std::sscanf(text, "%lld %lld", &run, &wait) == 2)
            t.waiting = wait;
    }
    return t;
}

StallMeter::StallMeter()
{
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(1);
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
        const auto now = Clock::now();
        const ThreadTimes times = ThreadTimes::now();
        // The gap between two ticks less the 1 ms it should take. Ticks 9 ms apart are 8 ms late;
        // if the thread waited 3 ms of that for a CPU, 5 ms are its own. The work figure is the
        // CPU time of the whole gap, with nothing taken off.
        const double late = msBetween(m_last, now) - 1.0;
        m_figures.longest = std::max(m_figures.longest, late);
        m_figures.longestOwn = std::max(m_figures.longestOwn, late - double(times.waiting - m_lastTimes.waiting) / 1e6);
        m_figures.longestWork = std::max(m_figures.longestWork, double(times.running - m_lastTimes.running) / 1e6);
        m_last = now;
        m_lastTimes = times;
    });
}

void StallMeter::start()
{
    m_figures = {};
    // Fresh baselines, so the first tick is measured from here and not from the last tick of an
    // earlier run.
    m_last = Clock::now();
    m_lastTimes = ThreadTimes::now();
    m_tick.start();
}

StallMeter::Figures StallMeter::stop()
{
    // The figures reach up to the last tick that was handled; the stretch after it is not in them.
    m_tick.stop();
    return m_figures;
}

TappedClient::TappedClient(std::shared_ptr<realtime::RealtimeClient> client, Notes notes)
    : m_inner(std::make_shared<backend::RealtimeBackendClient>(std::move(client)))
{
    m_state->notes = notes;
}

rx::Publisher<std::string, realtime::ClientError> TappedClient::subscribe(std::string name, std::string args)
{
    auto upstream = m_inner->subscribe(name, args);
    // Nothing is counted until someone subscribes to the returned publisher. The callbacks hold
    // the shared state and not this object, so they stay valid if the client goes first.
    return rx::Publisher<std::string, realtime::ClientError>(
        [upstream, state = m_state, name, args](rx::Subscriber<std::string, realtime::ClientError> down) {
            ++state->live;
            auto token = upstream.subscribe(
                [down, state, name, args](std::string value) {
                    state->lastArrival = Clock::now().time_since_epoch().count();
                    // Read before the value is moved on, as its size means nothing afterwards.
                    state->valueBytes += qint64(value.size());
                    down.send(std::move(value));
                    state->lastDelivered = Clock::now().time_since_epoch().count();
                    // Queued after the send has returned, so it runs behind whatever that delivery
                    // itself posted to the main thread at normal priority. Running there is also
                    // why the list needs no lock.
                    if (state->notes == Notes::Handled)
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(), [state, name, args] { state->handled.push_back({name, args, Clock::now()}); },
                            Qt::QueuedConnection);
                },
                [down](rx::Completion<realtime::ClientError> completion) { down.send(std::move(completion)); });
            // The token moves into the cancellation, which therefore must be mutable, and
            // cancelling both lowers the live count and ends the upstream subscription.
            return rx::Cancellable([state, token = std::move(token)]() mutable {
                --state->live;
                token.cancel();
            });
        });
}

rx::Publisher<std::string, realtime::ClientError> TappedClient::mutation(std::string name, std::string args)
{
    return m_inner->mutation(std::move(name), std::move(args));
}

rx::Publisher<std::string, realtime::ClientError> TappedClient::action(std::string name, std::string args)
{
    return m_inner->action(std::move(name), std::move(args));
}

void TappedClient::loginFromCache(LoginDone done) { m_inner->loginFromCache(std::move(done)); }
void TappedClient::logout(std::function<void()> done) { m_inner->logout(std::move(done)); }
rx::Publisher<backend::BackendAuthState> TappedClient::authStates() { return m_inner->authStates(); }
rx::Publisher<backend::BackendSocketState> TappedClient::socketStates() { return m_inner->socketStates(); }

LiveFacade::LiveFacade(localbackend::LocalBackend &backend, const QString &userId, const QDate &today, TappedClient::Notes notes)
{
    auto auth = std::make_shared<FixedToken>();
    auth->token = backend.tokens().issue(userId, u"convex"_s, 3600).toStdString();
    realtimeClient = std::make_shared<realtime::RealtimeClient>(backend.deploymentUrl(), auth);
    client = std::make_shared<TappedClient>(realtimeClient, notes);
    settings = std::make_shared<QSettings>(files.filePath(u"bench.ini"_s), QSettings::IniFormat);
    auto snapshots = std::make_shared<snapshots::OfflineSnapshotCache>(settings, files.filePath(u"snapshots"_s));
    // Prepared before the facade is built, since the facade is handed this cache among its
    // dependencies.
    snapshots->prepare("user:household");
    backend::FenlarkBackend::Dependencies d;
    d.client = client;
    d.snapshots = snapshots;
    d.settings = settings;
    d.watchNetworkPath = false;
    // The facade's today is the backend's: the month-bound data sets ask for the demo's month.
    const auto noon = std::chrono::system_clock::time_point(std::chrono::milliseconds(QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch()));
    // A stopped clock: each call gives the same noon, however long the bench runs.
    d.now = [noon] { return noon; };
    facade = std::make_unique<backend::FenlarkBackend>(std::move(d));
    // Signed in, the facade arms its data sets.
    realtimeClient->loginFromCache();
}

// Members go in reverse order of declaration: the facade first, then the settings, and only then
// the folder their files are in.
LiveFacade::~LiveFacade() = default;

bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline)
{
    const auto end = Clock::now() + deadline;
    // Wakes the loop every 5 ms. Without it, waiting for more events could block past the
    // deadline, or past a condition that depends only on time passing.
    QTimer wake;
    wake.start(5);
    // The condition is tested before the deadline and before any event is handled, so one that
    // already holds returns true at once. A long event handler can overrun the deadline, as it is
    // looked at only between rounds.
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void profiler(const char *command)
{
    // Does nothing when the variable is unset. Opening a fifo for writing blocks until a reader
    // has it open, so the profiler must be running first.
    if (const char *fifo = std::getenv("FENLARK_BENCH_PERF_CTL"))
        if (FILE *f = std::fopen(fifo, "w")) {
            std::fputs(command, f);
            std::fclose(f);
        }
}

bool copyDataFiles(const QString &from, const QString &folder)
{
    const QDir source(from);
    // Takes hidden files but no subfolders. QFile::copy does not overwrite, so a name already in
    // the folder fails the copy, and files copied before that stay.
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden))
        if (!QFile::copy(source.filePath(name), QDir(folder).filePath(name)))
            return false;
    return true;
}

} // namespace fenlark::bench
