#include "localbackend/functions/ledger/RowIntake.h"

#include "localbackend/store/LocalDocumentStore.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

RowIntake::RowIntake(LocalDocumentStore &db, const QString &household)
    : m_db(db)
    , m_rules(db, household)
    , m_closed(SealedMonths::read(db, household))
{
}

bool RowIntake::isClosed(const QString &accountId, const QString &day) const { return m_closed.contains(accountId, day.left(7)); }

std::optional<QString> RowIntake::admit(QJsonObject row)
{
    if (isClosed(row.value(u"accountId"_s).toString(), row.value(u"date"_s).toString()))
        return std::nullopt;
    // Nobody has looked at a new row yet.
    row.insert(u"reviewStatus"_s, u"pending"_s);
    if (const auto filed = m_rules.fieldsFor(row))
        for (auto it = filed->constBegin(); it != filed->constEnd(); ++it) {
            if (it->isNull())
                row.remove(it.key());
            else
                row.insert(it.key(), it.value());
        }
    return m_db.insert(u"transactions"_s, row);
}

} // namespace fenlark::localbackend
