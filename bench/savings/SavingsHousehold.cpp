/*
 * Fills one household of the document store in three passes over the same database handle. It
 * reads the accounts for the ids the rest depends on, inserts the goals and keeps their ids, then
 * writes contributions that point at those goals. The accounts and the paycheck transactions must
 * be in the store before the call.
 */
#include "SavingsHousehold.h"

#include "localbackend/store/LocalDocumentStore.h"

#include <QJsonObject>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

using namespace localbackend;

QString addSavings(LocalDocumentStore &db, const QString &household, const QDate &today)
{
    constexpr int kGoals = 200, kContributions = 20'000;
    QStringList savings;
    QString checking;
    for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(household))) {
        if (a.value(u"type"_s).toString() == u"Savings"_s && a.value(u"visibility"_s).toString() != u"private"_s)
            savings.append(a.value(u"_id"_s).toString());
        if (a.value(u"name"_s).toString() == u"Everyday Checking 1"_s)
            checking = a.value(u"_id"_s).toString();
    }
    QStringList goals;
    // The account index wraps round the list: with three savings accounts, goal 4 takes index 1.
    // The max keeps the divisor at 1 when there are none.
    for (int g = 0; g < kGoals; ++g)
        goals.append(db.insert(u"savingsGoals"_s, {{u"householdId"_s, household},
                                                   {u"name"_s, u"Goal %1"_s.arg(g + 1)},
                                                   {u"targetAmount"_s, 1000 + 50 * g},
                                                   {u"isActive"_s, g % 10 != 9},
                                                   {u"color"_s, u"#4BACC6"_s},
                                                   {u"icon"_s, u"\U0001F4B0"_s},
                                                   {u"accountId"_s, savings.value(g % std::max<qsizetype>(1, savings.size()))}}));
    // Paychecks first, split over two goals each; hand-entered contributions make up the rest.
    const auto paychecks = db.select(DocumentQuery::from(u"transactions"_s).inHousehold(household).where(DocumentKey::Account, checking));
    QString latest, latestDay;
    int made = 0, k = 0;
    for (const auto &t : paychecks) {
        if (t.value(u"description"_s).toString() != u"ACME CORP PAYROLL"_s)
            continue;
        const QString day = t.value(u"date"_s).toString();
        // Days compare as text, which is date order for yyyy-MM-dd; of several paychecks on the
        // latest day the first one read stays.
        if (day > latestDay) {
            latestDay = day;
            latest = t.value(u"_id"_s).toString();
        }
        // Paycheck 0 goes to goals 0 and 1, paycheck 99 to goals 198 and 0: the modulus of 199
        // leaves the last goal without any.
        for (int part = 0; part < 2; ++part, ++made)
            db.insert(u"savingsContributions"_s, {{u"householdId"_s, household}, {u"goalId"_s, goals[(k * 2 + part) % (kGoals - 1)]},
                                                  {u"amount"_s, 100 + 25 * part}, {u"type"_s, u"transaction"_s},
                                                  {u"transactionId"_s, t.value(u"_id"_s)}, {u"accountId"_s, checking}, {u"date"_s, day}});
        ++k;
    }
    const QDate first = today.addYears(-10);
    const qint64 span = first.daysTo(today);
    // Starting at `made` counts the paychecks' rows towards the total. Over a span of 3,653 days i
    // = 10,000 lands on day 1,826, and no row reaches today itself.
    for (int i = made; i < kContributions; ++i)
        db.insert(u"savingsContributions"_s, {{u"householdId"_s, household}, {u"goalId"_s, goals[i % kGoals]},
                                              {u"amount"_s, i % 17 == 0 ? -40.0 : 25.0 + i % 50}, {u"type"_s, u"manual"_s},
                                              {u"date"_s, first.addDays(qint64(i) * span / kContributions).toString(u"yyyy-MM-dd"_s)}});
    return latest;
}

} // namespace fenlark::bench
