// The settings page's functions over loopback as the demo household's owner and viewer and as the
// owner of the household next door: tags renamed and deleted (from every row, closed months and
// private accounts included), the investment income choice, support reports within their limits,
// the data export's pages, and what whoever takes the demo over finds besides it.
#include "InboxHouseholdTest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSet>

#include <tuple>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// The helpers mostly read the store directly to work out what is expected, while the functions
// under test are reached through a LoopbackMember. The two sides of a comparison thus come by
// different ways, and a visibility rule broken in a function does not also bend the expected
// value.
class SettingsLoopbackTest : public fixture::InboxHouseholdTest
{
protected:
    // Matches the exact name within the demo household and gives an empty id when there is none,
    // so a test that needs the tag asserts on it first.
    QString tagNamed(const char *name)
    {
        for (const auto &t : backend->store().select(DocumentQuery::from(s("tags")).inHousehold(demo)))
            if (t.value(s("name")).toString() == s(name))
                return t.value(s("_id")).toString();
        return {};
    }
    // The ids of every stored transaction that carries `tag`, in any household.
    QSet<QString> rowsTagged(const QString &tag)
    {
        QSet<QString> out;
        // A row without tagIds reads as an empty array and simply does not match.
        for (const auto &t : backend->store().documents(s("transactions")))
            if (t.value(s("tagIds")).toArray().contains(tag))
                out.insert(t.value(s("_id")).toString());
        return out;
    }
    // Replaces the row's whole tag list in the store, past the functions and their checks, so a
    // row of a closed month or of another household can be given a tag as well. Hands the row id
    // back so that it can wrap addRow.
    QString withTags(const QString &row, const QJsonArray &tags)
    {
        backend->store().patch(s("transactions"), row, {{s("tagIds"), tags}});
        return row;
    }
    // Every page of an export table as `who` reads it.
    QJsonArray exportRows(LoopbackMember &who, const char *table, int *pages = nullptr)
    {
        QJsonArray rows;
        QJsonValue cursor = QJsonValue::Null;
        // The bound turns a cursor that never reaches the end into a test failure instead of an
        // endless loop.
        for (int page = 1; page <= 50; ++page) {
            const QJsonObject reply = ok(who.query("users:exportUserDataPage", {{s("table"), s(table)}, {s("cursor"), cursor}}), table).toObject();
            for (const auto &row : reply.value(s("rows")).toArray())
                rows.append(row);
            // Written on each round, so after the last page it holds the number of pages read.
            if (pages)
                *pages = page;
            if (reply.value(s("isDone")).toBool())
                return rows;
            // The first request sends null; each later one sends back the cursor of the page
            // before, which has to be a string as long as isDone is false.
            cursor = reply.value(s("continueCursor"));
            EXPECT_TRUE(cursor.isString()) << table;
        }
        ADD_FAILURE() << table << ": no last page";
        return rows;
    }
    // A set drops repeats, so comparing its size with the array's shows whether a row came twice.
    // Another key collects parent ids instead, such as the transactionId of category lines.
    static QSet<QString> idsOf(const QJsonArray &rows, const char *key = "_id")
    {
        QSet<QString> out;
        for (const auto &row : rows)
            out.insert(row.toObject().value(s(key)).toString());
        return out;
    }
    // The demo's transactions the owner sees: every one but those of the partner's private account.
    QSet<QString> ownerSeesTransactions()
    {
        const QString partners = account("Jordan's Checking");
        QSet<QString> out;
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo)))
            if (t.value(s("accountId")).toString() != partners)
                out.insert(t.value(s("_id")).toString());
        return out;
    }
    // The month's total as the owner's own summary gives it, not a sum taken from the store.
    double income(const char *month)
    {
        return ok(owner->query("transactions:getTransactionSummary", {{s("month"), s(month)}}), "summary").toObject().value(s("totalIncome")).toDouble();
    }
};

