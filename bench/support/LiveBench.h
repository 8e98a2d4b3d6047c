#pragma once

// What the benches that run the app live share: the backend on its own thread, the real client
// and the facade on this thread (the window's), and how long this thread could not take input.
#include "../realtime/BenchLoopback.h"
#include "backend/facade/BackendClient.h"
#include "backend/facade/RealtimeBackendClient.h"
#include "backend/facade/FenlarkBackend.h"
#include "platform/realtime/RealtimeClient.h"

#include <QDate>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fenlark::localbackend {
class LocalBackend;
}

namespace fenlark::bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values);

// This thread's time on a CPU, and its time runnable but waiting for one, in nanoseconds.
struct ThreadTimes {
    qint64 running = 0, waiting = 0;

    static ThreadTimes now();
};

// How late a 1 ms timer on the main thread fires: how long input would have waited. Of each
// delay, the time the thread was runnable but had no CPU (other threads, other programs) is
// the scheduler's; the rest is the thread's own: its work, a wait it made, or time the machine
// took from it unseen (a virtual machine's host), which the same span idle shows.
class StallMeter
{
public:
    struct Figures {
        double longest = 0;     // wall
        double longestOwn = 0;  // wall, less the time spent waiting for a CPU
        double longestWork = 0; // on a CPU between two ticks
    };

    StallMeter();
    void start();
    Figures stop();

private:
    QTimer m_tick;
    Clock::time_point m_last;
    ThreadTimes m_lastTimes;
    Figures m_figures;
};

// The real client as the facade sees it, with a tap on every live value: when it arrived (before
// the facade had it), when the facade's delivery of it returned, and, if asked for, a note queued
// on the main thread right behind that delivery, made when it has been handled.
class TappedClient final : public backend::BackendClient
{
public:
    struct Handled {
        std::string name, args;
        Clock::time_point at;
    };
    enum class Notes { Handled, None };

    explicit TappedClient(std::shared_ptr<realtime::RealtimeClient> client, Notes notes = Notes::Handled);

    rx::Publisher<std::string, realtime::ClientError> subscribe(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> mutation(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> action(std::string name, std::string args) override;
    void loginFromCache(LoginDone done) override;
    void logout(std::function<void()> done) override;
    rx::Publisher<backend::BackendAuthState> authStates() override;
    rx::Publisher<backend::BackendSocketState> socketStates() override;

    // Main thread only.
    const std::vector<Handled> &handled() const { return m_state->handled; }
    int live() const { return m_state->live; }
    Clock::time_point lastArrival() const { return Clock::time_point(Clock::duration(m_state->lastArrival.load())); }
    Clock::time_point lastDelivered() const { return Clock::time_point(Clock::duration(m_state->lastDelivered.load())); }
    // The JSON text of every live value so far, as it arrived.
    qint64 valueBytes() const { return m_state->valueBytes.load(); }

private:
    struct State {
        std::vector<Handled> handled;
        std::atomic<int> live = 0;
        std::atomic<Clock::rep> lastArrival = 0, lastDelivered = 0;
        std::atomic<qint64> valueBytes = 0;
        Notes notes = Notes::Handled;
    };
    std::shared_ptr<backend::RealtimeBackendClient> m_inner;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The facade as the app makes it, on this thread, signed in over loopback to `backend` as
// `userId`, with its today at noon of `today`; its files in a folder of its own.
struct LiveFacade {
    std::shared_ptr<realtime::RealtimeClient> realtimeClient;
    std::shared_ptr<TappedClient> client;
    QTemporaryDir files;
    std::shared_ptr<QSettings> settings;
    std::unique_ptr<backend::FenlarkBackend> facade;

    LiveFacade(localbackend::LocalBackend &backend, const QString &userId, const QDate &today,
               TappedClient::Notes notes = TappedClient::Notes::Handled);
    ~LiveFacade();
};

// Copies the files of a prepared backend's data folder (its database and sidecars) into
// `folder`, so each run starts from the same household without generating it again.
bool copyDataFiles(const QString &from, const QString &folder);

// Runs the main thread's loop until `done` holds or the deadline passes.
bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline);

// Recording of an outside profiler: with FENLARK_BENCH_PERF_CTL naming a perf control fifo (perf
// record --control=fifo:<path> -D -1), "enable\n" and "disable\n" go to it.
void profiler(const char *command);

} // namespace fenlark::bench
