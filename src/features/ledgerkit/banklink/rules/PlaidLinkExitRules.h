#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitInput.h"

#include <QString>

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// The class of a bank-link exit that ended with a usable error. An exit without one (the person
// closed the page) has no kind and is reported as "cancelled".
enum class PlaidLinkExitKind {
    UnsupportedInstitution,
    InstitutionUnavailable,
    Credentials,
    BankActionRequired,
    Unknown,
};

// "unsupported_institution", "institution_unavailable", ...
std::string kindText(PlaidLinkExitKind kind);
std::optional<PlaidLinkExitKind> kindFromText(std::string_view text);

// Codes are compared trimmed and upper-cased, codes before the type.
std::optional<PlaidLinkExitKind> classify(const PlaidLinkExitInput &input);
// Worth telling the backend: an error with something in it, or an institution the page could
// not find.
bool isReportable(const PlaidLinkExitInput &input);

// What the person is shown after an exit.
struct PlaidLinkExitPresentation
{
    PlaidLinkExitKind kind = PlaidLinkExitKind::Unknown;
    QString title;
    QString message;
    bool offerManualAccount = false;

    // None exactly when the exit has no kind.
    static std::optional<PlaidLinkExitPresentation> of(const PlaidLinkExitInput &input);
    // The kind's text followed by the message.
    QString id() const;

    bool operator==(const PlaidLinkExitPresentation &) const = default;
};

// The argument map of the exit report: platform, updateMode and kind always, the other texts
// only when present and not empty, as received.
backend::BackendArgs linkExitReportArgs(const PlaidLinkExitDetails &details, bool updateMode);

// The report's log line: type, code, status and request id as received, "-" when absent. The
// page never passes tokens in an exit, and none of these carry one.
QString linkExitLogLine(const PlaidLinkExitDetails &details);

} // namespace fenlark::bankconnections
