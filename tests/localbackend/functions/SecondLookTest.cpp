// The inbox's second look, worked out in the backend from the stored rows: income series whose
// deposits were booked as refunds, and the month's large charges filed automatically in
// categories without a budget, in one stable order, the same for every member who may see them.
#include "InboxHouseholdTest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Each test here writes its own rows into the store, asks review:getSecondLook through a member's
// connection and compares the answer. A row made by charge() is built to qualify by default, so a
// test changes one field and watches whether the charge drops out. The labels map turns ids back
// into readable names and tells the test's own rows from others in the household.
class SecondLookTest : public fixture::InboxHouseholdTest
{
protected:
    void SetUp() override
    {
        // The household setup comes first because the lines below use its store, its demo
        // household and its accounts.
        InboxHouseholdTest::SetUp();
        auto &db = backend->store();
        gadgets = db.insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Gadgets")}, {s("type"), s("Expense")}});
        budgeted = db.insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Planned")}, {s("type"), s("Expense")}});
        // This budget belongs to another category, so Gadgets stays unbudgeted. It is still
        // needed: with no budget above zero in the month no charges are offered, and the lists
        // expected below would be empty.
        db.insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), budgeted}, {s("month"), s("2025-03")}, {s("amount"), 100}});
        checking = account("Everyday Checking");
    }

    // A charge filed automatically in Gadgets, which has no budget; its id, remembered by label.
    QString charge(const char *label, double amount, QJsonObject extra = {}, const char *date = "2025-03-10")
    {
        // Defaults go in only where the caller gave no such key. An explicit null counts as given,
        // which is how a test can store a charge with no decision at all.
        for (const auto &[key, value] : {std::pair{s("categoryId"), QJsonValue(gadgets)},
                                         std::pair{s("description"), QJsonValue(s("STORE ") + s(label))},
                                         std::pair{s("categorizationDecision"),
                                                   QJsonValue(QJsonObject{{s("version"), 1}, {s("source"), s("household_history")},
                                                                          {s("resolution"), s("automatic")}})}})
            if (!extra.contains(key))
                extra.insert(key, value);
        // The account id is taken out of extra because addRow receives it as its own argument;
        // without one the charge lands in the checking account.
        const QString account = extra.contains(s("accountId")) ? extra.take(s("accountId")).toString() : checking;
        const QString id = addRow(demo, account, "Expense", amount, date, extra);
        labels.insert(id, s(label));
        return id;
    }

    QJsonObject look(fixture::LoopbackMember &who, const char *month = "2025-03")
    {
        return ok(who.query("review:getSecondLook", {{s("month"), s(month)}}), "second look").toObject();
    }

    // The labels of this test's charges, in the order offered.
    QStringList charges(const QJsonObject &answer) const
    {
        // Ids missing from labels are skipped, so other rows of the household cannot disturb a
        // comparison. The order of the answer is kept.
        QStringList out;
        for (const auto &c : answer.value(s("charges")).toArray())
            if (const QString id = c.toObject().value(s("transactionId")).toString(); labels.contains(id))
                out.append(labels.value(id));
        return out;
    }

    // By default this is a confirmed monthly paycheck coming in. The caller may override status,
    // direction, kind and cadence or add fields such as lifecycle, but household, name and the
    // amount of 2100 are written last and replace anything passed for them.
    QString series(const char *name, QJsonObject fields = {})
    {
        for (const auto &[key, value] : {std::pair{s("status"), s("confirmed")}, std::pair{s("direction"), s("inflow")},
                                         std::pair{s("kind"), s("paycheck")}, std::pair{s("cadence"), s("monthly")}})
            if (!fields.contains(key))
                fields.insert(key, value);
        fields.insert(s("householdId"), demo);
        fields.insert(s("name"), s(name));
        fields.insert(s("amount"), 2100);
        return backend->store().insert(s("recurringSeries"), fields);
    }
    // The deposit carries the series id but has the type Refund/Return, the mismatch the series
    // half of the answer looks for. The amount is positive, unlike the charges.
    void refundOf(const QString &seriesId, double amount, const char *date = "2025-03-07")
    {
        addRow(demo, checking, "Refund/Return", amount, date, {{s("recurringSeriesId"), seriesId}, {s("categoryId"), gadgets}});
    }

    QString gadgets, budgeted, checking;
    QHash<QString, QString> labels; // by transaction id
};

