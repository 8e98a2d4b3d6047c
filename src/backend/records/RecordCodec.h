#pragma once

#include "backend/records/DecodeError.h"
#include "backend/records/InternPool.h"
#include "backend/records/KeyIndex.h"
#include "backend/records/QuickReader.h"
#include "backend/records/RecordEnum.h"
#include "backend/records/RecordFields.h"
#include "backend/records/Shared.h"
#include "backend/records/SharedText.h"
#include "backend/records/Text.h"
#include "platform/core/Expected.h"
#include "platform/json/JsonWriter.h"

#include <simdjson.h>

#include <array>
#include <bit>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The generic record codec. Decoding is strict: a missing required key, a null where a value
// is required, a value of another kind, or an integer that is not whole or does not fit fails
// the whole result, with a DecodeError naming the path. Keys a record does not list are
// ignored. Encoding writes compact JSON with keys in field order, leaves out optionals
// without a value and fails (no text) on a number that is not finite.

namespace fenlark::records {

namespace detail {

// Collects the failure while the decoders unwind, innermost first.
class DecodeContext
{
public:
    bool fail(DecodeReason reason, std::string detail = {});
    // A value of the wrong kind; null gets its own reason.
    bool kindMismatch(std::string_view expected, simdjson::dom::element found);
    void pushKey(std::string_view key) { m_segments.push_back({key, 0, false}); }
    void pushIndex(std::size_t index) { m_segments.push_back({{}, index, true}); }
    DecodeError takeError();

private:
    struct Segment
    {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> m_segments;
    DecodeReason m_reason = DecodeReason::InvalidJson;
    std::string m_detail;
};

DecodeError invalidJson(simdjson::error_code error);
DecodeError outOfMemory();
simdjson::dom::parser &threadParser();

template<class T>
struct ValueCodec;

// The built-in codecs say so: a type with a codec of its own is read by the DOM reading alone.
template<class T>
concept GenericCoded = requires { typename ValueCodec<T>::Generic; };

// How the quick reading (QuickCodec.h) reads a `T`; types it does not know are not `supported`.
template<class T>
struct QuickCodec
{
    static constexpr bool supported = false;
};

template<>
struct ValueCodec<std::string>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, std::string &out, DecodeContext &context)
    {
        std::string_view text;
        if (element.get_string().get(text) != simdjson::SUCCESS)
            return context.kindMismatch("text", element);
        // A text that fits the string's own buffer is copied straight into it: moving a short
        // temporary would copy it a second time. Longer texts are built once and their buffer
        // moved in, which skips assign()'s growth and overlap handling.
        if (text.size() <= out.capacity())
            out.assign(text.data(), text.size());
        else
            out = std::string(text.data(), text.size());
        return true;
    }
    static void encode(json::JsonWriter &writer, const std::string &value) { writer.string(value); }
};

template<>
struct ValueCodec<Text>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, Text &out, DecodeContext &context)
    {
        std::string_view text;
        if (element.get_string().get(text) != simdjson::SUCCESS)
            return context.kindMismatch("text", element);
        out.assign(text);
        return true;
    }
    static void encode(json::JsonWriter &writer, const Text &value) { writer.string(value.view()); }
};

template<>
struct ValueCodec<double>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, double &out, DecodeContext &context)
    {
        // Accepts every JSON number: 12, 12.0 and 1.2e1 alike.
        if (element.get_double().get(out) != simdjson::SUCCESS)
            return context.kindMismatch("number", element);
        return true;
    }
    static void encode(json::JsonWriter &writer, double value) { writer.number(value); }
};

template<>
struct ValueCodec<std::int64_t>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, std::int64_t &out, DecodeContext &context)
    {
        switch (element.type()) {
        case simdjson::dom::element_type::INT64:
            return element.get_int64().get(out) == simdjson::SUCCESS;
        case simdjson::dom::element_type::UINT64:
            return context.fail(DecodeReason::NotRepresentable, "above the 64-bit range");
        case simdjson::dom::element_type::DOUBLE: {
            double value = 0;
            if (element.get_double().get(value) != simdjson::SUCCESS)
                return context.kindMismatch("integer", element);
            if (std::trunc(value) != value)
                return context.fail(DecodeReason::NotWholeNumber);
            // 2^63 itself does not fit; every double below it that is whole does.
            if (value < -9223372036854775808.0 || value >= 9223372036854775808.0)
                return context.fail(DecodeReason::NotRepresentable, "outside the 64-bit range");
            out = static_cast<std::int64_t>(value);
            return true;
        }
        default:
            return context.kindMismatch("integer", element);
        }
    }
    static void encode(json::JsonWriter &writer, std::int64_t value) { writer.integer(value); }
};

