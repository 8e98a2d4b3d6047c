#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::records::testing {

// A JSON object kept as ordered key / raw-value pairs, so that table rows can state a
// document as "the valid one, with these keys replaced, removed or added".
class RecordJson
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // A value of std::nullopt removes the key.
    using Edits = std::vector<std::pair<std::string, std::optional<std::string>>>;

    RecordJson(Entries entries)
        : m_entries(std::move(entries))
    {
    }

    RecordJson with(const Edits &edits) const
    {
        RecordJson copy = *this;
        for (const auto &[key, value] : edits) {
            auto it = copy.m_entries.begin();
            while (it != copy.m_entries.end() && it->first != key)
                ++it;
            if (!value) {
                if (it != copy.m_entries.end())
                    copy.m_entries.erase(it);
            } else if (it != copy.m_entries.end()) {
                it->second = *value;
            } else {
                copy.m_entries.emplace_back(key, *value);
            }
        }
        return copy;
    }

    std::string text() const
    {
        std::string out = "{";
        for (const auto &[key, value] : m_entries) {
            if (out.size() > 1)
                out += ',';
            out += '"' + key + "\":" + value;
        }
        return out + '}';
    }

    operator std::string() const { return text(); }

private:
    Entries m_entries;
};

inline std::string jsonArray(const std::vector<std::string> &items)
{
    std::string out = "[";
    for (const auto &item : items) {
        if (out.size() > 1)
            out += ',';
        out += item;
    }
    return out + ']';
}

} // namespace fenlark::records::testing
