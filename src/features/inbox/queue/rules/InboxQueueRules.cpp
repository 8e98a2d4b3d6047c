/*
 * Works out, from a queue item and the visit's state, what the review queue shows and what it
 * sends. The lists narrow in steps: visibleItems feeds readyItems, whose result feeds
 * selectedReadyItems, reviewGroup and selectAllReady, and the counts of those lists drive the bulk
 * texts and the check state. For a single item, confirmRequest settles type and category or
 * refuses, and confirmReceipt then words the outcome from that same request. The functions keep
 * nothing between calls and hand new selections back instead of changing the state. The last part
 * holds a colour mix in Oklab and the flag badges.
 */
#include "features/inbox/queue/rules/InboxQueueRules.h"

#include "backend/records/QtText.h"
#include "backend/records/TextMatching.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace fenlark::inbox::queue {

using records::qstr;

namespace {

// Gives the free functions here a tr() in the "InboxQueue" context, the same context flagBadges
// names by hand.
struct QueueTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxQueue)
};

// Only the presence of a key counts, so an override holding an empty value is still an override.
bool hasEntry(const auto &map, const std::string &id)
{
    return map.find(id) != map.end();
}

// The receipt's and the transfer's name: a merchant with text (untrimmed), else the description.
std::string receiptName(const ReviewQueueItem &item)
{
    // Trimming only decides whether the merchant is used: "  " falls through to the description,
    // while " Cafe " is returned with its spaces.
    if (item.merchantName && !records::trimmedWhitespaceAndNewlines(*item.merchantName).empty())
        return std::string(*item.merchantName);
    return std::string(item.description);
}

} // namespace

std::vector<ReviewQueueItem> visibleItems(const std::vector<ReviewQueueItem> &pending, const InboxQueueState &state)
{
    std::vector<ReviewQueueItem> visible;
    // The views point into the ids held by `pending`, which stays unchanged during the loop. Views
    // into `visible` would not do, since its items move as it grows.
    std::set<std::string_view> seen;
    for (const ReviewQueueItem &item : pending) {
        if (state.confirmedIds.count(std::string(item.id)) || !seen.insert(item.id.view()).second)
            continue;
        visible.push_back(item);
    }
    return visible;
}

bool isReady(const ReviewQueueItem &item, const InboxQueueState &state)
{
    const std::string id(item.id);
    // A missing isPending reads as posted and a missing isCategorySplit as not split. Any override
    // makes the item not ready, even one that repeats the suggested category, because only its
    // presence is tested.
    return item.proposedCategory() && !item.isPending.value_or(false) && item.hasOnlySoftReviewFlags()
        && !item.isCategorySplit.value_or(false) && !hasEntry(state.typeOverrides, id)
        && !hasEntry(state.categoryOverrides, id) && !hasEntry(state.lineOverrides, id);
}

std::vector<ReviewQueueItem> readyItems(const std::vector<ReviewQueueItem> &visible, const InboxQueueState &state)
{
    std::vector<ReviewQueueItem> ready;
    std::copy_if(visible.begin(), visible.end(), std::back_inserter(ready),
                 [&](const ReviewQueueItem &item) { return isReady(item, state); });
    return ready;
}

std::vector<ReviewQueueItem> selectedReadyItems(const std::vector<ReviewQueueItem> &ready, const InboxQueueState &state)
{
    std::vector<ReviewQueueItem> selected;
    std::copy_if(ready.begin(), ready.end(), std::back_inserter(selected),
                 [&](const ReviewQueueItem &item) { return state.selectedIds.count(std::string(item.id)) > 0; });
    return selected;
}

std::size_t bulkCap(std::size_t readyCount)
{
    // 12 ready items give a cap of 12, 130 give 100.
    return std::min(readyCount, kBulkLimit);
}

std::vector<std::string> reviewGroup(const ReviewQueueItem &item, const std::vector<ReviewQueueItem> &ready)
{
    std::vector<std::string> group;
    // Absent keys compare equal to each other, so without this return an item with no key would be
    // grouped with every other keyless one.
    if (!item.reviewGroupKey)
        return group;
    for (const ReviewQueueItem &other : ready) {
        if (other.reviewGroupKey == item.reviewGroupKey)
            group.emplace_back(other.id);
    }
    return group;
}

