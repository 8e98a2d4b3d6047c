#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/Shared.h"
#include "backend/records/SharedText.h"
#include "backend/records/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The copies that decoded records share. Each decoding thread keeps a pool per value type:
// a value decoded again is answered with the copy already held, so a page of rows that name
// the same account holds that account once. The pool keeps its copies alive only while some
// record still holds them; those nobody else holds are dropped as it grows.

namespace fenlark::records::detail {

inline std::size_t mixHash(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template<class T>
std::size_t valueHash(const T &value);

template<class R, std::size_t... I>
std::size_t recordHash(const R &record, std::index_sequence<I...>)
{
    constexpr auto list = R::jsonFields();
    std::size_t seed = 0;
    ((seed = mixHash(seed, valueHash(record.*(std::get<I>(list.fields).member)))), ...);
    return seed;
}

template<class T>
std::size_t valueHash(const T &value)
{
    if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, SharedText> || std::is_same_v<T, std::string>)
        return std::hash<std::string_view>{}(std::string_view(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return std::hash<T>{}(value);
    else if constexpr (requires { value.value; value.unknownText; })
        return mixHash(valueHash(value.value), valueHash(value.unknownText));
    else if constexpr (isStdOptional<T>)
        return value ? mixHash(1, valueHash(*value)) : 0;
    else if constexpr (requires { typename T::value_type; value.begin(); }) {
        std::size_t seed = value.size();
        for (const auto &item : value)
            seed = mixHash(seed, valueHash(item));
        return seed;
    } else if constexpr (requires { value.get(); value.sharesWith(value); })
        return valueHash(value.get());
    else {
        static_assert(JsonRecord<T>, "a shared value is a text, a number, a list or a record");
        return recordHash(value, std::make_index_sequence<decltype(T::jsonFields())::size>{});
    }
}

template<class T>
class InternPool
{
public:
    // The held copy equal to `key`, or a new one made from it.
    template<class Key>
    std::shared_ptr<const T> intern(Key &&key, std::size_t hash)
    {
        const auto [first, last] = m_entries.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (*it->second == key)
                return it->second;
        if (m_entries.size() >= m_pruneAt)
            prune();
        auto stored = std::make_shared<const T>(std::forward<Key>(key));
        m_entries.emplace(hash, stored);
        return stored;
    }

private:
    // A copy only the pool holds cannot be handed out by anyone else meanwhile: the pool
    // belongs to this thread.
    void prune()
    {
        std::erase_if(m_entries, [](const auto &entry) { return entry.second.use_count() == 1; });
        m_pruneAt = std::max<std::size_t>(minimumPruneSize, m_entries.size() * 2);
    }

    static constexpr std::size_t minimumPruneSize = 1024;
    std::unordered_multimap<std::size_t, std::shared_ptr<const T>> m_entries;
    std::size_t m_pruneAt = minimumPruneSize;
};

template<class T>
InternPool<T> &threadPool()
{
    thread_local InternPool<T> pool;
    return pool;
}

// The shared copy of a decoded value.
template<class T>
Shared<T> internedValue(T &&value)
{
    const std::size_t hash = valueHash(value);
    return Shared<T>(threadPool<T>().intern(std::move(value), hash));
}

// The texts this thread shared lately, by a cheap hash of their length and ends: most texts that
// are shared come again and again (types, months, dates, account ids), and are found here
// before the pool is asked.
inline SharedText &recentText(std::string_view text)
{
    thread_local std::array<SharedText, 256> recent;
    std::uint64_t ends = 0;
    const std::size_t size = text.size();
    const std::size_t head = std::min<std::size_t>(size, 8);
    std::memcpy(&ends, text.data(), head);
    if (size > 8) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, text.data() + size - 8, 8);
        ends ^= tail * 0x9E3779B97F4A7C15ull;
    }
    const std::uint64_t h = (ends ^ size) * 0xFF51AFD7ED558CCDull;
    return recent[std::size_t(h >> 56)];
}

inline SharedText internedText(std::string_view text)
{
    if (text.empty())
        return {};
    SharedText &held = recentText(text);
    if (held.view() != text)
        held = SharedText(threadPool<Text>().intern(text, std::hash<std::string_view>{}(text)));
    return held;
}

} // namespace fenlark::records::detail
