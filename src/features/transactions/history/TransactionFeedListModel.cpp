/*
 * Keeps a feed's transactions and turns them into entries ready to draw. New transactions are
 * grouped into items, and rebuild() then makes one entry per item from the item, its transaction,
 * the selection, the open questions and bulk mode. Changing one of those flags or id lists reruns
 * only rebuild(), not the grouping. Items and entries share positions, so an index from the view
 * leads back to the transaction. Taps and appearing rows go out as signals carrying the
 * transaction's id, and the owner answers a toggle by handing in a new selection.
 */
#include "features/transactions/history/TransactionFeedListModel.h"

#include "backend/facade/RecordListModel.h"
#include "backend/records/BudgetTransaction.h"
#include "features/transactions/history/TransactionFeedGrouping.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QSet>
#include <QVariantMap>

namespace fenlark::transactions {

namespace {

// One drawn entry with everything its view shows.
struct FeedEntry
{
    std::string id;
    int kind = TransactionFeedListModel::Row;
    QString label;
    QString totalText;
    QString title;
    QString note;
    bool hasSplit = false;
    QString splitBreakdown;
    QString categoryName;
    QString categoryColor;
    int tint = TransactionFeedListModel::TintAccent;
    QString categoryIcon;
    QString amountText;
    bool amountIsPositive = false;
    bool isPending = false;
    bool isSelectable = true;
    bool isSelected = false;
    bool hasOpenQuestion = false;
    QVariantList tagChips; // the first two: {name, dotColor}
    int moreTagCount = 0;
    QString accessibleLabel;
    QString amountSpokenText;

