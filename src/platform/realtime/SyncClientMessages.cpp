// The client's messages on the wire: Connect, Authenticate, ModifyQuerySet, Mutation, Action, Event.
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncFieldReader.h"
#include "platform/realtime/SyncFieldWriter.h"
#include "platform/realtime/SyncMessageKinds.h"

#include <cmath>

namespace fenlark::realtime::sync {

namespace {

using json::JsonWriter;
using simdjson::dom::element;

const KindNames<ClientMessage> kClientMessageKinds{
    {"Connect", "Authenticate", "ModifyQuerySet", "Mutation", "Action", "Event"}, "unknown message type"};
const KindNames<QuerySetChange> kChangeKinds{{"Add", "Remove"}, "unknown query set change"};

// ---- writing ----

// Arguments travel as an array holding the one argument object.
void writeArgs(JsonWriter &w, const std::string &argsJson)
{
    // For {"a":1} this writes "args":[{"a":1}], the shape readArgs insists on. Empty text stands
    // for no arguments and becomes an empty object, because an empty array would be refused on
    // reading. The text goes in as it is, so it must already be valid JSON.
    w.key("args").beginArray();
    w.raw(argsJson.empty() ? std::string_view("{}") : std::string_view(argsJson));
    w.endArray();
}

void writeFields(JsonWriter &w, const AddQuery &m)
{
    w.key("queryId").integer(m.queryId);
    w.key("udfPath").string(m.udfPath);
    writeArgs(w, m.argsJson);
    // The key is left out when there is no journal; the reader takes it as optional.
    if (m.journal)
        w.key("journal").string(*m.journal);
}

void writeFields(JsonWriter &w, const RemoveQuery &m) { w.key("queryId").integer(m.queryId); }

void writeChange(JsonWriter &w, const QuerySetChange &change)
{
    // The generic lambda picks the writeFields overload for the concrete change, so a new kind of
    // change needs its own overload as well as a name in kChangeKinds.
    writeKind(w, change, kChangeKinds, [](JsonWriter &out, const auto &m) { writeFields(out, m); });
}

void writeFields(JsonWriter &w, const Connect &m)
{
    w.key("sessionId").string(m.sessionId);
    w.key("connectionCount").integer(m.connectionCount);
    writeOptionalString(w, "lastCloseReason", m.lastCloseReason);
    // Sent as text, since a JSON number read as a double loses exactness above 2^53.
    if (m.maxObservedTimestamp)
        w.key("maxObservedTimestamp").string(encodeTimestamp(*m.maxObservedTimestamp));
    // JSON has no spelling for NaN or infinity, so a clock value of that sort is sent as 0.
    w.key("clientTs").number(std::isfinite(m.clientTs) ? m.clientTs : 0.0);
}

void writeFields(JsonWriter &w, const Authenticate &m)
{
    const bool user = m.tokenType == Authenticate::TokenType::User;
    w.key("tokenType").string(user ? "User" : "None");
    // A signed-out message has no value key; readFields asks for one only when the type is "User".
    if (user)
        w.key("value").string(m.value);
    w.key("baseVersion").integer(m.baseVersion);
}

void writeFields(JsonWriter &w, const ModifyQuerySet &m)
{
    w.key("baseVersion").integer(m.baseVersion);
    w.key("newVersion").integer(m.newVersion);
    writeObjectList(w, "modifications", m.modifications, writeChange);
}

// Mutation and Action carry the same fields.
template<class Call>
void writeCall(JsonWriter &w, const Call &m)
{
    w.key("requestId").integer(m.requestId);
    w.key("udfPath").string(m.udfPath);
    writeArgs(w, m.argsJson);
}

void writeFields(JsonWriter &w, const Mutation &m) { writeCall(w, m); }
void writeFields(JsonWriter &w, const Action &m) { writeCall(w, m); }

void writeFields(JsonWriter &w, const Event &m)
{
    w.key("eventType").string(m.eventType);
    // The payload is null whatever the event, and the reader below does not look at it.
    w.key("event").null();
}

// ---- reading ----

bool readArgs(FieldReader &r, std::string &out)
{
    simdjson::dom::array items;
    if (!r.array("args", items))
        return false;
    element first;
    // The size is checked first, so at(0) is reached only when there is an element to read. Both
    // [] and [{},{}] are refused, and so is [1], whose one item is not an object.
    if (items.size() != 1 || items.at(0).get(first) || !first.is_object())
        return r.fail("args must hold exactly one object");
    // The element points into the parser's memory, so its text is copied out for the message to
    // own. Minifying also drops the sender's whitespace.
    out = simdjson::minify(first);
    return true;
}

bool readFields(FieldReader &r, AddQuery &m)
{
    // The chain stops at the first field that fails, leaving the later ones unread. The message is
    // usable only when the result is true.
    return r.id("queryId", m.queryId) && r.string("udfPath", m.udfPath) && readArgs(r, m.argsJson)
        && r.optionalString("journal", m.journal);
}

bool readFields(FieldReader &r, RemoveQuery &m) { return r.id("queryId", m.queryId); }

Expected<QuerySetChange, std::string> parseChange(element value)
{
    return readPart(value, "modification", kChangeKinds, [](FieldReader &r, auto &m) { return readFields(r, m); });
}

bool readFields(FieldReader &r, Connect &m)
{
    // A missing clientTs keeps the member's initial value, but one that is present and not a
    // number fails the whole message. The has() test is what tells the two apart.
    return r.string("sessionId", m.sessionId) && r.id("connectionCount", m.connectionCount)
        && r.optionalString("lastCloseReason", m.lastCloseReason)
        && r.optionalTimestamp("maxObservedTimestamp", m.maxObservedTimestamp)
        && (!r.has("clientTs") || r.number("clientTs", m.clientTs));
}

bool readFields(FieldReader &r, Authenticate &m)
{
    std::string tokenType;
    // Both token types need baseVersion, so it is read before the branches.
    if (!r.string("tokenType", tokenType) || !r.id("baseVersion", m.baseVersion))
        return false;
    if (tokenType == "User") {
        m.tokenType = Authenticate::TokenType::User;
        return r.string("value", m.value);
    }
    if (tokenType == "None") {
        m.tokenType = Authenticate::TokenType::None;
        return true;
    }
    // Any other type is an error rather than being taken for signed out, which would quietly
    // change whose identity the session has.
    return r.fail("unsupported token type " + tokenType);
}

bool readFields(FieldReader &r, ModifyQuerySet &m)
{
    // Each list entry goes through parseChange, so one bad change rejects the whole set.
    return r.id("baseVersion", m.baseVersion) && r.id("newVersion", m.newVersion)
        && r.list("modifications", m.modifications, parseChange);
}

// Reads what writeCall writes; a field added to one has to be added to the other.
template<class Call>
bool readCall(FieldReader &r, Call &m)
{
    return r.id("requestId", m.requestId) && r.string("udfPath", m.udfPath) && readArgs(r, m.argsJson);
}

bool readFields(FieldReader &r, Mutation &m) { return readCall(r, m); }
bool readFields(FieldReader &r, Action &m) { return readCall(r, m); }
bool readFields(FieldReader &r, Event &m) { return r.string("eventType", m.eventType); }

} // namespace

std::string encode(const ClientMessage &message)
{
    // The lambda receives the concrete message type, and overload resolution finds its
    // writeFields.
    return writeMessage(message, kClientMessageKinds, 128, [](JsonWriter &w, const auto &m) { writeFields(w, m); });
}

Expected<ClientMessage, std::string> parseClientMessage(std::string_view text)
{
    return readMessage(text, kClientMessageKinds, [](FieldReader &r, auto &m) { return readFields(r, m); });
}

} // namespace fenlark::realtime::sync
