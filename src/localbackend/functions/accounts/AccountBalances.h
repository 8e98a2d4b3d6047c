#pragma once

#include "localbackend/store/DocumentSums.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

namespace fenlark::localbackend {

struct CallContext;

// What the account functions share: days, the recorded values, and balances as days go by.
// Named: in a unity build the anonymous namespaces of several files are one.
namespace accounts {


// Today on the backend's clock.
QDate clockDay(const CallContext &ctx);
QString idOf(const QJsonObject &doc);

// A recorded value of one account at the end of its day.
struct ValueMark {
    QString day;
    QString account;
    double value = 0;
};

// The household's recorded values through `through` ("" : all), oldest first.
std::vector<ValueMark> valueMarks(const CallContext &ctx, const QString &account, const QString &through);
// Every recorded value of `accounts`, in one read through the account index, oldest first.
std::vector<ValueMark> valueMarksOf(const CallContext &ctx, std::vector<QString> accounts);

// Each account's balance as days go by: its opening balance plus its transactions, or, once a
// value is recorded, that value plus the transactions after its day. Days are fed in order.
class BalanceFold
{
public:
    explicit BalanceFold(const QList<QJsonObject> &accounts)
    {
        m_state.resize(std::size_t(accounts.size()));
        for (qsizetype i = 0; i < accounts.size(); ++i) {
            m_index.insert(idOf(accounts[i]), int(i));
            m_state[std::size_t(i)].opening = accounts[i].value(QLatin1String("openingBalance")).toDouble();
        }
    }

    int indexOf(const QString &account) const { return m_index.value(account, -1); }

    // Takes in the changes and values of every day through `day`.
    void advance(const QString &day)
    {
        for (;;) {
            const bool change = m_change != m_changes.size() && m_changes[m_change].key <= day;
            const bool mark = m_mark != m_marks.size() && m_marks[m_mark].day <= day;
            if (!change && !mark)
                return;
            // Days in order; a day's value stands after the day's transactions.
            if (change && (!mark || m_changes[m_change].key <= m_marks[m_mark].day)) {
                const auto &c = m_changes[m_change++];
                if (const int i = indexOf(c.thenKey); i >= 0)
                    m_state[std::size_t(i)].sum += c.amount;
                continue;
            }
            const auto &m = m_marks[m_mark++];
            if (const int i = indexOf(m.account); i >= 0) {
                auto &s = m_state[std::size_t(i)];
                s.anchored = true;
                s.anchor = m.value;
                s.anchorSum = s.sum;
            }
        }
    }

    double balance(int i) const
    {
        const auto &s = m_state[std::size_t(i)];
        return s.anchored ? s.anchor + (s.sum - s.anchorSum) : s.opening + s.sum;
    }

    // Changes per (day, account) and values, both oldest first.
    void feed(std::vector<sums::Total> changes, std::vector<ValueMark> marks)
    {
        m_changes = std::move(changes);
        m_marks = std::move(marks);
        m_change = m_mark = 0;
    }

    const std::vector<sums::Total> &changes() const { return m_changes; }
    const std::vector<ValueMark> &marks() const { return m_marks; }

private:
    struct State {
        double opening = 0, sum = 0, anchor = 0, anchorSum = 0;
        bool anchored = false;
    };
    QHash<QString, int> m_index;
    std::vector<State> m_state;
    std::vector<sums::Total> m_changes;
    std::vector<ValueMark> m_marks;
    std::size_t m_change = 0, m_mark = 0;
};

// The day from which an account has a balance: its opening day, else its first transaction or
// recorded value. "" when it has none of them.
QHash<QString, QString> startDays(const QList<QJsonObject> &accounts, const BalanceFold &fold);

// Current balances of `accounts`: the opening balance plus the sum kept per account, and for
// those with recorded values the latest value plus what came after it. Sums of whole cents are
// exact, so they round as the added-up amounts do; an account with any other amount is summed
// from its transactions.
QHash<QString, double> currentBalances(const CallContext &ctx, const QList<QJsonObject> &accounts);

// How the accounts page totals an account's balance.
enum class TotalsKind { Card, SyncedCard, Loan, Other };

TotalsKind totalsKindOf(const QJsonObject &account);
TotalsKind totalsKindOf(const QString &type, const QString &syncProvider);

// Adds one account's balance to assets or debts as the accounts page totals them.
void addToTotals(TotalsKind kind, double balance, double &assets, double &debts);

} // namespace accounts

} // namespace fenlark::localbackend
