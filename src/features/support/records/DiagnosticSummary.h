/*
 * Defines the records that sum up diagnostic payloads: counts sit inside a summary, and summaries
 * are listed in an export document. Each type pairs its JSON keys with its members in a jsonFields
 * list, which describes the record to the generic record code. Every field is listed as required.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fenlark::support {

// How many payloads and diagnostics a summary stands for.
struct DiagnosticCounts
{
    std::int64_t metricPayloads = 0;
    std::int64_t crashDiagnostics = 0;
    std::int64_t hangDiagnostics = 0;
    std::int64_t cpuExceptionDiagnostics = 0;
    std::int64_t diskWriteExceptionDiagnostics = 0;
    std::int64_t appLaunchDiagnostics = 0;

    // A new member joins this comparison by itself, but it reaches the JSON only when it is also
    // added to jsonFields below.
    bool operator==(const DiagnosticCounts &) const = default;

    // The keys are written out apart from the member names: renaming a member leaves the JSON as
    // it was, while changing a key changes the format of what is stored.
    template<class R = DiagnosticCounts>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("metricPayloads", &R::metricPayloads),
                                  records::required("crashDiagnostics", &R::crashDiagnostics),
                                  records::required("hangDiagnostics", &R::hangDiagnostics),
                                  records::required("cpuExceptionDiagnostics", &R::cpuExceptionDiagnostics),
                                  records::required("diskWriteExceptionDiagnostics", &R::diskWriteExceptionDiagnostics),
                                  records::required("appLaunchDiagnostics", &R::appLaunchDiagnostics));
    }
};

// One payload's summary as the local file keeps it: never the payload's content. Dates are
// UTC to whole seconds, "2026-12-20T07:30:00Z".
struct DiagnosticSummary
{
    std::string kind; // "metrics" or "diagnostics"
    // Fixed-width UTC text sorts in time order, so "2026-12-20T07:30:00Z" comes before
    // "2026-12-20T07:30:01Z" in a plain string comparison.
    std::string receivedAt;
    std::string periodStart;
    std::string periodEnd;
    std::string appVersion;
    std::string buildVersion;
    std::string osVersion;
    std::string deviceType;
    bool includesMultipleApplicationVersions = false;
    DiagnosticCounts counts;

    // The time of receipt is compared too, so two summaries with the same counts and period still
    // differ when they were received a second apart.
    bool operator==(const DiagnosticSummary &) const = default;

    // The counts are listed like the plain fields, as one nested object under "counts" whose own
    // keys come from the jsonFields of DiagnosticCounts.
    template<class R = DiagnosticSummary>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("kind", &R::kind), records::required("receivedAt", &R::receivedAt),
                                  records::required("periodStart", &R::periodStart),
                                  records::required("periodEnd", &R::periodEnd),
                                  records::required("appVersion", &R::appVersion),
                                  records::required("buildVersion", &R::buildVersion),
                                  records::required("osVersion", &R::osVersion),
                                  records::required("deviceType", &R::deviceType),
                                  records::required("includesMultipleApplicationVersions",
                                                    &R::includesMultipleApplicationVersions),
                                  records::required("counts", &R::counts));
    }
};

// The export document.
struct DiagnosticsExport
{
    // An export that sets nothing here carries 1.
    std::int64_t schemaVersion = 1;
    std::string exportedAt;
    std::vector<DiagnosticSummary> records;

    template<class R = DiagnosticsExport>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("schemaVersion", &R::schemaVersion),
                                  records::required("exportedAt", &R::exportedAt), records::required("records", &R::records));
    }
};

} // namespace fenlark::support
