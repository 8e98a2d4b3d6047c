// The transactions page's functions over loopback, as an owner, a viewer and a member of the
// household next door: the search, the per-row meta, the bulk category change, marking as
// transfers and its undo, and new tags; every refusal leaves the data as it was.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TransactionSearchPage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Builds call arguments from a braced list. QJsonObject keeps its keys sorted, so the order of the
// pairs does not matter, and a key given twice keeps its last value.
QJsonObject object(std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject out;
    for (const auto &[key, value] : fields)
        out.insert(key, value);
    return out;
}

// Order and duplicates are kept. The tests of the caps need that: one id repeated 1,001 times must
// arrive as 1,001 entries.
QJsonArray idList(const QStringList &ids)
{
    QJsonArray out;
    for (const auto &id : ids)
        out.append(id);
    return out;
}

// Gives one entry per row, in row order, so comparing the result with a QStringList checks order
// and count as well as the ids. A row without the key gives an empty string instead of being
// dropped.
QStringList idsOf(const QJsonArray &rows, const char *key = "_id")
{
    QStringList out;
    for (const auto &row : rows)
        out.append(row.toObject().value(QLatin1String(key)).toString());
    return out;
}

// Puts a second household beside the demo one, with its own member, category, transaction and
// transfer action. A test can then send ids that really exist but belong elsewhere, which is a
// different case from ids that are unknown.
class LedgerFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the lines below already use its backend and the ids of both
        // households.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The neighbour is an owner at home, so when a call of theirs is refused the cause is
        // whose data it names and not their role.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // Maps each name to its id. Tests look accounts and categories up by name, and a name that
        // is not in the map gives an empty string, not a failure.
        for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        for (const auto &c : db.select(DocumentQuery::from(s("categories")).inHousehold(demo)))
            category.insert(c.value(s("name")).toString(), c.value(s("_id")).toString());
        theirCategory = db.insert(s("categories"), {{s("householdId"), other}, {s("name"), s("Theirs")}, {s("type"), s("Expense")}});
        // Comes after the category loop because addRow takes its default category from that map.
        // The note shares the word "picnic" with a demo row of the search test, and this must stay
        // the neighbour's only transaction: two tests expect exactly this one id back.
        theirTransaction = addRow(other, {{s("accountId"), s("acc_elsewhere")}, {s("amount"), -12.0}, {s("date"), s("2025-02-03")},
                                          {s("note"), s("picnic basket")}});
        // The list of changes is empty because the action only has to exist. An undo by the demo
        // owner must then fail over the household and not over an unknown id.
        theirAction = db.insert(s("transferActions"), {{s("householdId"), other}, {s("changes"), QJsonArray()}});

        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    // Signs in before returning, so a test can call at once. A failed sign-in is recorded with the
    // user's name and the member is still returned, since a fatal gtest assertion cannot be used
    // in a function that returns a value.
    std::unique_ptr<LoopbackMember> member(const char *user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), s(user));
        EXPECT_TRUE(m->signIn()) << user;
        return m;
    }

    // Writes straight to the store and not through the functions under test, so it can also place
    // rows in the sealed month, which those functions refuse. Type, description and category are
    // filled in only when the caller leaves them out; household and month are set whatever the
    // caller passed.
    QString addRow(const QString &household, QJsonObject fields)
    {
        const QString date = fields.value(s("date")).toString();
        for (const auto &[key, value] : {std::pair{s("type"), QJsonValue(s("Expense"))}, std::pair{s("description"), QJsonValue(s("Row"))},
                                         std::pair{s("categoryId"), QJsonValue(category.value(s("Shopping")))}})
            if (!fields.contains(key))
                fields.insert(key, value);
        fields.insert(s("householdId"), household);
        // The month is the first seven characters of the date, so "2025-02-14" is filed under
        // "2025-02". Every caller has to give a date in that form.
        fields.insert(s("month"), date.left(7));
        return backend->store().insert(s("transactions"), fields);
    }

    // Reads the row afresh from the store at each call, so a value kept from before a mutation is
    // a true snapshot. An id that is not there gives an empty object.
    QJsonObject row(const QString &id) { return backend->store().get(s("transactions"), id).value_or(QJsonObject()); }

    // The first demo transaction of `month` that `pick` accepts.
    QString demoRow(const char *month, const std::function<bool(const QJsonObject &)> &pick)
    {
        for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).inMonth(s(month))))
            if (pick(t))
                return t.value(s("_id")).toString();
        // Records the failure without stopping the test, which goes on with an empty id; the
        // message names the month that lacked a fitting row.
        ADD_FAILURE() << "no such demo transaction in " << month;
        return {};
    }

    // Unwraps the two layers of an answer: an empty optional means that none came, and a result
    // without a value means that the call was refused. Both fail the test and return a null value,
    // so the caller's toObject() gives an empty object and the checks after it still run.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": "
                                       << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    // The code a refused call threw ("" when it was not refused).
    static QString refusal(const std::optional<LoopbackMember::Result> &result)
    {
        return LoopbackMember::refusalCode(result);
    }

    // From name to id, for the demo household only.
    QHash<QString, QString> account, category;
    QString theirCategory, theirTransaction, theirAction;
    // Held by pointer because a member can be built only in SetUp, once the backend can give its
    // URL and tokens. Tests that list callers in a table borrow raw pointers from here.
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

