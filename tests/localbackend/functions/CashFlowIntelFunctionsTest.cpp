// The cash-flow page's backend calls over loopback, as an owner, a viewer, the partner and a
// member of the household next door: the month's intel (private accounts out of it, its figures
// in step with one another, overdue bills, the series kept between runs until a write), the
// upcoming items of a chosen window, and the demo's month in every state the page draws.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include "backend/records/UpcomingRecurringPage.h"
#include "features/insights/records/CashFlowDashboards.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <tuple>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Signs in four members against a single backend holding the demo's data and reads each reply as
// plain JSON. The tests ask through intel() or ok(), then mostly check figures against one
// another, against another query or against the backend's store, so few money amounts are written
// into them. Today is 2025-03-15 in this data, and the expected dates, windows and overdue marks
// are worked out from that day. A test that writes does so through a member's mutation or straight
// into the store, on the backend its own SetUp has filled.
class CashFlowIntelFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    // The base SetUp has to come first: the backend, and the household ids used here and in the
    // tests, are in place only after it. The store is filled in before the members sign in.
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The neighbour needs a membership of their own. A user without one is refused with
        // NO_HOUSEHOLD, as the stranger further down is, and would show nothing about what one
        // household sees of another.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // The other three user ids are plain literals, while the partner's has to be looked up
        // from the e-mail.
        partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
        owner = member("owner1");
        viewer = member("viewer1");
        partner = member(partnerId);
        neighbour = member("neighbour1");
    }

    // A failed sign-in is recorded with EXPECT, since gtest's ASSERT macros work only in functions
    // returning void. The member is returned either way, so the pointer is never null and the test
    // goes on to fail at its first query.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Two layers are unwrapped: an empty optional means no answer came, and an answer holding an
    // error means the call was refused. In both cases the failure is recorded and a null value
    // returned, which turns into an empty object or array, so callers can chain toObject() and
    // toArray() without a check in between.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    QJsonObject intel(LoopbackMember &who) { return ok(who.query("insights:getCashFlowIntel"), "intel").toObject(); }

    // What the accounts page shows as the balances of the caller's checking accounts.
    static double checkingShown(LoopbackMember &who)
    {
        double sum = 0;
        // An account without an isActive field counts as active, because toBool(true) falls back
        // to true. The sum covers what this caller's own reply lists, so it follows what that
        // member may see.
        for (const auto &a : ok(who.query("accounts:getAccounts"), "accounts").toArray())
            if (a.toObject().value(s("type")).toString() == s("Checking") && a.toObject().value(s("isActive")).toBool(true))
                sum += a.toObject().value(s("currentBalance")).toDouble();
        return sum;
    }

    QString partnerId;
    std::unique_ptr<LoopbackMember> owner, viewer, partner, neighbour;
};

// Comparing the two booleans lets one loop serve both directions. Every marker whose direction is
// not "inflow" falls on the bills' side, and amounts are added as they stand: an inflow of 1200
// with outflows of 80 and 20 gives 1200 for true and 100 for false.
double sumOf(const QJsonArray &markers, bool inflow)
{
    double sum = 0;
    for (const auto &m : markers)
        if ((m.toObject().value(s("direction")).toString() == s("inflow")) == inflow)
            sum += m.toObject().value(s("amount")).toDouble();
    return sum;
}

