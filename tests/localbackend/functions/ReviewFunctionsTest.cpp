// The review queue's writes and counts over loopback, as an owner, a viewer and a member of the
// household next door: one row confirmed with its category, split or type, up to a hundred at a
// time with the count of those confirmed, a row marked as a transfer leaving the queue, and the
// checks every write passes.
#include "DecodedReply.h"
#include "InboxHouseholdTest.h"
#include "backend/records/ReviewCounts.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <string>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// The fixture gives the tests two views of one row: queue() asks the server as the client would,
// while row() reads the store directly. A test sends a write through a signed-in member, then
// checks both, so an answer that claims a change is held against what was really written.
class ReviewFunctionsTest : public fixture::InboxHouseholdTest
{
protected:
    // The ids of the queue's pending rows, newest first, as the first page of 200 lists them.
    QStringList queue()
    {
        // The null cursor starts at the beginning and only this one page is read. Tests that
        // compare queue().size() with a count therefore need fewer than 200 pending rows, or the
        // list would be cut short.
        const QJsonObject page = ok(owner->query("review:getReviewQueue", {{s("status"), s("pending")},
                                                                           {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}}),
                                    "queue")
                                     .toObject();
        QStringList ids;
        // The server's order is kept, because tests pick rows by place, with first() or at(1), and
        // compare whole lists afterwards.
        for (const auto &item : page.value(s("page")).toArray())
            ids.append(item.toObject().value(s("_id")).toString());
        return ids;
    }

    // The id must name a stored transaction, since the result is dereferenced without a check. The
    // row is a copy as of now, so a test calls this again after a write to see the change.
    QJsonObject row(const QString &id) { return *backend->store().get(s("transactions"), id); }

    // Builds the argument of confirmTransactions with one category for all the ids. An id given
    // twice makes two items, which the hundred-item case relies on.
    static QJsonArray items(const QStringList &ids, const QString &categoryId)
    {
        QJsonArray out;
        for (const auto &id : ids)
            out.append(QJsonObject{{s("transactionId"), id}, {s("categoryId"), categoryId}});
        return out;
    }
};

TEST_F(ReviewFunctionsTest, TheCountsCountTheQueueAndTheTransferSuggestions)
{
    auto &db = backend->store();
    // The expected number comes from the store and not from the queue function, so the counts are
    // checked against something they did not compute. The list is taken before the patches below,
    // which change flags only and leave its size right.
    const auto pending = db.select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Status, s("pending")));
    // More than two pending rows leaves at least one unflagged, so a flagged count that merely
    // repeated the pending count would not pass as 2.
    ASSERT_GT(pending.size(), 2);
    // Two flagged rows.
    for (int i = 0; i < 2; ++i)
        db.patch(s("transactions"), pending.at(i).value(s("_id")).toString(), {{s("flags"), QJsonArray{s("amount_outlier")}}});
    // Decoding into the record checks the reply's shape as well as its numbers. A reply that does
    // not decode stops the test here, before the fields are read.
    const auto counts = fixture::decodedReply<records::ReviewCounts>(ok(owner->query("review:getReviewCounts"), "counts"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->pending, double(pending.size()));
    EXPECT_EQ(counts->flagged, 2.0);
    EXPECT_EQ(counts->transferSuggestions, 1.0) << "the online transfer";
    // Both fields are optional in the record and are dereferenced in the sum below, so a missing
    // one has to stop the test first.
    ASSERT_TRUE(counts->recurringSuggestions && counts->setAsideSuggestions);
    // The total adds the four lanes, and the 1 is the transfer suggestion. Flagged rows are not
    // added, as they are pending rows already: with 5 pending, 2 of them flagged, 1 transfer, 3
    // recurring and 2 set aside, the total is 11 and not 13.
    EXPECT_EQ(counts->total, double(pending.size()) + 1 + *counts->recurringSuggestions + *counts->setAsideSuggestions);
    EXPECT_EQ(ok(viewer->query("review:getReviewCounts"), "viewer"), ok(owner->query("review:getReviewCounts"), "owner"));
    // A household with nothing to review still gets all six keys, each 0, and none of the demo
    // household's numbers.
    EXPECT_EQ(ok(neighbour->query("review:getReviewCounts"), "neighbour").toObject(),
              (QJsonObject{{s("pending"), 0}, {s("flagged"), 0}, {s("transferSuggestions"), 0}, {s("recurringSuggestions"), 0},
                           {s("setAsideSuggestions"), 0}, {s("total"), 0}}));
}