TEST_F(SettingsLoopbackTest, TagsAreRenamedOnlyByWritersOfTheirHouseholdWithinTheTagRules)
{
    const QString vacation = tagNamed("Vacation"), work = tagNamed("Work");
    ASSERT_FALSE(vacation.isEmpty());
    const QStringList tables{s("tags"), s("transactions")};
    // Taken before the refused calls and compared after each group of them, so a write that was
    // refused but partly carried out would show.
    const QJsonObject before = snapshot(tables);
    const QJsonObject rename{{s("tagId"), vacation}, {s("name"), s("Trips")}, {s("color"), s("#aabbcc")}};
    // The viewer belongs to the household and is told the write is forbidden.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("tags:createTag", {{s("name"), s("Mine")}})), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("tags:updateTag", rename)), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("tags:deleteTag", {{s("tagId"), vacation}})), s("FORBIDDEN"));
    // To another household the tag does not exist: the neighbour gets the same code as the owner
    // does for a tag already deleted.
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("tags:updateTag", rename)), s("NOT_FOUND"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("tags:deleteTag", {{s("tagId"), vacation}})), s("NOT_FOUND"));
    EXPECT_EQ(snapshot(tables), before) << "a refused write changes nothing";

    struct Refused {
        const char *what;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Each case breaks one rule and keeps to the others; the recolour, for instance, sends the
    // tag's present name so that the colour alone is at fault. Names are compared trimmed and
    // without regard to case, so " vacation " meets "Vacation".
    const Refused refused[] = {
        {"a name of 41 characters", "tags:createTag", {{s("name"), QString(41, u'x')}}, "INVALID_TAG_NAME"},
        {"a name of blanks", "tags:createTag", {{s("name"), s("   ")}}, "INVALID_TAG_NAME"},
        {"a name of two lines", "tags:createTag", {{s("name"), s("Two\nlines")}}, "INVALID_TAG_NAME"},
        {"a duplicate in another case", "tags:createTag", {{s("name"), s(" vacation ")}}, "TAG_EXISTS"},
        {"a colour by its name", "tags:createTag", {{s("name"), s("Garden")}, {s("color"), s("green")}}, "INVALID_COLOR"},
        {"a rename onto another tag", "tags:updateTag", {{s("tagId"), work}, {s("name"), s("VACATION")}, {s("color"), s("#000000")}}, "TAG_EXISTS"},
        {"a rename to 41 characters", "tags:updateTag", {{s("tagId"), work}, {s("name"), QString(41, u'w')}}, "INVALID_TAG_NAME"},
        {"a recolour of five digits", "tags:updateTag", {{s("tagId"), work}, {s("name"), s("Work")}, {s("color"), s("#12345")}}, "INVALID_COLOR"},
    };
    // Sent as the owner, who may write tags, so the code comes from the tag rules and not from the
    // permission check.
    for (const auto &r : refused)
        EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate(r.function, r.args)), s(r.code)) << r.what;
    EXPECT_EQ(snapshot(tables), before);

    // With no tagged rows the later comparison would hold between two empty sets and show nothing.
    const QSet<QString> tagged = rowsTagged(vacation);
    ASSERT_FALSE(tagged.isEmpty());
    // The colour went in as #aabbcc; it is answered and stored in capitals.
    EXPECT_EQ(ok(owner->mutate("tags:updateTag", rename), "rename").toObject().value(s("color")).toString(), s("#AABBCC"));
    // The new name differs from the present one in case alone, so the duplicate check must not
    // count the tag itself. No colour is sent, and the stored one has to survive.
    ok(owner->mutate("tags:updateTag", {{s("tagId"), vacation}, {s("name"), s("TRIPS")}}), "a change of case, the colour kept");
    const auto stored = backend->store().get(s("tags"), vacation);
    EXPECT_EQ(stored->value(s("name")).toString(), s("TRIPS"));
    EXPECT_EQ(stored->value(s("color")).toString(), s("#AABBCC"));
    EXPECT_EQ(rowsTagged(vacation), tagged) << "a rename leaves the rows as they are";
    ok(owner->mutate("tags:createTag", {{s("name"), QString(40, u'y')}}), "40 characters");

    // The 501st is refused; a rename at the limit is not.
    backend->store().transact([&] {
        // Starts from the present count, so the household ends at exactly 500. With the demo's
        // three tags and the one of 40 characters made above, n runs from 4 to 499 and adds 496.
        for (qint64 n = backend->store().count(DocumentQuery::from(s("tags")).inHousehold(demo)); n < 500; ++n)
            backend->store().insert(s("tags"), {{s("householdId"), demo}, {s("name"), s("Filler %1").arg(n)}, {s("color"), s("#808080")}});
        return true;
    });
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("tags:createTag", {{s("name"), s("One too many")}})), s("TOO_MANY_TAGS"));
    ok(owner->mutate("tags:updateTag", {{s("tagId"), work}, {s("name"), s("Work trips")}}), "a rename at 500");
    ok(neighbour->mutate("tags:createTag", {{s("name"), s("Vacation")}}), "the neighbours count their own");
}

