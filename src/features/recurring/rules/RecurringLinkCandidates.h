#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/TextMatching.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::recurring {

// The series one series may be merged into, wherever a link is offered (the page's link panel
// and the series form's link sheet): tracked (status "confirmed" or "missed"), running (no
// lifecycle: a paused or archived series takes no new matches), of the same direction, and not
// the series itself. By name in the localized case-insensitive order; equal names keep the
// list's order. None while the list has not arrived.
std::vector<records::RecurringSeriesItem>
linkCandidates(const std::optional<std::vector<records::RecurringSeriesItem>> &series,
               const records::RecurringSeriesItem &source, const std::string &localeId = records::defaultLocaleId());

// Whether a name holds the search (trimmed of blanks and line breaks), compared in canonical
// composed form and ignoring case; accents count. A blank search matches every name.
bool matchesLinkSearch(std::string_view name, std::string_view search);

// The candidates the search keeps, in their order.
std::vector<records::RecurringSeriesItem> searchedLinkCandidates(const std::vector<records::RecurringSeriesItem> &candidates,
                                                                 std::string_view search);

// The row an arrow key selects among the shown rows: one step on from the selected row,
// wrapping at both ends; from no shown selection, the first row going down and the last going
// up. None for no rows (the key is not handled).
std::optional<std::string> steppedLinkTarget(const std::vector<records::RecurringSeriesItem> &shown,
                                             const std::optional<std::string> &targetId, int step);

} // namespace fenlark::recurring
