#pragma once

#include "platform/core/Expected.h"
#include "platform/realtime/SyncMessages.h"

#include <simdjson.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::realtime::sync {

// One parser per thread: the client decodes on its network thread, the local server on its own.
simdjson::dom::parser &threadParser();

// Reads the fields of one sync message object strictly. The first failure is kept as the
// reason and every read returns whether it succeeded, so reads chain with &&.
class FieldReader
{
public:
    explicit FieldReader(simdjson::dom::object object)
        : m_object(object)
    {
    }

    const std::string &error() const { return m_error; }
    // Keeps `reason` unless an earlier failure is already kept; always false.
    bool fail(std::string reason);

    bool has(std::string_view key) const;
    bool string(std::string_view key, std::string &out);
    // Absent or null reads as no value.
    bool optionalString(std::string_view key, std::optional<std::string> &out);
    bool boolean(std::string_view key, bool &out);
    bool number(std::string_view key, double &out);
    bool timestamp(std::string_view key, Timestamp &out);
    // Absent or null reads as no value.
    bool optionalTimestamp(std::string_view key, std::optional<Timestamp> &out);
    // Any JSON value, as its minified text.
    bool rawJson(std::string_view key, std::string &out);
    // Absent or null reads as no value.
    bool optionalRawJson(std::string_view key, std::optional<std::string> &out);
    bool array(std::string_view key, simdjson::dom::array &out);
    bool object(std::string_view key, simdjson::dom::object &out);

    // A whole non-negative number that fits `Int` (ids and versions).
    template<class Int>
    bool id(std::string_view key, Int &out)
    {
        std::uint64_t value = 0;
        if (!wholeNumber(key, value))
            return false;
        if (value > std::numeric_limits<Int>::max())
            return failAt(key, "is out of range");
        out = Int(value);
        return true;
    }

    // No list of one message holds more items: no client has that many queries in flight.
    static constexpr std::size_t maxListItems = 10000;

    // An array whose items `parseItem` turns into values (Expected<T, std::string>). The list
    // grows as items decode: room is never made up front for a count the sender chose.
    template<class T, class ParseItem>
    bool list(std::string_view key, std::vector<T> &out, ParseItem parseItem)
    {
        simdjson::dom::array items;
        if (!array(key, items))
            return false;
        for (simdjson::dom::element item : items) {
            if (out.size() >= maxListItems)
                return failAt(key, "has too many items");
            auto parsed = parseItem(item);
            if (!parsed)
                return fail(parsed.error());
            out.push_back(std::move(*parsed));
        }
        return true;
    }

private:
    bool field(std::string_view key, simdjson::dom::element &out);
    bool present(std::string_view key, simdjson::dom::element &out) const;
    bool failAt(std::string_view key, std::string_view what);
    template<class T>
    bool scalar(std::string_view key, T &out, std::string_view notKind);
    bool wholeNumber(std::string_view key, std::uint64_t &out);

    simdjson::dom::object m_object;
    std::string m_error;
};

// An object of the protocol and the kind its "type" field names.
struct TypedObject {
    FieldReader fields;
    std::string type;
};

// `what` names the value in the reason when it is not an object ("message", "modification").
Expected<TypedObject, std::string> readTypedObject(simdjson::dom::element element, std::string_view what);
// The whole text of one message.
Expected<TypedObject, std::string> readTypedMessage(std::string_view text);

} // namespace fenlark::realtime::sync
