#pragma once

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/TableNames.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace fenlark::localbackend {

class LocalSyncServer;

// Refile runs: passes over a household's existing transactions that a write starts (a rule
// applied to its history, a series' deposits made refunds) and that go on after its answer. A
// run is a document of `kRefileRuns`, in the household of the one who started it, which
// advances in bounded batches, each a write of its own, so that no batch holds the writer long
// and every client sees each step.
//
// A run's document holds what its public record shows (`refile::runRecord`) beside "kind",
// "userId" (who started it; each batch runs with that member's access), "subjectId" (the rule or
// the series it works for) and "cursor" (where its kind's step goes on; the kind's own).
namespace refile {

extern const QString kRunning, kDone, kStopped, kFailed;
// The stop reasons the app words.
extern const QString kRuleDeleted, kSeriesChanged, kAccessRevoked;

// What one batch may take: at most `rows` rows and, counted from its start on the store's clock
// (`LocalDocumentStore::clock`), about `budget` of time (a step checks between rows), so that a
// batch holds the writer for a bounded time; the budget leaves room for the row taken last and
// the commit within 15 ms. Tests that fix the store's clock get batches bounded by rows alone.
//
// The runner's batches go on past the budget and the rows while `othersWait` says that nothing
// else waits for the thread (no client's frame, no connection), up to `longest` and `mostRows`:
// each commit costs its fsync and the live queries' re-runs, which short batches paid hundreds of
// times a run, while whatever comes in still waits for one row and the commit at most.
class Batch
{
public:
    explicit Batch(std::function<double()> clock, int rows = 400, std::chrono::milliseconds budget = std::chrono::milliseconds(6));
    Batch(std::function<double()> clock, std::function<bool()> othersWait,
          std::chrono::milliseconds longest = std::chrono::milliseconds(200), int mostRows = 2000);
    // Whether the batch can take another row.
    bool hasRoom() const;
    void took() { ++m_taken; }
    int taken() const { return m_taken; }

private:
    std::function<double()> m_clock;
    std::function<bool()> m_othersWait;
    int m_rows;
    int m_mostRows;
    double m_budgetMs;
    double m_longestMs;
    double m_startMs;
    int m_taken = 0;
};

// One batch of a run of its kind: goes on from the run's "cursor" while `batch` has room,
// changing the household's documents through `ctx` (the starter's access) and the run's
// counts, cursor and, once it is over, its status ("done", or "stopped" with its
// "stopReason", or "failed"). The batch is one write; nothing is committed until it returns.
// Registered per kind with `FunctionTable::addRunKind`.
using Step = RunStep;

// A new run of `kind` for `subjectId` in the caller's household, started inside the caller's
// write: its document with the counts at zero and `fields` merged in, then its first batch
// through `step`, so that a small run ends within the call. Returns the run's document after
// that batch (its "_id" is the run id).
QJsonObject startRun(CallContext &ctx, const QString &kind, const QString &subjectId, Step step, QJsonObject fields = {});

// The caller's household's run of `kind` for `subjectId` that is still running, if any.
std::optional<QJsonObject> runningRunOf(const CallContext &ctx, const QString &kind, const QString &subjectId);

// A run as the app reads it (the refile run record): "status", the four counts, and the
// optional "stopReason", "resultRuleId", "seriesTracked", "unlinked" and "ruleOutcome" when set.
QJsonObject runRecord(const QJsonObject &run);

// Ends a run in `run`: its status, and the reason for a stopped one.
void finish(QJsonObject &run, const QString &status, const QString &stopReason = {});

// Adds `by` to the run's count `key`.
void count(QJsonObject &run, const char *key, double by = 1);

} // namespace refile

// Steps the running refile runs on the backend's thread: one batch of each in turn, each one
// write through the server, until none runs. A commit that leaves a run running wakes it, and
// so does its start (runs an earlier process left running go on). A batch that the database
// cannot keep is tried again; after three in a row the run fails. Its settings and `step` may
// be used from any thread; they run on the backend's.
class RefileRunner : public QObject
{
    Q_OBJECT

public:
    RefileRunner(LocalSyncServer &server, LocalDocumentStore &db, TokenAuthority &tokens, const FunctionTable &functions,
                 QObject *parent = nullptr);
    ~RefileRunner() override;

    // Off: batches run only when `step` is called (tests step runs without waiting on time).
    void setAutomatic(bool automatic);
    // One batch of every running run; returns how many still run.
    int step();
    // A step each run fails to store while set (tests): as if the database refused its batch.
    void failBatches(bool fail);

    static constexpr int kFailuresBeforeFailed = 3;

private:
    void onServerThread(const std::function<void()> &work);
    void schedule();
    int stepOnThread();
    // One batch of `run`; false when the database did not keep it.
    bool stepRun(const QJsonObject &run);

    LocalSyncServer &m_server;
    LocalDocumentStore &m_db;
    TokenAuthority &m_tokens;
    const FunctionTable &m_functions;
    bool m_automatic = true;
    bool m_scheduled = false;
    bool m_failBatches = false;
    // Batches in a row the database did not keep, per run.
    QHash<QString, int> m_failures;
};

} // namespace fenlark::localbackend
