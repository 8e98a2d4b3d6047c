// The set-aside functions over loopback, as an owner, a viewer and a member of the household
// next door: the list with its due months, the bills a reserve can pay, the suggestions from the
// recurring history, booking the due months once, paying a bill from the reserve or declining
// it, starting a set-aside from a suggestion and editing one, with the checks every write passes.
#include "InboxBackendTest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::readsAs;
using fixture::s;

// Reads go through the accrual functions as a chosen member, while preparation and checks of raw
// documents go straight to the backend's store. That split lets a test set up states no function
// call would produce, and then see them as a member does.
class AccrualFunctionsTest : public fixture::InboxBackendTest
{
protected:
    // The member is a parameter here and in the two readers below, so the same query can be
    // compared across the owner, the viewer and the neighbour.
    QJsonObject list(LoopbackMember &who) { return ok(who.query("accruals:listAccruals"), "list").toObject(); }
    QJsonArray releases(LoopbackMember &who) { return ok(who.query("accruals:getAccrualReleaseSuggestions"), "releases").toArray(); }
    QJsonArray inferred(LoopbackMember &who) { return ok(who.query("accruals:inferAccrualsFromHistory"), "inferred").toArray(); }
    // Queries the owner's list anew on each call, so it shows the state after the latest write,
    // including the fields the list adds, such as monthlyAccrual. An id that is not listed gives
    // an empty object, whose fields read as "" and 0; a check for a balance of 0 therefore needs
    // another check beside it that an empty object would fail.
    QJsonObject item(const QString &accrualId)
    {
        for (const auto &a : list(*owner).value(s("accruals")).toArray())
            if (a.toObject().value(s("_id")).toString() == accrualId)
                return a.toObject();
        return {};
    }
    // The edit test renames this set-aside to "Home insurance" and goes on calling this helper, so
    // it relies on id() still answering to the demo's name after the stored name has changed.
    QString homeInsurance() const { return id("accruals", "Harbor Home Insurance"); }
    QString propertyTax() const { return id("accruals", "Lakeshore property tax"); }
    // Searches the demo household's transactions by exact description and takes the first match.
    // Without a match the id is empty, and the tests that pay this bill would fail on their first
    // use of it.
    QString taxBill()
    {
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)))
            if (t.value(s("description")).toString() == s("LAKESHORE COUNTY PROPERTY TAX"))
                return t.value(s("_id")).toString();
        return {};
    }
    // The argument pair that confirmRelease and dismissRelease share, so one refusal table can
    // drive both functions.
    QJsonObject release(const QString &accrualId, const QString &transactionId) const
    {
        return {{s("accrualId"), accrualId}, {s("transactionId"), transactionId}};
    }
    // A complete, valid set of arguments for updateAccrual, with the given fields laid over it.
    // The frequency and due date are those the demo already holds, so edit({}) changes only the
    // name. No expectedAmount is sent unless a case adds one, which leaves the stored 960 in
    // force.
    QJsonObject edit(QJsonObject fields) const
    {
        QJsonObject args{{s("accrualId"), homeInsurance()}, {s("name"), s("Home insurance")}, {s("frequency"), s("annual")},
                         {s("nextDueDate"), s("2025-03-24")}};
        // Insert replaces a key that is already there, so a case can override even accrualId, as
        // the one for a missing set-aside does.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    }
};

