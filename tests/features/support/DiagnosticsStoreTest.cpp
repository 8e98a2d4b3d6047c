// The diagnostic summaries: the file read at start and merged on its queue (newest 30, whole
// seconds, a damaged file read as none), the payloads' conversion, the export document in the
// private folder and the deletion; the section's count line and its save step; and the marker
// of a run that ended without quitting, which delivers that run's crash.
#include "features/support/page/DiagnosticsSectionModel.h"
#include "features/support/store/DiagnosticsStore.h"
#include "platform/diagnostics/UncleanExitSource.h"
#include "shell/SettingsToaster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::support {
namespace {

// The 640 milliseconds are there on purpose: expected texts end in 07:30:15Z, so times must be cut
// to the second, where rounding would give 07:30:16Z.
const QDateTime kNow = QDateTime(QDate(2026, 12, 20), QTime(7, 30, 15, 640), Qt::UTC);

// A stored summary whose received date tells it apart.
QJsonObject stored(int second, const char *buildVersion = "7")
{
    const QString at = QDateTime(QDate(2026, 12, 1), QTime(8, 0, second), Qt::UTC).toString(Qt::ISODate);
    QJsonObject record{{"kind", "diagnostics"}, {"receivedAt", at}, {"periodStart", at}, {"periodEnd", at},
                       {"appVersion", "0.1.0"}, {"osVersion", "Linux 6.1.0"}, {"deviceType", "Debian"},
                       {"includesMultipleApplicationVersions", false},
                       {"counts", QJsonObject{{"metricPayloads", 0}, {"crashDiagnostics", 1}, {"hangDiagnostics", 0},
                                              {"cpuExceptionDiagnostics", 0}, {"diskWriteExceptionDiagnostics", 0},
                                              {"appLaunchDiagnostics", 0}}}};
    if (buildVersion)
        record.insert("buildVersion", buildVersion);
    return record;
}

class DiagnosticsStoreTest : public ::testing::Test
{
protected:
    QString storage() const { return dir.filePath("data/ProductionDiagnostics/metric-kit-metadata.json"); }
    QString exportFolder() const { return dir.filePath("data/exports"); }

    // Non-empty raw bytes are written in place of the records, for content that isn't a list of
    // summaries. The folder is made first because QFile doesn't create it.
    void writeFile(const QJsonArray &records, const QByteArray &raw = {}) const
    {
        QDir().mkpath(QFileInfo(storage()).absolutePath());
        QFile file(storage());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(raw.isEmpty() ? QJsonDocument(records).toJson(QJsonDocument::Compact) : raw);
    }
    // Reads both shapes: the storage file is a plain array, while an export is an object with the
    // array under "records". A missing file also gives an empty array, so where that matters the
    // tests check existence separately.
    QJsonArray readFile(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        return document.isArray() ? document.array() : document.object().value("records").toArray();
    }
    // A null path means the usual storage file. The clock is fixed at kNow, so received and export
    // dates can be compared as exact text.
    std::unique_ptr<DiagnosticsStore> makeStore(QString path = {}) const
    {
        return std::make_unique<DiagnosticsStore>(DiagnosticsStore::Dependencies{
            path.isNull() ? storage() : path, exportFolder(), {"0.1.0", "7", "Linux 6.1.0", "Debian GNU/Linux 12"},
            [] { return kNow; }});
    }
    // The order matters: the file work has to finish first, because its results then reach this
    // thread as posted events. Sending the events first could leave a result undelivered.
    static void settle(DiagnosticsStore &store)
    {
        store.waitForFileWork();
        QCoreApplication::sendPostedEvents();
    }
    // One payload covering the hour up to kNow. The count is the number of crashes inside it, so
    // crashes(2) still becomes a single summary.
    static diagnostics::DiagnosticPayload crashes(int count)
    {
        diagnostics::DiagnosticPayload payload;
        payload.begin = kNow.addSecs(-3600);
        payload.end = kNow;
        payload.crashes = count;
        return payload;
    }

