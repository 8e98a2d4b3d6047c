/*
 * Works out what a queue row shows by laying the user's edits over the item as delivered. The
 * readers look up the item's id in an override map first and fall back to the item itself, and
 * they build on each other: lines fall back to the category, which in turn depends on whether the
 * type was changed. The two writers carry the first line's category over to the category override.
 */
#include "features/inbox/queue/rules/InboxQueueState.h"

#include "backend/records/ReviewQueueItem.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QUuid>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace fenlark::inbox {

using records::ReviewQueueItem;

namespace {

// The absolute amount in "%.2f" form; an amount without exact cents reads "0.00".
std::string amountText(double amount)
{
    const std::optional<std::int64_t> cents = transactions::split::centsFromAmount(amount);
    return transactions::split::centsText(cents ? std::llabs(*cents) : 0);
}

} // namespace

std::optional<std::string> InboxQueueState::inboxCategoryId(const ReviewQueueItem &item)
{
    if (const auto category = item.proposedCategory())
        return std::string(category->id);
    return std::nullopt;
}

std::string InboxQueueState::lineId(std::string_view a, std::string_view b)
{
    // The fixed seed makes the id depend on the two texts alone, so lines rebuilt on a redraw keep
    // their ids.
    const std::uint64_t hash = qHashMulti(0, QByteArrayView(a.data(), qsizetype(a.size())),
                                          QByteArrayView(b.data(), qsizetype(b.size())));
    QByteArray bytes(16, '\0');
    // The hash goes in low byte first, and the second half is the first XOR 0x5A: a low byte of
    // 0x01 gives 0x01 at index 0 and 0x5B at index 8. It fills the 16 bytes a UUID takes but adds
    // no uniqueness.
    for (int i = 0; i < 8; ++i) {
        bytes[i] = char(quint8(hash >> (8 * i)));
        bytes[i + 8] = char(quint8(bytes[i]) ^ 0x5A);
    }
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toStdString();
}

std::string InboxQueueState::effectiveType(const ReviewQueueItem &item) const
{
    const auto it = typeOverrides.find(std::string(item.id));
    return it != typeOverrides.end() ? it->second : std::string(item.type);
}

bool InboxQueueState::typeChanged(const ReviewQueueItem &item) const
{
    // Compares values, so an override that equals the item's own type counts as unchanged.
    return effectiveType(item) != item.type.view();
}

std::optional<std::string> InboxQueueState::effectiveCategoryId(const ReviewQueueItem &item) const
{
    const auto it = categoryOverrides.find(std::string(item.id));
    if (it != categoryOverrides.end())
        return it->second;
    // The item's own category belongs to its old type, so a changed type leaves none until the
    // user picks one.
    if (typeChanged(item))
        return std::nullopt;
    return inboxCategoryId(item);
}

std::vector<CategoryLineDraft> InboxQueueState::effectiveLines(const ReviewQueueItem &item) const
{
    const std::string id(item.id);
    const auto it = lineOverrides.find(id);
    if (it != lineOverrides.end())
        return it->second;
    std::vector<CategoryLineDraft> lines;
    // A split with a single line is treated as no split and falls through to the whole amount.
    if (item.isCategorySplit.value_or(false) && item.categoryLines && item.categoryLines->size() > 1) {
        for (const auto &line : *item.categoryLines)
            lines.push_back({lineId(id, line.categoryId.view()), std::string(line.categoryId), amountText(line.amount)});
        return lines;
    }
    // The fixed word instead of the category keeps this line's id the same when its category
    // changes; an empty category id stands for none.
    lines.push_back({lineId(id, "primary"), effectiveCategoryId(item).value_or(std::string()), amountText(item.amount)});
    return lines;
}

bool InboxQueueState::isSplitOpen(const ReviewQueueItem &item) const
{
    const auto it = splitOpen.find(std::string(item.id));
    // A stored false also counts as a choice and keeps a split item closed.
    return it != splitOpen.end() ? it->second : effectiveLines(item).size() > 1;
}

void InboxQueueState::setLines(std::vector<CategoryLineDraft> lines, const std::string &itemId)
{
    // Has to run before the move below empties `lines`. An empty list is still pinned, and
    // effectiveLines then returns it as it is.
    if (!lines.empty() && !lines.front().categoryId.empty())
        categoryOverrides[itemId] = lines.front().categoryId;
    else
        categoryOverrides.erase(itemId);
    lineOverrides[itemId] = std::move(lines);
}

void InboxQueueState::applyCreatedCategory(const std::string &itemId, int lineIndex, const std::string &categoryId)
{
    const auto it = lineOverrides.find(itemId);
    // The sign is checked before the cast, which would turn -1 into a huge index.
    if (it != lineOverrides.end() && lineIndex >= 0 && std::size_t(lineIndex) < it->second.size()) {
        it->second[std::size_t(lineIndex)].categoryId = categoryId;
        if (lineIndex == 0)
            categoryOverrides[itemId] = categoryId;
    } else if (lineIndex == 0) {
        categoryOverrides[itemId] = categoryId;
    }
}

} // namespace fenlark::inbox
