/*
 * Turns a nested feed of months, days and rows into one flat item list for a QML view and keeps it
 * current with small row signals instead of model resets. setFeed builds the new list and merges
 * it into m_items. The selected and open-question ids live in two separate sets, which data looks
 * up by item key at read time. A new feed therefore leaves both sets untouched, and a change of
 * either set announces rows without altering m_items.
 */
#include "features/transactions/page/FeedListModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <unordered_map>
#include <utility>

namespace fenlark::transactions {

// Scans month by month and returns the first row whose id matches, or null when there is none. The
// pointer aims into this view's own vectors, so it is good only while the view lives and its
// months, days and rows are not changed.
const FeedRow *FeedView::row(const std::string &id) const
{
    for (const FeedMonth &month : months)
        for (const FeedDay &day : month.days)
            for (const FeedRow &candidate : day.rows)
                if (candidate.id == id)
                    return &candidate;
    return nullptr;
}

FeedListModel::FeedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int FeedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant FeedListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign or nested indexes, so the unsigned cast of the row below cannot
    // turn a negative row into a huge offset.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_items[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KindRole: return item.isRow ? QStringLiteral("row") : QStringLiteral("day");
    case KeyRole: return QString::fromStdString(item.key);
    case MonthRole: return QString::fromStdString(item.month);
    case DayLabelRole: return item.dayLabel;
    case FirstInMonthRole: return item.isFirstInMonth;
    case RowRole: return item.isRow ? rowValues(item.row) : QVariantMap();
    // Day headers report false here even if their key were in the set; the isRow test comes first.
    case SelectedRole: return item.isRow && m_selected.count(item.key) > 0;
    case OpenQuestionRole: return item.isRow && m_openQuestions.count(item.key) > 0;
    case AccessibleTitleRole:
        return item.isRow ? accessibleTitle(item.row, m_openQuestions.count(item.key) > 0) : item.dayLabel;
    default: return {};
    }
}

QHash<int, QByteArray> FeedListModel::roleNames() const
{
    return {{KindRole, "kind"},     {KeyRole, "key"},       {MonthRole, "month"},           {DayLabelRole, "dayLabel"},
            {FirstInMonthRole, "isFirstInMonth"}, {RowRole, "row"}, {SelectedRole, "isSelected"},
            {OpenQuestionRole, "hasOpenQuestion"}, {AccessibleTitleRole, "accessibleTitle"}};
}

QVariantMap FeedListModel::rowValues(const FeedRow &row)
{
    QVariantList tags;
    for (const FeedTag &tag : row.tags)
        tags.append(QVariantMap{{QStringLiteral("id"), tag.id}, {QStringLiteral("name"), tag.name},
                                {QStringLiteral("color"), tag.color}});
    QVariantList pills;
    QStringList pillNames;
    for (const FeedPill &pill : row.pills) {
        pills.append(QVariantMap{{QStringLiteral("id"), pill.id},     {QStringLiteral("name"), pill.name},
                                 {QStringLiteral("icon"), pill.icon}, {QStringLiteral("text"), pill.text},
                                 {QStringLiteral("fill"), pill.fill}, {QStringLiteral("border"), pill.border},
                                 {QStringLiteral("dot"), pill.dot}});
        pillNames << pill.name;
    }
    // front() on an empty vector is undefined, so a row without pills gets an empty name. With
    // several pills the chip takes the first one's name, while splitAccessibleName joins them all.
    const QString chipName = row.pills.empty() ? QString() : row.pills.front().name;
    // These keys are what QML reads by name, so renaming one breaks its bindings without a compile
    // error. extraTagText is "+3" for a count of 3 and empty for 0.
    return {
        {QStringLiteral("title"), row.title},
        {QStringLiteral("isPending"), row.isPending},
        {QStringLiteral("accountName"), row.accountName},
        {QStringLiteral("tags"), tags},
        {QStringLiteral("extraTagText"), row.extraTagCount >= 1 ? QStringLiteral("+%1").arg(row.extraTagCount) : QString()},
        {QStringLiteral("pills"), pills},
        {QStringLiteral("isSplit"), row.isSplit},
        {QStringLiteral("isTransfer"), row.isTransfer},
        {QStringLiteral("isLinked"), row.isLinked},
        {QStringLiteral("amountText"), row.amountText},
        {QStringLiteral("isInflow"), row.isInflow},
        {QStringLiteral("chipAccessibleName"),
         QCoreApplication::translate("TransactionRow", "Category: %1. Change category").arg(chipName)},
        {QStringLiteral("splitAccessibleName"), pillNames.join(QStringLiteral(", "))},
    };
}