template<>
struct ValueCodec<bool>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, bool &out, DecodeContext &context)
    {
        if (element.get_bool().get(out) != simdjson::SUCCESS)
            return context.kindMismatch("flag", element);
        return true;
    }
    static void encode(json::JsonWriter &writer, bool value) { writer.boolean(value); }
};

// A text with a fixed set of spellings (RecordEnum.h); an unknown one is the enum's fallback.
template<SpelledEnum E>
struct ValueCodec<E>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, E &out, DecodeContext &context)
    {
        std::string_view text;
        if (element.get_string().get(text) != simdjson::SUCCESS)
            return context.kindMismatch("text", element);
        out = fromSpelling<E>(text);
        return true;
    }
    static void encode(json::JsonWriter &writer, E value) { writer.string(spelling(value)); }
};

template<SpelledEnum E>
struct ValueCodec<Spelled<E>>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, Spelled<E> &out, DecodeContext &context)
    {
        std::string_view text;
        if (element.get_string().get(text) != simdjson::SUCCESS)
            return context.kindMismatch("text", element);
        out = Spelled<E>::read(text);
        return true;
    }
    static void encode(json::JsonWriter &writer, const Spelled<E> &value) { writer.string(value.text()); }
};

template<class T>
concept Encodable = requires(json::JsonWriter &writer, const T &value) { ValueCodec<T>::encode(writer, value); };

template<class T>
struct ValueCodec<std::vector<T>>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, std::vector<T> &out, DecodeContext &context)
    {
        simdjson::dom::array array;
        if (element.get_array().get(array) != simdjson::SUCCESS)
            return context.kindMismatch("list", element);
        out.clear();
        out.reserve(array.size());
        std::size_t index = 0;
        for (simdjson::dom::element item : array) {
            // Elements are decoded into fresh values, as every decoder expects.
            if (!ValueCodec<T>::decode(item, out.emplace_back(), context)) {
                context.pushIndex(index);
                return false;
            }
            ++index;
        }
        return true;
    }
    static void encode(json::JsonWriter &writer, const std::vector<T> &values)
        requires Encodable<T>
    {
        writer.beginArray();
        for (const T &value : values)
            ValueCodec<T>::encode(writer, value);
        writer.endArray();
    }
};

// A JSON object whose keys are data, not fields: each value decodes as a `T`. Its keys are
// written back in sorted order.
template<class T>
struct ValueCodec<std::map<std::string, T>>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, std::map<std::string, T> &out, DecodeContext &context)
    {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            return context.kindMismatch("object", element);
        out.clear();
        for (const simdjson::dom::key_value_pair entry : object) {
            T value{};
            if (!ValueCodec<T>::decode(entry.value, value, context)) {
                context.pushKey(entry.key);
                return false;
            }
            out.insert_or_assign(std::string(entry.key), std::move(value));
        }
        return true;
    }
    static void encode(json::JsonWriter &writer, const std::map<std::string, T> &values)
        requires Encodable<T>
    {
        writer.beginObject();
        for (const auto &[key, value] : values) {
            writer.key(key);
            ValueCodec<T>::encode(writer, value);
        }
        writer.endObject();
    }
};

// A text many rows repeat: every row that decodes the same text holds the one copy.
template<>
struct ValueCodec<SharedText>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, SharedText &out, DecodeContext &context)
    {
        std::string_view text;
        if (element.get_string().get(text) != simdjson::SUCCESS)
            return context.kindMismatch("text", element);
        out = internedText(text);
        return true;
    }
    static void encode(json::JsonWriter &writer, const SharedText &value) { writer.string(value.view()); }
};

// A value many rows repeat, decoded as strictly as any other and then shared.
template<class T>
struct ValueCodec<Shared<T>>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, Shared<T> &out, DecodeContext &context)
    {
        T value{};
        if (!ValueCodec<T>::decode(element, value, context))
            return false;
        out = internedValue(std::move(value));
        return true;
    }
    static void encode(json::JsonWriter &writer, const Shared<T> &value)
        requires Encodable<T>
    {
        ValueCodec<T>::encode(writer, *value);
    }
};

