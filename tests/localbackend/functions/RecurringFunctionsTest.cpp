// The recurring functions over loopback, as an owner, a viewer and a member of the household
// next door: the series list with its dates and statuses from the series' own rows, a month's
// expected days, a series' history and its category's reach, and the changes of a series (its
// fields, its lifecycle, its category, merging and dismissing), with the checks every call
// passes; and the cadence rules that every reader of series shares.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "backend/records/RecurringCalendarOccurrence.h"
#include "backend/records/RecurringCategoryImpact.h"
#include "backend/records/RecurringHistoryItem.h"
#include "backend/records/RecurringMergeResult.h"
#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/RecurringSetCategoryResult.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/functions/recurring/RecurringSchedule.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Text that is no ISO date gives a null QDate rather than an error, so a slip in a table below
// surfaces as a failed comparison and not as a parse failure.
QDate day(const char *text) { return QDate::fromString(s(text), Qt::ISODate); }

// Computed days become ISO text so that they compare directly with the literals in the tables.
// Order and repeats are kept, so a day given twice or out of order fails the comparison.
QStringList dayTexts(const std::vector<QDate> &days)
{
    QStringList out;
    for (const auto &d : days)
        out.append(d.toString(Qt::ISODate));
    return out;
}

// Covers the pure date arithmetic, with neither store nor backend: scheduleOf takes a series'
// fields plus a summary of its rows, and expectedDates lists the days of that schedule within a
// window.
TEST(RecurringSchedule, ExpectedDaysPerCadence)
{
    // One schedule and one window. The window includes its last day: the month-end case runs to
    // 2025-04-30 and expects that very day.
    struct Case {
        const char *name;
        QJsonObject series;
        const char *anchor; // the last row's day, "" for none
        const char *from, *to;
        QStringList days;
    };
    // A zero leaves the field out of the document instead of storing 0. That is how the table
    // reaches the fallbacks, where the day or month comes from the last row, and the cases that
    // have neither and yield no days.
    const auto series = [](const char *cadence, int dayOfMonth = 0, int monthOfYear = 0) {
        QJsonObject o{{s("cadence"), s(cadence)}};
        if (dayOfMonth)
            o.insert(s("dayOfMonth"), dayOfMonth);
        if (monthOfYear)
            o.insert(s("monthOfYear"), monthOfYear);
        return o;
    };
    // Fixed steps count from the anchor: 2025-02-28 plus 14 days gives 03-14 and 03-28, and
    // 2025-01-03 in steps of 28 passes 01-31 and 02-28 before landing on 03-28. Twice a month
    // pairs day 5 with day 20. Day 30 pairs with 15 and is cut to February's 28th. A yearly 29
    // February falls on the 28th until the leap year 2028.
    const Case cases[] = {
        {"monthly on the 31st, cut to the month's end", series("monthly", 31), "", "2025-01-01", "2025-04-30",
         {s("2025-01-31"), s("2025-02-28"), s("2025-03-31"), s("2025-04-30")}},
        {"monthly on its last row's day", series("monthly"), "2025-01-09", "2025-03-01", "2025-03-31", {s("2025-03-09")}},
        {"weekly from its last row", series("weekly"), "2025-03-04", "2025-03-01", "2025-03-31",
         {s("2025-03-04"), s("2025-03-11"), s("2025-03-18"), s("2025-03-25")}},
        {"weekly, back before its last row", series("weekly"), "2025-03-25", "2025-03-01", "2025-03-12", {s("2025-03-04"), s("2025-03-11")}},
        {"every two weeks", series("biweekly"), "2025-02-28", "2025-03-01", "2025-03-31", {s("2025-03-14"), s("2025-03-28")}},
        {"every four weeks", series("fourweekly"), "2025-01-03", "2025-03-01", "2025-03-31", {s("2025-03-28")}},
        {"twice a month", series("semimonthly", 5), "", "2025-02-01", "2025-02-28", {s("2025-02-05"), s("2025-02-20")}},
        {"twice a month, the 15th and the month's end", series("semimonthly", 30), "", "2025-02-01", "2025-02-28",
         {s("2025-02-15"), s("2025-02-28")}},
        {"quarterly from its month", series("quarterly", 10, 2), "", "2025-01-01", "2025-12-31",
         {s("2025-02-10"), s("2025-05-10"), s("2025-08-10"), s("2025-11-10")}},
        {"every six months from its last row's month", series("semiannual", 1), "2024-09-01", "2025-01-01", "2025-12-31",
         {s("2025-03-01"), s("2025-09-01")}},
        {"yearly in its last row's month, not in March", series("annual", 12), "2024-06-12", "2025-01-01", "2026-12-31",
         {s("2025-06-12"), s("2026-06-12")}},
        {"yearly on the 29th of February", series("annual", 29, 2), "", "2025-01-01", "2028-12-31",
         {s("2025-02-28"), s("2026-02-28"), s("2027-02-28"), s("2028-02-29")}},
        {"weekly without a row", series("weekly"), "", "2025-03-01", "2025-03-31", {}},
        {"yearly without a month or a row", series("annual", 3), "", "2025-01-01", "2025-12-31", {}},
        {"irregular with one row", series("irregular"), "2025-03-01", "2025-03-01", "2025-12-31", {}},
    };
    for (const auto &c : cases) {
        // Left at its default, this stands for a series without rows, which is what an empty
        // anchor means.
        recurring::SeenRows rows;
        // The fields are count, first day and last day. With a single row the first and last day
        // are the same, so there is no gap to measure, and the irregular case in the table
        // therefore expects no days.
        if (*c.anchor)
            rows = {1, day(c.anchor), day(c.anchor)};
        // The case name goes with the failure, since the loop would otherwise not tell which entry
        // broke.
        EXPECT_EQ(dayTexts(recurring::expectedDates(recurring::scheduleOf(c.series, rows), day(c.from), day(c.to))), c.days) << c.name;
    }
    // An irregular series comes at the usual gap between its rows.
    const auto irregular = recurring::scheduleOf({{s("cadence"), s("irregular")}}, {3, day("2025-01-01"), day("2025-03-02")});
    // Three rows from 1 January to 2 March span 60 days, which makes two gaps of 30. Counting on
    // from 2 March gives 1 April, 1 May and 31 May, and the last one is also the window's final
    // day.
    EXPECT_EQ(dayTexts(recurring::expectedDates(irregular, day("2025-03-03"), day("2025-05-31"))), (QStringList{s("2025-04-01"), s("2025-05-01"), s("2025-05-31")}));
}

