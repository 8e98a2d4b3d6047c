#include "localbackend/functions/accounts/NetWorthCents.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/AccountSums.h"
#include "localbackend/store/projections/PeriodSums.h"

#include <QByteArray>
#include <QDate>

#include <algorithm>

namespace fenlark::localbackend {

namespace {

QDate dayOf(const QString &key)
{
    const qint64 julian = julianOf(key.toLatin1());
    return julian ? QDate::fromJulianDay(julian) : QDate();
}

int monthNumber(const QDate &day) { return day.year() * 12 + day.month() - 1; }

// "yyyy-MM" of a month number; -1 for any other text.
int monthNumber(QByteArrayView key)
{
    if (key.size() != 7 || key[4] != '-')
        return -1;
    int year = 0, month = 0;
    for (qsizetype i = 0; i < 7; ++i) {
        if (i == 4)
            continue;
        if (key[i] < '0' || key[i] > '9')
            return -1;
        (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (key[i] - '0');
    }
    return month >= 1 && month <= 12 ? year * 12 + month - 1 : -1;
}

QString monthText(int number) { return QString::asprintf("%04d-%02d", number / 12, number % 12 + 1); }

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
    DaySums::eachAfter(store, transactions, ends.last(), [&](const DaySums::SumView &sum) { take(sum.account, sum.cents, sum.odd, slots); });

    // The days of the months an end cuts, in as few runs of days as there are, and the whole
    // months between, each with its slot (by month number, from the first).
    std::vector<std::pair<QDate, QDate>> cut;
    std::vector<qsizetype> slotOfMonth;
    int firstMonth = 0;
    const auto addCut = [&](const QDate &from, const QDate &to) {
        if (!cut.empty() && cut.back().second.addDays(1) == from)
            cut.back().second = to;
        else
            cut.emplace_back(from, to);
    };
    QDate to = dayOf(ends.first());
    if (!to.isValid())
        return std::nullopt;
    for (qsizetype k = 1; k < ends.size(); ++k) {
        const QDate from = to.addDays(1);
        to = dayOf(ends[k]);
        if (!to.isValid())
            return std::nullopt;
        if (from > to)
            continue;
        QDate first(from.year(), from.month(), 1);
        if (first < from)
            first = first.addMonths(1);
        const QDate last = to.day() == to.daysInMonth() ? to : QDate(to.year(), to.month(), 1).addDays(-1);
        if (first > last) {
            addCut(from, to);
            continue;
        }
        if (from < first)
            addCut(from, first.addDays(-1));
        if (slotOfMonth.empty())
            firstMonth = monthNumber(first);
        slotOfMonth.resize(std::size_t(monthNumber(last) - firstMonth + 1), -1);
        std::fill(slotOfMonth.begin() + (monthNumber(first) - firstMonth), slotOfMonth.end(), k);
        if (last < to)
            addCut(last.addDays(1), to);
    }
    if (!slotOfMonth.empty()) {
        MonthSums::each(store, transactions, monthText(firstMonth), monthText(firstMonth + int(slotOfMonth.size()) - 1),
                        [&](const MonthSums::SumView &sum) {
                            const int month = monthNumber(sum.period) - firstMonth;
                            // A month no slot holds whole is read by its days.
                            if (month >= 0 && std::size_t(month) < slotOfMonth.size() && slotOfMonth[std::size_t(month)] >= 0)
                                take(sum.account, sum.cents, sum.odd, std::size_t(slotOfMonth[std::size_t(month)]));
                        });
    }
    std::vector<QByteArray> endBytes;
    endBytes.reserve(slots);
    for (const auto &end : ends)
        endBytes.push_back(end.toLatin1());
    for (const auto &[from, to] : cut) {
        DaySums::each(store, transactions, from.toString(u"yyyy-MM-dd"), to.toString(u"yyyy-MM-dd"), [&](const DaySums::SumView &sum) {
            // Each day goes to the first end on or after it.
            const auto end = std::lower_bound(endBytes.begin(), endBytes.end(), sum.period,
                                              [](const QByteArray &e, QByteArrayView day) { return QByteArrayView(e) < day; });
            take(sum.account, sum.cents, sum.odd, std::size_t(end - endBytes.begin()));
        });
    }
    if (odd)
        return std::nullopt;
    return cents;
}

} // namespace fenlark::localbackend