TEST_F(SettingsLoopbackTest, ADeletedTagIsOnNoRowClosedMonthsAndPrivateAccountsIncluded)
{
    const QString vacation = tagNamed("Vacation"), gift = tagNamed("Gift");
    const QString checking = account("Everyday Checking");
    // Stored directly, since the delete must also reach a month that is already closed.
    const QString closedRow = withTags(addRow(demo, checking, "Expense", -40, "2025-01-10"), {vacation});
    // Two tags on a row the owner cannot see: the delete must take out one and leave the other in
    // place.
    const QString privateRow = withTags(addRow(demo, account("Jordan's Checking"), "Expense", -12, "2025-03-02"), {gift, vacation});
    // A row next door carrying the demo's tag id, to show that the clean-up stops at the
    // household's edge.
    const QString neighbours = withTags(addRow(other, QString(), "Expense", -5, "2025-03-03"), {vacation});
    const QSet<QString> tagged = rowsTagged(vacation);
    ASSERT_TRUE(tagged.contains(closedRow) && tagged.contains(privateRow));
    // Three of the rows were tagged just above, so more than three means that rows the demo came
    // with are covered too.
    ASSERT_GT(tagged.size(), 3);

    // A successful delete answers null, which ok tells apart from a refusal.
    EXPECT_TRUE(ok(owner->mutate("tags:deleteTag", {{s("tagId"), vacation}}), "delete").isNull());
    EXPECT_EQ(rowsTagged(vacation), (QSet<QString>{neighbours})) << "no row of the household keeps it; another household's is not touched";
    EXPECT_EQ(backend->store().get(s("transactions"), privateRow)->value(s("tagIds")).toArray(), (QJsonArray{gift}));
    EXPECT_FALSE(backend->store().get(s("tags"), vacation));
    EXPECT_FALSE(idsOf(ok(owner->query("tags:getTags"), "tags").toArray()).contains(vacation));
    // The tag filter finds nothing by it any more.
    EXPECT_EQ(backend->store().count(DocumentQuery::from(s("transactions")).inHousehold(demo).matching(TextMatch{{}, {}, {}, {vacation}, {}})), 0);
    // Deleting again is refused and not passed over in silence.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("tags:deleteTag", {{s("tagId"), vacation}})), s("NOT_FOUND"));
}