bool opensReviewGroup(const ReviewQueueItem &item, const std::vector<std::string> &group)
{
    // The group holds ready items only, so an item that is not ready can have a group but is never
    // its front, and the hint stays with the first ready member.
    return group.size() >= 2 && group.front() == item.id.view();
}

std::set<std::string> selectAllReady(const std::vector<ReviewQueueItem> &ready, const InboxQueueState &state)
{
    const std::size_t selected = selectedReadyItems(ready, state).size();
    const std::size_t cap = bulkCap(ready.size());
    // Counts are compared, not ids: with 130 ready, any 100 ticked items clear the selection,
    // while 40 ticked are replaced by the first 100.
    if (selected >= 1 && selected == cap)
        return {};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < cap; ++i)
        ids.emplace(ready[i].id);
    return ids;
}

std::set<std::string> selectGroup(const std::vector<std::string> &group)
{
    // The minimum also keeps the end iterator inside the vector: a group of 3 yields 3 ids, one of
    // 140 yields its first 100.
    return {group.begin(), group.begin() + std::ptrdiff_t(std::min(group.size(), kBulkLimit))};
}

CheckState bulkCheckState(std::size_t selectedReady, std::size_t readyCount)
{
    // Zero has to be tested first: with nothing ready the cap is 0 as well, and the comparison
    // below would answer On.
    if (selectedReady == 0)
        return CheckState::Off;
    // With 130 ready, 100 ticked is On and 99 is Mixed.
    return selectedReady == bulkCap(readyCount) ? CheckState::On : CheckState::Mixed;
}

QString bulkEmphasis(std::size_t selectedReady)
{
    return selectedReady == 0 ? QString() : QueueTr::tr("%1 selected").arg(selectedReady);
}

QString bulkText(std::size_t selectedReady, std::size_t readyCount)
{
    // Switches at the same count as bulkEmphasis, since this text follows it; that is why it
    // starts with the separator.
    if (selectedReady >= 1)
        return QStringLiteral(" · ") + QueueTr::tr("uncheck any exceptions before approving");
    return QueueTr::tr("%1 ready to approve with their suggested category").arg(readyCount);
}

QString approveTitle(bool isApproving)
{
    return isApproving ? QueueTr::tr("Approving…") : QueueTr::tr("Approve selected");
}

bool canApprove(std::size_t selectedReady, bool isApproving)
{
    // A selection over the limit is refused, not cut down: 100 can be approved, 101 cannot.
    return !isApproving && selectedReady >= 1 && selectedReady <= kBulkLimit;
}

QString groupHintText(std::size_t groupSize)
{
    return QueueTr::tr("%1 similar payments below").arg(groupSize);
}

QString groupActionText(std::size_t groupSize)
{
    // Names the number selectGroup would take, so a group of 140 reads 100 here while
    // groupHintText still says 140.
    return QueueTr::tr("Select these %1 related payments").arg(std::min(groupSize, kBulkLimit));
}

ApprovalOutcome approvalOutcome(std::size_t sent, double confirmed)
{
    // A count beyond what was sent, or below none, is read as the nearest that can be true.
    const double whole = std::isfinite(confirmed) ? std::trunc(confirmed) : 0;
    // The clamp must come before the cast, because converting a negative or too large double to an
    // unsigned integer is undefined. With 5 sent, 7 becomes 5, -1 becomes 0 and 4.9 becomes 4; a
    // NaN was already read as 0.
    const auto count = std::size_t(std::clamp(whole, 0.0, double(sent)));
    return {QueueTr::tr("%1 transactions approved").arg(count), count == sent};
}