TEST_F(CashFlowIntelFunctionsTest, TheIntelOfTheMonthAddsUpAndLeavesOtherMembersPrivateAccountsOut)
{
    struct Case {
        const char *who;
        LoopbackMember *member;
    };
    // The pointers are borrowed from the fixture, which owns the members for the length of the
    // test.
    const Case cases[] = {{"owner", owner.get()}, {"viewer", viewer.get()}, {"partner", partner.get()}};
    // Filled once per caller inside the loop and compared after it, when all three balances are
    // known.
    std::map<std::string, double> balances;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        const QJsonObject reply = intel(*c.member);
        // Read as the app reads it, strictly: every field of the record, none of another kind.
        const auto record = fixture::decodedReply<insights::CashFlowIntel>(reply);
        // Has to stop the test here, since the lines below dereference the record.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->month, "2025-03");
        EXPECT_EQ(record->today, "2025-03-15");
        EXPECT_EQ(record->daysInMonth, 31);
        // Exact equality holds here because both sides are the same number from the same reply
        // with no arithmetic between. Where figures are added up, the checks allow half a cent, as
        // sums of doubles can differ in their last digits.
        EXPECT_EQ(record->checkingBalance, reply.value(s("checkingBalance")).toDouble());
        EXPECT_EQ(record->safeToSpend, reply.value(s("safeToSpend")).toDouble());
        EXPECT_EQ(record->points.size(), 31u);
        EXPECT_EQ(record->markers.size(), std::size_t(reply.value(s("markers")).toArray().size()));
        EXPECT_EQ(record->keptHistory.size(), 6u);
        EXPECT_EQ(reply.value(s("month")).toString(), s("2025-03"));
        EXPECT_EQ(reply.value(s("today")).toString(), s("2025-03-15"));
        EXPECT_EQ(reply.value(s("daysInMonth")).toDouble(), 31);
        const double checking = reply.value(s("checkingBalance")).toDouble();
        EXPECT_NEAR(checking, checkingShown(*c.member), 0.005) << "the balances the accounts page shows";
        balances[c.who] = checking;

        const QJsonArray markers = reply.value(s("markers")).toArray();
        EXPECT_NEAR(reply.value(s("expectedIn")).toDouble(), sumOf(markers, true), 0.005);
        EXPECT_NEAR(reply.value(s("expectedBills")).toDouble(), sumOf(markers, false), 0.005);
        const double safe = reply.value(s("safeToSpend")).toDouble();
        EXPECT_NEAR(safe, checking + reply.value(s("expectedIn")).toDouble() - reply.value(s("expectedBills")).toDouble(), 0.005);
        // The projected end may equal the safe amount or lie below it, never above. With 3000 in
        // checking, 1200 expected in and 900 of bills, safe to spend is 3300, and the projection
        // may end at 3300 or lower.
        EXPECT_LE(reply.value(s("projectedEnd")).toDouble(), safe);
        EXPECT_NEAR(reply.value(s("keptSoFar")).toDouble(),
                    reply.value(s("inSoFar")).toDouble() - reply.value(s("outSoFar")).toDouble(), 0.005);

        // Booked to today, projected after, and the month's last day on the projected end.
        const QJsonArray points = reply.value(s("points")).toArray();
        ASSERT_EQ(points.size(), 31);
        EXPECT_EQ(points.at(0).toObject().value(s("date")).toString(), s("2025-03-01"));
        // Points count from zero, so index 14 is 15 March, the last booked day, and index 15 is 16
        // March, the first projected one. Today's point has to carry the very balance reported as
        // checkingBalance.
        EXPECT_FALSE(points.at(14).toObject().value(s("projected")).toBool());
        EXPECT_EQ(points.at(14).toObject().value(s("balance")).toDouble(), checking);
        EXPECT_TRUE(points.at(15).toObject().value(s("projected")).toBool());
        EXPECT_EQ(points.last().toObject().value(s("date")).toString(), s("2025-03-31"));
        EXPECT_NEAR(points.last().toObject().value(s("balance")).toDouble(), reply.value(s("projectedEnd")).toDouble(), 0.005);
        for (const auto &m : markers) {
            // Dates written as yyyy-MM-dd sort as text in calendar order. Later than the 14th lets
            // a marker due today count as still to come; overdue markers lie before today and are
            // left out of this check.
            if (!m.toObject().value(s("overdue")).toBool()) {
                EXPECT_GT(m.toObject().value(s("date")).toString(), s("2025-03-14")) << "still to come";
            }
        }

        // Six months before this one, each kept as it came in less what went out.
        const QJsonArray kept = reply.value(s("keptHistory")).toArray();
        // The six months run oldest first and end with February: September, October, November,
        // December, January, February. The running month is not among them, as its figures are
        // still open.
        ASSERT_EQ(kept.size(), 6);
        EXPECT_EQ(kept.first().toObject().value(s("month")).toString(), s("2024-09"));
        EXPECT_EQ(kept.last().toObject().value(s("month")).toString(), s("2025-02"));
        for (const auto &k : kept)
            EXPECT_NEAR(k.toObject().value(s("kept")).toDouble(),
                        k.toObject().value(s("income")).toDouble() - k.toObject().value(s("spend")).toDouble(), 0.005);
    }
    // Only the partner sees the partner's own checking account, and its balance is all that differs.
    double partnersOwn = 0;
    // The private account is found by its name in the partner's own list. If it were not listed,
    // the sum would stay at zero and the next check would stop the test.
    for (const auto &a : ok(partner->query("accounts:getAccounts"), "accounts").toArray())
        if (a.toObject().value(s("name")).toString() == s("Jordan's Checking"))
            partnersOwn = a.toObject().value(s("currentBalance")).toDouble();
    // With a zero balance the last comparison would hold whether or not the private account was
    // counted, so the test needs an amount that makes a difference.
    ASSERT_NE(partnersOwn, 0);
    EXPECT_EQ(balances["owner"], balances["viewer"]);
    EXPECT_NEAR(balances["partner"], balances["owner"] + partnersOwn, 0.005);
}

