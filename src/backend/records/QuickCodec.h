#pragma once

// Included by RecordCodec.h only, after the value codecs it reads alike.

#include "backend/records/QuickReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <cstdint>
#include <optional>
#include <string_view>

// The quick reading of a document: values are read on demand, straight from the reader's index
// of the text, with no DOM built first. It gives an answer only where the DOM reading would give
// the very same one: it reads and checks every value, those of unknown keys too, and takes any
// error or doubt (a failed decode, an unchecked escape, deep nesting, text after the root) as
// "not decided", after which the DOM reading decides as it always has, errors included.

namespace fenlark::records::detail {

// The primary template (RecordCodec.h): types the quick reading does not know, such as those with
// a codec of their own, are read by the DOM reading alone.

template<>
struct QuickCodec<std::string>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, std::string &out, QuickReader &)
    {
        std::string_view text;
        if (!quickText(value, text))
            return false;
        if (text.size() <= out.capacity())
            out.assign(text.data(), text.size());
        else
            out = std::string(text.data(), text.size());
        return true;
    }
};

template<>
struct QuickCodec<Text>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, Text &out, QuickReader &)
    {
        std::string_view text;
        if (!quickText(value, text))
            return false;
        out.assign(text);
        return true;
    }
};

template<>
struct QuickCodec<SharedText>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, SharedText &out, QuickReader &)
    {
        std::string_view text;
        if (!quickText(value, text))
            return false;
        out = internedText(text);
        return true;
    }
};

template<>
struct QuickCodec<double>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, double &out, QuickReader &)
    {
        // Read as the DOM reads a number (an integer beyond 64 bits fails both), then widened
        // as its get_double() widens.
        od::number number;
        if (!quickNumber(value, number))
            return false;
        out = number.as_double();
        return true;
    }
};

template<>
struct QuickCodec<std::int64_t>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, std::int64_t &out, QuickReader &)
    {
        od::number number;
        if (!quickNumber(value, number))
            return false;
        switch (number.get_number_type()) {
        case od::number_type::signed_integer: out = number.get_int64(); return true;
        case od::number_type::floating_point_number: {
            const double whole = number.get_double();
            if (std::trunc(whole) != whole || whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
                return false;
            out = static_cast<std::int64_t>(whole);
            return true;
        }
        default: return false;
        }
    }
};

template<>
struct QuickCodec<bool>
{
    static constexpr bool supported = true;
    static bool read(od::value &value, bool &out, QuickReader &) { return value.get_bool().get(out) == simdjson::SUCCESS; }
};

template<SpelledEnum E>
struct QuickCodec<E>
{
    static constexpr bool supported = GenericCoded<E>;
    static bool read(od::value &value, E &out, QuickReader &)
    {
        std::string_view text;
        if (!quickText(value, text))
            return false;
        out = fromSpelling<E>(text);
        return true;
    }
};

template<SpelledEnum E>
struct QuickCodec<Spelled<E>>
{
    static constexpr bool supported = GenericCoded<Spelled<E>>;
    static bool read(od::value &value, Spelled<E> &out, QuickReader &)
    {
        std::string_view text;
        if (!quickText(value, text))
            return false;
        out = Spelled<E>::read(text);
        return true;
    }
};

template<class T>
struct QuickCodec<std::vector<T>>
{
    static constexpr bool supported = GenericCoded<std::vector<T>> && QuickCodec<T>::supported;
    static bool read(od::value &value, std::vector<T> &out, QuickReader &reader)
    {
        od::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS)
            return false;
        return readArray(array, out, reader);
    }
    static bool readArray(od::array &array, std::vector<T> &out, QuickReader &reader)
    {
        if (!reader.enter())
            return false;
        out.clear();
        // Lists of records come in pages of much the same size: room for as many as the thread's
        // last such list held spares moving large records as the list grows (the DOM reading
        // knows the count; this one would need a pass of its own).
        thread_local std::size_t lastCount = 0;
        if constexpr (JsonRecord<T>) {
            if (lastCount > 4)
                out.reserve(lastCount);
        }
        for (auto entry : array) {
            if (entry.error() != simdjson::SUCCESS || !QuickCodec<T>::read(entry.value_unsafe(), out.emplace_back(), reader))
                return false;
        }
        if constexpr (JsonRecord<T>) {
            lastCount = out.size();
            if (out.capacity() > 2 * out.size() + 8)
                out.shrink_to_fit();
        }
        reader.leave();
        return true;
    }
};

template<class T>
struct QuickCodec<std::map<std::string, T>>
{
    static constexpr bool supported = GenericCoded<std::map<std::string, T>> && QuickCodec<T>::supported;
    static bool read(od::value &value, std::map<std::string, T> &out, QuickReader &reader)
    {
        od::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS || !reader.enter())
            return false;
        out.clear();
        for (auto entry : object) {
            std::string_view key;
            if (entry.error() != simdjson::SUCCESS)
                return false;
            od::field &field = entry.value_unsafe();
            if (!QuickReader::fieldKey(field, key))
                return false;
            T item{};
            if (!QuickCodec<T>::read(field.value(), item, reader))
                return false;
            out.insert_or_assign(std::string(key), std::move(item));
        }
        reader.leave();
        return true;
    }
};