// Most rows that must be left out are -400. If one rule failed, its row would appear between
// bigger at -900 and big at -300, and its label in the failure would name the rule.
TEST_F(SecondLookTest, LargeAutomaticChargesInUnbudgetedCategoriesLargestFirst)
{
    const QString income = backend->store().insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Side Income")}, {s("type"), s("Income")}});
    const QString system = backend->store().insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Adjustments")},
                                                                    {s("type"), s("Expense")}, {s("isSystem"), true}});
    // The odd capitals and surrounding whitespace check that the name is still recognised as the
    // uncategorized category, which is not offered although it is an expense category without a
    // budget.
    const QString uncategorized = backend->store().insert(s("categories"), {{s("householdId"), demo}, {s("name"), s(" \tUnCategorized  ")}, {s("type"), s("Expense")}});
    // The limit is inclusive: 25.00 is offered and 24.99 is not.
    charge("exact", -25.0);
    charge("just-under", -24.99);
    charge("big", -300);
    charge("bigger", -900);
    charge("mid", -80);
    charge("last-month", -500, {}, "2025-02-27");
    charge("budgeted", -400, {{s("categoryId"), budgeted}});
    charge("income-category", -400, {{s("categoryId"), income}});
    charge("system", -400, {{s("categoryId"), system}});
    charge("uncategorized", -400, {{s("categoryId"), uncategorized}});
    charge("unknown-category", -400, {{s("categoryId"), s("no-such-category")}});
    charge("split", -400, {{s("isCategorySplit"), true}});
    charge("suggested", -400, {{s("categorizationDecision"), QJsonObject{{s("version"), 1}, {s("source"), s("bank")}, {s("resolution"), s("suggested")}}}});
    charge("undecided", -400, {{s("categorizationDecision"), QJsonValue()}});
    charge("linked", -400, {{s("linkedTransactionId"), s("x")}});
    // An empty link counts as no link, so unlike the linked row above this one is expected,
    // between mid at -80 and exact at -25.
    charge("empty-link", -45, {{s("linkedTransactionId"), s("")}});
    charge("transfer-flag", -400, {{s("isTransfer"), true}});
    // charge() writes rows of type Expense, so this one is added directly and labelled by hand.
    // Without the label charges() would skip it and the test could not notice it being offered.
    const QString refund = addRow(demo, checking, "Refund/Return", -400, "2025-03-10", {{s("categoryId"), gadgets}});
    labels.insert(refund, s("refund-type"));

    const QJsonObject answer = look(*owner);
    EXPECT_EQ(charges(answer), (QStringList{s("bigger"), s("big"), s("mid"), s("empty-link"), s("exact")}))
        << "every one the app may show once it leaves out what was kept; it shows three";
    for (const auto &value : answer.value(s("charges")).toArray()) {
        const QJsonObject c = value.toObject();
        if (labels.value(c.value(s("transactionId")).toString()) != s("exact"))
            continue;
        // The whole object is compared, so an extra or missing field fails too. The id is copied
        // from the answer because the label lookup has already matched it, and the amount keeps
        // its minus sign.
        EXPECT_EQ(c, (QJsonObject{{s("transactionId"), c.value(s("transactionId"))}, {s("name"), s("STORE exact")}, {s("amount"), -25.0},
                                  {s("date"), s("2025-03-10")}, {s("categoryId"), gadgets}, {s("categoryName"), s("Gadgets")}}));
    }
    EXPECT_EQ(look(*viewer), answer) << "a viewer is shown the same";
    // Another household gets both keys with empty arrays, not an empty object or a refusal.
    EXPECT_EQ(look(*neighbour), (QJsonObject{{s("series"), QJsonArray()}, {s("charges"), QJsonArray()}}));
    EXPECT_EQ(fixture::LoopbackMember::refusalCode(owner->query("review:getSecondLook", {{s("month"), s("2025-13")}})), s("INVALID_MONTH"));
}

