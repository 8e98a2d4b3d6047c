#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedDebtDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    auto base = [&](const char *name, const char *type, double original, double current, double rate, double minimum, int dueDay,
                    int startedMonthsAgo) {
        return QJsonObject{{u"householdId"_s, householdId},
                           {u"name"_s, QString::fromUtf8(name)},
                           {u"type"_s, QString::fromUtf8(type)},
                           {u"originalBalance"_s, original},
                           {u"currentBalance"_s, current},
                           {u"interestRate"_s, rate},
                           {u"minimumPayment"_s, minimum},
                           {u"paymentDueDay"_s, dueDay},
                           {u"isActive"_s, true},
                           {u"startDate"_s, dayKey(today.addMonths(-startedMonthsAgo))},
                           {u"sourceType"_s, u"manual"_s}};
    };
    // The card's statement gave no rate: the payoff engine works around it.
    QJsonObject card = base("Cashback Card", "Credit Card", 5200, 3840.25, 0, 115, 22, 14);
    card.insert(u"missingFields"_s, QJsonArray{u"interestRate"_s});
    // Linked to the household's card account, so the card sync finds it already tracked.
    auto cards = db.select(DocumentQuery::from(u"accounts"_s).inHousehold(householdId));
    cards.removeIf([](const QJsonObject &a) { return a.value(u"type"_s).toString() != u"Credit Card"_s; });
    if (!cards.isEmpty())
        card.insert(u"accountId"_s, cards.first().value(u"_id"_s));
    db.insert(u"debts"_s, card);
    QJsonObject car = base("Honda Civic loan", "Auto Loan", 24000, 14250, 6.49, 412, 5, 26);
    car.insert(u"termMonths"_s, 60);
    db.insert(u"debts"_s, car);
    QJsonObject student = base("Federal student loan", "Student Loan", 32000, 21780.5, 4.99, 265, 18, 60);
    student.insert(u"termMonths"_s, 120);
    db.insert(u"debts"_s, student);
}

} // namespace fenlark::localbackend::demo
