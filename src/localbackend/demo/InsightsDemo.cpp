#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/demo/SteppedClock.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/insights/InsightsFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedInsightsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto idOf = [](const QJsonObject &d) { return d.value(u"_id"_s).toString(); };
    const auto named = [&](const QString &table, const QString &name) {
        return firstNamed(db.select(DocumentQuery::from(table).inHousehold(householdId)), name);
    };
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    // Creation times follow the household's today, so the same options give the same documents.
    double created = double(QDateTime(today, QTime(13, 0)).toMSecsSinceEpoch());
    const SteppedClock restore(db, created);

    const QString lifestyle = idOf(named(u"categoryGroups"_s, u"Lifestyle"_s));
    const auto category = [&](const QString &name, const QString &icon, const QString &color) {
        return db.insert(u"categories"_s, inHousehold({{u"name"_s, name}, {u"icon"_s, icon}, {u"color"_s, color}, {u"type"_s, u"Expense"_s},
                                                      {u"categoryGroupId"_s, lifestyle}, {u"isActive"_s, true}, {u"isDefault"_s, false}}));
    };
    const QString books = category(u"Books"_s, u"📚"_s, u"7C3AED"_s);
    const QString garden = category(u"Garden"_s, u"🌱"_s, u"16A34A"_s);
    const QString office = category(u"Home Office"_s, u"🖥️"_s, u"0891B2"_s);
    const QString electronics = category(u"Electronics"_s, u"🎧"_s, u"475569"_s);
    const QString hobbies = category(u"Hobbies"_s, u"🧶"_s, u"DB2777"_s);
    const QString dining = idOf(named(u"categories"_s, u"Dining Out"_s));
    const QString card = idOf(named(u"accounts"_s, u"Cashback Card"_s));
    const auto add = [&](const QString &type, double amount, const QString &merchant, const QDate &day, const QString &categoryId) {
        db.insert(u"transactions"_s, inHousehold({{u"accountId"_s, card}, {u"type"_s, type}, {u"amount"_s, amount},
                                                  {u"description"_s, merchant.toUpper()}, {u"merchantName"_s, merchant},
                                                  {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                                                  {u"categoryId"_s, categoryId}, {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s}}));
    };
    const auto budget = [&](const QString &categoryId, const QDate &month, double amount) {
        db.insert(u"budgets"_s, inHousehold({{u"categoryId"_s, categoryId}, {u"month"_s, monthKey(month)}, {u"amount"_s, amount}}));
    };
    // On the first of the month, so that every day of it shows them.
    const QDate thisMonth(today.year(), today.month(), 1), lastMonth = thisMonth.addMonths(-1);
    budget(books, lastMonth, 100);
    budget(books, thisMonth, 100);
    add(u"Expense"_s, -45, u"Book Nook"_s, lastMonth, books);
    add(u"Expense"_s, -90, u"Lantern Bookshop"_s, thisMonth, books); // twice last month's, 90 % of its budget, a new shop
    budget(garden, thisMonth, 50);
    add(u"Expense"_s, -82.5, u"Greenway Nursery"_s, thisMonth, garden); // over its budget
    add(u"Expense"_s, -120, u"Craft Corner"_s, lastMonth, hobbies);     // and nothing this month
    add(u"Expense"_s, -39.99, u"Sound Depot"_s, thisMonth, electronics);
    add(u"Refund/Return"_s, 119.99, u"Sound Depot"_s, thisMonth, electronics); // a return of last year's headphones

    // What the household's expense categories spent in a month, net of refunds: on every
    // account, or on the shared ones alone.
    std::vector<QString> privateAccounts;
    for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(householdId)))
        if (a.value(u"visibility"_s).toString() == u"private"_s)
            privateAccounts.push_back(idOf(a));
    QSet<QString> expenseCategories;
    for (const auto &c : db.select(DocumentQuery::from(u"categories"_s).inHousehold(householdId)))
        if (c.value(u"type"_s).toString() == u"Expense"_s)
            expenseCategories.insert(idOf(c));
    const auto spentIn = [&](const QDate &month, bool sharedOnly) {
        DocumentQuery rows = DocumentQuery::from(u"transactions"_s).inHousehold(householdId).days(monthKey(month), monthKey(month) + u"-99"_s);
        if (sharedOnly)
            rows.outsideAccounts(privateAccounts);
        qint64 cents = 0;
        for (const auto &t : CategoryLines::totals(db, rows, CategoryLines::ByKind | CategoryLines::ByCategory))
            if (expenseCategories.contains(t.category))
                cents += spentCents(t.kind, t.cents);
        return double(cents) / 100.0;
    };
    const auto budgetsIn = [&](const QDate &month) {
        QList<QJsonObject> out = db.select(DocumentQuery::from(u"budgets"_s).inHousehold(householdId).inMonth(monthKey(month)));
        out.removeIf([&](const QJsonObject &b) {
            return b.value(u"month"_s).toString() != monthKey(month) || !expenseCategories.contains(b.value(u"categoryId"_s).toString());
        });
        return out;
    };

    // This month the garden alone is over its plan: the everyday spending the ledger makes runs
    // past another plan only late in a month, and the household planned this month for it.
    {
        QHash<QString, qint64> spent; // by category, in cents
        const DocumentQuery rows = DocumentQuery::from(u"transactions"_s).inHousehold(householdId).days(monthKey(thisMonth), monthKey(thisMonth) + u"-99"_s);
        for (const auto &t : CategoryLines::totals(db, rows, CategoryLines::ByKind | CategoryLines::ByCategory))
            spent[t.category] += spentCents(t.kind, t.cents);
        for (const auto &b : budgetsIn(thisMonth)) {
            const double plan = b.value(u"amount"_s).toDouble(), cost = double(spent.value(b.value(u"categoryId"_s).toString())) / 100.0;
            if (!categories::isPersonal(b) && b.value(u"categoryId"_s).toString() != garden && cost > plan)
                db.patch(u"budgets"_s, idOf(b), {{u"amount"_s, std::ceil(cost / 10) * 10 + 10}});
        }
    }

    // An unbudgeted purchase of well over a tenth of the month's spending.
    const double sofar = spentIn(thisMonth, false);
    add(u"Expense"_s, -std::max(50.0, std::ceil(sofar * 0.15 / 10) * 10), u"Deskworks"_s, thisMonth, office);

    // Three months on budget, whoever looks (the joint plan covers every account's spending),
    // after one over it (the shared accounts alone overran every plan of that month).
    for (int back = 3; back >= 1; --back) {
        const QDate month = thisMonth.addMonths(-back);
        double planned = 0;
        QJsonObject diningPlan;
        for (const auto &b : budgetsIn(month)) {
            if (categories::isPersonal(b))
                continue;
            planned += b.value(u"amount"_s).toDouble();
            if (b.value(u"categoryId"_s).toString() == dining)
                diningPlan = b;
        }
        const double shortfall = spentIn(month, false) - planned + 25;
        if (shortfall > 0 && !diningPlan.isEmpty())
            db.patch(u"budgets"_s, idOf(diningPlan), {{u"amount"_s, std::ceil(diningPlan.value(u"amount"_s).toDouble() + shortfall)}});
    }
    const QDate overrun = thisMonth.addMonths(-4);
    double planned = 0;
    for (const auto &b : budgetsIn(overrun))
        planned += b.value(u"amount"_s).toDouble();
    if (const double under = planned - spentIn(overrun, true); under > -25)
        add(u"Expense"_s, -std::ceil(under + 100), u"Deskworks"_s, overrun, office);
}

} // namespace fenlark::localbackend::demo
