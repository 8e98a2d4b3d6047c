// The transfer suggestions over loopback, as an owner, a viewer and a member of the household
// next door: which rows pair, a pair linked as one transfer or turned down for good, the live
// list following both, and the checks every write passes.
#include "DecodedReply.h"
#include "InboxHouseholdTest.h"
#include "backend/records/TransferSuggestion.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Each test works on both ends: it drives the transferMatch functions as a given member and then
// reads the backend's store directly, so a reply and the rows behind it are checked separately.
// The tests find the demo's pair by description rather than by id, and the ids they get feed both
// the calls and the expectations.
class TransferMatchFunctionsTest : public fixture::InboxHouseholdTest
{
protected:
    QJsonArray suggestions(LoopbackMember &who) { return ok(who.query("transferMatch:getTransferSuggestions"), "suggestions").toArray(); }

    // The demo's online transfer of three days ago, whose two sides nobody has linked.
    std::pair<QString, QString> onlineTransfer()
    {
        // Both ids stay empty when no description matches, so a caller that needs a real pair has
        // to check for that.
        QString out, in;
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).days(s("2025-03-12"), s("2025-03-12")))) {
            if (t.value(s("description")).toString() == s("Online transfer to savings"))
                out = t.value(s("_id")).toString();
            if (t.value(s("description")).toString() == s("Online transfer from checking"))
                in = t.value(s("_id")).toString();
        }
        return {out, in};
    }

    // The order matters: the outflow comes first. Tests swap the two on purpose to send a pair the
    // wrong way round.
    static QJsonObject pairArgs(const QString &out, const QString &in)
    {
        return {{s("outflowTxnId"), out}, {s("inflowTxnId"), in}};
    }
};

TEST_F(TransferMatchFunctionsTest, TheDemoSuggestsItsUnlinkedOnlineTransfer)
{
    const auto [out, in] = onlineTransfer();
    // Without this stop, a changed demo description would leave two empty ids, and the later
    // failures would point at the matching instead of the missing row.
    ASSERT_FALSE(out.isEmpty());
    const QJsonArray list = suggestions(*owner);
    // Decoding into the typed record checks field names and types together, which the raw JSON
    // comparisons in the other tests don't.
    const auto records = fixture::decodedReply<std::vector<records::TransferSuggestion>>(list);
    ASSERT_TRUE(records);
    // This has to be an ASSERT, because front() on an empty vector is undefined. The raw list is
    // printed so that a surplus pair can be identified.
    ASSERT_EQ(records->size(), 1u) << QJsonDocument(list).toJson().toStdString();
    const records::TransferSuggestion &pair = records->front();
    EXPECT_EQ(pair.outflowTxnId, out.toStdString());
    EXPECT_EQ(pair.inflowTxnId, in.toStdString());
    // The suggestion carries one positive amount for both sides. 300 is exact in a double, so
    // plain equality is enough.
    EXPECT_EQ(pair.amount, 300.0);
    EXPECT_EQ(pair.outflowDate, "2025-03-12");
    EXPECT_EQ(pair.inflowDate, "2025-03-12");
    EXPECT_EQ(pair.description, "Online transfer to savings");
    EXPECT_EQ(pair.suggestedLabel, "Transfer");
    EXPECT_EQ(pair.fromAccount.name, "Everyday Checking");
    EXPECT_EQ(pair.toAccount.name, "Rainy Day Savings");
    EXPECT_EQ(pair.toAccount.type, "Savings");

    // Array equality covers order and every field, ids included.
    EXPECT_EQ(suggestions(*viewer), list) << "a viewer reads the same list";
    EXPECT_TRUE(suggestions(*neighbour).isEmpty()) << "none of the demo's";
}