    QTemporaryDir dir;
};

TEST_F(DiagnosticsStoreTest, TheFileHoldsTheNewest30)
{
    // In the first row 29 stored and 3 delivered make 32, so the two oldest, seconds 0 and 1, drop
    // out: second 2 is now the oldest, and 27 stored ones remain beside the 3 new. A file of 35
    // loses seconds 0 to 4.
    const struct
    {
        const char *name;
        int storedCount;
        int delivered;
        int firstKept; // the second of the oldest kept stored summary
        // Above zero it makes the test check the oldest record; the last row has no stored one, so
        // its firstKept of -1 is never used.
        int keptStored;
    } rows[] = {
        {"29 and 3", 29, 3, 2, 27},
        {"a file of 35 reads as its last 30", 35, 0, 5, 30},
        {"none and 2", 0, 2, -1, 0},
    };
    for (const auto &r : rows) {
        QJsonArray records;
        for (int i = 0; i < r.storedCount; ++i)
            records.append(stored(i));
        writeFile(records);
        auto store = makeStore();
        // One call for each payload, so the limit has to hold across several merges and not just
        // within one.
        for (int i = 0; i < r.delivered; ++i)
            store->didReceiveDiagnosticPayloads({crashes(1)});
        settle(*store);
        const int expected = std::min(30, r.storedCount + r.delivered);
        // Stops the test on a wrong count, since the checks below take the first and last records.
        ASSERT_EQ(store->count(), expected) << r.name;
        if (r.keptStored > 0) {
            EXPECT_EQ(store->records().front().receivedAt, stored(r.firstKept)["receivedAt"].toString().toStdString()) << r.name;
        }
        // The new ones last; a file only read keeps what it had until the next merge.
        EXPECT_EQ(readFile(storage()).size(), r.delivered ? expected : r.storedCount) << r.name;
        if (r.delivered) {
            // The received date is the clock's at delivery, without its milliseconds.
            EXPECT_EQ(store->records().back().receivedAt, "2026-12-20T07:30:15Z") << r.name;
        }
    }
}

TEST_F(DiagnosticsStoreTest, ADamagedFileHoldsNoneAndTheNextDeliveryReplacesIt)
{
    QJsonObject otherKind = stored(1);
    otherKind["kind"] = "hangs";
    QJsonObject fraction = stored(2);
    fraction["periodEnd"] = "2026-12-01T08:00:02.500Z";
    // This is the same instant as 08:00:03Z, so it is the written form that makes the record
    // unacceptable, not the time.
    QJsonObject offset = stored(3);
    offset["periodStart"] = "2026-12-01T09:00:03+01:00";
    // One bad record spoils the whole file: the first two rows also hold a sound stored(0), and
    // still nothing is read. The last row has the export's shape, which isn't accepted as storage
    // either.
    const struct
    {
        const char *name;
        QJsonArray records;
        QByteArray raw;
    } rows[] = {
        {"a member missing", {stored(0), stored(1, nullptr)}, {}},
        {"another kind", {stored(0), otherKind}, {}},
        {"a fraction of a second", {fraction}, {}},
        {"another offset", {offset}, {}},
        {"not JSON", {}, "not json"},
        {"an object", {}, R"({"records":[]})"},
    };
    for (const auto &r : rows) {
        writeFile(r.records, r.raw);
        auto store = makeStore();
        EXPECT_EQ(store->count(), 0) << r.name;
        store->didReceiveDiagnosticPayloads({crashes(2)});
        settle(*store);
        // One payload was delivered, so one summary is expected. The sound record that shared a
        // file with a bad one doesn't come back with the merge.
        EXPECT_EQ(store->count(), 1) << r.name;
        EXPECT_EQ(readFile(storage()).size(), 1) << r.name;
    }
    // A missing file is none too.
    EXPECT_EQ(makeStore(dir.filePath("nowhere.json"))->count(), 0);
}

TEST_F(DiagnosticsStoreTest, PayloadsBecomeSummariesToTheSecond)
{
    auto store = makeStore();
    QSignalSpy counted(store.get(), &DiagnosticSummaries::countChanged);
    // Empty deliveries must leave no trace: no signal, and no file created.
    store->didReceiveMetricPayloads({});
    store->didReceiveDiagnosticPayloads({});
    settle(*store);
    EXPECT_EQ(counted.count(), 0);
    EXPECT_FALSE(QFile::exists(storage()));

    diagnostics::MetricPayload metrics;
    // 640 and 250 milliseconds make 890, still within second 15, so the period's start must read
    // 07:30:15Z on the day before.
    metrics.begin = kNow.addDays(-1).addMSecs(250);
    metrics.end = kNow;
    metrics.latestApplicationVersion = "0.0.9";
    metrics.includesMultipleApplicationVersions = true;
    store->didReceiveMetricPayloads({metrics, metrics, metrics});
    diagnostics::DiagnosticPayload faults;
    faults.begin = kNow.addSecs(-60);
    faults.end = kNow;
    faults.crashes = 2;
    faults.diskWriteExceptions = 1;
    store->didReceiveDiagnosticPayloads({faults});
    settle(*store);

    // Three metric payloads and one diagnostic give four summaries in order of delivery, so the
    // first is a metric and the last is the fault.
    ASSERT_EQ(store->count(), 4);
    const DiagnosticSummary &metric = store->records().front();
    EXPECT_EQ(metric.kind, "metrics");
    EXPECT_EQ(metric.periodStart, "2026-12-19T07:30:15Z");
    // A metric payload names its own application version, and that wins over the running build's
    // 0.1.0. The fault names none and gets the build's.
    EXPECT_EQ(metric.appVersion, "0.0.9");
    EXPECT_TRUE(metric.includesMultipleApplicationVersions);
    EXPECT_EQ(metric.counts, (DiagnosticCounts{1, 0, 0, 0, 0, 0}));
    const DiagnosticSummary &fault = store->records().back();
    EXPECT_EQ(fault.kind, "diagnostics");
    EXPECT_EQ(fault.appVersion, "0.1.0");
    EXPECT_EQ(fault.buildVersion, "7");
    EXPECT_EQ(fault.osVersion, "Linux 6.1.0");
    EXPECT_EQ(fault.deviceType, "Debian GNU/Linux 12");
    EXPECT_FALSE(fault.includesMultipleApplicationVersions);
    // The second place holds the crashes and the fifth the disk write exceptions; the first counts
    // metric payloads and stays 0 for a diagnostic.
    EXPECT_EQ(fault.counts, (DiagnosticCounts{0, 2, 0, 0, 1, 0}));
    // Read back, the file says the same, its dates to whole seconds.
    EXPECT_EQ(DiagnosticsStore::loadStored(storage()), store->records());
    EXPECT_EQ(readFile(storage()).at(0)["receivedAt"].toString(), "2026-12-20T07:30:15Z");
    // The mask keeps just the group's and others' bits, so an empty result means nobody but the
    // owner can read or write the file.
    EXPECT_EQ(QFile(storage()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(DiagnosticsStoreTest, TheExportIsPrivateAndFollowsDeletions)
{
    auto store = makeStore();
    QSignalSpy prepared(store.get(), &DiagnosticSummaries::exportPrepared);
    // With no file the document holds no records.
    store->prepareExport();
    settle(*store);
    ASSERT_EQ(prepared.count(), 1);
    const QString path = prepared.at(0).at(0).toString();
    EXPECT_EQ(path, QDir(exportFolder()).filePath("Fenlark-MetricKit-Metadata.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // Compares the whole object, so a member added to the export fails here until it is listed.
    EXPECT_EQ(document, (QJsonObject{{"schemaVersion", 1}, {"exportedAt", "2026-12-20T07:30:15Z"}, {"records", QJsonArray()}}));
    // QFile can report the owner's rights under both Owner and User, so both pairs are masked out;
    // any other right, execute included, fails.
    EXPECT_EQ(QFile(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    EXPECT_EQ(QFile(exportFolder()).permissions() & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());

    // Each export sees every delivery and deletion asked before it.
    store->didReceiveDiagnosticPayloads({crashes(1), crashes(1)});
    // Asked without settling in between, so the export has to wait its turn behind the delivery to
    // contain both summaries.
    store->prepareExport();
    settle(*store);
    EXPECT_EQ(readFile(prepared.at(1).at(0).toString()).size(), 2);
    store->deleteLocalData();
    // Again no settling: the export must come after the deletion, and so holds no records.
    store->prepareExport();
    settle(*store);
    EXPECT_EQ(store->count(), 0);
    EXPECT_FALSE(QFile::exists(storage()));
    EXPECT_EQ(readFile(prepared.at(2).at(0).toString()).size(), 0);
    EXPECT_TRUE(QFile::exists(path));

    // Where nothing can be written, the export fails.
    auto nowhere = std::make_unique<DiagnosticsStore>(DiagnosticsStore::Dependencies{storage(), "", {}, {}});
    QSignalSpy failed(nowhere.get(), &DiagnosticSummaries::exportFailed);
    // The export folder is an empty path, which leaves nowhere to write the document; the failure
    // arrives as a signal, like a success.
    nowhere->prepareExport();
    settle(*nowhere);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(DiagnosticsStoreTest, TheSectionCountsExportsAndSavesOverTheChosenFile)
{
    auto store = makeStore();
    // Declared before the section, which keeps using it, so that it is destroyed after the
    // section.
    shell::SettingsToaster toaster;
    DiagnosticsSectionModel section;
    section.setToaster(&toaster);
    section.setDiagnostics(store.get());
    EXPECT_FALSE(section.values().hasRecords);
    EXPECT_EQ(section.values().countText, "0 of 30 stored on this computer. Financial data, names, emails, account IDs, and "
                                          "transaction content are excluded.");
    // With no records there is nothing to export, so the section doesn't start preparing.
    section.exportSummaries();
    EXPECT_FALSE(section.values().isPreparing);

    store->didReceiveDiagnosticPayloads({crashes(1), crashes(1), crashes(1)});
    settle(*store);
    EXPECT_TRUE(section.values().hasRecords);
    EXPECT_TRUE(section.values().countText.startsWith("3 of 30 stored on this computer."));
    QSignalSpy told(&section, &ui::SectionObject::changed);
    Q_EMIT store->countChanged();
    EXPECT_EQ(told.count(), 0) << "the same count tells the view nothing";
    QSignalSpy asked(&section, &DiagnosticsSectionModel::saveAsRequested);
    section.exportSummaries();
    // Preparing begins with the request and lasts while the store writes the document; the
    // question of where to save follows once that is ready.
    EXPECT_TRUE(section.values().isPreparing);
    settle(*store);
    ASSERT_EQ(asked.count(), 1);

    // The chosen file is replaced.
    const QString chosen = dir.filePath("chosen.json");
    QFile old(chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_TRUE(section.saveExportTo(QUrl::fromLocalFile(chosen)));
    EXPECT_EQ(readFile(chosen).size(), 3);
    EXPECT_FALSE(toaster.hasToast());
    // The prepared document went away meanwhile: nothing can be saved, the chosen file stays.
    const QString kept = dir.filePath("kept.json");
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::WriteOnly));
    keptFile.write("kept");
    keptFile.close();
    ASSERT_TRUE(QFile::remove(QDir(exportFolder()).filePath("Fenlark-MetricKit-Metadata.json")));
    // The prepared document has to be found before the chosen file is touched, or a failed save
    // would cost the user the old content.
    EXPECT_FALSE(section.saveExportTo(QUrl::fromLocalFile(kept)));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), "kept");
    EXPECT_TRUE(toaster.destructive());
    EXPECT_EQ(toaster.title(), "Could not export diagnostics");

    section.deleteSummaries();
    settle(*store);
    EXPECT_FALSE(section.values().hasRecords);
}

TEST_F(DiagnosticsStoreTest, AMarkerLeftBehindIsOneCrash)
{
    const QString marker = dir.filePath("running.lock");
    // A run that ended without quitting: its process is gone, its marker stayed.
    QProcess gone;
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForFinished());
    const auto leaveMarker = [&](const QByteArray &content) {
        QFile file(marker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    const QByteArray deadRun = QByteArray::number(gone.processId()) + "\nfenlark\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    // The rows depend on their order, as they share one marker path. The second has nothing to set
    // up because the source of the first is destroyed at the end of its pass, and that is the
    // clean quit.
    const struct
    {
        const char *name;
        std::function<void()> before;
        bool holds;
        bool crash;
    } rows[] = {
        {"a first run", [] {}, true, false},
        {"after a clean quit", [] {}, true, false},
        {"after a run that died", [&] { leaveMarker(deadRun); }, true, true},
        {"after a run that died while writing its marker", [&] { leaveMarker(""); }, true, true},
    };
    for (const auto &r : rows) {
        r.before();
        // Finding a marker already there is what tells a crash. While it lives, the source keeps a
        // marker of its own, which is checked below.
        diagnostics::UncleanExitSource source(marker, kNow);
        EXPECT_EQ(source.holdsMarker(), r.holds) << r.name;
        EXPECT_TRUE(QFile::exists(marker)) << r.name;
        auto store = makeStore();
        // The storage file is shared by the rows, so a crash stored by an earlier one would
        // otherwise be counted again.
        store->deleteLocalData();
        settle(*store);
        store->registerWith(source);
        // Registering a second time must not deliver the same crash twice.
        store->registerWith(source);
        settle(*store);
        ASSERT_EQ(store->count(), r.crash ? 1 : 0) << r.name;
        if (r.crash) {
            EXPECT_EQ(store->records().front().counts, (DiagnosticCounts{0, 1, 0, 0, 0, 0})) << r.name;
            EXPECT_EQ(store->records().front().periodEnd, "2026-12-20T07:30:15Z") << r.name;
        }
    }
    // The last pass's source is gone by now, and its marker with it, even though that pass began
    // with one left behind.
    EXPECT_FALSE(QFile::exists(marker)) << "a clean quit removes it";

    // Another copy of the app is running: no crash, and this one keeps no marker.
    QLockFile running(marker);
    // Holds the lock from this process, which is alive, so the marker can't be taken for one left
    // behind. The zero means the attempt doesn't wait.
    ASSERT_TRUE(running.tryLock(0));
    diagnostics::UncleanExitSource second(marker, kNow);
    EXPECT_FALSE(second.holdsMarker());
    EXPECT_FALSE(second.foundCrash());
}

} // namespace
} // namespace fenlark::support
