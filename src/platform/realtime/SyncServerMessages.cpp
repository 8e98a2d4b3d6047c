// The server's messages on the wire: Transition (and its chunks), MutationResponse,
// ActionResponse, AuthError, FatalError, Ping.
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncFieldReader.h"
#include "platform/realtime/SyncFieldWriter.h"

namespace fenlark::realtime::sync {

namespace {

using json::JsonWriter;
using simdjson::dom::element;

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

void writeModificationFields(JsonWriter &w, const QueryUpdated &u)
{
    w.key("type").string("QueryUpdated");
    w.key("queryId").integer(u.queryId);
    w.key("value").raw(u.valueJson);
    writeLogLines(w, u.logLines);
    writeOptionalString(w, "journal", u.journal);
}

void writeModificationFields(JsonWriter &w, const QueryFailed &f)
{
    w.key("type").string("QueryFailed");
    w.key("queryId").integer(f.queryId);
    w.key("errorMessage").string(f.errorMessage);
    writeLogLines(w, f.logLines);
    w.key("errorData");
    if (f.errorDataJson)
        w.raw(*f.errorDataJson);
    else
        w.null();
    writeOptionalString(w, "journal", f.journal);
}

void writeModificationFields(JsonWriter &w, const QueryRemoved &r)
{
    w.key("type").string("QueryRemoved");
    w.key("queryId").integer(r.queryId);
}

void writeModification(JsonWriter &w, const StateModification &modification)
{
    std::visit([&w](const auto &m) { writeModificationFields(w, m); }, modification);
}

// MutationResponse and ActionResponse share their outcome; only a committed mutation has a ts.
template<class Response>
void writeOutcome(JsonWriter &w, const char *type, const Response &m, std::optional<Timestamp> committedAt)
{
    w.key("type").string(type);
    w.key("requestId").integer(m.requestId);
    w.key("success").boolean(m.success);
    w.key("result");
    if (m.success)
        w.raw(m.resultJson.empty() ? std::string_view("null") : std::string_view(m.resultJson));
    else
        w.string(m.errorMessage);
    if (m.success && committedAt)
        w.key("ts").string(encodeTimestamp(*committedAt));
    else if (!m.success && m.errorDataJson)
        w.key("errorData").raw(*m.errorDataJson);
    writeLogLines(w, m.logLines);
}

void writeFields(JsonWriter &w, const Transition &m)
{
    w.key("type").string("Transition");
    writeVersion(w, "startVersion", m.startVersion);
    writeVersion(w, "endVersion", m.endVersion);
    writeObjectList(w, "modifications", m.modifications, writeModification);
}

void writeFields(JsonWriter &w, const TransitionChunk &m)
{
    w.key("type").string("TransitionChunk");
    w.key("chunk").string(m.chunk);
    w.key("partNumber").integer(m.partNumber);
    w.key("totalParts").integer(m.totalParts);
    w.key("transitionId").string(m.transitionId);
}

void writeFields(JsonWriter &w, const MutationResponse &m) { writeOutcome(w, "MutationResponse", m, m.ts); }
void writeFields(JsonWriter &w, const ActionResponse &m) { writeOutcome(w, "ActionResponse", m, std::nullopt); }

void writeFields(JsonWriter &w, const AuthError &m)
{
    w.key("type").string("AuthError");
    w.key("error").string(m.error);
    w.key("baseVersion").integer(m.baseVersion);
    w.key("authUpdateAttempted").boolean(m.authUpdateAttempted);
}

void writeFields(JsonWriter &w, const FatalError &m)
{
    w.key("type").string("FatalError");
    w.key("error").string(m.error);
}

void writeFields(JsonWriter &w, const Ping &) { w.key("type").string("Ping"); }

// Room for the values a Transition carries, so its text is written without regrowing.
std::size_t expectedSize(const ServerMessage &message)
{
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
    simdjson::dom::array lines;
    if (!r.array("logLines", lines))
        return false;
    for (element line : lines) {
        std::string_view text;
        if (line.get_string().get(text))
            return r.fail("logLines holds a non-string");
        out.emplace_back(text);
    }
    return true;
}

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

Expected<StateModification, std::string> parseModification(element value)
{
    auto typed = readTypedObject(value, "modification");
    if (!typed)
        return Unexpected(typed.error());
    auto &[r, type] = *typed;
    if (type == "QueryUpdated") {
        QueryUpdated m;
        if (r.id("queryId", m.queryId) && r.rawJson("value", m.valueJson) && readLogLines(r, m.logLines)
            && r.optionalString("journal", m.journal))
            return StateModification(std::move(m));
    } else if (type == "QueryFailed") {
        QueryFailed m;
        if (r.id("queryId", m.queryId) && r.string("errorMessage", m.errorMessage) && readLogLines(r, m.logLines)
            && r.optionalRawJson("errorData", m.errorDataJson) && r.optionalString("journal", m.journal))
            return StateModification(std::move(m));
    } else if (type == "QueryRemoved") {
        QueryRemoved m;
        if (r.id("queryId", m.queryId))
            return StateModification(m);
    } else {
        return Unexpected("unknown modification " + type);
    }
    return Unexpected(r.error());
}

template<class Response>
bool readOutcome(FieldReader &r, Response &m)
{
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
    if (m.totalParts == 0 || m.partNumber >= m.totalParts)
        return r.fail("chunk part out of range");
    return true;
}

bool readFields(FieldReader &r, MutationResponse &m)
{
    return readOutcome(r, m) && (!m.success || r.timestamp("ts", m.ts));
}

bool readFields(FieldReader &r, ActionResponse &m) { return readOutcome(r, m); }

bool readFields(FieldReader &r, AuthError &m)
{
    return r.string("error", m.error) && (!r.has("baseVersion") || r.id("baseVersion", m.baseVersion))
        && (!r.has("authUpdateAttempted") || r.boolean("authUpdateAttempted", m.authUpdateAttempted));
}

bool readFields(FieldReader &r, FatalError &m) { return r.string("error", m.error); }
bool readFields(FieldReader &, Ping &) { return true; }

template<class Message>
Expected<ServerMessage, std::string> readAs(FieldReader &r)
{
    Message m;
    if (!readFields(r, m))
        return Unexpected(r.error());
    return ServerMessage(std::move(m));
}

} // namespace

std::string encode(const ServerMessage &message)
{
    return writeMessage(expectedSize(message), [&message](JsonWriter &w) {
        std::visit([&w](const auto &m) { writeFields(w, m); }, message);
    });
}

Expected<ServerMessage, std::string> parseServerMessage(std::string_view text)
{
    auto typed = readTypedMessage(text);
    if (!typed)
        return Unexpected(typed.error());
    auto &[r, type] = *typed;
    if (type == "Transition")
        return readAs<Transition>(r);
    if (type == "TransitionChunk")
        return readAs<TransitionChunk>(r);
    if (type == "MutationResponse")
        return readAs<MutationResponse>(r);
    if (type == "ActionResponse")
        return readAs<ActionResponse>(r);
    if (type == "AuthError")
        return readAs<AuthError>(r);
    if (type == "FatalError")
        return readAs<FatalError>(r);
    if (type == "Ping")
        return readAs<Ping>(r);
    return Unexpected("unknown message type " + type);
}

} // namespace fenlark::realtime::sync
