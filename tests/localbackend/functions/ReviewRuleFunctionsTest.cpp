// The rules editor's functions over loopback, as an owner, a viewer and a member of the household
// next door: what a rule would do to each kind of transaction it matches, its value compared as
// data and never as a pattern, the limits of a preview, saving a rule with the refile run that
// applies it (stepped by hand to its end, or stopped by deleting or saving its rule again), and
// the checks every call passes; and the amount a rule's value is read as.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/inbox/RefileRuns.h"
#include "localbackend/functions/inbox/ReviewRuleFunctions.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <chrono>
#include <map>
#include <optional>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Checks the amount a typed rule value is read as. The result is in whole cents and without a
// sign, so that a rule for 12 dollars fits money in and money out alike; text that is not a usable
// amount gives no value instead of a zero.
TEST(RuleAmount, ReadsTheValueAsTheAppDoes)
{
    struct Case {
        const char *typed;
        std::optional<qint64> cents;
    };
    // "(12.00)" and "-12" both give 1200, and " 86.4 " gives 8640, the missing decimal filled in.
    // The largest amount is 1000000000000, which is 100000000000000 cents; one cent more is
    // refused, as is a number too long for the integer. Zero, three decimals, exponents and digits
    // outside ASCII are refused too.
    const Case cases[] = {
        {"$1,234.50", 123450}, {"(12.00)", 1200}, {"-12", 1200}, {" 86.4 ", 8640}, {"5.", 500}, {".5", 50},
        {"$ 1 000", 100000}, {"1000000000000", 100000000000000}, {"0001.10", 110},
        {"12.345", std::nullopt}, {"0", std::nullopt}, {"0.00", std::nullopt}, {".", std::nullopt}, {"1e3", std::nullopt},
        {"", std::nullopt}, {"--5", std::nullopt}, {"1.2.3", std::nullopt}, {"abc", std::nullopt},
        {"1000000000000.01", std::nullopt}, {"99999999999999999999", std::nullopt}, {"\u0663", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rules::amountCents(QString::fromUtf8(c.typed)), c.cents) << c.typed;
}

// A batch ends at its budget or its rows; the runner's goes on past them while nothing else
// waits for the thread, up to its longest and its most rows, and stops at the first row taken
// once something does.
TEST(RefileBatchTest, GoesOnPastItsBudgetOnlyWhileNothingWaits)
{
    using std::chrono::milliseconds;
    // One row of the table describes either kind of batch. With othersWait empty, the batch is
    // built from the clock and its row limit alone; otherwise the waiting check and the 50 ms
    // maximum are passed as well.
    struct Case {
        const char *name;
        std::optional<bool> othersWait; // none: a batch of the budget alone
        int rows;                       // its rows; the runner's most rows
        double msARow;                  // on the batch's clock (0: a fixed clock)
        int taken;                      // rows taken before it has no room
    };
    // At 1 ms a row, the sixth row is taken at 5 ms and there is no room at 6 ms, so the budget
    // gives 6. When nothing waits, rows are taken at 0 to 49 ms, which makes 50. A fixed clock
    // leaves only the row limits: 2000 when nothing waits, but 400 when something does, although
    // the batch was given 2000.
    const Case cases[] = {
        {"budget alone", std::nullopt, 400, 1, 6},
        {"budget alone, out of rows", std::nullopt, 3, 1, 3},
        {"budget alone, a fixed clock", std::nullopt, 400, 0, 400},
        {"nothing waits", false, 2000, 1, 50},
        {"nothing waits, a fixed clock", false, 2000, 0, 2000},
        {"something waits", true, 2000, 1, 6},
        {"something waits, a fixed clock", true, 2000, 0, 400},
    };
    for (const auto &c : cases) {
        double now = 1000;
        // Captures `now` by reference, so adding to it in the loop below moves the batch's own
        // clock.
        const auto clock = [&] { return now; };
        // Held in an optional because the two kinds use different constructors, and the choice
        // between them is made at run time.
        std::optional<refile::Batch> batch;
        if (c.othersWait)
            batch.emplace(clock, [&] { return *c.othersWait; }, milliseconds(50), c.rows);
        else
            batch.emplace(clock, c.rows);
        int taken = 0;
        // The 5000 is above every expected number, so a batch that never ran out of room would
        // fail the comparison and not hang the test.
        while (taken < 5000 && batch->hasRoom()) {
            batch->took();
            ++taken;
            // Time passes after the row is taken, so the batch is asked for room with the cost of
            // the row already on its clock.
            now += c.msARow;
        }
        EXPECT_EQ(taken, c.taken) << c.name;
    }
}

// The fixture makes refile runs repeatable: the runner does nothing by itself and the store's
// clock stands still, so a run moves on only inside a save or when a test steps it. Rows are added
// under labels, and rowId leads from a label to the stored id and back, which lets the tables name
// rows by what is special about them.
class ReviewRuleFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        // With the runner left automatic, a long run could end before a test saw it running or
        // stopped it. It is switched off before any member signs in and can save a rule.
        backend->refileRuns().setAutomatic(false);
        auto &db = backend->store();
        // A fixed clock also means that a batch reading it never uses up its time, so the number
        // of rows is what ends one.
        db.setClock([] { return double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()); });
        // The neighbour is an owner in the other household, so what is refused to them is refused
        // because of the household and not for a lack of rights.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // Active and complete, so that a refusal to use it comes from its belonging to the other
        // household.
        theirCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")},
                                                    {s("isActive"), true}});
        // The ids belong to this backend, so tests look categories and accounts up by name. After
        // a restart the same names are inserted again and replace the old ids.
        for (const auto &c : db.select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            category.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    // A case of a table on a fresh backend, its members signed in anew.
    void restart()
    {
        // The members were built with the old backend's address and tokens, so they are let go
        // before SetUp() prepares the next one.
        owner.reset();
        viewer.reset();
        neighbour.reset();
        // Labels lead to ids of the old store. Unlike the categories, they would not all be
        // replaced, and the tests that go through every label would look for rows that are gone.
        rowId.clear();
        SetUp();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed
    // sign-in is reported with the user's name and the member is still returned, so the calls made
    // with it will then fail as well.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // There are two layers: no result at all, or a result that is a refusal. Either one fails the
    // test with its reason and gives an empty object, so the caller can go on reading without
    // dereferencing nothing. A reply that is not an object, such as null, also comes back empty
    // but is no failure.
    static QJsonObject ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? (*result)->toObject() : QJsonObject();
    }

    // Fills in what the case leaves out. The household is always the demo's, even if the row names
    // another, while the account and description are set only when missing. Using a label twice
    // makes it point to the newer row.
    QString addRow(const QString &label, QJsonObject row)
    {
        row.insert(s("householdId"), demo);
        if (!row.contains(s("accountId")))
            row.insert(s("accountId"), account.value(s("Cashback Card")));
        if (!row.contains(s("description")))
            row.insert(s("description"), s("Lumen Books"));
        const QString date = row.value(s("date")).toString();
        // The month is always derived from the date, \"2025-03-10\" giving \"2025-03\", so the two
        // cannot disagree. The date is therefore required: without one the month would be empty.
        row.insert(s("month"), date.left(7));
        const QString id = backend->store().insert(s("transactions"), row);
        rowId.insert(label, id);
        return id;
    }

    // Ten transactions of one merchant, each a kind a rule treats in its own way, and one more
    // on the partner's private account, which the owner does not see.
    void addMerchantRows()
    {
        // Sets the fields that decide a rule's outcome; a row that needs more adds it to the
        // object before it is stored.
        const auto row = [&](const char *type, double amount, const char *categoryName, const char *date, bool pending) {
            return QJsonObject{{s("type"), s(type)}, {s("amount"), amount}, {s("categoryId"), category.value(s(categoryName))},
                               {s("date"), s(date)}, {s("reviewStatus"), pending ? s("pending") : s("reviewed")}};
        };
        // All the rows and the rule go in within one server write, so no call can see the merchant
        // half filled in.
        backend->server().write([&] {
            addRow(s("pending"), row("Expense", -20, "Shopping", "2025-03-10", true));
            // Matches by its merchant name only, in capitals, as its description is different. It
            // is reviewed and has no decision of a machine, which is what makes it count as
            // confirmed by a person.
            QJsonObject confirmed = row("Expense", -30, "Shopping", "2025-03-09", false);
            confirmed.insert(s("merchantName"), s("LUMEN BOOKS"));
            confirmed.insert(s("description"), s("LMN*BOOKS 123"));
            addRow(s("confirmed"), confirmed);
            // Already in the category that most tests use as the rule's target, so it should be
            // counted as the same and not as refiled.
            addRow(s("filed"), row("Expense", -15, "Household", "2025-03-08", true));
            // The January date makes this the sealed row: it would otherwise be refiled, like the
            // pending one.
            addRow(s("sealed"), row("Expense", -12, "Shopping", "2025-01-20", true));
            addRow(s("income"), row("Income", 25, "Other Income", "2025-03-07", true));
            QJsonObject split = row("Expense", -40, "Shopping", "2025-03-06", true);
            // The lines, -30 and -10, add up to the row's -40. One category cannot stand for both
            // of them, so a rule is expected to leave the row alone.
            split.insert(s("isCategorySplit"), true);
            split.insert(s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), category.value(s("Shopping"))}, {s("amount"), -30.0}},
                                                         QJsonObject{{s("categoryId"), category.value(s("Household"))}, {s("amount"), -10.0}}});
            addRow(s("split"), split);
            addRow(s("transfer"), row("Transfer", -50, "Uncategorized", "2025-03-05", true));
            // Reviewed, like the confirmed row, but by an automatic decision. Comparing the two
            // shows that a rule looks at who decided and not at the review status alone.
            QJsonObject automatic = row("Expense", -18, "Shopping", "2025-03-04", false);
            automatic.insert(s("categorizationDecision"),
                             QJsonObject{{s("version"), 1}, {s("source"), s("household_history")}, {s("resolution"), s("automatic")}});
            addRow(s("automatic"), automatic);
            addRow(s("investment"), row("Investment", -60, "Uncategorized", "2025-03-03", true));
            // On the account that has a rule of its own, inserted below. That rule is checked
            // first, so one for every account loses to it on this row.
            QJsonObject outranked = row("Expense", -22, "Shopping", "2025-03-02", true);
            outranked.insert(s("accountId"), account.value(s("Everyday Checking")));
            addRow(s("outranked"), outranked);
            // The eleventh row. It matches the merchant but must show up in no count and no
            // sample, which is why the tests expect 10.
            QJsonObject hidden = row("Expense", -9, "Shopping", "2025-03-01", true);
            hidden.insert(s("accountId"), account.value(s("Jordan's Checking")));
            addRow(s("hidden"), hidden);
            // The same merchant on one account: a rule of its own, checked before one for every account.
            backend->store().insert(s("reviewRules"), {{s("householdId"), demo}, {s("matchType"), s("merchant")}, {s("matchValue"), s("lumen books")},
                                                       {s("accountId"), account.value(s("Everyday Checking"))}, {s("priority"), 5.0},
                                                       {s("source"), s("user")}, {s("action"), s("category")}, {s("hitCount"), 0.0},
                                                       {s("createdAt"), 0.0}, {s("categoryId"), category.value(s("Groceries"))}});
        });
    }

    // `count` rows of one description, all waiting in the inbox, on `date`.
    void addRows(const QString &description, int count, const char *date)
    {
        backend->server().write([&] {
            // Each row is labelled with the description and its number, counted from 0, so a test
            // can find any of them again. The amounts run from -4 to -10 and start over: row 6 has
            // -10, row 7 has -4.
            for (int i = 0; i < count; ++i)
                addRow(description + QString::number(i), {{s("type"), s("Expense")}, {s("amount"), -4.0 - i % 7}, {s("description"), description},
                                                          {s("categoryId"), category.value(s("Shopping"))}, {s("date"), s(date)},
                                                          {s("reviewStatus"), s("pending")}});
        });
    }

    static QJsonObject rule(const char *matchType, const QString &value, const char *action, const QString &categoryId = {})
    {
        QJsonObject args{{s("matchType"), s(matchType)}, {s("matchValue"), value}, {s("action"), s(action)}};
        // An empty category leaves the key out altogether, which is how a rule without a category
        // is sent.
        if (!categoryId.isEmpty())
            args.insert(s("categoryId"), categoryId);
        return args;
    }

    // Asks through the server as the owner, so it shows what a client would be told about the run
    // and not the stored document.
    QJsonObject run(const QString &runId) { return ok(owner->query("review:getRuleRefileRun", {{s("runId"), runId}}), "the run"); }

    // Steps every run until none runs; how many steps that took.
    int stepToTheEnd()
    {
        int steps = 0;
        // The call that returns 0 ends the loop and is not counted. The limit of 100 keeps a run
        // that never ends from hanging the test.
        while (backend->refileRuns().step() > 0 && steps < 100)
            ++steps;
        return steps;
    }

    // An id that the store does not hold gives an empty object, so a comparison fails with a
    // readable message.
    QJsonObject row(const QString &label) { return backend->store().get(s("transactions"), rowId.value(label)).value_or(QJsonObject()); }

    // Covers the three tables that saving or deleting a rule can touch. Two snapshots are equal
    // only if no document was added, removed or changed in any field.
    QJsonObject snapshot()
    {
        QJsonObject out;
        for (const auto &table : {s("reviewRules"), s("refileRuns"), s("transactions")}) {
            QJsonArray docs;
            for (const auto &d : backend->store().select(DocumentQuery::from(table)))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    QHash<QString, QString> category, account, rowId;
    QString theirCategory;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

TEST_F(ReviewRuleFunctionsTest, APreviewCountsWhatSavingWouldDoToEachMatch)
{
    addMerchantRows();
    const QString household = category.value(s("Household"));
    // The outcomes go by row label. They serve twice, added up for the expected counts and one by
    // one for the samples.
    struct Case {
        const char *name;
        QJsonObject args;
        bool valid;
        std::map<QString, const char *> outcomes; // per row
    };
    // The table also fixes which reason wins. As refunds, the confirmed and sealed expenses are
    // reported as direction, so direction is decided before those two, while split and transfer
    // still come ahead of it. For a transfer rule the transfer is already the same. Without a
    // category the preview is not valid but still counts; the filed row then has no target to be
    // the same as and becomes refile.
    const Case cases[] = {
        {"into a category", rule("merchant", s("  LUMEN books "), "category", household), true,
         {{s("pending"), "refile"}, {s("confirmed"), "confirmed"}, {s("filed"), "same"}, {s("sealed"), "sealed"}, {s("income"), "direction"},
          {s("split"), "split"}, {s("transfer"), "transfer"}, {s("automatic"), "refile"}, {s("investment"), "other"}, {s("outranked"), "outranked"}}},
        {"as refunds", rule("merchant", s("Lumen Books"), "refund", household), true,
         {{s("pending"), "direction"}, {s("confirmed"), "direction"}, {s("filed"), "direction"}, {s("sealed"), "direction"}, {s("income"), "refile"},
          {s("split"), "split"}, {s("transfer"), "transfer"}, {s("automatic"), "direction"}, {s("investment"), "other"}, {s("outranked"), "direction"}}},
        {"as transfers", rule("merchant", s("Lumen Books"), "transfer"), true,
         {{s("pending"), "refile"}, {s("confirmed"), "confirmed"}, {s("filed"), "refile"}, {s("sealed"), "sealed"}, {s("income"), "refile"},
          {s("split"), "split"}, {s("transfer"), "same"}, {s("automatic"), "refile"}, {s("investment"), "other"}, {s("outranked"), "outranked"}}},
        {"no category chosen yet", rule("merchant", s("Lumen Books"), "category"), false,
         {{s("pending"), "refile"}, {s("confirmed"), "confirmed"}, {s("filed"), "refile"}, {s("sealed"), "sealed"}, {s("income"), "direction"},
          {s("split"), "split"}, {s("transfer"), "transfer"}, {s("automatic"), "refile"}, {s("investment"), "other"}, {s("outranked"), "outranked"}}},
    };
    for (const auto &c : cases) {
        // The viewer may preview too, and must get the same numbers as the owner.
        for (LoopbackMember *who : {owner.get(), viewer.get()}) {
            const QJsonObject preview = ok(who->query("review:previewRule", c.args), c.name);
            EXPECT_EQ(preview.value(s("valid")).toBool(), c.valid) << c.name;
            // Eleven rows of the merchant were added; the one on the private account is left out
            // for both members.
            EXPECT_EQ(preview.value(s("matches")).toDouble(), 10) << c.name;
            EXPECT_FALSE(preview.value(s("capped")).toBool()) << c.name;
            EXPECT_FALSE(preview.value(s("incomplete")).toBool()) << c.name;
            EXPECT_EQ(preview.value(s("merchantCount")).toDouble(), 1) << c.name << ": one merchant, however it is written";
            std::map<QString, double> expected;
            // All nine outcomes start at zero, so one that should not occur is checked as well. In
            // the first case refile comes to 2, for the pending and the automatic row, and the
            // other eight to 1 each, which makes the 10 matches.
            for (const char *outcome : {"refile", "confirmed", "same", "sealed", "direction", "split", "transfer", "outranked", "other"})
                expected[s(outcome)] = 0;
            for (const auto &[label, outcome] : c.outcomes)
                ++expected[s(outcome)];
            const QJsonObject outcomes = preview.value(s("outcomes")).toObject();
            EXPECT_EQ(outcomes.size(), 9) << c.name;
            for (const auto &[outcome, count] : expected)
                EXPECT_EQ(outcomes.value(outcome).toDouble(), count) << c.name << ": " << outcome.toStdString();
            const QJsonArray samples = preview.value(s("samples")).toArray();
            // Ten matches fit in the samples, so each row's outcome can be checked by itself.
            // Counts alone would not notice two rows that had swapped theirs.
            ASSERT_EQ(samples.size(), 10) << c.name;
            for (const auto &sample : samples) {
                const QJsonObject o = sample.toObject();
                // Looks the label up by its id. A row that was never added under a label gives an
                // empty one, which the next line refuses, as it does the hidden row.
                const QString label = rowId.key(o.value(s("_id")).toString());
                ASSERT_TRUE(c.outcomes.count(label)) << c.name << ": " << label.toStdString();
                EXPECT_EQ(o.value(s("outcome")).toString(), s(c.outcomes.at(label))) << c.name << ": " << label.toStdString();
            }
        }
    }
    // A sample as the editor shows it: newest first, named as the row is, in its category now.
    const QJsonObject newest = ok(owner->query("review:previewRule", cases[0].args), "the preview").value(s("samples")).toArray().at(0).toObject();
    EXPECT_EQ(newest, (QJsonObject{{s("_id"), rowId.value(s("pending"))}, {s("date"), s("2025-03-10")}, {s("amount"), -20.0},
                                   {s("type"), s("Expense")}, {s("displayName"), s("Lumen Books")}, {s("categoryId"), category.value(s("Shopping"))},
                                   {s("categoryName"), s("Shopping")}, {s("outcome"), s("refile")}}));
}

TEST_F(ReviewRuleFunctionsTest, TheValueIsMatchedAsWrittenNeverAsAPattern)
{
    // The descriptions come in pairs that differ only where a pattern character would match
    // anything, so a value read as a pattern would find both. Each row gets a day of its own, from
    // March 1, and its description as its label.
    backend->server().write([&] {
        int day = 1;
        for (const char *description : {"100% CASHBACK", "100 CASHBACK", "A_B STORE", "AXB STORE", "a.*z shop", "abcz shop", "Café Noir",
                                        "O'Malley's", "Plain Row"})
            addRow(s(description), {{s("type"), s("Expense")}, {s("amount"), -5.0}, {s("description"), s(description)},
                                    {s("categoryId"), category.value(s("Shopping"))}, {s("date"), QDate(2025, 3, day++).toString(Qt::ISODate)},
                                    {s("reviewStatus"), s("pending")}});
    });
    struct Case {
        const char *matchType;
        const char *value;
        QStringList matched;
    };
    // The percent sign and underscore are wildcards in SQL LIKE, and the dot, star and brackets
    // belong to regular expressions; each must match only itself. \"0% c\" finds \"100% CASHBACK\"
    // but not \"100 CASHBACK\". A keyword may be any part of the text, a merchant has to be the
    // whole name, and both ignore case, also in the accented letter.
    const Case cases[] = {
        {"keyword", "%", {s("100% CASHBACK")}},
        {"keyword", "0% c", {s("100% CASHBACK")}},
        {"keyword", "_", {s("A_B STORE")}},
        {"keyword", "a_b", {s("A_B STORE")}},
        {"keyword", "a.*", {s("a.*z shop")}},
        {"keyword", "[a-z]", {}},
        {"keyword", "ley'", {s("O'Malley's")}},
        {"keyword", "' OR '1'='1", {}},
        {"keyword", "\"); DROP TABLE documents; --", {}},
        {"merchant", "a.*z shop", {s("a.*z shop")}},
        {"merchant", "%", {}},
        {"merchant", "CAFÉ NOIR", {s("Café Noir")}},
        {"merchant", "café", {}},
        {"keyword", "CAFÉ", {s("Café Noir")}},
    };
    for (const auto &c : cases) {
        const QJsonObject preview = ok(owner->query("review:previewRule", rule(c.matchType, s(c.value), "transfer")), c.value);
        QStringList matched;
        for (const auto &sample : preview.value(s("samples")).toArray())
            matched.append(rowId.key(sample.toObject().value(s("_id")).toString()));
        EXPECT_EQ(matched, c.matched) << c.matchType << " " << c.value;
        // The count is checked beside the samples, so the two cannot disagree about what matched.
        EXPECT_EQ(preview.value(s("matches")).toDouble(), double(c.matched.size())) << c.value;
    }
}

// The newest 5,000 transactions are checked, and at most 2,000 of their matches read.
TEST_F(ReviewRuleFunctionsTest, APreviewLooksAtTheNewestRowsAndStopsAtItsLimit)
{
    // Dated later than the demo's rows and more than 5,000 in number, so they fill everything a
    // preview looks at and push the older rows out.
    addRows(s("BULK FILLER"), 5100, "2025-03-16");
    struct Case {
        const char *name;
        QJsonObject args;
        double matches;
        bool capped, incomplete;
        int samples;
    };
    // The first rule matches only rows behind the filler, so it finds none; capped says that older
    // rows were not looked at, and incomplete stays false since no match was left unread. The
    // second matches all 5,000 rows looked at, stops at its limit and sets both. Its samples stop
    // at a limit of their own.
    const Case cases[] = {
        {"older rows are past the newest 5,000", rule("merchant", s("Quickfill Gas"), "transfer"), 0, true, false, 0},
        {"too many matches to read them all", rule("keyword", s("bulk"), "transfer"), rules::kPreviewMatches, true, true, rules::kPreviewSamples},
    };
    for (const auto &c : cases) {
        const QJsonObject preview = ok(owner->query("review:previewRule", c.args), c.name);
        EXPECT_EQ(preview.value(s("matches")).toDouble(), c.matches) << c.name;
        EXPECT_EQ(preview.value(s("capped")).toBool(), c.capped) << c.name;
        EXPECT_EQ(preview.value(s("incomplete")).toBool(), c.incomplete) << c.name;
        EXPECT_EQ(preview.value(s("samples")).toArray().size(), c.samples) << c.name;
    }
}

TEST_F(ReviewRuleFunctionsTest, ASavedRuleRefilesWhatNobodyConfirmedAndWithHistoryTheConfirmedToo)
{
    // The changed rows are listed by label; every label that is not listed must keep its row
    // exactly as it was.
    struct Case {
        const char *name;
        bool applyToHistory;
        double refiled, skippedOther;
        QStringList changed;
    };
    // Both add up to the ten rows the owner sees, with 1 in the target already and 1 sealed.
    // Without history, 2 are refiled and 6 skipped: the confirmed, income, split, transfer,
    // investment and outranked ones. With history the confirmed row moves over, giving 3 and 5.
    const Case cases[] = {
        {"new and automatic ones", false, 2, 6, {s("pending"), s("automatic")}},
        {"confirmed ones too", true, 3, 5, {s("pending"), s("automatic"), s("confirmed")}},
    };
    for (const auto &c : cases) {
        // Each case needs the rows untouched and the rule not yet saved, so it starts on a backend
        // of its own.
        restart();
        addMerchantRows();
        // Taken after the rows are added and before the save, so it is what the unchanged rows are
        // compared with.
        const QJsonObject before = snapshot();
        QJsonObject args = rule("merchant", s("Lumen Books"), "category", category.value(s("Household")));
        args.insert(s("applyToHistory"), c.applyToHistory);
        const QJsonObject saved = ok(owner->mutate("review:createRule", args), c.name);
        EXPECT_TRUE(saved.value(s("done")).toBool()) << c.name << ": ten rows take one batch";
        EXPECT_EQ(saved.value(s("status")).toString(), s("done")) << c.name;
        EXPECT_EQ(saved.value(s("refiled")).toDouble(), c.refiled) << c.name;
        EXPECT_EQ(saved.value(s("alreadyInTarget")).toDouble(), 1) << c.name;
        EXPECT_EQ(saved.value(s("skippedSealed")).toDouble(), 1) << c.name;
        EXPECT_EQ(saved.value(s("skippedOther")).toDouble(), c.skippedOther) << c.name;
        // The run is asked for again after the save and compared whole, so the stored counts must
        // agree with the save's reply and no other field, such as a stop reason, may appear.
        EXPECT_EQ(run(saved.value(s("runId")).toString()),
                  (QJsonObject{{s("status"), s("done")}, {s("refiled"), c.refiled}, {s("alreadyInTarget"), 1.0},
                               {s("skippedSealed"), 1.0}, {s("skippedOther"), c.skippedOther}}))
            << c.name;
        const QJsonArray was = before.value(s("transactions")).toArray();
        // Goes through all eleven labels. The hidden row is among them, and although no count
        // mentions it, it has to be unchanged.
        for (const auto &label : rowId.keys()) {
            const QJsonObject now = row(label);
            if (c.changed.contains(label)) {
                EXPECT_EQ(now.value(s("categoryId")).toString(), category.value(s("Household"))) << c.name << ": " << label.toStdString();
                EXPECT_EQ(now.value(s("reviewStatus")).toString(), s("reviewed")) << label.toStdString();
                // The decision is marked as made by a rule, automatically. The row is reviewed by
                // it, yet it does not count as confirmed by a person, so a later rule may still
                // refile it.
                EXPECT_EQ(now.value(s("categorizationDecision")).toObject().value(s("source")).toString(), s("explicit_rule"));
                EXPECT_EQ(now.value(s("categorizationDecision")).toObject().value(s("resolution")).toString(), s("automatic"));
            } else {
                // Found by id and not by position, as the labels come out of a hash in no
                // particular order.
                const auto then = std::find_if(was.begin(), was.end(), [&](const QJsonValue &t) { return t.toObject().value(s("_id")) == rowId.value(label); });
                ASSERT_NE(then, was.end());
                EXPECT_EQ(now, then->toObject()) << c.name << ": " << label.toStdString() << " stays as it was";
            }
        }
        const auto saved_rule = backend->store().get(s("reviewRules"), saved.value(s("ruleId")).toString());
        ASSERT_TRUE(saved_rule) << c.name;
        EXPECT_EQ(saved_rule->value(s("matchValue")).toString(), s("Lumen Books"));
        // The rule's hit count starts with the rows its own run refiled, not with all that it
        // matched.
        EXPECT_EQ(saved_rule->value(s("hitCount")).toDouble(), c.refiled) << c.name;
        EXPECT_EQ(saved_rule->value(s("priority")).toDouble(), 6) << c.name << ": after every saved rule";
    }
}

TEST_F(ReviewRuleFunctionsTest, ALongRunGoesOnInBatchesUntilItIsDone)
{
    // More than the save's batch and the runner's next one take while nothing waits.
    constexpr int kRows = 2900;
    addRows(s("NIGHTLY PARKING"), kRows, "2025-03-12");
    std::vector<QString> statuses;
    // The save runs the first batch inside the call and answers with the run still going; the rest
    // waits for the steps below.
    const QJsonObject saved = ok(owner->mutate("review:createRule", rule("keyword", s("parking"), "category", category.value(s("Transit")))),
                                 "the save");
    EXPECT_FALSE(saved.value(s("done")).toBool());
    EXPECT_EQ(saved.value(s("status")).toString(), s("running"));
    EXPECT_LE(saved.value(s("refiled")).toDouble(), 400) << "one batch within the call";
    const QString runId = saved.value(s("runId")).toString();
    // The viewer follows it live, as the app's watcher does.
    auto subscription = viewer->client->subscribe<QJsonValue>(
        "review:getRuleRefileRun", QJsonDocument(QJsonObject{{s("runId"), runId}}).toJson(QJsonDocument::Compact).toStdString(),
        [](std::string_view json) -> Expected<QJsonValue, std::string> {
            // The value is wrapped in brackets and taken out again because a JSON document is read
            // as an array or an object, while the query may answer with a bare null.
            return QJsonDocument::fromJson(QByteArray("[") + QByteArray(json.data(), qsizetype(json.size())) + "]").array().at(0);
        },
        viewer->client.get(), [&](Expected<QJsonValue, realtime::ClientError> v) {
            // Errors are not recorded. If one came in place of a status, the waits below would run
            // out and fail the test.
            if (v)
                statuses.push_back(v->toObject().value(s("status")).toString());
        });
    // The first status must arrive before the run is stepped. Otherwise the run might be done
    // before the viewer is told anything, and the check that the first status was running would
    // fail.
    ASSERT_TRUE(LoopbackMember::wait([&] { return !statuses.empty(); }));
    EXPECT_GE(stepToTheEnd(), 1);
    // Updates come over the connection some time after the steps return, so the last status has to
    // be waited for.
    ASSERT_TRUE(LoopbackMember::wait([&] { return statuses.back() == s("done"); }));
    EXPECT_EQ(statuses.front(), s("running"));
    // The total includes what the save's own batch did, so it must be every row and not just those
    // of the later steps.
    EXPECT_EQ(run(runId).value(s("refiled")).toDouble(), kRows);
    // Looks at 30 rows spread from start to end, 0, 97, 194 and so on, which is enough to notice a
    // batch that was left out.
    for (int i = 0; i < kRows; i += 97)
        EXPECT_EQ(row(s("NIGHTLY PARKING") + QString::number(i)).value(s("categoryId")).toString(), category.value(s("Transit"))) << i;
    EXPECT_EQ(backend->store().get(s("reviewRules"), saved.value(s("ruleId")).toString())->value(s("hitCount")).toDouble(), kRows);
}

// A batch out of room in the middle of what it read goes on, in the next, after its last row:
// none left out, none taken twice, whatever the batch's size.
TEST_F(ReviewRuleFunctionsTest, ABatchCutShortGoesOnAfterItsLastRow)
{
    // One row at a time makes every row a place to stop; 7 and 23 stop in the middle of whatever
    // the step had read.
    for (const int rows : {1, 7, 23}) {
        restart();
        // More than the save's own batch can take, so that the small batches see the rest.
        addRows(s("NIGHTLY PARKING"), 430, "2025-03-12");
        // These have the same date and do not match, so the run also has to pass rows that it must
        // leave alone.
        addRows(s("Corner Bistro"), 30, "2025-03-12");
        const QJsonObject saved = ok(owner->mutate("review:createRule", rule("keyword", s("nightly parking"), "category", category.value(s("Transit")))),
                                     "the save");
        const QString runId = saved.value(s("runId")).toString();
        // The step is called directly and not through the runner, because only then can the test
        // choose the size of the batch.
        const RunStep step = backend->functions().runKind(s("rule"));
        ASSERT_TRUE(step);
        auto &db = backend->store();
        int batches = 0;
        // The 1000 is far more batches than 430 rows need even one at a time, so a run that made
        // no progress would end the loop and fail below.
        while (batches < 1000 && db.get(kRefileRuns, runId)->value(s("status")).toString() == refile::kRunning) {
            backend->server().write([&] {
                // Each batch gets a new context acting as owner1, with the household resolved as
                // for a call. Nothing is carried over in memory from one batch to the next.
                CallContext ctx{db, backend->tokens(), Identity{s("owner1"), 0, demo}, {}, {}, qint64(db.clock()())};
                FunctionTable::resolveHousehold(ctx);
                // The run is read from the store and written back around every step, so the place
                // where it stopped has to survive in the stored document. A step that kept it
                // elsewhere would start over or skip rows.
                QJsonObject current = *db.get(kRefileRuns, runId);
                // The store's clock stands still, so this batch ends at its number of rows and
                // never for lack of time.
                refile::Batch batch(db.clock(), rows);
                step(ctx, current, batch);
                db.replace(kRefileRuns, runId, current);
            });
            ++batches;
        }
        const QJsonObject ended = run(runId);
        EXPECT_EQ(ended.value(s("status")).toString(), s("done")) << rows;
        EXPECT_EQ(ended.value(s("refiled")).toDouble(), 430) << rows;
        // A row taken a second time would already be in the target category and be counted here,
        // so zero shows there was no overlap. The 430 refiled shows that there was no gap.
        EXPECT_EQ(ended.value(s("alreadyInTarget")).toDouble(), 0) << rows << ": none taken twice";
        // If one batch had been enough, nothing would have been cut short and the test would prove
        // nothing.
        EXPECT_GT(batches, 1) << rows;
        for (int i = 0; i < 430; ++i)
            EXPECT_EQ(row(s("NIGHTLY PARKING") + QString::number(i)).value(s("categoryId")).toString(), category.value(s("Transit"))) << rows << " " << i;
        EXPECT_EQ(row(s("Corner Bistro0")).value(s("categoryId")).toString(), category.value(s("Shopping"))) << rows;
    }
}

TEST_F(ReviewRuleFunctionsTest, ARunStopsWhenItsRuleIsDeletedOrSavedAgain)
{
    struct Case {
        const char *name;
        bool deleted;
        const char *stopReason;
    };
    const Case cases[] = {{"deleted", true, "rule_deleted"}, {"saved again for another category", false, "rule_replaced"}};
    for (const auto &c : cases) {
        restart();
        // More than the save's own batch takes, so the run is still going when the rule is deleted
        // or saved again.
        addRows(s("NIGHTLY PARKING"), 900, "2025-03-12");
        const QJsonObject first = ok(owner->mutate("review:createRule", rule("keyword", s("Parking"), "category", category.value(s("Transit")))),
                                     c.name);
        ASSERT_EQ(first.value(s("status")).toString(), s("running")) << c.name;
        const QString ruleId = first.value(s("ruleId")).toString();
        // Filled only when the rule is saved again, and read only in that branch further down.
        std::optional<QJsonObject> second;
        if (c.deleted)
            ok(owner->mutate("review:deleteRule", {{s("ruleId"), ruleId}}), c.name);
        else
            second = ok(owner->mutate("review:createRule", rule("keyword", s("PARKING"), "category", category.value(s("Fuel")))), c.name);
        // Read before any step, so the stop must have happened within the delete or the second
        // save, not when the runner next came by.
        const QJsonObject stopped = run(first.value(s("runId")).toString());
        EXPECT_EQ(stopped.value(s("status")).toString(), s("stopped")) << c.name;
        EXPECT_EQ(stopped.value(s("stopReason")).toString(), s(c.stopReason)) << c.name;
        // After a deletion there is no run left to step. After the second save this finishes the
        // new run, while the old one has to stay as it stopped.
        stepToTheEnd();
        EXPECT_EQ(run(first.value(s("runId")).toString()), stopped) << c.name << ": a stopped run changes nothing more";
        int transit = 0, fuel = 0;
        for (int i = 0; i < 900; ++i) {
            const QString now = row(s("NIGHTLY PARKING") + QString::number(i)).value(s("categoryId")).toString();
            // Each comparison adds 1 or 0. Rows in neither category are still where they began.
            transit += now == category.value(s("Transit"));
            fuel += now == category.value(s("Fuel"));
        }
        if (c.deleted) {
            EXPECT_FALSE(backend->store().get(s("reviewRules"), ruleId)) << c.name;
            // Deleting the rule undoes nothing: the rows in the new category are exactly those
            // that the first batch reported.
            EXPECT_EQ(transit, int(first.value(s("refiled")).toDouble())) << "what the run changed stays changed, the rest as it was";
            EXPECT_EQ(fuel, 0);
        } else {
            // The value differs only in case, \"Parking\" and then \"PARKING\", so the save
            // updates the rule it finds and keeps its id.
            EXPECT_EQ(second->value(s("ruleId")).toString(), ruleId) << "the same match is the same rule";
            EXPECT_EQ(backend->store().get(s("reviewRules"), ruleId)->value(s("categoryId")).toString(), category.value(s("Fuel")));
            EXPECT_EQ(run(second->value(s("runId")).toString()).value(s("status")).toString(), s("done"));
            // Rows already in Transit were confirmed by nobody, so the newer rule refiles them too.
            EXPECT_EQ(fuel, 900);
        }
    }
}

TEST_F(ReviewRuleFunctionsTest, ForeignViewerAndInvalidCallsAreRefusedAndWriteNothing)
{
    const QString household = category.value(s("Household"));
    // A rule that exists in the demo household, so the refused deletions are about who asks, and
    // the snapshot would show it missing if one went through.
    const QString demoRule = backend->store().select(DocumentQuery::from(s("reviewRules")).inHousehold(demo)).first().value(s("_id")).toString();
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(s(key), v);
        return o;
    };
    // Valid for the owner as it stands. Each case changes one part of it, or the member who sends
    // it, so the refusal has a single cause.
    const QJsonObject good = rule("merchant", s("Lumen Books"), "category", household);
    struct Case {
        const char *name;
        LoopbackMember *who;
        bool isQuery;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // A transfer rule needs no category, but one that it names is checked all the same. A value of
    // 121 characters is one too many for saving and for previewing. The amounts fail in three
    // ways: 12.345 has too many decimals, 2000000000000 is over the limit, and $0.00 is nothing.
    // The last case is a well-formed call for a rule that is not there.
    const Case cases[] = {
        {"their preview of our category", neighbour.get(), true, "review:previewRule", good, "NOT_FOUND"},
        {"their rule for our category", neighbour.get(), false, "review:createRule", good, "NOT_FOUND"},
        {"their deletion of our rule", neighbour.get(), false, "review:deleteRule", {{s("ruleId"), demoRule}}, "NOT_FOUND"},
        {"a preview into their category", owner.get(), true, "review:previewRule", with(good, "categoryId", theirCategory), "NOT_FOUND"},
        {"a rule into their category", owner.get(), false, "review:createRule", with(good, "categoryId", theirCategory), "NOT_FOUND"},
        {"a transfer rule naming their category", owner.get(), false, "review:createRule",
         with(rule("merchant", s("Lumen Books"), "transfer"), "categoryId", theirCategory), "NOT_FOUND"},
        {"a hidden category", owner.get(), false, "review:createRule", with(good, "categoryId", category.value(s("Gym"))), "NOT_FOUND"},
        {"a viewer's rule", viewer.get(), false, "review:createRule", good, "FORBIDDEN"},
        {"a viewer's deletion", viewer.get(), false, "review:deleteRule", {{s("ruleId"), demoRule}}, "FORBIDDEN"},
        {"a 121-character value", owner.get(), false, "review:createRule", with(good, "matchValue", QString(121, u'x')), "INVALID_ARGUMENT"},
        {"a 121-character preview", owner.get(), true, "review:previewRule", with(good, "matchValue", QString(121, u'x')), "INVALID_ARGUMENT"},
        {"a blank value", owner.get(), false, "review:createRule", with(good, "matchValue", s(" \n\t")), "INVALID_ARGUMENT"},
        {"a pattern's match type", owner.get(), true, "review:previewRule", with(good, "matchType", s("regex")), "INVALID_ARGUMENT"},
        {"an unknown action", owner.get(), false, "review:createRule", with(good, "action", s("ignore")), "INVALID_ARGUMENT"},
        {"a category rule without one", owner.get(), false, "review:createRule", rule("keyword", s("lumen"), "category"), "INVALID_ARGUMENT"},
        {"three decimals", owner.get(), true, "review:previewRule", rule("amount", s("12.345"), "transfer"), "INVALID_AMOUNT"},
        {"past a trillion", owner.get(), false, "review:createRule", rule("amount", s("2000000000000"), "transfer"), "INVALID_AMOUNT"},
        {"no amount at all", owner.get(), false, "review:createRule", rule("amount", s("$0.00"), "transfer"), "INVALID_AMOUNT"},
        {"a refund into income", owner.get(), false, "review:createRule", rule("merchant", s("Lumen Books"), "refund", category.value(s("Salary"))),
         "REFUND_NEEDS_EXPENSE_CATEGORY"},
        {"a rule that is gone", owner.get(), false, "review:deleteRule", {{s("ruleId"), s("rev_000000")}}, "NOT_FOUND"},
    };
    const QJsonObject before = snapshot();
    for (const auto &c : cases) {
        const auto result = c.isQuery ? c.who->query(c.function, c.args) : c.who->mutate(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
        // Every refusal must also carry a sentence for the person, not just a code for the
        // program.
        EXPECT_FALSE(LoopbackMember::refusalSentence(result).isEmpty()) << c.name;
    }
    // Checked once after all the cases, so one write by any of them fails here. The accepted calls
    // come after this line because a saved rule would change the snapshot.
    EXPECT_EQ(snapshot(), before);
    // 120 characters is a value; another household's run is none of theirs.
    ok(owner->query("review:previewRule", with(good, "matchValue", QString(120, u'x'))), "120 characters");
    const QJsonObject saved = ok(owner->mutate("review:createRule", rule("amount", s("$86.40"), "transfer")), "an amount rule");
    // The value is stored in a normal form, so \"$86.40\" becomes \"86.4\": the sign and the last
    // zero are dropped and the amount is the same.
    EXPECT_EQ(backend->store().get(s("reviewRules"), saved.value(s("ruleId")).toString())->value(s("matchValue")).toString(), s("86.4"));
    const auto theirs = neighbour->query("review:getRuleRefileRun", {{s("runId"), saved.value(s("runId"))}});
    // Both layers are checked before the double dereference below: that an answer came, and that
    // it is not a refusal. The neighbour's call is accepted and answers null, which does not
    // reveal that the run exists.
    ASSERT_TRUE(theirs && *theirs);
    EXPECT_TRUE((*theirs)->isNull());
}

} // namespace
} // namespace fenlark::localbackend