TEST_F(SettingsLoopbackTest, InvestmentIncomeIsTheHouseholdsChoiceAndLeavesClosedMonthsAsTheyAre)
{
    const QString brokerage = account("Index Fund Brokerage");
    ASSERT_FALSE(brokerage.isEmpty());
    // Three cases for the switch: money in during an open month, money out in the same month, and
    // money in during closed January. The first alone may be marked as income.
    const QString dividend = addRow(demo, brokerage, "Investment", 48.25, "2025-03-05");
    const QString sale = addRow(demo, brokerage, "Investment", -300, "2025-03-06");
    const QString closedDividend = addRow(demo, brokerage, "Investment", 20, "2025-01-05");
    // Reads the flag kept on the row itself; a row that never had it counts as false.
    const auto marked = [&](const QString &row) { return backend->store().get(s("transactions"), row)->value(s("countsAsIncome")).toBool(); };
    // Asks over loopback as the given member, so the same choice can be compared between owner,
    // viewer and neighbour.
    const auto counted = [&](LoopbackMember &who) {
        return ok(who.query("investmentActivity:getInvestmentSettings"), "settings").toObject().value(s("countInvestmentIncome")).toBool();
    };
    // Read after the three rows are in and before the choice is made, so a later difference comes
    // from the switch and not from the new rows.
    const double march = income("2025-03"), january = income("2025-01");
    EXPECT_FALSE(counted(*owner));

    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("investmentActivity:setCountInvestmentIncome", {{s("value"), true}})), s("FORBIDDEN"));
    EXPECT_FALSE(counted(*viewer));
    // Two layers: the outer value says that an answer came back, the inner one that the answer was
    // a refusal. A lost connection would therefore not pass for the expected refusal.
    const auto notABoolean = owner->mutate("investmentActivity:setCountInvestmentIncome", {{s("value"), s("yes")}});
    EXPECT_TRUE(notABoolean && !*notABoolean) << "only a boolean is taken";
    EXPECT_FALSE(counted(*owner));

    ok(owner->mutate("investmentActivity:setCountInvestmentIncome", {{s("value"), true}}), "on");
    EXPECT_TRUE(counted(*owner));
    EXPECT_TRUE(counted(*viewer)) << "the household's choice";
    EXPECT_FALSE(counted(*neighbour));
    EXPECT_TRUE(marked(dividend));
    EXPECT_FALSE(marked(sale)) << "money out stays inside the investments";
    EXPECT_FALSE(marked(closedDividend)) << "a closed month keeps its figures";
    double dividends = 0; // every positive investment row of March the owner sees, the demo's own included
    // The demo may hold dividends of its own in March, so the expected rise is summed from the
    // store instead of being taken as 48.25.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(s("2025-03"))))
        if (t.value(s("type")).toString() == s("Investment") && t.value(s("amount")).toDouble() > 0)
            dividends += t.value(s("amount")).toDouble();
    // Half a cent of leeway, because adding doubles in a different order may differ in the last
    // digits.
    EXPECT_NEAR(income("2025-03"), march + dividends, 0.005);
    EXPECT_DOUBLE_EQ(income("2025-01"), january);

    // Turning the choice off has to undo the marks on the open month's rows, or March would keep
    // the higher total.
    ok(owner->mutate("investmentActivity:setCountInvestmentIncome", {{s("value"), false}}), "off");
    EXPECT_FALSE(counted(*owner));
    EXPECT_FALSE(marked(dividend));
    EXPECT_NEAR(income("2025-03"), march, 0.005);
}