// The counts are kept between calls: each write that changes a lane shows in the next counts,
// which stay what the lanes' own lists hold.
TEST_F(ReviewFunctionsTest, TheCountsFollowEveryWriteThatChangesALane)
{
    const auto counts = [&] { return ok(owner->query("review:getReviewCounts"), "counts").toObject(); };
    // Narrower than the recurring lane, which holds missed and ended series too. It is used only
    // to choose a series to confirm.
    const auto detected = [&] {
        QStringList ids;
        for (const auto &value : ok(owner->query("recurring:listRecurringSeries"), "series").toArray())
            if (value.toObject().value(s("status")).toString() == s("detected"))
                ids.append(value.toObject().value(s("_id")).toString());
        return ids;
    };
    // Counts a lane from its own list functions, independently of getReviewCounts. A name that is
    // not one of the first three falls through to the set-aside sum, so a new lane needs a branch
    // of its own here.
    const auto listed = [&](const char *lane) -> double {
        // Made a std::string so that == compares the text; two const char pointers would be
        // compared by address.
        const std::string name(lane);
        if (name == "pending")
            return double(queue().size());
        if (name == "transferSuggestions")
            return double(ok(owner->query("transferMatch:getTransferSuggestions"), "pairs").toArray().size());
        if (name == "recurringSuggestions") {
            // The lane lists every series neither confirmed nor dismissed, missed and ended ones too.
            double waiting = 0;
            for (const auto &value : ok(owner->query("recurring:listRecurringSeries"), "series").toArray())
                waiting += value.toObject().value(s("status")).toString() != s("confirmed");
            return waiting;
        }
        // This lane is fed by two functions, the releases due and the accruals inferred from
        // history, and its count is the sum of both lists.
        return double(ok(owner->query("accruals:getAccrualReleaseSuggestions"), "releases").toArray().size()
                      + ok(owner->query("accruals:inferAccrualsFromHistory"), "inferred").toArray().size());
    };
    // first() needs a pair to be there. The loop below checks that the lane's count is above zero
    // before it runs the write that calls this.
    const auto firstPair = [&] { return ok(owner->query("transferMatch:getTransferSuggestions"), "pairs").toArray().first().toObject(); };
    // The month close's step of rows to review reads the same kept count.
    const auto toReview = [&] {
        // Takes the first step of the list, so it depends on the rows to review being the first
        // step of the close. The day is passed in, which keeps the answer independent of the real
        // date.
        const QJsonObject readiness = ok(owner->query("monthlyClose:getCloseReadiness", {{s("today"), s("2025-03-15")}}), "readiness").toObject();
        return readiness.value(s("steps")).toArray().first().toObject().value(s("count")).toDouble();
    };
    // The lane is also the key of its count in the reply, and the write is one that should take
    // something out of that lane.
    struct Case {
        const char *lane;
        std::function<void()> write;
    };
    // The writes are lambdas so that queue().first(), firstPair() and detected() are looked up
    // when the write runs, not when the table is built. All cases share one backend, and each
    // starts from what the earlier ones left.
    const Case cases[] = {
        {"pending", [&] { ok(owner->mutate("review:confirmTransaction", {{s("transactionId"), queue().first()}, {s("categoryId"), category.value(s("Groceries"))}}), "confirm"); }},
        {"transferSuggestions", [&] {
             const QJsonObject pair = firstPair();
             ok(owner->mutate("transferMatch:rejectTransferMatch", {{s("outflowTxnId"), pair.value(s("outflowTxnId"))}, {s("inflowTxnId"), pair.value(s("inflowTxnId"))}}), "reject");
         }},
        {"recurringSuggestions", [&] { ok(owner->mutate("recurring:confirmSeries", {{s("seriesId"), detected().first()}}), "series"); }},
        {"setAsideSuggestions", [&] {
             const QJsonArray inferred = ok(owner->query("accruals:inferAccrualsFromHistory"), "inferred").toArray();
             // A failed ASSERT returns from this lambda only. It keeps first() off an empty list,
             // and the loop then reports the count that did not fall.
             ASSERT_FALSE(inferred.isEmpty());
             ok(owner->mutate("accruals:acceptAccrualSuggestion", {{s("recurringSeriesId"), inferred.first().toObject().value(s("recurringSeriesId"))}}), "accept");
         }},
    };
    for (const auto &c : cases) {
        const double before = counts().value(s(c.lane)).toDouble();
        ASSERT_GT(before, 0) << c.lane;
        counts(); // read twice: the second is the kept one
        EXPECT_EQ(toReview(), counts().value(s("pending")).toDouble()) << c.lane;
        c.write();
        // Read once, straight after the write, so that every check below looks at the same answer.
        // A kept count that the write did not refresh would still equal `before` and fail.
        const QJsonObject after = counts();
        EXPECT_EQ(toReview(), after.value(s("pending")).toDouble()) << c.lane;
        // Asks only for fewer, not for exactly one less; the exact number is settled by the lane's
        // own list on the next line.
        EXPECT_LT(after.value(s(c.lane)).toDouble(), before) << c.lane;
        EXPECT_EQ(after.value(s(c.lane)).toDouble(), listed(c.lane)) << c.lane;
        double lanes = 0;
        for (const char *lane : {"pending", "transferSuggestions", "recurringSuggestions", "setAsideSuggestions"})
            lanes += after.value(s(lane)).toDouble();
        EXPECT_EQ(after.value(s("total")).toDouble(), lanes) << c.lane;
    }
}

