#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::diagnostics {

// What the platform tells of one stretch of the app's running: a period of metrics.
struct MetricPayload
{
    QDateTime begin;
    QDateTime end;
    QString latestApplicationVersion;
    bool includesMultipleApplicationVersions = false;
};

// What the platform tells of faults in a period; a list it did not deliver is absent.
struct DiagnosticPayload
{
    QDateTime begin;
    QDateTime end;
    std::optional<int> crashes;
    std::optional<int> hangs;
    std::optional<int> cpuExceptions;
    std::optional<int> diskWriteExceptions;
};

// Receives payloads on a thread of the source's choosing.
class PayloadSubscriber
{
public:
    virtual ~PayloadSubscriber();
    virtual void didReceiveMetricPayloads(const std::vector<MetricPayload> &payloads) = 0;
    virtual void didReceiveDiagnosticPayloads(const std::vector<DiagnosticPayload> &payloads) = 0;
};

// Where the platform's payloads come from. The subscriber must outlive the source.
class PayloadSource
{
public:
    virtual ~PayloadSource();
    virtual void addSubscriber(PayloadSubscriber &subscriber) = 0;
};

} // namespace fenlark::diagnostics