// Checks timingOf, which derives the next expected day and the status to show from the stored
// status, the rows seen and a given today. Today is an argument, so no clock needs setting here.
TEST(RecurringSchedule, TheNextDayAndTheStatusComeFromTheDates)
{
    struct Case {
        const char *name;
        const char *cadence;
        int dayOfMonth;
        // The status as the document stores it. The one expected back can differ: a stored
        // confirmed may come out as missed or ended, and a stored detected as ended.
        const char *stored;
        recurring::SeenRows rows;
        const char *today;
        // For a late or ended series the next day is the first one that went unpaid, so it can lie
        // well before today.
        const char *next, *status;
    };
    const recurring::SeenRows none;
    // The first day is fixed here because the cadences using this helper go by the last row. The
    // irregular case, where the gap depends on both ends, spells out its own rows.
    const auto seen = [](qint64 count, const char *last) { return recurring::SeenRows{count, day("2024-01-01"), day(last)}; };
    // Monthly grace is seven days: due on 03-05, a bill is still confirmed on 03-12 and missed on
    // 03-13. Weekly grace is shorter, as 03-08 is missed by 03-12. A row near the expected day
    // settles that month, so payment on 03-10 for the 12th moves the next day to 04-12. The ended
    // monthly case has let 12-05, 01-05 and 02-05 go by. The irregular gap is 31 days, from
    // 2024-02-01 to 2024-03-03.
    const Case cases[] = {
        {"paid on its day", "monthly", 12, "confirmed", seen(12, "2025-03-12"), "2025-03-15", "2025-04-12", "confirmed"},
        {"paid two days early: done for the month", "monthly", 12, "confirmed", seen(12, "2025-03-10"), "2025-03-11", "2025-04-12", "confirmed"},
        {"paid late: done for the month", "monthly", 1, "confirmed", seen(12, "2025-03-04"), "2025-03-15", "2025-04-01", "confirmed"},
        {"due, within its grace", "monthly", 5, "confirmed", seen(12, "2025-02-05"), "2025-03-12", "2025-03-05", "confirmed"},
        {"a week past its day: missed", "monthly", 5, "confirmed", seen(12, "2025-02-05"), "2025-03-13", "2025-03-05", "missed"},
        {"three days gone by: ended", "monthly", 5, "confirmed", seen(12, "2024-11-05"), "2025-02-13", "2024-12-05", "ended"},
        {"a detected one is never missed", "monthly", 5, "detected", seen(3, "2025-02-05"), "2025-03-20", "2025-03-05", "detected"},
        {"a detected one ends", "weekly", 0, "detected", seen(3, "2025-02-01"), "2025-03-20", "2025-02-08", "ended"},
        {"weekly, four days late", "weekly", 0, "confirmed", seen(9, "2025-03-01"), "2025-03-12", "2025-03-08", "missed"},
        {"yearly from its own month", "annual", 3, "confirmed", seen(2, "2024-06-03"), "2025-03-15", "2025-06-03", "confirmed"},
        {"never seen: due from today on, never late", "monthly", 10, "confirmed", none, "2025-03-15", "2025-04-10", "confirmed"},
        {"its account went: ended", "monthly", 10, "ended", seen(4, "2025-03-10"), "2025-03-15", "2025-04-10", "ended"},
        {"irregular is never late", "irregular", 0, "confirmed", {2, day("2024-01-01"), day("2024-02-01")}, "2025-03-15", "2024-03-03", "confirmed"},
    };
    for (const auto &c : cases) {
        QJsonObject series{{s("cadence"), s(c.cadence)}, {s("status"), s(c.stored)}};
        // Weekly and irregular cases give 0, and the field then stays out of the document, as it
        // would for a series that has no day of the month.
        if (c.dayOfMonth)
            series.insert(s("dayOfMonth"), c.dayOfMonth);
        const auto timing = recurring::timingOf(series, c.rows, day(c.today));
        EXPECT_EQ(timing.next.toString(Qt::ISODate), s(c.next)) << c.name;
        EXPECT_EQ(timing.status, s(c.status)) << c.name;
    }
}

