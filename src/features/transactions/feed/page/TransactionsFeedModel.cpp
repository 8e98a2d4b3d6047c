/*
 * Flattens the builder's nested feed of months, days and rows into one list and answers a view's
 * role queries from it. An entry holds only indexes into the feed, so texts are looked up through
 * the builder on each query. After the builder refreshes, apply must run so that the entries and
 * the row lookup match the feed again. It either inserts the new tail or resets the list. The
 * summary context and the dark flag change no entries, so their setters only announce the affected
 * roles.
 */
#include "features/transactions/feed/page/TransactionsFeedModel.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/feed/rules/PillColors.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace fenlark::transactions {

namespace {

// Pairs a role with the name a QML delegate binds to. A role missing from the table below cannot
// be reached by name from QML, even if data() answers it.
struct RoleName
{
    int role;
    const char *name;
};

// The one role table behind roleNames() and data().
constexpr RoleName kRoles[] = {
    {TransactionsFeedModel::KindRole, "kind"},
    {TransactionsFeedModel::EntryIdRole, "entryId"},
    {TransactionsFeedModel::MonthKeyRole, "monthKey"},
    {TransactionsFeedModel::LabelRole, "label"},
    {TransactionsFeedModel::IsFirstInMonthRole, "isFirstInMonth"},
    {TransactionsFeedModel::IncomeTextRole, "incomeText"},
    {TransactionsFeedModel::OutflowTextRole, "outflowText"},
    {TransactionsFeedModel::NetTextRole, "netText"},
    {TransactionsFeedModel::ScopeNoteRole, "scopeNote"},
    {TransactionsFeedModel::TitleRole, "title"},
    {TransactionsFeedModel::AccountNameRole, "accountName"},
    {TransactionsFeedModel::AmountTextRole, "amountText"},
    {TransactionsFeedModel::IsInflowRole, "isInflow"},
    {TransactionsFeedModel::IsPendingRole, "isPending"},
    {TransactionsFeedModel::IsTransferRole, "isTransfer"},
    {TransactionsFeedModel::IsLinkedRole, "isLinked"},
    {TransactionsFeedModel::IsSplitRole, "isSplit"},
    {TransactionsFeedModel::PillsRole, "pills"},
    {TransactionsFeedModel::TagsRole, "tags"},
    {TransactionsFeedModel::ExtraTagTextRole, "extraTagText"},
    {TransactionsFeedModel::ChipAccessibleNameRole, "chipAccessibleName"},
    {TransactionsFeedModel::SplitAccessibleNameRole, "splitAccessibleName"},
    {TransactionsFeedModel::NoteRole, "note"},
    {TransactionsFeedModel::SplitBreakdownRole, "splitBreakdown"},
    {TransactionsFeedModel::IsSelectableRole, "isSelectable"},
};

// Gives the row texts the translation context "TransactionRow", under which their translations
// must be filed. Renaming the context would make the lookups fall back to the source text.
struct RowTr
{
    Q_DECLARE_TR_FUNCTIONS(TransactionRow)
};

} // namespace

TransactionsFeedModel::TransactionsFeedModel(const TransactionsFeedBuilder *builder, QObject *parent)
    : QAbstractListModel(parent)
    , m_builder(builder)
{
    // Without a builder the list stays empty; flatten() dereferences the builder unchecked, so its
    // callers test it first.
    if (m_builder)
        takeEntries(flatten());
}

// Replaces the entries and rebuilds the reverse table from feed row to list position, which
// entryOf() reads. One month with one day of two rows gives entries 0 to 3 and the table {2, 3}.
// It emits nothing, so once views are attached it has to run between a begin and end pair.
void TransactionsFeedModel::takeEntries(std::vector<Entry> entries)
{
    m_entries = std::move(entries);
    m_rowEntries.resize(m_builder ? m_builder->feed().rows.size() : 0);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].kind == Kind::Row && m_entries[i].index < m_rowEntries.size())
            m_rowEntries[m_entries[i].index] = std::uint32_t(i);
}

// Walks the feed in display order. Days and rows lie in flat vectors, and a parent names its
// children by first index and count: firstDay 2 with dayCount 3 covers days 2, 3 and 4. The month
// index m is stored in day and row entries too, so data() can answer the month key without
// searching.
std::vector<TransactionsFeedModel::Entry> TransactionsFeedModel::flatten() const
{
    const TransactionsFeed &feed = m_builder->feed();
    std::vector<Entry> entries;
    entries.reserve(feed.months.size() + feed.days.size() + feed.rows.size());
    for (std::uint32_t m = 0; m < feed.months.size(); ++m) {
        entries.push_back({Kind::MonthHeader, m, m});
        const FeedMonth &month = feed.months[m];
        for (std::uint32_t d = month.firstDay; d < month.firstDay + month.dayCount; ++d) {
            entries.push_back({Kind::DayHeader, d, m});
            const FeedDay &day = feed.days[d];
            for (std::uint32_t r = day.firstRow; r < day.firstRow + day.rowCount; ++r)
                entries.push_back({Kind::Row, r, m});
        }
    }
    return entries;
}

