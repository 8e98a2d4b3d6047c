#include "platform/realtime/SyncCodec.h"

#include <QByteArray>

#include <simdjson.h>

#include <charconv>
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

void appendNumber(std::string &out, std::uint64_t value)
{
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

void appendDouble(std::string &out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

void appendBool(std::string &out, bool value) { out += value ? "true" : "false"; }

void appendKey(std::string &out, std::string_view key)
{
    if (out.back() != '{')
        out += ',';
    appendJsonString(out, key);
    out += ':';
}

void appendOptionalString(std::string &out, const std::optional<std::string> &value)
{
    if (value)
        appendJsonString(out, *value);
    else
        out += "null";
}

void appendLogLines(std::string &out, const std::vector<std::string> &lines)
{
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += ',';
        appendJsonString(out, lines[i]);
    }
    out += ']';
}

void appendVersion(std::string &out, const StateVersion &v)
{
    out += "{\"querySet\":";
    appendNumber(out, v.querySet);
    out += ",\"ts\":";
    appendJsonString(out, encodeTimestamp(v.ts));
    out += ",\"identity\":";
    appendNumber(out, v.identity);
    out += '}';
}

void appendArgs(std::string &out, const std::string &argsJson)
{
    out += '[';
    out += argsJson.empty() ? std::string_view("{}") : std::string_view(argsJson);
    out += ']';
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
        return unexpected(std::string("modification is not an object"));
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return unexpected(r.error);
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
        return unexpected("unknown modification " + type);
    }
    return unexpected(r.error);
}

Expected<QuerySetChange, std::string> parseQuerySetChange(element e)
{
    object o;
    if (e.get_object().get(o))
        return unexpected(std::string("modification is not an object"));
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return unexpected(r.error);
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
        return unexpected("unknown query set change " + type);
    }
    return unexpected(r.error);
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

void appendJsonString(std::string &out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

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
    std::string out;
    out.reserve(128);
    out += '{';
    std::visit(Overloaded{
                   [&](const Connect &m) {
                       appendKey(out, "type");
                       out += "\"Connect\"";
                       appendKey(out, "sessionId");
                       appendJsonString(out, m.sessionId);
                       appendKey(out, "connectionCount");
                       appendNumber(out, m.connectionCount);
                       appendKey(out, "lastCloseReason");
                       appendOptionalString(out, m.lastCloseReason);
                       if (m.maxObservedTimestamp) {
                           appendKey(out, "maxObservedTimestamp");
                           appendJsonString(out, encodeTimestamp(*m.maxObservedTimestamp));
                       }
                       appendKey(out, "clientTs");
                       appendDouble(out, m.clientTs);
                   },
                   [&](const Authenticate &m) {
                       appendKey(out, "type");
                       out += "\"Authenticate\"";
                       appendKey(out, "tokenType");
                       out += m.tokenType == Authenticate::TokenType::User ? "\"User\"" : "\"None\"";
                       if (m.tokenType == Authenticate::TokenType::User) {
                           appendKey(out, "value");
                           appendJsonString(out, m.value);
                       }
                       appendKey(out, "baseVersion");
                       appendNumber(out, m.baseVersion);
                   },
                   [&](const ModifyQuerySet &m) {
                       appendKey(out, "type");
                       out += "\"ModifyQuerySet\"";
                       appendKey(out, "baseVersion");
                       appendNumber(out, m.baseVersion);
                       appendKey(out, "newVersion");
                       appendNumber(out, m.newVersion);
                       appendKey(out, "modifications");
                       out += '[';
                       bool first = true;
                       for (const auto &change : m.modifications) {
                           if (!first)
                               out += ',';
                           first = false;
                           out += '{';
                           if (auto *add = std::get_if<AddQuery>(&change)) {
                               appendKey(out, "type");
                               out += "\"Add\"";
                               appendKey(out, "queryId");
                               appendNumber(out, add->queryId);
                               appendKey(out, "udfPath");
                               appendJsonString(out, add->udfPath);
                               appendKey(out, "args");
                               appendArgs(out, add->argsJson);
                               if (add->journal) {
                                   appendKey(out, "journal");
                                   appendJsonString(out, *add->journal);
                               }
                           } else {
                               appendKey(out, "type");
                               out += "\"Remove\"";
                               appendKey(out, "queryId");
                               appendNumber(out, std::get<RemoveQuery>(change).queryId);
                           }
                           out += '}';
                       }
                       out += ']';
                   },
                   [&](const Mutation &m) {
                       appendKey(out, "type");
                       out += "\"Mutation\"";
                       appendKey(out, "requestId");
                       appendNumber(out, m.requestId);
                       appendKey(out, "udfPath");
                       appendJsonString(out, m.udfPath);
                       appendKey(out, "args");
                       appendArgs(out, m.argsJson);
                   },
                   [&](const Action &m) {
                       appendKey(out, "type");
                       out += "\"Action\"";
                       appendKey(out, "requestId");
                       appendNumber(out, m.requestId);
                       appendKey(out, "udfPath");
                       appendJsonString(out, m.udfPath);
                       appendKey(out, "args");
                       appendArgs(out, m.argsJson);
                   },
                   [&](const Event &m) {
                       appendKey(out, "type");
                       out += "\"Event\"";
                       appendKey(out, "eventType");
                       appendJsonString(out, m.eventType);
                       appendKey(out, "event");
                       out += "null";
                   },
               },
               message);
    out += '}';
    return out;
}