TEST_F(CashFlowIntelFunctionsTest, AMissedBillIsAnOverdueMarkerAndAnOverdueUpcomingItem)
{
    // If several markers are overdue, the loop below keeps the last one; the checks after it hold
    // for whichever that is.
    const QJsonObject reply = intel(*owner);
    QJsonObject missed;
    for (const auto &m : reply.value(s("markers")).toArray())
        if (m.toObject().value(s("overdue")).toBool())
            missed = m.toObject();
    ASSERT_FALSE(missed.isEmpty());
    // Overdue means strictly before today; a bill due on the 15th itself is not yet missed.
    EXPECT_LT(missed.value(s("date")).toString(), s("2025-03-15"));
    // The parking bill went unpaid in February and again on 5 March: what is owed is this
    // month's, on the day the month's calendar gives it, not February's.
    QStringList parking;
    for (const auto &m : reply.value(s("markers")).toArray())
        if (m.toObject().value(s("name")).toString() == s("Northside Parking"))
            parking << m.toObject().value(s("date")).toString() + (m.toObject().value(s("overdue")).toBool() ? s(" overdue") : s(""));
    // The whole list is compared, so a second parking marker fails the test too, be it February's
    // unpaid one or another date in March.
    EXPECT_EQ(parking, QStringList{s("2025-03-05 overdue")});
    EXPECT_EQ(missed.value(s("direction")).toString(), s("outflow"));

    // The window limits how far ahead the list looks. A bill already past its date still belongs
    // on it, which is why an item from before today is looked for in a 14-day request.
    const auto page = fixture::decodedReply<records::UpcomingRecurringPage>(ok(owner->query("insights:getUpcomingRecurring", {{s("days"), 14.0}}), "upcoming"));
    ASSERT_TRUE(page);
    bool listed = false;
    // Name, overdue mark and due date have to match on the same item; three matches spread over
    // different items do not count.
    for (const auto &item : page->items)
        listed = listed || (item.displayName == missed.value(s("name")).toString().toStdString() && item.overdue
                            && item.dueDate == missed.value(s("date")).toString().toStdString());
    EXPECT_TRUE(listed) << "the same bill, overdue, on the upcoming list";
}

TEST_F(CashFlowIntelFunctionsTest, UpcomingItemsComeForAWholeNumberOfDaysFromOneToSixty)
{
    // Both ends of the allowed range and a value between. The last day is included: 1 reaches 16
    // March, 14 reaches 29 March and 60 reaches 14 May. No lower limit is checked, since overdue
    // items carry earlier dates.
    for (const double days : {1.0, 14.0, 60.0}) {
        SCOPED_TRACE(days);
        const auto page = fixture::decodedReply<records::UpcomingRecurringPage>(ok(viewer->query("insights:getUpcomingRecurring", {{s("days"), days}}), "upcoming"));
        ASSERT_TRUE(page);
        for (const auto &item : page->items)
            EXPECT_LE(item.dueDate, QDate(2025, 3, 15).addDays(int(days)).toString(s("yyyy-MM-dd")).toStdString());
    }
    const auto fortnight = fixture::decodedReply<records::UpcomingRecurringPage>(ok(owner->query("insights:getUpcomingRecurring", {{s("days"), 14.0}}), "14"));
    const auto month = fixture::decodedReply<records::UpcomingRecurringPage>(ok(owner->query("insights:getUpcomingRecurring"), "default"));
    ASSERT_TRUE(fortnight && month);
    // The default window reaches 14 April, against 29 March for the fortnight. The strict
    // comparison needs demo data with at least one item due between those two dates.
    EXPECT_LT(fortnight->items.size(), month->items.size()) << "30 days without a window";

    // Zero and 61 sit just outside the range, 1.5 is inside it but not whole, and -3 is negative.
    // All four have to give the same code and the same sentence.
    for (const QJsonValue &days : {QJsonValue(0.0), QJsonValue(61.0), QJsonValue(1.5), QJsonValue(-3.0)}) {
        const auto refused = owner->query("insights:getUpcomingRecurring", {{s("days"), days}});
        EXPECT_EQ(LoopbackMember::refusalCode(refused), s("INVALID_DAYS")) << days.toDouble();
        EXPECT_EQ(LoopbackMember::refusalSentence(refused), s("days is a whole number of days from 1 to 60."));
    }
    // Only the refusal itself is checked, not its code. Testing the optional first tells a refusal
    // apart from a call that got no answer.
    const auto text = owner->query("insights:getUpcomingRecurring", {{s("days"), s("14")}});
    EXPECT_TRUE(text && !*text) << "a text is refused";
}

