/*
 * Takes new ledger rows in one at a time: refuses those of closed months, lets the household's
 * rules file the rest, marks investment income and inserts. Rules, closed months and the income
 * setting are loaded once in the constructor, so a batch shares one reading of them.
 */
#include "localbackend/functions/ledger/RowIntake.h"

#include "localbackend/functions/ledger/InvestmentIncome.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

RowIntake::RowIntake(LocalDocumentStore &db, const QString &household)
    : m_db(db)
    , m_rules(db, household)
    , m_closed(SealedMonths::read(db, household))
    , m_investmentIncome(investmentIncome::isCounted(db, household))
{
}

// The first seven characters are the month: "2024-03-15" is looked up as "2024-03".
bool RowIntake::isClosed(const QString &accountId, const QString &day) const { return m_closed.contains(accountId, day.left(7)); }

std::optional<QString> RowIntake::admit(QJsonObject row)
{
    if (isClosed(row.value(u"accountId"_s).toString(), row.value(u"date"_s).toString()))
        return std::nullopt;
    // Nobody has looked at a new row yet.
    row.insert(u"reviewStatus"_s, u"pending"_s);
    // Runs after the default status is set, so a rule's own value replaces it. A null from a rule
    // removes the field instead of storing null.
    if (const auto filed = m_rules.fieldsFor(row))
        for (auto it = filed->constBegin(); it != filed->constEnd(); ++it) {
            if (it->isNull())
                row.remove(it.key());
            else
                row.insert(it.key(), it.value());
        }
    if (m_investmentIncome) {
        const QString accountId = row.value(u"accountId"_s).toString();
        // One account read per id, however many rows follow. An account that isn't found counts as
        // not an investment one.
        if (!m_investmentAccounts.contains(accountId))
            m_investmentAccounts.insert(accountId,
                                        m_db.get(kAccounts, accountId).value_or(QJsonObject()).value(u"type"_s).toString() == u"Investment"_s);
        investmentIncome::mark(row, m_investmentAccounts.value(accountId));
    }
    return m_db.insert(kTransactions, row);
}

} // namespace fenlark::localbackend