std::string encode(const ServerMessage &message)
{
    std::string out;
    out += '{';
    std::visit(
        Overloaded{
            [&](const Transition &m) {
                std::size_t payload = 0;
                for (const auto &mod : m.modifications)
                    if (auto *u = std::get_if<QueryUpdated>(&mod))
                        payload += u->valueJson.size();
                out.reserve(payload + 128 * (m.modifications.size() + 1));
                appendKey(out, "type");
                out += "\"Transition\"";
                appendKey(out, "startVersion");
                appendVersion(out, m.startVersion);
                appendKey(out, "endVersion");
                appendVersion(out, m.endVersion);
                appendKey(out, "modifications");
                out += '[';
                bool first = true;
                for (const auto &mod : m.modifications) {
                    if (!first)
                        out += ',';
                    first = false;
                    out += '{';
                    std::visit(Overloaded{
                                   [&](const QueryUpdated &u) {
                                       appendKey(out, "type");
                                       out += "\"QueryUpdated\"";
                                       appendKey(out, "queryId");
                                       appendNumber(out, u.queryId);
                                       appendKey(out, "value");
                                       out += u.valueJson;
                                       appendKey(out, "logLines");
                                       appendLogLines(out, u.logLines);
                                       appendKey(out, "journal");
                                       appendOptionalString(out, u.journal);
                                   },
                                   [&](const QueryFailed &f) {
                                       appendKey(out, "type");
                                       out += "\"QueryFailed\"";
                                       appendKey(out, "queryId");
                                       appendNumber(out, f.queryId);
                                       appendKey(out, "errorMessage");
                                       appendJsonString(out, f.errorMessage);
                                       appendKey(out, "logLines");
                                       appendLogLines(out, f.logLines);
                                       appendKey(out, "errorData");
                                       out += f.errorDataJson ? *f.errorDataJson : std::string("null");
                                       appendKey(out, "journal");
                                       appendOptionalString(out, f.journal);
                                   },
                                   [&](const QueryRemoved &r) {
                                       appendKey(out, "type");
                                       out += "\"QueryRemoved\"";
                                       appendKey(out, "queryId");
                                       appendNumber(out, r.queryId);
                                   },
                               },
                               mod);
                    out += '}';
                }
                out += ']';
            },
            [&](const TransitionChunk &m) {
                appendKey(out, "type");
                out += "\"TransitionChunk\"";
                appendKey(out, "chunk");
                appendJsonString(out, m.chunk);
                appendKey(out, "partNumber");
                appendNumber(out, m.partNumber);
                appendKey(out, "totalParts");
                appendNumber(out, m.totalParts);
                appendKey(out, "transitionId");
                appendJsonString(out, m.transitionId);
            },
            [&](const MutationResponse &m) {
                appendKey(out, "type");
                out += "\"MutationResponse\"";
                appendKey(out, "requestId");
                appendNumber(out, m.requestId);
                appendKey(out, "success");
                appendBool(out, m.success);
                appendKey(out, "result");
                if (m.success)
                    out += m.resultJson.empty() ? std::string("null") : m.resultJson;
                else
                    appendJsonString(out, m.errorMessage);
                if (m.success) {
                    appendKey(out, "ts");
                    appendJsonString(out, encodeTimestamp(m.ts));
                } else if (m.errorDataJson) {
                    appendKey(out, "errorData");
                    out += *m.errorDataJson;
                }
                appendKey(out, "logLines");
                appendLogLines(out, m.logLines);
            },
            [&](const ActionResponse &m) {
                appendKey(out, "type");
                out += "\"ActionResponse\"";
                appendKey(out, "requestId");
                appendNumber(out, m.requestId);
                appendKey(out, "success");
                appendBool(out, m.success);
                appendKey(out, "result");
                if (m.success)
                    out += m.resultJson.empty() ? std::string("null") : m.resultJson;
                else
                    appendJsonString(out, m.errorMessage);
                if (!m.success && m.errorDataJson) {
                    appendKey(out, "errorData");
                    out += *m.errorDataJson;
                }
                appendKey(out, "logLines");
                appendLogLines(out, m.logLines);
            },
            [&](const AuthError &m) {
                appendKey(out, "type");
                out += "\"AuthError\"";
                appendKey(out, "error");
                appendJsonString(out, m.error);
                appendKey(out, "baseVersion");
                appendNumber(out, m.baseVersion);
                appendKey(out, "authUpdateAttempted");
                appendBool(out, m.authUpdateAttempted);
            },
            [&](const FatalError &m) {
                appendKey(out, "type");
                out += "\"FatalError\"";
                appendKey(out, "error");
                appendJsonString(out, m.error);
            },
            [&](const Ping &) {
                appendKey(out, "type");
                out += "\"Ping\"";
            },
        },
        message);
    out += '}';
    return out;
}

