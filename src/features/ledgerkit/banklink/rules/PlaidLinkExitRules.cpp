/*
 * Sorts a bank-link exit into a kind, then derives from it the text for the screen, the argument
 * map of a backend report and a log line. The presentation and the report both take their kind
 * from classify, so they can't disagree about the same exit. Matching works on trimmed,
 * case-folded copies, while the report and the log line use the received text unchanged. No state
 * is kept between calls.
 */
#include "features/ledgerkit/banklink/rules/PlaidLinkExitRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace fenlark::bankconnections {

namespace {

// Supplies tr() in the "PlaidLinkExit" context. nameOr and the QT_TRANSLATE_NOOP markers spell the
// same context by hand, so a rename has to cover all of them or the fallback names lose their
// translations.
struct ExitTr
{
    Q_DECLARE_TR_FUNCTIONS(PlaidLinkExit)
};

// The result is a view into the caller's text and is valid only while that text lives.
std::string_view trimmed(std::string_view text)
{
    const std::string_view blanks(" \t\r\n\v\f");
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone has no first character to keep. Without this return, substr would be
    // called with npos and throw.
    if (first == std::string_view::npos)
        return {};
    // For " ab " first is 1 and the last non-blank is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Absent, empty and whitespace-only text all count as blank.
bool isBlank(const std::optional<std::string> &text) { return !text || trimmed(*text).empty(); }

// Trimmed and in the given case; none when blank.
std::optional<std::string> normalised(const std::optional<std::string> &text, bool upper)
{
    if (isBlank(text))
        return std::nullopt;
    std::string out(trimmed(*text));
    // The character is taken as unsigned because toupper and tolower are undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [upper](unsigned char c) { return char(upper ? std::toupper(c) : std::tolower(c)); });
    return out;
}

// An absent value matches nothing, so callers can pass a normalised code without checking it
// first. The comparison is exact, so entries have to be written in the case the caller normalises
// to: upper for codes and types, lower for statuses.
template<std::size_t N>
bool in(const std::array<std::string_view, N> &set, const std::optional<std::string> &value)
{
    return value && std::find(set.begin(), set.end(), *value) != set.end();
}

constexpr std::array<std::string_view, 7> kUnsupported{"INSTITUTION_NOT_SUPPORTED", "INSTITUTION_NO_LONGER_SUPPORTED",
                                                       "INSTITUTION_REGISTRATION_REQUIRED", "ITEM_NOT_SUPPORTED",
                                                       "PRODUCTS_NOT_SUPPORTED", "MFA_NOT_SUPPORTED", "NO_ACCOUNTS"};
constexpr std::array<std::string_view, 6> kCredentials{"INVALID_CREDENTIALS", "INVALID_MFA", "INSUFFICIENT_CREDENTIALS",
                                                       "INVALID_SEND_METHOD", "INVALID_UPDATED_USERNAME", "ITEM_LOGIN_REQUIRED"};
constexpr std::array<std::string_view, 2> kBankAction{"ITEM_LOCKED", "USER_SETUP_REQUIRED"};
constexpr std::array<std::string_view, 5> kUnavailableCodes{"INSTITUTION_DOWN", "INSTITUTION_NOT_RESPONDING",
                                                            "INSTITUTION_NOT_AVAILABLE", "INTERNAL_SERVER_ERROR",
                                                            "PLANNED_MAINTENANCE"};
constexpr std::array<std::string_view, 3> kUnavailableTypes{"INSTITUTION_ERROR", "API_ERROR", "RATE_LIMIT_EXCEEDED"};
constexpr std::array<std::string_view, 1> kReportableStatuses{"institution_not_found"};

// One non-blank field of the three is enough. An error with nothing but a display message is still
// usable and ends up as Unknown in classify.
bool hasUsableError(const PlaidLinkExitInput &input)
{
    return input.error && !(isBlank(input.error->errorType) && isBlank(input.error->errorCode) && isBlank(input.error->displayMessage));
}

// The fallback is an untranslated source string marked with QT_TRANSLATE_NOOP at the call; it is
// translated here, at run time.
QString nameOr(const PlaidLinkExitInput &input, const char *fallback)
{
    if (isBlank(input.institutionName))
        return QCoreApplication::translate("PlaidLinkExit", fallback);
    return QString::fromStdString(std::string(trimmed(*input.institutionName)));
}

// Returns a pointer into the argument, so the optional has to outlive its use. Text that is
// present but empty stays empty and does not become "-".
const char *dash(const std::optional<std::string> &text) { return text ? text->c_str() : "-"; }

} // namespace

// The switch has no default, so a compiler can warn when a new kind lacks a case. Unknown leaves
// the switch and shares the final return.
std::string kindText(PlaidLinkExitKind kind)
{
    switch (kind) {
    case PlaidLinkExitKind::UnsupportedInstitution:
        return "unsupported_institution";
    case PlaidLinkExitKind::InstitutionUnavailable:
        return "institution_unavailable";
    case PlaidLinkExitKind::Credentials:
        return "credentials";
    case PlaidLinkExitKind::BankActionRequired:
        return "bank_action_required";
    case PlaidLinkExitKind::Unknown:
        break;
    }
    return "unknown";
}

// Inverts kindText by trying each kind, so the spellings live in one place. A new kind has to be
// added to this list too, or its text won't be recognised. "cancelled" from the report is no kind
// and gives none.
std::optional<PlaidLinkExitKind> kindFromText(std::string_view text)
{
    for (auto kind : {PlaidLinkExitKind::UnsupportedInstitution, PlaidLinkExitKind::InstitutionUnavailable,
                      PlaidLinkExitKind::Credentials, PlaidLinkExitKind::BankActionRequired, PlaidLinkExitKind::Unknown})
        if (kindText(kind) == text)
            return kind;
    return std::nullopt;
}

// The first matching list wins. Type "INSTITUTION_ERROR" with code " item_locked " gives
// BankActionRequired, because the code is found before the type is looked at; the same type with
// an unlisted code gives InstitutionUnavailable.
std::optional<PlaidLinkExitKind> classify(const PlaidLinkExitInput &input)
{
    if (!hasUsableError(input))
        return std::nullopt;
    const auto code = normalised(input.error->errorCode, true);
    if (in(kUnsupported, code))
        return PlaidLinkExitKind::UnsupportedInstitution;
    if (in(kCredentials, code))
        return PlaidLinkExitKind::Credentials;
    if (in(kBankAction, code))
        return PlaidLinkExitKind::BankActionRequired;
    if (in(kUnavailableCodes, code))
        return PlaidLinkExitKind::InstitutionUnavailable;
    if (in(kUnavailableTypes, normalised(input.error->errorType, true)))
        return PlaidLinkExitKind::InstitutionUnavailable;
    return PlaidLinkExitKind::Unknown;
}

// Wider than classify: an exit without an error but with status "institution_not_found" is
// reportable, and its report then carries the kind "cancelled".
bool isReportable(const PlaidLinkExitInput &input)
{
    return hasUsableError(input) || in(kReportableStatuses, normalised(input.status, false));
}

std::optional<PlaidLinkExitPresentation> PlaidLinkExitPresentation::of(const PlaidLinkExitInput &input)
{
    const auto kind = classify(input);
    if (!kind)
        return std::nullopt;
    PlaidLinkExitPresentation p;
    p.kind = *kind;
    switch (*kind) {
    case PlaidLinkExitKind::UnsupportedInstitution:
        p.title = ExitTr::tr("This bank can't be connected yet");
        p.message = ExitTr::tr("%1 isn't available for automatic syncing yet. You can add the account manually and keep it up to "
                       "date yourself.")
                        .arg(nameOr(input, QT_TRANSLATE_NOOP("PlaidLinkExit", "This bank")));
        // Set for unsupported and unknown exits; the other kinds ask the person to try again and
        // keep the default false.
        p.offerManualAccount = true;
        break;
    case PlaidLinkExitKind::InstitutionUnavailable:
        p.title = ExitTr::tr("Your bank isn't responding");
        p.message = ExitTr::tr("%1 is having trouble connecting right now. Please try again in a little while.")
                        .arg(nameOr(input, QT_TRANSLATE_NOOP("PlaidLinkExit", "Your bank")));
        break;
    case PlaidLinkExitKind::Credentials:
        p.title = ExitTr::tr("Sign-in didn't work");
        p.message = ExitTr::tr("%1 didn't accept those sign-in details. Check your username, password, or verification code and "
                       "try again.")
                        .arg(nameOr(input, QT_TRANSLATE_NOOP("PlaidLinkExit", "Your bank")));
        break;
    case PlaidLinkExitKind::BankActionRequired:
        p.title = ExitTr::tr("Your bank needs your attention");
        // The fallback name is lower-case here because it lands in the middle of the sentence.
        p.message = ExitTr::tr("Sign in to %1's website or app to resolve an issue with your account, then try connecting again.")
                        .arg(nameOr(input, QT_TRANSLATE_NOOP("PlaidLinkExit", "your bank")));
        break;
    case PlaidLinkExitKind::Unknown:
        p.title = ExitTr::tr("Couldn't connect that bank");
        // The error can be dereferenced unchecked, since classify gives a kind only when one is
        // present.
        if (isBlank(input.error->displayMessage))
            p.message = ExitTr::tr("Something went wrong while connecting your bank. Please try again, or add the account manually.");
        else
            p.message = ExitTr::tr("Something went wrong while connecting your bank. Please try again, or add the account manually. "
                           "Details: %1")
                            .arg(QString::fromStdString(std::string(trimmed(*input.error->displayMessage))));
        p.offerManualAccount = true;
        break;
    }
    return p;
}

// Two exits of the same kind get different ids when their messages differ, for example by bank
// name. The message is translated, so the id also varies with the language.
QString PlaidLinkExitPresentation::id() const { return QString::fromStdString(kindText(kind)) + message; }

backend::BackendArgs linkExitReportArgs(const PlaidLinkExitDetails &details, bool updateMode)
{
    const auto kind = classify(details.input);
    backend::BackendArgs args;
    // The diagnostics tell clients apart by platform; this one is the Linux desktop app.
    args.set("platform", "linux").set("updateMode", updateMode).set("kind", kind ? kindText(*kind) : std::string("cancelled"));
    // Skips empty text but not blank text: a value of " " is sent, although isBlank would treat it
    // as missing.
    const auto text = [&args](const char *key, const std::optional<std::string> &value) {
        if (value && !value->empty())
            args.set(key, *value);
    };
    const auto &error = details.input.error;
    text("errorType", error ? error->errorType : std::nullopt);
    text("errorCode", error ? error->errorCode : std::nullopt);
    text("errorMessage", details.errorMessage);
    text("displayMessage", error ? error->displayMessage : std::nullopt);
    text("exitStatus", details.input.status);
    text("requestId", details.requestId);
    text("linkSessionId", details.linkSessionId);
    text("institutionId", details.institutionId);
    text("institutionName", details.input.institutionName);
    text("sdkVersion", details.sdkVersion);
    return args;
}

QString linkExitLogLine(const PlaidLinkExitDetails &details)
{
    const auto &error = details.input.error;
    // The four values go into a single arg call, so a "%1" inside a received value is not taken
    // for a placeholder. The temporaries given to dash live until the end of this statement, after
    // fromUtf8 has copied them. With no error and no request id the line starts "Plaid Link exit
    // -/-" and ends "request=-".
    return QStringLiteral("Plaid Link exit %1/%2 status=%3 request=%4")
        .arg(QString::fromUtf8(dash(error ? error->errorType : std::nullopt)),
             QString::fromUtf8(dash(error ? error->errorCode : std::nullopt)), QString::fromUtf8(dash(details.input.status)),
             QString::fromUtf8(dash(details.requestId)));
}

} // namespace fenlark::bankconnections
