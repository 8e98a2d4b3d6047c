/*
 * Finds the series that one series may be linked to, narrows them by a typed search and moves the
 * selection by arrow key. The functions share no state: the list from the first can go through the
 * search, and the rows that remain are what the stepping expects as shown.
 */
#include "features/recurring/rules/RecurringLinkCandidates.h"

#include "backend/calls/LocalizedNameCollator.h"
#include "backend/records/QtText.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace fenlark::recurring {

namespace {

// Composed first, so that a letter typed as one code point matches the same letter sent as a
// base and a combining accent.
QString searchForm(std::string_view text)
{
    return records::qstr(text).normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace

std::vector<records::RecurringSeriesItem>
linkCandidates(const std::optional<std::vector<records::RecurringSeriesItem>> &series,
               const records::RecurringSeriesItem &source, const std::string &localeId)
{
    if (!series)
        return {};
    const backend::LocalizedNameCollator collator(localeId);
    // The pointers refer into the caller's list, which must stay unchanged until the copies are
    // made below. Sorting pairs of key and pointer works out each sort key once and moves no whole
    // series.
    std::vector<std::pair<std::string, const records::RecurringSeriesItem *>> keyed;
    for (const auto &s : *series) {
        if (s.id == source.id || s.direction != source.direction || s.lifecycle
            || !records::isTrackedRecurringStatus(s.status))
            continue;
        keyed.emplace_back(collator.sortKey(s.displayName), &s);
    }
    // Compares the keys alone; the stable sort is what keeps equal names in list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<records::RecurringSeriesItem> out;
    out.reserve(keyed.size());
    for (const auto &entry : keyed)
        out.push_back(*entry.second);
    return out;
}

bool matchesLinkSearch(std::string_view name, std::string_view search)
{
    const std::string_view trimmed = records::trimmedWhitespaceAndNewlines(search);
    return trimmed.empty() || searchForm(name).contains(searchForm(trimmed));
}

std::vector<records::RecurringSeriesItem> searchedLinkCandidates(const std::vector<records::RecurringSeriesItem> &candidates,
                                                                 std::string_view search)
{
    std::vector<records::RecurringSeriesItem> out;
    for (const auto &candidate : candidates)
        if (matchesLinkSearch(candidate.displayName, search))
            out.push_back(candidate);
    return out;
}

std::optional<std::string> steppedLinkTarget(const std::vector<records::RecurringSeriesItem> &shown,
                                             const std::optional<std::string> &targetId, int step)
{
    if (shown.empty())
        return std::nullopt;
    const int count = int(shown.size());
    // A target that the search has hidden is not found here and counts as no selection.
    const auto selected = std::find_if(shown.begin(), shown.end(),
                                       [&](const auto &s) { return targetId && s.id.view() == *targetId; });
    int next = 0;
    // The remainder of a negative number is negative in C++, hence the added count: with 3 rows, a
    // step of -1 from row 0 gives -1, then 2, the last row.
    if (selected != shown.end())
        next = ((int(selected - shown.begin()) + step) % count + count) % count;
    else
        next = step > 0 ? 0 : count - 1;
    return shown[std::size_t(next)].id.str();
}

} // namespace fenlark::recurring