Expected<ClientMessage, std::string> parseClientMessage(std::string_view text)
{
    object o;
    std::string error;
    if (!parseObject(text, o, error))
        return unexpected(error);
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return unexpected(r.error);

    if (type == "Connect") {
        Connect m;
        element e;
        if (!r.string("sessionId", m.sessionId) || !r.id("connectionCount", m.connectionCount)
            || !r.optionalString("lastCloseReason", m.lastCloseReason))
            return unexpected(r.error);
        if (r.present("maxObservedTimestamp", e)) {
            std::string_view s;
            std::optional<Timestamp> ts;
            if (e.get_string().get(s) || !(ts = decodeTimestamp(s)))
                return unexpected(std::string("maxObservedTimestamp is not a timestamp"));
            m.maxObservedTimestamp = ts;
        }
        if (r.has("clientTs") && !r.number("clientTs", m.clientTs))
            return unexpected(r.error);
        return ClientMessage(std::move(m));
    }
    if (type == "Authenticate") {
        Authenticate m;
        std::string tokenType;
        if (!r.string("tokenType", tokenType) || !r.id("baseVersion", m.baseVersion))
            return unexpected(r.error);
        if (tokenType == "User") {
            m.tokenType = Authenticate::TokenType::User;
            if (!r.string("value", m.value))
                return unexpected(r.error);
        } else if (tokenType == "None") {
            m.tokenType = Authenticate::TokenType::None;
        } else {
            return unexpected("unsupported token type " + tokenType);
        }
        return ClientMessage(std::move(m));
    }
    if (type == "ModifyQuerySet") {
        ModifyQuerySet m;
        element e;
        simdjson::dom::array arr;
        if (!r.id("baseVersion", m.baseVersion) || !r.id("newVersion", m.newVersion))
            return unexpected(r.error);
        if (o.at_key("modifications").get(e) || e.get_array().get(arr))
            return unexpected(std::string("modifications is not an array"));
        for (element item : arr) {
            auto change = parseQuerySetChange(item);
            if (!change)
                return unexpected(change.error());
            m.modifications.push_back(std::move(*change));
        }
        return ClientMessage(std::move(m));
    }
    if (type == "Mutation" || type == "Action") {
        RequestId id = 0;
        std::string path, args;
        if (!r.id("requestId", id) || !r.string("udfPath", path) || !r.args(args))
            return unexpected(r.error);
        if (type == "Mutation")
            return ClientMessage(Mutation{id, std::move(path), std::move(args)});
        return ClientMessage(Action{id, std::move(path), std::move(args)});
    }
    if (type == "Event") {
        Event m;
        if (!r.string("eventType", m.eventType))
            return unexpected(r.error);
        return ClientMessage(std::move(m));
    }
    return unexpected("unknown message type " + type);
}

