#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/demo/SteppedClock.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/DocumentSums.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedAccountsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    const QDate today = now.date();
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto accountNamed = [&](const QString &name) {
        for (const auto &a : accounts)
            if (a.value(u"name"_s).toString().startsWith(name))
                return a;
        return QJsonObject();
    };
    const auto items = db.select(DocumentQuery::from(kBankLinks).inHousehold(householdId));
    const auto itemOf = [&](const QString &institutionId) { return idOf(firstWith(items, u"institutionId"_s, institutionId)); };
    const auto balanceOf = [&](const QJsonObject &a) {
        double sum = a.value(u"openingBalance"_s).toDouble();
        for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(a)),
                                       DocumentKey::Account))
            sum += t.amount;
        return roundCents(sum);
    };
    const auto users = db.select(DocumentQuery::from(u"users"_s).where(DocumentKey::Person, u"partner@demo.fenlark"_s));
    const QString partner = users.isEmpty() ? QString() : idOf(users.first());
    const auto msBefore = [&](qint64 minutes) { return double(now.toMSecsSinceEpoch() - minutes * 60'000); };
    const QDate start = today.addYears(-1).addDays(1);
    // Creation times follow the household's today, so the same options give the same documents.
    double created = double(now.toMSecsSinceEpoch()) - 3600'000.0;
    const SteppedClock restore(db, created);

    // A link the partner made whose consent runs out soon: it still syncs, so the first run opens
    // on no broken link, but its accounts ask for a reconnect, which only the partner can do.
    const QString harbor = itemOf(u"ins_harbor"_s), northwind = itemOf(u"ins_northwind"_s);
    const QString evergreen = db.insert(kBankLinks, inHousehold({{u"institutionId"_s, u"ins_evergreen"_s},
                                                             {u"institutionName"_s, u"Evergreen Invest"_s},
                                                             {u"status"_s, u"pending_expiration"_s},
                                                             {u"connectedByUserId"_s, partner},
                                                             {u"lastSyncedAt"_s, msBefore(50)},
                                                             {u"createdAt"_s, msBefore(200 * 24 * 60)}}));
    const auto synced = [&](const QString &item, const QString &institutionId, const QString &institution, const QString &external) {
        return QJsonObject{{u"syncProvider"_s, u"plaid"_s}, {u"externalConnectionId"_s, item}, {u"externalAccountId"_s, external},
                           {u"externalInstitutionId"_s, institutionId}, {u"externalInstitutionName"_s, institution}};
    };
    const auto merged = [](QJsonObject a, const QJsonObject &b) {
        for (auto it = b.begin(); it != b.end(); ++it)
            a.insert(it.key(), it.value());
        return a;
    };

    // The existing accounts: the checking account reconciled through the closed month, the
    // savings on the Harbor link and matching the bank, the brokerage on the broken link.
    const QJsonObject checking = accountNamed(u"Everyday Checking"_s), savings = accountNamed(u"Rainy Day Savings"_s);
    const QJsonObject brokerage = accountNamed(u"Index Fund Brokerage"_s), home = accountNamed(u"Home"_s);
    db.patch(kAccounts, idOf(checking), {{u"reconciledThrough"_s, monthKey(today.addMonths(-2))}});
    db.patch(kAccounts, idOf(savings), merged(synced(harbor, u"ins_harbor"_s, u"Harbor Bank"_s, u"hb-savings"_s),
                                              {{u"providerBalance"_s, balanceOf(savings)}, {u"providerUpdatedAt"_s, msBefore(12)}}));
    db.patch(kAccounts, idOf(brokerage), merged(synced(evergreen, u"ins_evergreen"_s, u"Evergreen Invest"_s, u"eg-brokerage"_s),
                                                {{u"providerBalance"_s, balanceOf(brokerage)}}));

    // A year of values: the home's each month up to today, the brokerage's as the bank reported
    // them up to the week before the last reinvestment. The latest ones are today's balances.
    for (int k = 12; k >= 0; --k) {
        const QDate day = today.addMonths(-k);
        if (day >= start)
            db.insert(kAccountValues, inHousehold({{u"accountId"_s, idOf(home)}, {u"date"_s, dayKey(day)},
                                            {u"value"_s, 315000.0 - 1000.0 * k}, {u"source"_s, u"manual"_s}}));
    }
    for (int k = 11; k >= 0; --k)
        db.insert(kAccountValues, inHousehold({{u"accountId"_s, idOf(brokerage)}, {u"date"_s, dayKey(today.addDays(-7).addMonths(-k))},
                                        {u"value"_s, 23800.0 - 175.0 * k + (k % 3) * 120.0}, {u"source"_s, u"bank"_s}}));

    const auto add = [&](const QString &name, const QString &type, const QString &issuer, const QString &last4, double opening,
                         const QDate &openingDay, const QJsonObject &extra) {
        return db.insert(kAccounts, inHousehold(merged({{u"name"_s, name}, {u"type"_s, type}, {u"issuer"_s, issuer},
                                                        {u"last4"_s, last4}, {u"openingBalance"_s, opening},
                                                        {u"openingBalanceDate"_s, dayKey(openingDay)}, {u"isActive"_s, true},
                                                        {u"visibility"_s, u"shared"_s}},
                                                       extra)));
    };
    // Savings whose bank balance differs from the recorded one.
    add(u"Harbor Money Market"_s, u"Savings"_s, u"Harbor Bank"_s, u"5523"_s, 12400, start,
        merged(synced(harbor, u"ins_harbor"_s, u"Harbor Bank"_s, u"hb-money-market"_s),
               {{u"providerBalance"_s, 12442.35}, {u"providerUpdatedAt"_s, msBefore(12)}}));
    // A loan whose balance the lender reports.
    add(u"Student Loan"_s, u"Loan"_s, u"Harbor Bank"_s, u"6604"_s, -8400, start,
        merged(synced(harbor, u"ins_harbor"_s, u"Harbor Bank"_s, u"hb-student"_s),
               {{u"loanBalanceSource"_s, u"bank"_s}, {u"loanBalanceAsOf"_s, dayKey(today.addDays(-3))}, {u"providerBalance"_s, -8400.0}}));
    // A card in the phone's wallet, whose first balance has not come in yet.
    add(u"Orchard Cash Card"_s, u"Checking"_s, u"Orchard"_s, u"0021"_s, 86.4, start, {{u"syncProvider"_s, u"financekit"_s}});
    // Reported as cash management: the household is asked whether it holds investments.
    add(u"Evergreen Cash Reserve"_s, u"Savings"_s, u"Evergreen Invest"_s, u"7781"_s, 5000, start,
        merged(synced(evergreen, u"ins_evergreen"_s, u"Evergreen Invest"_s, u"eg-cash"_s),
               {{u"cashManagement"_s, true}, {u"providerBalance"_s, 5000.0}}));
    // Private accounts: the one who takes the household over keeps one, the partner another.
    add(u"Personal Savings"_s, u"Savings"_s, u"Harbor Bank"_s, u"1188"_s, 2400, start, {{u"visibility"_s, u"private"_s}});
    add(u"Jordan's Checking"_s, u"Checking"_s, u"Harbor Bank"_s, u"3307"_s, 1850, start,
        {{u"visibility"_s, u"private"_s}, {u"ownerUserId"_s, partner}});
    // Opened in the autumn: the net worth of earlier months leaves it out.
    add(u"Kids' Savings"_s, u"Savings"_s, u"Harbor Bank"_s, u"2290"_s, 1200, today.addMonths(-5), {});

    // Bank accounts waiting for a decision: on the Harbor link one whose last digits match the
    // checking account and one that matches nothing; on the Northwind link a card like one kept
    // by hand, but with other digits.
    const auto pending = [&](const QString &item, const QString &external, const QString &name, const QString &mask, const QString &type) {
        db.insert(u"plaidPendingAccounts"_s, inHousehold({{u"itemId"_s, item}, {u"externalAccountId"_s, external}, {u"name"_s, name},
                                                         {u"mask"_s, mask}, {u"type"_s, type}}));
    };
    pending(harbor, u"hb-pending-checking"_s, u"HARBOR EVERYDAY CHECKING"_s, checking.value(u"last4"_s).toString(), u"Checking"_s);
    pending(harbor, u"hb-pending-cd"_s, u"HARBOR 12-MONTH CD"_s, u"8812"_s, u"Savings"_s);
    pending(northwind, u"nw-pending-business"_s, u"NORTHWIND BUSINESS CARD"_s, u"3141"_s, u"Credit Card"_s);
}

} // namespace fenlark::localbackend::demo