TEST_F(CashFlowIntelFunctionsTest, TheNeighboursSeeNoneOfTheDemosMoney)
{
    const QJsonObject reply = intel(*neighbour);
    // A household without money gets a full reply of zeros and empty lists, not a refusal; that is
    // kept for a user who belongs to no household at all.
    for (const char *key : {"checkingBalance", "inSoFar", "outSoFar", "expectedIn", "expectedBills", "safeToSpend", "projectedEnd"})
        EXPECT_EQ(reply.value(s(key)).toDouble(), 0) << key;
    EXPECT_EQ(reply.value(s("markers")).toArray(), QJsonArray());
    for (const auto &k : reply.value(s("keptHistory")).toArray())
        EXPECT_EQ(k.toObject().value(s("kept")).toDouble(), 0);
    const QJsonObject upcoming = ok(neighbour->query("insights:getUpcomingRecurring", {{s("days"), 14.0}}), "upcoming").toObject();
    EXPECT_EQ(upcoming.value(s("items")).toArray(), QJsonArray());

    // The insert returns the new user's id, which is enough to sign in with. No membership row is
    // written for it, so sign-in succeeds and the query is what gets refused.
    auto stranger = member(backend->store().insert(s("users"), {{s("email"), s("stranger@example.com")}}));
    EXPECT_EQ(LoopbackMember::refusalCode(stranger->query("insights:getCashFlowIntel")), s("NO_HOUSEHOLD"));
    // The month passed is the one the reply would be about anyway, so the refusal is due to the
    // argument being there and not to its value.
    const auto extra = owner->query("insights:getCashFlowIntel", {{s("month"), s("2025-03")}});
    EXPECT_TRUE(extra && !*extra) << "it takes no arguments";
}