    bool operator==(const FeedEntry &) const = default;
};

QString feedText(const std::string &value)
{
    return QString::fromStdString(value);
}

// Rewrites a readable colour in QColor's "#rrggbb" form, which carries no alpha; text that doesn't
// parse gives an empty string.
QString hexOrEmpty(const std::string &hex)
{
    const std::optional<QColor> color = ui::kit::colorFromHex(feedText(hex));
    return color ? color->name() : QString();
}

} // namespace

// Three layers that must change together: items index into transactions, and entries follow items
// one for one. Replacing transactions without regrouping would leave the row indexes pointing at
// the wrong records.
struct TransactionFeedListModel::State
{
    // The names are the roles the view reads, each with the function that fetches its value. The
    // last function gives an entry's identity as a view into its own id, without a copy.
    backend::RecordListModel<FeedEntry> entries{
        {{"itemId", [](const FeedEntry &e) { return QVariant(feedText(e.id)); }},
         {"kind", [](const FeedEntry &e) { return QVariant(e.kind); }},
         {"label", [](const FeedEntry &e) { return QVariant(e.label); }},
         {"totalText", [](const FeedEntry &e) { return QVariant(e.totalText); }},
         {"title", [](const FeedEntry &e) { return QVariant(e.title); }},
         {"note", [](const FeedEntry &e) { return QVariant(e.note); }},
         {"hasSplit", [](const FeedEntry &e) { return QVariant(e.hasSplit); }},
         {"splitBreakdown", [](const FeedEntry &e) { return QVariant(e.splitBreakdown); }},
         {"categoryName", [](const FeedEntry &e) { return QVariant(e.categoryName); }},
         {"categoryColor", [](const FeedEntry &e) { return QVariant(e.categoryColor); }},
         {"categoryIcon", [](const FeedEntry &e) { return QVariant(e.categoryIcon); }},
         {"tint", [](const FeedEntry &e) { return QVariant(e.tint); }},
         {"amountText", [](const FeedEntry &e) { return QVariant(e.amountText); }},
         {"amountIsPositive", [](const FeedEntry &e) { return QVariant(e.amountIsPositive); }},
         {"isPending", [](const FeedEntry &e) { return QVariant(e.isPending); }},
         {"isSelectable", [](const FeedEntry &e) { return QVariant(e.isSelectable); }},
         {"isSelected", [](const FeedEntry &e) { return QVariant(e.isSelected); }},
         {"hasOpenQuestion", [](const FeedEntry &e) { return QVariant(e.hasOpenQuestion); }},
         {"tagChips", [](const FeedEntry &e) { return QVariant(e.tagChips); }},
         {"moreTagCount", [](const FeedEntry &e) { return QVariant(e.moreTagCount); }},
         {"accessibleLabel", [](const FeedEntry &e) { return QVariant(e.accessibleLabel); }},
         {"amountSpokenText", [](const FeedEntry &e) { return QVariant(e.amountSpokenText); }}},
        [](const FeedEntry &e) { return std::string_view(e.id); }};
    std::vector<records::BudgetTransaction> transactions;
    CategoryIndex categories;
    std::vector<TransactionFeedItem> items;
};

TransactionFeedListModel::TransactionFeedListModel(QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
}

// Defined here, where State is complete, because unique_ptr must be able to delete it.
TransactionFeedListModel::~TransactionFeedListModel() = default;

QAbstractItemModel *TransactionFeedListModel::itemsModel() const
{
    return &m_state->entries;
}

QObject *TransactionFeedListModel::itemsObject() const
{
    return &m_state->entries;
}

void TransactionFeedListModel::setTransactions(std::vector<records::BudgetTransaction> transactions,
                                               const std::vector<records::BudgetCategory> &categories)
{
    // Read before the items are replaced, so that isEmptyChanged goes out only when the feed turns
    // from empty to filled or back.
    const bool wasEmpty = isEmpty();
    m_state->transactions = std::move(transactions);
    m_state->categories = transactionFeedCategoryIndex(categories);
    // Groups the stored list, not the parameter, which has been moved from by now. The items'
    // indexes refer to this stored list.
    m_state->items = buildTransactionFeedItems(m_state->transactions, m_state->categories);
    rebuild();
    if (wasEmpty != isEmpty())
        Q_EMIT isEmptyChanged();
}

void TransactionFeedListModel::setBulkMode(bool bulk)
{
    if (bulk == m_isBulkMode)
        return;
    m_isBulkMode = bulk;
    rebuild();
    Q_EMIT isBulkModeChanged();
}

void TransactionFeedListModel::setSelectedIds(const QStringList &ids)
{
    // List comparison heeds order, so the same ids in another order count as a change and rebuild
    // the entries.
    if (ids == m_selectedIds)
        return;
    m_selectedIds = ids;
    rebuild();
    Q_EMIT selectedIdsChanged();
}

void TransactionFeedListModel::setOpenQuestionIds(const QStringList &ids)
{
    if (ids == m_openQuestionIds)
        return;
    m_openQuestionIds = ids;
    rebuild();
    Q_EMIT openQuestionIdsChanged();
}

bool TransactionFeedListModel::isEmpty() const
{
    return m_state->items.empty();
}

TransactionFeedListModel::Tint TransactionFeedListModel::tintForType(const QString &type)
{
    // Matches are exact and case-sensitive; an empty or unlisted type falls through to the accent
    // tint.
    if (type == QLatin1String("Income"))
        return TintIncome;
    if (type == QLatin1String("Expense"))
        return TintExpense;
    if (type == QLatin1String("Refund/Return"))
        return TintRefund;
    if (type == QLatin1String("Transfer"))
        return TintTransfer;
    if (type == QLatin1String("Credit Card Payment"))
        return TintCardPayment;
    return TintAccent;
}

void TransactionFeedListModel::setListWidth(qreal width)
{
    // The limit itself counts as wide: 420 is wide, 419.5 is not. Resizing on one side of it emits
    // nothing.
    const bool wide = width >= kWideListWidth;
    if (wide == m_isWide)
        return;
    m_isWide = wide;
    Q_EMIT hasWideCategoryColumnChanged();
}

const records::BudgetTransaction *TransactionFeedListModel::rowTransaction(int index) const
{
    if (index < 0 || std::size_t(index) >= m_state->items.size())
        return nullptr;
    const TransactionFeedItem &item = m_state->items[std::size_t(index)];
    // Headers give null, which is how callers ignore them. The pointer leads into the stored list
    // and holds only until the next setTransactions().
    return item.kind == TransactionFeedItem::Kind::Row ? &m_state->transactions[item.row] : nullptr;
}

void TransactionFeedListModel::activate(int index)
{
    const records::BudgetTransaction *transaction = rowTransaction(index);
    if (!transaction)
        return;
    // Copied out before the signal, so a handler that replaces the transactions doesn't pull the
    // id away from later handlers.
    const QString id = feedText(transaction->id);
    if (!m_isBulkMode)
        Q_EMIT openRequested(id);
    else if (m_state->items[std::size_t(index)].isSelectable)
        Q_EMIT toggleSelectionRequested(id);
}

void TransactionFeedListModel::rowAppeared(int index)
{
    if (const records::BudgetTransaction *transaction = rowTransaction(index))
        Q_EMIT rowShown(feedText(transaction->id));
}

// Remakes every entry from the stored state, so setters must store their new value before calling
// it. It emits none of this class's own signals; the callers do that afterwards.
void TransactionFeedListModel::rebuild()
{
    // Sets keep the two lookups made for each row cheap, however many ids are selected.
    const QSet<QString> selected(m_selectedIds.cbegin(), m_selectedIds.cend());
    const QSet<QString> questions(m_openQuestionIds.cbegin(), m_openQuestionIds.cend());
    std::vector<FeedEntry> entries;
    entries.reserve(m_state->items.size());
    for (const TransactionFeedItem &item : m_state->items) {
        FeedEntry entry;
        entry.id = item.id;
        if (item.kind != TransactionFeedItem::Kind::Row) {
            entry.kind = item.kind == TransactionFeedItem::Kind::MonthHeader ? MonthHeader : DayHeader;
            // Only day labels are put in capitals: "Monday, Mar 3" becomes "MONDAY, MAR 3", while
            // "March 2025" stays as it is.
            entry.label = item.kind == TransactionFeedItem::Kind::DayHeader ? item.label.toUpper() : item.label;
            if (item.kind == TransactionFeedItem::Kind::MonthHeader)
                entry.totalText = ui::MoneyText::full(item.total);
            entries.push_back(std::move(entry));
            continue;
        }
        const records::BudgetTransaction &t = m_state->transactions[item.row];
        const QString id = feedText(t.id);
        entry.title = feedText(t.resolvedTitle());
        // A note of nothing but spaces becomes empty here, and so is left out of the spoken label
        // too.
        entry.note = feedText(t.note.value_or(std::string())).trimmed();
        // Tests presence, not text: a split without lines still counts as split.
        entry.hasSplit = item.splitBreakdown.has_value();
        entry.splitBreakdown = item.splitBreakdown.value_or(QString());
        entry.categoryName = feedText(t.category->name);
        entry.categoryColor = hexOrEmpty(t.category->color.value_or(std::string()));
        entry.categoryIcon = feedText(t.category->icon.value_or(std::string()));
        entry.tint = tintForType(feedText(t.type));
        entry.amountText = ui::MoneyText::full(t.amount);
        // Starts at half a cent, so an amount that reads as zero isn't marked positive: 0.004 is
        // not, 0.01 is.
        entry.amountIsPositive = t.amount >= 0.005;
        entry.amountSpokenText = ui::MoneyText::receivedOrSpent(t.amount);
        entry.isPending = t.isPending.value_or(false);
        entry.isSelectable = item.isSelectable;
        // Ids stay stored while bulk mode is off but mark no row; switching it on shows them
        // again.
        entry.isSelected = m_isBulkMode && selected.contains(id);
        entry.hasOpenQuestion = questions.contains(id);
        QStringList tagNames;
        // Goes through all tags although only two become chips, because the spoken label names
        // each one. Five tags give two chips, a count of 3 and five spoken names.
        for (std::size_t i = 0; i < t.tags.size(); ++i) {
            tagNames << feedText(t.tags[i]->name);
            if (i < 2)
                entry.tagChips.append(QVariantMap{{QStringLiteral("name"), feedText(t.tags[i]->name)},
                                                  {QStringLiteral("dotColor"), hexOrEmpty(t.tags[i]->color)}});
        }
        // The size is unsigned, so subtracting 2 from a shorter list would wrap round; hence the
        // test first.
        entry.moreTagCount = t.tags.size() > 2 ? int(t.tags.size() - 2) : 0;

        // Builds the one sentence a screen reader gets, in a fixed order: title, category, split,
        // amount, then whichever states apply. Optional parts are added only when present, so the
        // joined text has no gaps for them.
        QStringList spoken{entry.title, entry.categoryName};
        if (entry.hasSplit)
            spoken << QStringLiteral("split: ") + entry.splitBreakdown;
        spoken << entry.amountSpokenText;
        if (entry.isPending)
            spoken << QStringLiteral("pending");
        if (!entry.note.isEmpty())
            spoken << entry.note;
        if (!tagNames.isEmpty())
            spoken << QStringLiteral("tagged ") + tagNames.join(QStringLiteral(", "));
        if (entry.hasOpenQuestion)
            spoken << QStringLiteral("open question");
        // Mentioned only in bulk mode, as selection plays no part in a tap otherwise.
        if (m_isBulkMode && !entry.isSelectable)
            spoken << QStringLiteral("can't be selected");
        entry.accessibleLabel = spoken.join(QStringLiteral(", "));
        entries.push_back(std::move(entry));
    }
    // There is exactly one entry per item, headers included, in the same order; activate() and
    // rowAppeared() rely on this when they look up an index in items.
    m_state->entries.setRows(std::move(entries));
}

} // namespace fenlark::transactions