// Gives the tests below a live backend with a fixed today, three signed-in members, and lookups
// from the demo's category and series names to ids. The helpers read the same series both through
// the functions and straight from the store, so that one can be held against the other.
class RecurringFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to go first: the backend used on the next line comes from it.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // Today is 15 March 2025 for the whole fixture, and the expected next days and statuses
        // below hold for that day alone. Noon in local time keeps the date well clear of midnight.
        db.setClock([] { return double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()); });
        // The neighbour is an owner in the other household, so a refusal further down comes from
        // not belonging to the demo and not from too low a role.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // The tests name things by what the demo data calls them and look the ids up here.
        // Inserting a name twice would keep the later id, so names must be unique within the
        // household.
        for (const auto &c : db.select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            category.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        // Filled once, at set-up. Series that a test inserts later are missing from this map, and
        // the test has to keep the id that insert returns.
        for (const auto &r : db.select(DocumentQuery::from(s("recurringSeries")).inHousehold(demo)))
            series.insert(r.value(s("name")).toString(), r.value(s("_id")).toString());
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    // Signs a user in over the backend's own address. The check is an EXPECT because gtest's
    // ASSERT macros need a function returning void; a failed sign-in is recorded and the client is
    // still returned.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Unwraps two layers: an empty optional means that no answer came, and a result holding an
    // error means the function refused. Either one fails the test under the given label.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        // After a failure this is a null value, which toArray and toObject turn into empties, so
        // the caller goes on without dereferencing a missing answer.
        return result && *result ? **result : QJsonValue();
    }

    QJsonArray list(LoopbackMember &who) { return ok(who.query("recurring:listRecurringSeries"), "list").toArray(); }
    // Returns the first match, or an empty object when there is none. Tests therefore use isEmpty
    // on the outcome to prove absence, while a field read from a missing item comes out as an
    // empty string or 0.
    static QJsonObject named(const QJsonArray &items, const QString &name, const char *key = "displayName")
    {
        for (const auto &item : items)
            if (item.toObject().value(s(key)).toString() == name)
                return item.toObject();
        return {};
    }
    // The month key doubles as the label of a failure. The owner does the reading, so the
    // neighbour's calendar has to be queried separately.
    QJsonArray month(const char *key) { return ok(owner->query("recurring:listCalendarOccurrences", {{s("month"), s(key)}}), key).toArray(); }
    // Calendar entries carry the series name under name, not under displayName as list items do.
    // An empty outcome means that the series has no expected day in that month.
    QStringList daysOf(const QJsonArray &occurrences, const QString &name)
    {
        QStringList out;
        for (const auto &o : occurrences)
            if (o.toObject().value(s("name")).toString() == name)
                out.append(o.toObject().value(s("date")).toString());
        return out;
    }
    // A different function over the same series. The tests use it beside the calendar to show that
    // both readers agree on what is due and what is left out.
    QJsonArray upcoming() { return ok(owner->query("insights:getUpcomingRecurring"), "upcoming").toObject().value(s("items")).toArray(); }
    // The categories that carry any recurring load. A set is enough, as the tests ask only whether
    // a category is present.
    QSet<QString> loadCategories()
    {
        QSet<QString> out;
        for (const auto &l : ok(owner->query("recurring:getCategoryRecurringLoad"), "load").toArray())
            out.insert(l.toObject().value(s("categoryId")).toString());
        return out;
    }

    // The series' rows, read straight from the documents, newest first.
    QList<QJsonObject> rowsOf(const QString &seriesId)
    {
        // This is the yardstick for counts, last days and histories, so it goes to the store and
        // not through the functions under test.
        QList<QJsonObject> out;
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)))
            if (t.value(s("recurringSeriesId")).toString() == seriesId)
                out.append(t);
        // ISO dates order correctly as text. Rows of the same day fall back to the id, descending;
        // without that tie-break the position-by-position comparison with the history would depend
        // on chance.
        std::sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
            const QString da = a.value(s("date")).toString(), db = b.value(s("date")).toString();
            return da != db ? da > db : a.value(s("_id")).toString() > b.value(s("_id")).toString();
        });
        return out;
    }
    // January 2025 is the month the tests treat as closed in the demo data. Changes of category,
    // merges and dismissals must leave its rows exactly as they were.
    static bool inClosedMonth(const QJsonObject &row) { return row.value(s("date")).toString().startsWith(s("2025-01")); }

    // Full documents of the three tables that the recurring changes could touch, taken without a
    // household filter. Comparing two snapshots shows an added, removed or altered document in
    // these tables; other tables are not covered.
    QJsonObject snapshot()
    {
        QJsonObject out;
        for (const auto &table : {s("recurringSeries"), s("transactions"), s("categories")}) {
            QJsonArray docs;
            for (const auto &d : backend->store().documents(table))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    QHash<QString, QString> category, series;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

TEST_F(RecurringFunctionsTest, TheListCarriesEachSeriesFromItsOwnRows)
{
    const QJsonArray items = list(*owner);
    // The equal count means that paused, archived, ended and merely detected series are all
    // listed. Being out of the forecasts does not take a series off the list.
    ASSERT_EQ(items.size(), series.size());
    // Every series reads as the app's record, its count, last day and latest amount those of its rows.
    const auto records = fixture::decodedReply<std::vector<records::RecurringSeriesItem>>(items);
    // Decoding shows that the reply has the shape of the app's record. It has to be an ASSERT,
    // since the loop below dereferences the outcome.
    ASSERT_TRUE(records);
    for (const auto &record : *records) {
        const std::string name(record.displayName.data());
        const auto rows = rowsOf(QString::fromUtf8(record.id.data()));
        EXPECT_EQ(record.occurrenceCount, rows.size()) << name;
        // A series without rows reports an empty last day and a count of 0.
        EXPECT_EQ(QString::fromUtf8(record.lastSeenDate.data()), rows.isEmpty() ? QString() : rows.first().value(s("date")).toString()) << name;
        if (!rows.isEmpty()) {
            // Rows hold signed amounts, with expenses negative, while the list gives the magnitude
            // and tells the direction in a field of its own.
            EXPECT_EQ(record.latestAmount, std::abs(rows.first().value(s("amount")).toDouble())) << name;
        }
    }

    // An empty lifecycle stands for an absent field, as toString on a missing value gives an empty
    // string.
    struct Expected {
        const char *name, *status, *lifecycle, *kind, *direction, *next;
    };
    // Status and lifecycle are independent: Paws & Claws is paused yet confirmed, Lakeside Storage
    // both archived and ended. Northside Parking has let 02-05 and 03-05 pass by 15 March, which
    // makes it missed but not yet ended. Iron Works Gym keeps its first unpaid day, 2024-08-02, as
    // its next one.
    const Expected expected[] = {
        {"Streamly", "confirmed", "", "subscription", "outflow", "2025-04-07"},
        {"Fibrenet Internet", "confirmed", "", "bill", "outflow", "2025-03-18"},
        {"SafeDrive Insurance", "confirmed", "", "bill", "outflow", "2026-03-03"},
        {"Harbor Home Insurance", "confirmed", "", "bill", "outflow", "2025-03-24"},
        {"Northside Parking", "missed", "", "bill", "outflow", "2025-02-05"},
        {"Iron Works Gym", "ended", "", "subscription", "outflow", "2024-08-02"},
        {"Paws & Claws", "confirmed", "paused", "subscription", "outflow", "2025-04-05"},
        {"Lakeside Storage", "ended", "archived", "bill", "outflow", "2024-10-15"},
        {"Bean There Cafe", "detected", "", "other", "outflow", "2025-03-17"},
        {"Harbor Bank Interest", "detected", "", "other", "inflow", "2025-03-28"},
    };
    for (const auto &e : expected) {
        const QJsonObject item = named(items, s(e.name));
        EXPECT_EQ(item.value(s("status")).toString(), s(e.status)) << e.name;
        EXPECT_EQ(item.value(s("lifecycle")).toString(), s(e.lifecycle)) << e.name;
        EXPECT_EQ(item.value(s("kind")).toString(), s(e.kind)) << e.name;
        EXPECT_EQ(item.value(s("direction")).toString(), s(e.direction)) << e.name;
        EXPECT_EQ(item.value(s("nextExpectedDate")).toString(), s(e.next)) << e.name;
    }
    const QJsonObject streamly = named(items, s("Streamly"));
    EXPECT_EQ(streamly.value(s("cadenceLabel")).toString(), s("Monthly"));
    EXPECT_EQ(streamly.value(s("expectedDayOfMonth")).toInt(), 7);
    // For a monthly series the equivalent is simply the amount itself, with no conversion.
    EXPECT_EQ(streamly.value(s("monthlyEquivalent")).toDouble(), 15.49);
    EXPECT_EQ(streamly.value(s("categoryName")).toString(), s("Subscriptions"));
    EXPECT_EQ(streamly.value(s("account")).toObject().value(s("name")).toString(), s("Cashback Card"));
    // A yearly bill is spread over twelve months: 95.00 a month stands for 1140.00 a year.
    EXPECT_EQ(named(items, s("SafeDrive Insurance")).value(s("monthlyEquivalent")).toDouble(), 95.0);
    // The field is left out and not sent as 0, so a reader can tell a series that was never seen
    // from one that cost nothing.
    EXPECT_FALSE(named(items, s("Harbor Home Insurance")).contains(s("latestAmount"))) << "never seen";
    // The music plan went up by more than its tolerance; the streaming plan did not.
    const auto drifts = [&](const char *name) {
        const QJsonObject item = named(items, s(name));
        // The tolerance is an amount of money, not a share. The comparison is strict, so a change
        // exactly as large as the tolerance does not count as drift.
        return std::abs(item.value(s("latestAmount")).toDouble() - item.value(s("expectedAmount")).toDouble())
            > item.value(s("amountTolerance")).toDouble();
    };
    EXPECT_TRUE(drifts("Tunewave Music"));
    EXPECT_FALSE(drifts("Streamly"));

    // Compared whole against the owner's reply, so a field hidden from or altered for viewers
    // would fail here.
    EXPECT_EQ(list(*viewer), items) << "a viewer reads the same list";
    EXPECT_TRUE(list(*neighbour).isEmpty()) << "none of the demo's";
}

// March 2025 contains today, so this one month shows days already past, days still to come, and
// the series that must not appear at all.
TEST_F(RecurringFunctionsTest, AMonthHoldsTheExpectedDaysOfTheRunningTrackedSeries)
{
    const QJsonArray march = month("2025-03");
    ASSERT_TRUE(fixture::decodedReply<std::vector<records::RecurringCalendarOccurrence>>(march));
    struct Expected {
        const char *name;
        QStringList days;
    };
    // The lists are compared in full, so an extra day fails as surely as a missing one. SafeDrive
    // Insurance was already paid for 2025 and still shows its 3 March: paid days stay on the
    // calendar.
    const Expected expected[] = {
        {"Maple Street Rent", {s("2025-03-01")}},
        {"SafeDrive Insurance", {s("2025-03-03")}},
        {"Northside Parking", {s("2025-03-05")}}, // missed, still expected
        {"Streamly", {s("2025-03-07")}},
        {"Harbor Home Insurance", {s("2025-03-24")}}, // never seen: from today on
        {"Paws & Claws", {}},                        // paused
        {"Lakeside Storage", {}},                    // archived
        {"Iron Works Gym", {}},                      // ended
        {"Bean There Cafe", {}},                     // detected, not yet tracked
    };
    for (const auto &e : expected)
        EXPECT_EQ(daysOf(march, s(e.name)), e.days) << e.name;
    // Starts empty, which sorts before any date, so the first entry passes.
    QString previous;
    for (const auto &o : march) {
        const QJsonObject occurrence = o.toObject();
        EXPECT_GT(occurrence.value(s("amount")).toDouble(), 0) << "amounts are positive, with a direction";
        // Not strictly greater, because several series may fall on the same day.
        EXPECT_GE(occurrence.value(s("date")).toString(), previous);
        previous = occurrence.value(s("date")).toString();
    }
    const QJsonArray june = month("2025-06");
    EXPECT_EQ(daysOf(june, s("Maple Street Rent")), QStringList{s("2025-06-01")});
    EXPECT_TRUE(daysOf(june, s("SafeDrive Insurance")).isEmpty());
    // The schedule is not run backwards past the first row, even though a monthly rent has a day
    // in any month.
    EXPECT_TRUE(daysOf(month("2023-03"), s("Maple Street Rent")).isEmpty()) << "before its first row";
    // A key of the right form is not enough: month 13 is refused with a code instead of answering
    // an empty calendar.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->query("recurring:listCalendarOccurrences", {{s("month"), s("2025-13")}})), s("INVALID_MONTH"));
    EXPECT_TRUE(ok(neighbour->query("recurring:listCalendarOccurrences", {{s("month"), s("2025-03")}}), "theirs").toArray().isEmpty());
}

// A yearly bill falls in the month its rows say, for the calendar, the upcoming bills and the
// bills of the month alike.
TEST_F(RecurringFunctionsTest, AYearlyBillFallsInItsOwnMonth)
{
    auto &db = backend->store();
    // Any account of the household will do, as the account plays no part in the dates.
    const QString checking = db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)).first().value(s("_id")).toString();
    // The series has a day but no month of the year, so the month can come from nowhere but its
    // rows. A reader that took the current month would put the bill in March.
    const QString dues = db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s("Harbor Yacht Club")},
                                                          {s("categoryId"), category.value(s("Fees"))}, {s("accountId"), checking},
                                                          {s("amount"), 300.0}, {s("cadence"), s("annual")}, {s("dayOfMonth"), 2},
                                                          {s("kind"), s("bill")}, {s("direction"), s("outflow")}, {s("status"), s("confirmed")}});
    // The single row, on 2024-04-02, settles the month as April and makes 2025-04-02 the next day,
    // eighteen days after the fixture's today.
    db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), checking}, {s("type"), s("Expense")}, {s("amount"), -300.0},
                                  {s("description"), s("Harbor Yacht Club")}, {s("date"), s("2024-04-02")}, {s("month"), s("2024-04")},
                                  {s("categoryId"), category.value(s("Fees"))}, {s("recurringSeriesId"), dues}});
    EXPECT_EQ(daysOf(month("2025-04"), s("Harbor Yacht Club")), QStringList{s("2025-04-02")});
    EXPECT_TRUE(daysOf(month("2025-03"), s("Harbor Yacht Club")).isEmpty());
    EXPECT_EQ(named(upcoming(), s("Harbor Yacht Club")).value(s("dueDate")).toString(), s("2025-04-02"));
    // The value -1 means that the category is not in the reply at all. That keeps it apart from 0,
    // where the category is listed but has nothing due that month.
    const auto lumpIn = [&](const char *key) {
        for (const auto &e : ok(owner->query("accruals:getAnnualBillContext", {{s("month"), s(key)}}), key).toArray())
            if (e.toObject().value(s("categoryId")).toString() == category.value(s("Fees")))
                return e.toObject().value(s("lumpAmount")).toDouble();
        return -1.0;
    };
    EXPECT_EQ(lumpIn("2025-04"), 300.0);
    // Zero and not -1: in March the category is still listed, only without a lump.
    EXPECT_EQ(lumpIn("2025-03"), 0.0);
}

