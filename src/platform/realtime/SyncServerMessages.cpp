// The server's messages on the wire: Transition (and its chunks), MutationResponse,
// ActionResponse, AuthError, FatalError, Ping.
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncFieldReader.h"
#include "platform/realtime/SyncFieldWriter.h"
#include "platform/realtime/SyncMessageKinds.h"

namespace fenlark::realtime::sync {

namespace {

using json::JsonWriter;
using simdjson::dom::element;

// Writing and reading share this table, so a message goes out under the name it is recognised by.
// The entries name no C++ type, so their position is what ties them to the alternatives of
// ServerMessage.
const KindNames<ServerMessage> kMessageKinds{{"Transition", "TransitionChunk", "MutationResponse", "ActionResponse",
                                              "AuthError", "FatalError", "Ping"},
                                             "unknown message type"};
// Names for the entries inside a Transition, used by writeModification and parseModification
// alike.
const KindNames<StateModification> kModificationKinds{{"QueryUpdated", "QueryFailed", "QueryRemoved"},
                                                      "unknown modification"};

// ---- writing ----

void writeLogLines(JsonWriter &w, const std::vector<std::string> &lines)
{
    w.key("logLines").beginArray();
    for (const auto &line : lines)
        w.string(line);
    w.endArray();
}

void writeVersion(JsonWriter &w, std::string_view key, const StateVersion &v)
{
    w.key(key).beginObject();
    w.key("querySet").integer(v.querySet);
    w.key("ts").string(encodeTimestamp(v.ts));
    w.key("identity").integer(v.identity);
    w.endObject();
}

void writeFields(JsonWriter &w, const QueryUpdated &u)
{
    w.key("queryId").integer(u.queryId);
    // The value is put in as raw text, so valueJson must already be one complete JSON value. There
    // is no fallback for an empty one here, unlike the result in writeOutcome.
    w.key("value").raw(u.valueJson);
    writeLogLines(w, u.logLines);
    writeOptionalString(w, "journal", u.journal);
}

void writeFields(JsonWriter &w, const QueryFailed &f)
{
    w.key("queryId").integer(f.queryId);
    w.key("errorMessage").string(f.errorMessage);
    writeLogLines(w, f.logLines);
    // The key is written in both cases, with null when there is no error data. writeOutcome
    // differs: it leaves the key out.
    w.key("errorData");
    if (f.errorDataJson)
        w.raw(*f.errorDataJson);
    else
        w.null();
    writeOptionalString(w, "journal", f.journal);
}

void writeFields(JsonWriter &w, const QueryRemoved &r)
{
    w.key("queryId").integer(r.queryId);
}

void writeModification(JsonWriter &w, const StateModification &modification)
{
    writeKind(w, modification, kModificationKinds, [](JsonWriter &out, const auto &m) { writeFields(out, m); });
}

// MutationResponse and ActionResponse share their outcome; only a committed mutation has a ts.
template<class Response>
void writeOutcome(JsonWriter &w, const Response &m, std::optional<Timestamp> committedAt)
{
    w.key("requestId").integer(m.requestId);
    w.key("success").boolean(m.success);
    // One key carries two meanings: the returned JSON on success, the error message as a JSON
    // string on failure. A reader has to look at "success" first to know which it holds.
    w.key("result");
    // A success with an empty resultJson is written as "result":null, since raw empty text would
    // leave the key without a value.
    if (m.success)
        w.raw(m.resultJson.empty() ? std::string_view("null") : std::string_view(m.resultJson));
    else
        w.string(m.errorMessage);
    // "ts" belongs to a success and "errorData" to a failure, so at most one of them appears. A
    // failed response drops its timestamp even when the caller passed one.
    if (m.success && committedAt)
        w.key("ts").string(encodeTimestamp(*committedAt));
    else if (!m.success && m.errorDataJson)
        w.key("errorData").raw(*m.errorDataJson);
    writeLogLines(w, m.logLines);
}

void writeFields(JsonWriter &w, const Transition &m)
{
    writeVersion(w, "startVersion", m.startVersion);
    writeVersion(w, "endVersion", m.endVersion);
    writeObjectList(w, "modifications", m.modifications, writeModification);
}

void writeFields(JsonWriter &w, const TransitionChunk &m)
{
    w.key("chunk").string(m.chunk);
    w.key("partNumber").integer(m.partNumber);
    w.key("totalParts").integer(m.totalParts);
    w.key("transitionId").string(m.transitionId);
}

// The timestamp is passed whatever the outcome; writeOutcome leaves it out when the mutation
// failed.
void writeFields(JsonWriter &w, const MutationResponse &m) { writeOutcome(w, m, m.ts); }
void writeFields(JsonWriter &w, const ActionResponse &m) { writeOutcome(w, m, std::nullopt); }

void writeFields(JsonWriter &w, const AuthError &m)
{
    w.key("error").string(m.error);
    w.key("baseVersion").integer(m.baseVersion);
    w.key("authUpdateAttempted").boolean(m.authUpdateAttempted);
}

void writeFields(JsonWriter &w, const FatalError &m)
{
    w.key("error").string(m.error);
}

// A Ping has no fields, but the generic lambda in encode still needs an overload to call.
void writeFields(JsonWriter &, const Ping &) {}

// Room for the values a Transition carries, so its text is written without regrowing.
std::size_t expectedSize(const ServerMessage &message)
{
    // An estimate, not a limit: log lines, error data and the other kinds' texts are not counted.
    // Two updated queries with values of 1000 and 500 bytes and one removed query give 128 + 1128
    // + 628 + 128 = 2012.
    std::size_t bytes = 128;
    if (const auto *t = std::get_if<Transition>(&message))
        for (const auto &mod : t->modifications)
            bytes += 128 + (std::holds_alternative<QueryUpdated>(mod) ? std::get<QueryUpdated>(mod).valueJson.size() : 0);
    return bytes;
}

// ---- reading ----

// Older servers leave the log lines out.
bool readLogLines(FieldReader &r, std::vector<std::string> &out)
{
    if (!r.has("logLines"))
        return true;
    return r.list("logLines", out, [](element line) -> Expected<std::string, std::string> {
        std::string_view text;
        if (line.get_string().get(text))
            return Unexpected(std::string("logLines holds a non-string"));
        // Copied, because the view points into memory that belongs to the simdjson parser.
        return std::string(text);
    });
}

// Reads the nested version object through a reader of its own. That reader's error would be lost
// with it, so a failure is passed on to the outer reader, prefixed with the key: a bad "ts" in the
// start version is reported as "startVersion: " and the inner message.
bool readVersion(FieldReader &r, std::string_view key, StateVersion &out)
{
    simdjson::dom::object object;
    if (!r.object(key, object))
        return false;
    FieldReader inner(object);
    if (inner.id("querySet", out.querySet) && inner.timestamp("ts", out.ts) && inner.id("identity", out.identity))
        return true;
    return r.fail(std::string(key) + ": " + inner.error());
}

bool readFields(FieldReader &r, QueryUpdated &m)
{
    // The chain stops at the first field that fails, so the fields after it stay unread. The other
    // readers below work the same way.
    return r.id("queryId", m.queryId) && r.rawJson("value", m.valueJson) && readLogLines(r, m.logLines)
        && r.optionalString("journal", m.journal);
}

bool readFields(FieldReader &r, QueryFailed &m)
{
    return r.id("queryId", m.queryId) && r.string("errorMessage", m.errorMessage) && readLogLines(r, m.logLines)
        && r.optionalRawJson("errorData", m.errorDataJson) && r.optionalString("journal", m.journal);
}

bool readFields(FieldReader &r, QueryRemoved &m) { return r.id("queryId", m.queryId); }

// Turns one element of a Transition's list into its modification; r.list calls it from the
// Transition reader.
Expected<StateModification, std::string> parseModification(element value)
{
    return readPart(value, "modification", kModificationKinds, [](FieldReader &r, auto &m) { return readFields(r, m); });
}

// The counterpart of writeOutcome. It leaves "ts" to the mutation reader, because an action has
// none.
template<class Response>
bool readOutcome(FieldReader &r, Response &m)
{
    // "success" has to be read before "result", as it decides whether that key is kept as raw JSON
    // or read as an error message.
    if (!r.id("requestId", m.requestId) || !r.boolean("success", m.success) || !readLogLines(r, m.logLines))
        return false;
    if (m.success)
        return r.rawJson("result", m.resultJson);
    return r.string("result", m.errorMessage) && r.optionalRawJson("errorData", m.errorDataJson);
}

bool readFields(FieldReader &r, Transition &m)
{
    return readVersion(r, "startVersion", m.startVersion) && readVersion(r, "endVersion", m.endVersion)
        && r.list("modifications", m.modifications, parseModification);
}

bool readFields(FieldReader &r, TransitionChunk &m)
{
    if (!r.string("chunk", m.chunk) || !r.id("partNumber", m.partNumber) || !r.id("totalParts", m.totalParts)
        || !r.string("transitionId", m.transitionId))
        return false;
    // Parts count from 0: with totalParts 3, the numbers 0, 1 and 2 pass and 3 is refused. A total
    // of 0 is refused whatever the part number.
    if (m.totalParts == 0 || m.partNumber >= m.totalParts)
        return r.fail("chunk part out of range");
    return true;
}

bool readFields(FieldReader &r, MutationResponse &m)
{
    // A committed mutation must carry its timestamp. For a failed one the key is not looked at and
    // m.ts keeps the value it had. readOutcome runs first because it fills m.success.
    return readOutcome(r, m) && (!m.success || r.timestamp("ts", m.ts));
}

bool readFields(FieldReader &r, ActionResponse &m) { return readOutcome(r, m); }

bool readFields(FieldReader &r, AuthError &m)
{
    // Both fields may be missing, and the member then keeps the value it had. One that is present
    // must still read correctly, or the whole message fails.
    return r.string("error", m.error) && (!r.has("baseVersion") || r.id("baseVersion", m.baseVersion))
        && (!r.has("authUpdateAttempted") || r.boolean("authUpdateAttempted", m.authUpdateAttempted));
}

bool readFields(FieldReader &r, FatalError &m) { return r.string("error", m.error); }
bool readFields(FieldReader &, Ping &) { return true; }

} // namespace

// The generic lambda picks the writeFields overload by the type of the alternative held. A new
// message kind therefore needs a name in kMessageKinds and an overload of both writeFields and
// readFields.
std::string encode(const ServerMessage &message)
{
    return writeMessage(message, kMessageKinds, expectedSize(message), [](JsonWriter &w, const auto &m) { writeFields(w, m); });
}

Expected<ServerMessage, std::string> parseServerMessage(std::string_view text)
{
    return readMessage(text, kMessageKinds, [](FieldReader &r, auto &m) { return readFields(r, m); });
}

} // namespace fenlark::realtime::sync
