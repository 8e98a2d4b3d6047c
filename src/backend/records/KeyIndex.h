#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fenlark::records::detail {

// Finds a record's JSON keys through a perfect hash chosen at compile time, so a lookup costs
// one short hash and one comparison, also for the many keys a record does not list. The hash
// mixes the length with the first, middle and last bytes; key sets that collide on those fall
// back to hashing every byte.
template<std::size_t N>
class KeyIndex
{
    static_assert(N > 0 && N < 255);

public:
    static constexpr std::size_t notFound = N;

    constexpr explicit KeyIndex(const std::array<std::string_view, N> &keys)
        : m_keys(keys)
    {
        // 256 slots keep even the largest record's keys sparse, so a seed without collisions
        // turns up within a few tries (which keeps the compile-time search short).
        for (const bool sampled : {true, false}) {
            if (sampled && !samplesDiffer())
                continue;
            for (std::uint32_t seed = 0x9E3779B1u; seed < 0x9E3779B1u + 2000; seed += 2) {
                if (tryLayout(sampled, seed))
                    return;
            }
        }
        throw "no perfect hash for these keys"; // fails the compile-time evaluation
    }

    // The position of `key` among the keys, or notFound.
    constexpr std::size_t find(std::string_view key) const
    {
        const std::uint8_t i = m_slots[slot(key)];
        if (i == empty || !same(key, m_keys[i]))
            return notFound;
        return i;
    }

    // Whether `key` is the key at `position`.
    constexpr bool matches(std::string_view key, std::size_t position) const { return same(key, m_keys[position]); }

private:
    static constexpr std::uint8_t empty = 0xFF;

    static constexpr std::uint32_t sampleHash(std::string_view key)
    {
        if (key.empty())
            return 0;
        const auto byte = [&key](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])); };
        return static_cast<std::uint32_t>(key.size()) ^ (byte(0) << 8) ^ (byte(key.size() / 2) << 16) ^ (byte(key.size() - 1) << 24);
    }

    static constexpr std::uint32_t fullHash(std::string_view key)
    {
        std::uint32_t h = 0x811c9dc5u;
        for (const char c : key)
            h = (h ^ static_cast<unsigned char>(c)) * 0x01000193u;
        return h;
    }

    constexpr std::uint32_t slot(std::string_view key) const
    {
        return ((m_sampled ? sampleHash(key) : fullHash(key)) * m_seed) >> 24;
    }

    constexpr bool samplesDiffer() const
    {
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t j = i + 1; j < N; ++j) {
                if (sampleHash(m_keys[i]) == sampleHash(m_keys[j]))
                    return false;
            }
        }
        return true;
    }

    constexpr bool tryLayout(bool sampled, std::uint32_t seed)
    {
        m_sampled = sampled;
        m_seed = seed;
        for (std::size_t i = 0; i < N; ++i) {
            std::uint8_t &s = m_slots[slot(m_keys[i])];
            if (s != empty) {
                clearSlots();
                return false;
            }
            s = static_cast<std::uint8_t>(i);
        }
        return true;
    }

    // Empties only the slots the keys took, far cheaper than refilling all 256.
    constexpr void clearSlots()
    {
        for (std::size_t i = 0; i < N; ++i)
            m_slots[slot(m_keys[i])] = empty;
    }

    // Compares in word-sized loads; never reads outside either text.
    static constexpr bool same(std::string_view a, std::string_view b)
    {
        if (std::is_constant_evaluated())
            return a == b;
        const std::size_t size = a.size();
        if (size != b.size())
            return false;
        const char *p = a.data();
        const char *q = b.data();
        if (size >= 8) {
            for (std::size_t i = 0; i + 8 < size; i += 8) {
                if (load<std::uint64_t>(p + i) != load<std::uint64_t>(q + i))
                    return false;
            }
            return load<std::uint64_t>(p + size - 8) == load<std::uint64_t>(q + size - 8);
        }
        if (size >= 4)
            return load<std::uint32_t>(p) == load<std::uint32_t>(q) && load<std::uint32_t>(p + size - 4) == load<std::uint32_t>(q + size - 4);
        for (std::size_t i = 0; i < size; ++i) {
            if (p[i] != q[i])
                return false;
        }
        return true;
    }

    template<class Word>
    static Word load(const char *p)
    {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    std::array<std::string_view, N> m_keys;
    bool m_sampled = true;
    std::uint32_t m_seed = 0;
    std::array<std::uint8_t, 256> m_slots = filledSlots();

    static constexpr std::array<std::uint8_t, 256> filledSlots()
    {
        std::array<std::uint8_t, 256> slots{};
        for (auto &s : slots)
            s = empty;
        return slots;
    }
};

} // namespace fenlark::records::detail