TEST_F(AccrualFunctionsTest, TheDemoHasTrackedSetAsidesABillToPayAndASuggestion)
{
    const QJsonObject mine = list(*owner);
    ASSERT_TRUE(readsAs(mine, fixture::kAccrualListKeys));
    EXPECT_TRUE(mine.value(s("needsPosting")).toBool()) << "this month is still to book";
    struct Expected {
        const char *name, *category, *due;
        double monthly, balance, funded;
    };
    // The figures hang together: 1280 over 12 months is 106.67 rounded to cents, and eleven such
    // shares make 1173.37, which is 91.67 percent of 1280. Likewise 960 / 12 is 80, eleven shares
    // are 880, and that is 91.67 percent of 960. The order of the rows matters, since the loop
    // matches them to the list by position.
    const Expected expected[] = {
        {"Lakeshore property tax", "Fees", "2025-03-09", 106.67, 1173.37, 91.67},
        {"Harbor Home Insurance", "Household", "2025-03-24", 80, 880, 91.67},
    };
    const QJsonArray items = mine.value(s("accruals")).toArray();
    // Has to stop the test on a mismatch: the loop runs over the returned items and indexes
    // expected[], which has two rows, so a third item would read past its end.
    ASSERT_EQ(items.size(), 2);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject a = items.at(i).toObject();
        const Expected &e = expected[i];
        EXPECT_TRUE(readsAs(a, fixture::kAccrualItemKeys)) << e.name;
        EXPECT_EQ(a.value(s("name")).toString(), s(e.name)) << "soonest due first";
        EXPECT_EQ(a.value(s("categoryName")).toString(), s(e.category)) << e.name;
        EXPECT_EQ(a.value(s("nextDueDate")).toString(), s(e.due)) << e.name;
        EXPECT_EQ(a.value(s("frequency")).toString(), s("annual")) << e.name;
        EXPECT_EQ(a.value(s("intervalMonths")).toDouble(), 12) << e.name;
        EXPECT_DOUBLE_EQ(a.value(s("monthlyAccrual")).toDouble(), e.monthly) << e.name;
        EXPECT_DOUBLE_EQ(a.value(s("balance")).toDouble(), e.balance) << e.name;
        EXPECT_DOUBLE_EQ(a.value(s("fundedPercent")).toDouble(), e.funded) << e.name;
    }

    // Last week's property tax is a bill its reserve can pay, but for the part it lacks.
    const QJsonArray bills = releases(*owner);
    // Fatal, because the checks below all read the first element and would only report a row of
    // empty fields if there were none.
    ASSERT_EQ(bills.size(), 1);
    const QJsonObject bill = bills.first().toObject();
    EXPECT_TRUE(readsAs(bill, fixture::kReleaseSuggestionKeys));
    EXPECT_EQ(bill.value(s("accrualId")).toString(), propertyTax());
    EXPECT_EQ(bill.value(s("transactionId")).toString(), taxBill());
    EXPECT_EQ(bill.value(s("transactionDate")).toString(), s("2025-03-09"));
    EXPECT_EQ(bill.value(s("description")).toString(), s("LAKESHORE COUNTY PROPERTY TAX"));
    EXPECT_EQ(bill.value(s("categoryName")).toString(), s("Fees"));
    EXPECT_DOUBLE_EQ(bill.value(s("amount")).toDouble(), 1280);
    EXPECT_DOUBLE_EQ(bill.value(s("reserveBalance")).toDouble(), 1173.37);
    // 1280 - 1173.37 = 106.63, slightly less than a monthly share of 106.67, because each of the
    // eleven booked shares was rounded up by a third of a cent.
    EXPECT_DOUBLE_EQ(bill.value(s("shortfall")).toDouble(), 106.63);

    // The yearly car insurance has no set-aside yet: a suggestion.
    const QJsonArray suggested = inferred(*owner);
    ASSERT_EQ(suggested.size(), 1);
    const QJsonObject car = suggested.first().toObject();
    EXPECT_TRUE(readsAs(car, fixture::kInferredAccrualKeys));
    EXPECT_EQ(car.value(s("recurringSeriesId")).toString(), id("recurringSeries", "SafeDrive Insurance"));
    EXPECT_EQ(car.value(s("cadence")).toString(), s("annual"));
    EXPECT_EQ(car.value(s("categoryName")).toString(), s("Car Insurance"));
    EXPECT_EQ(car.value(s("nextDueDate")).toString(), s("2026-03-03"));
    EXPECT_DOUBLE_EQ(car.value(s("expectedAmount")).toDouble(), 1140);
    // A twelfth of the yearly 1140.
    EXPECT_DOUBLE_EQ(car.value(s("monthlyAccrual")).toDouble(), 95);
    EXPECT_EQ(car.value(s("scope")).toString(), s("joint"));

    // The category page's yearly bills: the home insurance has its set-aside, the car's none.
    QHash<QString, bool> accruing;
    for (const auto &e : ok(owner->query("accruals:getAnnualBillContext", {{s("month"), s("2025-03")}}), "annual").toArray())
        accruing.insert(e.toObject().value(s("categoryId")).toString(), e.toObject().value(s("hasActiveAccrual")).toBool());
    EXPECT_TRUE(accruing.value(id("categories", "Household")));
    // The fallback is true, so a category missing from the answer fails this check instead of
    // passing as one without a set-aside. The check above gets the same effect from the plain
    // fallback of false.
    EXPECT_FALSE(accruing.value(id("categories", "Car Insurance"), true));

    EXPECT_EQ(list(*viewer), mine) << "a viewer reads the same";
    EXPECT_EQ(releases(*viewer), bills);
    EXPECT_EQ(inferred(*viewer), suggested);
    // Compares the whole object, so a stray key or a needsPosting raised by the demo's unbooked
    // months would show up here.
    EXPECT_EQ(list(*neighbour), (QJsonObject{{s("needsPosting"), false}, {s("accruals"), QJsonArray()}})) << "none of the demo's";
    EXPECT_TRUE(releases(*neighbour).isEmpty());
    EXPECT_TRUE(inferred(*neighbour).isEmpty());
}

