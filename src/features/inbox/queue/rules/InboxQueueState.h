#pragma once

#include "features/ledgerkit/split/rules/CategorySplit.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {
struct ReviewQueueItem;
}

namespace fenlark::inbox {

using transactions::CategoryLineDraft;

// The review queue's working state for one visit of the inbox: owned by the page and shared with
// the queue section and its rows, so that choices survive redraws and lane switches. A plain
// value, compared field by field.
struct InboxQueueState
{
    std::set<std::string> confirmedIds; // hidden at once, before the live queue drops them
    std::optional<std::string> confirmingId; // whose single confirm or transfer call runs
    bool isApprovingSelection = false;
    std::set<std::string> selectedIds; // ticked for bulk approval
    std::map<std::string, std::string> categoryOverrides;
    std::map<std::string, std::vector<CategoryLineDraft>> lineOverrides;
    std::map<std::string, std::string> typeOverrides; // a transaction type's raw value
    std::map<std::string, bool> splitOpen;

    bool operator==(const InboxQueueState &) const = default;

    // The suggested category, else the current one unless it is Uncategorized.
    static std::optional<std::string> inboxCategoryId(const records::ReviewQueueItem &item);
    // A stable id of a split line of transaction `a` for category `b`, while the app runs.
    static std::string lineId(std::string_view a, std::string_view b);

    std::string effectiveType(const records::ReviewQueueItem &item) const;
    bool typeChanged(const records::ReviewQueueItem &item) const;
    // The chosen category, else the item's own while its type is unchanged.
    std::optional<std::string> effectiveCategoryId(const records::ReviewQueueItem &item) const;
    // The lines being edited, else the item's own split, else one line of the whole amount.
    std::vector<CategoryLineDraft> effectiveLines(const records::ReviewQueueItem &item) const;
    // The user's choice, else open for an item split across categories.
    bool isSplitOpen(const records::ReviewQueueItem &item) const;

    // Pins the item's lines; the row's category follows the first line's.
    void setLines(std::vector<CategoryLineDraft> lines, const std::string &itemId);
    // A category made from a row's new-category request lands on the line it was asked for
    // (line 0 is also the row's own category); an index past the lines changes nothing.
    void applyCreatedCategory(const std::string &itemId, int lineIndex, const std::string &categoryId);
};

} // namespace fenlark::inbox