TEST_F(RecurringFunctionsTest, TheHistoryIsTheSeriesOwnRowsNewestFirstAtMostAThousand)
{
    const QString streamly = series.value(s("Streamly"));
    const QJsonArray history = ok(owner->query("recurring:listSeriesHistory", {{s("seriesId"), streamly}}), "history").toArray();
    ASSERT_TRUE(fixture::decodedReply<std::vector<records::RecurringHistoryItem>>(history));
    const auto rows = rowsOf(streamly);
    // Asserted before the loop, which reads both lists at the same index.
    ASSERT_EQ(history.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject item = history.at(i).toObject();
        EXPECT_EQ(item.value(s("_id")).toString(), rows.at(i).value(s("_id")).toString());
        EXPECT_EQ(item.value(s("date")).toString(), rows.at(i).value(s("date")).toString());
        // The history keeps the row's sign, unlike the list, which shows magnitudes.
        EXPECT_EQ(item.value(s("amount")).toDouble(), rows.at(i).value(s("amount")).toDouble());
        EXPECT_EQ(item.value(s("account")).toObject().value(s("name")).toString(), s("Cashback Card"));
        EXPECT_EQ(item.value(s("category")).toObject().value(s("name")).toString(), s("Subscriptions"));
        EXPECT_EQ(item.value(s("category")).toObject().value(s("icon")).toString(), s("📺"));
    }

    // A long series answers its thousand newest rows.
    auto &db = backend->store();
    // The cadence says weekly although the rows come daily. That does not matter here, since a
    // history is made of the rows that carry the series' id.
    const QString daily = db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s("Bus fare")}, {s("cadence"), s("weekly")},
                                                           {s("amount"), 2.5}, {s("status"), s("confirmed")}});
    const QString card = rowsOf(streamly).first().value(s("accountId")).toString();
    // A single transaction writes the whole batch instead of opening one for each row.
    db.transact([&] {
        // One row more than the cap, on consecutive days from 2022-06-01 to 2025-02-25, so exactly
        // one has to be dropped and its date tells which.
        for (int i = 0; i < 1001; ++i) {
            const QDate d = QDate(2022, 6, 1).addDays(i);
            db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), card}, {s("type"), s("Expense")}, {s("amount"), -2.5},
                                          {s("description"), s("BUS")}, {s("date"), d.toString(Qt::ISODate)}, {s("month"), d.toString(s("yyyy-MM"))},
                                          {s("recurringSeriesId"), daily}});
        }
        return true;
    });
    const QJsonArray capped = ok(owner->query("recurring:listSeriesHistory", {{s("seriesId"), daily}}), "long history").toArray();
    ASSERT_EQ(capped.size(), 1000);
    EXPECT_EQ(capped.first().toObject().value(s("date")).toString(), QDate(2022, 6, 1).addDays(1000).toString(Qt::ISODate));
    // The row of index 0, on 2022-06-01, is the one left out, so the oldest one answered is that
    // of 2022-06-02.
    EXPECT_EQ(capped.last().toObject().value(s("date")).toString(), QDate(2022, 6, 1).addDays(1).toString(Qt::ISODate));
    // The cap belongs to the history alone; the list still counts all 1001 rows.
    EXPECT_EQ(named(list(*owner), s("Bus fare")).value(s("occurrenceCount")).toDouble(), 1001.0);
}