// Rows of the household next door, one case at a time (each rolled back): which pair.
TEST_F(TransferMatchFunctionsTest, AnOutflowAndTheSameInflowOnAnotherAccountDaysApartPair)
{
    auto &db = backend->store();
    const auto addAccount = [&](const char *name, const char *type) {
        return db.insert(s("accounts"), {{s("householdId"), other}, {s("name"), s(name)}, {s("type"), s(type)}, {s("last4"), s("0001")}});
    };
    // The accounts are inserted outside the per-case transaction, so they outlast each rollback
    // and the table below can use their ids.
    const QString checking = addAccount("Checking", "Checking"), savings = addAccount("Savings", "Savings"),
                  card = addAccount("Visa", "Credit Card"), loan = addAccount("Car Loan", "Loan");
    // The seal also stays for all cases, but only "in a closed month" dates its rows in December
    // 2024. The June 2024 pair still matches, so a seal covers its own month and not the ones
    // before it.
    db.insert(s("monthlyCloses"), {{s("householdId"), other}, {s("month"), s("2024-12")}, {s("status"), s("sealed")}});
    const QJsonObject pending{{s("reviewStatus"), s("pending")}};
    // The sign of amount gives the direction: negative is money out. Fields in extra are handed to
    // addRow, and most rows leave it empty.
    struct Row {
        QString account;
        const char *type;
        double amount;
        const char *date;
        QJsonObject extra = {};
    };
    // The expected pairs are compared in order, so a case with two suggestions also fixes how the
    // list is sorted.
    struct Case {
        const char *name;
        std::vector<Row> rows;
        // Each suggestion as "outflow row index > inflow row index: label".
        QStringList pairs;
    };
    // Most cases change one thing about a pair that would otherwise match. March 7 to 12 is five
    // days and pairs, March 6 to 12 is six and doesn't, whichever side comes first. The label
    // follows the inflow's account: in "the closer inflow" a plain Transfer row on the card still
    // gives Credit Card Payment. There the card is one day away and savings three, so row 2 wins
    // and row 1 stays unpaired. Recency counts from the household's latest row: February 10 is too
    // old beside March 15.
    const Case cases[] = {
        {"two transfers on one day", {{checking, "Transfer", -300, "2025-03-12"}, {savings, "Transfer", 300, "2025-03-12"}}, {s("0>1: Transfer")}},
        {"five days apart", {{checking, "Transfer", -300, "2025-03-07"}, {savings, "Transfer", 300, "2025-03-12"}}, {s("0>1: Transfer")}},
        {"six days apart", {{checking, "Transfer", -300, "2025-03-06"}, {savings, "Transfer", 300, "2025-03-12"}}, {}},
        {"the inflow first", {{checking, "Transfer", -300, "2025-03-14"}, {savings, "Transfer", 300, "2025-03-11"}}, {s("0>1: Transfer")}},
        {"a cent apart", {{checking, "Transfer", -300, "2025-03-12"}, {savings, "Transfer", 300.01, "2025-03-12"}}, {}},
        {"one account", {{checking, "Transfer", -300, "2025-03-12"}, {checking, "Transfer", 300, "2025-03-12"}}, {}},
        {"both money out", {{checking, "Transfer", -300, "2025-03-12"}, {savings, "Transfer", -300, "2025-03-12"}}, {}},
        {"into a card", {{checking, "Expense", -250, "2025-03-12", pending}, {card, "Credit Card Payment", 250, "2025-03-13"}},
         {s("0>1: Credit Card Payment")}},
        {"into a loan", {{checking, "Transfer", -410, "2025-03-12"}, {loan, "Transfer", 410, "2025-03-12"}}, {s("0>1: Loan Payment")}},
        {"both waiting for review", {{checking, "Expense", -80, "2025-03-10", pending}, {savings, "Income", 80, "2025-03-11", pending}},
         {s("0>1: Transfer")}},
        {"reviewed as spending and income", {{checking, "Expense", -80, "2025-03-10"}, {savings, "Income", 80, "2025-03-11"}}, {}},
        {"linked already", {{checking, "Transfer", -300, "2025-03-12", {{s("linkedTransactionId"), s("elsewhere")}}},
                            {savings, "Transfer", 300, "2025-03-12"}}, {}},
        {"paired with an account already", {{checking, "Transfer", -300, "2025-03-12", {{s("transferAccountId"), s("x")}}},
                                            {savings, "Transfer", 300, "2025-03-12"}}, {}},
        {"split", {{checking, "Expense", -300, "2025-03-12", {{s("reviewStatus"), s("pending")}, {s("isCategorySplit"), true}}},
                   {savings, "Transfer", 300, "2025-03-12"}}, {}},
        {"in a closed month", {{checking, "Transfer", -300, "2024-12-28"}, {savings, "Transfer", 300, "2024-12-30"}}, {}},
        {"a month before the latest day", {{checking, "Transfer", -300, "2025-02-10"}, {savings, "Transfer", 300, "2025-02-10"},
                                           {card, "Expense", -5, "2025-03-15"}}, {}},
        {"the latest day, not the clock's", {{checking, "Transfer", -300, "2024-06-01"}, {savings, "Transfer", 300, "2024-06-02"}},
         {s("0>1: Transfer")}},
        {"investment activity", {{checking, "Investment", -300, "2025-03-12", pending}, {savings, "Transfer", 300, "2025-03-12"}}, {}},
        {"one outflow, the closer inflow", {{checking, "Transfer", -300, "2025-03-12"}, {savings, "Transfer", 300, "2025-03-15"},
                                            {card, "Transfer", 300, "2025-03-13"}}, {s("0>2: Credit Card Payment")}},
        {"two of each, newest first", {{checking, "Transfer", -300, "2025-03-02"}, {savings, "Transfer", 300, "2025-03-02"},
                                       {checking, "Transfer", -300, "2025-03-12"}, {savings, "Transfer", 300, "2025-03-12"}},
         {s("2>3: Transfer"), s("0>1: Transfer")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Insert, query and comparison all happen inside the callback, because the rows exist only
        // until it returns.
        db.transact([&] {
            QStringList ids;
            for (const auto &r : c.rows)
                ids.append(addRow(other, r.account, r.type, r.amount, r.date, r.extra));
            const auto reply = call(FunctionKind::Query, "transferMatch:getTransferSuggestions", {}, s("neighbour1"), noon());
            // An ASSERT would not compile here, since it returns void from a lambda that returns
            // bool. The checks therefore carry on after a failed reply, and the loop below falls
            // back to an empty array.
            EXPECT_TRUE(reply) << (reply ? "" : reply.error().message.toStdString());
            QStringList pairs;
            for (const auto &v : reply ? reply->toArray() : QJsonArray()) {
                const QJsonObject p = v.toObject();
                // Ids differ from run to run, so they are turned back into row positions. An id
                // that isn't among this case's rows shows up as -1, as in "-1>1: Transfer".
                pairs.append(s("%1>%2: %3").arg(ids.indexOf(p.value(s("outflowTxnId")).toString()))
                                 .arg(ids.indexOf(p.value(s("inflowTxnId")).toString()))
                                 .arg(p.value(s("suggestedLabel")).toString()));
            }
            EXPECT_EQ(pairs, c.pairs);
            // False rolls the rows back. If they stayed, they would pair with later cases' rows
            // and move the latest day that recency is counted from.
            return false;
        });
    }
}

TEST_F(TransferMatchFunctionsTest, LinkingMakesOneReviewedTransferAndTheSuggestionGoes)
{
    const auto [out, in] = onlineTransfer();
    const auto checking = account("Everyday Checking"), savings = account("Rainy Day Savings");
    // The live list and the counts follow the link without being asked again.
    std::vector<QJsonArray> seen;
    // Locals are destroyed in reverse order, so seen outlives both context and live, and the
    // callback that writes to it can't find it gone. Keep the three in this order.
    QObject context;
    auto live = owner->client->subscribe<QJsonValue>(
        "transferMatch:getTransferSuggestions", "{}",
        [](std::string_view json) -> Expected<QJsonValue, std::string> {
            // The brackets make any JSON value, even a bare null, an array document that fromJson
            // accepts, and at(0) takes it out again. The view need not end in a null byte, so its
            // length is passed along.
            return QJsonDocument::fromJson(QByteArray("[") + QByteArray(json.data(), qsizetype(json.size())) + "]").array().at(0);
        },
        &context, [&](Expected<QJsonValue, realtime::ClientError> v) {
            // Errors are not recorded, so a failing subscription shows up as a wait that times
            // out.
            if (v)
                seen.push_back(v->toArray());
        });
    // The first list must arrive before the link is made: back() needs an element, and the one
    // pair in it is what makes the later empty list a change.
    ASSERT_TRUE(LoopbackMember::wait([&] { return !seen.empty(); }));
    ASSERT_EQ(seen.back().size(), 1);

    ok(owner->mutate("transferMatch:confirmTransferMatch", pairArgs(out, in)), "confirm");
    ASSERT_TRUE(LoopbackMember::wait([&] { return seen.back().isEmpty(); })) << "the live list drops the pair";
    const QJsonObject outRow = *backend->store().get(s("transactions"), out), inRow = *backend->store().get(s("transactions"), in);
    EXPECT_EQ(outRow.value(s("linkedTransactionId")).toString(), in);
    EXPECT_EQ(inRow.value(s("linkedTransactionId")).toString(), out);
    // The accounts cross over: each row names the account on the other side, not its own.
    EXPECT_EQ(outRow.value(s("transferAccountId")).toString(), savings);
    EXPECT_EQ(inRow.value(s("transferAccountId")).toString(), checking);
    for (const auto &row : {outRow, inRow}) {
        EXPECT_EQ(row.value(s("type")).toString(), s("Transfer"));
        EXPECT_TRUE(row.value(s("isTransfer")).toBool());
        EXPECT_EQ(row.value(s("reviewStatus")).toString(), s("reviewed"));
    }
    EXPECT_EQ(ok(owner->query("review:getReviewCounts"), "counts").toObject().value(s("transferSuggestions")).toDouble(), 0.0);
    // Repeating the same link succeeds with null instead of a refusal. The swapped pair on the
    // next line is refused although the two rows are linked to each other, so direction still
    // counts.
    EXPECT_TRUE(ok(owner->mutate("transferMatch:confirmTransferMatch", pairArgs(out, in)), "again").isNull()) << "linked already";
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("transferMatch:confirmTransferMatch", pairArgs(in, out))), s("NOT_A_TRANSFER_PAIR"));
}

