/*
 * Turns one JSON message text into typed values, refusing fields of the wrong kind. The text is
 * parsed with the calling thread's parser, its root must be an object with a string "type", and
 * the other fields are then read from that object by key. The reads share one kept reason, so a
 * chain stops at its first failure and the caller returns that reason. The object points into the
 * parser's document, so it must be read out before the same thread parses again.
 */
#include "platform/realtime/SyncFieldReader.h"

#include "platform/realtime/SyncCodec.h"

#include <cmath>

namespace fenlark::realtime::sync {

using simdjson::dom::element;

simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser;
    return parser;
}

bool FieldReader::fail(std::string reason)
{
    if (m_error.empty())
        m_error = std::move(reason);
    return false;
}

bool FieldReader::failAt(std::string_view key, std::string_view what)
{
    return fail(std::string(key) + " " + std::string(what));
}

// A null value counts as present here, unlike in present().
bool FieldReader::has(std::string_view key) const
{
    element e;
    return !m_object.at_key(key).get(e);
}

bool FieldReader::field(std::string_view key, element &out)
{
    // get returns an error code, so true means the lookup failed. A null value passes and is left
    // to the caller's kind check.
    if (m_object.at_key(key).get(out))
        return fail("missing " + std::string(key));
    return true;
}

bool FieldReader::present(std::string_view key, element &out) const
{
    if (m_object.at_key(key).get(out))
        return false;
    return !out.is_null();
}

// A value of one JSON kind: bool, double or std::string_view.
template<class T>
bool FieldReader::scalar(std::string_view key, T &out, std::string_view notKind)
{
    element e;
    if (!field(key, e))
        return false;
    if (e.get(out))
        return failAt(key, notKind);
    return true;
}

bool FieldReader::string(std::string_view key, std::string &out)
{
    std::string_view text;
    if (!scalar(key, text, "is not a string"))
        return false;
    // Copies the text, since the view points into parser memory that the next parse reuses.
    out.assign(text);
    return true;
}

bool FieldReader::optionalString(std::string_view key, std::optional<std::string> &out)
{
    element e;
    if (!present(key, e)) {
        out.reset();
        return true;
    }
    std::string_view text;
    if (e.get_string().get(text))
        return failAt(key, "is not a string");
    out = std::string(text);
    return true;
}

bool FieldReader::boolean(std::string_view key, bool &out) { return scalar(key, out, "is not a boolean"); }
bool FieldReader::number(std::string_view key, double &out) { return scalar(key, out, "is not a number"); }

bool FieldReader::wholeNumber(std::string_view key, std::uint64_t &out)
{
    element e;
    if (!field(key, e))
        return false;
    // Integers up to the 64-bit maximum pass here; id() then checks them against its own type.
    if (e.is_uint64()) {
        if (e.get_uint64().get(out))
            return failAt(key, "is not a number");
        return true;
    }
    // Whatever fits uint64 has returned above, so an int64 here is below zero.
    if (e.is_int64())
        return failAt(key, "is negative");
    double d = 0;
    // A double must hold a whole number: 3.0 gives 3, while 2.5 and -1.0 fail. The cap is the
    // 32-bit maximum and keeps the cast below in range, so 4294967296.0 fails although the integer
    // 4294967296 passes above.
    if (e.get_double().get(d) || !(d >= 0) || d != std::floor(d) || d > 4294967295.0)
        return failAt(key, "is not a whole non-negative number");
    out = std::uint64_t(d);
    return true;
}

bool FieldReader::timestamp(std::string_view key, Timestamp &out)
{
    std::string text;
    if (!string(key, text))
        return false;
    const auto ts = decodeTimestamp(text);
    if (!ts)
        return failAt(key, "is not a timestamp");
    out = *ts;
    return true;
}

bool FieldReader::optionalTimestamp(std::string_view key, std::optional<Timestamp> &out)
{
    element e;
    if (!present(key, e)) {
        out.reset();
        return true;
    }
    std::string_view text;
    std::optional<Timestamp> ts;
    if (e.get_string().get(text) || !(ts = decodeTimestamp(text)))
        return failAt(key, "is not a timestamp");
    out = ts;
    return true;
}

bool FieldReader::rawJson(std::string_view key, std::string &out)
{
    element e;
    if (!field(key, e))
        return false;
    // A null is a value here and reads as the text null; optionalRawJson reads it as no value.
    out = simdjson::minify(e);
    return true;
}

bool FieldReader::optionalRawJson(std::string_view key, std::optional<std::string> &out)
{
    element e;
    if (present(key, e))
        out = simdjson::minify(e);
    else
        out.reset();
    return true;
}

bool FieldReader::array(std::string_view key, simdjson::dom::array &out)
{
    element e;
    // An absent key gives the same reason as a wrong kind.
    if (m_object.at_key(key).get(e) || e.get_array().get(out))
        return failAt(key, "is not an array");
    return true;
}

bool FieldReader::object(std::string_view key, simdjson::dom::object &out)
{
    element e;
    if (m_object.at_key(key).get(e) || e.get_object().get(out))
        return failAt(key, "is not an object");
    return true;
}

Expected<TypedObject, std::string> readTypedObject(element value, std::string_view what)
{
    simdjson::dom::object object;
    if (value.get_object().get(object))
        return Unexpected(std::string(what) + " is not an object");
    TypedObject typed{FieldReader(object), {}};
    if (!typed.fields.string("type", typed.type))
        return Unexpected(typed.fields.error());
    return typed;
}

Expected<TypedObject, std::string> readTypedMessage(std::string_view text)
{
    element root;
    // The true lets simdjson copy the text into a padded buffer: it may read past the end of its
    // input, and a string_view promises no spare bytes there.
    if (const auto err = threadParser().parse(text.data(), text.size(), true).get(root))
        return Unexpected(std::string("malformed JSON: ") + simdjson::error_message(err));
    return readTypedObject(root, "message");
}

} // namespace fenlark::realtime::sync