TEST_F(RecurringFunctionsTest, AnEditPinsTheFieldsItSends)
{
    const QString streamly = series.value(s("Streamly"));
    // Eighty letters each with an accent of its own: 160 characters of text, 80 to the eye.
    QString accented;
    // The refusals further down show that 81 plain letters are too many. This name passes only if
    // the limit counts letters as seen and not the units of the string, of which there are two for
    // each letter.
    for (int i = 0; i < 80; ++i)
        accented += s("e\u0301");
    // The name is sent with spaces and a line break around it and must be stored trimmed, which is
    // why the next lookup finds it as Streamly Family. The day travels as the JSON number 9.0; a
    // whole number is accepted, while 1.5 is refused in the table further down.
    ok(owner->mutate("recurring:updateSeries", {{s("seriesId"), streamly}, {s("customName"), s("  Streamly Family \n")},
                                                {s("kind"), s("transfer")}, {s("cadence"), s("quarterly")},
                                                {s("expectedAmount"), 45.5}, {s("expectedDayOfMonth"), 9.0}}),
       "edit");
    QJsonObject item = named(list(*owner), s("Streamly Family"));
    EXPECT_EQ(item.value(s("kind")).toString(), s("transfer"));
    EXPECT_EQ(item.value(s("cadence")).toString(), s("quarterly"));
    EXPECT_EQ(item.value(s("cadenceLabel")).toString(), s("Quarterly"));
    EXPECT_EQ(item.value(s("expectedAmount")).toDouble(), 45.5);
    EXPECT_EQ(item.value(s("expectedDayOfMonth")).toInt(), 9);
    // Compared as a whole object: the five fields sent are marked as the user's and no other is.
    // The name sent as customName is recorded under displayName.
    EXPECT_EQ(item.value(s("fieldSources")).toObject(),
              (QJsonObject{{s("displayName"), s("user")}, {s("kind"), s("user")}, {s("cadence"), s("user")},
                           {s("expectedAmount"), s("user")}, {s("expectedDayOfMonth"), s("user")}}));

    // Only what is sent changes.
    ok(owner->mutate("recurring:updateSeries", {{s("seriesId"), streamly}, {s("customName"), accented}}), "name");
    // Found under its new name, the item must still have the kind and amount of the first edit,
    // which this second call did not send.
    item = named(list(*owner), accented);
    EXPECT_EQ(item.value(s("kind")).toString(), s("transfer"));
    EXPECT_EQ(item.value(s("expectedAmount")).toDouble(), 45.5);
    // Read from the document itself, to show that the edit landed in the name and amount fields
    // and not merely in what the list makes of them.
    const QJsonObject stored = *backend->store().get(s("recurringSeries"), streamly);
    EXPECT_EQ(stored.value(s("name")).toString(), accented) << "kept where the other readers read it";
    EXPECT_EQ(stored.value(s("amount")).toDouble(), 45.5);
}