TEST_F(SettingsLoopbackTest, ReportsAreTakenFromEveryoneWithinTheirLimits)
{
    // The blanks and the line break around the message and the steps are there to be trimmed; the
    // stored copy is compared without them.
    const QJsonObject report{{s("type"), s("bug")},         {s("message"), s("  The chart is blank \n")},
                             {s("platform"), s("linux")},   {s("appVersion"), s("1.4.0 (212)")},
                             {s("route"), s("Settings")},   {s("stepsToReproduce"), s(" 1. Open Insights ")},
                             {s("diagnostics"), s("Linux 6.1.0")}};
    EXPECT_EQ(ok(viewer->mutate("issues:submitIssueReport", report), "a viewer's report"), QJsonValue(QJsonObject{{s("success"), true}}));
    // Reads the table anew at each use, so the counts below follow the calls made in between.
    const auto reports = [&] { return backend->store().documents(s("issueReports")); };
    // Stops the test here if nothing was stored, since first below needs an entry.
    ASSERT_EQ(reports().size(), 1);
    const QJsonObject kept = reports().first();
    EXPECT_EQ(kept.value(s("userId")).toString(), s("viewer1"));
    EXPECT_EQ(kept.value(s("householdId")).toString(), demo);
    EXPECT_EQ(kept.value(s("message")).toString(), s("The chart is blank"));
    EXPECT_EQ(kept.value(s("stepsToReproduce")).toString(), s("1. Open Insights"));
    EXPECT_EQ(kept.value(s("route")).toString(), s("Settings"));

    // The same report with its steps left in: the call is accepted and the steps are dropped, not
    // refused.
    QJsonObject feedback = report;
    feedback.insert(s("type"), s("feedback"));
    ok(owner->mutate("issues:submitIssueReport", feedback), "feedback");
    EXPECT_FALSE(reports().last().contains(s("stepsToReproduce"))) << "only a bug carries steps";

    // Changes one field of the valid report, so a refusal can be put down to that field.
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject args = report;
        args.insert(s(key), value);
        return args;
    };
    struct Refused {
        const char *what;
        QJsonObject args;
        const char *code;
    };
    // The diagnostics limit counts bytes, not characters: 2049 times U+00E9 makes 4098 bytes in
    // UTF-8, just past 4096, though it is far fewer than 4096 characters. The other lengths are
    // one character past the limit.
    const Refused refused[] = {
        {"a message of 5,001 characters", with("message", QString(5001, u'm')), "MESSAGE_TOO_LONG"},
        {"a message of blanks", with("message", s(" \n\t ")), "EMPTY_MESSAGE"},
        {"a type of its own", with("type", s("praise")), "INVALID_REPORT_TYPE"},
        {"steps of 5,001 characters", with("stepsToReproduce", QString(5001, u's')), "STEPS_TOO_LONG"},
        {"diagnostics past 4 KiB", with("diagnostics", QString(2049, QChar(0xE9))), "DIAGNOSTICS_TOO_LONG"},
        {"a route of 41 characters", with("route", QString(41, u'r')), "REPORT_FIELD_TOO_LONG"},
        {"a version of 41 characters", with("appVersion", QString(41, u'1')), "REPORT_FIELD_TOO_LONG"},
    };
    for (const auto &r : refused)
        EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("issues:submitIssueReport", r.args)), s(r.code)) << r.what;
    // Still the viewer's report and the owner's feedback: a refused report is not stored.
    EXPECT_EQ(reports().size(), 2);
    // The longest message that is taken, and the owner's second accepted report. The loop below
    // counts on that: n from 3 to 50 adds 48 and brings the owner to fifty, with the refused ones
    // not counted.
    ok(owner->mutate("issues:submitIssueReport", with("message", QString(5000, u'm'))), "5,000 characters");

    // Fifty a day each.
    for (int n = 3; n <= 50; ++n)
        ok(owner->mutate("issues:submitIssueReport", feedback), "within the day's fifty");
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("issues:submitIssueReport", feedback)), s("TOO_MANY_REPORTS"));
    ok(viewer->mutate("issues:submitIssueReport", feedback), "another person's count");
    auto loner = member("loner1");
    ok(loner->mutate("issues:submitIssueReport", feedback), "someone of no household");
    // The field is absent altogether, not stored empty.
    EXPECT_FALSE(reports().last().contains(s("householdId")));
}

