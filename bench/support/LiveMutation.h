#pragma once

// What the live benches of one write share: a prepared household copied for each run and opened
// with the facade signed in, the app's data sets settled, the write timed to its response and to
// the last value it made the backend push, and the runs' medians as counters.
#include "LiveBench.h"
#include "localbackend/LocalBackend.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace fenlark::bench {

// No live value for this long: every re-run query has been pushed and handled, the facade's
// coalesced apply of the history's live months (300 ms) included.
inline constexpr auto kLiveQuiet = std::chrono::milliseconds(1000);

// The generated household (size 23 over ten years, `today`) made once in a folder of its own,
// with a member who owns it; `extend` adds what a bench needs, given the backend and the
// household's id; `assistant` is what the generator makes of the assistant's records. Every run
// opens a copy of it.
struct PreparedHousehold {
    QTemporaryDir dir;
    QDate today;
    QString userId;

    PreparedHousehold(const QDate &today, const std::function<void(localbackend::LocalBackend &, const QString &household)> &extend = {},
                      const localbackend::demo::AssistantDemoOptions &assistant = {});
};

// The generated household for `today` with nothing added, prepared once per day for the whole
// program (the application made first): what a live bench with no data of its own copies.
const PreparedHousehold &preparedHousehold(const QDate &today);

// A copy of a prepared household opened by the embedded backend on its own thread, and the
// facade signed in to it on this one. Null, with `failure` set, when either did not start.
struct LiveCopy {
    QTemporaryDir data;
    std::unique_ptr<localbackend::LocalBackend> local;
    std::unique_ptr<LiveFacade> live;

    static std::unique_ptr<LiveCopy> open(const PreparedHousehold &prepared, std::string &failure,
                                          TappedClient::Notes notes = TappedClient::Notes::Handled);
    ~LiveCopy();
};

// Connected, with live values handled and none for kLiveQuiet; false after `deadline`.
bool dataSetsSettled(LiveFacade &live, std::chrono::milliseconds deadline = std::chrono::seconds(180));

// The live values handled after the first `before`: how many, and the last one's time from
// `sent` in milliseconds.
struct PushedValues {
    double lastValue = 0;
    int values = 0;
};
PushedValues pushedSince(const TappedClient &client, std::size_t before, Clock::time_point sent);

// The window thread's stalls over `span` with nothing to do: what the machine itself adds to
// those of the span just measured.
StallMeter::Figures idleStalls(Clock::duration span);

struct MutationRun {
    double response = 0, lastValue = 0;
    int values = 0;
    StallMeter::Figures during, idle;
};

// Sends the mutation through the facade and times it from sending to its response and to the
// last live value handled until none came for kLiveQuiet, with the window thread's stalls; then
// the same span with nothing to do, for what the machine itself adds. `what` names the write in
// the failure (with the backend's message when it failed).
std::optional<MutationRun> timeMutation(LiveFacade &live, const std::string &name, const backend::BackendArgs &args,
                                        const std::string &what, std::string &failure);

// Each figure of every run, reported as its median.
class MedianCounters
{
public:
    void add(const std::string &name, double value) { m_figures[name].push_back(value); }
    // The run's figures under the names every live write bench gives, and its line on stderr.
    void add(const char *label, const MutationRun &run);
    void report(benchmark::State &state) const;

private:
    std::map<std::string, std::vector<double>> m_figures;
};

} // namespace fenlark::bench