// Three readers are checked after each step: the calendar, the upcoming bills and the load per
// category. The series itself stays on the list throughout.
TEST_F(RecurringFunctionsTest, PausingOrArchivingTakesASeriesOutOfForecastsUntilItResumes)
{
    const QString internet = series.value(s("Fibrenet Internet"));
    const QString bills = category.value(s("Internet & Phone"));
    struct Step {
        const char *lifecycle;
        const char *listed; // the list's lifecycle, "" for none
        bool forecast;
    };
    // The order matters, as each step starts from the state the one before it left. Going back to
    // active after both paused and archived shows that neither is final.
    for (const Step &step : {Step{"paused", "paused", false}, Step{"active", "", true}, Step{"archived", "archived", false}, Step{"active", "", true}}) {
        // Adds the step to the failures inside the loop, whose checks otherwise read the same for
        // all four.
        SCOPED_TRACE(step.lifecycle);
        ok(owner->mutate("recurring:setSeriesLifecycle", {{s("seriesId"), internet}, {s("lifecycle"), s(step.lifecycle)}}), "lifecycle");
        const QJsonObject item = named(list(*owner), s("Fibrenet Internet"));
        EXPECT_EQ(item.value(s("lifecycle")).toString(), s(step.listed));
        // Active is expressed by leaving the field out, so an empty string sent in its place would
        // fail here even though the line above would accept it.
        EXPECT_EQ(item.contains(s("lifecycle")), *step.listed != 0);
        EXPECT_EQ(!daysOf(month("2025-03"), s("Fibrenet Internet")).isEmpty(), step.forecast);
        EXPECT_EQ(!named(upcoming(), s("Fibrenet Internet")).isEmpty(), step.forecast);
        // The category can serve as a signal because its load disappears together with this
        // series; a second running series in it would keep it in the set.
        EXPECT_EQ(loadCategories().contains(bills), step.forecast);
    }
}