// The series are dated once and kept; a write to the rows or the series they were read from
// sends the subscribed intel again with new figures.
TEST_F(CashFlowIntelFunctionsTest, TheSeriesAreKeptUntilAWriteTouchesThem)
{
    // One entry per reply: index 0 before any write, 1 after the charge, 2 after the pause.
    // Declared before the context and the subscription, the vector is destroyed after both, so the
    // callback never outlives what it fills.
    std::vector<QJsonObject> values;
    QObject context;
    auto subscription = owner->client->subscribe<QJsonValue>(
        "insights:getCashFlowIntel", "{}",
        [](std::string_view json) -> Expected<QJsonValue, std::string> {
            return QJsonValue(QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).object());
        },
        &context, [&](Expected<QJsonValue, realtime::ClientError> v) {
            // An error adds nothing, so the waits below count good replies only.
            if (v)
                values.push_back(v->toObject());
        });
    // The first reply has to be in before anything is written. Otherwise it could already include
    // the charge, and there would be no earlier figure to compare with.
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 1; }));
    EXPECT_GE(backend->store().keptCount(), 1u);
    const QJsonObject first = values.back();

    // A charge on the checking account today.
    const auto idNamed = [&](const char *table, const char *name) {
        // Returns the id of the first row with this name in the demo household, or an empty string
        // when there is none.
        for (const auto &d : backend->store().select(DocumentQuery::from(s(table)).inHousehold(demo)))
            if (d.value(s("name")).toString() == s(name))
                return d.value(s("_id")).toString();
        return QString();
    };
    const QString checking = idNamed("accounts", "Everyday Checking");
    // The expense is sent as a negative amount and dated today, so it counts as booked: a checking
    // balance of 1000 becomes 957.50.
    const auto added = owner->mutate("transactions:addTransaction", {{s("accountId"), checking}, {s("type"), s("Expense")}, {s("amount"), -42.5},
                                                                     {s("description"), s("Corner Hardware")}, {s("date"), s("2025-03-15")},
                                                                     {s("categoryId"), idNamed("categories", "Shopping")}});
    ASSERT_TRUE(added && *added) << (added && !*added ? added->error().message + added->error().data : std::string());
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 2; }));
    EXPECT_NEAR(values.back().value(s("checkingBalance")).toDouble(), first.value(s("checkingBalance")).toDouble() - 42.5, 0.005);

    // A bill to come, paused: no longer expected.
    const QJsonObject bill = [&] {
        // Takes the first outflow that is not overdue, from the reply after the charge, so that
        // its amounts and the total compared below come from the same state.
        for (const auto &m : values.back().value(s("markers")).toArray())
            if (!m.toObject().value(s("overdue")).toBool() && m.toObject().value(s("direction")).toString() == s("outflow"))
                return m.toObject();
        return QJsonObject();
    }();
    ASSERT_FALSE(bill.isEmpty());
    QString seriesId;
    // A marker is traced back to its series by name, because the mutation wants the series' id.
    for (const auto &series : backend->store().select(DocumentQuery::from(s("recurringSeries")).inHousehold(demo)))
        if (series.value(s("name")).toString() == bill.value(s("name")).toString())
            seriesId = series.value(s("_id")).toString();
    const auto paused = owner->mutate("recurring:setSeriesLifecycle", {{s("seriesId"), seriesId}, {s("lifecycle"), s("paused")}});
    ASSERT_TRUE(paused && *paused) << (paused && !*paused ? paused->error().message + paused->error().data : std::string());
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 3; }));
    // A series can fall due more than once in a month, so all its markers are added up. With two
    // of 25 in a total of 900, pausing it has to leave 850.
    double itsBills = 0;
    for (const auto &m : values[1].value(s("markers")).toArray())
        if (m.toObject().value(s("name")) == bill.value(s("name")))
            itsBills += m.toObject().value(s("amount")).toDouble();
    EXPECT_NEAR(values.back().value(s("expectedBills")).toDouble(), values[1].value(s("expectedBills")).toDouble() - itsBills, 0.005);
}

// Builds one entry of the "ranges" argument. The second pair of dates is the period that the
// deltas are measured against.
QJsonObject range(const QString &preset, const char *start, const char *end, const char *comparisonStart, const char *comparisonEnd)
{
    return {{s("preset"), preset}, {s("startDate"), s(start)}, {s("endDate"), s(end)}, {s("comparisonStartDate"), s(comparisonStart)},
            {s("comparisonEndDate"), s(comparisonEnd)}};
}