// Each month is booked once, however often posting is asked for, and only for an active
// set-aside with an amount; months missed since the last booking are booked too.
TEST_F(AccrualFunctionsTest, PostingBooksEachMonthOnce)
{
    // Taken before either refused or empty posting, so both calls are held against the same
    // untouched state.
    const QJsonObject before = snapshot();
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("accruals:ensureAccrualsPosted")), s("FORBIDDEN"));
    EXPECT_EQ(snapshot(), before) << "a viewer's posting writes nothing";
    ok(neighbour->mutate("accruals:ensureAccrualsPosted"), "the neighbours'");
    EXPECT_EQ(snapshot(), before) << "the neighbours have nothing to post";

    struct Case {
        const char *name;
        QJsonObject fields;
        double balanceAfter;
    };
    // Completes a case with defaults for the fields it leaves out. The test is whether the key is
    // present, not whether it has a value: the case without an amount passes a null
    // expectedAmount, which counts as present and so is not replaced by 1200.
    const auto accrual = [](QJsonObject fields) {
        for (const auto &[key, value] : std::initializer_list<std::pair<const char *, QJsonValue>>{
                 {"name", s("Case")}, {"categoryId", s("")}, {"status", s("active")}, {"frequency", s("annual")},
                 {"intervalMonths", 12}, {"expectedAmount", 1200.0}, {"nextDueDate", s("2025-12-01")}, {"balance", 100.0}})
            if (!fields.contains(s(key)))
                fields.insert(s(key), value);
        return fields;
    };
    // The current month is 2025-03. With the defaults a share is 1200 / 12 = 100, so a balance of
    // 100 becomes 200 after one month, and 400 when January, February and March are all owed.
    // Every six months the share is 1200 / 6 = 200, giving 300. For 100 over three months the
    // share is 33.33: 66.66 takes 33.34 in the due month to reach 100, and starting from 0 the
    // three bookings are 33.33, 33.33 and 33.34. With the due date in April, March is an ordinary
    // month and 33.33 becomes 66.66.
    const Case cases[] = {
        {"booked last month: this month", accrual({{s("lastPostedMonth"), s("2025-02")}}), 200},
        {"three months behind: all three", accrual({{s("lastPostedMonth"), s("2024-12")}}), 400},
        {"new this month: this month", accrual({{s("startMonth"), s("2025-03")}}), 200},
        {"booked this month: nothing", accrual({{s("lastPostedMonth"), s("2025-03")}}), 100},
        {"paused: nothing", accrual({{s("status"), s("paused")}, {s("lastPostedMonth"), s("2025-02")}}), 100},
        {"no amount yet: nothing", accrual({{s("expectedAmount"), QJsonValue()}, {s("lastPostedMonth"), s("2025-02")}}), 100},
        {"every six months: half a year's share", accrual({{s("frequency"), s("semiannual")}, {s("intervalMonths"), 6},
                                                           {s("lastPostedMonth"), s("2025-02")}}), 300},
        // A third of 100 is 33.33: the due month's share takes what the others leave.
        {"due this month: the remainder", accrual({{s("frequency"), s("quarterly")}, {s("intervalMonths"), 3}, {s("expectedAmount"), 100.0},
                                                   {s("nextDueDate"), s("2025-03-20")}, {s("balance"), 66.66},
                                                   {s("lastPostedMonth"), s("2025-02")}}), 100},
        {"behind into the due month", accrual({{s("frequency"), s("quarterly")}, {s("intervalMonths"), 3}, {s("expectedAmount"), 100.0},
                                               {s("nextDueDate"), s("2025-03-20")}, {s("balance"), 0.0},
                                               {s("lastPostedMonth"), s("2024-12")}}), 100},
        {"before the due month: the share", accrual({{s("frequency"), s("quarterly")}, {s("intervalMonths"), 3}, {s("expectedAmount"), 100.0},
                                                     {s("nextDueDate"), s("2025-04-20")}, {s("balance"), 33.33},
                                                     {s("lastPostedMonth"), s("2025-02")}}), 66.66},
    };
    // Maps each new document's id to its case. The pointers refer into the cases array, which must
    // stay in place until the checks below are done.
    QHash<QString, const Case *> made;
    for (const auto &c : cases) {
        QJsonObject fields = c.fields;
        fields.insert(s("householdId"), demo);
        // Written straight to the store, because states such as a balance with an older
        // lastPostedMonth have to exist before the first posting.
        made.insert(backend->store().insert(s("accruals"), fields), &c);
    }
    // The second and third calls must add nothing. If each call booked again, the first case would
    // end at 400 instead of 200.
    for (int call = 0; call < 3; ++call)
        ok(owner->mutate("accruals:ensureAccrualsPosted"), "post");
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        EXPECT_DOUBLE_EQ(doc("accruals", it.key()).value(s("balance")).toDouble(), it.value()->balanceAfter) << it.value()->name;
    // 880 plus the March share of 80.
    EXPECT_DOUBLE_EQ(item(homeInsurance()).value(s("balance")).toDouble(), 960);
    // Twelve rounded shares would come to 1280.04. March is the due month, so it books the
    // remainder of 106.63 on top of 1173.37 and lands on the amount exactly.
    EXPECT_DOUBLE_EQ(item(propertyTax()).value(s("balance")).toDouble(), 1280) << "a year's twelve shares";
    // The paused set-aside and the one without an amount are still unbooked at this point, so they
    // must not count as something left to post.
    EXPECT_FALSE(list(*owner).value(s("needsPosting")).toBool());
}

