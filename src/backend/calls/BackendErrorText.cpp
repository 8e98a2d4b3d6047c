/*
 * Turns backend errors into text for people and sorts them into blocked, invalid-argument and
 * lasting failures. Function errors carry JSON data, which is parsed for a code, month and
 * message; other errors have only a description, which is searched for known markers. Both paths
 * look codes up in textForRefusalCode(), so a refusal reads the same however it arrives. When
 * nothing fit to show is found, the caller's fallback is used.
 */
#include "backend/calls/BackendErrorText.h"

#include "backend/records/TextMatching.h"

#include <QCoreApplication>

#include <simdjson.h>

#include <array>
#include <atomic>
#include <string>

namespace fenlark::backend {

namespace {

constexpr std::string_view uncaughtMarker = "Uncaught Error: ";

// The backend's validator and internal failures are not meant for users.
constexpr std::array<std::string_view, 4> internalKeywords = {
    "ArgumentValidationError", "Value does not match validator", "ServerError", "InternalError"};

std::string_view firstNonEmptyLine(std::string_view text)
{
    // Skips blank lines: "\n\nNot found\nat handler" gives "Not found". Text made only of line
    // breaks gives an empty view. The result points into the caller's text.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty())
            return line;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return {};
}

std::string_view trimQuotesAndParentheses(std::string_view text)
{
    const auto isTrimmed = [](char c) { return c == '"' || c == ')'; };
    // Only double quotes and closing parentheses go, from both ends: Not found") becomes Not
    // found. An opening parenthesis stays.
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

// A refusal code as functions spell them: capitals, digits and underscores ("QUESTION_CLOSED").
bool isRefusalCode(std::string_view text)
{
    // Two characters at least, so that a sentence starting with a single letter and a colon is not
    // taken for a code.
    if (text.size() < 2 || text.front() < 'A' || text.front() > 'Z')
        return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// A function that threw "CODE: sentence" as plain text reads as the app's words for the code, else
// as the sentence: the code is never shown. A line without a code reads as itself.
std::string messageFromThrownLine(std::string_view line, std::string_view fallback)
{
    const std::size_t colon = line.find(':');
    // Without a colon, find() returns npos and the whole line is tested as a code.
    const std::string_view code = line.substr(0, colon);
    // "Note: try again" fails at the small letters and is returned whole, colon included.
    if (!isRefusalCode(code))
        return std::string(line);
    // "TAG_EXISTS: duplicate" ends here with the app's own sentence; the text after the colon is
    // ignored.
    if (auto own = textForRefusalCode(code))
        return std::move(*own);
    // A word in capitals alone may be a sentence; one with an underscore is a code.
    if (colon == std::string_view::npos)
        return std::string(code.find('_') == std::string_view::npos ? line : fallback);
    // For a code without app wording, "LIMIT_HIT: Try later" gives "Try later", and "LIMIT_HIT:"
    // alone gives the fallback.
    const std::string_view sentence = records::trimmedWhitespaceAndNewlines(line.substr(colon + 1));
    return std::string(sentence.empty() ? fallback : sentence);
}

std::string messageFromDescription(std::string_view description, std::string_view fallback)
{
    // Looked for before the internal keywords, so a sentence thrown by a function is shown even
    // when the description also mentions "ServerError".
    if (const std::size_t marker = description.find(uncaughtMarker); marker != std::string_view::npos) {
        std::string_view line = firstNonEmptyLine(description.substr(marker + uncaughtMarker.size()));
        line = trimQuotesAndParentheses(records::trimmedWhitespaceAndNewlines(line));
        if (!line.empty())
            return messageFromThrownLine(line, fallback);
    }
    // Also reached when nothing was left after the marker.
    for (const std::string_view keyword : internalKeywords) {
        if (description.find(keyword) != std::string_view::npos)
            return std::string(fallback);
    }
    return std::string(description.empty() ? fallback : description);
}

constexpr std::string_view blockedCode = "ACCOUNT_BLOCKED";

// The refusals the app has its own words for, translated when they are handed out.
struct CodeText {
    std::string_view code;
    // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction, so
    // lookups must use the same "BackendRefusal" context.
    const char *text;
};
// Those about one month, when the refusal names it ("%1": the month's name).
constexpr std::array<CodeText, 2> monthCodeTexts = {{
    {"MONTH_CLOSED", QT_TRANSLATE_NOOP("BackendRefusal", "%1 is closed.")},
    {"NOT_SEALED", QT_TRANSLATE_NOOP("BackendRefusal", "%1 isn't closed.")},
}};
// Null until a namer is set, and then the general wording is used. Atomic, so it can be replaced
// while another thread is reading it.
std::atomic<MonthKeyNamer> monthKeyNamer{nullptr};

// Month codes appear here as well, for refusals whose month is absent or cannot be named. The
// array size is written out: raising it without adding a row would leave an entry with an empty
// code and a null text.
constexpr std::array<CodeText, 22> codeTexts = {{
    {"FORBIDDEN", QT_TRANSLATE_NOOP("BackendRefusal", "Your role can't change this household.")},
    {"MONTH_CLOSED", QT_TRANSLATE_NOOP("BackendRefusal", "This month is closed.")},
    {"NOT_SEALED", QT_TRANSLATE_NOOP("BackendRefusal", "This month isn't closed.")},
    {"MONTH_NOT_BALANCED", QT_TRANSLATE_NOOP("BackendRefusal", "This month doesn't balance yet.")},
    {"TRANSFER_NOT_EDITABLE", QT_TRANSLATE_NOOP("BackendRefusal", "Transfers and credit card payments can't be edited from this screen.")},
    {"ACCOUNT_NOT_FOUND", QT_TRANSLATE_NOOP("BackendRefusal", "Select a valid account.")},
    {"CATEGORY_NOT_FOUND", QT_TRANSLATE_NOOP("BackendRefusal", "Select a valid category.")},
    {"REFUND_NEEDS_EXPENSE_CATEGORY", QT_TRANSLATE_NOOP("BackendRefusal", "Refunds can only be applied to expense categories.")},
    {"ACCOUNT_BLOCKED", QT_TRANSLATE_NOOP("BackendRefusal", "This account has been blocked.")},
    {"INTELLIGENCE_LIMIT", QT_TRANSLATE_NOOP("BackendRefusal", "You've used this month's Fenlark Intelligence questions.")},
    {"INTELLIGENCE_CONSENT", QT_TRANSLATE_NOOP("BackendRefusal", "Turn on Fenlark Intelligence to ask it questions.")},
    {"INTELLIGENCE_UNAVAILABLE", QT_TRANSLATE_NOOP("BackendRefusal", "Fenlark Intelligence isn't available for this household.")},
    {"INVALID_TAG_NAME", QT_TRANSLATE_NOOP("BackendRefusal", "A tag name has 1 to 40 characters on one line.")},
    {"INVALID_COLOR", QT_TRANSLATE_NOOP("BackendRefusal", "Choose a colour of \"#\" and six hexadecimal digits.")},
    {"TAG_EXISTS", QT_TRANSLATE_NOOP("BackendRefusal", "A tag with this name already exists.")},
    {"TOO_MANY_TAGS", QT_TRANSLATE_NOOP("BackendRefusal", "A household can keep up to 500 tags.")},
    {"QUESTION_CLOSED", QT_TRANSLATE_NOOP("BackendRefusal", "This question was already answered or withdrawn.")},
    {"QUESTION_ALREADY_OPEN", QT_TRANSLATE_NOOP("BackendRefusal", "Someone already asked about this transaction. Answer their question instead.")},
    {"OWN_QUESTION", QT_TRANSLATE_NOOP("BackendRefusal", "You can't answer your own question.")},
    {"NOT_ASKER", QT_TRANSLATE_NOOP("BackendRefusal", "Only the person who asked can withdraw this question.")},
    {"PRIVATE_ACCOUNT", QT_TRANSLATE_NOOP("BackendRefusal", "Questions can't be asked about a private account's transactions.")},
    {"NO_OTHER_MEMBER", QT_TRANSLATE_NOOP("BackendRefusal", "There's no one else in your household to ask.")},
}};

std::string messageFromFunctionData(std::string_view data, std::string_view fallback)
{
    // The parser owns the strings that the views below point into, so results are copied to
    // std::string before it goes out of scope.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(data.data(), data.size()).get(root) != simdjson::SUCCESS)
        return std::string(fallback);
    std::string_view text;
    if (root.is_object()) {
        std::string_view code, month;
        // A month that is absent or not a string is no error: the empty key selects the general
        // wording.
        if (root["month"].get_string().get(month) != simdjson::SUCCESS)
            month = {};
        // A known code wins over the message sent with it. With the month named "May",
        // MONTH_CLOSED reads "May is closed."
        if (root["code"].get_string().get(code) == simdjson::SUCCESS)
            if (auto own = textForRefusalCode(code, month))
                return std::move(*own);
        // An unknown code is passed over in favour of the message; without one the fallback is
        // shown, never the code.
        if (root["message"].get_string().get(text) != simdjson::SUCCESS)
            return std::string(fallback);
    } else if (root.get_string().get(text) != simdjson::SUCCESS) {
        return std::string(fallback);
    }
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(text);
    return std::string(trimmed.empty() ? fallback : trimmed);
}

// The hosted service says it in a description either by its code or by this sentence alone.
bool mentionsBlockedAccount(std::string_view description)
{
    return description.find(blockedCode) != std::string_view::npos
        || description.find("This account has been blocked") != std::string_view::npos;
}

std::string noValueText(const OneShotQueryError &error)
{
    return QCoreApplication::translate("BackendError", "The query %1 completed without returning a value.")
        .arg(QString::fromStdString(error.queryName))
        .toStdString();
}

} // namespace

std::string userFacingErrorMessage(const realtime::ClientError &error, std::string_view fallback)
{
    // Function errors are read from their data alone; their description is not consulted.
    if (error.kind == realtime::ClientError::Kind::Function)
        return messageFromFunctionData(error.data, fallback);
    return messageFromDescription(error.description(), fallback);
}

std::string userFacingErrorMessage(const OneShotFailure &error, std::string_view fallback)
{
    if (const auto *backendError = std::get_if<realtime::ClientError>(&error))
        return userFacingErrorMessage(*backendError, fallback);
    // std::get throws if the variant holds something else, so a further kind of failure would need
    // its own branch above.
    return messageFromDescription(noValueText(std::get<OneShotQueryError>(error)), fallback);
}

std::string refusalCode(const realtime::ClientError &error)
{
    if (error.kind != realtime::ClientError::Kind::Function)
        return {};
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string_view code;
    // The order matters: root may be read only after a successful parse. Malformed data, a
    // non-object or a code that is not a string all give an empty result.
    if (parser.parse(error.data.data(), error.data.size()).get(root) != simdjson::SUCCESS || !root.is_object()
        || root["code"].get_string().get(code) != simdjson::SUCCESS)
        return {};
    return std::string(code);
}

void setMonthKeyNamer(MonthKeyNamer namer)
{
    monthKeyNamer.store(namer);
}

std::optional<std::string> textForRefusalCode(std::string_view code, std::string_view monthKey)
{
    // Loaded once into a local, so the null test and the call use the same function even if the
    // namer is replaced in between.
    if (const MonthKeyNamer namer = monthKeyNamer.load(); namer && !monthKey.empty()) {
        const QString name = namer(QString::fromUtf8(monthKey.data(), qsizetype(monthKey.size())));
        // An empty name, or a code that is not about a month, falls through to the general table.
        for (const CodeText &entry : monthCodeTexts)
            if (entry.code == code && !name.isEmpty())
                return QCoreApplication::translate("BackendRefusal", entry.text).arg(name).toStdString();
    }
    for (const CodeText &entry : codeTexts)
        if (entry.code == code)
            return QCoreApplication::translate("BackendRefusal", entry.text).toStdString();
    // No value tells callers to use the message that came with the refusal.
    return std::nullopt;
}

bool isArgumentValidationError(const realtime::ClientError &error)
{
    // Function errors are excluded even if their text mentions the validator.
    if (error.kind == realtime::ClientError::Kind::Function)
        return false;
    const std::string description = error.description();
    return description.find("ArgumentValidationError") != std::string::npos
        || description.find("Value does not match validator") != std::string::npos;
}

bool isArgumentValidationError(const OneShotFailure &error)
{
    const auto *backendError = std::get_if<realtime::ClientError>(&error);
    // A query that ended without a value is not a ClientError, so the pointer is null and the
    // answer is false.
    return backendError && isArgumentValidationError(*backendError);
}

bool isLastingFailure(const realtime::ClientError &error)
{
    // Function errors count whatever their code; what matches none of these tests or the marker
    // below is not lasting.
    if (error.kind == realtime::ClientError::Kind::Function || isAccountBlockedError(error)
        || isArgumentValidationError(error))
        return true;
    // A function that threw without data reaches the client as the service's failure of it.
    return error.description().find(uncaughtMarker) != std::string::npos;
}

bool isAccountBlockedError(const realtime::ClientError &error)
{
    // The raw data is searched without parsing, so the code counts in any field, and in data that
    // is not valid JSON.
    if (error.kind == realtime::ClientError::Kind::Function && error.data.find(blockedCode) != std::string::npos)
        return true;
    // Function errors without the code in their data are still checked by description.
    return mentionsBlockedAccount(error.description());
}

bool isAccountBlockedError(const OneShotFailure &error)
{
    if (const auto *backendError = std::get_if<realtime::ClientError>(&error))
        return isAccountBlockedError(*backendError);
    return mentionsBlockedAccount(std::get<OneShotQueryError>(error).description());
}

} // namespace fenlark::backend
