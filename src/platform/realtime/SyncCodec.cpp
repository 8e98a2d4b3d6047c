#include "platform/realtime/SyncCodec.h"

#include "platform/json/JsonWriter.h"

#include <QByteArray>

#include <simdjson.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace fenlark::realtime::sync {

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

// ---- writing ----

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void writeOptionalString(json::JsonWriter &w, const std::optional<std::string> &value)
{
    if (value)
        w.string(*value);
    else
        w.null();
}

void writeLogLines(json::JsonWriter &w, const std::vector<std::string> &lines)
{
    w.beginArray();
    for (const auto &line : lines)
        w.string(line);
    w.endArray();
}

void writeVersion(json::JsonWriter &w, const StateVersion &v)
{
    w.beginObject();
    w.key("querySet").integer(v.querySet);
    w.key("ts").string(encodeTimestamp(v.ts));
    w.key("identity").integer(v.identity);
    w.endObject();
}

void writeArgs(json::JsonWriter &w, const std::string &argsJson)
{
    w.beginArray();
    w.raw(argsJson.empty() ? std::string_view("{}") : std::string_view(argsJson));
    w.endArray();
}

void writeCall(json::JsonWriter &w, const char *type, RequestId id, const std::string &path, const std::string &args)
{
    w.key("type").string(type);
    w.key("requestId").integer(id);
    w.key("udfPath").string(path);
    w.key("args");
    writeArgs(w, args);
}

// ---- reading ----

struct Reader {
    object obj;
    std::string error;

    bool fail(std::string reason)
    {
        if (error.empty())
            error = std::move(reason);
        return false;
    }

    bool has(std::string_view key) const
    {
        element e;
        return !obj.at_key(key).get(e);
    }

    bool present(std::string_view key, element &out) const
    {
        if (obj.at_key(key).get(out))
            return false;
        return !out.is_null();
    }

    bool string(std::string_view key, std::string &out)
    {
        element e;
        std::string_view s;
        if (obj.at_key(key).get(e))
            return fail("missing " + std::string(key));
        if (e.get_string().get(s))
            return fail(std::string(key) + " is not a string");
        out.assign(s);
        return true;
    }

    bool optionalString(std::string_view key, std::optional<std::string> &out)
    {
        element e;
        if (!present(key, e)) {
            out.reset();
            return true;
        }
        std::string_view s;
        if (e.get_string().get(s))
            return fail(std::string(key) + " is not a string");
        out = std::string(s);
        return true;
    }

    bool boolean(std::string_view key, bool &out)
    {
        element e;
        if (obj.at_key(key).get(e))
            return fail("missing " + std::string(key));
        if (e.get_bool().get(out))
            return fail(std::string(key) + " is not a boolean");
        return true;
    }

    template <class Int>
    bool id(std::string_view key, Int &out)
    {
        element e;
        if (obj.at_key(key).get(e))
            return fail("missing " + std::string(key));
        return idValue(e, key, out);
    }

    template <class Int>
    bool idValue(element e, std::string_view key, Int &out)
    {
        std::uint64_t u = 0;
        if (e.is_uint64()) {
            if (e.get_uint64().get(u))
                return fail(std::string(key) + " is not a number");
        } else if (e.is_int64()) {
            return fail(std::string(key) + " is negative");
        } else {
            double d = 0;
            if (e.get_double().get(d) || !(d >= 0) || d != std::floor(d) || d > 4294967295.0)
                return fail(std::string(key) + " is not a whole non-negative number");
            u = std::uint64_t(d);
        }
        if (u > std::numeric_limits<Int>::max())
            return fail(std::string(key) + " is out of range");
        out = Int(u);
        return true;
    }

    bool number(std::string_view key, double &out)
    {
        element e;
        if (obj.at_key(key).get(e))
            return fail("missing " + std::string(key));
        if (e.get_double().get(out))
            return fail(std::string(key) + " is not a number");
        return true;
    }

    bool timestamp(std::string_view key, Timestamp &out)
    {
        std::string text;
        if (!string(key, text))
            return false;
        auto ts = decodeTimestamp(text);
        if (!ts)
            return fail(std::string(key) + " is not a timestamp");
        out = *ts;
        return true;
    }

    bool rawJson(std::string_view key, std::string &out)
    {
        element e;
        if (obj.at_key(key).get(e))
            return fail("missing " + std::string(key));
        out = simdjson::minify(e);
        return true;
    }