TEST_F(SettingsLoopbackTest, ExportPagesHoldOnlyWhatTheCallerSeesOfTheirHousehold)
{
    // Enough rows for two pages, a split among them, and a row next door.
    const QString checking = account("Everyday Checking");
    // The 700 rows share 250 dates from 2024-06-01 to 2025-02-05, so each date has two or three
    // rows. A page may end in the middle of a date, and the next one must go on without repeating
    // or skipping a row.
    backend->store().transact([&] {
        for (int n = 0; n < 700; ++n)
            addRow(demo, checking, "Expense", -1 - n % 50, qPrintable(QDate(2024, 6, 1).addDays(n % 250).toString(Qt::ISODate)));
        return true;
    });
    // Two lines that add up to the row's -30, the second without a category, to follow both
    // through the export of category lines.
    const QString split = addRow(demo, checking, "Expense", -30, "2025-03-04",
                                 {{s("isCategorySplit"), true},
                                  {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), category.value(s("Groceries"))}, {s("amount"), -20.0}},
                                                                  QJsonObject{{s("amount"), -10.0}}}}});
    // Shared within its own household, which must not make it visible to the demo's owner.
    const QString theirAccount = backend->store().insert(s("accounts"), {{s("householdId"), other}, {s("name"), s("Their Checking")},
                                                                        {s("type"), s("Checking")}, {s("visibility"), s("shared")}});
    const QString theirs = addRow(other, theirAccount, "Expense", -9, "2025-03-10");
    const QString partners = account("Jordan's Checking");
    ASSERT_FALSE(partners.isEmpty());
    // A split on the partner's private account: its lines have to stay out of the lines export
    // just as the row stays out of the transactions.
    addRow(demo, partners, "Expense", -15, "2025-03-09", {{s("isCategorySplit"), true},
                                                          {s("categoryLines"), QJsonArray{QJsonObject{{s("amount"), -5.0}}, QJsonObject{{s("amount"), -10.0}}}}});

    int pages = 0;
    const QJsonArray transactions = exportRows(*owner, "transactions", &pages);
    EXPECT_EQ(pages, 2);
    // The set has dropped repeats, so equal sizes mean that no row came on both pages.
    EXPECT_EQ(idsOf(transactions).size(), transactions.size()) << "each row once";
    EXPECT_EQ(idsOf(transactions), ownerSeesTransactions()) << "the household's rows, the partner's private account's left out";
    EXPECT_FALSE(idsOf(transactions).contains(theirs));
    for (const auto &t : transactions)
        EXPECT_EQ(t.toObject(), *backend->store().get(s("transactions"), t.toObject().value(s("_id")).toString())) << "each row as it is kept";

    const QJsonArray lines = exportRows(*owner, "transactionCategoryLines");
    // Worked out from the exported rows, so the lines must belong to exactly the splits the owner
    // was given: none missing, and none from the partner's split.
    QSet<QString> splitRows;
    for (const auto &t : transactions)
        if (t.toObject().value(s("isCategorySplit")).toBool())
            splitRows.insert(t.toObject().value(s("_id")).toString());
    EXPECT_EQ(idsOf(lines, "transactionId"), splitRows);
    QJsonArray ofSplit;
    for (const auto &l : lines)
        if (l.toObject().value(s("transactionId")).toString() == split)
            ofSplit.append(l);
    // Positions count from 0 in the order of the stored lines and amounts turn into whole cents,
    // -20.0 into -2000. A line without a category has no categoryId at all.
    EXPECT_EQ(ofSplit, (QJsonArray{QJsonObject{{s("transactionId"), split}, {s("position"), 0}, {s("amountCents"), -2000},
                                               {s("categoryId"), category.value(s("Groceries"))}},
                                   QJsonObject{{s("transactionId"), split}, {s("position"), 1}, {s("amountCents"), -1000}}}));
    for (const auto &q : exportRows(*owner, "transactionQuestions"))
        EXPECT_TRUE(ownerSeesTransactions().contains(q.toObject().value(s("transactionId")).toString()));
    // A table with nothing to show is finished in one answer, with no continueCursor beside
    // isDone.
    EXPECT_EQ(ok(owner->query("users:exportUserDataPage", {{s("table"), s("bankTransactionRevisions")}, {s("cursor"), QJsonValue::Null}}), "revisions"),
              QJsonValue(QJsonObject{{s("rows"), QJsonArray()}, {s("isDone"), true}}));

    // A cursor made by hand at the neighbours' row only positions the read inside the household.
    const QString forged = u'k' + QString::fromLatin1((s("2025-03-10\n") + theirs).toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    const QJsonObject after = ok(owner->query("users:exportUserDataPage", {{s("table"), s("transactions")}, {s("cursor"), forged}}), "forged").toObject();
    QSet<QString> shown = idsOf(after.value(s("rows")).toArray());
    // Must come before the next check, since subtract empties the set itself and an empty page
    // would pass it unnoticed.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.subtract(ownerSeesTransactions()).isEmpty());
    // Text that cannot be read as a cursor is refused and does not start the export from the
    // beginning.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->query("users:exportUserDataPage", {{s("table"), s("transactions")}, {s("cursor"), s("not a cursor")}})),
              s("INVALID_CURSOR"));
    // Users and members are tables in the store, yet the export answers as if it did not know
    // them, even to the owner.
    for (const char *table : {"users", "members", "authSessions"})
        EXPECT_EQ(LoopbackMember::refusalCode(owner->query("users:exportUserDataPage", {{s("table"), s(table)}, {s("cursor"), QJsonValue::Null}})),
                  s("UNKNOWN_EXPORT_TABLE"))
            << table;
    EXPECT_EQ(idsOf(exportRows(*neighbour, "transactions")), (QSet<QString>{theirs}));

    // The rest in one answer: the household's records as the caller sees them, and only the caller's own notices.
    // The partner's debt on their private account stays out with its payment, as their goal does
    // with its contributions.
    const QString theirDebt = backend->store().insert(s("debts"), {{s("householdId"), demo}, {s("accountId"), partners},
                                                                   {s("name"), s("Jordan's overdraft")}, {s("isActive"), true}});
    // The payment names its debt but no account, so it can be kept out only by way of the debt it
    // belongs to.
    const QString theirPayment = backend->store().insert(s("debtPayments"), {{s("householdId"), demo}, {s("debtId"), theirDebt},
                                                                             {s("amount"), 50.0}, {s("date"), s("2025-03-05")}});
    const QJsonObject base = ok(owner->query("users:exportUserDataBase"), "base").toObject();
    // Each entry names a child table, the field that points to the parent, and the parent table.
    // The children must not be empty, as an empty list would pass the subset check without showing
    // anything.
    for (const auto &[table, parentKey, parents] : {std::tuple{"savingsContributions", "goalId", "savingsGoals"}, std::tuple{"debtPayments", "debtId", "debts"}}) {
        const QSet<QString> shownParents = idsOf(base.value(s(parents)).toArray());
        EXPECT_FALSE(base.value(s(table)).toArray().isEmpty()) << table;
        EXPECT_TRUE(idsOf(base.value(s(table)).toArray(), parentKey).subtract(shownParents).isEmpty())
            << table << ": a row of a parent the owner does not see";
    }
    EXPECT_FALSE(idsOf(base.value(s("debtPayments")).toArray()).contains(theirPayment));
    // The store counts the contributions of the whole household, so a smaller export shows that
    // some were held back.
    EXPECT_LT(base.value(s("savingsContributions")).toArray().size(),
              backend->store().count(DocumentQuery::from(s("savingsContributions")).inHousehold(demo)))
        << "the partner's goal's contributions left out";
    QSet<QString> accounts;
    for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        if (a.value(s("_id")).toString() != partners)
            accounts.insert(a.value(s("_id")).toString());
    EXPECT_EQ(idsOf(base.value(s("accounts")).toArray()), accounts);
    EXPECT_EQ(idsOf(base.value(s("tags")).toArray()).size(), 3);
    for (const char *secret : {"users", "members", "authSessions", "invitations", "pushDevices", "plaidItems"})
        EXPECT_FALSE(base.contains(s(secret))) << secret;
    // An empty list would let the loop below pass without checking a single notice.
    ASSERT_FALSE(base.value(s("notifications")).toArray().isEmpty());
    for (const auto &n : base.value(s("notifications")).toArray()) {
        const QString to = n.toObject().value(s("userId")).toString();
        // A notice without a userId is let through, one addressed to another person is not.
        EXPECT_TRUE(to.isEmpty() || to == s("owner1")) << to.toStdString();
    }
    // Goes through whatever tables the answer holds, so a table added to it later is checked too.
    // Each row must carry the demo's householdId, and none may point at the partner's account.
    for (const QString &table : base.keys())
        for (const auto &row : base.value(table).toArray()) {
            EXPECT_NE(row.toObject().value(s("accountId")).toString(), partners) << table.toStdString();
            EXPECT_EQ(row.toObject().value(s("householdId")).toString(), demo) << table.toStdString();
        }
}