Expected<ServerMessage, std::string> parseServerMessage(std::string_view text)
{
    object o;
    std::string error;
    if (!parseObject(text, o, error))
        return unexpected(error);
    Reader r{o, {}};
    std::string type;
    if (!r.string("type", type))
        return unexpected(r.error);

    if (type == "Transition") {
        Transition m;
        element e;
        simdjson::dom::array arr;
        if (!r.version("startVersion", m.startVersion) || !r.version("endVersion", m.endVersion))
            return unexpected(r.error);
        if (o.at_key("modifications").get(e) || e.get_array().get(arr))
            return unexpected(std::string("modifications is not an array"));
        m.modifications.reserve(arr.size());
        for (element item : arr) {
            auto mod = parseModification(item);
            if (!mod)
                return unexpected(mod.error());
            m.modifications.push_back(std::move(*mod));
        }
        return ServerMessage(std::move(m));
    }
    if (type == "TransitionChunk") {
        TransitionChunk m;
        if (!r.string("chunk", m.chunk) || !r.id("partNumber", m.partNumber)
            || !r.id("totalParts", m.totalParts) || !r.string("transitionId", m.transitionId))
            return unexpected(r.error);
        if (m.totalParts == 0 || m.partNumber >= m.totalParts)
            return unexpected(std::string("chunk part out of range"));
        return ServerMessage(std::move(m));
    }
    if (type == "MutationResponse" || type == "ActionResponse") {
        RequestId id = 0;
        bool success = false;
        std::string resultJson, message;
        std::optional<std::string> errorData;
        std::vector<std::string> lines;
        if (!r.id("requestId", id) || !r.boolean("success", success) || !r.logLines("logLines", lines))
            return unexpected(r.error);
        if (success) {
            if (!r.rawJson("result", resultJson))
                return unexpected(r.error);
        } else if (!r.string("result", message) || !r.optionalRawJson("errorData", errorData)) {
            return unexpected(r.error);
        }
        if (errorData && *errorData == "null")
            errorData.reset();
        if (type == "MutationResponse") {
            MutationResponse m{id, success, std::move(resultJson), std::move(message),
                               std::move(errorData), 0, std::move(lines)};
            if (success && !r.timestamp("ts", m.ts))
                return unexpected(r.error);
            return ServerMessage(std::move(m));
        }
        return ServerMessage(ActionResponse{id, success, std::move(resultJson), std::move(message),
                                            std::move(errorData), std::move(lines)});
    }
    if (type == "AuthError") {
        AuthError m;
        if (!r.string("error", m.error))
            return unexpected(r.error);
        if (r.has("baseVersion") && !r.id("baseVersion", m.baseVersion))
            return unexpected(r.error);
        if (r.has("authUpdateAttempted") && !r.boolean("authUpdateAttempted", m.authUpdateAttempted))
            return unexpected(r.error);
        return ServerMessage(std::move(m));
    }
    if (type == "FatalError") {
        FatalError m;
        if (!r.string("error", m.error))
            return unexpected(r.error);
        return ServerMessage(std::move(m));
    }
    if (type == "Ping")
        return ServerMessage(Ping{});
    return unexpected("unknown message type " + type);
}

} // namespace fenlark::realtime::sync
