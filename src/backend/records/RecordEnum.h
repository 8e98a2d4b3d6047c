#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Backend texts with a fixed set of spellings, read as enums. An enum takes part by declaring,
// beside itself and in its namespace,
//
//     constexpr auto backendSpellings(AccountType)
//     {
//         return EnumSpellings<AccountType, 7>{{{{AccountType::Checking, "Checking"}, ...}}, AccountType::Other};
//     }
//
// The codec then reads such a field as the enum. A text none of the spellings names decodes to
// the declared fallback rather than failing, since a newer peer may send values this build does
// not know. A member of type `E` forgets such a text; a member of type `Spelled<E>` keeps it, so
// that writing the record back sends the backend exactly what it sent.

namespace fenlark::records {

template<class E, std::size_t N>
struct EnumSpellings
{
    std::array<std::pair<E, std::string_view>, N> values;
    E fallback; // what any other text decodes to
};

template<class E>
concept SpelledEnum = std::is_enum_v<E> && requires { backendSpellings(E{}); };

// The protocol's text for `value`; empty for a value that has none (a fallback of its own).
template<SpelledEnum E>
constexpr std::string_view spelling(E value)
{
    for (const auto &[v, text] : backendSpellings(E{}).values) {
        if (v == value)
            return text;
    }
    return {};
}

// Exact match, case included; anything else is the fallback.
template<SpelledEnum E>
constexpr E fromSpelling(std::string_view text)
{
    constexpr auto table = backendSpellings(E{});
    for (const auto &[v, spelled] : table.values) {
        if (spelled == text)
            return v;
    }
    return table.fallback;
}

// An enum that remembers the text it was read from when that text is not one of its spellings.
template<SpelledEnum E>
struct Spelled
{
    E value = backendSpellings(E{}).fallback;
    std::string unknownText; // only for the fallback read from an unknown text

    constexpr Spelled() = default;
    constexpr Spelled(E v) : value(v) {}

    static Spelled read(std::string_view text)
    {
        Spelled out(fromSpelling<E>(text));
        if (out.value == backendSpellings(E{}).fallback && spelling(out.value) != text)
            out.unknownText = std::string(text);
        return out;
    }
    // What goes back to the backend.
    std::string_view text() const { return unknownText.empty() ? spelling(value) : std::string_view(unknownText); }

    constexpr operator E() const { return value; }
    friend constexpr bool operator==(const Spelled &a, E b) { return a.value == b; }
    bool operator==(const Spelled &) const = default;
};

} // namespace fenlark::records
