#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::snapshots {

// The file name of a snapshot key: every user-perceived character that is neither a letter
// nor a number (Unicode properties), nor "." nor "-", becomes one "_"; then ".json". Keys
// that differ only in replaced characters share a file.
std::string snapshotFileName(std::string_view key);

// A snapshot file name split into its key family and a trailing date suffix, for keys that
// end in one or more month or day keys ("analytics.dashboard.2025-03",
// "cashflow.month.2025-03.2025-03-31"). Suffixes of one family compare by date as text.
struct SnapshotFamilyName
{
    std::string_view family; // "analytics.dashboard"
    std::string_view suffix; // "2025-03"
};

// No value for a name that is not a snapshot file or carries no date suffix.
std::optional<SnapshotFamilyName> snapshotFamilyName(std::string_view fileName);

} // namespace fenlark::snapshots