TEST_F(AccrualFunctionsTest, ABillIsPaidFromTheReserveOnceOrDeclined)
{
    const QString bill = taxBill();
    QString income, theirs;
    // Runs on to the last match, as any income of the demo household will do for the refusal
    // below.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)))
        if (t.value(s("type")).toString() == s("Income"))
            income = t.value(s("_id")).toString();
    // An expense that would qualify as a bill in its own household, so the refusal it meets comes
    // from its household and not from its type or sign.
    theirs = backend->store().insert(s("transactions"), {{s("householdId"), other}, {s("type"), s("Expense")}, {s("amount"), -900.0},
                                                         {s("date"), s("2025-03-10")}, {s("month"), s("2025-03")}});
    struct Refusal {
        const char *name;
        LoopbackMember *who;
        QJsonObject args;
        const char *code;
    };
    // A neighbour gets NOT_FOUND, the same answer as for an id that does not exist, while a
    // viewer, who can read the set-aside, gets FORBIDDEN. The income row uses a transaction of the
    // right household, so only its direction is left to refuse.
    const Refusal refusals[] = {
        {"their household's", neighbour.get(), release(propertyTax(), bill), "NOT_FOUND"},
        {"a viewer's", viewer.get(), release(propertyTax(), bill), "FORBIDDEN"},
        {"a set-aside that is not there", owner.get(), release(s("nothing"), bill), "NOT_FOUND"},
        {"the neighbours' bill", owner.get(), release(propertyTax(), theirs), "NOT_FOUND"},
        {"money coming in", owner.get(), release(propertyTax(), income), "NOT_A_BILL"},
    };
    // Taken after the neighbours' expense is inserted, so that insert does not count as a change
    // made by a refused call.
    const QJsonObject before = snapshot();
    for (const auto &r : refusals)
        for (const char *function : {"accruals:confirmRelease", "accruals:dismissRelease"}) {
            EXPECT_EQ(LoopbackMember::refusalCode(r.who->mutate(function, r.args)), s(r.code)) << r.name << " " << function;
            EXPECT_EQ(snapshot(), before) << r.name << " " << function;
        }

    // Declined: the bill is no longer suggested, the reserve stays.
    const QJsonObject owned = doc("accruals", propertyTax());
    ok(owner->mutate("accruals:dismissRelease", release(propertyTax(), bill)), "dismiss");
    EXPECT_TRUE(releases(*owner).isEmpty());
    EXPECT_EQ(item(propertyTax()).value(s("balance")), owned.value(s("balance")));

    // Paid: the reserve pays what it holds, and the next bill is a year on.
    for (int call = 0; call < 2; ++call)
        ok(owner->mutate("accruals:confirmRelease", release(propertyTax(), bill)), "confirm");
    const QJsonObject paid = item(propertyTax());
    // The bill is 1280 and the reserve held 1173.37, so the balance stops at 0 instead of going to
    // -106.63.
    EXPECT_DOUBLE_EQ(paid.value(s("balance")).toDouble(), 0) << "paid once";
    // Twelve months after 2025-03-09. A repeat that took effect would have moved it on to 2027, so
    // this also shows the second call did nothing.
    EXPECT_EQ(paid.value(s("nextDueDate")).toString(), s("2026-03-09"));
    EXPECT_TRUE(releases(*owner).isEmpty());
    for (const auto &t : before.value(s("transactions")).toArray()) {
        if (t.toObject().value(s("_id")).toString() == bill) {
            // Compares the whole transaction with its copy from before, so neither the payment nor
            // the dismissal may write anything to the bill itself.
            EXPECT_EQ(doc("transactions", bill), t.toObject()) << "the bank's numbers stay";
        }
    }
}

