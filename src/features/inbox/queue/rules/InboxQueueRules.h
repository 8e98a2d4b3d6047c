#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/ReviewQueueItem.h"
#include "features/inbox/queue/rules/InboxQueueState.h"
#include "features/inbox/records/InboxReceipt.h"
#include "platform/core/Expected.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

// What the review queue decides from the live pending list and the visit's working state: which
// items show, which are ready to approve in bulk, the bulk bar's and the rows' texts, and what a
// confirmation sends and hands back.
namespace fenlark::inbox::queue {

using records::BudgetCategory;
using records::ReviewQueueItem;

// At most this many items go in one bulk approval.
inline constexpr std::size_t kBulkLimit = 100;
// "Load more" grows the pending page by this many items.
inline constexpr double kPageStep = 50;

// The pending list less the items confirmed this visit; the first copy of an id wins.
std::vector<ReviewQueueItem> visibleItems(const std::vector<ReviewQueueItem> &pending, const InboxQueueState &state);
// Approvable with its suggested category: categorized, posted, only soft flags, not split, and
// nothing chosen for it in its row.
bool isReady(const ReviewQueueItem &item, const InboxQueueState &state);
std::vector<ReviewQueueItem> readyItems(const std::vector<ReviewQueueItem> &visible, const InboxQueueState &state);
// The ready items ticked, in ready order; ticked ids that are not ready count nowhere.
std::vector<ReviewQueueItem> selectedReadyItems(const std::vector<ReviewQueueItem> &ready, const InboxQueueState &state);
std::size_t bulkCap(std::size_t readyCount);
// The ready items sharing the item's review group key, in ready order; empty without a key.
std::vector<std::string> reviewGroup(const ReviewQueueItem &item, const std::vector<ReviewQueueItem> &ready);
// The group hint stands above the first member of a group of two or more.
bool opensReviewGroup(const ReviewQueueItem &item, const std::vector<std::string> &group);

// The select-all checkbox: all ticked (up to the cap) empties the selection, else the first
// `cap` ready items replace it.
std::set<std::string> selectAllReady(const std::vector<ReviewQueueItem> &ready, const InboxQueueState &state);
// The first 100 members of a group replace the selection.
std::set<std::string> selectGroup(const std::vector<std::string> &group);

enum class CheckState { Off, Mixed, On };
CheckState bulkCheckState(std::size_t selectedReady, std::size_t readyCount);
// "3 selected" (semibold) and " · uncheck any exceptions before approving", or nothing and
// "12 ready to approve with their suggested category".
QString bulkEmphasis(std::size_t selectedReady);
QString bulkText(std::size_t selectedReady, std::size_t readyCount);
QString approveTitle(bool isApproving);
bool canApprove(std::size_t selectedReady, bool isApproving);
QString groupHintText(std::size_t groupSize);
QString groupActionText(std::size_t groupSize);

// What a bulk approval's reply means: the toast names the count the backend confirmed, and
// only when that covers every item sent are they hidden at once; a short count leaves them to
// the live queue, which drops the ones the backend did confirm.
struct ApprovalOutcome
{
    QString title;
    bool hidesSent = false;

    bool operator==(const ApprovalOutcome &) const = default;
};
ApprovalOutcome approvalOutcome(std::size_t sent, double confirmed);

// One confirmation, as the row's choices make it.
struct ConfirmRequest
{
    backend::BackendArgs args; // "transactionId", "categoryId", ["categoryLines"], ["type"]
    std::string categoryId;
    std::string type;          // the effective type
    bool typeChanged = false;
    bool wasRecategorized = false; // a category chosen in the row as the confirm began
};
// A confirmation that cannot be sent: the toast's title and sentence.
struct ConfirmRefusal
{
    QString title;
    QString message;

    bool operator==(const ConfirmRefusal &) const = default;
};
Expected<ConfirmRequest, ConfirmRefusal> confirmRequest(const ReviewQueueItem &item, const InboxQueueState &state);
// The receipt of a confirmed item; the category named from the household's list, else the
// item's own category.
InboxReceipt confirmReceipt(const ReviewQueueItem &item, const ConfirmRequest &request, const std::vector<BudgetCategory> &categories);
InboxReceipt transferReceipt(const ReviewQueueItem &item);
// The success toast's sentence: the merchant when there is one (even blank), else the description.
QString confirmedToastText(const ReviewQueueItem &item);

// The row.
enum class Selection { Checkbox, Spacer, None };
Selection selection(bool itemIsReady, bool anyReady);
// Active categories of the effective type's kind ("Income", else "Expense"), in order.
std::vector<BudgetCategory> categoryOptions(const std::vector<BudgetCategory> &categories, const std::string &effectiveType);
bool isSuggestedChoice(const ReviewQueueItem &item, const InboxQueueState &state);
bool isBusy(const ReviewQueueItem &item, const InboxQueueState &state);
// The category pill's width by the window's width, and at most the narrowest of them in a row
// under 760 points (a row beside the side column), whose title needs the room; a row width of 0
// is not known yet.
double pillWidth(double windowWidth, double rowWidth = 0);
// The account, its last four digits, and from a 1024-point window the decision's explanation
// while the suggestion stands.
QString subtitle(const ReviewQueueItem &item, double windowWidth, bool suggestedChoice);
// "Mar 4" this year, "Mar 4, 2024" another; a text that is no day stays as it is.
QString dayLabel(const std::string &dayKey, std::chrono::system_clock::time_point now);
QString checkboxLabel(const ReviewQueueItem &item);
QString confirmLabel(bool suggestedChoice);
QString categoryAccessibleName(const BudgetCategory *shown);
QString splitSummary(std::size_t lineCount);
// `from` moved `amount` (0 to 1) of the way toward `to` in the Oklab space, opacity in step.
QColor mixPerceptual(const QColor &from, const QColor &to, double amount);

// The flags' badge texts, in order; unknown flags have none.
QStringList flagBadges(const ReviewQueueItem &item);

} // namespace fenlark::inbox::queue
