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
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

// The money the goals hold, as it moved: transfers from the everyday account into the account a
// goal keeps its money in, at most one a day into each account, each split between the goals it
// funds. Both savings parts read this one schedule: the first makes the transfers, before the
// parts that read the checking balance, and each gives its own goals their shares.
struct Share {
    const char *goal;
    double amount;
};
struct Deposit {
    const char *account;
    QDate day;
    std::vector<Share> shares;
    double amount() const
    {
        double sum = 0;
        for (const auto &s : shares)
            sum += s.amount;
        return sum;
    }
};

std::vector<Deposit> goalDeposits(const QDate &today)
{
    const QDate thisMonth(today.year(), today.month(), 1);
    // On the 2nd, as the ledger's own transfer to the rainy-day account (this month's not after
    // today), so that the month's newest rows stay the everyday ones.
    const auto second = [&](int monthsBack) { return std::min(thisMonth.addMonths(-monthsBack).addDays(1), today); };
    std::vector<Deposit> out;
    // The kitchen's plan has run since five months ago; the laptop is paid for; the trip began a month later.
    for (int k = 5; k >= 0; --k) {
        Deposit d{"Harbor Money Market", second(k), {{"Kitchen refresh", 200}, {"New laptop", 300}}};
        if (k <= 4)
            d.shares.push_back({"Summer trip", 230});
        out.push_back(std::move(d));
    }
    for (int k = 1; k >= 0; --k)
        out.push_back({"Personal Savings", second(k), {{"Holiday gifts", 60}}});
    // No rhythm: one deposit long ago.
    out.push_back({"Evergreen Cash Reserve", second(8), {{"Someday sailboat", 300}}});
    for (int k = 3; k >= 1; --k)
        out.push_back({"Evergreen Cash Reserve", second(k), {{"Wedding gift", 150}}});
    out.push_back({"Evergreen Cash Reserve", second(0), {{"Wedding gift", 20}}});
    for (int k = 2; k >= 0; --k)
        out.push_back({"Jordan's Checking", second(k), {{"Jordan's bike", 100}}});
    return out;
}

// The demo household's accounts, goals and rows as the savings parts find and write them.
struct GoalMoney {
    LocalDocumentStore &db;
    QString household;
    QList<QJsonObject> accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(household));

    // The first family's: a household of several has them numbered.
    QJsonObject account(const QString &name) const
    {
        for (const auto &a : accounts)
            if (const QString n = a.value(u"name"_s).toString(); n == name || n == name + u" 1"_s)
                return a;
        return {};
    }
    QString goal(const QString &name) const
    {
        for (const auto &g : db.select(DocumentQuery::from(kSavingsGoals).inHousehold(household)))
            if (g.value(u"name"_s).toString() == name)
                return idOf(g);
        return {};
    }
    // The row on `account` on `day` whose description is `description`, none without one.
    QJsonObject row(const QJsonObject &account, const QDate &day, const QString &description) const
    {
        if (account.isEmpty())
            return {};
        for (const auto &t : db.select(DocumentQuery::from(kTransactions).inHousehold(household).where(DocumentKey::Account, idOf(account))
                                           .days(dayKey(day), dayKey(day))))
            if (t.value(u"description"_s).toString() == description)
                return t;
        return {};
    }
    static QString depositText(const QJsonObject &from) { return u"Transfer from "_s + from.value(u"name"_s).toString(); }
    // A goal's share of a row of its household's: a contribution that comes from that row, kept
    // beside it (its account and day), as a split of a deposit is.
    void share(const QString &goalId, const QJsonObject &row, double amount, const QString &note = {}) const
    {
        if (goalId.isEmpty() || row.isEmpty())
            return;
        QJsonObject c{{u"householdId"_s, household},    {u"goalId"_s, goalId},
                      {u"amount"_s, amount},            {u"type"_s, u"transaction"_s},
                      {u"transactionId"_s, idOf(row)},  {u"accountId"_s, row.value(u"accountId"_s)},
                      {u"date"_s, row.value(u"date"_s)}};
        if (!note.isEmpty())
            c.insert(u"note"_s, note);
        db.insert(kSavingsContributions, c);
    }
    // The shares of the goals named in `goals` in every deposit of the schedule.
    void shareDeposits(const QDate &today, std::initializer_list<const char *> goals) const
    {
        const QJsonObject checking = account(u"Everyday Checking"_s);
        for (const auto &d : goalDeposits(today))
            for (const auto &s : d.shares)
                if (std::find_if(goals.begin(), goals.end(), [&](const char *g) { return qstrcmp(g, s.goal) == 0; }) != goals.end())
                    share(goal(QString::fromUtf8(s.goal)), row(account(QString::fromUtf8(d.account)), d.day, depositText(checking)), s.amount);
    }
};

} // namespace

void seedSavingsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    struct Goal
    {
        const char *name;
        double target;
        std::optional<int> monthsLeft; // the target date, none without one
        const char *color;
        const char *icon;
        const char *account; // where the money is kept
    };
    const Goal goals[] = {
        {"Emergency fund", 10000, std::nullopt, "#2C4D75", "\U0001F6DF", "Rainy Day Savings"},
        {"Summer trip", 3200, 4, "#F79646", "\U0001F334", "Harbor Money Market"},
        {"New laptop", 1800, -1, "#8064A2", "\U0001F4BB", "Harbor Money Market"},
        {"Holiday gifts", 800, 9, "#C0504D", "\U0001F381", "Personal Savings"},
    };
    const GoalMoney money{db, householdId};
    QHash<QString, QString> goalIds;
    for (const auto &g : goals) {
        QJsonObject goal{{u"householdId"_s, householdId},
                         {u"name"_s, QString::fromUtf8(g.name)},
                         {u"targetAmount"_s, g.target},
                         {u"isActive"_s, true},
                         {u"color"_s, QString::fromLatin1(g.color)},
                         {u"icon"_s, QString::fromUtf8(g.icon)}};
        if (const QJsonObject account = money.account(QString::fromUtf8(g.account)); !account.isEmpty())
            goal.insert(u"accountId"_s, idOf(account));
        if (g.monthsLeft)
            goal.insert(u"targetDate"_s, dayKey(today.addMonths(*g.monthsLeft)));
        goalIds.insert(QString::fromUtf8(g.name), db.insert(kSavingsGoals, goal));
    }

    // The transfers both sides linked, as the ledger's monthly one to the rainy-day account.
    const QJsonObject checking = money.account(u"Everyday Checking"_s), rainy = money.account(u"Rainy Day Savings"_s);
    if (checking.isEmpty())
        return;
    QString uncategorized;
    for (const auto &c : db.select(DocumentQuery::from(kCategories).inHousehold(householdId)))
        if (uncategorized.isEmpty() && c.value(u"name"_s).toString() == u"Uncategorized"_s)
            uncategorized = idOf(c);
    const auto transfer = [&](const QJsonObject &from, const QJsonObject &to, double amount, const QDate &day, const QString &outText,
                              const QString &inText) {
        const auto side = [&](const QJsonObject &account, const QJsonObject &other, double signedAmount, const QString &text) {
            return db.insert(kTransactions, {{u"householdId"_s, householdId}, {u"accountId"_s, idOf(account)}, {u"type"_s, u"Transfer"_s},
                                             {u"amount"_s, signedAmount}, {u"description"_s, text}, {u"date"_s, dayKey(day)},
                                             {u"month"_s, monthKey(day)}, {u"categoryId"_s, uncategorized}, {u"isPending"_s, false},
                                             {u"reviewStatus"_s, u"reviewed"_s}, {u"isTransfer"_s, true},
                                             {u"transferAccountId"_s, idOf(other)}});
        };
        const QString out = side(from, to, -amount, outText);
        const QString in = side(to, from, amount, inText);
        db.patch(kTransactions, in, {{u"linkedTransactionId"_s, out}});
        db.patch(kTransactions, out, {{u"linkedTransactionId"_s, in}});
        return std::pair{out, in};
    };
    QHash<QString, double> moved; // by account id
    for (const auto &d : goalDeposits(today)) {
        const QJsonObject to = money.account(QString::fromUtf8(d.account));
        if (to.isEmpty())
            continue;
        transfer(checking, to, d.amount(), d.day, u"Transfer to "_s + to.value(u"name"_s).toString(), GoalMoney::depositText(checking));
        moved[idOf(to)] += d.amount();
    }
    // The banks that report these accounts saw the transfers too.
    for (const auto &a : money.accounts)
        if (moved.contains(idOf(a)) && a.contains(u"providerBalance"_s))
            db.patch(kAccounts, idOf(a), {{u"providerBalance"_s, roundCents(a.value(u"providerBalance"_s).toDouble() + moved.value(idOf(a)))}});
    money.shareDeposits(today, {"Summer trip", "New laptop", "Holiday gifts"});

    // The emergency fund takes the last eight of the ledger's monthly transfers to the rainy-day
    // account whole, and gave 400 back for a car repair last month.
    if (rainy.isEmpty())
        return;
    QList<QJsonObject> monthly;
    for (const auto &t : db.select(DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(rainy))))
        if (t.value(u"description"_s).toString() == u"Transfer from checking"_s && t.value(u"amount"_s).toDouble() > 0)
            monthly.append(t);
    std::sort(monthly.begin(), monthly.end(),
              [](const QJsonObject &a, const QJsonObject &b) { return a.value(u"date"_s).toString() > b.value(u"date"_s).toString(); });
    const QString fund = goalIds.value(u"Emergency fund"_s);
    for (qsizetype i = std::min<qsizetype>(8, monthly.size()) - 1; i >= 0; --i)
        money.share(fund, monthly[i], monthly[i].value(u"amount"_s).toDouble());
    const QString repair = transfer(rainy, checking, 400, today.addMonths(-1), u"Transfer to checking"_s, u"Transfer from savings"_s).first;
    money.share(fund, *db.get(kTransactions, repair), -400, u"Car repair"_s);
}

void seedSavingsPlansDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const GoalMoney money{db, householdId};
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
        if (const QJsonObject account = money.account(QString::fromUtf8(g.account)); !account.isEmpty())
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
    // Almost funded, due next month.
    add({"Wedding gift", 500, 1, "#9BBB59", "\U0001F48D", "Evergreen Cash Reserve"});
    // No rhythm: one deposit long ago, no date.
    add({"Someday sailboat", 15000, std::nullopt, "#1F497D", "\u26F5", "Evergreen Cash Reserve"});
    // Archived, its history kept: a part of two of the ledger's transfers to the rainy-day account.
    const QString car = add({"Old car repairs", 1200, std::nullopt, "#7F7F7F", "\U0001F697", "Rainy Day Savings", false});
    const QJsonObject rainy = money.account(u"Rainy Day Savings"_s);
    for (int k : {10, 9})
        money.share(car, money.row(rainy, thisMonth.addMonths(-k).addDays(1), u"Transfer from checking"_s), 100);
    // Follows the rainy-day account's balance, what the emergency fund leaves of it, with a top-up
    // plan from next month.
    double rainyBalance = rainy.value(u"openingBalance"_s).toDouble();
    for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(rainy)),
                                      DocumentKey::Account))
        rainyBalance += t.amount;
    add({"Rainy day cushion", std::max(1000.0, std::ceil(rainyBalance * 1.5 / 100) * 100), std::nullopt, "#C0504D", "\u2602", "Rainy Day Savings"},
        {{u"fundingMode"_s, u"accountBalance"_s}, {u"includeExistingBalance"_s, true}, {u"baselineAmount"_s, 0},
         {u"fundingTarget"_s, plan(150, "monthly", "refill", thisMonth.addMonths(1))}});
    // The partner's, on their private account: no one else sees it.
    add({"Jordan's bike", 900, 6, "#F79646", "\U0001F6B2", "Jordan's Checking"});
    money.shareDeposits(today, {"Kitchen refresh", "Wedding gift", "Someday sailboat", "Jordan's bike"});

    // The last paycheck into the everyday account, split over two goals.
    const QJsonObject checking = money.account(u"Everyday Checking"_s);
    QJsonObject paycheck;
    for (const auto &t : db.select(DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(checking))
                                       .days(dayKey(today.addDays(-31)), dayKey(today))))
        if (t.value(u"description"_s).toString() == u"ACME CORP PAYROLL"_s && t.value(u"date"_s).toString() > paycheck.value(u"date"_s).toString())
            paycheck = t;
    const QString trip = money.goal(u"Summer trip"_s);
    if (!trip.isEmpty())
        for (const auto &[goal, amount] : {std::pair{trip, 250.0}, std::pair{kitchen, 150.0}})
            money.share(goal, paycheck, amount);
}

} // namespace fenlark::localbackend::demo
