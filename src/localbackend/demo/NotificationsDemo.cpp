#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/Wording.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

const QString kLeftOut = u"leftOutAccountIds"_s;

using wording::money;

QHash<QString, QJsonObject> notificationsById(const QList<QJsonObject> &docs)
{
    QHash<QString, QJsonObject> out;
    for (const auto &d : docs)
        out.insert(d.value(u"_id"_s).toString(), d);
    return out;
}

// What the household's own data says on `today`, told as the backend's notifications would
// tell it: each figure and day is the one the pages' queries give for that day.
struct DemoStory
{
    LocalDocumentStore &db;
    QString household;
    QDate today;
    // Private accounts whose data the story leaves out: the ones its readers may not see.
    std::vector<QString> outside;

    DocumentQuery scoped(const QString &table) const
    {
        DocumentQuery query = DocumentQuery::from(table).inHousehold(household);
        if (!outside.empty())
            query.outsideAccounts(outside);
        return query;
    }
    QList<QJsonObject> docs(const QString &table) const { return db.select(scoped(table)); }

    // The expense category with a budget this month that has used the most of it, once that is
    // at least 80 %: its spending as the month's budget breakdown counts it (split lines apart).
    // Categories of bills are left out: a bill paid as planned puts no budget at risk.
    std::optional<QJsonObject> budgetRisk() const
    {
        QSet<QString> bills;
        for (const auto &s : series())
            if (recurring::isForecast(s))
                bills.insert(s.doc.value(u"categoryId"_s).toString());
        const QString month = monthKey(today);
        QHash<QString, double> budgeted;
        for (const auto &b : db.select(scoped(u"budgets"_s).inMonth(month)))
            if (b.value(u"month"_s).toString() == month && b.value(u"scope"_s).toString() != u"personal"_s) // a member's own budget is theirs
                budgeted[b.value(u"categoryId"_s).toString()] += b.value(u"amount"_s).toDouble();
        QHash<QString, double> spent;
        for (const auto &t : db.select(scoped(u"transactions"_s).inMonth(month))) {
            if (t.value(u"month"_s).toString() != month || t.value(u"type"_s).toString() != u"Expense"_s)
                continue;
            const QJsonArray lines = t.value(u"categoryLines"_s).toArray();
            if (t.value(u"isCategorySplit"_s).toBool() && !lines.isEmpty()) {
                for (const auto &l : lines)
                    spent[l.toObject().value(u"categoryId"_s).toString()] -= l.toObject().value(u"amount"_s).toDouble();
            } else {
                spent[t.value(u"categoryId"_s).toString()] -= t.value(u"amount"_s).toDouble();
            }
        }
        std::optional<QJsonObject> worst;
        double worstShare = 0.8;
        for (const auto &c : docs(u"categories"_s)) {
            const QString id = c.value(u"_id"_s).toString();
            const double budget = roundCents(budgeted.value(id));
            if (c.value(u"type"_s).toString() != u"Expense"_s || budget <= 0 || bills.contains(id))
                continue;
            const double actual = roundCents(spent.value(id));
            if (actual / budget >= worstShare) {
                worstShare = actual / budget;
                worst = QJsonObject{{u"name"_s, c.value(u"name"_s)}, {u"actual"_s, actual}, {u"budgeted"_s, budget}};
            }
        }
        return worst;
    }

    // The day the upcoming bills are counted from: the newest day with transactions, never
    // after today.
    QDate billsDay() const
    {
        const QDate last = dayOfKey(db.newestDay(scoped(u"transactions"_s)));
        return last.isValid() && last < today ? last : today;
    }

    // The household's series as the recurring list sees them on the bills' day.
    std::vector<recurring::SeriesState> series() const
    {
        return recurring::seriesStates(db, scoped(u"recurringSeries"_s), scoped(u"transactions"_s), billsDay());
    }

    // The soonest bill still to come within a week, chosen and dated as the upcoming-bills list
    // does; its days are counted from today.
    std::optional<QJsonObject> nextBill() const
    {
        const QDate from = billsDay();
        const auto accounts = notificationsById(docs(u"accounts"_s));
        std::optional<QJsonObject> next;
        QDate soonest = from.addDays(7);
        for (const auto &s : series()) {
            const QDate due = s.timing.next;
            // Overdue is not upcoming; of two due the same day, the list's first.
            if (!recurring::isForecast(s) || !due.isValid() || due < from || due < today || due > soonest || (next && due == soonest))
                continue;
            soonest = due;
            next = QJsonObject{{u"name"_s, s.doc.value(u"name"_s)},
                               {u"amount"_s, recurring::expectedAmountOf(s)},
                               {u"dueDate"_s, dayKey(due)},
                               {u"days"_s, today.daysTo(due)},
                               {u"accountId"_s, s.doc.value(u"accountId"_s)},
                               {u"accountName"_s, accounts.value(s.doc.value(u"accountId"_s).toString()).value(u"name"_s)}};
        }
        return next;
    }