// Sends five ids in one call and expects three outcomes: two rows updated, one counted as sealed,
// and the transfer and the card payment passed over without entering either count. Rows that
// cannot take a category do not make the whole call fail.
TEST_F(LedgerFunctionsTest, ABulkCategoryChangeSkipsTransfersAndTheSealedMonth)
{
    const auto isA = [](const char *type) { return [type](const QJsonObject &t) { return t.value(s("type")).toString() == s(type); }; };
    // A row without category lines, so that the two rows to be updated cover both shapes, plain
    // and split.
    const QString plain = demoRow("2025-02", [](const QJsonObject &t) {
        return t.value(s("type")).toString() == s("Expense") && !t.contains(s("categoryLines"));
    });
    // The lines add up to the row's amount, -20 and -10 making -30, as a split across two
    // categories. The row is added by hand so that the test surely has one.
    const QString split = addRow(demo, {{s("accountId"), account.value(s("Cashback Card"))}, {s("amount"), -30.0}, {s("date"), s("2025-02-14")},
                                        {s("isCategorySplit"), true},
                                        {s("categoryLines"), QJsonArray{object({{s("categoryId"), category.value(s("Groceries"))}, {s("amount"), -20.0}}),
                                                                        object({{s("categoryId"), category.value(s("Household"))}, {s("amount"), -10.0}})}}});
    const QString transfer = demoRow("2025-02", isA("Transfer"));
    const QString cardPayment = demoRow("2025-02", isA("Credit Card Payment"));
    const QString sealed = demoRow("2025-01", isA("Expense"));
    const QString travel = category.value(s("Travel"));
    // Taken before the call; comparing whole objects later catches a change to any field, not just
    // to the category.
    const QJsonObject before = row(transfer), sealedBefore = row(sealed);

    const QJsonObject result = ok(owner->mutate("transactions:bulkUpdateTransactionCategory",
                                                object({{s("transactionIds"), idList({plain, split, transfer, cardPayment, sealed})},
                                                        {s("categoryId"), travel}})),
                                  "bulk category")
                                   .toObject();
    // Only the plain and the split row count as updated.
    EXPECT_EQ(result.value(s("updatedCount")).toInt(), 2);
    EXPECT_EQ(result.value(s("skippedSealed")).toInt(), 1);
    for (const auto &id : {plain, split}) {
        EXPECT_EQ(row(id).value(s("categoryId")).toString(), travel);
        // Lines left behind would still divide the amount between Groceries and Household, against
        // the single category just chosen.
        EXPECT_FALSE(row(id).contains(s("categoryLines"))) << "one category for the whole amount";
    }
    EXPECT_EQ(row(transfer), before);
    EXPECT_EQ(row(cardPayment).value(s("categoryId")).toString(), category.value(s("Uncategorized")));
    EXPECT_EQ(row(sealed), sealedBefore);
}

// A category chosen by hand, in the editor or for many rows, is no longer explained as the rule's.
TEST_F(LedgerFunctionsTest, ACategoryChosenByHandDropsTheRulesDecision)
{
    // Compared as a whole object at the end, so the row that keeps its decision must keep both
    // keys with their values.
    const QJsonObject decision{{s("source"), s("rule")}, {s("isAutomatic"), true}};
    // Makes rows that differ only in their day, so a difference in the outcome can come only from
    // the call made on each.
    const auto ruled = [&](const char *day) {
        return addRow(demo, {{s("accountId"), account.value(s("Cashback Card"))}, {s("amount"), -12.0}, {s("date"), s(day)},
                             {s("categorizationDecision"), decision}});
    };
    // One row for each path: an edit that sets the category, an edit that sets only a note, and
    // the bulk change.
    const QString edited = ruled("2025-02-14"), noted = ruled("2025-02-15"), bulk = ruled("2025-02-16");
    const QString travel = category.value(s("Travel"));
    // The returned value is not needed here; ok() itself fails the test if the edit is refused.
    ok(owner->mutate("transactions:updateTransaction", object({{s("transactionId"), edited}, {s("categoryId"), travel}})), "edit");
    ok(owner->mutate("transactions:updateTransaction", object({{s("transactionId"), noted}, {s("note"), s("lunch")}})), "note");
    ok(owner->mutate("transactions:bulkUpdateTransactionCategory",
                     object({{s("transactionIds"), idList({bulk})}, {s("categoryId"), travel}})),
       "bulk");
    EXPECT_FALSE(row(edited).contains(s("categorizationDecision")));
    EXPECT_FALSE(row(bulk).contains(s("categorizationDecision")));
    // The same function that dropped the decision on the edited row must leave it here, so it has
    // to depend on whether a category was sent and not on the row being edited.
    EXPECT_EQ(row(noted).value(s("categorizationDecision")).toObject(), decision) << "a note leaves the category as the rule chose it";
}

