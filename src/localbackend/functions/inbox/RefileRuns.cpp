/*
 * Works off long changes to many rows as a stored run document and a series of bounded batches.
 * startRun inserts the document and does the first batch within the call; RefileRunner then takes
 * the documents whose status is running, one batch each per pass on its own thread, until a step
 * finishes them. What is left to do stands in the document, so a run can go on after a restart.
 * Steps report through count and finish, and runRecord extracts what replies are built from.
 */
#include "localbackend/functions/inbox/RefileRuns.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace refile {

const QString kRunning = u"running"_s, kDone = u"done"_s, kStopped = u"stopped"_s, kFailed = u"failed"_s;
const QString kRuleDeleted = u"rule_deleted"_s, kSeriesChanged = u"series_changed"_s, kAccessRevoked = u"access_revoked"_s;

namespace {

// Set to zero at the start of a run and copied into each record. The unlinked count is not among
// them, so a record has it only if the run set it.
const char *const kRunCounts[] = {"refiled", "alreadyInTarget", "skippedSealed", "skippedOther"};

} // namespace

// Members are initialised in the order the class declares them, so m_clock must be declared before
// m_startMs, and m_budgetMs before m_longestMs. The longer limits equal the ordinary ones here, so
// such a batch cannot stretch.
Batch::Batch(std::function<double()> clock, int rows, std::chrono::milliseconds budget)
    : m_clock(std::move(clock))
    , m_rows(rows)
    , m_mostRows(rows)
    , m_budgetMs(double(budget.count()))
    , m_longestMs(m_budgetMs)
    , m_startMs(m_clock())
{
}

Batch::Batch(std::function<double()> clock, std::function<bool()> othersWait, std::chrono::milliseconds longest, int mostRows)
    : Batch(std::move(clock))
{
    m_othersWait = std::move(othersWait);
    m_longestMs = std::max(m_budgetMs, double(longest.count()));
    m_mostRows = std::max(m_rows, mostRows);
}

bool Batch::hasRoom() const
{
    const double spent = m_clock() - m_startMs;
    if (m_taken < m_rows && spent < m_budgetMs)
        return true;
    // Past the ordinary limits a batch goes on only while nothing waits. With 100 ordinary and 400
    // most rows, for example, row 151 is taken if the longer time is not used up and m_othersWait
    // returns false.
    return m_othersWait && m_taken < m_mostRows && spent < m_longestMs && !m_othersWait();
}

QJsonObject startRun(CallContext &ctx, const QString &kind, const QString &subjectId, Step step, QJsonObject fields)
{
    QJsonObject run{{u"householdId"_s, ctx.householdId},
                    {u"kind"_s, kind},
                    {u"userId"_s, ctx.identity ? ctx.identity->userId : QString()},
                    {u"subjectId"_s, subjectId},
                    {u"status"_s, kRunning},
                    {u"startedAt"_s, double(ctx.now())}};
    for (const char *key : kRunCounts)
        run.insert(QLatin1String(key), 0.0);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        run.insert(it.key(), it.value());
    const QString id = ctx.db.insert(kRefileRuns, run);
    // Read back for what the store adds, such as the _id that replies need. The step's changes to
    // the run reach the database only with the replace below.
    run = ctx.db.get(kRefileRuns, id).value_or(run);
    Batch batch(ctx.db.clock());
    step(ctx, run, batch);
    ctx.db.replace(kRefileRuns, id, run);
    return run;
}

std::optional<QJsonObject> runningRunOf(const CallContext &ctx, const QString &kind, const QString &subjectId)
{
    for (const auto &run : ctx.db.select(ctx.inHousehold(kRefileRuns).where(DocumentKey::Status, kRunning)))
        if (run.value(u"kind"_s).toString() == kind && run.value(u"subjectId"_s).toString() == subjectId)
            return run;
    return std::nullopt;
}

QJsonObject runRecord(const QJsonObject &run)
{
    // A run without a status reads as failed and a missing count as 0. The fields after the counts
    // appear only if the run holds them with the expected type.
    QJsonObject out{{u"status"_s, run.value(u"status"_s).toString(kFailed)}};
    for (const char *key : kRunCounts)
        out.insert(QLatin1String(key), run.value(QLatin1String(key)).toDouble());
    for (const char *key : {"stopReason", "resultRuleId", "ruleOutcome"})
        if (const QJsonValue v = run.value(QLatin1String(key)); v.isString())
            out.insert(QLatin1String(key), v);
    if (const QJsonValue v = run.value(u"seriesTracked"_s); v.isBool())
        out.insert(u"seriesTracked"_s, v);
    if (const QJsonValue v = run.value(u"unlinked"_s); v.isDouble())
        out.insert(u"unlinked"_s, v);
    return out;
}

void finish(QJsonObject &run, const QString &status, const QString &stopReason)
{
    run.insert(u"status"_s, status);
    if (!stopReason.isEmpty())
        run.insert(u"stopReason"_s, stopReason);
    run.remove(u"cursor"_s);
}