TEST_F(AccrualFunctionsTest, ASuggestionStartsOneSetAside)
{
    const QString car = id("recurringSeries", "SafeDrive Insurance");
    const auto accept = [](const QString &seriesId) { return QJsonObject{{s("recurringSeriesId"), seriesId}}; };
    struct Refusal {
        const char *name;
        LoopbackMember *who;
        QString seriesId;
        const char *code;
    };
    // The last two rows are series the owner may use, so they get past the lookup and the role
    // check and are refused for what they are: one too frequent to save up for, the other income.
    const Refusal refusals[] = {
        {"their household's", neighbour.get(), car, "NOT_FOUND"},
        {"a viewer's", viewer.get(), car, "FORBIDDEN"},
        {"a series that is not there", owner.get(), s("nothing"), "NOT_FOUND"},
        {"a monthly bill", owner.get(), id("recurringSeries", "Streamly"), "NOT_A_LUMPY_BILL"},
        {"money coming in", owner.get(), id("recurringSeries", "ACME Commuter Benefit"), "NOT_A_LUMPY_BILL"},
    };
    const QJsonObject before = snapshot();
    for (const auto &r : refusals) {
        EXPECT_EQ(LoopbackMember::refusalCode(r.who->mutate("accruals:acceptAccrualSuggestion", accept(r.seriesId))), s(r.code)) << r.name;
        EXPECT_EQ(snapshot(), before) << r.name;
    }

    const QString started = ok(owner->mutate("accruals:acceptAccrualSuggestion", accept(car)), "accept").toObject().value(s("accrualId")).toString();
    // Accepting again is answered with the id of the set-aside already started, not with an error,
    // so a repeated request does no harm.
    EXPECT_EQ(ok(owner->mutate("accruals:acceptAccrualSuggestion", accept(car)), "again").toObject().value(s("accrualId")).toString(), started)
        << "one set-aside per series";
    const QJsonObject a = item(started);
    EXPECT_EQ(a.value(s("name")).toString(), s("SafeDrive Insurance"));
    EXPECT_EQ(a.value(s("categoryName")).toString(), s("Car Insurance"));
    EXPECT_EQ(a.value(s("status")).toString(), s("active"));
    EXPECT_EQ(a.value(s("frequency")).toString(), s("annual"));
    EXPECT_EQ(a.value(s("nextDueDate")).toString(), s("2026-03-03"));
    EXPECT_DOUBLE_EQ(a.value(s("expectedAmount")).toDouble(), 1140);
    EXPECT_DOUBLE_EQ(a.value(s("monthlyAccrual")).toDouble(), 95);
    // Accepting books nothing by itself; the first share of 1140 / 12 = 95 arrives with the
    // posting below.
    EXPECT_DOUBLE_EQ(a.value(s("balance")).toDouble(), 0);
    EXPECT_TRUE(inferred(*owner).isEmpty()) << "no longer suggested";
    ok(owner->mutate("accruals:ensureAccrualsPosted"), "post");
    EXPECT_DOUBLE_EQ(item(started).value(s("balance")).toDouble(), 95) << "its first month";
}

