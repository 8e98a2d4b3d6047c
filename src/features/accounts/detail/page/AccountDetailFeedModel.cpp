/*
 * Turns a vector of transactions into one flat list of headers and rows for a QML view. entriesOf
 * builds the complete list anew on each setTransactions call, and comparing it with the previous
 * list decides between no signal, an insert and a reset. A row keeps the index of its transaction,
 * so m_entries and m_transactions must come from the same call. Open questions live in a set of
 * their own that data() reads on demand, so they can arrive before or after the transactions they
 * concern.
 */
#include "features/accounts/detail/page/AccountDetailFeedModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/MoneyText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <map>
#include <string_view>

namespace fenlark::accounts::detail {

namespace {

// The appended "-01" makes the month a full date that QDate can parse. Text that gives no valid
// date, such as a month 13, is shown as it came.
QString monthLabel(std::string_view month)
{
    const QDate first = QDate::fromString(records::qstr(month) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return first.isValid() ? QLocale().toString(first, QStringLiteral("MMMM yyyy")) : records::qstr(month);
}

QString dayLabel(std::string_view day)
{
    const QDate date = QDate::fromString(records::qstr(day), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? QLocale().toString(date, QStringLiteral("ddd, MMM d")) : records::qstr(day);
}

// A display name of spaces alone counts as missing and falls back to the description, which is
// returned untrimmed.
QString titleOf(const records::BudgetTransaction &transaction)
{
    if (transaction.displayName) {
        const QString name = records::qstr(transaction.displayName->view()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return records::qstr(transaction.description.view());
}

} // namespace

AccountDetailFeedModel::AccountDetailFeedModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Leaves transaction at -1, which is how transactionAt tells a header from a row.
AccountDetailFeedModel::Entry AccountDetailFeedModel::header(Kind kind, QString id, QString label)
{
    Entry entry;
    entry.kind = kind;
    entry.id = std::move(id);
    entry.label = std::move(label);
    return entry;
}

// Compares each row only with the one before it and sorts nothing, so the input must already be
// grouped by day. Two rows on one day and a third on another day of the same month give month,
// day, row, row, day, row: six entries.
std::vector<AccountDetailFeedModel::Entry> AccountDetailFeedModel::entriesOf(const std::vector<records::BudgetTransaction> &transactions,
                                                                             const std::vector<records::BudgetCategory> &categories)
{
    // The household's names win over the copy a row carries, so a renamed category shows at once.
    std::map<std::string_view, std::string_view> names;
    // The map holds views into categories and serves only this call. For a repeated id, emplace
    // keeps the first name.
    for (const records::BudgetCategory &category : categories)
        names.emplace(category.id.view(), category.name.view());
    std::vector<Entry> entries;
    std::string_view month;
    std::string_view day;
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        const records::BudgetTransaction &t = transactions[i];
        const std::string_view date = t.date.view();
        // substr cuts at the end of a shorter text instead of throwing, so an incomplete date
        // still gives a group.
        const std::string_view rowDay = date.substr(0, 10);
        const std::string_view rowMonth = date.substr(0, 7);
        // An empty first date would equal the empty starting month. The i == 0 test still adds a
        // header then, which entries.back() below relies on.
        if (i == 0 || rowMonth != month) {
            month = rowMonth;
            entries.push_back(header(Kind::MonthHeader, QStringLiteral("month:") + records::qstr(rowMonth), monthLabel(rowMonth)));
        }
        // The kind test gives the first row a day header even when its date is empty and so equals
        // the starting day.
        if (entries.back().kind == Kind::MonthHeader || rowDay != day) {
            day = rowDay;
            entries.push_back(header(Kind::DayHeader, QStringLiteral("day:") + records::qstr(rowDay), dayLabel(rowDay)));
        }
        Entry row;
        row.kind = Kind::Row;
        row.id = records::qstr(t.id.view());
        row.title = titleOf(t);
        // More than one category line counts as a split even when the flag is off.
        if (t.isCategorySplit || t.categoryLines.size() > 1) {
            row.category = accountsText("Split");
        } else {
            const auto found = names.find(t.category->id.view());
            row.category = records::qstr(found != names.end() ? found->second : t.category->name.view());
        }
        row.amountText = ui::MoneyText::full(t.amount);
        // A zero amount is not an inflow.
        row.isInflow = t.amount > 0;
        row.isPending = t.isPending.value_or(false);
        row.transaction = int(i);
        entries.push_back(std::move(row));
    }
    return entries;
}

void AccountDetailFeedModel::setTransactions(const std::vector<records::BudgetTransaction> &transactions,
                                             const std::vector<records::BudgetCategory> &categories)
{
    std::vector<Entry> next = entriesOf(transactions, categories);
    // Stored before the early return, because a record can change in a field that no entry shows,
    // and transactionAt must still give the new one.
    m_transactions = transactions;
    if (next == m_entries)
        return;
    // The size test comes first so that std::equal never reads past the end of next. Entries also
    // compare their transaction index, so a transaction put in at the front shifts the rest and
    // leads to a reset.
    const bool appended = !m_entries.empty() && next.size() > m_entries.size()
                          && std::equal(m_entries.begin(), m_entries.end(), next.begin());
    if (appended) {
        // Both bounds are inclusive: growing from 5 entries to 8 announces rows 5 to 7.
        beginInsertRows({}, int(m_entries.size()), int(next.size()) - 1);
        m_entries = std::move(next);
        endInsertRows();
        return;
    }
    beginResetModel();
    m_entries = std::move(next);
    endResetModel();
}

void AccountDetailFeedModel::setOpenQuestions(const std::set<std::string> &ids)
{
    if (ids == m_openQuestions)
        return;
    // Only rows whose membership changed are signalled: going from {a, b} to {b, c} touches rows a
    // and c but not b. Ids without a row stay in the set and count once their transaction is
    // loaded.
    std::set<std::string> before = std::exchange(m_openQuestions, ids);
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const Entry &entry = m_entries[std::size_t(i)];
        if (entry.kind != Kind::Row)
            continue;
        const std::string id = entry.id.toStdString();
        if (before.contains(id) != m_openQuestions.contains(id))
            Q_EMIT dataChanged(index(i), index(i), {HasOpenQuestionRole});
    }
}

// The pointer leads into m_transactions, so it must not be kept across the next setTransactions.
const records::BudgetTransaction *AccountDetailFeedModel::transactionAt(int entry) const
{
    if (entry < 0 || entry >= int(m_entries.size()))
        return nullptr;
    const int t = m_entries[std::size_t(entry)].transaction;
    return t >= 0 && t < int(m_transactions.size()) ? &m_transactions[std::size_t(t)] : nullptr;
}

int AccountDetailFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AccountDetailFeedModel::data(const QModelIndex &index, int role) const
{
    // checkIndex also rejects a row beyond rowCount, so the lookup below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries[std::size_t(index.row())];
    switch (role) {
    case KindRole: return QVariant::fromValue(entry.kind);
    case EntryIdRole: return entry.id;
    case LabelRole: return entry.label;
    case TitleRole: return entry.title;
    case CategoryRole: return entry.category;
    case AmountTextRole: return entry.amountText;
    case IsInflowRole: return entry.isInflow;
    case IsPendingRole: return entry.isPending;
    // Looked up here rather than stored in the entry, so a changed question never makes
    // setTransactions see a different list.
    case HasOpenQuestionRole: return entry.kind == Kind::Row && m_openQuestions.contains(entry.id.toStdString());
    default: return {};
    }
}

QHash<int, QByteArray> AccountDetailFeedModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks its bindings.
    return {{KindRole, "kind"},
            {EntryIdRole, "entryId"},
            {LabelRole, "label"},
            {TitleRole, "title"},
            {CategoryRole, "category"},
            {AmountTextRole, "amountText"},
            {IsInflowRole, "isInflow"},
            {IsPendingRole, "isPending"},
            {HasOpenQuestionRole, "hasOpenQuestion"}};
}

} // namespace fenlark::accounts::detail