TEST_F(RecurringFunctionsTest, ACategoryChangeMovesTheSeriesOwnRowsOutsideClosedMonths)
{
    const QString streamly = series.value(s("Streamly")), shopping = category.value(s("Shopping"));
    const auto rows = rowsOf(streamly);
    // The number of rows outside the closed month. The impact, the update count and the final
    // state are all held against it.
    const auto open = std::count_if(rows.begin(), rows.end(), [](const QJsonObject &t) { return !inClosedMonth(t); });
    // Guards the test's own data: without a row in January the closed-month rule would go
    // unchecked and the test would pass for nothing.
    ASSERT_LT(open, rows.size()) << "a row in the closed month";
    const QJsonObject args{{s("seriesId"), streamly}, {s("categoryId"), shopping}};
    const auto impact = fixture::decodedReply<records::RecurringCategoryImpact>(ok(owner->query("recurring:getSeriesCategoryImpact", args), "impact"));
    ASSERT_TRUE(impact);
    // The total counts closed rows as well, while toChange leaves them out, so the difference
    // tells how many rows stay behind.
    EXPECT_EQ(impact->total, rows.size());
    EXPECT_EQ(impact->toChange, open);

    QJsonObject futureOnly = args;
    // The series takes the new category for what is to come, and the rows already there keep
    // theirs. The next checks look at both halves.
    futureOnly.insert(s("applyToHistory"), false);
    const auto none = fixture::decodedReply<records::RecurringSetCategoryResult>(ok(owner->mutate("recurring:setSeriesCategory", futureOnly), "future"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->updatedCount, 0);
    EXPECT_EQ(named(list(*owner), s("Streamly")).value(s("categoryName")).toString(), s("Shopping"));
    EXPECT_EQ(rowsOf(streamly), rows) << "no row moved";

    // Another series in the same category, Subscriptions. Its rows show later on that the change
    // went by series and not by category.
    const QSet<QString> otherSubscriptions = [&] {
        QSet<QString> out;
        for (const auto &t : rowsOf(series.value(s("Tunewave Music"))))
            out.insert(t.value(s("_id")).toString());
        return out;
    }();
    QJsonObject withHistory = args;
    withHistory.insert(s("applyToHistory"), true);
    // By now the series already has the new category from the call before. The rows must still be
    // moved, so an unchanged series category is no reason to stop early.
    EXPECT_EQ(ok(owner->mutate("recurring:setSeriesCategory", withHistory), "history").toObject().value(s("updatedCount")).toDouble(), double(open));
    for (const auto &t : rowsOf(streamly))
        EXPECT_EQ(t.value(s("categoryId")).toString(), inClosedMonth(t) ? category.value(s("Subscriptions")) : shopping) << t.value(s("date")).toString().toStdString();
    for (const auto &id : otherSubscriptions)
        EXPECT_EQ(backend->store().get(s("transactions"), id)->value(s("categoryId")).toString(), category.value(s("Subscriptions")));
    // Rows already in the category no longer count as changes, and the closed one is not counted
    // either, which brings the number to 0 although one part of the history still has the old
    // category.
    EXPECT_EQ(ok(owner->query("recurring:getSeriesCategoryImpact", args), "impact after").toObject().value(s("toChange")).toDouble(), 0.0);
}

TEST_F(RecurringFunctionsTest, MergingMovesTheSourcesRowsIntoTheTarget)
{
    const QString music = series.value(s("Tunewave Music")), streamly = series.value(s("Streamly"));
    // Taken before the merge; afterwards a lookup by the source's id would find only the rows of
    // the closed month.
    const auto musicRows = rowsOf(music);
    const qsizetype streamlyRows = rowsOf(streamly).size();
    const auto open = std::count_if(musicRows.begin(), musicRows.end(), [](const QJsonObject &t) { return !inClosedMonth(t); });
    const QJsonObject merge{{s("sourceSeriesId"), music}, {s("targetSeriesId"), streamly}};
    const auto merged = fixture::decodedReply<records::RecurringMergeResult>(ok(owner->mutate("recurring:mergeSeries", merge), "merge"));
    ASSERT_TRUE(merged);
    // Rows in the closed month are not moved, so the count is that of the open ones and not of all
    // the source's rows.
    EXPECT_EQ(merged->movedCount, open);
    const QJsonArray items = list(*owner);
    // The source leaves the list even though its closed rows still carry its id.
    EXPECT_TRUE(named(items, s("Tunewave Music")).isEmpty());
    EXPECT_EQ(named(items, s("Streamly")).value(s("occurrenceCount")).toDouble(), double(streamlyRows + open));
    for (const auto &t : musicRows)
        EXPECT_EQ(backend->store().get(s("transactions"), t.value(s("_id")).toString())->value(s("recurringSeriesId")).toString(),
                  inClosedMonth(t) ? music : streamly);
    // A merged source is treated as no longer there, so repeating the call is refused and cannot
    // count the same rows twice.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("recurring:mergeSeries", merge)), s("NOT_FOUND")) << "merged already";
}

TEST_F(RecurringFunctionsTest, DismissingSuppressesTheSeriesForGood)
{
    const QString internet = series.value(s("Fibrenet Internet"));
    // Kept from before the dismissal, since the open rows lose their link and could not be found
    // by the series' id afterwards.
    const auto rows = rowsOf(internet);
    ok(owner->mutate("recurring:dismissSeries", {{s("seriesId"), internet}}), "dismiss");
    EXPECT_EQ(backend->store().get(s("recurringSeries"), internet)->value(s("status")).toString(), s("suppressed")) << "kept, never suggested again";
    EXPECT_TRUE(named(list(*owner), s("Fibrenet Internet")).isEmpty());
    EXPECT_TRUE(named(upcoming(), s("Fibrenet Internet")).isEmpty());
    EXPECT_TRUE(daysOf(month("2025-03"), s("Fibrenet Internet")).isEmpty());
    // The calendar, the upcoming bills and the category load all drop the series, as pausing would
    // make them do, but here it has also left the list.
    EXPECT_FALSE(loadCategories().contains(category.value(s("Internet & Phone"))));
    for (const auto &t : rows) {
        const QJsonObject now = *backend->store().get(s("transactions"), t.value(s("_id")).toString());
        // Open rows are unlinked, which reads as an empty string whether the field is missing or
        // null. Closed rows keep pointing at the dismissed series.
        EXPECT_EQ(now.value(s("recurringSeriesId")).toString(), inClosedMonth(t) ? internet : QString());
        EXPECT_EQ(now.value(s("categoryId")), t.value(s("categoryId"))) << "the rows stay as they are";
    }
    // Both calls name the dismissed series and must answer as if it did not exist: it can be
    // neither dismissed again nor given a row. The two pairs deduce to the same type, a text
    // pointer and an object, which the braced list needs.
    for (const auto &[function, args] : {std::pair{"recurring:dismissSeries", QJsonObject{{s("seriesId"), internet}}},
                                         std::pair{"recurring:linkTransactionToSeries",
                                                   QJsonObject{{s("seriesId"), internet}, {s("transactionId"), rows.first().value(s("_id"))}}}})
        EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate(function, args)), s("NOT_FOUND")) << function;
}

