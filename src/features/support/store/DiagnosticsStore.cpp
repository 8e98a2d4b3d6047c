/*
 * Turns delivered metric and diagnostic payloads into short summaries, merges them into one stored
 * file and reports changes by signals. Payload callbacks build summaries on the calling thread and
 * hand them to a single-thread queue, where merging, exporting and deleting run in the order they
 * were asked for. A finished job posts its result back to the object's own thread, and publish()
 * changes the summaries there. m_records therefore belongs to that thread, and the file to the
 * queue once construction has read it.
 */
#include "features/support/store/DiagnosticsStore.h"

#include "backend/records/RecordType.h"
#include "features/support/store/PrivateFiles.h"
#include "features/support/store/SupportLogging.h"
#include "platform/core/Clock.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>

namespace fenlark::support {

namespace {

// The pattern checks the shape and the parse checks the calendar: "2026-02-30T00:00:00Z" fits the
// pattern but is refused, as there is no such day.
bool isWholeSecondDate(const std::string &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    const QString date = QString::fromStdString(text);
    return form.match(date).hasMatch() && QDateTime::fromString(date, Qt::ISODate).isValid();
}

// Guards what comes from the file: a record needs one of the two kinds written below and three
// dates in the form isoSeconds() gives.
bool isWellFormed(const DiagnosticSummary &summary)
{
    return (summary.kind == "metrics" || summary.kind == "diagnostics") && isWholeSecondDate(summary.receivedAt)
        && isWholeSecondDate(summary.periodStart) && isWholeSecondDate(summary.periodEnd);
}

// Expects the oldest first and drops from the front: with a limit of 30, 32 summaries lose their
// first two. Without the size check, a shorter list would make the end of the range fall before
// its beginning.
void keepNewest(std::vector<DiagnosticSummary> &summaries)
{
    if (summaries.size() > std::size_t(DiagnosticSummaries::kLimit))
        summaries.erase(summaries.begin(), summaries.end() - DiagnosticSummaries::kLimit);
}

template<class T>
QByteArray encoded(const T &value)
{
    // An encoding failure becomes an empty array, which both callers take as nothing to write.
    const std::optional<std::string> json = records::recordType<T>().encode(&value);
    return json ? QByteArray::fromStdString(*json) : QByteArray();
}

// Failures are silent: the summaries still show what was delivered.
void writeRecords(const QString &path, const std::vector<DiagnosticSummary> &summaries)
{
    if (path.isEmpty())
        return;
    const QByteArray json = encoded(summaries);
    if (!json.isEmpty())
        writePrivateFile(path, json);
}

} // namespace

DiagnosticsStore::DiagnosticsStore(Dependencies dependencies, QObject *parent)
    : DiagnosticSummaries(parent)
    , m_deps(std::move(dependencies))
    , m_records(loadStored(m_deps.storagePath))
{
    // One thread makes the queue serial. With more, two merges could read the same file and the
    // later write would lose the other's summaries.
    m_queue.setMaxThreadCount(1);
    m_queue.setObjectName(QStringLiteral("fenlark.diagnostics"));
}

DiagnosticsStore::~DiagnosticsStore()
{
    // Jobs capture this, so they must end before the members go. Results still waiting in the
    // event loop are dropped with the object.
    m_queue.waitForDone();
}

// Static and free of shared state, so the constructor and the queue's jobs can both call it.
std::vector<DiagnosticSummary> DiagnosticsStore::loadStored(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::string error;
    const records::AnyValue value =
        records::recordType<std::vector<DiagnosticSummary>>().decode(std::string_view(bytes.constData(), bytes.size()), false, error);
    if (!value)
        return {};
    auto summaries = records::takeValue<std::vector<DiagnosticSummary>>(value);
    // One malformed record discards the whole file's content, so callers see either a fully
    // checked list or an empty one.
    for (const DiagnosticSummary &summary : summaries)
        if (!isWellFormed(summary))
            return {};
    keepNewest(summaries);
    return summaries;
}

std::string DiagnosticsStore::isoSeconds(const QDateTime &moment)
{
    // Converting to UTC first is what makes the text end in "Z". Fractions are cut, not rounded:
    // 08:30:00.750 at UTC+1 becomes 07:30:00Z.
    QDateTime utc = moment.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toString(Qt::ISODate).toStdString();
}

QDateTime DiagnosticsStore::now() const
{
    return m_deps.now ? m_deps.now() : platform::systemClock()->nowUtc();
}

void DiagnosticsStore::registerWith(diagnostics::PayloadSource &source)
{
    if (m_registered)
        return;
    // Set before subscribing, so a repeated call cannot add this object twice and have its
    // payloads counted double.
    m_registered = true;
    qCInfo(lcDiagnostics) << "diagnostic summaries subscriber registered";
    source.addSubscriber(*this);
}

void DiagnosticsStore::didReceiveMetricPayloads(const std::vector<diagnostics::MetricPayload> &payloads)
{
    std::vector<DiagnosticSummary> summaries;
    for (const diagnostics::MetricPayload &payload : payloads) {
        DiagnosticSummary summary;
        summary.kind = "metrics";
        summary.receivedAt = isoSeconds(now());
        summary.periodStart = isoSeconds(payload.begin);
        summary.periodEnd = isoSeconds(payload.end);
        // A metric payload names its own application version, while build, system and device come
        // from the running app's origin.
        summary.appVersion = payload.latestApplicationVersion.toStdString();
        summary.buildVersion = m_deps.origin.buildVersion.toStdString();
        summary.osVersion = m_deps.origin.osVersion.toStdString();
        summary.deviceType = m_deps.origin.deviceType.toStdString();
        summary.includesMultipleApplicationVersions = payload.includesMultipleApplicationVersions;
        summary.counts.metricPayloads = 1;
        summaries.push_back(std::move(summary));
    }
    persist(std::move(summaries));
}

void DiagnosticsStore::didReceiveDiagnosticPayloads(const std::vector<diagnostics::DiagnosticPayload> &payloads)
{
    std::vector<DiagnosticSummary> summaries;
    for (const diagnostics::DiagnosticPayload &payload : payloads) {
        DiagnosticSummary summary;
        summary.kind = "diagnostics";
        summary.receivedAt = isoSeconds(now());
        summary.periodStart = isoSeconds(payload.begin);
        summary.periodEnd = isoSeconds(payload.end);
        // Diagnostic summaries take the application version from the origin, unlike metric ones.
        summary.appVersion = m_deps.origin.appVersion.toStdString();
        summary.buildVersion = m_deps.origin.buildVersion.toStdString();
        summary.osVersion = m_deps.origin.osVersion.toStdString();
        summary.deviceType = m_deps.origin.deviceType.toStdString();
        // A count the payload leaves out is stored as 0, so the summary does not tell "none" from
        // "not given".
        summary.counts.crashDiagnostics = payload.crashes.value_or(0);
        summary.counts.hangDiagnostics = payload.hangs.value_or(0);
        summary.counts.cpuExceptionDiagnostics = payload.cpuExceptions.value_or(0);
        summary.counts.diskWriteExceptionDiagnostics = payload.diskWriteExceptions.value_or(0);
        summaries.push_back(std::move(summary));
    }
    persist(std::move(summaries));
}

void DiagnosticsStore::persist(std::vector<DiagnosticSummary> summaries)
{
    // An empty delivery queues no job and so causes no write or signal.
    if (summaries.empty())
        return;
    // The callbacks may run on any thread, so the job gets copies and does not read m_records.
    const QString path = m_deps.storagePath;
    // Without a file the queue still orders the merge after earlier deletions.
    m_queue.start([this, path, summaries = std::move(summaries)] {
        // The file is read again inside the job, so the merge builds on what the job before it
        // left. After a deletion it finds no file and keeps just the new summaries.
        std::vector<DiagnosticSummary> merged = path.isEmpty() ? std::vector<DiagnosticSummary>{} : loadStored(path);
        if (path.isEmpty())
            QMetaObject::invokeMethod(this, [this, summaries] {
                // Read here, in the posted call, because m_records may be touched on the object's
                // thread alone. An earlier deletion has posted its own call first, so it is
                // already applied.
                std::vector<DiagnosticSummary> kept = m_records;
                kept.insert(kept.end(), summaries.begin(), summaries.end());
                keepNewest(kept);
                publish(std::move(kept));
            }, Qt::QueuedConnection);
        else {
            merged.insert(merged.end(), summaries.begin(), summaries.end());
            keepNewest(merged);
            writeRecords(path, merged);
            QMetaObject::invokeMethod(this, [this, merged] { publish(merged); }, Qt::QueuedConnection);
        }
        qCInfo(lcDiagnostics) << "diagnostic summaries persisted locally";
    });
}

void DiagnosticsStore::publish(std::vector<DiagnosticSummary> summaries)
{
    if (summaries == m_records)
        return;
    // Compared before the move. At the limit of 30, one new summary pushes out the oldest: the
    // records change but the count stays 30, so countChanged() is not sent.
    const bool countChanges = summaries.size() != m_records.size();
    m_records = std::move(summaries);
    Q_EMIT recordsChanged();
    if (countChanges)
        Q_EMIT countChanged();
}

void DiagnosticsStore::prepareExport()
{
    const QString path = m_deps.storagePath;
    const QString target = QDir(m_deps.exportFolder).filePath(QString::fromLatin1(kExportFileName));
    DiagnosticsExport document;
    document.exportedAt = isoSeconds(now());
    // Without a file the document holds what is shown.
    if (path.isEmpty())
        document.records = m_records;
    // The job reads the file at its turn, so payloads delivered before the request are in the
    // export even if they are not published yet.
    m_queue.start([this, path, target, document]() mutable {
        if (!path.isEmpty())
            document.records = loadStored(path);
        const QByteArray json = encoded(document);
        // Failing to encode, having no export folder and failing to write all end in
        // exportFailed().
        const bool written = !json.isEmpty() && !m_deps.exportFolder.isEmpty() && writePrivateFile(target, json);
        if (written)
            qCInfo(lcDiagnostics) << "diagnostic summaries export prepared";
        else
            qCWarning(lcDiagnostics) << "diagnostic summaries export failed";
        QMetaObject::invokeMethod(this, [this, written, target] {
            if (written)
                Q_EMIT exportPrepared(target);
            else
                Q_EMIT exportFailed();
        }, Qt::QueuedConnection);
    });
}

void DiagnosticsStore::deleteLocalData()
{
    const QString path = m_deps.storagePath;
    // Removal waits its turn behind earlier merges, so a merge already queued cannot bring deleted
    // summaries back. The empty list is published the same way, after their results.
    m_queue.start([this, path] {
        if (!path.isEmpty())
            QFile::remove(path);
        QMetaObject::invokeMethod(this, [this] { publish({}); }, Qt::QueuedConnection);
        qCInfo(lcDiagnostics) << "local diagnostic summaries deleted";
    });
}

void DiagnosticsStore::waitForFileWork()
{
    m_queue.waitForDone();
}

} // namespace fenlark::support