    bool optionalRawJson(std::string_view key, std::optional<std::string> &out)
    {
        element e;
        if (obj.at_key(key).get(e)) {
            out.reset();
            return true;
        }
        out = simdjson::minify(e);
        return true;
    }

    bool logLines(std::string_view key, std::vector<std::string> &out)
    {
        element e;
        if (obj.at_key(key).get(e))
            return true; // older servers leave it out
        simdjson::dom::array arr;
        if (e.get_array().get(arr))
            return fail(std::string(key) + " is not an array");
        for (element line : arr) {
            std::string_view s;
            if (line.get_string().get(s))
                return fail(std::string(key) + " holds a non-string");
            out.emplace_back(s);
        }
        return true;
    }

    // Arguments travel as an array holding one object.
    bool args(std::string &out)
    {
        element e;
        simdjson::dom::array arr;
        if (obj.at_key("args").get(e) || e.get_array().get(arr))
            return fail("args is not an array");
        if (arr.size() != 1)
            return fail("args must hold exactly one object");
        element first = arr.at(0);
        if (!first.is_object())
            return fail("args must hold exactly one object");
        out = simdjson::minify(first);
        return true;
    }

    bool version(std::string_view key, StateVersion &out)
    {
        element e;
        object o;
        if (obj.at_key(key).get(e) || e.get_object().get(o))
            return fail(std::string(key) + " is not an object");
        Reader inner{o, {}};
        bool ok = inner.id("querySet", out.querySet) && inner.timestamp("ts", out.ts)
            && inner.id("identity", out.identity);
        if (!ok)
            return fail(std::string(key) + ": " + inner.error);
        return true;
    }
};

simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser;
    return parser;
}

bool parseObject(std::string_view text, object &out, std::string &error)
{
    element root;
    auto err = threadParser().parse(text.data(), text.size(), true).get(root);
    if (err) {
        error = std::string("malformed JSON: ") + simdjson::error_message(err);
        return false;
    }
    if (root.get_object().get(out)) {
        error = "message is not an object";
        return false;
    }
    return true;
}

Expected<StateModification, std::string> parseModification(element e)
{
    object o;
    if (e.get_object().get(o))
        return Unexpected(std::string("modification is not an object"));
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return Unexpected(r.error);
    if (type == "QueryUpdated") {
        QueryUpdated m;
        if (r.id("queryId", m.queryId) && r.rawJson("value", m.valueJson)
            && r.logLines("logLines", m.logLines) && r.optionalString("journal", m.journal))
            return StateModification(std::move(m));
    } else if (type == "QueryFailed") {
        QueryFailed m;
        if (r.id("queryId", m.queryId) && r.string("errorMessage", m.errorMessage)
            && r.logLines("logLines", m.logLines) && r.optionalRawJson("errorData", m.errorDataJson)
            && r.optionalString("journal", m.journal)) {
            if (m.errorDataJson && *m.errorDataJson == "null")
                m.errorDataJson.reset();
            return StateModification(std::move(m));
        }
    } else if (type == "QueryRemoved") {
        QueryRemoved m;
        if (r.id("queryId", m.queryId))
            return StateModification(m);
    } else {
        return Unexpected("unknown modification " + type);
    }
    return Unexpected(r.error);
}

Expected<QuerySetChange, std::string> parseQuerySetChange(element e)
{
    object o;
    if (e.get_object().get(o))
        return Unexpected(std::string("modification is not an object"));
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return Unexpected(r.error);
    if (type == "Add") {
        AddQuery a;
        if (r.id("queryId", a.queryId) && r.string("udfPath", a.udfPath) && r.args(a.argsJson)
            && r.optionalString("journal", a.journal))
            return QuerySetChange(std::move(a));
    } else if (type == "Remove") {
        RemoveQuery q;
        if (r.id("queryId", q.queryId))
            return QuerySetChange(q);
    } else {
        return Unexpected("unknown query set change " + type);
    }
    return Unexpected(r.error);
}

bool hasDollarKey(element e, std::string &where)
{
    switch (e.type()) {
    case simdjson::dom::element_type::OBJECT: {
        object obj;
        if (e.get_object().get(obj))
            return false;
        for (auto field : obj) {
            if (!field.key.empty() && field.key.front() == '$') {
                where = std::string(field.key);
                return true;
            }
            if (hasDollarKey(field.value, where))
                return true;
        }
        return false;
    }
    case simdjson::dom::element_type::ARRAY: {
        simdjson::dom::array arr;
        if (e.get_array().get(arr))
            return false;
        for (element item : arr)
            if (hasDollarKey(item, where))
                return true;
        return false;
    }
    default:
        return false;
    }
}

} // namespace