TEST_F(AccrualFunctionsTest, AnEditIsCheckedBeforeAnythingIsKept)
{
    // One row serves both outcomes: a refusal needs only its code and leaves the last two fields
    // at 0, while a kept edit has an empty code and states the interval and monthly share expected
    // afterwards.
    struct Case {
        const char *name;
        LoopbackMember *who;
        QJsonObject args;
        const char *code; // "" for a kept edit
        int intervalMonths = 0;
        double monthly = 0;
    };
    const QString tooLong(81, u'x');
    // Each refused edit departs from valid arguments in one respect, so its code can be tied to
    // that respect. Limits are tried from both sides: 120 months is kept and 121 refused, a
    // trillion is kept and one more refused. Kept edits without a new amount work from the stored
    // 960: over 120 months that is 8, and over 12 it is 80 even though 4 months were sent, as only
    // a custom frequency uses the interval sent. 1200 a quarter is 400 a month.
    const Case cases[] = {
        {"their household's", neighbour.get(), edit({}), "NOT_FOUND"},
        {"a viewer's", viewer.get(), edit({}), "FORBIDDEN"},
        {"a set-aside that is not there", owner.get(), edit({{s("accrualId"), s("nothing")}}), "NOT_FOUND"},
        {"a blank name", owner.get(), edit({{s("name"), s(" \n\t")}}), "INVALID_NAME"},
        {"a name too long", owner.get(), edit({{s("name"), tooLong}}), "INVALID_NAME"},
        {"a weekly bill", owner.get(), edit({{s("frequency"), s("weekly")}}), "INVALID_FREQUENCY"},
        {"custom without months", owner.get(), edit({{s("frequency"), s("custom")}}), "INVALID_INTERVAL"},
        {"custom every 0 months", owner.get(), edit({{s("frequency"), s("custom")}, {s("intervalMonths"), 0}}), "INVALID_INTERVAL"},
        {"custom every -3 months", owner.get(), edit({{s("frequency"), s("custom")}, {s("intervalMonths"), -3}}), "INVALID_INTERVAL"},
        {"custom every 2.5 months", owner.get(), edit({{s("frequency"), s("custom")}, {s("intervalMonths"), 2.5}}), "INVALID_INTERVAL"},
        {"custom every 121 months", owner.get(), edit({{s("frequency"), s("custom")}, {s("intervalMonths"), 121}}), "INVALID_INTERVAL"},
        {"an amount of 0", owner.get(), edit({{s("expectedAmount"), 0}}), "INVALID_AMOUNT"},
        {"an amount past a trillion", owner.get(), edit({{s("expectedAmount"), 1e12 + 1}}), "INVALID_AMOUNT"},
        {"an amount and no amount", owner.get(), edit({{s("expectedAmount"), 500}, {s("clearExpectedAmount"), true}}), "INVALID_AMOUNT"},
        {"a day that is not", owner.get(), edit({{s("nextDueDate"), s("2025-02-30")}}), "INVALID_DATE"},
        {"custom every 120 months", owner.get(), edit({{s("frequency"), s("custom")}, {s("intervalMonths"), 120}}), "", 120, 8},
        {"quarterly, a new amount", owner.get(), edit({{s("frequency"), s("quarterly")}, {s("expectedAmount"), 1200}}), "", 3, 400},
        {"annual: its months, not the ones sent", owner.get(), edit({{s("intervalMonths"), 4}}), "", 12, 80},
        {"a trillion", owner.get(), edit({{s("expectedAmount"), 1e12}}), "", 12, 83333333333.33},
        {"the amount cleared: learning", owner.get(), edit({{s("clearExpectedAmount"), true}}), "", 12, 0},
    };
    for (const auto &c : cases) {
        // Taken anew for each case, because the kept edits change the store and a single snapshot
        // from the start would no longer match.
        const QJsonObject before = snapshot();
        const auto result = c.who->mutate("accruals:updateAccrual", c.args);
        if (*c.code) {
            EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
            EXPECT_EQ(snapshot(), before) << c.name;
            continue;
        }
        ok(result, c.name);
        const QJsonObject a = item(homeInsurance());
        EXPECT_EQ(a.value(s("name")).toString(), s("Home insurance")) << c.name;
        EXPECT_EQ(a.value(s("frequency")).toString(), c.args.value(s("frequency")).toString()) << c.name;
        EXPECT_EQ(a.value(s("intervalMonths")).toDouble(), c.intervalMonths) << c.name;
        EXPECT_DOUBLE_EQ(a.value(s("monthlyAccrual")).toDouble(), c.monthly) << c.name;
        // An amount that was cleared is left out of the item altogether, not sent as 0. A monthly
        // share above 0 stands for having an amount, since the kept edit with a share of 0 is the
        // one that clears it.
        EXPECT_EQ(a.contains(s("expectedAmount")), c.monthly > 0) << c.name;
        // Restored for the next case.
        backend->store().patch(s("accruals"), homeInsurance(), {{s("expectedAmount"), 960.0}});
    }
    // An edit without an amount keeps the one there.
    ok(owner->mutate("accruals:updateAccrual", edit({})), "no amount");
    EXPECT_DOUBLE_EQ(item(homeInsurance()).value(s("expectedAmount")).toDouble(), 960);
}

} // namespace
} // namespace fenlark::localbackend