// An optional value outside a record field (a query that may answer null).
template<class T>
struct ValueCodec<std::optional<T>>
{
    using Generic = void;
    static bool decode(simdjson::dom::element element, std::optional<T> &out, DecodeContext &context)
    {
        if (element.is_null()) {
            out.reset();
            return true;
        }
        return ValueCodec<T>::decode(element, out.emplace(), context);
    }
    static void encode(json::JsonWriter &writer, const std::optional<T> &value)
        requires Encodable<T>
    {
        if (value)
            ValueCodec<T>::encode(writer, *value);
        else
            writer.null();
    }
};

template<JsonRecord R>
class RecordCoding
{
    static constexpr auto list = R::jsonFields();
    static constexpr std::size_t fieldCount = decltype(list)::size;
    static_assert(fieldCount > 0 && fieldCount <= 64, "a record has between 1 and 64 fields"); // seen-mask width

    template<std::size_t I>
    static bool decodeField(simdjson::dom::element element, R &record, DecodeContext &context)
    {
        constexpr auto field = std::get<I>(list.fields);
        using Member = typename decltype(field)::Member;
        Member &member = record.*(field.member);
        if constexpr (field.presence == Presence::Optional) {
            if (element.is_null()) {
                member.reset();
                return true;
            }
            return ValueCodec<typename Member::value_type>::decode(element, member.emplace(), context);
        } else if constexpr (field.presence == Presence::Defaulted) {
            if (element.is_null()) {
                member = Member{};
                return true;
            }
            return ValueCodec<Member>::decode(element, member, context);
        } else {
            if (element.is_null())
                return context.fail(DecodeReason::NullValue);
            return ValueCodec<Member>::decode(element, member, context);
        }
    }

    template<std::size_t... I>
    static constexpr std::array<std::string_view, fieldCount> makeKeys(std::index_sequence<I...>)
    {
        return {std::get<I>(list.fields).key...};
    }
    // A fold over the fields rather than a table of function pointers, so the compiler can
    // inline each field's decoder into the key loop.
    template<std::size_t... I>
    static bool decodeAt(std::size_t i, simdjson::dom::element element, R &record, DecodeContext &context, std::index_sequence<I...>)
    {
        bool ok = true;
        (void)((i == I ? (ok = decodeField<I>(element, record, context), true) : false) || ...);
        return ok;
    }
    template<std::size_t... I>
    static constexpr std::uint64_t makeRequiredMask(std::index_sequence<I...>)
    {
        return ((std::get<I>(list.fields).presence == Presence::Required ? (std::uint64_t{1} << I) : 0) | ...);
    }

    static constexpr auto indices = std::make_index_sequence<fieldCount>{};
    static constexpr std::array<std::string_view, fieldCount> keys = makeKeys(indices);
    static constexpr std::uint64_t requiredMask = makeRequiredMask(indices);

    static constexpr bool keysAreUnique()
    {
        for (std::size_t i = 0; i < fieldCount; ++i) {
            for (std::size_t j = i + 1; j < fieldCount; ++j) {
                if (keys[i] == keys[j])
                    return false;
            }
        }
        return true;
    }
    static_assert(keysAreUnique(), "a record lists each JSON key once");

    static constexpr KeyIndex<fieldCount> keyIndex{keys};

    template<std::size_t... I>
    static void encodeFields(json::JsonWriter &writer, const R &record, std::index_sequence<I...>)
    {
        (encodeField<I>(writer, record), ...);
    }

    template<std::size_t I>
    static void encodeField(json::JsonWriter &writer, const R &record)
    {
        constexpr auto field = std::get<I>(list.fields);
        using Member = typename decltype(field)::Member;
        const Member &member = record.*(field.member);
        if constexpr (field.presence == Presence::Optional) {
            if (member) {
                writer.key(field.key);
                ValueCodec<typename Member::value_type>::encode(writer, *member);
            }
        } else {
            writer.key(field.key);
            ValueCodec<Member>::encode(writer, member);
        }
    }

    template<std::size_t... I>
    static constexpr bool membersEncodable(std::index_sequence<I...>)
    {
        return (memberEncodable<typename std::tuple_element_t<I, decltype(list.fields)>::Member>() && ...);
    }
    template<class M>
    static constexpr bool memberEncodable()
    {
        if constexpr (isStdOptional<M>)
            return Encodable<typename M::value_type>;
        else
            return Encodable<M>;
    }