// Joins the parts that apply, in a fixed order: a pending row "Coffee" with a question in account
// "Checking" reads "Coffee, pending, open question, Checking".
QString FeedListModel::accessibleTitle(const FeedRow &row, bool hasOpenQuestion)
{
    QStringList parts{row.title};
    if (row.isPending)
        parts << QCoreApplication::translate("TransactionRow", "pending");
    if (hasOpenQuestion)
        parts << QCoreApplication::translate("TransactionRow", "open question");
    parts << row.accountName;
    return parts.join(QStringLiteral(", "));
}

void FeedListModel::setFeed(const FeedView &feed)
{
    std::vector<Item> next;
    for (const FeedMonth &month : feed.months) {
        for (const FeedDay &day : month.days) {
            // The "day:" prefix keeps a day's key apart from a row id with the same text, since
            // both kinds share one key space in the merge below.
            next.push_back({"day:" + day.id, month.id, false, day.label, day.isFirstInMonth, {}});
            for (const FeedRow &row : day.rows)
                next.push_back({row.id, month.id, true, {}, false, row});
        }
    }
    // Items keep their keys across builds: one pass removes the gone, inserts the new and
    // reports the changed; an item that moved is removed and inserted again.
    std::unordered_map<std::string, std::size_t> nextIndex;
    // emplace keeps the first position if a key occurs twice in the new feed.
    for (std::size_t i = 0; i < next.size(); ++i)
        nextIndex.emplace(next[i].key, i);
    // row walks the shown list and n the new one; everything before row already equals the new
    // items before n. From A, B to B, A: B is inserted in front, A matches, then the old B at the
    // end is removed. For a moment B is listed twice.
    std::size_t row = 0;
    std::size_t n = 0;
    while (row < m_items.size() || n < next.size()) {
        if (row < m_items.size() && n < next.size() && m_items[row].key == next[n].key) {
            // Unchanged items stay silent. The signal names no roles, which tells views that any
            // role may have changed.
            if (!(m_items[row] == next[n])) {
                m_items[row] = next[n];
                const QModelIndex changed = index(static_cast<int>(row));
                Q_EMIT dataChanged(changed, changed);
            }
            ++row, ++n;
            continue;
        }
        if (row < m_items.size()) {
            const auto found = nextIndex.find(m_items[row].key);
            // The old item goes if its key is absent from the new feed or its place there has
            // already been passed. Once n reaches the end, each key that is found lies before n,
            // so leftovers are removed here and next[n] below is not read out of range.
            if (found == nextIndex.end() || found->second < n) {
                beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
                m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(row));
                endRemoveRows();
                // row stays put, because the erase has moved the following item into its place.
                continue;
            }
        }
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(row), next[n]);
        endInsertRows();
        ++row, ++n;
    }
}

// Announces the rows whose membership differs between the two sets: with before {a, b} and after
// {b, c}, rows a and c are told and b is not. Ids without an item are ignored.
void FeedListModel::changeFlag(const std::set<std::string> &before, const std::set<std::string> &after, int role)
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items[i];
        if (item.isRow && (before.count(item.key) > 0) != (after.count(item.key) > 0)) {
            const QModelIndex changed = index(static_cast<int>(i));
            Q_EMIT dataChanged(changed, changed, {role, AccessibleTitleRole});
        }
    }
}

void FeedListModel::setSelection(const std::set<std::string> &selected)
{
    if (selected == m_selected)
        return;
    // The member must hold the new set before changeFlag emits, because views call data during the
    // signal and data reads the member. The old set is kept for the comparison.
    const std::set<std::string> before = std::exchange(m_selected, selected);
    changeFlag(before, m_selected, SelectedRole);
}

void FeedListModel::setOpenQuestions(const std::set<std::string> &ids)
{
    if (ids == m_openQuestions)
        return;
    const std::set<std::string> before = std::exchange(m_openQuestions, ids);
    changeFlag(before, m_openQuestions, OpenQuestionRole);
}

} // namespace fenlark::transactions