// Pages, filters and reconnects do not move it: it is read from the month alone, and equal
// amounts keep one order (the newest first, then by id).
TEST_F(SecondLookTest, EqualChargesKeepOneOrderWhateverWasReadBefore)
{
    const QString older = charge("older", -60, {}, "2025-03-05");
    const QString a = charge("a", -60, {}, "2025-03-09"), b = charge("b", -60, {}, "2025-03-09");
    // Which of the two ids sorts first is not known beforehand, so the expected order is worked
    // out from the ids themselves.
    const QStringList sameDay = a < b ? QStringList{s("a"), s("b")} : QStringList{s("b"), s("a")};
    const QJsonObject first = look(*owner);
    EXPECT_EQ(charges(first), sameDay + QStringList{s("older")});
    ok(owner->query("review:getReviewQueue", {{s("status"), s("pending")},
                                              {s("paginationOpts"), QJsonObject{{s("numItems"), 10}, {s("cursor"), QJsonValue()}}}}),
       "a page of the queue");
    // A page of one item is smaller than the three charges in Gadgets, so an answer drawn from
    // rows already paged would differ from the first.
    ok(owner->query("transactions:getTransactionsByCategory",
                    {{s("categoryId"), gadgets}, {s("paginationOpts"), QJsonObject{{s("numItems"), 1}, {s("cursor"), QJsonValue()}}}}),
       "a page of the category");
    EXPECT_EQ(look(*owner), first);
    EXPECT_EQ(look(*member(s("owner1"))), first) << "signed in again";
    Q_UNUSED(older);
}

TEST_F(SecondLookTest, WithoutABudgetAboveZeroNoChargeIsOffered)
{
    // This charge meets the other conditions, so only the state of the budgets decides whether it
    // is offered.
    charge("huge", -5000);
    // Every budget the query returns for the household and month is removed, not just the one from
    // SetUp, since a single remaining positive one could bring the charge back.
    for (const auto &b : backend->store().select(DocumentQuery::from(s("budgets")).inHousehold(demo).inMonth(s("2025-03"))))
        backend->store().remove(s("budgets"), b.value(s("_id")).toString());
    EXPECT_TRUE(look(*owner).value(s("charges")).toArray().isEmpty()) << "no budget";
    const QString zero = backend->store().insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), budgeted}, {s("month"), s("2025-03")}, {s("amount"), 0}});
    // A negative personal budget beside the zero one shows that the existence of rows is not
    // enough; an amount has to be above zero.
    backend->store().insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), budgeted}, {s("month"), s("2025-03")},
                                           {s("amount"), -10}, {s("scope"), s("personal")}});
    EXPECT_TRUE(look(*owner).value(s("charges")).toArray().isEmpty()) << "no budget above zero";
    // Raising the zero budget to 1 is enough to offer the charge. That budget is for the other
    // category, so Gadgets itself is still without one.
    backend->store().patch(s("budgets"), zero, {{s("amount"), 1}});
    EXPECT_EQ(charges(look(*owner)), QStringList{s("huge")});
}

TEST_F(SecondLookTest, APrivateAccountsChargeIsTestedAgainstPersonalBudgetsOnly)
{
    auto &db = backend->store();
    const QString sharedOnly = db.insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Shared only")}, {s("type"), s("Expense")}});
    const QString personalOnly = db.insert(s("categories"), {{s("householdId"), demo}, {s("name"), s("Personal only")}, {s("type"), s("Expense")}});
    db.insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), sharedOnly}, {s("month"), s("2025-03")}, {s("amount"), 100}});
    db.insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), personalOnly}, {s("month"), s("2025-03")},
                             {s("amount"), 100}, {s("scope"), s("personal")}});
    const QString mine = account("Personal Savings");
    // An empty id would still be passed on as the account, because charge() falls back to checking
    // only when the key is absent, so the test stops here instead.
    ASSERT_FALSE(mine.isEmpty());
    charge("mine", -60, {{s("categoryId"), sharedOnly}, {s("accountId"), mine}});
    charge("mine-personal", -70, {{s("categoryId"), personalOnly}, {s("accountId"), mine}});
    charge("ours", -50, {{s("categoryId"), personalOnly}});
    charge("ours-shared", -55, {{s("categoryId"), sharedOnly}});
    // The shared budget does not cover mine (-60), and the personal one does not cover ours (-50),
    // so both are offered. The charges at -70 and -55 have a budget on their own side and drop
    // out. If scope were ignored, all four would be missing.
    EXPECT_EQ(charges(look(*owner)), (QStringList{s("mine"), s("ours")})) << "each budgeted only on the other side";
}

