#include "DebtHousehold.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonObject>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

using namespace localbackend;

namespace {

constexpr int kDebtCount = 50;
constexpr int kPaymentsPerDebt = 100;
constexpr int kPlanMonths = 480;

// The monthly payment that pays `balance` off in `months` at `ratePercent` a year.
double amortizing(double balance, double ratePercent, int months)
{
    const double r = ratePercent / 1200.0;
    return balance * r / (1 - std::pow(1 + r, -months));
}

} // namespace

QString addDebts(LocalDocumentStore &db, const QString &household, const QDate &today)
{
    QString first;
    for (int i = 0; i < kDebtCount; ++i) {
        const double balance = 80000 + 1500.0 * i, rate = 3 + (i % 10) * 0.5;
        const QString id = db.insert(kDebts, {{u"householdId"_s, household}, {u"name"_s, u"Loan %1"_s.arg(i)}, {u"type"_s, u"Personal Loan"_s},
                                              {u"originalBalance"_s, balance * 1.2}, {u"currentBalance"_s, balance}, {u"interestRate"_s, rate},
                                              {u"minimumPayment"_s, std::ceil(amortizing(balance, rate, kPlanMonths) * 100) / 100},
                                              {u"paymentDueDay"_s, 1 + i % 28}, {u"isActive"_s, true}, {u"startDate"_s, u"2020-01-01"_s}});
        if (first.isEmpty())
            first = id;
        for (int p = 0; p < kPaymentsPerDebt; ++p)
            db.insert(kDebtPayments, {{u"householdId"_s, household}, {u"debtId"_s, id}, {u"amount"_s, 60.0 + p % 7},
                                      {u"principalPaid"_s, 40.0}, {u"interestPaid"_s, 20.0 + p % 7},
                                      {u"date"_s, today.addDays(-3 * p).toString(u"yyyy-MM-dd"_s)}});
    }
    return first;
}

} // namespace fenlark::bench
