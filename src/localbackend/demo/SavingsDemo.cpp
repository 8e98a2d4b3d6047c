#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedSavingsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    struct Goal
    {
        const char *name;
        double target;
        std::optional<int> monthsLeft; // the target date, none without one
        const char *color;
        const char *icon;
        int deposits; // monthly, the last one this month
        double deposit;
        double withdrawal; // taken out last month, 0 for none
        const char *account; // where the money is kept
    };
    const Goal goals[] = {
        {"Emergency fund", 10000, std::nullopt, "#2C4D75", "\U0001F6DF", 8, 850, 400, "Rainy Day Savings"},
        {"Summer trip", 3200, 4, "#F79646", "\U0001F334", 5, 230, 0, "Harbor Money Market"},
        {"New laptop", 1800, -1, "#8064A2", "\U0001F4BB", 6, 300, 0, "Harbor Money Market"},
        {"Holiday gifts", 800, 9, "#C0504D", "\U0001F381", 2, 60, 0, "Personal Savings"},
    };
    // Each goal tracks a real account; the first family's in a household of several.
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto accountNamed = [&](const char *name) {
        const QString plain = QString::fromUtf8(name);
        for (const auto &a : accounts)
            if (const QString n = a.value(u"name"_s).toString(); n == plain || n == plain + u" 1"_s)
                return idOf(a);
        return QString();
    };
    for (const auto &g : goals) {
        QJsonObject goal{{u"householdId"_s, householdId},
                         {u"name"_s, QString::fromUtf8(g.name)},
                         {u"targetAmount"_s, g.target},
                         {u"isActive"_s, true},
                         {u"color"_s, QString::fromLatin1(g.color)},
                         {u"icon"_s, QString::fromUtf8(g.icon)}};
        if (const QString account = accountNamed(g.account); !account.isEmpty())
            goal.insert(u"accountId"_s, account);
        if (g.monthsLeft)
            goal.insert(u"targetDate"_s, today.addMonths(*g.monthsLeft).toString(u"yyyy-MM-dd"_s));
        const QString goalId = db.insert(kSavingsGoals, goal);
        for (int i = g.deposits - 1; i >= 0; --i)
            db.insert(kSavingsContributions, {{u"householdId"_s, householdId},
                                       {u"goalId"_s, goalId},
                                       {u"amount"_s, g.deposit},
                                       {u"type"_s, u"manual"_s},
                                       {u"date"_s, today.addMonths(-i).toString(u"yyyy-MM-dd"_s)}});
        if (g.withdrawal > 0)
            db.insert(kSavingsContributions, {{u"householdId"_s, householdId},
                                       {u"goalId"_s, goalId},
                                       {u"amount"_s, -g.withdrawal},
                                       {u"type"_s, u"manual"_s},
                                       {u"date"_s, today.addMonths(-1).toString(u"yyyy-MM-dd"_s)},
                                       {u"note"_s, u"Car repair"_s}});
    }
}

void seedSavingsPlansDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto accountNamed = [&](const QString &name) {
        for (const auto &a : accounts)
            if (const QString n = a.value(u"name"_s).toString(); n == name || n == name + u" 1"_s)
                return a;
        return QJsonObject();
    };
    const auto contribute = [&](const QString &goalId, double amount, const QDate &day) {
        db.insert(kSavingsContributions, {{u"householdId"_s, householdId}, {u"goalId"_s, goalId}, {u"amount"_s, amount},
                                          {u"type"_s, u"manual"_s}, {u"date"_s, dayKey(day)}});
    };
    const auto plan = [](double amount, const char *cadence, const char *behavior, const QDate &start) {
        return QJsonObject{{u"amount"_s, amount}, {u"cadence"_s, QString::fromLatin1(cadence)},
                           {u"behavior"_s, QString::fromLatin1(behavior)}, {u"startDate"_s, dayKey(start)}};
    };
    struct Goal {
        const char *name;
        double target;
        std::optional<int> monthsLeft;
        const char *color, *icon, *account;
        bool active = true;
    };
    const auto add = [&](const Goal &g, const QJsonObject &extra = {}) {
        QJsonObject goal{{u"householdId"_s, householdId},  {u"name"_s, QString::fromUtf8(g.name)},
                         {u"targetAmount"_s, g.target},    {u"isActive"_s, g.active},
                         {u"color"_s, QString::fromLatin1(g.color)}, {u"icon"_s, QString::fromUtf8(g.icon)}};
        if (const QJsonObject account = accountNamed(QString::fromUtf8(g.account)); !account.isEmpty())
            goal.insert(u"accountId"_s, idOf(account));
        if (g.monthsLeft)
            goal.insert(u"targetDate"_s, dayKey(today.addMonths(*g.monthsLeft)));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            goal.insert(it.key(), it.value());
        return db.insert(kSavingsGoals, goal);
    };
    const QDate thisMonth(today.year(), today.month(), 1);

    // On track: 200 a month toward 2400 with ten months to go, its plan running since it began.
    const QString kitchen = add({"Kitchen refresh", 2400, 10, "#4BACC6", "\U0001F373", "Harbor Money Market"},
                                {{u"fundingTarget"_s, plan(200, "monthly", "setAside", thisMonth.addMonths(-5))}});
    for (int k = 5; k >= 0; --k)
        contribute(kitchen, 200, thisMonth.addMonths(-k).addDays(1));
    // Almost funded, due next month.
    const QString gift = add({"Wedding gift", 500, 1, "#9BBB59", "\U0001F48D", "Evergreen Cash Reserve"});
    for (int k = 3; k >= 1; --k)
        contribute(gift, 150, today.addMonths(-k));
    contribute(gift, 20, today.addDays(-3));
    // No rhythm: one deposit long ago, no date.
    contribute(add({"Someday sailboat", 15000, std::nullopt, "#1F497D", "\u26F5", "Evergreen Cash Reserve"}), 300, today.addMonths(-8));
    // Archived, its history kept.
    const QString car = add({"Old car repairs", 1200, std::nullopt, "#7F7F7F", "\U0001F697", "Rainy Day Savings", false});
    contribute(car, 100, today.addMonths(-10));
    contribute(car, 100, today.addMonths(-9));
    // Follows the rainy-day account's whole balance, with a top-up plan from next month.
    const QJsonObject rainy = accountNamed(u"Rainy Day Savings"_s);
    double rainyBalance = rainy.value(u"openingBalance"_s).toDouble();
    for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(rainy)),
                                      DocumentKey::Account))
        rainyBalance += t.amount;
    add({"Rainy day cushion", std::max(1000.0, std::ceil(rainyBalance * 1.5 / 100) * 100), std::nullopt, "#C0504D", "\u2602", "Rainy Day Savings"},
        {{u"fundingMode"_s, u"accountBalance"_s}, {u"includeExistingBalance"_s, true}, {u"baselineAmount"_s, 0},
         {u"fundingTarget"_s, plan(150, "monthly", "refill", thisMonth.addMonths(1))}});
    // The partner's, on their private account: no one else sees it.
    const QString bike = add({"Jordan's bike", 900, 6, "#F79646", "\U0001F6B2", "Jordan's Checking"});
    for (int k = 2; k >= 0; --k)
        contribute(bike, 100, today.addMonths(-k).addDays(-2));

    // The last paycheck into the everyday account, split over two goals; the one before it can
    // give only what the account holds beyond that.
    const QJsonObject checking = accountNamed(u"Everyday Checking"_s);
    QJsonObject paycheck;
    for (const auto &t : db.select(DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(checking))
                                       .days(dayKey(today.addDays(-31)), dayKey(today))))
        if (t.value(u"description"_s).toString() == u"ACME CORP PAYROLL"_s && t.value(u"date"_s).toString() > paycheck.value(u"date"_s).toString())
            paycheck = t;
    const QString trip = [&] {
        for (const auto &g : db.select(DocumentQuery::from(kSavingsGoals).inHousehold(householdId)))
            if (g.value(u"name"_s).toString() == u"Summer trip"_s)
                return idOf(g);
        return QString();
    }();
    if (!paycheck.isEmpty() && !trip.isEmpty())
        for (const auto &[goal, amount] : {std::pair{trip, 250.0}, std::pair{kitchen, 150.0}})
            db.insert(kSavingsContributions, {{u"householdId"_s, householdId}, {u"goalId"_s, goal}, {u"amount"_s, amount},
                                              {u"type"_s, u"transaction"_s}, {u"transactionId"_s, idOf(paycheck)},
                                              {u"accountId"_s, idOf(checking)}, {u"date"_s, paycheck.value(u"date"_s)}});
}

} // namespace fenlark::localbackend::demo