// Every refused call names why and writes nothing: another household's ids, a role that may
// not write, lists past their caps, bad tag names and colours, a search past its length.
TEST_F(LedgerFunctionsTest, RefusedCallsChangeNothing)
{
    // A February expense, which lies outside the sealed month, so no refusal below can be put down
    // to the month.
    const QString mine = demoRow("2025-02", [](const QJsonObject &t) { return t.value(s("type")).toString() == s("Expense"); });
    const QString groceries = category.value(s("Groceries"));
    // These three helpers build the argument objects, so that each line of the table shows only
    // what makes it wrong.
    const auto bulkCategory = [](const QStringList &ids, const QString &categoryId) {
        return object({{s("transactionIds"), idList(ids)}, {s("categoryId"), categoryId}});
    };
    const auto transfers = [](const QStringList &ids) { return object({{s("transactionIds"), idList(ids)}}); };
    const auto tag = [](const QString &name, const QString &color) { return object({{s("name"), name}, {s("color"), color}}); };
    const QString mark = s("transferMatch:bulkMarkAsTransfer"), recategorise = s("transactions:bulkUpdateTransactionCategory");
    // One id repeated is enough, since the caps count the entries sent and not the distinct ids.
    // The table takes its 101 transfers from the front of the same list.
    QStringList many;
    for (int i = 0; i < 1001; ++i)
        many.append(mine);
    // The list at its allowed length must pass, or the refusal of 101 below would prove little.
    // This call may write to the row, so it has to come before the snapshot on the next line.
    ASSERT_EQ(refusal(owner->mutate("transferMatch:bulkMarkAsTransfer", transfers(many.mid(0, 100)))), QString())
        << "100 ids are allowed";
    // The state that every refused call must leave in place, compared once the table has run.
    const QJsonObject marked = row(mine);

    // One refused call: who makes it, what is sent and the code expected. The caller is a borrowed
    // pointer, and the name appears in the failure message.
    struct Case {
        const char *name;
        LoopbackMember *who;
        QString function;
        QJsonObject args;
        const char *code;
    };
    // Each case is wrong in one respect only. The neighbour, for instance, sends a category of
    // their own, so just the transaction is foreign; and a list holding one good id and one
    // foreign id must fail as a whole, leaving the good row alone. The tag " wORK " clashes with
    // an existing one only if names are trimmed and compared without regard to case.
    const Case cases[] = {
        {"their transaction among mine", owner.get(), recategorise, bulkCategory({mine, theirTransaction}, groceries), "NOT_FOUND"},
        {"their category", owner.get(), recategorise, bulkCategory({mine}, theirCategory), "NOT_FOUND"},
        {"a category id that is no category", owner.get(), recategorise, bulkCategory({mine}, mine), "NOT_FOUND"},
        {"their transaction as a transfer", owner.get(), mark, transfers({mine, theirTransaction}), "NOT_FOUND"},
        {"their action undone", owner.get(), s("transferMatch:undoBulkMarkAsTransfer"), object({{s("actionId"), theirAction}}), "NOT_FOUND"},
        {"my transaction from next door", neighbour.get(), recategorise, bulkCategory({mine}, theirCategory), "NOT_FOUND"},
        {"1,001 ids", owner.get(), recategorise, bulkCategory(many, groceries), "TOO_MANY_TRANSACTIONS"},
        {"101 transfers", owner.get(), mark, transfers(many.mid(0, 101)), "TOO_MANY_TRANSACTIONS"},
        {"a viewer's category change", viewer.get(), recategorise, bulkCategory({mine}, groceries), "FORBIDDEN"},
        {"a viewer's transfers", viewer.get(), mark, transfers({mine}), "FORBIDDEN"},
        {"a viewer's tag", viewer.get(), s("tags:createTag"), tag(s("Errands"), s("#16A34A")), "FORBIDDEN"},
        {"a 41-character tag", owner.get(), s("tags:createTag"), tag(QString(41, u'x'), s("#16A34A")), "INVALID_TAG_NAME"},
        {"a blank tag", owner.get(), s("tags:createTag"), tag(s("  \n "), s("#16A34A")), "INVALID_TAG_NAME"},
        {"a tag over two lines", owner.get(), s("tags:createTag"), tag(s("Road\ntrip"), s("#16A34A")), "INVALID_TAG_NAME"},
        {"a tag that exists in another case", owner.get(), s("tags:createTag"), tag(s(" wORK "), s("#16A34A")), "TAG_EXISTS"},
        {"a five-digit colour", owner.get(), s("tags:createTag"), tag(s("Errands"), s("#16A34")), "INVALID_COLOR"},
        {"a colour by name", owner.get(), s("tags:createTag"), tag(s("Errands"), s("red")), "INVALID_COLOR"},
        {"a colour without #", owner.get(), s("tags:createTag"), tag(s("Errands"), s("16A34A")), "INVALID_COLOR"},
    };
    for (const auto &c : cases) {
        // Read anew for each case, so a stray write is reported against the call that made it and
        // not against a later one.
        const auto before = backend->store().timestamp();
        EXPECT_EQ(refusal(c.who->mutate(c.function.toStdString(), c.args)), s(c.code)) << c.name;
        EXPECT_EQ(backend->store().timestamp(), before) << c.name << ": nothing written";
    }
    EXPECT_EQ(row(mine), marked);
    // Together with the next check this fixes the limit: 101 characters are refused and 100 are
    // let through. An empty code means that the call was not refused.
    EXPECT_EQ(refusal(owner->query("transactions:searchTransactionsPaged", object({{s("searchTerm"), QString(101, u'a')}}))),
              s("SEARCH_TOO_LONG"));
    EXPECT_EQ(refusal(owner->query("transactions:searchTransactionsPaged", object({{s("searchTerm"), QString(100, u'a')}}))),
              QString());
}

// Rows a bank already typed as a transfer, awaiting their other side, pair with each other.
TEST_F(LedgerFunctionsTest, MarkingAsTransferPairsRowsAlreadyTypedAsTransfers)
{
    // The two rows mirror each other, -300 and +300 on the same day in different accounts. Neither
    // has a link yet, although both already have the type Transfer.
    const QString out = addRow(demo, {{s("accountId"), account.value(s("Everyday Checking"))}, {s("amount"), -300.0},
                                      {s("type"), s("Transfer")}, {s("date"), s("2025-02-15")}});
    const QString in = addRow(demo, {{s("accountId"), account.value(s("Index Fund Brokerage"))}, {s("amount"), 300.0},
                                     {s("type"), s("Transfer")}, {s("date"), s("2025-02-15")}});
    // Only the outgoing row is sent; the function has to find the incoming one by itself.
    const QJsonObject result =
        ok(owner->mutate("transferMatch:bulkMarkAsTransfer", object({{s("transactionIds"), idList({out})}})), "mark").toObject();
    // Fatal on purpose, since the next line reads element 0. The whole answer is printed on
    // failure, as it holds more than the list of pairs.
    ASSERT_EQ(result.value(s("linked")).toArray().size(), 1) << QJsonDocument(result).toJson().toStdString();
    EXPECT_EQ(result.value(s("linked")).toArray()[0].toObject().value(s("counterpartId")).toString(), in);
    // The link must be written on the row that was not sent as well, or the pair would be joined
    // from one side only.
    EXPECT_EQ(row(in).value(s("linkedTransactionId")).toString(), out);
}