Expected<ConfirmRequest, ConfirmRefusal> confirmRequest(const ReviewQueueItem &item, const InboxQueueState &state)
{
    const std::string id(item.id);
    ConfirmRequest request;
    request.type = state.effectiveType(item);
    request.typeChanged = state.typeChanged(item);
    request.wasRecategorized = hasEntry(state.categoryOverrides, id);

    std::optional<std::string> categoryId;
    std::optional<std::vector<records::TransactionCategoryLine>> lines;
    // The sources are tried in order: split lines, then a category chosen in the row, then the
    // item's own. Lines that fail validation refuse the confirmation and do not fall back to the
    // next source.
    if (const auto it = state.lineOverrides.find(id); it != state.lineOverrides.end()) {
        auto validated = transactions::split::validate(it->second, item.amount);
        if (!validated)
            return Unexpected(ConfirmRefusal{QueueTr::tr("Category allocation"), QString::fromStdString(validated.error())});
        // The first line's category stands for the whole transaction. It is copied out before the
        // lines are moved, and a split of one line is sent as a plain category without
        // "categoryLines".
        categoryId = std::string(validated.value().front().categoryId);
        if (validated.value().size() >= 2)
            lines = std::move(validated.value());
    } else if (const auto chosen = state.categoryOverrides.find(id); chosen != state.categoryOverrides.end()) {
        categoryId = chosen->second;
    } else if (!request.typeChanged) {
        categoryId = InboxQueueState::inboxCategoryId(item);
    }
    // Reached without a category when, for one, the type was changed and nothing was picked: the
    // item's own category is not carried over to a new type.
    if (!categoryId)
        return Unexpected(ConfirmRefusal{QueueTr::tr("Pick a category"), QueueTr::tr("Choose a category before confirming this transaction.")});

    request.categoryId = *categoryId;
    request.args.set("transactionId", id).set("categoryId", *categoryId);
    if (lines)
        request.args.set("categoryLines", *lines);
    if (request.typeChanged)
        request.args.set("type", request.type);
    return request;
}

InboxReceipt confirmReceipt(const ReviewQueueItem &item, const ConfirmRequest &request, const std::vector<BudgetCategory> &categories)
{
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [&](const BudgetCategory &category) { return category.id == request.categoryId; });
    const QString categoryName = qstr(found != categories.end() ? found->name.view() : item.category.name.view());
    QString note;
    // A changed type outranks a changed category in the note, and every changed type other than
    // "Refund/Return" is worded as income.
    if (request.typeChanged)
        note = request.type == "Refund/Return" ? QueueTr::tr("reclassified as a refund · %1").arg(categoryName)
                                               : QueueTr::tr("reclassified as income · %1").arg(categoryName);
    else if (request.wasRecategorized)
        note = QueueTr::tr("recategorized to %1").arg(categoryName);
    else
        note = QueueTr::tr("confirmed · %1").arg(categoryName);
    return {std::string(item.id), InboxReceipt::Kind::Confirmed, receiptName(item), note.toStdString(), item.amount};
}

InboxReceipt transferReceipt(const ReviewQueueItem &item)
{
    return {std::string(item.id), InboxReceipt::Kind::Transfer, receiptName(item),
            QueueTr::tr("matched as transfer · excluded from spending").toStdString(), item.amount};
}

QString confirmedToastText(const ReviewQueueItem &item)
{
    return qstr(item.merchantName ? item.merchantName->view() : item.description.view());
}

Selection selection(bool itemIsReady, bool anyReady)
{
    if (itemIsReady)
        return Selection::Checkbox;
    return anyReady ? Selection::Spacer : Selection::None;
}

std::vector<BudgetCategory> categoryOptions(const std::vector<BudgetCategory> &categories, const std::string &effectiveType)
{
    // Every type but "Income" draws on the expense categories, "Refund/Return" included.
    const std::string_view kind = effectiveType == "Income" ? "Income" : "Expense";
    std::vector<BudgetCategory> options;
    std::copy_if(categories.begin(), categories.end(), std::back_inserter(options),
                 [&](const BudgetCategory &category) { return category.isActive && category.type == kind; });
    return options;
}

bool isSuggestedChoice(const ReviewQueueItem &item, const InboxQueueState &state)
{
    // The resulting id is compared, not how it came about, but a changed type rules the suggestion
    // out even if the ids match.
    return !state.typeChanged(item) && item.suggestedCategory
        && state.effectiveCategoryId(item) == std::string(item.suggestedCategory->id);
}

bool isBusy(const ReviewQueueItem &item, const InboxQueueState &state)
{
    // A bulk approval makes every row busy, a single confirmation only its own.
    return state.isApprovingSelection || state.confirmingId == std::string(item.id);
}

double pillWidth(double windowWidth, double rowWidth)
{
    constexpr double narrowest = 176;
    // The row is asked before the window: a 700-point row in a 1400-point window gets 176, not
    // 240. A width of 0 falls through to the window's steps.
    if (rowWidth > 0 && rowWidth < 760)
        return narrowest;
    if (windowWidth >= 1280)
        return 240;
    return windowWidth >= 1024 ? 208 : narrowest;
}