// Each call fails for one reason only, with the rest of its arguments valid, so the expected code
// shows which check refused it.
TEST_F(RecurringFunctionsTest, ForeignViewerAndInvalidCallsAreRefusedAndWriteNothing)
{
    auto &db = backend->store();
    const QString theirs = db.insert(s("recurringSeries"), {{s("householdId"), other}, {s("name"), s("Their Gym")}, {s("cadence"), s("monthly")},
                                                            {s("amount"), 30.0}, {s("direction"), s("outflow")}, {s("status"), s("confirmed")}});
    const QString theirCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")}});
    const QString streamly = series.value(s("Streamly")), interest = series.value(s("Harbor Bank Interest"));
    const auto one = [&](const QString &id) { return QJsonObject{{s("seriesId"), id}}; };
    // Takes the object by value, so the shared arguments stay as they are. Inserting an existing
    // key replaces its value, which is how the merge cases swap one of the two ids.
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(s(key), v);
        return o;
    };
    const QJsonObject move{{s("seriesId"), streamly}, {s("categoryId"), category.value(s("Shopping"))}, {s("applyToHistory"), true}};
    // Both of these are outflows in the same household, so the merge would go through for the
    // owner. The cases below spoil it by changing the caller or one of the ids.
    const QJsonObject merge{{s("sourceSeriesId"), streamly}, {s("targetSeriesId"), series.value(s("Tunewave Music"))}};
    struct Case {
        const char *name;
        // Borrowed from the fixture, which keeps the clients alive for the length of the test.
        LoopbackMember *who;
        bool isQuery;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Someone from outside gets NOT_FOUND, even as an owner elsewhere, so the answer does not
    // reveal that the id exists. A viewer, who can see the series, gets FORBIDDEN. The owner meets
    // NOT_FOUND for ids of the other household, categories included, and otherwise a code naming
    // the bad value.
    const Case cases[] = {
        {"their history", neighbour.get(), true, "recurring:listSeriesHistory", one(streamly), "NOT_FOUND"},
        {"their impact", neighbour.get(), true, "recurring:getSeriesCategoryImpact", with(one(streamly), "categoryId", category.value(s("Shopping"))), "NOT_FOUND"},
        {"their edit", neighbour.get(), false, "recurring:updateSeries", with(one(streamly), "kind", s("bill")), "NOT_FOUND"},
        {"their pause", neighbour.get(), false, "recurring:setSeriesLifecycle", with(one(streamly), "lifecycle", s("paused")), "NOT_FOUND"},
        {"their category", neighbour.get(), false, "recurring:setSeriesCategory", move, "NOT_FOUND"},
        {"their merge", neighbour.get(), false, "recurring:mergeSeries", merge, "NOT_FOUND"},
        {"their dismissal", neighbour.get(), false, "recurring:dismissSeries", one(streamly), "NOT_FOUND"},
        {"another household's series", owner.get(), false, "recurring:updateSeries", with(one(theirs), "kind", s("bill")), "NOT_FOUND"},
        {"another household's history", owner.get(), true, "recurring:listSeriesHistory", one(theirs), "NOT_FOUND"},
        {"a merge into theirs", owner.get(), false, "recurring:mergeSeries", with(merge, "targetSeriesId", theirs), "NOT_FOUND"},
        {"a merge of theirs", owner.get(), false, "recurring:mergeSeries", with(merge, "sourceSeriesId", theirs), "NOT_FOUND"},
        {"their category for ours", owner.get(), false, "recurring:setSeriesCategory", with(move, "categoryId", theirCategory), "NOT_FOUND"},
        {"their category's reach", owner.get(), true, "recurring:getSeriesCategoryImpact", with(one(streamly), "categoryId", theirCategory), "NOT_FOUND"},
        {"a viewer's edit", viewer.get(), false, "recurring:updateSeries", with(one(streamly), "kind", s("bill")), "FORBIDDEN"},
        {"a viewer's pause", viewer.get(), false, "recurring:setSeriesLifecycle", with(one(streamly), "lifecycle", s("paused")), "FORBIDDEN"},
        {"a viewer's category", viewer.get(), false, "recurring:setSeriesCategory", move, "FORBIDDEN"},
        {"a viewer's merge", viewer.get(), false, "recurring:mergeSeries", merge, "FORBIDDEN"},
        {"a viewer's dismissal", viewer.get(), false, "recurring:dismissSeries", one(streamly), "FORBIDDEN"},
        {"an 81-character name", owner.get(), false, "recurring:updateSeries", with(one(streamly), "customName", QString(81, u'x')), "INVALID_NAME"},
        {"a blank name", owner.get(), false, "recurring:updateSeries", with(one(streamly), "customName", s(" \n")), "INVALID_NAME"},
        {"day 32", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedDayOfMonth", 32.0), "INVALID_DAY"},
        {"day 0", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedDayOfMonth", 0.0), "INVALID_DAY"},
        {"a day and a half", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedDayOfMonth", 1.5), "INVALID_DAY"},
        {"no amount", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedAmount", 0.0), "INVALID_AMOUNT"},
        {"a negative amount", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedAmount", -3.0), "INVALID_AMOUNT"},
        {"an amount past a trillion", owner.get(), false, "recurring:updateSeries", with(one(streamly), "expectedAmount", 2e12), "INVALID_AMOUNT"},
        {"an unknown kind", owner.get(), false, "recurring:updateSeries", with(one(streamly), "kind", s("hobby")), "INVALID_KIND"},
        {"an unknown cadence", owner.get(), false, "recurring:updateSeries", with(one(streamly), "cadence", s("daily")), "INVALID_CADENCE"},
        {"an unknown lifecycle", owner.get(), false, "recurring:setSeriesLifecycle", with(one(streamly), "lifecycle", s("deleted")), "INVALID_LIFECYCLE"},
        {"a merge into itself", owner.get(), false, "recurring:mergeSeries", with(merge, "targetSeriesId", streamly), "SAME_SERIES"},
        {"money in into money out", owner.get(), false, "recurring:mergeSeries", with(merge, "sourceSeriesId", interest), "DIRECTION_MISMATCH"},
    };
    // Taken after the other household's documents are inserted and before the first call, so that
    // the set-up does not count as a change.
    const QJsonObject before = snapshot();
    for (const auto &c : cases) {
        const auto result = c.isQuery ? c.who->query(c.function, c.args) : c.who->mutate(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
        // Besides the code, a refusal has to bring a sentence that can be shown to the user.
        EXPECT_FALSE(LoopbackMember::refusalSentence(result).isEmpty()) << c.name;
    }
    // Compared once, after all the calls. A difference proves that one of them wrote, but not
    // which one.
    EXPECT_EQ(snapshot(), before);
}

// The list reads the series' rows through the parent index alone, so a new row of a series runs
// it again; a row of no series, or another category for a series' row, does not.
TEST_F(RecurringFunctionsTest, TheListRunsAgainWhenASeriesGetsARow)
{
    auto &db = backend->store();
    ReadSet reads;
    {
        // The reads are recorded while this scope lives. The inner braces end it right after the
        // query, so the lookups below do not add to the set.
        LocalDocumentStore::ReadScope scope(db, reads);
        // Called directly and not through a signed-in client, so the reads happen inside the
        // scope. An ASSERT, since an empty read set would make the negative checks below pass for
        // nothing.
        ASSERT_TRUE(call(FunctionKind::Query, "recurring:listRecurringSeries"));
    }
    const QString card = rowsOf(series.value(s("Streamly"))).first().value(s("accountId")).toString();
    // Inserts a row and returns the transaction's outcome, whose writes are held against the
    // recorded reads. Passing null gives a row of no series, on the same account and day as the
    // linked one, so the link is the only difference.
    const auto row = [&](const QJsonValue &seriesId) {
        return db.transact([&] {
            db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), card}, {s("type"), s("Expense")}, {s("amount"), -9.0},
                                          {s("description"), s("Snack")}, {s("date"), s("2024-09-09")}, {s("month"), s("2024-09")},
                                          {s("recurringSeriesId"), seriesId}});
            return true;
        });
    };
    EXPECT_FALSE(meets(reads, row(QJsonValue::Null).writes));
    // The positive case gives the two negative ones their meaning: it shows that the recorded
    // reads can be met by a new transaction.
    EXPECT_TRUE(meets(reads, row(series.value(s("Streamly"))).writes));
    const QString older = rowsOf(series.value(s("Streamly"))).last().value(s("_id")).toString();
    // The row belongs to the series, but the patch touches its category only and leaves the link
    // alone, so the list has no need to run again.
    EXPECT_FALSE(meets(reads, db.transact([&] { return db.patch(s("transactions"), older, {{s("categoryId"), category.value(s("Fees"))}}); }).writes));
}

} // namespace
} // namespace fenlark::localbackend