// Goes through two rounds on the same rows. The first marks and then undoes after the lone row was
// edited; the second marks again and undoes after one side of the pair was edited. The second
// round can pair the rows again only because the first undo took their links off.
TEST_F(LedgerFunctionsTest, MarkingAsTransfersPairsTheOtherSideAndUndoLeavesRowsChangedSince)
{
    const QString out = addRow(demo, {{s("accountId"), account.value(s("Everyday Checking"))}, {s("amount"), -250.0}, {s("date"), s("2025-02-10")}});
    // The other side is a day later and typed as Income, so pairing must accept both a gap of one
    // day and a row that is not yet a transfer.
    const QString in = addRow(demo, {{s("accountId"), account.value(s("Index Fund Brokerage"))}, {s("amount"), 250.0},
                                     {s("type"), s("Income")}, {s("date"), s("2025-02-11")}});
    // No row is added to mirror this amount, so it should be marked without a partner.
    const QString lone = addRow(demo, {{s("accountId"), account.value(s("Everyday Checking"))}, {s("amount"), -33.0}, {s("date"), s("2025-02-12")}});
    const QString sealed = addRow(demo, {{s("accountId"), account.value(s("Everyday Checking"))}, {s("amount"), -44.0}, {s("date"), s("2025-01-12")}});
    // A demo row that already has its link, to be skipped with a reason of its own.
    const QString linked = demoRow("2025-02", [](const QJsonObject &t) { return t.contains(s("linkedTransactionId")); });
    // Taken once all rows are in place and before anything is marked; the undo is measured against
    // these objects.
    const QJsonObject outBefore = row(out), inBefore = row(in), loneBefore = row(lone);
    // Sends four ids and leaves out the incoming row, so the function must find that one itself.
    // It is a lambda because the second round repeats the same call.
    const auto markAll = [&] {
        return ok(owner->mutate("transferMatch:bulkMarkAsTransfer", object({{s("transactionIds"), idList({out, lone, sealed, linked})}})),
                  "mark")
            .toObject();
    };

    const QJsonObject result = markAll();
    const QJsonArray pairs = result.value(s("linked")).toArray();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].toObject().value(s("counterpartId")).toString(), in);
    // False because the incoming row was found by the function and was not among the ids sent.
    EXPECT_FALSE(pairs[0].toObject().value(s("counterpartWasSelected")).toBool());
    EXPECT_EQ(pairs[0].toObject().value(s("label")).toString(), s("Index Fund Brokerage"));
    // Compared as a whole list: the lone row is the only one without a partner, and the skipped
    // rows must not turn up here too.
    EXPECT_EQ(idsOf(result.value(s("unmatched")).toArray(), "transactionId"), QStringList{lone});
    // Collected by id so that the comparison does not depend on the order in which the skipped
    // rows are listed.
    QHash<QString, QString> reasons;
    for (const auto &skip : result.value(s("skipped")).toArray())
        reasons.insert(skip.toObject().value(s("transactionId")).toString(), skip.toObject().value(s("reason")).toString());
    EXPECT_EQ(reasons, (QHash<QString, QString>{{sealed, s("sealed")}, {linked, s("alreadyLinked")}}));
    EXPECT_EQ(row(out).value(s("linkedTransactionId")).toString(), in);
    EXPECT_EQ(row(in).value(s("linkedTransactionId")).toString(), out);
    // Each side names the other's account, so the incoming row points back to the checking account
    // that the money left.
    EXPECT_EQ(row(in).value(s("transferAccountId")).toString(), account.value(s("Everyday Checking")));
    // Having no partner does not stop the marking: the row counts as a transfer and is merely
    // reported as unmatched.
    EXPECT_TRUE(row(lone).value(s("isTransfer")).toBool());

    // The lone row changes afterwards: the undo leaves it, and restores the pair.
    ASSERT_TRUE(ok(owner->mutate("transactions:updateTransaction", object({{s("transactionId"), lone}, {s("note"), s("kept")}})), "edit")
                    .isNull());
    // The id handed out by the marking names that one action. It is used three times below: by the
    // viewer, who is refused, by the owner, who succeeds, and by the owner again, who is told it
    // is already undone.
    const QJsonObject actionId{{s("actionId"), result.value(s("actionId"))}};
    // Comes before the owner's undo, which then also shows that a refused attempt does not use the
    // action up.
    EXPECT_EQ(refusal(viewer->mutate("transferMatch:undoBulkMarkAsTransfer", actionId)), s("FORBIDDEN"));
    const QJsonObject undone = ok(owner->mutate("transferMatch:undoBulkMarkAsTransfer", actionId), "undo").toObject();
    // The two restored rows are both sides of the pair and the changed one is the lone row. The
    // January row was skipped at the marking, so there is nothing of it to undo and the sealed
    // count stays 0.
    EXPECT_EQ(undone, (QJsonObject{{s("restored"), 2}, {s("skippedChanged"), 1}, {s("skippedSealed"), 0}}));
    // Equality of the whole object means that the undo must also remove the keys the marking
    // added, such as the link, and not merely blank them.
    EXPECT_EQ(row(out), outBefore);
    EXPECT_EQ(row(in), inBefore);
    // Both the mark and the later note stay: a row edited since is left entirely alone, not
    // restored in part.
    EXPECT_TRUE(row(lone).value(s("isTransfer")).toBool());
    EXPECT_EQ(row(lone).value(s("note")).toString(), s("kept"));
    EXPECT_EQ(refusal(owner->mutate("transferMatch:undoBulkMarkAsTransfer", actionId)), s("ALREADY_UNDONE"));

    // One side of a pair changed since: both stay, or the other would name a link that is gone.
    const QJsonObject again = markAll();
    // The pair links again, which it could not do if the first undo had left a link on either
    // side.
    ASSERT_EQ(again.value(s("linked")).toArray().size(), 1);
    // Edits the incoming side only; the outgoing row stays just as the second marking left it.
    ASSERT_TRUE(ok(owner->mutate("transactions:updateTransaction", object({{s("transactionId"), in}, {s("note"), s("seen")}})), "edit")
                    .isNull());
    const QJsonObject secondUndo = ok(owner->mutate("transferMatch:undoBulkMarkAsTransfer", {{s("actionId"), again.value(s("actionId"))}}),
                                      "undo")
                                       .toObject();
    EXPECT_EQ(secondUndo.value(s("restored")).toInt(), 0);
    // Both sides count as changed although only one was edited. The lone row, still marked from
    // the first round, adds to neither count.
    EXPECT_EQ(secondUndo.value(s("skippedChanged")).toInt(), 2);
    EXPECT_EQ(row(out).value(s("linkedTransactionId")).toString(), in);
    // The lone row has kept its mark and note through both undos, so it still differs from how it
    // began.
    EXPECT_NE(loneBefore, row(lone));
}

