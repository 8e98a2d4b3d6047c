#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedDebtDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto account = [&](const QString &name) {
        for (const auto &a : accounts)
            if (const QString n = a.value(u"name"_s).toString(); n == name || n == name + u" 1"_s)
                return a;
        return QJsonObject();
    };
    // What the account owes today; the debt functions read it from the account from then on.
    const auto owedOn = [&](const QJsonObject &a) {
        double balance = a.value(u"openingBalance"_s).toDouble();
        for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(a)),
                                          DocumentKey::Account))
            balance += t.amount;
        return roundCents(std::abs(std::min(0.0, balance)));
    };
    const auto debt = [&](const QJsonObject &a, const char *type, double original, double rate, double minimum, int dueDay,
                          int startedMonthsAgo, QJsonObject extra) {
        if (a.isEmpty())
            return QString();
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"householdId"_s, householdId}, {u"accountId"_s, idOf(a)}, {u"name"_s, a.value(u"name"_s).toString()},
                 {u"type"_s, QString::fromUtf8(type)}, {u"originalBalance"_s, original}, {u"currentBalance"_s, owedOn(a)},
                 {u"interestRate"_s, rate}, {u"minimumPayment"_s, minimum}, {u"paymentDueDay"_s, dueDay}, {u"isActive"_s, true},
                 {u"startDate"_s, dayKey(today.addMonths(-startedMonthsAgo))}, {u"sourceType"_s, u"account_sync"_s}})
            extra.insert(key, value);
        return db.insert(u"debts"_s, extra);
    };
    const auto openAccount = [&](const QString &name, const QString &type, const QString &issuer, const QString &last4, double opening,
                                 QJsonObject extra) {
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"householdId"_s, householdId}, {u"name"_s, name}, {u"type"_s, type}, {u"issuer"_s, issuer}, {u"last4"_s, last4},
                 {u"openingBalance"_s, opening}, {u"openingBalanceDate"_s, dayKey(today.addYears(-1).addDays(1))},
                 {u"visibility"_s, u"shared"_s}})
            extra.insert(key, value);
        if (!extra.contains(u"isActive"_s))
            extra.insert(u"isActive"_s, true);
        return db.get(kAccounts, db.insert(kAccounts, extra)).value_or(QJsonObject());
    };

    // The household's debts are its loan and card accounts.
    const QJsonObject card = account(u"Cashback Card"_s);
    const QDate due = dayOfKey(card.value(u"providerNextPaymentDueDate"_s).toString());
    // The card's statement gave no rate: the payoff engine works around it.
    debt(card, "Credit Card", card.value(u"creditLimit"_s).toDouble(), 0, card.value(u"providerMinimumPayment"_s).toDouble(35),
         due.isValid() ? due.day() : 20, 30, {{u"missingFields"_s, QJsonArray{u"interestRate"_s}}});
    const QString car = debt(account(u"Car Loan"_s), "Auto Loan", 24000, 6.49, 412, 5, 26, {{u"termMonths"_s, 60}});
    debt(account(u"Student Loan"_s), "Student Loan", 22000, 4.99, 265, 18, 60, {{u"termMonths"_s, 120}});

    // The car loan's last seven payments, split as its statements print them: what the lender
    // kept as interest on the balance of the month, the rest off the principal. The balance
    // itself is the statement's, kept in Accounts.
    if (!car.isEmpty()) {
        double after = owedOn(account(u"Car Loan"_s));
        for (int k = 0; k < 7; ++k) {
            const QDate paid(today.year(), today.month(), 5);
            const double before = (after + 412) / (1 + 0.0649 / 12);
            const double interest = roundCents(before * 0.0649 / 12);
            db.insert(kDebtPayments, {{u"householdId"_s, householdId}, {u"debtId"_s, car}, {u"amount"_s, 412.0},
                                      {u"principalPaid"_s, roundCents(412 - interest)}, {u"interestPaid"_s, interest},
                                      {u"escrowPaid"_s, 0.0}, {u"feesPaid"_s, 0.0}, {u"allocationSource"_s, u"statement"_s},
                                      {u"date"_s, dayKey(paid.addMonths(today.day() >= 5 ? -k : -k - 1))}});
            after = before;
        }
    }

    // A balance moved onto a new card at 0 % for eight more weeks, 24.99 % from then on: inside
    // the 60 days in which its end is a next action, whatever day the demo starts on.
    const QDate promoEnds = today.addDays(56);
    debt(openAccount(u"Summit Balance Card"_s, u"Credit Card"_s, u"Summit Bank"_s, u"4417"_s, -2350, {{u"creditLimit"_s, 5000.0}}),
         "Credit Card", 2600, 24.99, 47, 9, 10, {{u"promoApr"_s, 0.0}, {u"promoAprEndDate"_s, dayKey(promoEnds)}});
    // A laptop in four payments, one of them made; the plan's length was never entered.
    debt(openAccount(u"Orchard Pay Later"_s, u"Loan"_s, u"Orchard"_s, u"0388"_s, -360, {{u"subtype"_s, u"personal"_s}}), "BNPL",
         480, 0, 120, 22, 1, {{u"missingFields"_s, QJsonArray{u"termMonths"_s}}});
    // A sofa paid off last year, its account closed and its debt out of the plan.
    const QString sofa = debt(openAccount(u"Hearth Furniture Loan"_s, u"Loan"_s, u"Hearth Home Credit"_s, u"7120"_s, 0,
                                          {{u"subtype"_s, u"personal"_s}, {u"isActive"_s, false}}),
                              "Personal Loan", 1800, 9.9, 75, 14, 28, {{u"termMonths"_s, 24}});
    if (!sofa.isEmpty())
        db.patch(u"debts"_s, sofa, {{u"isActive"_s, false}, {u"currentBalance"_s, 0.0}});

    // The household's plan: the smallest balance first with 150 a month on top, debt-free in
    // three years' time. Paying the highest rate first would cost less, as the page says.
    db.insert(u"debtPayoffStrategies"_s, {{u"householdId"_s, householdId}, {u"strategy"_s, u"snowball"_s},
                                          {u"monthlyExtraPayment"_s, 150.0},
                                          {u"targetPayoffDate"_s, dayKey(QDate(today.year(), today.month(), 1).addYears(3))}});
}

} // namespace fenlark::localbackend::demo