// The month by weeks and six months by months; a change's percent points the way the amounts
// moved, whatever the comparison's sign, so the hero's arrow and its colour agree.
TEST_F(CashFlowIntelFunctionsTest, TheDashboardsPercentsPointTheWayTheAmountsMoved)
{
    // Two ranges go out in one call and their dashboards come back in the same order, which the
    // indexes below rely on. March is cut at today yet still gets a bucket, so October to March
    // makes six.
    const QJsonArray ranges{range(s("month:2025-03"), "2025-03-01", "2025-03-15", "2025-02-01", "2025-02-15"),
                            range(s("six:2025-03"), "2024-10-01", "2025-03-15", "2024-10-01", "2025-03-15")};
    const QJsonArray pair = ok(owner->query("analytics:getCashFlowDashboards", {{s("ranges"), ranges}}), "page").toObject()
                                .value(s("dashboards")).toArray();
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair.at(0).toObject().value(s("range")).toObject().value(s("bucketSize")).toString(), s("week"));
    EXPECT_EQ(pair.at(1).toObject().value(s("range")).toObject().value(s("bucketSize")).toString(), s("month"));
    EXPECT_EQ(pair.at(1).toObject().value(s("buckets")).toArray().size(), 6);

    // March so far against a month that overspent, one with nothing, and one that kept money.
    struct Case {
        const char *name, *start, *end;
    };
    // The three periods give a net below zero, of zero and above zero, the cases in which the
    // percent's sign or its divisor behaves differently.
    for (const Case &c : {Case{"overspent", "2025-02-01", "2025-02-28"}, Case{"nothing", "2023-03-01", "2023-03-15"},
                          Case{"kept", "2024-10-01", "2024-10-31"}}) {
        SCOPED_TRACE(c.name);
        const QJsonObject d = ok(owner->query("analytics:getCashFlowDashboards",
                                              {{s("ranges"), QJsonArray{range(s("month:2025-03"), "2025-03-01", "2025-03-15", c.start, c.end)}}}),
                                 c.name)
                                  .toObject().value(s("dashboards")).toArray().first().toObject();
        const double now = d.value(s("summary")).toObject().value(s("netIncome")).toDouble();
        const double before = d.value(s("comparison")).toObject().value(s("netIncome")).toDouble();
        const double percent = d.value(s("deltas")).toObject().value(s("netIncomePercent")).toDouble();
        // Two equal nets would have no direction to point in. It also means that now is not zero
        // when before is, so the two outcomes of the zero case below cover everything.
        ASSERT_NE(now, before);
        EXPECT_EQ(percent > 0, now > before) << now << " against " << before;
        // There is nothing to divide by here, so the percent is a full 100 in the direction of the
        // change.
        if (before == 0) {
            EXPECT_EQ(percent, now > 0 ? 100 : -100);
        } else {
            // Dividing by the absolute value keeps the sign of the change. From -200 to 100 the
            // net rises by 300, which gives 150 percent; divided by -200 it would read -150 and
            // point down.
            EXPECT_NEAR(percent, (now - before) / std::abs(before) * 100, 1e-9);
        }
    }
}

// The demo's months hold every state the cash-flow page draws.
TEST_F(CashFlowIntelFunctionsTest, TheDemoHasEveryStateOfTheCashFlowPage)
{
    // The range is passed as its own comparison, since the callers read only the summary and the
    // spending categories.
    const auto dashboard = [&](LoopbackMember &who, const char *month, const char *start, const char *end) {
        return ok(who.query("analytics:getCashFlowDashboards",
                            {{s("ranges"), QJsonArray{range(s("month:") + s(month), start, end, start, end)}}}),
                  month)
            .toObject().value(s("dashboards")).toArray().first().toObject();
    };
    for (LoopbackMember *who : {owner.get(), viewer.get()}) {
        // Last month and the one before kept part of their income, as a household on its plan does.
        for (const auto &[month, start, end] : {std::tuple{"2025-02", "2025-02-01", "2025-02-28"},
                                                std::tuple{"2025-01", "2025-01-01", "2025-01-31"}}) {
            const QJsonObject summary = dashboard(*who, month, start, end).value(s("summary")).toObject();
            // Net income has to lie between a tenth and six tenths of income: with 5000 coming in,
            // more than 500 and less than 3000.
            EXPECT_GT(summary.value(s("netIncome")).toDouble(), summary.value(s("income")).toDouble() / 10) << month;
            EXPECT_LT(summary.value(s("netIncome")).toDouble(), summary.value(s("income")).toDouble() * 0.6) << month;
        }
        // This month a category's refunds pass its spending: the flow's refunds source.
        const QJsonObject march = dashboard(*who, "2025-03", "2025-03-01", "2025-03-15");
        // A category with more refunds than spending lowers the total spend but has no slice of
        // its own. With 300 in one category and -50 in another, spend is 250 while the slices add
        // up to 300. The margin of 1 keeps rounding from passing as a refund.
        double sliced = 0;
        for (const auto &slice : march.value(s("spendCategories")).toArray())
            sliced += slice.toObject().value(s("amount")).toDouble();
        EXPECT_GT(sliced, march.value(s("summary")).toObject().value(s("spend")).toDouble() + 1);
    }

    // Six items within two weeks, one of them money back under an expense category.
    const QJsonArray items = ok(owner->query("insights:getUpcomingRecurring", {{s("days"), 14.0}}), "upcoming").toObject()
                                 .value(s("items")).toArray();
    EXPECT_GE(items.size(), 6);
    bool likelyRefund = false;
    for (const auto &value : items) {
        const QJsonObject item = value.toObject();
        if (item.value(s("direction")).toString() != s("inflow"))
            continue;
        // The item names its series but the category's type is needed, so the test follows the ids
        // through the store: item to series, series to category.
        const auto series = backend->store().get(s("recurringSeries"), item.value(s("seriesId")).toString());
        const auto category = backend->store().get(s("categories"), series->value(s("categoryId")).toString());
        likelyRefund = likelyRefund || category->value(s("type")).toString() == s("Expense");
    }
    EXPECT_TRUE(likelyRefund);

    // Checking runs thin the day before money comes in, and stays above zero to the month's end.
    const QJsonObject now = intel(*owner);
    // The floor of 1000 passes over small sums such as a refund. If several inflows reach it, the
    // last one listed sets the day.
    QString inflowDay;
    for (const auto &m : now.value(s("markers")).toArray())
        if (m.toObject().value(s("direction")).toString() == s("inflow") && m.toObject().value(s("amount")).toDouble() >= 1000)
            inflowDay = m.toObject().value(s("date")).toString();
    ASSERT_FALSE(inflowDay.isEmpty());
    const QJsonArray points = now.value(s("points")).toArray();
    // Starts at 1 because the day before is read at i - 1. For an inflow on the 28th, index 27,
    // the balance checked against 500 is that of the 27th. Only projected days have to stay above
    // zero.
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QJsonObject point = points.at(i).toObject();
        if (point.value(s("projected")).toBool()) {
            EXPECT_GT(point.value(s("balance")).toDouble(), 0) << point.value(s("date")).toString().toStdString();
        }
        if (point.value(s("date")).toString() == inflowDay) {
            EXPECT_LT(points.at(i - 1).toObject().value(s("balance")).toDouble(), 500);
        }
    }
}

