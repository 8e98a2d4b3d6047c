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
        return round2(std::abs(std::min(0.0, balance)));
    };
    const auto debt = [&](const QJsonObject &a, const char *type, double original, double rate, double minimum, int dueDay,
                          int startedMonthsAgo, QJsonObject extra) {
        if (a.isEmpty())
            return;
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"householdId"_s, householdId}, {u"accountId"_s, idOf(a)}, {u"name"_s, a.value(u"name"_s).toString()},
                 {u"type"_s, QString::fromUtf8(type)}, {u"originalBalance"_s, original}, {u"currentBalance"_s, owedOn(a)},
                 {u"interestRate"_s, rate}, {u"minimumPayment"_s, minimum}, {u"paymentDueDay"_s, dueDay}, {u"isActive"_s, true},
                 {u"startDate"_s, dayKey(today.addMonths(-startedMonthsAgo))}, {u"sourceType"_s, u"account_sync"_s}})
            extra.insert(key, value);
        db.insert(u"debts"_s, extra);
    };

    // The household's debts are its loan and card accounts.
    const QJsonObject card = account(u"Cashback Card"_s);
    const QDate due = QDate::fromString(card.value(u"providerNextPaymentDueDate"_s).toString(), u"yyyy-MM-dd"_s);
    // The card's statement gave no rate: the payoff engine works around it.
    debt(card, "Credit Card", card.value(u"creditLimit"_s).toDouble(), 0, card.value(u"providerMinimumPayment"_s).toDouble(35),
         due.isValid() ? due.day() : 20, 30, {{u"missingFields"_s, QJsonArray{u"interestRate"_s}}});
    debt(account(u"Car Loan"_s), "Auto Loan", 24000, 6.49, 412, 5, 26, {{u"termMonths"_s, 60}});
    debt(account(u"Student Loan"_s), "Student Loan", 22000, 4.99, 265, 18, 60, {{u"termMonths"_s, 120}});
}

} // namespace fenlark::localbackend::demo
