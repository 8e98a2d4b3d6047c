#pragma once

#include "backend/records/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fenlark::backend {

// The argument map of a backend function: text keys to JSON values, written in the order
// they were set; setting a key again replaces its value.
class BackendArgs
{
public:
    BackendArgs() = default;

    // Texts, numbers, flags, lists, records; an optional without a value is null.
    template<class T>
    BackendArgs &set(std::string key, const T &value)
    {
        auto encoded = records::recordType<T>().encode(&value);
        // JSON has no place for a number that is not finite.
        return setEncoded(std::move(key), encoded ? std::move(*encoded) : std::string("null"));
    }
    // Leaves the key out when `value` has none.
    template<class T>
    BackendArgs &setIfGiven(std::string key, const std::optional<T> &value)
    {
        return value ? set(std::move(key), *value) : *this;
    }
    BackendArgs &set(std::string key, const char *text) { return set(std::move(key), std::string(text)); }
    BackendArgs &set(std::string key, int number) { return set(std::move(key), std::int64_t{number}); }
    BackendArgs &set(std::string key, const BackendArgs &object) { return setEncoded(std::move(key), object.toJson()); }
    BackendArgs &setNull(std::string key) { return setEncoded(std::move(key), "null"); }
    // A value already written as JSON (a list of argument objects).
    BackendArgs &setRaw(std::string key, std::string json) { return setEncoded(std::move(key), std::move(json)); }

    // The options of a paginated query; no cursor asks for the first page.
    static BackendArgs pagination(double numItems, const std::optional<std::string> &cursor);

    bool isEmpty() const { return m_entries.empty(); }
    // The JSON object; "{}" when empty.
    std::string toJson() const;

    bool operator==(const BackendArgs &) const = default;

private:
    BackendArgs &setEncoded(std::string key, std::string json);

    std::vector<std::pair<std::string, std::string>> m_entries; // key, encoded value
};

} // namespace fenlark::backend
