/*
 * Decides whether a transaction matches a ledger query, in two parts: filters that must all pass,
 * and a search where one hit in text, category name, tag name or amount is enough. The static
 * TransactionsQuery methods work out everything afresh for each call, while PreparedQuery does the
 * work that depends only on the query once and then tests many rows. Both run the same helper
 * functions, so a rule changed there changes for both. Transfer flags combine the record with its
 * meta entry, which may be absent.
 */
#include "features/transactions/store/TransactionsQuery.h"

#include "backend/records/BudgetTransaction.h"
#include "backend/records/QtText.h"
#include "features/transactions/rules/SearchText.h"

#include <QString>

#include <cmath>
#include <limits>

namespace fenlark::transactions {

using records::BudgetTransaction;

namespace {

// Null means that no meta is known for the row. The pointer leads into `meta` and is valid only
// while that map lives and keeps the entry.
const TransactionRowMeta *metaOf(const BudgetTransaction &transaction, const TransactionMetaMap &meta)
{
    if (meta.empty())
        return nullptr;
    const auto found = meta.find(transaction.id);
    return found == meta.end() ? nullptr : &found->second;
}

bool isTransferType(std::string_view type)
{
    return type == "Transfer" || type == "Credit Card Payment" || type == "Loan Payment";
}

// A missing date becomes an empty text, which filtersPass reads as an open end of the range.
std::string dayText(const std::optional<QDate> &date)
{
    return date ? date->toString(Qt::ISODate).toStdString() : std::string();
}

// Every token of `needles` begins some token of `haystack`.
bool everyTokenBegins(const std::vector<std::string> &needles, const std::vector<std::string> &haystack)
{
    for (const auto &needle : needles) {
        bool found = false;
        for (const auto &token : haystack)
            if (std::string_view(token).starts_with(needle)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

bool nameStageMatches(const std::vector<std::string> &searchTokens, std::string_view name)
{
    // Without this check a search that yields no tokens would match every name, since there would
    // be nothing left to fail.
    if (searchTokens.empty())
        return false;
    const auto nameTokens = transactions::searchTokens(name);
    // Order does not matter, and two search tokens may match the same word: tokens "gro" and "fo"
    // match a name with the tokens "food" and "groceries".
    return !nameTokens.empty() && everyTokenBegins(searchTokens, nameTokens);
}

// Looks for the search inside each part on its own, so "tfl" is not found across the parts "rent"
// and "flat". The bytes are compared as they are, so the search must be in the form that
// appendLowerText gives the haystack.
bool substringStage(std::string_view search, std::string_view haystack)
{
    // The haystack's parts are separated by NUL, which a typed search never holds.
    std::size_t start = 0;
    // `<=` lets a last empty part be looked at as well; after it, start becomes size + 1 and the
    // loop ends.
    while (start <= haystack.size()) {
        const std::size_t end = std::min(haystack.find('\0', start), haystack.size());
        if (haystack.substr(start, end - start).find(search) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

bool amountStage(const std::optional<AmountSearch> &search, double amount)
{
    if (!search)
        return false;
    // The sign is dropped, so a search for 12 finds both -12.34 and 12.34.
    const double scaled = std::abs(amount) * 100;
    // Keeps llround within the range of int64, whose maximum is about 9.22e18; NaN and infinity
    // match nothing.
    if (!std::isfinite(scaled) || scaled >= 9.2e18)
        return false;
    const std::int64_t cents = std::llround(scaled);
    // With cents typed the amounts must be equal, otherwise only the whole units count: "12" is
    // 1200 and matches 1234 because both give 12, while "12.3" is 1230 and does not.
    return search->hasCents ? cents == search->cents : cents / 100 == search->cents / 100;
}

// The result points into the strings of `ids`, so that set has to outlive it unchanged.
std::unordered_set<std::string_view> viewsOf(const std::set<std::string> &ids)
{
    return {ids.begin(), ids.end()};
}

// An empty id set or date text does not narrow at all. Within one set a single hit is enough, but
// every condition that is set must pass.
bool filtersPass(const BudgetTransaction &t, TransactionTypeScope type, const TransactionsFilterState &filters,
                 const std::unordered_set<std::string_view> &accounts, const std::unordered_set<std::string_view> &categories,
                 const std::unordered_set<std::string_view> &tags, std::string_view startText, std::string_view endText,
                 const TransactionMetaMap &meta)
{
    if (type != TransactionTypeScope::All && t.type.view() != rawValue(type))
        return false;
    if (!accounts.empty() && !accounts.contains(t.account->id.view()))
        return false;
    if (!categories.empty()) {
        bool any = false;
        // A split row is judged by its lines and not by its own category. With the split flag set
        // but no lines, its own category counts, as in categoryIds.
        if (t.isCategorySplit && !t.categoryLines.empty()) {
            for (const auto &line : t.categoryLines)
                if (categories.contains(line.categoryId.view())) {
                    any = true;
                    break;
                }
        } else {
            any = categories.contains(t.category->id.view());
        }
        if (!any)
            return false;
    }
    if (!tags.empty()) {
        bool any = false;
        for (const auto &tag : t.tags)
            if (tags.contains(tag->id.view())) {
                any = true;
                break;
            }
        if (!any)
            return false;
    }
    // ISO days sort as text in calendar order: "2024-02-29" is less than "2024-03-01". This needs
    // the row's date to be a plain day too, as a time after it would make the last day greater
    // than endText.
    if (!startText.empty() && t.date.view() < startText)
        return false;
    if (!endText.empty() && t.date.view() > endText)
        return false;
    // Stands last, so the meta lookup is made only for rows that passed everything else.
    if (filters.transfersOnly && !TransactionsQuery::countsAsTransfer(t, meta))
        return false;
    return true;
}

} // namespace

// The views point into the transaction and must not outlive it. An id that occurs on several lines
// is listed several times.
std::vector<std::string_view> TransactionsQuery::categoryIds(const BudgetTransaction &transaction)
{
    std::vector<std::string_view> ids;
    if (transaction.isCategorySplit && !transaction.categoryLines.empty()) {
        ids.reserve(transaction.categoryLines.size());
        for (const auto &line : transaction.categoryLines)
            ids.push_back(line.categoryId.view());
    } else {
        ids.push_back(transaction.category->id.view());
    }
    return ids;
}

TransactionsQuery::RowFlags TransactionsQuery::rowFlags(const BudgetTransaction &transaction, const TransactionMetaMap &meta)
{
    return rowFlags(transaction, metaOf(transaction, meta));
}

TransactionsQuery::RowFlags TransactionsQuery::rowFlags(const BudgetTransaction &transaction, const TransactionRowMeta *entry)
{
    // The record's flags and the meta's are passed separately; without an entry both meta flags
    // are false, so the record decides alone.
    return rowFlags(transaction.isTransfer.value_or(false), transaction.linkedTransactionId.has_value(),
                    isTransferType(transaction.type), entry && entry->isTransfer.value_or(false),
                    entry && entry->linkedTransactionId.has_value());
}

bool TransactionsQuery::countsAsTransfer(const BudgetTransaction &transaction, const TransactionMetaMap &meta)
{
    return rowFlags(transaction, meta).isTransfer;
}

bool TransactionsQuery::isLinkedRow(const BudgetTransaction &transaction, const TransactionMetaMap &meta)
{
    return rowFlags(transaction, meta).isLinked;
}

bool TransactionsQuery::isExcludedFromInOut(const BudgetTransaction &transaction, const TransactionMetaMap &meta)
{
    return isExcludedFromInOut(transaction, isLinkedRow(transaction, meta));
}

bool TransactionsQuery::isExcludedFromInOut(const BudgetTransaction &transaction, bool isLinked)
{
    // Loan payments count as a transfer type in rowFlags, but this call passes no flag for them.
    return isExcludedFromInOut(isLinked, transaction.type == "Transfer", transaction.type == "Credit Card Payment",
                               transaction.category->isSystem.value_or(false));
}

bool TransactionsQuery::matchesFilters(const BudgetTransaction &transaction, TransactionTypeScope type,
                                       const TransactionsFilterState &filters, const TransactionMetaMap &meta)
{
    // The sets and date texts are temporaries that live until filtersPass returns, which keeps its
    // views valid. They are built again for each row, so PreparedQuery suits long lists better.
    return filtersPass(transaction, type, filters, viewsOf(filters.accountIds), viewsOf(filters.categoryIds),
                       viewsOf(filters.tagIds), dayText(filters.startDate), dayText(filters.endDate), meta);
}

std::vector<std::string> TransactionsQuery::tokens(std::string_view text)
{
    return searchTokens(text);
}

bool TransactionsQuery::tokensMatch(const std::vector<std::string> &queryTokens, std::string_view text)
{
    // No tokens match everything here, the opposite of nameStageMatches.
    if (queryTokens.empty())
        return true;
    const auto textTokens = searchTokens(text);
    if (textTokens.empty())
        return false;
    for (std::size_t i = 0; i < queryTokens.size(); ++i) {
        // Only the last token may be the beginning of a word. Tokens "whole", "fo" match "whole",
        // "foods", but "who", "foods" do not.
        const bool last = i + 1 == queryTokens.size();
        bool found = false;
        for (const auto &token : textTokens)
            if (last ? std::string_view(token).starts_with(queryTokens[i]) : token == queryTokens[i]) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

std::optional<AmountSearch> TransactionsQuery::parseAmountSearch(std::string_view text)
{
    QString cleaned;
    for (QChar c : records::qstr(text))
        if (!c.isSpace() && c != u'$' && c != u',')
            cleaned.append(c);
    // One sign is dropped because amounts are compared without theirs; a second one stays and
    // fails the digit check.
    if (cleaned.startsWith(u'-') || cleaned.startsWith(u'+'))
        cleaned.remove(0, 1);
    const QStringList pieces = cleaned.split(u'.');
    if (pieces.size() < 1 || pieces.size() > 2)
        return std::nullopt;
    const auto digitsOnly = [](const QString &piece) {
        for (QChar c : piece)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    const QString &whole = pieces[0];
    // ".5" and an empty text both end here, as the part before the point must have digits.
    if (whole.isEmpty() || !digitsOnly(whole))
        return std::nullopt;
    bool ok = false;
    const qlonglong units = whole.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    std::int64_t cents = 0;
    if (__builtin_mul_overflow(std::int64_t(units), std::int64_t(100), &cents))
        return std::nullopt;
    if (pieces.size() == 1)
        return AmountSearch{cents, false};
    const QString &fraction = pieces[1];
    if (fraction.isEmpty() || fraction.size() > 2 || !digitsOnly(fraction))
        return std::nullopt;
    // A single digit means tenths: "5" gives 50 cents, while "05" gives 5.
    const int extra = fraction.size() == 1 ? fraction.toInt() * 10 : fraction.toInt();
    // The sum can overflow although the product did not: 92233720368547758.08 is one cent above
    // the int64 maximum.
    if (__builtin_add_overflow(cents, std::int64_t(extra), &cents))
        return std::nullopt;
    return AmountSearch{cents, true};
}

bool TransactionsQuery::amountMatches(std::string_view search, double amount)
{
    return amountStage(parseAmountSearch(search), amount);
}

bool TransactionsQuery::matchesSearch(std::string_view search, const BudgetTransaction &transaction,
                                      const std::vector<std::string> &categoryNames)
{
    if (search.empty())
        return true;
    if (substringStage(search, searchHaystack(transaction)))
        return true;
    const auto tokens = searchTokens(search);
    for (const auto &name : categoryNames)
        if (nameStageMatches(tokens, name))
            return true;
    for (const auto &tag : transaction.tags)
        if (nameStageMatches(tokens, tag->name))
            return true;
    return amountMatches(search, transaction.amount);
}

void appendSearchHaystack(std::string &out, const BudgetTransaction &transaction)
{
    appendLowerText(out, transaction.description);
    const records::Text &title = transaction.resolvedTitle();
    // Compares addresses, not texts: when the resolved title is the description itself, it is not
    // added a second time.
    if (&title != &transaction.description) {
        out.push_back('\0');
        appendLowerText(out, title);
    }
    if (transaction.note && !transaction.note->empty()) {
        out.push_back('\0');
        appendLowerText(out, *transaction.note);
    }
}

std::string searchHaystack(const BudgetTransaction &transaction)
{
    std::string haystack;
    appendSearchHaystack(haystack, transaction);
    return haystack;
}

// The id sets hold views into m_query's filters, so m_query has to be initialised before them.
PreparedQuery::PreparedQuery(const TransactionsQuery &query, const std::vector<records::BudgetCategory> &categories)
    : m_query(query)
    , m_accountIds(viewsOf(m_query.filters.accountIds))
    , m_categoryIds(viewsOf(m_query.filters.categoryIds))
    , m_tagIds(viewsOf(m_query.filters.tagIds))
    , m_startText(dayText(query.filters.startDate))
    , m_endText(dayText(query.filters.endDate))
{
    // With an empty search, tokens, amount and category matches stay unset; matchesSearch accepts
    // the row before it would need them.
    if (m_query.search.empty())
        return;
    m_tokens = transactions::searchTokens(m_query.search);
    m_amount = TransactionsQuery::parseAmountSearch(m_query.search);
    // The first category listed under an id names it.
    std::unordered_set<std::string> seen;
    for (const auto &category : categories) {
        if (!seen.insert(category.id.str()).second)
            continue;
        if (nameStageMatches(m_tokens, category.name))
            m_matchingCategoryIds.insert(category.id.str());
    }
}

bool PreparedQuery::matchesFilters(const BudgetTransaction &transaction, const TransactionMetaMap &meta, bool typeChecked) const
{
    // With typeChecked the scope is replaced by All, which skips the type test, so the caller must
    // have applied the query's type already.
    return filtersPass(transaction, typeChecked ? TransactionTypeScope::All : m_query.type, m_query.filters, m_accountIds, m_categoryIds, m_tagIds, m_startText, m_endText,
                       meta);
}

bool PreparedQuery::nameMatches(std::string_view name) const
{
    // Tag names repeat across rows, so each verdict is remembered by name; the tokens are fixed
    // after construction and it cannot go stale. This const method writes to the cache, so two
    // threads must not use one PreparedQuery at the same time.
    auto found = m_tagNameMatches.find(std::string(name));
    if (found == m_tagNameMatches.end())
        found = m_tagNameMatches.emplace(std::string(name), nameStageMatches(m_tokens, name)).first;
    return found->second;
}

bool PreparedQuery::matchesText(std::string_view haystack) const
{
    return substringStage(m_query.search, haystack);
}

bool PreparedQuery::categoryNameMatches(std::string_view categoryId) const
{
    return !m_matchingCategoryIds.empty() && m_matchingCategoryIds.contains(std::string(categoryId));
}

bool PreparedQuery::matchesTagNames(const BudgetTransaction &transaction) const
{
    for (const auto &tag : transaction.tags)
        if (nameMatches(tag->name))
            return true;
    return false;
}

bool PreparedQuery::matchesNames(const BudgetTransaction &transaction) const
{
    if (!m_matchingCategoryIds.empty())
        for (std::string_view id : TransactionsQuery::categoryIds(transaction))
            if (categoryNameMatches(id))
                return true;
    return matchesTagNames(transaction);
}

bool PreparedQuery::matchesAmount(double amount) const
{
    return amountStage(m_amount, amount);
}

bool PreparedQuery::matchesSearch(const BudgetTransaction &transaction, std::string_view haystack) const
{
    // `haystack` must belong to this transaction and be built as searchHaystack builds it. The
    // tests stop at the first hit, and the amount is compared only when text and names have
    // failed.
    return m_query.search.empty() || matchesText(haystack) || matchesNames(transaction) || matchesAmount(transaction.amount);
}

} // namespace fenlark::transactions