// A transaction record written as text is its object's text, byte for byte: every demo row, and
// rows that give a display name, carry their own lines, name a tag that is gone or another
// household's, hold keys the record writes itself, or name no account.
TEST_F(LedgerFunctionsTest, ARecordsTextIsItsObjectsText)
{
    // Compares three ways to the same record: written directly as text, built as an object and
    // then written, and made from the stored text without decoding. The odd rows are variants of
    // one real demo row, appended to the list in memory and never saved.
    auto &db = backend->store();
    QList<QJsonObject> rows = db.select(DocumentQuery::from(s("transactions")).inHousehold(demo));
    ASSERT_FALSE(rows.isEmpty());
    const QJsonObject first = rows.first();
    // This tag does exist in the store, so leaving it out must come from a check of its household
    // and not from a failed lookup.
    const QString neighboursTag = db.insert(s("tags"), {{s("householdId"), other}, {s("name"), s("theirs")}});
    // Takes the row by value, so every variant starts from the untouched first row and carries
    // only its own change.
    const auto with = [&](QJsonObject t, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            t.insert(it.key(), it.value());
        return t;
    };
    // The name is padded with spaces and stands beside a bank name, so both writers have to agree
    // on trimming and on which of the two wins.
    rows.append(with(first, {{s("displayNameOverride"), s("  Given  ")}, {s("displayName"), s("Bank's")}}));
    rows.append(with(first, {{s("isCategorySplit"), true},
                             {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), s("x")}, {s("amount"), -1.0}}}}}));
    // One id without a tag behind it and one of another household.
    rows.append(with(first, {{s("tagIds"), QJsonArray{s("gone"), neighboursTag}}}));
    // The first two keys are ones the record writes itself, here with values of the wrong kind.
    // The last two sort before "account" and after the usual keys, which tests that foreign keys
    // are merged in the right place at both ends.
    rows.append(with(first, {{s("account"), s("mine")}, {s("tags"), 3}, {s("zzz"), s("last")}, {s("aaa"), s("first")}}));
    QJsonObject bare = first;
    bare.remove(s("accountId"));
    bare.remove(s("categoryId"));
    rows.append(bare);
    // Set up by hand as the demo owner's call, so the record writer runs directly, with no
    // loopback round trip.
    CallContext ctx{db, backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), 0};
    const LedgerRecords records(ctx);
    // Gathers what text writers tend to disagree on: quotes, line breaks, tabs, backslashes, a
    // character beyond the 16-bit range, a fraction, and a round number that a shortest-form
    // writer may give as 7e+05.
    rows.append(with(first, {{s("note"), s("the \"big\" shop\n\tCaf\u00e9 \U0001F37A \\ </>")}, {s("amount"), -1234.5678}, {s("count"), 700000}}));
    for (const auto &t : rows) {
        // Fresh for every row, because the writers append to what is already there.
        std::string text, fromStored;
        records.appendTransaction(text, t);
        EXPECT_EQ(text, jsonText(records.transaction(t))) << t.value(s("_id")).toString().toStdString();
        // From the text the store's writer keeps, without decoding it.
        ASSERT_TRUE(records.appendTransactionText(fromStored, jsonText(t))) << t.value(s("_id")).toString().toStdString();
        // All three ways now agree: this text equals the first one, which was compared with the
        // object's text above.
        EXPECT_EQ(fromStored, text) << t.value(s("_id")).toString().toStdString();
    }
}

// The stored texts as the database holds them, some rewritten in place by a category moved in
// bulk and a text replaced in bulk, give the record their objects give; a text out of the
// writer's shape is left to the object.
TEST_F(LedgerFunctionsTest, ARecordFromItsStoredTextIsItsObjectsRecord)
{
    auto &db = backend->store();
    // Kept in a variable because the same rows are read twice, as objects before the rewriting and
    // as raw text after it.
    const auto household = DocumentQuery::from(s("transactions")).inHousehold(demo);
    const QList<QJsonObject> rows = db.select(household);
    // Rows 0 to 2 are used by index below, so a short list has to stop the test here.
    ASSERT_GT(rows.size(), 3);
    const QString moved = rows.at(0).value(s("categoryId")).toString();
    // Works on a copy of the query, so the one used further down still covers the whole household.
    // The new id is one this test gives to no category, so the record must come out right without
    // a category to show.
    db.setText(DocumentQuery(household).where(DocumentKey::Category, moved), {s("categoryId"), moved, s("cat_elsewhere")});
    // The same kind of rewrite, aimed at two rows by their ids and not by a filter.
    db.setText(s("transactions"), {rows.at(1).value(s("_id")).toString(), rows.at(2).value(s("_id")).toString()},
               {s("clearedStatus"), rows.at(1).value(s("clearedStatus")).toString(), s("reconciled")});
    CallContext ctx{db, backend->tokens(), Identity{s("owner1"), 0}, demo, s("owner"), 0};
    const LedgerRecords records(ctx);
    std::vector<std::string> stored;
    // The view does not own its bytes, so each body is copied before the callback returns. The
    // count checked next shows that the walk reached every row.
    db.eachBody(household, [&](QByteArrayView body) {
        stored.emplace_back(body.data(), std::size_t(body.size()));
        return true;
    });
    ASSERT_EQ(qsizetype(stored.size()), rows.size());
    for (const std::string &body : stored) {
        std::string text;
        EXPECT_TRUE(records.appendTransactionText(text, body)) << body;
        // The expected text comes from decoding the same stored body, so both sides see the
        // rewritten values; the rows selected earlier would be out of date.
        EXPECT_EQ(text, jsonText(records.transaction(QJsonDocument::fromJson(QByteArray::fromStdString(body)).object()))) << body;
    }
    // A body that the text route must turn down.
    struct Refused {
        const char *name;
        std::string body;
    };
    // The first two bodies show the shape required, keys in sorted order and each of them once.
    // The others have a value or an outermost type that the record cannot use as it stands.
    const std::vector<Refused> refused = {
        {"keys out of order", R"({"note":"n","accountId":"a"})"},
        {"a key twice", R"({"accountId":"a","accountId":"b"})"},
        {"an account id that is no text", R"({"accountId":7,"amount":1})"},
        {"a tag id that is no text", R"({"accountId":"a","tagIds":[1]})"},
        {"no object", R"(["accountId"])"},
    };
    for (const auto &r : refused) {
        // Starts with some text so that a half-written record would show. A caller that falls back
        // to the object after a refusal appends to the same string, which must therefore be just
        // as it was.
        std::string text = "kept";
        EXPECT_FALSE(records.appendTransactionText(text, r.body)) << r.name;
        EXPECT_EQ(text, "kept") << r.name;
    }
}

