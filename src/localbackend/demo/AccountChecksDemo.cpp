/*
 * Adds up to two unacknowledged issues to a household's accounts: a bank link to renew, and a card
 * purchase whose amount changed. Both hang on records found by name, so the accounts and the
 * purchase have to be in the store first. A lookup that finds nothing drops its issue without an
 * error.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/demo/SteppedClock.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedAccountChecksDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto idOf = [](const QJsonObject &d) { return d.value(u"_id"_s).toString(); };
    const auto accounts = db.select(DocumentQuery::from(u"accounts"_s).inHousehold(householdId));
    // The first family's: a household of several has them numbered.
    const auto account = [&](const QString &name) {
        // Takes the plain name or the name with " 1", whichever comes first in the query's order;
        // "Cashback Card 2" matches neither.
        for (const auto &a : accounts)
            if (const QString n = a.value(u"name"_s).toString(); n == name || n == name + u" 1"_s)
                return a;
        return QJsonObject();
    };
    const QJsonObject brokerage = account(u"Index Fund Brokerage"_s), card = account(u"Cashback Card"_s);
    const QString dinnerDay = dayKey(today.addDays(-5));
    QString dinner;
    // Both ends of the range are the same day, five days back: for 3 June that is 29 May. If
    // several purchases match, the last one wins.
    for (const auto &t : db.select(DocumentQuery::from(u"transactions"_s).inHousehold(householdId).where(DocumentKey::Account, idOf(card))
                                       .days(dinnerDay, dinnerDay)))
        if (t.value(u"description"_s).toString() == u"Harbor Grill"_s)
            dinner = idOf(t);

    // Creation times follow the household's today, so the same options give the same documents.
    double created = double(QDateTime(today, QTime(7, 0), Qt::UTC).toMSecsSinceEpoch());
    const SteppedClock restore(db, created);

    const auto issue = [&](const QJsonObject &a, QJsonObject fields) {
        // The shared fields go in last, so they replace any of the same name passed by the caller.
        fields.insert(u"householdId"_s, householdId);
        fields.insert(u"accountId"_s, idOf(a));
        fields.insert(u"accountName"_s, a.value(u"name"_s).toString());
        fields.insert(u"acknowledged"_s, false);
        db.insert(u"accountIssues"_s, fields);
    };
    if (!brokerage.isEmpty())
        issue(brokerage, {{u"kind"_s, u"reconnect"_s},
                          {u"title"_s, u"Reconnect Evergreen Invest"_s},
                          {u"detail"_s, u"The bank link expires soon; renew it to keep this account syncing."_s}});
    // The amounts are written out here, not read from the purchase found above, so a change to
    // that purchase does not reach them.
    if (!dinner.isEmpty())
        issue(card, {{u"kind"_s, u"posted_amount_changed"_s},
                     {u"title"_s, u"Posted amount changed"_s},
                     {u"detail"_s, u"Harbor Grill posted for more than it showed while pending."_s},
                     {u"transactionId"_s, dinner},
                     {u"expectedAmount"_s, 58.0},
                     {u"actualAmount"_s, 68.4}});
}

} // namespace fenlark::localbackend::demo
