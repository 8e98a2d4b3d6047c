/*
 * Supplies the comparisons and sorts behind the published lists. Plain text is compared by its
 * normalized bytes, while names go through sort keys from LocalizedNameCollator. Transactions are
 * sorted by direct comparison; categories and groups pass through stableSortByKey, which computes
 * each key once.
 */
#include "backend/calls/ListOrderings.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace fenlark::backend {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 bytes order like the scalar values they encode.
std::string nfc(std::string_view text)
{
    // When ICU reports a failure the text comes back as it was, so comparison still works, but on
    // the raw bytes.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *normalizer = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (U_FAILURE(status) || !normalizer)
        return std::string(text);
    const icu::UnicodeString normalized = normalizer->normalize(source, status);
    if (U_FAILURE(status))
        return std::string(text);
    std::string out;
    normalized.toUTF8String(out);
    return out;
}

template<class T, class Key>
void stableSortByKey(std::vector<T> &items, Key keyOf)
{
    using K = decltype(keyOf(items.front()));
    std::vector<std::pair<K, T>> keyed;
    keyed.reserve(items.size());
    for (T &item : items) {
        // The key has to be taken before the item is moved into the pair, because the move may
        // leave its strings empty.
        K key = keyOf(item);
        keyed.emplace_back(std::move(key), std::move(item));
    }
    // Only the keys are compared, so T needs no ordering of its own and equal keys keep their
    // delivered order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = std::move(keyed[i].second);
}

} // namespace

bool plainTextLess(std::string_view a, std::string_view b)
{
    // ASCII text is already in normalized form, so the bytes can be compared without calling ICU.
    if (isAscii(a) && isAscii(b))
        return a < b;
    return nfc(a) < nfc(b);
}

bool transactionsOrder(const records::BudgetTransaction &a, const records::BudgetTransaction &b)
{
    if (a.date != b.date)
        return plainTextLess(b.date, a.date);
    // The arguments are swapped to get descending order: on the same date, id "b" comes before
    // "a".
    return plainTextLess(b.id, a.id);
}

void sortByTransactionsOrder(std::vector<records::BudgetTransaction> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), transactionsOrder);
}

bool isCatchAllGroupName(std::string_view name)
{
    return records::equalsIgnoringCase(name, "other");
}

void sortByCategoriesOrder(std::vector<records::BudgetCategory> &categories, const std::string &localeId)
{
    if (categories.size() < 2)
        return;
    const LocalizedNameCollator collator(localeId);
    stableSortByKey(categories, [&collator](const records::BudgetCategory &category) {
        return std::make_pair(nfc(category.type), collator.sortKey(category.name));
    });
}

void sortByCategoryGroupsOrder(std::vector<records::BudgetCategoryGroup> &groups, const std::string &localeId)
{
    if (groups.size() < 2)
        return;
    const LocalizedNameCollator collator(localeId);
    stableSortByKey(groups, [&collator](const records::BudgetCategoryGroup &group) {
        // false sorts before true, so the flag puts catch-all groups last before any name is
        // compared.
        return std::make_pair(isCatchAllGroupName(group.name), collator.sortKey(group.name));
    });
}

} // namespace fenlark::backend