// The rows added first each contain their search term in one place only, so every case tests one
// field. The checks after them cover households, matched categories and paging.
TEST_F(LedgerFunctionsTest, SearchFindsTextNotesNamesAndAmounts)
{
    const QString checking = account.value(s("Everyday Checking"));
    const QString noted = addRow(demo, {{s("accountId"), checking}, {s("amount"), -12.0}, {s("date"), s("2025-02-03")},
                                        {s("note"), s("Picnic basket")}});
    // The description shares nothing with the search term, so only the merchant name can produce
    // the match.
    const QString merchant = addRow(demo, {{s("accountId"), checking}, {s("amount"), -19.0}, {s("date"), s("2025-02-04")},
                                           {s("description"), s("POS 4411")}, {s("merchantName"), s("Quillmart")}});
    // Stored JSON writes the quotes with backslashes, so a search over the raw text would miss
    // them, and the accented letters need more than ASCII case folding.
    const QString quoted = addRow(demo, {{s("accountId"), checking}, {s("amount"), -21.0}, {s("date"), s("2025-02-04")},
                                         {s("note"), s("the \"big\" shop, Café Crème")}});
    // One amount that is searched for in three spellings: with a thousands separator, with a
    // currency sign and with a minus.
    const QString sized = addRow(demo, {{s("accountId"), checking}, {s("amount"), -1234.56}, {s("date"), s("2025-02-05")}});
    // Inserted before the row that names it, since the row needs its id.
    const QString roadTrip = backend->store().insert(s("tags"), {{s("householdId"), demo}, {s("name"), s("Roadtrip")}, {s("color"), s("#16A34A")}});
    const QString tagged = addRow(demo, {{s("accountId"), checking}, {s("amount"), -7.0}, {s("date"), s("2025-02-06")},
                                         {s("tagIds"), QJsonArray{roadTrip}}});
    // A null cursor asks for the first page; the paging check passes the cursor of the page
    // before.
    const auto search = [&](const QString &term, const QJsonValue &cursor = QJsonValue::Null) {
        return ok(owner->query("transactions:searchTransactionsPaged", object({{s("searchTerm"), term}, {s("cursor"), cursor}})),
                  "search")
            .toObject();
    };
    struct Case {
        const char *term;
        QString expected; // "" : nothing matches
    };
    // In an SQL LIKE pattern "%" and "_" would match almost every row, so finding nothing shows
    // that they are taken literally.
    const Case cases[] = {
        {"  PICNIC ", noted},  {"quillMART", merchant}, {"1,234.56", sized}, {"$1234.56", sized},
        {"-1234.56", sized},   {"roadtrip", tagged},    {"%", QString()},    {"_", QString()},
        {"\"BIG\"", quoted},   {"CAFÉ CRÈME", quoted},
    };
    for (const auto &c : cases) {
        // The whole list is compared, so a case fails on an extra match just as it does on a
        // missing one.
        const QStringList found = idsOf(search(s(c.term)).value(s("transactions")).toArray());
        if (c.expected.isEmpty())
            EXPECT_TRUE(found.isEmpty()) << c.term << ": a wildcard is plain text";
        else
            EXPECT_EQ(found, QStringList{c.expected}) << c.term;
    }
    // The same search made as another member, with no cursor sent at all. Both households hold a
    // picnic note, so a leak in either direction would show as a wrong id.
    const auto found = [&](LoopbackMember &who) {
        return idsOf(ok(who.query("transactions:searchTransactionsPaged", object({{s("searchTerm"), s("picnic")}})), "search")
                         .toObject()
                         .value(s("transactions"))
                         .toArray());
    };
    EXPECT_EQ(found(*viewer), QStringList{noted}) << "a viewer reads";
    EXPECT_EQ(found(*neighbour), QStringList{theirTransaction}) << "each household its own picnic";

    const QJsonObject groceries = search(s("grocer"));
    // Decoding into the typed page checks that the reply has the shape the record type expects,
    // which reading loose JSON fields would not.
    const auto groceriesPage = fixture::decodedReply<records::TransactionSearchPage>(groceries);
    ASSERT_TRUE(groceriesPage);
    ASSERT_EQ(groceriesPage->matchedCategories.size(), 1u);
    EXPECT_TRUE(groceriesPage->matchedCategories[0].icon == std::optional<records::Text>("🛒"));
    EXPECT_EQ(idsOf(groceries.value(s("matchedCategories")).toArray()), QStringList{category.value(s("Groceries"))});
    // The word matched a category by name, so the rows must be those of that category and not only
    // rows with the word in their text.
    for (const auto &t : groceries.value(s("transactions")).toArray())
        EXPECT_EQ(t.toObject().value(s("category")).toObject().value(s("name")).toString(), s("Groceries"))
            << "names: every grocery row, and only those";

    // An account's name finds its rows, newest first, page after page.
    const QJsonObject first = search(s("cashback card"));
    const QJsonArray rows = first.value(s("transactions")).toArray();
    // A full first page is needed for what follows: fewer rows would leave no second page to ask
    // for.
    ASSERT_EQ(rows.size(), 200);
    const auto firstPage = fixture::decodedReply<records::TransactionSearchPage>(first);
    ASSERT_TRUE(firstPage && firstPage->nextCursor);
    EXPECT_EQ(firstPage->transactions.size(), 200u);
    const QJsonObject second = search(s("cashback card"), first.value(s("nextCursor")));
    // The scope must not change from page to page, or the second page would answer a different
    // question than the first.
    EXPECT_EQ(second.value(s("scope")), first.value(s("scope")));
    const QJsonObject older = second.value(s("transactions")).toArray().first().toObject();
    const QJsonObject last = rows.last().toObject();
    // The first row of the next page must sort strictly after the last of this one: an earlier
    // date or, on the same date, a smaller id. Dates written year first compare correctly as text.
    // Because the order is strict, the row at the seam cannot appear on both pages.
    EXPECT_TRUE(older.value(s("date")).toString() < last.value(s("date")).toString()
                || (older.value(s("date")) == last.value(s("date")) && older.value(s("_id")).toString() < last.value(s("_id")).toString()));
    for (const auto &t : rows)
        EXPECT_EQ(t.toObject().value(s("accountId")).toString(), account.value(s("Cashback Card")));
}

