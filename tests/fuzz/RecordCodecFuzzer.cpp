/*
 * Feeds the same bytes to the decoder of one record type after another and aborts at the first
 * broken rule. For each type, check decodes the text and has checkSameAsDom compare the outcome
 * with a second, DOM-based reading. A value that was accepted is then encoded, decoded and encoded
 * again, and both texts must agree. Which comparisons apply is settled at compile time by what the
 * type supports. No state is kept between types or inputs.
 */
#include "backend/records/AccountIssue.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransactionSearchPage.h"
#include "backend/records/TransactionSearchResponse.h"
#include "backend/records/TransactionSummary.h"
#include "backend/records/TransferSuggestion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace fenlark::records;

namespace {

// Holds for a type that has an equality operator. The others are compared by their encoded text
// alone, or only by whether they decode if they can't be encoded either.
template<class T>
concept Comparable = requires(const T &a) { a == a; };

// The quick reading answers as the DOM reading does: the same error, or a value that encodes
// (and compares) the same.
template<class T>
void checkSameAsDom(std::string_view json, const fenlark::Expected<T, DecodeError> &decoded)
{
    const auto dom = detail::decodeByDom<T>(json);
    if (decoded.has_value() != dom.has_value())
        std::abort();
    if (!decoded) {
        // Both readings have failed by this point, as the test above has ruled out one failing
        // alone, so both errors can be read.
        if (!(decoded.error() == dom.error()))
            std::abort();
        return;
    }
    if constexpr (EncodableValue<T>) {
        if (encode(*decoded) != encode(*dom))
            std::abort();
    }
    if constexpr (Comparable<T>) {
        if (!(*decoded == *dom))
            std::abort();
    }
}

// Whatever decodes must encode, decode again and encode to the same text (and compare
// equal where the record has equality). A failure must name its reason.
template<class T>
void check(std::string_view json)
{
    // Decoded once and shared by both stages, so the value encoded below is the very one that was
    // compared with the DOM reading.
    const auto decoded = decode<T>(json);
    checkSameAsDom<T>(json, decoded);
    if (!decoded) {
        if (decoded.error().message().empty())
            std::abort();
        return;
    }
    if constexpr (EncodableValue<T>) {
        const auto text = encode(*decoded);
        if (!text)
            std::abort(); // decoded numbers are always finite
        const auto again = decode<T>(*text);
        // The second text is compared with the first, not with the input, since JSON can spell one
        // value in several ways, such as 1.0 and 1e0, or with different spacing.
        if (!again || encode(*again) != text)
            std::abort();
        if constexpr (Comparable<T>) {
            // Equality is tested as well as the text, so a member that the encoding dropped would
            // show here if the operator compares it.
            if (!(*again == *decoded))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A view of the fuzzer's own buffer, with no terminating null, so the decoders must go by its
    // length.
    const std::string_view json(reinterpret_cast<const char *>(data), size);
    check<TransactionPage>(json);
    check<std::optional<BudgetTransaction>>(json);
    check<TransactionSearchPage>(json);
    check<TransactionSearchResponse>(json);
    check<TransactionSummary>(json);
    check<std::vector<BudgetAccount>>(json);
    check<std::vector<AccountTrustState>>(json);
    check<std::vector<AccountIssue>>(json);
    check<std::vector<InstitutionLogo>>(json);
    check<NetWorthHistory>(json);
    check<std::vector<ImportHistoryItem>>(json);
    check<std::vector<BudgetCategoryGroup>>(json);
    check<std::vector<CategoryBudgetBreakdownItem>>(json);
    check<std::vector<BudgetRolloverMonthlySummary>>(json);
    check<ReviewQueuePage>(json);
    check<ReviewCounts>(json);
    check<std::vector<ReviewRule>>(json);
    check<std::vector<TransferSuggestion>>(json);
    check<CloseReadiness>(json);
    check<std::optional<ReconciliationDetail>>(json);
    check<std::optional<AutomaticBankCheck>>(json);
    check<std::vector<RecurringSeriesItem>>(json);
    check<std::vector<RecurringHistoryItem>>(json);
    return 0;
}