// A cheap hash of a shared value's text: its length and first 64 bytes, where the ids that tell
// such values apart stand.
inline std::size_t rawTextHash(std::string_view raw)
{
    std::uint64_t h = raw.size() * 0x9E3779B97F4A7C15ull;
    const std::size_t words = std::min<std::size_t>(raw.size() / 8, 8);
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word;
        std::memcpy(&word, raw.data() + i * 8, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    }
    return std::size_t(h ^ (h >> 29));
}

// The shared values this thread read lately, by the very text they were read from: the same
// text read again is the same value, valid as before, so it is taken without reading it.
template<class T>
class RawValueMemo
{
public:
    const Shared<T> *find(std::string_view raw, std::size_t hash) const
    {
        const Entry &entry = m_entries[hash % slots];
        return entry.hash == hash && entry.text == raw ? &entry.value : nullptr;
    }
    void put(std::string_view raw, std::size_t hash, const Shared<T> &value)
    {
        Entry &entry = m_entries[hash % slots];
        entry.hash = hash;
        entry.text.assign(raw);
        entry.value = value;
    }

private:
    static constexpr std::size_t slots = 64;
    struct Entry
    {
        std::size_t hash = 0;
        std::string text;
        Shared<T> value;
    };
    std::array<Entry, slots> m_entries;
};

template<class T>
RawValueMemo<T> &threadRawMemo()
{
    thread_local RawValueMemo<T> memo;
    return memo;
}

// A reader for a value read apart from its document, one per level of such reads.
od::parser &threadNestedParser(int level);

template<class T>
struct QuickCodec<Shared<T>>
{
    static constexpr bool supported = GenericCoded<Shared<T>> && QuickCodec<T>::supported;
    static bool read(od::value &value, Shared<T> &out, QuickReader &reader)
    {
        if constexpr (JsonRecord<T>) {
            od::object object;
            std::string_view raw;
            if (value.get_object().get(object) != simdjson::SUCCESS || object.raw_json().get(raw) != simdjson::SUCCESS)
                return false;
            RawValueMemo<T> &memo = threadRawMemo<T>();
            const std::size_t hash = rawTextHash(raw);
            if (const Shared<T> *held = memo.find(raw, hash)) {
                out = *held;
                return true;
            }
            T item{};
            if (!readApart(raw, item, reader))
                return false;
            out = internedValue(std::move(item));
            memo.put(raw, hash, out);
            return true;
        } else {
            T item{};
            if (!QuickCodec<T>::read(value, item, reader))
                return false;
            out = internedValue(std::move(item));
            return true;
        }
    }

private:
    // The object's text, read as a document of its own. Its document's bytes (and padding) follow
    // it, so the reader's padding is there to read.
    static bool readApart(std::string_view raw, T &item, QuickReader &outer)
    {
        thread_local int level = 0;
        struct Level
        {
            Level() { ++level; }
            ~Level() { --level; }
        } nested;
        od::document document;
        od::object object;
        QuickReader reader(outer.depth());
        const simdjson::padded_string_view text(raw.data(), raw.size(), raw.size() + simdjson::SIMDJSON_PADDING);
        return threadNestedParser(level).iterate(text).get(document) == simdjson::SUCCESS
            && document.get_object().get(object) == simdjson::SUCCESS && RecordCoding<T>::readQuick(object, item, reader)
            && document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }
};

template<class T>
struct QuickCodec<std::optional<T>>
{
    static constexpr bool supported = GenericCoded<std::optional<T>> && QuickCodec<T>::supported;
    static bool read(od::value &value, std::optional<T> &out, QuickReader &reader)
    {
        if (quickIsNull(value)) {
            out.reset();
            return quickNull(value);
        }
        return QuickCodec<T>::read(value, out.emplace(), reader);
    }
};

template<JsonRecord R>
struct QuickCodec<R>
{
    static constexpr bool supported = GenericCoded<R> && RecordCoding<R>::quickSupported();
    static bool read(od::value &value, R &out, QuickReader &reader)
    {
        od::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS)
            return false;
        return RecordCoding<R>::readQuick(object, out, reader);
    }
};

// The document as a `T`, or nothing when the DOM reading is to decide.
template<class T>
std::optional<T> readQuickly(od::parser &parser, simdjson::padded_string_view json)
{
    od::document document;
    if (parser.iterate(json).get(document) != simdjson::SUCCESS)
        return std::nullopt;
    QuickReader reader;
    std::optional<T> value;
    value.emplace();
    if constexpr (JsonRecord<T>) {
        od::object object;
        if (document.get_object().get(object) != simdjson::SUCCESS || !RecordCoding<T>::readQuick(object, *value, reader))
            return std::nullopt;
    } else {
        od::array array;
        if (document.get_array().get(array) != simdjson::SUCCESS || !QuickCodec<T>::readArray(array, *value, reader))
            return std::nullopt;
    }
    // Nothing may follow the root.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        return std::nullopt;
    return value;
}

} // namespace fenlark::records::detail
