#pragma once

#include "backend/records/RecordEnum.h"
#include "backend/records/Text.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

// The one declaration from which a record's JSON coding is derived. A record lists its
// fields as
//
//     template<class R = BudgetTag>
//     static constexpr auto jsonFields()
//     {
//         return fieldList(required("_id", &R::id), required("name", &R::name), ...);
//     }
//
// in key order (the order in which they are written). As a template the list is built only
// where a codec asks for it, not in every file that merely includes the record. The kind of each field follows from
// the member type: Text (or std::string) is text, double a number, std::int64_t an integer, bool a
// flag, std::vector a list, std::map<std::string, T> an object keyed by data, any type with
// jsonFields() a nested record, an enum with backendSpellings() (or Spelled<E>) a text from a
// fixed set (RecordEnum.h).

namespace fenlark::records {

enum class Presence : unsigned char {
    Required,  // present and not null
    Optional,  // absent or null gives no value; a std::optional member
    Defaulted, // absent or null gives the member's value-initialised default
};

enum class Coding : unsigned char { DecodeAndEncode, DecodeOnly };

template<class T>
inline constexpr bool isStdOptional = false;
template<class T>
inline constexpr bool isStdOptional<std::optional<T>> = true;

template<class R, class M>
struct Field
{
    using Record = R;
    using Member = M;

    std::string_view key;
    M R::*member;
    Presence presence;
};

template<class R, class M>
constexpr Field<R, M> required(std::string_view key, M R::*member)
{
    static_assert(!isStdOptional<M>, "a required field is not a std::optional");
    return {key, member, Presence::Required};
}

template<class R, class M>
constexpr Field<R, std::optional<M>> optional(std::string_view key, std::optional<M> R::*member)
{
    return {key, member, Presence::Optional};
}

template<class R, class M>
constexpr Field<R, M> defaulted(std::string_view key, M R::*member)
{
    static_assert(!isStdOptional<M>, "a defaulted field is not a std::optional");
    return {key, member, Presence::Defaulted};
}

template<Coding C, class... Fs>
struct FieldList
{
    static constexpr Coding coding = C;
    static constexpr std::size_t size = sizeof...(Fs);
    std::tuple<Fs...> fields;
};

template<class... Fs>
constexpr FieldList<Coding::DecodeAndEncode, Fs...> fieldList(Fs... fields)
{
    return {{fields...}};
}

// For records the client only ever reads (search results): they have no JSON encoding.
template<class... Fs>
constexpr FieldList<Coding::DecodeOnly, Fs...> decodeOnlyFieldList(Fs... fields)
{
    return {{fields...}};
}

template<class T>
concept JsonRecord = requires { T::jsonFields(); };

} // namespace fenlark::records
