#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace fenlark::transactions {
struct BulkTransferResult;
struct BulkTransferUndoResult;
} // namespace fenlark::transactions

// The words of the ledger's bulk changes: what the bar says, and what the page reports after
// a bulk category update or a mark as transfers.
namespace fenlark::transactions::bulk {

// The most rows one mark as transfers may carry; the backend refuses more too.
inline constexpr std::int64_t kTransferLimit = 100;

// "3 moved to Groceries · 1 transfer skipped · 1 in sealed months": the rows the backend
// neither updated nor left for a sealed month were transfer rows.
QString categoryUpdateMessage(std::int64_t requested, std::int64_t updated, std::optional<std::int64_t> skippedSealed,
                              const QString &categoryName);

// "No transactions changed", "Marked 1 transaction as a transfer", "Marked 3 transactions as
// transfers": linked and unmatched rows count.
QString transferHeadline(const BulkTransferResult &result);
// The non-zero counts of the result joined by " · "; empty when every count is zero.
QString transferDetail(const BulkTransferResult &result);
// "Restored 3 transactions. 1 changed since, left as is. 2 in a sealed month, left as is."
QString undoSummary(const BulkTransferUndoResult &result);

// The "Marked as Transfers" alert: the result's headline, then ". " + detail + "." when the
// result has a detail.
QString transferAlertMessage(const QString &headline, const QString &detail);

// The bar: "transactions selected" (the count is drawn apart), and the line under a selection
// too large to mark as transfers (empty when it is not).
QString selectedLabel(std::int64_t count);
QString transferLimitLine(std::int64_t count);
// An error's own words, or the fallback when it has none.
QString errorText(const QString &description, const QString &fallback);

} // namespace fenlark::transactions::bulk