TEST_F(LedgerFunctionsTest, MetaPagesCarryTagsAndLinksOfTheCallersHouseholdOnly)
{
    // Gathers the ids of all pages, so that the checks after the loop are about the whole
    // household and not about one page.
    QSet<QString> seen;
    bool multiTag = false, links = false;
    QJsonValue cursor = QJsonValue::Null;
    // Starts from a null cursor, then passes each page's continueCursor to the next call, until a
    // page says that it is done.
    for (bool done = false; !done;) {
        const QJsonObject page = ok(owner->query("transactions:getTransactionsMinimal",
                                                 object({{s("paginationOpts"), object({{s("numItems"), 200}, {s("cursor"), cursor}})}})),
                                    "meta")
                                     .toObject();
        for (const auto &value : page.value(s("page")).toArray()) {
            const QJsonObject meta = value.toObject();
            // An upper limit and not an exact size, because a row without tags or a link may leave
            // those keys out.
            EXPECT_LE(meta.keys().size(), 4) << "only the id, tags, transfer flag and link";
            seen.insert(meta.value(s("_id")).toString());
            multiTag = multiTag || meta.value(s("tagIds")).toArray().size() > 1;
            links = links || meta.contains(s("linkedTransactionId"));
        }
        done = page.value(s("isDone")).toBool();
        cursor = page.value(s("continueCursor"));
    }
    // Every row of the household but those of the partner's private account.
    const QString partners = account.value(s("Jordan's Checking"));
    // An empty id would make the filter below select the wrong rows, and the count would no longer
    // say anything about the private account.
    ASSERT_FALSE(partners.isEmpty());
    EXPECT_EQ(qint64(seen.size()), backend->store().count(DocumentQuery::from(s("transactions")).inHousehold(demo))
                                       - backend->store().count(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, partners)));
    // The count says only how many rows are missing; this makes sure that they are the right ones.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, partners)))
        EXPECT_FALSE(seen.contains(t.value(s("_id")).toString()));
    EXPECT_FALSE(seen.contains(theirTransaction));
    EXPECT_TRUE(multiTag) << "the demo household has rows with two tags";
    EXPECT_TRUE(links);
    const QJsonObject theirs = ok(neighbour->query("transactions:getTransactionsMinimal",
                                                   object({{s("paginationOpts"), object({{s("numItems"), 200}, {s("cursor"), QJsonValue::Null}})}})),
                                  "meta")
                                   .toObject();
    // Comparing the whole list shows both that the neighbour gets their own row and that no demo
    // row comes with it.
    EXPECT_EQ(idsOf(theirs.value(s("page")).toArray()), QStringList{theirTransaction});
}

TEST_F(LedgerFunctionsTest, ANewTagReachesTheLiveTagList)
{
    // One entry for each update received, so the number of entries tells the test how far the
    // subscription has come.
    std::vector<QStringList> values;
    // Declared after the list that the callback fills, and before the subscription. Locals are
    // destroyed in reverse order, so the list outlives both.
    QObject context;
    auto subscription = owner->client->subscribe<QJsonValue>(
        "tags:getTags", "{}",
        [](std::string_view json) -> Expected<QJsonValue, std::string> {
            return QJsonValue(QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).array());
        },
        &context, [&](Expected<QJsonValue, realtime::ClientError> v) {
            QStringList names;
            for (const auto &t : v.value().toArray())
                names.append(t.toObject().value(s("name")).toString());
            values.push_back(names);
        });
    // Waits for the starting list before creating anything. Otherwise the second entry could not
    // be put down to the new tag.
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 1; }));
    // Forty characters but 41 bytes in UTF-8, since the last one takes two. A limit counted in
    // bytes would refuse this name; the refusal test sends one of 41 characters.
    const QString fortyCharacters = QString(39, u'x') + QChar(0x00E9);

    // Sent with spaces around the name and a lower-case colour; the checks below expect the name
    // trimmed and the colour in capitals.
    const QJsonObject created = ok(owner->mutate("tags:createTag", object({{s("name"), s("  Road trip ")}, {s("color"), s("#16a34a")}})),
                                   "create")
                                    .toObject();
    const auto tag = fixture::decodedReply<records::BudgetTag>(created);
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->name == "Road trip");
    EXPECT_TRUE(tag->color == "#16A34A");
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 2; }));
    // The new tag stands at the end and the rest of the list keeps its order.
    EXPECT_EQ(values.back(), values.front() + QStringList{s("Road trip")});

    const QJsonObject plain = ok(owner->mutate("tags:createTag", object({{s("name"), fortyCharacters}})), "create").toObject();
    // The colour was left out of the call altogether, which is allowed, unlike the malformed
    // colours in the refusal test.
    EXPECT_EQ(plain.value(s("color")).toString(), s("#0477D9")) << "no colour: the default one";
    ASSERT_TRUE(LoopbackMember::wait([&] { return values.size() == 3; }));
    EXPECT_TRUE(values.back().contains(fortyCharacters));
    const QJsonArray theirs = ok(neighbour->query("tags:getTags"), "their tags").toArray();
    EXPECT_TRUE(theirs.isEmpty());
}

