#pragma once

#include "localbackend/functions/SealedMonths.h"
#include "localbackend/functions/inbox/ReviewRuleFunctions.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

class LocalDocumentStore;

// The one way new rows come into a household's ledger: a bank link's history, a sync, a file
// import. A row dated in a closed month stays out, as every other write to a closed month does:
// the month keeps the figures it was closed with. The household's categorisation rules file
// each row that comes in; a row no rule files waits for review. The review counts and the
// inbox's transfer matching read the rows, so they take the new ones in as they are written.
// Investment activity on an investment account counts as income when the household says so.
class RowIntake
{
public:
    RowIntake(LocalDocumentStore &db, const QString &household);

    // Whether a row of the account on that day ("yyyy-MM-dd") would stay out: its month is
    // closed for the household or the account.
    bool isClosed(const QString &accountId, const QString &day) const;
    // Writes the row, filed as the rules say; its id, or none when its month is closed.
    std::optional<QString> admit(QJsonObject row);

private:
    LocalDocumentStore &m_db;
    rules::NewRowRules m_rules;
    SealedMonths m_closed;
    bool m_investmentIncome = false;
    QHash<QString, bool> m_investmentAccounts; // by id, as each is first met
};

} // namespace fenlark::localbackend