    template<std::size_t I>
    static bool readQuickField(od::value &value, R &record, QuickReader &reader)
    {
        constexpr auto field = std::get<I>(list.fields);
        using Member = typename decltype(field)::Member;
        Member &member = record.*(field.member);
        // A required value read as null fails its read, as the DOM reading fails it.
        if constexpr (field.presence == Presence::Optional) {
            if (quickIsNull(value))
                return quickNull(value) && (member.reset(), true);
            return QuickCodec<typename Member::value_type>::read(value, member.emplace(), reader);
        } else if constexpr (field.presence == Presence::Defaulted) {
            if (quickIsNull(value))
                return quickNull(value) && (member = Member{}, true);
            return QuickCodec<Member>::read(value, member, reader);
        } else {
            return QuickCodec<Member>::read(value, member, reader);
        }
    }
    template<std::size_t... I>
    static bool readQuickAt(std::size_t i, od::value &value, R &record, QuickReader &reader, std::index_sequence<I...>)
    {
        bool ok = true;
        (void)((i == I ? (ok = readQuickField<I>(value, record, reader), true) : false) || ...);
        return ok;
    }
    template<class M>
    static constexpr bool memberQuick()
    {
        if constexpr (isStdOptional<M>)
            return QuickCodec<typename M::value_type>::supported;
        else
            return QuickCodec<M>::supported;
    }
    template<std::size_t... I>
    static constexpr bool membersQuick(std::index_sequence<I...>)
    {
        return (memberQuick<typename std::tuple_element_t<I, decltype(list.fields)>::Member>() && ...);
    }

public:
    using Generic = void;
    static constexpr bool encodable = decltype(list)::coding == Coding::DecodeAndEncode;

    static constexpr bool quickSupported() { return membersQuick(indices); }

    // As decode() below, on demand: the same keys, in the same order, to the same members.
    static bool readQuick(od::object &object, R &record, QuickReader &reader)
    {
        if (!reader.enter())
            return false;
        std::uint64_t seen = 0;
        std::size_t expected = 0;
        for (auto entry : object) {
            if (entry.error() != simdjson::SUCCESS)
                return false;
            od::field &field = entry.value_unsafe();
            // The next key as written, closed by its quote, is that key: no escape can be in it.
            std::size_t i = expected;
            const char *raw = reinterpret_cast<const char *>(field.key().raw());
            if (i < fieldCount && raw[keys[i].size()] == '"' && keyIndex.matches(std::string_view(raw, keys[i].size()), i)) {
                expected = i + 1;
                if (!readQuickAt(i, field.value(), record, reader, indices))
                    return false;
                seen |= std::uint64_t{1} << i;
                continue;
            }
            std::string_view key;
            if (!QuickReader::fieldKey(field, key))
                return false;
            if (i >= fieldCount || !keyIndex.matches(key, i)) {
                i = keyIndex.find(key);
                if (i == keyIndex.notFound) {
                    if (!reader.skip(field.value()))
                        return false;
                    continue;
                }
            }
            expected = i + 1;
            if (!readQuickAt(i, field.value(), record, reader, indices))
                return false;
            seen |= std::uint64_t{1} << i;
        }
        reader.leave();
        return (requiredMask & ~seen) == 0;
    }

    static bool decode(simdjson::dom::element element, R &record, DecodeContext &context)
    {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            return context.kindMismatch("object", element);
        std::uint64_t seen = 0;
        std::size_t expected = 0;
        for (const simdjson::dom::key_value_pair entry : object) {
            // Keys usually arrive in declaration order; try the next one before hashing.
            std::size_t i = expected;
            if (i >= fieldCount || !keyIndex.matches(entry.key, i)) {
                i = keyIndex.find(entry.key);
                if (i == keyIndex.notFound)
                    continue;
            }
            expected = i + 1;
            if (!decodeAt(i, entry.value, record, context, indices)) {
                context.pushKey(keys[i]);
                return false;
            }
            seen |= std::uint64_t{1} << i;
        }
        if (const std::uint64_t missing = requiredMask & ~seen) {
            context.fail(DecodeReason::MissingKey);
            context.pushKey(keys[static_cast<std::size_t>(std::countr_zero(missing))]);
            return false;
        }
        return true;
    }

    static void encode(json::JsonWriter &writer, const R &record)
        requires(encodable)
    {
        static_assert(membersEncodable(indices), "an encodable record holds only encodable fields");
        writer.beginObject();
        encodeFields(writer, record, indices);
        writer.endObject();
    }
};

template<JsonRecord R>
struct ValueCodec<R> : RecordCoding<R>
{
};

} // namespace detail