TEST_F(TransferMatchFunctionsTest, ATurnedDownPairIsNeverSuggestedAgain)
{
    const auto [out, in] = onlineTransfer();
    // Only the transactions are captured, because turning a pair down is expected to write to
    // another table.
    const QJsonObject rowsBefore = snapshot({s("transactions")});
    ok(owner->mutate("transferMatch:rejectTransferMatch", pairArgs(out, in)), "reject");
    EXPECT_TRUE(suggestions(*owner).isEmpty());
    EXPECT_EQ(ok(owner->query("review:getReviewCounts"), "counts").toObject().value(s("transferSuggestions")).toDouble(), 0.0);
    EXPECT_EQ(snapshot({s("transactions")}), rowsBefore) << "the rows stay as they are";
    ok(owner->mutate("transferMatch:rejectTransferMatch", pairArgs(out, in)), "twice");
    // The second rejection is accepted but adds no second record.
    EXPECT_EQ(backend->store().documents(s("transferMatchRejections")).size(), 1);
    // Another inflow of the same money still pairs with the outflow.
    const QString other = addRow(demo, account("Cashback Card"), "Transfer", 300, "2025-03-13");
    // The rejection holds for the pair, not for the outflow. The savings inflow is on the same day
    // and the new card inflow a day later, yet the card row is suggested, so the rejected pair
    // doesn't block the next best one.
    const QJsonArray list = suggestions(*owner);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().toObject().value(s("inflowTxnId")).toString(), other);
    EXPECT_EQ(list.first().toObject().value(s("outflowTxnId")).toString(), out);
}

