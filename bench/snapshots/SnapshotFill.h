/*
 * Turns record types into filled snapshots. Filler walks a type at compile time, recursing through
 * optionals, lists and nested records until it reaches plain values, and strings are chosen from
 * the field's key. add() then writes the value to the set's cache and appends an entry whose two
 * callbacks have T built in, so the timed loops can decode or read a file without naming its type.
 */
#pragma once

// What both files of the snapshot set use to fill records and write them as snapshots.
#include "SnapshotSet.h"

#include "backend/records/NetWorthHistory.h"
#include "backend/records/RecordEnum.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RecordType.h"
#include "backend/records/Shared.h"
#include "backend/records/SharedText.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace fenlark::bench {

// Fills any record with plausible values, led by the field's JSON key; nested lists get a
// few elements.
class Filler
{
public:
    template<class T>
    void fill(T &value, std::string_view key)
    {
        // Strings are tested first because std::string also has value_type and push_back, and
        // would otherwise match the list branch below.
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, records::Text> || std::is_same_v<T, records::SharedText>) {
            value = text(key);
        } else if constexpr (std::is_same_v<T, double>) {
            // Draws whole cents, so 12345 becomes 123.45 and the range is -2500.00 to 2500.00.
            value = std::uniform_int_distribution<int>(-250000, 250000)(m_random) / 100.0;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = std::uniform_int_distribution<int>(0, 400)(m_random);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = (m_random() & 1) != 0;
        } else if constexpr (requires { value.value; value.unknownText; }) {
            const auto spellings = backendSpellings(value.value).values; // found by argument lookup
            // Picks among the known spellings only; unknownText is left as it was.
            value = spellings[m_random() % spellings.size()].first;
        } else if constexpr (records::isStdOptional<T>) {
            // Optionals always end up engaged, so no optional field is left out of the data.
            fill(value.emplace(), key);
        } else if constexpr (requires { value.edit(); value.sharesWith(value); }) {
            fill(value.edit(), key);
        } else if constexpr (requires { typename T::value_type; value.push_back(typename T::value_type{}); }) {
            // Replaces whatever length the list had; the elements inherit the list's own key.
            value.resize(3);
            for (auto &item : value)
                fill(item, key);
        } else {
            // Each field's key replaces the one passed in. A type that matches no branch above
            // must offer jsonFields(), or this does not compile.
            std::apply([&](const auto &...fields) { (fill(value.*(fields.member), fields.key), ...); },
                       T::jsonFields().fields);
        }
    }

    template<class T>
    std::vector<T> list(std::size_t count)
    {
        std::vector<T> values(count);
        for (T &value : values)
            fill(value, "");
        return values;
    }

private:
    std::string text(std::string_view key)
    {
        // The match is case-sensitive: "accountId" gets an id, "paid" does not.
        if (key == "_id" || key.ends_with("Id")) {
            static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
            std::string id(32, 'a');
            for (char &c : id)
                c = alphabet[m_random() % 36];
            return id;
        }
        // Stays within 1 to 28 and is zero-padded below, so 7 gives "2025-03-07".
        const int day = 1 + static_cast<int>(m_random() % 28);
        if (key == "date" || key.ends_with("Date") || key == "asOf")
            return "2025-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        if (key == "month" || key.ends_with("Month"))
            return "2025-03";
        static constexpr const char *words[] = {"Corner Market", "Everyday Checking", "Groceries", "Rent",
                                                "Northwind Utilities", "Coffee", "Transfer to savings"};
        return std::string(words[m_random() % 7]) + " " + std::to_string(m_random() % 10000);
    }

    // The fixed seed repeats the data from run to run. All fills share this state, so adding or
    // reordering one changes the values after it.
    std::mt19937 m_random{20250315};
};

// Writes `value` under `key` and records how the benchmark reads and decodes it.
template<class T>
void add(SnapshotSet &set, std::string key, const T &value)
{
    set.cache->write(value, key);
    set.files.push_back({key,
                         [](const simdjson::padded_string &json) {
                             // The area's compiled codec, as the cache's reads use it.
                             std::string error;
                             return records::recordType<T>().decode(std::string_view(json.data(), json.size()), true, error) != nullptr;
                         },
                         [key](snapshots::OfflineSnapshotCache &c, int &pending) {
                             // `pending` is held by reference, so the caller's counter must
                             // outlive every delivery.
                             c.read<T>(key, [&pending](std::optional<T> v) {
                                 // A missing snapshot ends the run; returning without the
                                 // decrement would leave the caller waiting forever.
                                 if (!v)
                                     std::abort();
                                 --pending;
                             });
                         }});
}

// The stores' snapshots, written after the facade's: the net worth history filled beforehand,
// then seven lists.
void addStoreSnapshots(SnapshotSet &set, Filler &f, const records::NetWorthHistory &netWorth);

} // namespace fenlark::bench