// Whether `T` (a record, a list or optional of records, or a scalar) has a JSON encoding.
template<class T>
concept EncodableValue = detail::Encodable<T>;

// Decodes an already parsed value. The element's document must outlive the call only.
template<class T>
Expected<T, DecodeError> decodeElement(simdjson::dom::element element)
{
    try {
        detail::DecodeContext context;
        T value{};
        if (detail::ValueCodec<T>::decode(element, value, context))
            return value;
        return Unexpected(context.takeError());
    } catch (const std::bad_alloc &) {
        return Unexpected(detail::outOfMemory());
    }
}

namespace detail {

} // namespace detail
} // namespace fenlark::records

#include "backend/records/QuickCodec.h"

namespace fenlark::records {

namespace detail {

// Documents above this size are read with a parser of their own, so that the thread's
// parser does not keep buffers sized for them.
inline constexpr std::size_t retainedDocumentLimit = std::size_t{4} << 20;

// Unpadded input is copied into the reader's own padded buffer.
inline simdjson::simdjson_result<simdjson::dom::element> parse(simdjson::dom::parser &parser, std::string_view json)
{
    return parser.parse(json.data(), json.size());
}

inline simdjson::simdjson_result<simdjson::dom::element> parse(simdjson::dom::parser &parser, simdjson::padded_string_view json)
{
    return parser.parse(json);
}

template<class T, class Json>
Expected<T, DecodeError> parseAndDecode(simdjson::dom::parser &parser, const Json &json)
{
    if (json.size() == 0)
        return Unexpected(invalidJson(simdjson::EMPTY));
    simdjson::dom::element root;
    if (const auto error = parse(parser, json).get(root))
        return Unexpected(invalidJson(error));
    return decodeElement<T>(root);
}

template<class T>
inline constexpr bool quickRoot = false;
template<JsonRecord T>
inline constexpr bool quickRoot<T> = true;
template<class T>
inline constexpr bool quickRoot<std::vector<T>> = true;

od::parser &threadQuickParser();
// The thread's buffer holding `json` with the reader's padding after it.
simdjson::padded_string_view threadPaddedCopy(std::string_view json);

inline simdjson::padded_string_view paddedView(simdjson::padded_string_view json) { return json; }
inline simdjson::padded_string_view paddedView(std::string_view json) { return threadPaddedCopy(json); }

// The quick reading of a record or list document where it can decide, else nothing.
template<class T, class Json>
std::optional<T> tryQuickly(const Json &json)
{
    if constexpr (quickRoot<T> && QuickCodec<T>::supported) {
        if (json.size() == 0 || json.size() > retainedDocumentLimit)
            return std::nullopt;
        try {
            return readQuickly<T>(threadQuickParser(), paddedView(json));
        } catch (const std::bad_alloc &) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
}

template<class T, class Json>
Expected<T, DecodeError> decodeDocumentByDom(const Json &json)
{
    if (json.size() > retainedDocumentLimit) {
        simdjson::dom::parser parser;
        return parseAndDecode<T>(parser, json);
    }
    return parseAndDecode<T>(threadParser(), json);
}

template<class T, class Json>
Expected<T, DecodeError> decodeDocument(const Json &json)
{
    if (auto quick = tryQuickly<T>(json))
        return std::move(*quick);
    return decodeDocumentByDom<T>(json);
}

// The DOM reading alone, which decides wherever the quick one does not: the quick reading must
// answer as it does (the codec's tests and fuzz target hold the two side by side).
template<class T>
Expected<T, DecodeError> decodeByDom(std::string_view json)
{
    return decodeDocumentByDom<T>(json);
}

} // namespace detail

// Parses `json` and decodes the whole document as a `T`.
template<class T>
Expected<T, DecodeError> decode(std::string_view json)
{
    return detail::decodeDocument<T>(json);
}

// As above, without copying input that already carries simdjson's padding.
template<class T>
Expected<T, DecodeError> decode(simdjson::padded_string_view json)
{
    return detail::decodeDocument<T>(json);
}

// Appends `value` to `writer`; the writer fails when a number is not finite.
template<EncodableValue T>
void encodeTo(json::JsonWriter &writer, const T &value)
{
    detail::ValueCodec<T>::encode(writer, value);
}

// The compact JSON text of `value`, or no value when a number in it is not finite.
template<EncodableValue T>
std::optional<std::string> encode(const T &value)
{
    json::JsonWriter writer;
    encodeTo(writer, value);
    return writer.finish();
}

} // namespace fenlark::records
