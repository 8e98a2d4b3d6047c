#pragma once

#include "localbackend/functions/inbox/ReviewRuleFunctions.h"

#include <QJsonObject>
#include <QString>

namespace fenlark::localbackend {

class LocalDocumentStore;

// The one way new rows come into a household's ledger: a bank link's history, a sync, a file
// import. The household's categorisation rules file each row; a row no rule files waits for
// review. The review counts and the inbox's transfer matching read the rows, so they take the
// new ones in as they are written.
class RowIntake
{
public:
    RowIntake(LocalDocumentStore &db, const QString &household);

    // Writes the row, filed as the rules say; its id.
    QString admit(QJsonObject row);

private:
    LocalDocumentStore &m_db;
    rules::NewRowRules m_rules;
};

} // namespace fenlark::localbackend