// Each queue item is its stored row's fields, those it has and no others, with its account's and
// category's summaries; the client reads it whole.
TEST_F(ReviewFunctionsTest, TheQueueCarriesEachRowAsStoredWithItsSummaries)
{
    const QString groceries = category.value(s("Groceries")), household = category.value(s("Household"));
    // This row has every optional field the queue may carry, and a note that it may not. The note
    // is not among the keys compared below, so an item carrying it would differ. The two lines,
    // -20 and -10, add up to the row's -30.
    const QString full = addRow(demo, account("Everyday Checking"), "Expense", -30, "2025-03-15",
                                {{s("reviewStatus"), s("pending")}, {s("categoryId"), groceries}, {s("merchantName"), s("Fresh \"Market\"")},
                                 {s("displayName"), s("Weekly shop")}, {s("isPending"), true}, {s("flags"), QJsonArray{s("amount_outlier")}},
                                 {s("isCategorySplit"), true}, {s("categorizationDecision"), QJsonValue::Null},
                                 {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), groceries}, {s("amount"), -20}},
                                                                 QJsonObject{{s("categoryId"), household}, {s("amount"), -10}}}},
                                 {s("note"), s("not shown")}});
    // The opposite case: a row without the optional fields, whose item must leave them out and not
    // send them empty.
    const QString bare = addRow(demo, account("Everyday Checking"), "Expense", -4.5, "2025-03-15", {{s("reviewStatus"), s("pending")}});
    const QJsonObject page = ok(owner->query("review:getReviewQueue", {{s("status"), s("pending")},
                                                                       {s("paginationOpts"), QJsonObject{{s("numItems"), 200}, {s("cursor"), QJsonValue()}}}}),
                                "queue")
                                 .toObject();
    // The page has to be the last one, or the loop below would check only part of the queue and
    // might miss the two rows added above.
    ASSERT_TRUE(page.value(s("isDone")).toBool());
    int checked = 0;
    for (const auto &value : page.value(s("page")).toArray()) {
        // A copy, because take() removes the two summaries from it as they are checked. What
        // remains must be the row's own fields and can be compared as a whole.
        QJsonObject item = value.toObject();
        const QJsonObject stored = row(item.value(s("_id")).toString());
        const QJsonObject account = *backend->store().get(s("accounts"), stored.value(s("accountId")).toString());
        // toString() turns a missing last4 into an empty string, so the summary is expected to
        // have the key even when the account has no digits.
        EXPECT_EQ(item.take(s("account")).toObject(),
                  (QJsonObject{{s("_id"), account.value(s("_id"))}, {s("name"), account.value(s("name"))},
                               {s("type"), account.value(s("type"))}, {s("last4"), account.value(s("last4")).toString()}}));
        // A row without a category still gets a summary, named Uncategorized, so the client has a
        // name to show for each row.
        const QJsonObject category = item.take(s("category")).toObject();
        if (stored.contains(s("categoryId")))
            EXPECT_EQ(category.value(s("_id")), stored.value(s("categoryId")));
        else
            EXPECT_EQ(category.value(s("name")).toString(), s("Uncategorized"));
        // Built from the stored row by key. contains() is true for a key that holds null, so a
        // stored null decision is expected as null, while an absent one must be absent from the
        // item too.
        QJsonObject expected;
        for (const char *key : {"_id", "accountId", "type", "amount", "categoryId", "description", "date", "month", "reviewStatus",
                                "merchantName", "isPending", "categorizationDecision", "isCategorySplit", "categoryLines", "flags", "displayName"})
            if (stored.contains(s(key)))
                expected.insert(s(key), stored.value(s(key)));
        EXPECT_EQ(item, expected) << item.value(s("_id")).toString().toStdString();
        // Adds 1 for each of the two rows made above. Without the final check for 2, the loop
        // would also pass on a page that left them out.
        checked += stored.value(s("_id")).toString() == full || stored.value(s("_id")).toString() == bare;
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(ReviewFunctionsTest, ConfirmingOneRowReviewsItWithItsChoices)
{
    const QStringList ids = queue();
    ASSERT_GE(ids.size(), 3);
    const QString groceries = category.value(s("Groceries")), household = category.value(s("Household")),
                  otherIncome = category.value(s("Other Income"));
    // An outflow to split, and an inflow waiting to be called income.
    const QString charge = ids.at(1);
    // An outflow, so the amount is negative. The two lines below are made from it to add up
    // exactly: for -50 they are -49 and -1.
    const double amount = row(charge).value(s("amount")).toDouble();
    // Added after the ids were read, so it is not among them and cannot be the same row as either
    // of the other two cases.
    const QString deposit = addRow(demo, account("Everyday Checking"), "Refund/Return", 42.5, "2025-03-14", {{s("reviewStatus"), s("pending")}});
    const QJsonArray lines{QJsonObject{{s("categoryId"), groceries}, {s("amount"), amount + 1}},
                           QJsonObject{{s("categoryId"), household}, {s("amount"), -1.0}}};
    struct Case {
        const char *name;
        QString id;
        QJsonObject extra;
        QString category, type;
        bool split, decisionKept;
    };
    const QString kept = ids.at(0);
    const QString keptCategory = row(kept).value(s("categoryId")).toString();
    // The expected values for the first row are read while the table is built, before any confirm
    // has changed it. Confirming a row in the category it had keeps its categorization decision if
    // there was one; the split and the inflow called income are expected to end without one. The
    // split row's own category is that of its first line.
    const Case cases[] = {
        {"its own category", kept, {}, keptCategory, row(kept).value(s("type")).toString(), false,
         row(kept).contains(s("categorizationDecision"))},
        {"split in two", charge, {{s("categoryLines"), lines}}, groceries, s("Expense"), true, false},
        {"an inflow called income", deposit, {{s("type"), s("Income")}}, otherIncome, s("Income"), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject args = c.extra;
        args.insert(s("transactionId"), c.id);
        args.insert(s("categoryId"), c.category);
        EXPECT_TRUE(ok(owner->mutate("review:confirmTransaction", args), c.name).isNull());
        const QJsonObject now = row(c.id);
        EXPECT_EQ(now.value(s("reviewStatus")).toString(), s("reviewed"));
        EXPECT_EQ(now.value(s("categoryId")).toString(), c.category);
        EXPECT_EQ(now.value(s("type")).toString(), c.type);
        EXPECT_EQ(now.value(s("isCategorySplit")).toBool(), c.split);
        // An absent flag reads as false and an absent list as empty, so for an unsplit row it does
        // not matter whether the fields are removed or cleared.
        EXPECT_EQ(now.value(s("categoryLines")).toArray().size(), c.split ? 2 : 0);
        EXPECT_EQ(now.value(s("categorizationDecision")).isObject(), c.decisionKept);
        EXPECT_FALSE(queue().contains(c.id));
    }
}

TEST_F(ReviewFunctionsTest, AConfirmThatCannotStandIsRefusedAndWritesNothing)
{
    const QStringList ids = queue();
    ASSERT_GE(ids.size(), 2);
    auto &db = backend->store();
    const QString id = ids.first(), dining = category.value(s("Dining Out")), income = category.value(s("Salary"));
    const double amount = row(id).value(s("amount")).toDouble();
    // A real category of the other household. It exists, so the NOT_FOUND expected for it comes
    // from whose it is and not from a made-up id.
    const QString theirCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")}});
    const QString theirRow = addRow(other, s("their-account"), "Expense", -10, "2025-03-10", {{s("reviewStatus"), s("pending")}});
    const QString reviewed = addRow(demo, account("Cashback Card"), "Expense", -12, "2025-03-10", {{s("categoryId"), dining}});
    // The January date puts this row in a closed month. It is otherwise pending and the
    // household's own, so nothing else about it stands in the way.
    const QString closed = addRow(demo, account("Cashback Card"), "Expense", -12, "2025-01-10", {{s("reviewStatus"), s("pending")}});
    // insert() replaces a key that is already there, so a case names only what differs from a good
    // call: with a new transactionId the category stays `dining`.
    const auto with = [&](QJsonObject more) {
        QJsonObject args{{s("transactionId"), id}, {s("categoryId"), dining}};
        for (auto it = more.begin(); it != more.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    };
    const auto line = [](const QString &c, double a) { return QJsonObject{{s("categoryId"), c}, {s("amount"), a}}; };
    // Taken after all the rows above are inserted, so that only a confirm could make the later
    // snapshot differ.
    const QJsonObject before = snapshot({s("transactions")});
    struct Case {
        const char *name;
        LoopbackMember *who;
        QJsonObject args;
        const char *code;
    };
    // Each case breaks one rule. For a row of -20, the lines that do not add up are -20 and -1,
    // which make -21. The lines past the cap are -2e12 and 2e12 - 20, which do add up to -20, so
    // it is their size that is refused. The neighbour gets NOT_FOUND and not FORBIDDEN, which
    // tells nothing about whether the row exists.
    const Case cases[] = {
        {"a neighbour confirms the demo's row", neighbour.get(), with({}), "NOT_FOUND"},
        {"a row next door", owner.get(), with({{s("transactionId"), theirRow}}), "NOT_FOUND"},
        {"a category next door", owner.get(), with({{s("categoryId"), theirCategory}}), "NOT_FOUND"},
        {"a split line's category next door", owner.get(),
         with({{s("categoryLines"), QJsonArray{line(dining, amount + 1), line(theirCategory, -1)}}}), "NOT_FOUND"},
        {"a viewer", viewer.get(), with({}), "FORBIDDEN"},
        {"reviewed already", owner.get(), with({{s("transactionId"), reviewed}}), "ALREADY_REVIEWED"},
        {"a closed month", owner.get(), with({{s("transactionId"), closed}}), "MONTH_CLOSED"},
        {"lines that do not add up", owner.get(), with({{s("categoryLines"), QJsonArray{line(dining, amount), line(income, -1)}}}),
         "INVALID_ARGUMENT"},
        {"a line past the cap", owner.get(), with({{s("categoryLines"), QJsonArray{line(dining, -2e12), line(income, 2e12 + amount)}}}),
         "INVALID_ARGUMENT"},
        {"a transfer type", owner.get(), with({{s("type"), s("Transfer")}}), "INVALID_ARGUMENT"},
        {"income money out", owner.get(), with({{s("type"), s("Income")}}), "INVALID_ARGUMENT"},
    };
    // Most cases use the same pending row. That works only because no case confirms it: a call let
    // through by mistake would also turn later answers into ALREADY_REVIEWED.
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate("review:confirmTransaction", c.args)), s(c.code)) << c.name;
    EXPECT_EQ(snapshot({s("transactions")}), before);
}

// Up to a hundred rows at a time: the answer counts those confirmed; one id that is not the
// household's confirms nothing.
TEST_F(ReviewFunctionsTest, ApprovingManyAnswersHowManyItConfirmed)
{
    const QStringList ids = queue();
    // Three rows are for the large calls, and the fourth stays apart for the category next door,
    // the item past the hundred and the short answer.
    ASSERT_GE(ids.size(), 4);
    auto &db = backend->store();
    const QString dining = category.value(s("Dining Out"));
    const QString theirCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")}});
    const QString theirRow = addRow(other, s("their-account"), "Expense", -10, "2025-03-10", {{s("reviewStatus"), s("pending")}});
    const QString reviewed = addRow(demo, account("Cashback Card"), "Expense", -12, "2025-03-10", {{s("categoryId"), dining}});
    const QString closed = addRow(demo, account("Cashback Card"), "Expense", -12, "2025-01-10", {{s("reviewStatus"), s("pending")}});
    const QStringList three = ids.mid(0, 3);
    // A full hundred items from three rows: the first appears 34 times, the other two 33 times
    // each. It is at the limit on items, while only three rows can be confirmed.
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(three.at(i % 3));
    // Three good items and then a bad one, so a function that confirmed rows while still checking
    // the rest would be caught with three already gone from the queue.
    QJsonArray foreignCategory = items(three, dining);
    foreignCategory.append(QJsonObject{{s("transactionId"), ids.at(3)}, {s("categoryId"), theirCategory}});
    struct Case {
        const char *name;
        LoopbackMember *who;
        QJsonArray items;
        const char *code;     // "" for an answer
        double confirmed;     // the answer
        QStringList reviewed; // the rows confirmed
    };
    // The order matters, as the cases share one queue. The refusals come first and leave all four
    // rows pending; then the short case confirms the fourth, and the last confirms the three.
    // Reviewed and closed rows are passed over, giving 1 of 3, where a foreign id refuses the
    // whole call. A hundred items answer 3, since a row counts once.
    const Case cases[] = {
        {"a row next door among them", owner.get(), items(three + QStringList{theirRow}, dining), "NOT_FOUND", 0, {}},
        {"a category next door among them", owner.get(), foreignCategory, "NOT_FOUND", 0, {}},
        {"a neighbour", neighbour.get(), items(three, dining), "NOT_FOUND", 0, {}},
        {"a viewer", viewer.get(), items(three, dining), "FORBIDDEN", 0, {}},
        {"a hundred and one", owner.get(), items(hundred + QStringList{ids.at(3)}, dining), "TOO_MANY_ITEMS", 0, {}},
        {"nothing", owner.get(), {}, "", 0, {}},
        {"reviewed already and in a closed month: short", owner.get(), items(QStringList{ids.at(3), reviewed, closed}, dining), "", 1,
         {ids.at(3)}},
        {"a hundred, three rows over and over", owner.get(), items(hundred, dining), "", 3, three},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the cases that succeed shorten it for those after them.
        const QStringList queued = queue();
        const auto reply = c.who->mutate("review:confirmTransactions", {{s("items"), c.items}});
        // An accepted call has an empty refusal code, so this one line checks both the refusals
        // and the answers.
        EXPECT_EQ(LoopbackMember::refusalCode(reply), s(c.code));
        if (!*c.code) {
            EXPECT_EQ(ok(reply, c.name).toDouble(), c.confirmed);
        }
        QStringList left = queued;
        for (const auto &id : c.reviewed)
            left.removeAll(id);
        // The whole list is compared, order included. A refused case has no reviewed rows, so its
        // queue must be exactly as before.
        EXPECT_EQ(queue(), left);
        for (const auto &id : c.reviewed)
            EXPECT_EQ(row(id).value(s("categoryId")).toString(), dining);
    }
}

// The queue holds rows waiting for a category: one marked as a transfer has been dealt with.
TEST_F(ReviewFunctionsTest, ARowMarkedAsATransferLeavesTheQueue)
{
    // The mark goes through another function than the confirm, so this checks that the queue also
    // follows a change made outside the review calls.
    const QString id = queue().first();
    ok(owner->mutate("transferMatch:markAsTransfer", {{s("transactionId"), id}}), "mark");
    EXPECT_FALSE(queue().contains(id));
    // The row leaves the queue by being reviewed, not by being removed, so it is still in the
    // store under its new type.
    EXPECT_EQ(row(id).value(s("type")).toString(), s("Transfer"));
    EXPECT_EQ(row(id).value(s("reviewStatus")).toString(), s("reviewed"));
}

} // namespace
} // namespace fenlark::localbackend