void TransactionsFeedModel::apply(TransactionsFeedBuilder::Outcome outcome)
{
    if (!m_builder || outcome == TransactionsFeedBuilder::Outcome::Unchanged)
        return;
    std::vector<Entry> entries = flatten();
    // The insert path relies on the old entries being an unchanged prefix of the new ones. If the
    // new list is shorter, that cannot hold and the code falls through to a reset.
    if (outcome == TransactionsFeedBuilder::Outcome::Appended && entries.size() >= m_entries.size()) {
        // The feed only grew at its end; the last month's totals may have moved.
        const int from = int(m_entries.size());
        if (entries.size() > m_entries.size()) {
            // The range is inclusive: growing from 40 to 55 entries inserts 40 to 54. The swap
            // happens between begin and end because rowCount() reads m_entries, and views expect
            // the old count before and the new count after.
            beginInsertRows({}, from, int(entries.size()) - 1);
            takeEntries(std::move(entries));
            endInsertRows();
        }
        // Runs even when no entry was added. Besides the totals, the "showing most recent" note
        // can move, since a month that was last may now have an older one after it.
        monthHeadersChanged();
        return;
    }
    beginResetModel();
    takeEntries(std::move(entries));
    endResetModel();
}

void TransactionsFeedModel::monthHeadersChanged()
{
    // Announces each header separately, and only the four roles computed from the month summary,
    // so delegates need not reread labels or keys.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].kind == Kind::MonthHeader)
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {IncomeTextRole, OutflowTextRole, NetTextRole, ScopeNoteRole});
}

void TransactionsFeedModel::setSummaryContext(MonthSummaryContext context)
{
    m_summaryContext = std::move(context);
    monthHeadersChanged();
}

void TransactionsFeedModel::setDark(bool dark)
{
    if (m_isDark == dark)
        return;
    m_isDark = dark;
    Q_EMIT isDarkChanged();
    // The guard avoids building a range that ends at -1 for an empty list. Pills are the one role
    // whose value depends on the dark flag.
    if (!m_entries.empty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {PillsRole});
}

std::optional<int> TransactionsFeedModel::entryOf(std::string_view transactionId) const
{
    if (!m_builder)
        return std::nullopt;
    const auto row = m_builder->rowOf(transactionId);
    if (!row)
        return std::nullopt;
    // The row index comes from the builder's current feed, but the table dates from the last
    // takeEntries(). Between a refresh and apply() the builder may know rows beyond the table, and
    // those give none.
    return *row < m_rowEntries.size() ? std::optional<int>(int(m_rowEntries[*row])) : std::nullopt;
}

QVariantMap TransactionsFeedModel::monthTexts(std::string_view monthKey) const
{
    // All six keys are present from the start, so an unknown month or a missing builder yields
    // blank texts with isFirst true, not undefined values in QML.
    QVariantMap texts{{QStringLiteral("label"), QString()},     {QStringLiteral("incomeText"), QString()},
                      {QStringLiteral("outflowText"), QString()}, {QStringLiteral("netText"), QString()},
                      {QStringLiteral("scopeNote"), QString()},   {QStringLiteral("isFirst"), true}};
    if (!m_builder)
        return texts;
    const auto &months = m_builder->feed().months;
    for (std::uint32_t m = 0; m < months.size(); ++m) {
        if (months[m].id != monthKey)
            continue;
        texts.insert(QStringLiteral("label"), months[m].label);
        texts.insert(QStringLiteral("incomeText"), monthData(m, IncomeTextRole));
        texts.insert(QStringLiteral("outflowText"), monthData(m, OutflowTextRole));
        texts.insert(QStringLiteral("netText"), monthData(m, NetTextRole));
        texts.insert(QStringLiteral("scopeNote"), monthData(m, ScopeNoteRole));
        texts.insert(QStringLiteral("isFirst"), m == 0);
        break;
    }
    return texts;
}

int TransactionsFeedModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so any valid parent must report zero rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QHash<int, QByteArray> TransactionsFeedModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleName &r : kRoles)
        names.insert(r.role, r.name);
    return names;
}