// January 2025 is sealed. Every function that writes a transaction refuses a row of that month,
// a row whose other side is in it, and a row or a new one moved into it; the owner reads "This
// month is closed.", the viewer is refused for the role and the neighbour finds nothing.
TEST_F(LedgerFunctionsTest, EveryTransactionWriteRefusesASealedMonth)
{
    // Each case runs as three callers against one unchanged store, which works only because none
    // of the calls may write.
    auto &db = backend->store();
    const QString checking = account.value(s("Everyday Checking")), savings = account.value(s("Rainy Day Savings"));
    // Links take two steps: each row needs the other's id, and that exists only after both
    // inserts. Returns the outgoing side, so the first date is that of the row named in the calls.
    const auto pair = [&](const QString &outDate, const QString &inDate) {
        const QString out = addRow(demo, {{s("accountId"), checking}, {s("type"), s("Transfer")}, {s("amount"), -80.0},
                                          {s("date"), outDate}, {s("isTransfer"), true}, {s("transferAccountId"), savings}});
        const QString in = addRow(demo, {{s("accountId"), savings}, {s("type"), s("Transfer")}, {s("amount"), 80.0},
                                         {s("date"), inDate}, {s("isTransfer"), true}, {s("transferAccountId"), checking}});
        db.patch(s("transactions"), out, {{s("linkedTransactionId"), in}});
        db.patch(s("transactions"), in, {{s("linkedTransactionId"), out}});
        return out;
    };
    const QString sealedRow = addRow(demo, {{s("accountId"), checking}, {s("amount"), -30.0}, {s("date"), s("2025-01-20")}});
    // Has the type that the budget case is about, so that the month is what stands in the way.
    const QString sealedInvestment = addRow(demo, {{s("accountId"), checking}, {s("type"), s("Investment")}, {s("amount"), -100.0},
                                                   {s("date"), s("2025-01-20")}});
    const QString sealedPair = pair(s("2025-01-21"), s("2025-01-21"));
    const QString halfSealedPair = pair(s("2025-02-01"), s("2025-01-31")); // the other side is sealed
    const QString openPair = pair(s("2025-02-11"), s("2025-02-11"));
    // Open, and matched in amount by the sealed row below, -55 against 55, so linking the two can
    // fail only over the month of the counterpart.
    const QString openRow = addRow(demo, {{s("accountId"), checking}, {s("amount"), -55.0}, {s("date"), s("2025-02-02")}});
    const QString sealedCandidate = addRow(demo, {{s("accountId"), savings}, {s("type"), s("Income")}, {s("amount"), 55.0},
                                                  {s("date"), s("2025-01-30")}});
    const QString series = db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s("Gym")}, {s("status"), s("confirmed")}});

    // The amount is 90 while the pairs hold 80, so a save that slipped through would change the
    // rows and show in the comparison of the store.
    const auto transferSave = [&](const QString &id, const char *date) {
        return object({{s("transactionId"), id}, {s("sourceAccountId"), checking}, {s("destinationAccountId"), savings},
                       {s("amount"), 90.0}, {s("description"), s("Moved")}, {s("date"), s(date)}, {s("tagIds"), QJsonArray()},
                       {s("note"), QJsonValue::Null}});
    };
    // The owner's and the viewer's codes are the same in every case, so only the neighbour's is
    // listed.
    struct Case {
        const char *name;
        const char *function;
        QJsonObject args;
        const char *neighbourCode; // what the neighbour is told
    };
    // January is reached in three ways: the named row lies in it, the row's other side or chosen
    // counterpart does, or the new date does. Adding a transaction names no existing one, so what
    // the neighbour cannot find there is the account.
    const Case cases[] = {
        {"edit", "transactions:updateTransaction", object({{s("transactionId"), sealedRow}, {s("note"), s("x")}}), "NOT_FOUND"},
        {"edit into the month", "transactions:updateTransaction", object({{s("transactionId"), openRow}, {s("date"), s("2025-01-05")}}),
         "NOT_FOUND"},
        {"delete", "transactions:deleteTransaction", object({{s("transactionId"), sealedRow}}), "NOT_FOUND"},
        {"delete a side of a sealed pair", "transactions:deleteTransaction", object({{s("transactionId"), halfSealedPair}}), "NOT_FOUND"},
        {"transfer save", "transactions:updateTransferTransaction", transferSave(sealedPair, "2025-01-21"), "NOT_FOUND"},
        {"transfer save into the month", "transactions:updateTransferTransaction", transferSave(openPair, "2025-01-09"), "NOT_FOUND"},
        {"transfer save of a half-sealed pair", "transactions:updateTransferTransaction", transferSave(halfSealedPair, "2025-02-03"),
         "NOT_FOUND"},
        {"add into the month", "transactions:addTransaction",
         object({{s("accountId"), checking}, {s("type"), s("Expense")}, {s("amount"), -5.0}, {s("description"), s("Late")},
                 {s("date"), s("2025-01-15")}, {s("categoryId"), category.value(s("Shopping"))}}),
         "ACCOUNT_NOT_FOUND"},
        {"mark as transfer", "transferMatch:markAsTransfer", object({{s("transactionId"), sealedRow}}), "NOT_FOUND"},
        {"link to an account", "transferMatch:linkTransferToAccount", object({{s("transactionId"), sealedRow}, {s("accountId"), savings}}),
         "NOT_FOUND"},
        {"link to a sealed counterpart", "transferMatch:linkTransferToAccount",
         object({{s("transactionId"), openRow}, {s("accountId"), savings}, {s("counterpartTransactionId"), sealedCandidate}}), "NOT_FOUND"},
        {"unmark", "transferMatch:unmarkTransfer", object({{s("transactionId"), sealedPair}}), "NOT_FOUND"},
        {"unmark a half-sealed pair", "transferMatch:unmarkTransfer", object({{s("transactionId"), halfSealedPair}}), "NOT_FOUND"},
        {"count in budget", "investmentActivity:countInBudget", object({{s("transactionId"), sealedInvestment}}), "NOT_FOUND"},
        {"tip", "transactionTips:set", object({{s("transactionId"), sealedRow}, {s("amount"), 3.0}}), "NOT_FOUND"},
        {"link to a series", "recurring:linkTransactionToSeries", object({{s("transactionId"), sealedRow}, {s("seriesId"), series}}),
         "NOT_FOUND"},
        {"new series", "recurring:createSeriesFromTransaction",
         object({{s("transactionId"), sealedRow}, {s("kind"), s("bill")}, {s("cadence"), s("monthly")}}), "NOT_FOUND"},
    };
    // The whole store, taken after all rows are set up and before the first call. It covers side
    // effects outside the transactions too, such as a new series or an altered link.
    const QJsonObject before = db.toJson();
    for (const Case &c : cases) {
        // Kept because two things are read from the one answer, the code and the sentence shown to
        // the user.
        const auto refused = owner->mutate(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(refused), s("MONTH_CLOSED")) << c.name;
        EXPECT_EQ(LoopbackMember::refusalSentence(refused), s("This month is closed.")) << c.name;
        // The viewer gets the role's code and not the month's, so the role has to be checked
        // first. In the same way the neighbour must not learn from the code that the month is
        // closed.
        EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate(c.function, c.args)), s("FORBIDDEN")) << c.name;
        EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate(c.function, c.args)), s(c.neighbourCode)) << c.name;
    }
    EXPECT_EQ(db.toJson(), before) << "no refusal wrote anything";
    // The same edit of an open month goes through.
    ok(owner->mutate("transactions:updateTransaction", object({{s("transactionId"), openRow}, {s("note"), s("x")}})), "an open month's edit");
    // This row was refused above when it was to move into January, so the row itself is editable
    // and the date was the reason.
    EXPECT_EQ(row(openRow).value(s("note")), s("x"));
}

} // namespace
} // namespace fenlark::localbackend