std::string encodeTimestamp(Timestamp ts)
{
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((ts >> (8 * i)) & 0xff);
    return QByteArray(bytes, 8).toBase64().toStdString();
}

std::optional<Timestamp> decodeTimestamp(std::string_view text)
{
    auto result = QByteArray::fromBase64Encoding(QByteArray(text.data(), qsizetype(text.size())),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != 8)
        return std::nullopt;
    Timestamp ts = 0;
    for (int i = 0; i < 8; ++i)
        ts |= Timestamp(static_cast<unsigned char>(result.decoded[i])) << (8 * i);
    return ts;
}

std::optional<std::string> plainJsonProblem(std::string_view json)
{
    element root;
    auto err = threadParser().parse(json.data(), json.size(), true).get(root);
    if (err)
        return std::string("malformed JSON: ") + simdjson::error_message(err);
    std::string where;
    if (hasDollarKey(root, where))
        return "unsupported Convex value encoding \"" + where + "\"";
    return std::nullopt;
}

std::string encode(const ClientMessage &message)
{
    json::JsonWriter w(128);
    w.beginObject();
    std::visit(Overloaded{
                   [&](const Connect &m) {
                       w.key("type").string("Connect");
                       w.key("sessionId").string(m.sessionId);
                       w.key("connectionCount").integer(m.connectionCount);
                       w.key("lastCloseReason");
                       writeOptionalString(w, m.lastCloseReason);
                       if (m.maxObservedTimestamp)
                           w.key("maxObservedTimestamp").string(encodeTimestamp(*m.maxObservedTimestamp));
                       w.key("clientTs").number(std::isfinite(m.clientTs) ? m.clientTs : 0.0);
                   },
                   [&](const Authenticate &m) {
                       const bool user = m.tokenType == Authenticate::TokenType::User;
                       w.key("type").string("Authenticate");
                       w.key("tokenType").string(user ? "User" : "None");
                       if (user)
                           w.key("value").string(m.value);
                       w.key("baseVersion").integer(m.baseVersion);
                   },
                   [&](const ModifyQuerySet &m) {
                       w.key("type").string("ModifyQuerySet");
                       w.key("baseVersion").integer(m.baseVersion);
                       w.key("newVersion").integer(m.newVersion);
                       w.key("modifications").beginArray();
                       for (const auto &change : m.modifications) {
                           w.beginObject();
                           if (auto *add = std::get_if<AddQuery>(&change)) {
                               w.key("type").string("Add");
                               w.key("queryId").integer(add->queryId);
                               w.key("udfPath").string(add->udfPath);
                               w.key("args");
                               writeArgs(w, add->argsJson);
                               if (add->journal)
                                   w.key("journal").string(*add->journal);
                           } else {
                               w.key("type").string("Remove");
                               w.key("queryId").integer(std::get<RemoveQuery>(change).queryId);
                           }
                           w.endObject();
                       }
                       w.endArray();
                   },
                   [&](const Mutation &m) { writeCall(w, "Mutation", m.requestId, m.udfPath, m.argsJson); },
                   [&](const Action &m) { writeCall(w, "Action", m.requestId, m.udfPath, m.argsJson); },
                   [&](const Event &m) {
                       w.key("type").string("Event");
                       w.key("eventType").string(m.eventType);
                       w.key("event").null();
                   },
               },
               message);
    w.endObject();
    return w.finish().value_or(std::string());
}

