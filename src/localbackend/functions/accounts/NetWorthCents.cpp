#include "localbackend/functions/accounts/NetWorthCents.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/AccountSums.h"
#include "localbackend/store/projections/PeriodSums.h"

#include <QByteArray>
#include <QDate>

#include <algorithm>

namespace fenlark::localbackend {

namespace {

// The sums come in account order, each account's run together: the last one found is tried
// before a look-up, and no text is made for any of them.
class AccountRows
{
public:
    AccountRows(const QHash<QString, std::size_t> &accounts, std::size_t none)
        : m_none(none)
        , m_row(none)
    {
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
            m_rows.insert(it.key().toUtf8(), it.value());
    }

    std::size_t of(QByteArrayView account)
    {
        if (account != QByteArrayView(m_last)) {
            m_last = account.toByteArray();
            m_row = m_rows.value(m_last, m_none);
        }
        return m_row;
    }

private:
    QHash<QByteArray, std::size_t> m_rows;
    QByteArray m_last;
    std::size_t m_none, m_row;
};

} // namespace

std::optional<std::vector<qint64>> centsBetweenEnds(const LocalDocumentStore &store, const DocumentQuery &transactions,
                                                    const QHash<QString, std::size_t> &accounts, std::size_t accountCount,
                                                    const QStringList &ends)
{
    const std::size_t slots = std::size_t(ends.size());
    if (slots == 0)
        return std::nullopt;
    std::vector<qint64> cents(accountCount * slots);
    // Slot 0 is what the sums per account leave once the other slots and what came after are
    // taken away: only the days the ends span are read.
    for (const auto &sum : AccountSums::read(store, transactions)) {
        const auto i = accounts.constFind(sum.account);
        if (i == accounts.constEnd())
            continue;
        if (sum.odd > 0)
            return std::nullopt;
        cents[*i * slots] = sum.cents;
    }
    AccountRows rows(accounts, accountCount);
    bool odd = false;
    const auto take = [&](QByteArrayView account, qint64 amount, qint64 oddCount, std::size_t slot) {
        const std::size_t i = rows.of(account);
        if (i == accountCount)
            return;
        odd = odd || oddCount > 0;
        if (slot < slots)
            cents[i * slots + slot] += amount;
        cents[i * slots] -= amount;
    };
    // The days of the months an end cuts, and the whole months between, each with its slot.
    const auto split = sums::splitByMonth(ends);
    if (!split)
        return std::nullopt;
    auto cut = split->cutDays;
    const auto &slotOfMonth = split->bucketOfMonth;
    const int firstMonth = split->firstMonth;
    if (!slotOfMonth.empty()) {
        // No named account has an odd amount (its sum said so), so none of its months has one:
        // their whole cents alone, account by account.
        std::vector<QString> ids;
        std::vector<std::size_t> rowOf;
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
            if (it.value() < accountCount) {
                ids.push_back(it.key());
                rowOf.push_back(it.value());
            }
        std::vector<MonthSums::MonthCents> months;
        months.reserve(ids.size() * slotOfMonth.size());
        MonthSums::readCents(store, transactions, ids, sums::monthKeyOf(firstMonth), sums::monthKeyOf(firstMonth + int(slotOfMonth.size()) - 1),
                             months);
        for (const auto &m : months) {
            const std::size_t i = rowOf[m.account];
            const int month = m.month - firstMonth;
            // A month no slot holds whole is read by its days.
            if (month < 0 || std::size_t(month) >= slotOfMonth.size() || slotOfMonth[std::size_t(month)] < 0)
                continue;
            cents[i * slots + std::size_t(slotOfMonth[std::size_t(month)])] += m.cents;
            cents[i * slots] -= m.cents;
        }
    }
    std::vector<QByteArray> endBytes;
    endBytes.reserve(slots);
    for (const auto &end : ends)
        endBytes.push_back(end.toLatin1());
    // Each day goes to the first end on or after it; a day after the last, or none, to no slot.
    const auto byDay = [&](const DaySums::SumView &sum) {
        const auto end = std::lower_bound(endBytes.begin(), endBytes.end(), sum.period,
                                          [](const QByteArray &e, QByteArrayView day) { return QByteArrayView(e) < day; });
        take(sum.account, sum.cents, sum.odd, sum.period.isEmpty() ? slots : std::size_t(end - endBytes.begin()));
    };
    // A cut that reaches the last end is read on with what comes after it: one range less.
    if (!cut.empty() && cut.back().second == dayOfKey(ends.last())) {
        DaySums::eachFrom(store, transactions, cut.back().first.toString(u"yyyy-MM-dd"), byDay);
        cut.pop_back();
    } else {
        DaySums::eachAfter(store, transactions, ends.last(), byDay);
    }
    for (const auto &[from, to] : cut)
        DaySums::each(store, transactions, from.toString(u"yyyy-MM-dd"), to.toString(u"yyyy-MM-dd"), byDay);
    if (odd)
        return std::nullopt;
    return cents;
}

} // namespace fenlark::localbackend