TEST_F(TransferMatchFunctionsTest, ForeignViewerAndInvalidPairsAreRefusedAndWriteNothing)
{
    const auto [out, in] = onlineTransfer();
    // It has the amount and day of the demo's own inflow, so neither of those can be the reason
    // for the refusal.
    const QString theirs = addRow(other, s("their-account"), "Transfer", 300, "2025-03-12");
    // These two would match on amount, day and accounts, which leaves the closed January as the
    // reason to refuse them.
    const QString sealedOut = addRow(demo, account("Everyday Checking"), "Transfer", -77, "2025-01-20");
    const QString sealedIn = addRow(demo, account("Rainy Day Savings"), "Transfer", 77, "2025-01-20");
    const QStringList tables{s("transactions"), s("transferMatchRejections")};
    // Taken after the rows above are added, so that the setup doesn't count as a write. Both
    // tables are included because confirming changes one and rejecting the other.
    const QJsonObject before = snapshot(tables);
    struct Case {
        const char *name;
        LoopbackMember *who;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // A row of another household gets the same NOT_FOUND as an id that doesn't exist, so the reply
    // doesn't reveal that the row is there. A viewer, who can read the pair, gets FORBIDDEN
    // instead.
    const Case cases[] = {
        {"a neighbour links the demo's pair", neighbour.get(), "transferMatch:confirmTransferMatch", pairArgs(out, in), "NOT_FOUND"},
        {"a neighbour turns it down", neighbour.get(), "transferMatch:rejectTransferMatch", pairArgs(out, in), "NOT_FOUND"},
        {"an inflow next door", owner.get(), "transferMatch:confirmTransferMatch", pairArgs(out, theirs), "NOT_FOUND"},
        {"an inflow next door, turned down", owner.get(), "transferMatch:rejectTransferMatch", pairArgs(out, theirs), "NOT_FOUND"},
        {"no such row", owner.get(), "transferMatch:confirmTransferMatch", pairArgs(out, s("missing")), "NOT_FOUND"},
        {"a viewer links", viewer.get(), "transferMatch:confirmTransferMatch", pairArgs(out, in), "FORBIDDEN"},
        {"a viewer turns down", viewer.get(), "transferMatch:rejectTransferMatch", pairArgs(out, in), "FORBIDDEN"},
        {"one row both sides", owner.get(), "transferMatch:rejectTransferMatch", pairArgs(out, out), "INVALID_ARGUMENT"},
        {"a closed month", owner.get(), "transferMatch:confirmTransferMatch", pairArgs(sealedOut, sealedIn), "MONTH_CLOSED"},
        {"sides the wrong way round", owner.get(), "transferMatch:confirmTransferMatch", pairArgs(in, out), "NOT_A_TRANSFER_PAIR"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate(c.function, c.args)), s(c.code)) << c.name;
    // One comparison after the loop covers all the refusals together; a difference here doesn't
    // say which case wrote.
    EXPECT_EQ(snapshot(tables), before);
    // The star unwraps the outer result and bool() asks whether the call itself succeeded. Just
    // the failure is checked, not a particular code.
    EXPECT_FALSE(bool(*owner->mutate("transferMatch:confirmTransferMatch", {{s("outflowTxnId"), out}}))) << "both sides are named";
}

} // namespace
} // namespace fenlark::localbackend