std::string encode(const ServerMessage &message)
{
    std::size_t payload = 128;
    if (auto *t = std::get_if<Transition>(&message))
        for (const auto &mod : t->modifications)
            payload += 128 + (std::holds_alternative<QueryUpdated>(mod) ? std::get<QueryUpdated>(mod).valueJson.size() : 0);
    json::JsonWriter w(payload);
    w.beginObject();
    std::visit(
        Overloaded{
            [&](const Transition &m) {
                w.key("type").string("Transition");
                w.key("startVersion");
                writeVersion(w, m.startVersion);
                w.key("endVersion");
                writeVersion(w, m.endVersion);
                w.key("modifications").beginArray();
                for (const auto &mod : m.modifications) {
                    w.beginObject();
                    std::visit(Overloaded{
                                   [&](const QueryUpdated &u) {
                                       w.key("type").string("QueryUpdated");
                                       w.key("queryId").integer(u.queryId);
                                       w.key("value").raw(u.valueJson);
                                       w.key("logLines");
                                       writeLogLines(w, u.logLines);
                                       w.key("journal");
                                       writeOptionalString(w, u.journal);
                                   },
                                   [&](const QueryFailed &f) {
                                       w.key("type").string("QueryFailed");
                                       w.key("queryId").integer(f.queryId);
                                       w.key("errorMessage").string(f.errorMessage);
                                       w.key("logLines");
                                       writeLogLines(w, f.logLines);
                                       w.key("errorData");
                                       if (f.errorDataJson)
                                           w.raw(*f.errorDataJson);
                                       else
                                           w.null();
                                       w.key("journal");
                                       writeOptionalString(w, f.journal);
                                   },
                                   [&](const QueryRemoved &r) {
                                       w.key("type").string("QueryRemoved");
                                       w.key("queryId").integer(r.queryId);
                                   },
                               },
                               mod);
                    w.endObject();
                }
                w.endArray();
            },
            [&](const TransitionChunk &m) {
                w.key("type").string("TransitionChunk");
                w.key("chunk").string(m.chunk);
                w.key("partNumber").integer(m.partNumber);
                w.key("totalParts").integer(m.totalParts);
                w.key("transitionId").string(m.transitionId);
            },
            [&](const MutationResponse &m) {
                w.key("type").string("MutationResponse");
                w.key("requestId").integer(m.requestId);
                w.key("success").boolean(m.success);
                w.key("result");
                if (m.success)
                    w.raw(m.resultJson.empty() ? std::string_view("null") : std::string_view(m.resultJson));
                else
                    w.string(m.errorMessage);
                if (m.success)
                    w.key("ts").string(encodeTimestamp(m.ts));
                else if (m.errorDataJson)
                    w.key("errorData").raw(*m.errorDataJson);
                w.key("logLines");
                writeLogLines(w, m.logLines);
            },
            [&](const ActionResponse &m) {
                w.key("type").string("ActionResponse");
                w.key("requestId").integer(m.requestId);
                w.key("success").boolean(m.success);
                w.key("result");
                if (m.success)
                    w.raw(m.resultJson.empty() ? std::string_view("null") : std::string_view(m.resultJson));
                else
                    w.string(m.errorMessage);
                if (!m.success && m.errorDataJson)
                    w.key("errorData").raw(*m.errorDataJson);
                w.key("logLines");
                writeLogLines(w, m.logLines);
            },
            [&](const AuthError &m) {
                w.key("type").string("AuthError");
                w.key("error").string(m.error);
                w.key("baseVersion").integer(m.baseVersion);
                w.key("authUpdateAttempted").boolean(m.authUpdateAttempted);
            },
            [&](const FatalError &m) {
                w.key("type").string("FatalError");
                w.key("error").string(m.error);
            },
            [&](const Ping &) { w.key("type").string("Ping"); },
        },
        message);
    w.endObject();
    return w.finish().value_or(std::string());
}

Expected<ClientMessage, std::string> parseClientMessage(std::string_view text)
{
    object o;
    std::string error;
    if (!parseObject(text, o, error))
        return Unexpected(error);
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return Unexpected(r.error);

    if (type == "Connect") {
        Connect m;
        element e;
        if (!r.string("sessionId", m.sessionId) || !r.id("connectionCount", m.connectionCount)
            || !r.optionalString("lastCloseReason", m.lastCloseReason))
            return Unexpected(r.error);
        if (r.present("maxObservedTimestamp", e)) {
            std::string_view s;
            std::optional<Timestamp> ts;
            if (e.get_string().get(s) || !(ts = decodeTimestamp(s)))
                return Unexpected(std::string("maxObservedTimestamp is not a timestamp"));
            m.maxObservedTimestamp = ts;
        }
        if (r.has("clientTs") && !r.number("clientTs", m.clientTs))
            return Unexpected(r.error);
        return ClientMessage(std::move(m));
    }
    if (type == "Authenticate") {
        Authenticate m;
        std::string tokenType;
        if (!r.string("tokenType", tokenType) || !r.id("baseVersion", m.baseVersion))
            return Unexpected(r.error);
        if (tokenType == "User") {
            m.tokenType = Authenticate::TokenType::User;
            if (!r.string("value", m.value))
                return Unexpected(r.error);
        } else if (tokenType == "None") {
            m.tokenType = Authenticate::TokenType::None;
        } else {
            return Unexpected("unsupported token type " + tokenType);
        }
        return ClientMessage(std::move(m));
    }
    if (type == "ModifyQuerySet") {
        ModifyQuerySet m;
        element e;
        simdjson::dom::array arr;
        if (!r.id("baseVersion", m.baseVersion) || !r.id("newVersion", m.newVersion))
            return Unexpected(r.error);
        if (o.at_key("modifications").get(e) || e.get_array().get(arr))
            return Unexpected(std::string("modifications is not an array"));
        for (element item : arr) {
            auto change = parseQuerySetChange(item);
            if (!change)
                return Unexpected(change.error());
            m.modifications.push_back(std::move(*change));
        }
        return ClientMessage(std::move(m));
    }
    if (type == "Mutation" || type == "Action") {
        RequestId id = 0;
        std::string path, args;
        if (!r.id("requestId", id) || !r.string("udfPath", path) || !r.args(args))
            return Unexpected(r.error);
        if (type == "Mutation")
            return ClientMessage(Mutation{id, std::move(path), std::move(args)});
        return ClientMessage(Action{id, std::move(path), std::move(args)});
    }
    if (type == "Event") {
        Event m;
        if (!r.string("eventType", m.eventType))
            return Unexpected(r.error);
        return ClientMessage(std::move(m));
    }
    return Unexpected("unknown message type " + type);
}