void count(QJsonObject &run, const char *key, double by)
{
    run.insert(QLatin1String(key), run.value(QLatin1String(key)).toDouble() + by);
}

} // namespace refile

namespace {

// Between two batches the thread goes back to its event loop, which answers what waits; a
// millisecond's pause on top of that took a tenth of a long run.
constexpr int kPauseBetweenBatchesMs = 0;

bool leavesARunRunning(const WriteSet &writes)
{
    for (const auto &w : writes)
        if (w.table == kRefileRuns && w.after && w.after->status == refile::kRunning)
            return true;
    return false;
}

} // namespace

RefileRunner::RefileRunner(LocalSyncServer &server, LocalDocumentStore &db, TokenAuthority &tokens, const FunctionTable &functions,
                           QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_db(db)
    , m_tokens(tokens)
    , m_functions(functions)
{
    connect(&m_server, &LocalSyncServer::committed, this, [this](const WriteSet &writes) {
        if (leavesARunRunning(writes))
            schedule();
    });
    // Runs that an earlier process left running go on.
    schedule();
}

RefileRunner::~RefileRunner() = default;

void RefileRunner::onServerThread(const std::function<void()> &work)
{
    // A blocking queued call to the current thread would deadlock, so the work runs directly
    // there. From another thread the call returns only when the work is done, which the lambdas
    // that capture locals by reference depend on.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

void RefileRunner::setAutomatic(bool automatic)
{
    onServerThread([&] {
        m_automatic = automatic;
        schedule();
    });
}

void RefileRunner::failBatches(bool fail)
{
    onServerThread([&] { m_failBatches = fail; });
}

int RefileRunner::step()
{
    int left = 0;
    onServerThread([&] { left = stepOnThread(); });
    return left;
}

void RefileRunner::schedule()
{
    if (!m_automatic || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(kPauseBetweenBatchesMs, this, [this] {
        // Cleared before the pass so that the pass, or a commit it causes, can set the next timer.
        // m_automatic is tested again because it may have been turned off while the timer waited.
        m_scheduled = false;
        if (m_automatic)
            stepOnThread();
    });
}

int RefileRunner::stepOnThread()
{
    using namespace refile;
    int left = 0;
    for (const auto &run : m_db.select(DocumentQuery::from(kRefileRuns).where(DocumentKey::Status, kRunning))) {
        const QString id = run.value(u"_id"_s).toString();
        if (stepRun(run)) {
            m_failures.remove(id);
        } else if (++m_failures[id] >= kFailuresBeforeFailed) {
            qCWarning(lcLocalBackend) << "a refile run failed: the database kept none of its last batches";
            // Marking the run as failed is a write too and may not be kept either. The tally of
            // failures in a row then stays, so the next failed pass tries again.
            const bool kept = m_server.write([&] {
                if (auto current = m_db.get(kRefileRuns, id); current && current->value(u"status"_s).toString() == kRunning) {
                    finish(*current, kFailed);
                    m_db.replace(kRefileRuns, id, *current);
                }
            });
            if (kept)
                m_failures.remove(id);
        }
        const auto now = m_db.get(kRefileRuns, id);
        if (now && now->value(u"status"_s).toString() == kRunning)
            ++left;
    }
    // A failed batch may commit nothing and so bring no committed signal; this call keeps the
    // remaining runs going.
    if (left > 0)
        schedule();
    return left;
}

bool RefileRunner::stepRun(const QJsonObject &run)
{
    using namespace refile;
    if (m_failBatches)
        return false;
    const QString id = run.value(u"_id"_s).toString();
    const QString household = run.value(u"householdId"_s).toString();
    return m_server.write([&] {
        // The run passed in was read before this write, so it is read again. One finished or
        // deleted meanwhile is left alone, which does not count as a failure.
        auto current = m_db.get(kRefileRuns, id);
        if (!current || current->value(u"status"_s).toString() != kRunning)
            return;
        // Each batch runs with its starter's access as it is now.
        CallContext ctx{m_db, m_tokens, Identity{current->value(u"userId"_s).toString(), 0, household}, {}, {}, qint64(m_db.clock()())};
        FunctionTable::resolveHousehold(ctx);
        if (ctx.householdId != household || !ctx.canWrite()) {
            finish(*current, kStopped, kAccessRevoked);
        } else if (const RunStep step = m_functions.runKind(current->value(u"kind"_s).toString())) {
            Batch batch(m_db.clock(), [this] { return m_server.inputWaits(); });
            step(ctx, *current, batch);
        } else {
            finish(*current, kFailed);
        }
        // Progress is stored in the same write as the rows the step changed, so that cursor and
        // counts match them.
        m_db.replace(kRefileRuns, id, *current);
    });
}

} // namespace fenlark::localbackend
