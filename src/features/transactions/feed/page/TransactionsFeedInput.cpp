/*
 * Decides whether two feed inputs would give the same feed, and fills an input's search fields
 * from raw search text and the search state. The history is compared by address, size and
 * revisions instead of row by row, while the other compared fields go by value. A missing meta map
 * counts as an empty one in both the comparison and the accessor.
 */
#include "features/transactions/feed/page/TransactionsFeedInput.h"

#include "backend/records/QtText.h"
#include "features/transactions/rules/SearchText.h"

#include <QString>

namespace fenlark::transactions {

namespace {

// Null and empty maps are equal here: null against an empty map gives true, either against a map
// with one entry gives false. Only two non-empty maps at different addresses are compared by
// content.
bool sameMeta(const std::shared_ptr<const TransactionMetaMap> &a, const std::shared_ptr<const TransactionMetaMap> &b)
{
    if (a == b)
        return true;
    const bool aEmpty = !a || a->empty();
    const bool bEmpty = !b || b->empty();
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty;
    return *a == *b;
}

} // namespace

bool TransactionsFeedInput::sameAs(const TransactionsFeedInput &other) const
{
    return history.data() == other.history.data() && history.size() == other.history.size()
        && historyRevision == other.historyRevision && historyRewriteRevision == other.historyRewriteRevision
        && today == other.today && scope == other.scope && query == other.query && exactMatchIds == other.exactMatchIds
        && searchResults == other.searchResults && categories == other.categories && sameMeta(meta, other.meta);
}

const TransactionMetaMap &TransactionsFeedInput::metaMap() const
{
    // A static empty map lets the function return a reference even when meta is null. Otherwise
    // the reference points into the shared map, so it must not outlive the last owner of that map.
    static const TransactionMetaMap none;
    return meta ? *meta : none;
}

void takeSearch(TransactionsFeedInput &input, std::string_view searchText, const SearchState &search)
{
    input.query.search = preparedSearchText(searchText);
    // Both fields are cleared before the blank check, so clearing the search box also drops the
    // rows and ids of the previous search.
    input.searchResults.clear();
    input.exactMatchIds.clear();
    if (input.query.search.empty())
        return;
    if (search.results)
        input.searchResults = *search.results;
    const QString trimmed = records::qstr(searchText).trimmed();
    // The trimmed text keeps its case here, unlike the prepared query: "  Rent " matches the term
    // "Rent" but not "rent". On a mismatch the results are still taken, but the ids stay empty.
    if (search.exactMatchIds && search.resultsTerm == trimmed.toStdString())
        input.exactMatchIds = *search.exactMatchIds;
}

} // namespace fenlark::transactions