Expected<ServerMessage, std::string> parseServerMessage(std::string_view text)
{
    object o;
    std::string error;
    if (!parseObject(text, o, error))
        return Unexpected(error);
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return Unexpected(r.error);

    if (type == "Transition") {
        Transition m;
        element e;
        simdjson::dom::array arr;
        if (!r.version("startVersion", m.startVersion) || !r.version("endVersion", m.endVersion))
            return Unexpected(r.error);
        if (o.at_key("modifications").get(e) || e.get_array().get(arr))
            return Unexpected(std::string("modifications is not an array"));
        m.modifications.reserve(arr.size());
        for (element item : arr) {
            auto mod = parseModification(item);
            if (!mod)
                return Unexpected(mod.error());
            m.modifications.push_back(std::move(*mod));
        }
        return ServerMessage(std::move(m));
    }
    if (type == "TransitionChunk") {
        TransitionChunk m;
        if (!r.string("chunk", m.chunk) || !r.id("partNumber", m.partNumber)
            || !r.id("totalParts", m.totalParts) || !r.string("transitionId", m.transitionId))
            return Unexpected(r.error);
        if (m.totalParts == 0 || m.partNumber >= m.totalParts)
            return Unexpected(std::string("chunk part out of range"));
        return ServerMessage(std::move(m));
    }
    if (type == "MutationResponse" || type == "ActionResponse") {
        RequestId id = 0;
        bool success = false;
        std::string resultJson, message;
        std::optional<std::string> errorData;
        std::vector<std::string> lines;
        if (!r.id("requestId", id) || !r.boolean("success", success) || !r.logLines("logLines", lines))
            return Unexpected(r.error);
        if (success) {
            if (!r.rawJson("result", resultJson))
                return Unexpected(r.error);
        } else if (!r.string("result", message) || !r.optionalRawJson("errorData", errorData)) {
            return Unexpected(r.error);
        }
        if (errorData && *errorData == "null")
            errorData.reset();
        if (type == "MutationResponse") {
            MutationResponse m{id, success, std::move(resultJson), std::move(message),
                               std::move(errorData), 0, std::move(lines)};
            if (success && !r.timestamp("ts", m.ts))
                return Unexpected(r.error);
            return ServerMessage(std::move(m));
        }
        return ServerMessage(ActionResponse{id, success, std::move(resultJson), std::move(message),
                                            std::move(errorData), std::move(lines)});
    }
    if (type == "AuthError") {
        AuthError m;
        if (!r.string("error", m.error))
            return Unexpected(r.error);
        if (r.has("baseVersion") && !r.id("baseVersion", m.baseVersion))
            return Unexpected(r.error);
        if (r.has("authUpdateAttempted") && !r.boolean("authUpdateAttempted", m.authUpdateAttempted))
            return Unexpected(r.error);
        return ServerMessage(std::move(m));
    }
    if (type == "FatalError") {
        FatalError m;
        if (!r.string("error", m.error))
            return Unexpected(r.error);
        return ServerMessage(std::move(m));
    }
    if (type == "Ping")
        return ServerMessage(Ping{});
    return Unexpected("unknown message type " + type);
}

} // namespace fenlark::realtime::sync
