#pragma once

#include "platform/core/Expected.h"
#include "platform/json/JsonWriter.h"
#include "platform/realtime/SyncFieldReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// Messages and their parts (query set changes, state modifications) are variants whose kind
// travels as "type". Each kind's wire name stands once, in a table, for writing and reading.
namespace fenlark::realtime::sync {

// The wire names of `Kinds`' alternatives, in their order, and the words that report a name
// outside them ("unknown message type").
template<class Kinds>
struct KindNames {
    std::array<std::string_view, std::variant_size_v<Kinds>> names;
    std::string_view unknown;
};

// Writes "type" and then what `writeFields(JsonWriter &, const Kind &)` writes for the kind held.
template<class Kinds, class WriteFields>
void writeKind(json::JsonWriter &w, const Kinds &value, const KindNames<Kinds> &kinds, WriteFields writeFields)
{
    w.key("type").string(kinds.names[value.index()]);
    std::visit([&w, &writeFields](const auto &kind) { writeFields(w, kind); }, value);
}

namespace detail {

template<class Kinds, std::size_t I = 0, class ReadFields>
Expected<Kinds, std::string> readAlternative(std::size_t index, FieldReader &r, ReadFields &readFields)
{
    if constexpr (I + 1 < std::variant_size_v<Kinds>) {
        if (index != I)
            return readAlternative<Kinds, I + 1>(index, r, readFields);
    }
    std::variant_alternative_t<I, Kinds> kind;
    if (!readFields(r, kind))
        return Unexpected(r.error());
    return Kinds(std::move(kind));
}

} // namespace detail

// Reads the kind the object's "type" names; `readFields(FieldReader &, Kind &)` reads the rest.
template<class Kinds, class ReadFields>
Expected<Kinds, std::string> readKind(TypedObject &typed, const KindNames<Kinds> &kinds, ReadFields readFields)
{
    const auto found = std::find(kinds.names.begin(), kinds.names.end(), typed.type);
    if (found == kinds.names.end())
        return Unexpected(std::string(kinds.unknown) + " " + typed.type);
    return detail::readAlternative<Kinds>(std::size_t(found - kinds.names.begin()), typed.fields, readFields);
}

// A typed part of a message (a query set change, a state modification); `what` names it in the
// reason when it is not an object.
template<class Kinds, class ReadFields>
Expected<Kinds, std::string> readPart(simdjson::dom::element value, std::string_view what, const KindNames<Kinds> &kinds,
                                      ReadFields readFields)
{
    auto typed = readTypedObject(value, what);
    if (!typed)
        return Unexpected(typed.error());
    return readKind(*typed, kinds, readFields);
}

// One whole message: its kind and fields inside one object.
template<class Kinds, class WriteFields>
std::string writeMessage(const Kinds &message, const KindNames<Kinds> &kinds, std::size_t reserveBytes,
                         WriteFields writeFields)
{
    json::JsonWriter w(reserveBytes);
    w.beginObject();
    writeKind(w, message, kinds, writeFields);
    w.endObject();
    return w.finish().value_or(std::string());
}

// One whole message from its text.
template<class Kinds, class ReadFields>
Expected<Kinds, std::string> readMessage(std::string_view text, const KindNames<Kinds> &kinds, ReadFields readFields)
{
    auto typed = readTypedMessage(text);
    if (!typed)
        return Unexpected(typed.error());
    return readKind(*typed, kinds, readFields);
}

} // namespace fenlark::realtime::sync