QVariant TransactionsFeedModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign or out-of-range indexes before m_entries is subscripted.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_builder)
        return {};
    const Entry &entry = m_entries[std::size_t(index.row())];
    const TransactionsFeed &feed = m_builder->feed();
    if (role == KindRole)
        return QVariant::fromValue(entry.kind);
    // Answered ahead of the switch because headers and rows alike need it: the list groups its
    // sections by this value.
    if (role == MonthKeyRole)
        return records::qstr(feed.months[entry.month].id);
    switch (entry.kind) {
    case Kind::MonthHeader:
        return monthData(entry.index, role);
    case Kind::DayHeader: {
        const FeedDay &day = feed.days[entry.index];
        if (role == EntryIdRole)
            return records::qstr(day.id);
        if (role == LabelRole)
            return day.label;
        if (role == IsFirstInMonthRole)
            return day.isFirstInMonth;
        return {};
    }
    case Kind::Row:
        return rowData(entry.index, role);
    }
    return {};
}

QVariant TransactionsFeedModel::monthData(std::uint32_t index, int role) const
{
    const TransactionsFeed &feed = m_builder->feed();
    const FeedMonth &month = feed.months[index];
    switch (role) {
    case EntryIdRole: return records::qstr(month.id);
    case LabelRole: return month.label;
    case IncomeTextRole:
    case OutflowTextRole:
    case NetTextRole:
    case ScopeNoteRole: {
        // Works on a copy because the method is const and the day must be the feed's own, whatever
        // the stored context holds in today.
        MonthSummaryContext context = m_summaryContext;
        context.today = feed.today;
        // The last month in the feed is the oldest one loaded: with three months, index 2 passes
        // true and may carry the "showing most recent" note.
        const MonthSummary summary = monthSummary(month, index + 1 == feed.months.size(), context);
        if (role == IncomeTextRole)
            return ui::MoneyText::full(summary.income);
        if (role == OutflowTextRole)
            return ui::MoneyText::full(summary.outflow);
        if (role == NetTextRole)
            return ui::MoneyText::full(summary.net);
        return summary.scopeNote.value_or(QString());
    }
    default: return {};
    }
}

QVariant TransactionsFeedModel::rowData(std::uint32_t index, int role) const
{
    // The row model is requested from the builder for each role asked, so drawing one delegate
    // calls this many times; work added here is multiplied accordingly.
    const TransactionRowModel row = m_builder->rowModel(index);
    switch (role) {
    case EntryIdRole: return row.id;
    case TitleRole: return row.title;
    case AccountNameRole: return row.accountName;
    case AmountTextRole: return row.amountText;
    case IsInflowRole: return row.isInflow;
    case IsPendingRole: return row.isPending;
    case IsTransferRole: return row.isTransfer;
    case IsLinkedRole: return row.isLinked;
    case IsSplitRole: return row.isSplit;
    case NoteRole:
    case SplitBreakdownRole: return QString();
    case IsSelectableRole: return !row.isLinked;
    // The count is of tags beyond those shown: 3 gives "+3", while 0 gives an empty text.
    case ExtraTagTextRole: return row.extraTagCount >= 1 ? RowTr::tr("+%1").arg(row.extraTagCount) : QString();
    case ChipAccessibleNameRole:
        // Names just the first pill; a row without pills leaves the category part blank instead of
        // reading from an empty list.
        return RowTr::tr("Category: %1. Change category").arg(row.pills.empty() ? QString() : row.pills.front().name);
    case SplitAccessibleNameRole: {
        QStringList names;
        for (const CategoryPillModel &pill : row.pills)
            names << pill.name;
        return names.join(QStringLiteral(", "));
    }
    case PillsRole: {
        // Text, fill and border hold a pair of colours, index 0 for light and 1 for dark. The dot
        // has a single colour for both, so it is not indexed.
        const int appearance = m_isDark ? 1 : 0;
        QVariantList pills;
        for (const CategoryPillModel &pill : row.pills) {
            QVariantMap map;
            map.insert(QStringLiteral("id"), records::qstr(pill.id));
            map.insert(QStringLiteral("name"), pill.name);
            map.insert(QStringLiteral("icon"), pill.icon.value_or(QString()));
            map.insert(QStringLiteral("text"), pill.colors->text[appearance]);
            map.insert(QStringLiteral("fill"), pill.colors->fill[appearance]);
            map.insert(QStringLiteral("border"), pill.colors->border[appearance]);
            map.insert(QStringLiteral("dot"), pill.colors->dot);
            pills.push_back(map);
        }
        return pills;
    }
    case TagsRole: {
        QVariantList tags;
        for (const auto &tag : row.tags) {
            QVariantMap map;
            map.insert(QStringLiteral("id"), records::qstr(tag.id));
            map.insert(QStringLiteral("name"), records::qstr(tag.name));
            map.insert(QStringLiteral("color"), markColor(tag.color.view()));
            tags.push_back(map);
        }
        return tags;
    }
    default: return {};
    }
}

} // namespace fenlark::transactions