// A member's backup holds the budgets they see in the app: the joint ones and their own personal
// ones, with their carry policies; never another member's.
TEST_F(SettingsLoopbackTest, EachMembersBackupHoldsOnlyTheBudgetsTheySee)
{
    auto &db = backend->store();
    // For users the Person key is matched against the email address.
    const QString partnerId =
        db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    const auto partner = member(partnerId);
    const QString groceries = category.value(s("Groceries"));
    // The three budgets differ in nothing but their userId, and so do the three policies, so a row
    // handed to the wrong member shows up in that member's set.
    for (const QString &who : {s("owner1"), partnerId, s("viewer1")}) {
        db.insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), groceries}, {s("month"), s("2025-03")}, {s("amount"), 42.0},
                                 {s("scope"), s("personal")}, {s("userId"), who}});
        db.insert(s("budgetRolloverPolicies"), {{s("householdId"), demo}, {s("categoryId"), groceries}, {s("enabled"), true},
                                                {s("scope"), s("personal")}, {s("userId"), who}});
    }
    const QString firstOwner = s("owner1"); // a personal budget made before anyone joined is the first owner's
    // The pairs hold plain pointers; the members they point to outlive the loop, partner as a
    // local of this test.
    for (const auto &[who, userId] : {std::pair{owner.get(), s("owner1")}, std::pair{partner.get(), partnerId}, std::pair{viewer.get(), s("viewer1")}}) {
        const QJsonObject base = ok(who->query("users:exportUserDataBase"), "base").toObject();
        for (const char *table : {"budgets", "budgetRolloverPolicies"}) {
            QSet<QString> expected;
            for (const auto &b : db.select(DocumentQuery::from(s(table)).inHousehold(demo))) {
                const bool personal = b.value(s("scope")).toString() == s("personal");
                // A personal row without a userId falls to owner1 through the default of toString,
                // so it is expected in that backup and in neither of the others.
                const QString ownerOf = b.value(s("userId")).toString(firstOwner);
                if (!personal || ownerOf == userId)
                    expected.insert(b.value(s("_id")).toString());
            }
            // Equal sets check both directions: a joint or own row left out fails as surely as
            // another member's row let in.
            EXPECT_EQ(idsOf(base.value(s(table)).toArray()), expected) << table << " as " << userId.toStdString();
        }
    }
}