    // The newest salary paid in on or before today.
    std::optional<QJsonObject> lastPaycheck() const
    {
        QString salary;
        for (const auto &c : docs(u"categories"_s))
            if (c.value(u"name"_s).toString() == u"Salary"_s)
                salary = c.value(u"_id"_s).toString();
        std::optional<QJsonObject> newest;
        for (const auto &t : docs(u"transactions"_s)) {
            if (t.value(u"categoryId"_s).toString() != salary || t.value(u"type"_s).toString() != u"Income"_s
                || t.value(u"date"_s).toString() > dayKey(today))
                continue;
            if (!newest || t.value(u"date"_s).toString() > newest->value(u"date"_s).toString())
                newest = t;
        }
        if (newest)
            newest->insert(u"accountName"_s,
                           notificationsById(docs(u"accounts"_s)).value(newest->value(u"accountId"_s).toString()).value(u"name"_s));
        return newest;
    }
};

QString dueText(qint64 days)
{
    if (days == 0)
        return u"due today"_s;
    if (days == 1)
        return u"due tomorrow"_s;
    return u"due in %1 days"_s.arg(days);
}

// The story's notices as its readers would be told it, at most one of each kind, in order.
QList<QJsonObject> storyNotices(const DemoStory &story, const QDateTime &anchor)
{
    const QDate &today = story.today;
    const QLocale &english = wording::english();
    QList<QJsonObject> out;
    // A notice that names an account says which, so that it reads the account's name of the day.
    const auto add = [&](const QString &kind, const QString &severity, const QString &title, const QString &body,
                         const QString &deepLink, const QDateTime &occurred, bool read,
                         const std::optional<QJsonObject> &named = std::nullopt) {
        QJsonObject doc{{u"householdId"_s, story.household}, {u"kind"_s, kind},   {u"severity"_s, severity},
                        {u"title"_s, title},                 {u"body"_s, body},   {u"occurredAt"_s, double(occurred.toMSecsSinceEpoch())}};
        if (!deepLink.isEmpty())
            doc.insert(u"deepLink"_s, deepLink);
        if (read)
            doc.insert(u"readByDefault"_s, true);
        if (named && !named->value(u"accountName"_s).toString().isEmpty()) {
            doc.insert(u"namedAccountId"_s, named->value(u"accountId"_s));
            doc.insert(u"namedAccountName"_s, named->value(u"accountName"_s));
        }
        out.append(doc);
    };

    if (const auto bill = story.nextBill()) {
        const QDate due = dayOfKey(bill->value(u"dueDate"_s).toString());
        const QString name = bill->value(u"name"_s).toString();
        QString body = name + u" will take "_s + money(bill->value(u"amount"_s).toDouble());
        if (!bill->value(u"accountName"_s).toString().isEmpty())
            body += u" from "_s + bill->value(u"accountName"_s).toString();
        body += u" on "_s + english.toString(due, u"dddd, MMMM d"_s) + u"."_s;
        add(u"upcoming_bill"_s, u"warning"_s, name + u" "_s + dueText(bill->value(u"days"_s).toInteger()), body,
            u"/recurring"_s, anchor.addSecs(-25 * 60), false, bill);
        // What the body says, as fields, so that a client words it in its own language.
        out.last().insert(u"bill"_s, QJsonObject{{u"name"_s, name},
                                                {u"amount"_s, bill->value(u"amount"_s).toDouble()},
                                                {u"dueDay"_s, dayKey(due)}});
    }
    if (const auto risk = story.budgetRisk()) {
        const QString name = risk->value(u"name"_s).toString();
        const double actual = risk->value(u"actual"_s).toDouble(), budget = risk->value(u"budgeted"_s).toDouble();
        const int left = today.daysInMonth() - today.day();
        const bool over = actual > budget;
        add(u"budget_risk"_s, over ? u"critical"_s : u"warning"_s,
            name + (over ? u" is over budget"_s : u" is close to its budget"_s),
            u"You've spent %1 of your %2 %3 budget %4."_s.arg(
                money(actual), money(budget), name,
                left == 0 ? u"and the month ends today"_s
                          : u"with %1 %2 left in the month"_s.arg(QString::number(left), left == 1 ? u"day"_s : u"days"_s)),
            u"/categories"_s, anchor.addSecs(-3 * 60 * 60), false);
    }
    if (const auto pay = story.lastPaycheck()) {
        const QDate paid = dayOfKey(pay->value(u"date"_s).toString());
        // The morning it landed; today's has landed an hour before now at the latest.
        const QDateTime landed = std::min(QDateTime(paid, QTime(9, 0), Qt::UTC), anchor.addSecs(-60 * 60));
        add(u"income_arrived"_s, u"info"_s, u"Paycheck arrived"_s,
            money(pay->value(u"amount"_s).toDouble()) + u" landed in "_s + pay->value(u"accountName"_s).toString() + u"."_s,
            u"/transactions?transaction="_s + pay->value(u"_id"_s).toString(), landed, false, pay);
    }
    add(u"household_close"_s, u"info"_s, u"Last month is ready to close"_s,
        u"Review %1's spending and close the month with your household."_s.arg(english.monthName(today.addMonths(-1).month())),
        u"/review"_s, std::min(QDateTime(QDate(today.year(), today.month(), 1), QTime(8, 0), Qt::UTC), anchor.addSecs(-6 * 60 * 60)),
        true);
    out.last().insert(u"month"_s, monthKey(today.addMonths(-1)));
    // Dated when the household was made: a new account's welcome is not weeks old.
    add(u"other"_s, u"info"_s, u"Welcome to notifications"_s,
        u"Budget alerts, bill reminders and bank issues will show up here."_s, {}, anchor, true);
    return out;
}

