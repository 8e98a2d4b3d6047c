// The client's messages on the wire: Connect, Authenticate, ModifyQuerySet, Mutation, Action, Event.
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncFieldReader.h"
#include "platform/realtime/SyncFieldWriter.h"

#include <cmath>

namespace fenlark::realtime::sync {

namespace {

using json::JsonWriter;
using simdjson::dom::element;

// ---- writing ----

// Arguments travel as an array holding the one argument object.
void writeArgs(JsonWriter &w, const std::string &argsJson)
{
    w.key("args").beginArray();
    w.raw(argsJson.empty() ? std::string_view("{}") : std::string_view(argsJson));
    w.endArray();
}

// Mutation and Action carry the same fields.
template<class Call>
void writeCall(JsonWriter &w, const char *type, const Call &m)
{
    w.key("type").string(type);
    w.key("requestId").integer(m.requestId);
    w.key("udfPath").string(m.udfPath);
    writeArgs(w, m.argsJson);
}

void writeQuerySetChange(JsonWriter &w, const QuerySetChange &change)
{
    if (const auto *add = std::get_if<AddQuery>(&change)) {
        w.key("type").string("Add");
        w.key("queryId").integer(add->queryId);
        w.key("udfPath").string(add->udfPath);
        writeArgs(w, add->argsJson);
        if (add->journal)
            w.key("journal").string(*add->journal);
    } else {
        w.key("type").string("Remove");
        w.key("queryId").integer(std::get<RemoveQuery>(change).queryId);
    }
}

void writeFields(JsonWriter &w, const Connect &m)
{
    w.key("type").string("Connect");
    w.key("sessionId").string(m.sessionId);
    w.key("connectionCount").integer(m.connectionCount);
    writeOptionalString(w, "lastCloseReason", m.lastCloseReason);
    if (m.maxObservedTimestamp)
        w.key("maxObservedTimestamp").string(encodeTimestamp(*m.maxObservedTimestamp));
    w.key("clientTs").number(std::isfinite(m.clientTs) ? m.clientTs : 0.0);
}

void writeFields(JsonWriter &w, const Authenticate &m)
{
    const bool user = m.tokenType == Authenticate::TokenType::User;
    w.key("type").string("Authenticate");
    w.key("tokenType").string(user ? "User" : "None");
    if (user)
        w.key("value").string(m.value);
    w.key("baseVersion").integer(m.baseVersion);
}

void writeFields(JsonWriter &w, const ModifyQuerySet &m)
{
    w.key("type").string("ModifyQuerySet");
    w.key("baseVersion").integer(m.baseVersion);
    w.key("newVersion").integer(m.newVersion);
    writeObjectList(w, "modifications", m.modifications, writeQuerySetChange);
}

void writeFields(JsonWriter &w, const Mutation &m) { writeCall(w, "Mutation", m); }
void writeFields(JsonWriter &w, const Action &m) { writeCall(w, "Action", m); }

void writeFields(JsonWriter &w, const Event &m)
{
    w.key("type").string("Event");
    w.key("eventType").string(m.eventType);
    w.key("event").null();
}

// ---- reading ----

bool readArgs(FieldReader &r, std::string &out)
{
    simdjson::dom::array items;
    if (!r.array("args", items))
        return false;
    element first;
    if (items.size() != 1 || items.at(0).get(first) || !first.is_object())
        return r.fail("args must hold exactly one object");
    out = simdjson::minify(first);
    return true;
}

Expected<QuerySetChange, std::string> parseQuerySetChange(element value)
{
    auto typed = readTypedObject(value, "modification");
    if (!typed)
        return Unexpected(typed.error());
    auto &[r, type] = *typed;
    if (type == "Add") {
        AddQuery add;
        if (r.id("queryId", add.queryId) && r.string("udfPath", add.udfPath) && readArgs(r, add.argsJson)
            && r.optionalString("journal", add.journal))
            return QuerySetChange(std::move(add));
    } else if (type == "Remove") {
        RemoveQuery remove;
        if (r.id("queryId", remove.queryId))
            return QuerySetChange(remove);
    } else {
        return Unexpected("unknown query set change " + type);
    }
    return Unexpected(r.error());
}

bool readFields(FieldReader &r, Connect &m)
{
    return r.string("sessionId", m.sessionId) && r.id("connectionCount", m.connectionCount)
        && r.optionalString("lastCloseReason", m.lastCloseReason)
        && r.optionalTimestamp("maxObservedTimestamp", m.maxObservedTimestamp)
        && (!r.has("clientTs") || r.number("clientTs", m.clientTs));
}

bool readFields(FieldReader &r, Authenticate &m)
{
    std::string tokenType;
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
    return r.fail("unsupported token type " + tokenType);
}

bool readFields(FieldReader &r, ModifyQuerySet &m)
{
    return r.id("baseVersion", m.baseVersion) && r.id("newVersion", m.newVersion)
        && r.list("modifications", m.modifications, parseQuerySetChange);
}

template<class Call>
bool readCall(FieldReader &r, Call &m)
{
    return r.id("requestId", m.requestId) && r.string("udfPath", m.udfPath) && readArgs(r, m.argsJson);
}

bool readFields(FieldReader &r, Mutation &m) { return readCall(r, m); }
bool readFields(FieldReader &r, Action &m) { return readCall(r, m); }
bool readFields(FieldReader &r, Event &m) { return r.string("eventType", m.eventType); }

template<class Message>
Expected<ClientMessage, std::string> readAs(FieldReader &r)
{
    Message m;
    if (!readFields(r, m))
        return Unexpected(r.error());
    return ClientMessage(std::move(m));
}

} // namespace

std::string encode(const ClientMessage &message)
{
    return writeMessage(128, [&message](JsonWriter &w) {
        std::visit([&w](const auto &m) { writeFields(w, m); }, message);
    });
}

Expected<ClientMessage, std::string> parseClientMessage(std::string_view text)
{
    auto typed = readTypedMessage(text);
    if (!typed)
        return Unexpected(typed.error());
    auto &[r, type] = *typed;
    if (type == "Connect")
        return readAs<Connect>(r);
    if (type == "Authenticate")
        return readAs<Authenticate>(r);
    if (type == "ModifyQuerySet")
        return readAs<ModifyQuerySet>(r);
    if (type == "Mutation")
        return readAs<Mutation>(r);
    if (type == "Action")
        return readAs<Action>(r);
    if (type == "Event")
        return readAs<Event>(r);
    return Unexpected("unknown message type " + type);
}

} // namespace fenlark::realtime::sync
