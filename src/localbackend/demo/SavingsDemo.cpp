#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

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

} // namespace fenlark::localbackend::demo