std::optional<QJsonObject> noticeOfKind(const QList<QJsonObject> &notices, const QString &kind)
{
    for (const auto &n : notices)
        if (n.value(u"kind"_s).toString() == kind)
            return n;
    return std::nullopt;
}

} // namespace

void seedNotificationsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    // Anchored to the present, so the inbox reads naturally.
    const QDate today = now.date();
    const QDateTime anchor = now.toUTC();
    // Private accounts by owner ("" for the household's first owner, whoever that is when read).
    QMap<QString, std::vector<QString>> privateByOwner;
    std::vector<QString> allPrivate;
    for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(householdId)))
        if (a.value(u"visibility"_s).toString() == u"private"_s) {
            privateByOwner[a.value(u"ownerUserId"_s).toString()].push_back(a.value(u"_id"_s).toString());
            allPrivate.push_back(a.value(u"_id"_s).toString());
        }
    // The story every member may be told leaves the private accounts out. An owner whose own
    // accounts change a notice gets their version, tied to one of those accounts so that only
    // who sees it reads it; the common one names the accounts it leaves out, and who sees any
    // of them does not read it.
    QList<QJsonObject> common = storyNotices(DemoStory{db, householdId, today, allPrivate}, anchor);
    QList<QJsonObject> own;
    for (auto group = privateByOwner.cbegin(); group != privateByOwner.cend(); ++group) {
        std::vector<QString> outside;
        std::copy_if(allPrivate.begin(), allPrivate.end(), std::back_inserter(outside),
                     [&](const QString &id) { return std::find(group->begin(), group->end(), id) == group->end(); });
        const QList<QJsonObject> theirs = storyNotices(DemoStory{db, householdId, today, outside}, anchor);
        QStringList kinds;
        for (const auto &n : common + theirs)
            if (!kinds.contains(n.value(u"kind"_s).toString()))
                kinds.append(n.value(u"kind"_s).toString());
        for (const QString &kind : std::as_const(kinds)) {
            auto mine = noticeOfKind(theirs, kind);
            if (mine == noticeOfKind(common, kind))
                continue;
            for (auto &n : common)
                if (n.value(u"kind"_s).toString() == kind) {
                    QJsonArray leftOut = n.value(kLeftOut).toArray();
                    for (const QString &id : *group)
                        leftOut.append(id);
                    n.insert(kLeftOut, leftOut);
                }
            if (mine) {
                mine->insert(u"accountId"_s, group->front());
                own.append(*mine);
            }
        }
    }
    for (const auto &n : common + own)
        db.insert(kNotifications, n);
}

} // namespace fenlark::localbackend::demo