QString subtitle(const ReviewQueueItem &item, double windowWidth, bool suggestedChoice)
{
    QString text = qstr(item.account.name);
    // Both values go through one arg call, which replaces in a single pass, so a "%2" inside an
    // account name is left alone.
    if (!item.account.last4.view().empty())
        text = QueueTr::tr("%1 ···· %2").arg(text, qstr(item.account.last4));
    if (windowWidth >= 1024 && suggestedChoice && item.categorizationDecision) {
        if (const auto explanation = item.categorizationDecision->explanationText())
            text = QueueTr::tr("%1 · %2").arg(text, QString::fromStdString(*explanation));
    }
    return text;
}

QString dayLabel(const std::string &dayKey, std::chrono::system_clock::time_point now)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    if (!date.isValid())
        return QString::fromStdString(dayKey);
    // Today as the device's clock and zone have it.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return ui::DateText::dayInYear(date, QDateTime::fromMSecsSinceEpoch(millis).date());
}

QString checkboxLabel(const ReviewQueueItem &item)
{
    return QueueTr::tr("Select %1 · %2").arg(qstr(item.description), qstr(item.date));
}

QString confirmLabel(bool suggestedChoice)
{
    return suggestedChoice ? QueueTr::tr("Accept") : QueueTr::tr("Confirm");
}

QString categoryAccessibleName(const BudgetCategory *shown)
{
    return shown ? QueueTr::tr("Category: %1").arg(qstr(shown->name)) : QueueTr::tr("Choose a category");
}

QString splitSummary(std::size_t lineCount)
{
    return QueueTr::tr("Split · %1 categories").arg(lineCount);
}

namespace {

// A colour by lightness `l` and two opponent axes, `a` from green to red and `b` from blue to
// yellow. It carries no opacity.
struct Oklab
{
    double l = 0, a = 0, b = 0;
};

// Decodes an sRGB channel to linear light, which the Oklab matrices expect; 0.5 becomes about
// 0.214. Near black the curve is a straight line.
double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of toLinear. Negative values, which out-of-range mixes can produce, take the
// straight branch and so never reach std::pow, which would return NaN for them.
double toGamma(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Oklab oklab(const QColor &color)
{
    const double r = toLinear(color.redF()), g = toLinear(color.greenF()), b = toLinear(color.blueF());
    // Each row of weights sums to about 1, so white gives l, m and s of 1, hence a lightness of 1
    // with both axes at 0.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QColor fromOklab(const Oklab &c, double alpha)
{
    // Cubing undoes the cube roots taken in oklab; the two sets of matrices are inverses and must
    // change together.
    const double l = std::pow(c.l + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.l - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.l - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    // A point between two sRGB colours in Oklab can lie slightly outside sRGB, so each channel is
    // brought back to the 0 to 1 that fromRgbF accepts.
    const auto channel = [](double linear) { return std::clamp(toGamma(linear), 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s)),
                            float(channel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s)),
                            float(channel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)), float(alpha));
}

} // namespace

QColor mixPerceptual(const QColor &from, const QColor &to, double amount)
{
    const Oklab a = oklab(from), b = oklab(to);
    // Amounts outside 0 to 1 stop at the end colours. Halfway from black to white is lightness
    // 0.5, linear 0.125, and so a channel of about 0.39, not 0.5.
    const double t = std::clamp(amount, 0.0, 1.0);
    return fromOklab({a.l + (b.l - a.l) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t},
                     from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// The table only marks its texts for translation; they are looked up on each call, in the language
// then installed. Badges follow the order of the item's flags, not the table's, and a repeated
// flag repeats its badge.
QStringList flagBadges(const ReviewQueueItem &item)
{
    // The flags the app has words for; others show no badge.
    static constexpr std::pair<std::string_view, const char *> kBadges[] = {
        {"possible_duplicate", QT_TRANSLATE_NOOP("InboxQueue", "Possible duplicate")},
        {"new_merchant_large", QT_TRANSLATE_NOOP("InboxQueue", "Large, new merchant")},
        {"amount_outlier", QT_TRANSLATE_NOOP("InboxQueue", "Unusual amount")},
    };
    QStringList badges;
    if (item.flags) {
        for (const auto &flag : *item.flags) {
            for (const auto &[name, text] : kBadges)
                if (flag == name)
                    badges << QCoreApplication::translate("InboxQueue", text);
        }
    }
    return badges;
}

} // namespace fenlark::inbox::queue
