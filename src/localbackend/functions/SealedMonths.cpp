#include "localbackend/functions/SealedMonths.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

SealedMonths SealedMonths::read(const LocalDocumentStore &db, const QString &household)
{
    SealedMonths out;
    if (household.isEmpty())
        return out;
    for (const auto &close : db.select(DocumentQuery::from(u"monthlyCloses"_s).inHousehold(household).where(DocumentKey::Status, u"sealed"_s)))
        out.m_household.insert(close.value(u"month"_s).toString());
    // Read past the caller's scope: a closed month of an account the caller cannot see is closed all the same.
    for (const auto &session : db.select(DocumentQuery::from(kReconciliations).inHousehold(household).where(DocumentKey::Status, u"closed"_s)))
        out.m_byAccount[session.value(u"accountId"_s).toString()].insert(session.value(u"month"_s).toString());
    return out;
}

bool SealedMonths::contains(const QString &accountId, const QString &month) const
{
    if (month.isEmpty())
        return false;
    if (m_household.contains(month))
        return true;
    const auto it = m_byAccount.constFind(accountId);
    return it != m_byAccount.constEnd() && it->contains(month);
}

bool SealedMonths::contains(const QJsonObject &transaction) const
{
    return contains(transaction.value(u"accountId"_s).toString(), monthOfTransaction(transaction));
}

std::vector<QString> SealedMonths::accountMonthKeys() const
{
    std::vector<QString> out;
    for (auto it = m_byAccount.constBegin(); it != m_byAccount.constEnd(); ++it)
        for (const auto &month : *it)
            out.push_back(accountMonthKey(it.key(), month));
    return out;
}

QString monthOfTransaction(const QJsonObject &transaction)
{
    const QString month = transaction.value(u"month"_s).toString();
    return month.isEmpty() ? transaction.value(u"date"_s).toString().left(7) : month;
}

} // namespace fenlark::localbackend