// A value kept across runs is computed once until a write touches what it read, and a run that
// takes it records the same reads as the one that made it.
TEST(KeptValues, LastUntilAWriteTouchesWhatTheyRead)
{
    // A bare store without the backend, so the only writes are the ones made here.
    LocalDocumentStore store;
    store.insert(s("series"), {{s("householdId"), s("h")}});
    int computed = 0;
    // Each run opens its own scope, which records the reads into the set passed in. The counter
    // goes up only when the store really calls the inner function, which tells a computed value
    // from a kept one.
    const auto run = [&](ReadSet &reads) {
        LocalDocumentStore::ReadScope scope(store, reads);
        return *store.kept<int>(s("count|h"), [&] {
            ++computed;
            return int(store.select(DocumentQuery::from(s("series")).inHousehold(s("h"))).size());
        });
    };
    ReadSet first, second;
    EXPECT_EQ(run(first), 1);
    EXPECT_EQ(run(second), 1);
    EXPECT_EQ(computed, 1);
    // The second run never reaches the select, yet has to report the same reads. Without them a
    // query answered from a kept value would seem to depend on nothing, and a later write would
    // not be seen to concern it.
    EXPECT_EQ(second, first);

    // The computed field is the running total since the start of the test, not the number for that
    // step.
    struct Step {
        const char *what;
        std::function<void()> write;
        int count, computed;
    };
    // The order matters, as each step builds on the rows and the total left by the one before.
    // Inside a transaction, only a write to this household's series costs a new computation. The
    // last step writes to a table the value never read, but outside a transaction, and that alone
    // drops it: the count stays 2 while the total goes to 3.
    const Step steps[] = {
        {"another table", [&] { store.transact([&] { return !store.insert(s("notes"), {{s("householdId"), s("h")}}).isEmpty(); }); }, 1, 1},
        {"another household", [&] { store.transact([&] { return !store.insert(s("series"), {{s("householdId"), s("g")}}).isEmpty(); }); }, 1, 1},
        {"what it read", [&] { store.transact([&] { return !store.insert(s("series"), {{s("householdId"), s("h")}}).isEmpty(); }); }, 2, 2},
        {"a write outside a transaction", [&] { store.insert(s("notes"), {{s("householdId"), s("h")}}); }, 2, 3},
    };
    for (const Step &step : steps) {
        step.write();
        ReadSet reads;
        EXPECT_EQ(run(reads), step.count) << step.what;
        EXPECT_EQ(computed, step.computed) << step.what;
    }
}

} // namespace
} // namespace fenlark::localbackend
