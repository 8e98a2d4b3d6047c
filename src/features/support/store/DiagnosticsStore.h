#pragma once

#include "features/settings/exports/DiagnosticSummaries.h"
#include "features/support/records/DiagnosticSummary.h"
#include "platform/diagnostics/DiagnosticPayloads.h"

#include <QDateTime>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace fenlark::support {

// Keeps, on this computer only, the newest 30 summaries of the platform's payloads in one file,
// publishes them, exports them as one document and deletes them on request. The file is read
// at construction; after that all file work runs one job at a time on a queue of its own, in
// the order it was asked for, and the summaries change on the main thread once a job is done.
// A file that cannot be read or does not decode holds no summaries.
class DiagnosticsStore : public DiagnosticSummaries, public diagnostics::PayloadSubscriber
{
    Q_OBJECT

public:
    static constexpr auto kFileName = "metric-kit-metadata.json";
    static constexpr auto kExportFileName = "Fenlark-MetricKit-Metadata.json";

    // What every summary says of the running app and system.
    struct Origin
    {
        QString appVersion;
        QString buildVersion;
        QString osVersion; // "Linux 6.1.0"
        QString deviceType;
    };

    struct Dependencies
    {
        // The local file; empty keeps the summaries in memory only (renders, tests).
        QString storagePath;
        // The private folder the export document is written to.
        QString exportFolder;
        Origin origin;
        std::function<QDateTime()> now; // none: the clock
    };

    explicit DiagnosticsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~DiagnosticsStore() override;

    int count() const override { return int(m_records.size()); }
    // Oldest first.
    const std::vector<DiagnosticSummary> &records() const { return m_records; }

    // Subscribes to the platform's payloads, once.
    void registerWith(diagnostics::PayloadSource &source);
    bool isRegistered() const { return m_registered; }

    // Any thread.
    void didReceiveMetricPayloads(const std::vector<diagnostics::MetricPayload> &payloads) override;
    void didReceiveDiagnosticPayloads(const std::vector<diagnostics::DiagnosticPayload> &payloads) override;

    void prepareExport() override;
    void deleteLocalData() override;

    // Blocks until the queued file work is done; its results still come through the event loop.
    void waitForFileWork();

    // The summaries a file holds: its last 30, or none when it does not decode.
    static std::vector<DiagnosticSummary> loadStored(const QString &path);
    // "2026-12-20T07:30:00Z"
    static std::string isoSeconds(const QDateTime &moment);

Q_SIGNALS:
    void recordsChanged();

private:
    QDateTime now() const;
    void persist(std::vector<DiagnosticSummary> summaries);
    void publish(std::vector<DiagnosticSummary> summaries);

    const Dependencies m_deps;
    std::vector<DiagnosticSummary> m_records;
    bool m_registered = false;
    // Last: it goes first, finishing its jobs while everything they post to still stands.
    QThreadPool m_queue;
};

} // namespace fenlark::support