TEST_F(SecondLookTest, AChargeWithABlankDisplayNameShowsItsDescription)
{
    charge("blank", -60, {{s("displayName"), s(" \n\t")}});
    // The leading space must survive: blankness is judged without whitespace, but a name that is
    // not blank is returned untrimmed.
    charge("named", -50, {{s("displayName"), s(" Apple Store")}});
    QStringList names;
    for (const auto &c : look(*owner).value(s("charges")).toArray())
        if (labels.contains(c.toObject().value(s("transactionId")).toString()))
            names.append(c.toObject().value(s("name")).toString());
    EXPECT_EQ(names, (QStringList{s("STORE blank"), s(" Apple Store")})) << "a display name as stored";
}

TEST_F(SecondLookTest, RunningConfirmedIncomeSeriesWithRefundsInIdOrder)
{
    QHash<QString, QString> names;
    // Each name stands for one variation, and latest, with no lifecycle field, is the plain case.
    // The names are unique, which the reverse lookups by names.key further down rely on.
    for (const char *name : {"latest", "paused", "active", "transfer", "detected", "outflow", "last-month", "none"}) {
        QJsonObject fields;
        if (s(name) == s("paused"))
            fields.insert(s("lifecycle"), s("paused"));
        if (s(name) == s("active"))
            fields.insert(s("lifecycle"), s("active"));
        if (s(name) == s("transfer"))
            fields.insert(s("kind"), s("transfer"));
        if (s(name) == s("detected"))
            fields.insert(s("status"), s("detected"));
        if (s(name) == s("outflow"))
            fields.insert(s("direction"), s("outflow"));
        const QString id = series(name, fields);
        names.insert(id, s(name));
        // This series has a linked deposit booked properly as income, so it has no refund to
        // report.
        if (s(name) == s("none"))
            addRow(demo, checking, "Income", 2100, "2025-03-07", {{s("recurringSeriesId"), id}});
        else if (s(name) == s("last-month"))
            refundOf(id, 40, "2025-02-21");
        else
            refundOf(id, 40);
    }
    const QString latest = names.key(s("latest"));
    refundOf(latest, 60, "2025-03-01");
    // With the 40 from the loop on 7 March, latest now has three refunds. The newest, 1950.5 on 14
    // March, supplies the amount and date expected below, not the 2100 stored on the series.
    refundOf(latest, 1950.5, "2025-03-14");

    QStringList offered;
    QJsonObject latestItem;
    for (const auto &value : look(*owner).value(s("series")).toArray()) {
        const QJsonObject item = value.toObject();
        offered.append(names.value(item.value(s("seriesId")).toString(), s("(demo)")));
        if (item.value(s("seriesId")).toString() == latest)
            latestItem = item;
    }
    offered.removeAll(s("(demo)"));
    // The expected order follows the generated ids, so the ids are sorted first and only then
    // replaced by names; sorting the names would give a different rule.
    QStringList inIdOrder{latest, names.key(s("active")), names.key(s("last-month"))};
    inIdOrder.sort();
    for (QString &id : inIdOrder)
        id = names.value(id);
    EXPECT_EQ(offered, inIdOrder) << "a tracked series whose lifecycle is active is running; a refund of any month counts";
    // The cadence label is copied from the answer, so its wording is left open here and the check
    // after this one only requires that it is not empty.
    EXPECT_EQ(latestItem, (QJsonObject{{s("seriesId"), latest}, {s("name"), s("latest")}, {s("amount"), 1950.5},
                                       {s("lastSeenDate"), s("2025-03-14")}, {s("cadenceLabel"), latestItem.value(s("cadenceLabel"))},
                                       {s("refundCount"), 3}}));
    EXPECT_FALSE(latestItem.value(s("cadenceLabel")).toString().isEmpty());
}

} // namespace
} // namespace fenlark::localbackend