TEST_F(SettingsLoopbackTest, WhoeverTakesTheDemoOverJoinsTheCabinAndIsInvitedToTheParentsBudget)
{
    const QString claimant = backend->store().insert(s("users"), {{s("email"), s("Me@Example.com")}, {s("firstName"), s("Me")}});
    auto me = member(claimant);
    EXPECT_EQ(ok(me->mutate("myFunctions:ensureUserHasOrganization"), "claim").toString(), demo);
    // The second call must change nothing; the single membership and the single invitation counted
    // below rest on it.
    ok(me->mutate("myFunctions:ensureUserHasOrganization"), "again");
    // Gives an empty object when no household has the name, and the checks below then fail on its
    // missing id and members.
    const auto householdNamed = [&](const char *name) {
        for (const auto &h : backend->store().documents(s("households")))
            if (h.value(s("name")).toString() == s(name))
                return h;
        return QJsonObject();
    };
    const QJsonObject cabin = householdNamed("Lake cabin"), parents = householdNamed("Parents' budget");
    const auto members = [&](const QJsonObject &h) { return backend->store().select(DocumentQuery::from(s("members")).inHousehold(h.value(s("_id")).toString())); };
    int mine = 0;
    for (const auto &m : members(cabin))
        mine += m.value(s("userId")).toString() == claimant ? 1 : 0;
    EXPECT_EQ(mine, 1) << "joined once";
    // The member count includes the claimant, so the cabin reaches its limit through this joining
    // and does not pass it.
    EXPECT_EQ(members(cabin).size(), cabin.value(s("memberLimit")).toInt()) << "the cabin is full";
    const auto invited = backend->store().select(DocumentQuery::from(s("invitations")).where(DocumentKey::Person, s("me@example.com")));
    // Stops before first is read from an empty list, and rules out a second invitation from the
    // repeated call.
    ASSERT_EQ(invited.size(), 1);
    EXPECT_EQ(invited.first().value(s("householdId")).toString(), parents.value(s("_id")).toString());
    EXPECT_EQ(invited.first().value(s("status")).toString(), s("pending"));
    // The session still opens the demo household: the claim is the oldest membership.
    EXPECT_EQ(ok(me->query("team:getTeamOverview"), "team").toObject().value(s("organization")).toObject().value(s("clerkOrgId")).toString(), demo);
}

} // namespace
} // namespace fenlark::localbackend
