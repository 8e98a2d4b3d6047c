/*
 * These tests fix how a stored document is reduced to the keys it is selected by. DocumentKeys::of
 * is given a table name, or a declaration taken from a registry, together with a JSON document,
 * and returns plain values, so most checks need no store. The first test covers tables that have a
 * declaration, the second one that has none. A LocalDocumentStore comes in near the end to show
 * that queries filter by the same keys.
 */
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableKeys.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

// Each table whose keys are not the common ones is keyed as its owner declared it: the field
// it is selected by wins over the common one of the same key, which would key it wrongly.
TEST(DocumentKeys, DeclaredTablesTakeTheirKeysFromTheirOwnFields)
{
    // Each row holds just the fields that matter to it. Where two fields compete, the expected
    // value shows the winner: a transaction with status x and reviewStatus needs_review is keyed
    // by needs_review. A holding that has a date but no asOf expects an empty day, so a missing
    // declared field does not fall back on the common one. The message time 1234.0 is expected as
    // fifteen digits padded with zeros, which makes text order agree with number order.
    const struct {
        const char *table;
        QJsonObject document;
        DocumentKey key;
        // Empty means that the document must give no such key. A thread's status is worked out
        // from its flags: archived wins over unread, unread wins over a stored status, and a
        // document with neither flag nor status is open.
        QString expected;
    } cases[] = {
        {"transactions", {{u"status"_s, u"x"_s}, {u"reviewStatus"_s, u"needs_review"_s}}, DocumentKey::Status, u"needs_review"_s},
        {"transactions", {{u"recurringSeriesId"_s, u"s1"_s}}, DocumentKey::Parent, u"s1"_s},
        {"users", {{u"userId"_s, u"u1"_s}, {u"email"_s, u"a@b.c"_s}}, DocumentKey::Person, u"a@b.c"_s},
        {"invitations", {{u"email"_s, u"a@b.c"_s}}, DocumentKey::Person, u"a@b.c"_s},
        {"plaidLinkTokens", {{u"userId"_s, u"u1"_s}, {u"tokenHash"_s, u"h"_s}}, DocumentKey::Person, u"h"_s},
        {"plaidPublicTokens", {{u"tokenHash"_s, u"h"_s}}, DocumentKey::Person, u"h"_s},
        {"investmentHoldings", {{u"date"_s, u"2025-01-01"_s}, {u"asOf"_s, u"2025-02-03"_s}}, DocumentKey::Day, u"2025-02-03"_s},
        {"investmentHoldings", {{u"date"_s, u"2025-01-01"_s}}, DocumentKey::Day, u""_s},
        {"intelligenceThreads", {{u"lastMessageAt"_s, 1234.0}, {u"date"_s, u"2025-01-01"_s}}, DocumentKey::Day, u"000000000001234"_s},
        {"intelligenceThreads", {{u"archived"_s, true}, {u"unread"_s, true}}, DocumentKey::Status, u"archived"_s},
        {"intelligenceThreads", {{u"unread"_s, true}, {u"status"_s, u"x"_s}}, DocumentKey::Status, u"unread"_s},
        {"intelligenceThreads", {}, DocumentKey::Status, u"open"_s},
        {"accounts", {{u"externalConnectionId"_s, u"i1"_s}}, DocumentKey::Parent, u"i1"_s},
        {"plaidPendingAccounts", {{u"itemId"_s, u"i1"_s}}, DocumentKey::Parent, u"i1"_s},
        {"transactionQuestions", {{u"transactionId"_s, u"t1"_s}}, DocumentKey::Parent, u"t1"_s},
        {"transferMatchRejections", {{u"outflowTxnId"_s, u"t1"_s}}, DocumentKey::Parent, u"t1"_s},
        {"importBatches", {{u"importId"_s, u"m1"_s}}, DocumentKey::Parent, u"m1"_s},
        {"savingsContributions", {{u"goalId"_s, u"g1"_s}}, DocumentKey::Parent, u"g1"_s},
        {"debtPayments", {{u"debtId"_s, u"d1"_s}}, DocumentKey::Parent, u"d1"_s},
        {"intelligenceMessages", {{u"threadId"_s, u"c1"_s}}, DocumentKey::Parent, u"c1"_s},
        {"intelligenceCards", {{u"messageId"_s, u"n1"_s}}, DocumentKey::Parent, u"n1"_s},
        {"securityCloses", {{u"securityId"_s, u"q1"_s}}, DocumentKey::Parent, u"q1"_s},
        {"investmentHoldings", {{u"securityId"_s, u"q1"_s}}, DocumentKey::Parent, u"q1"_s},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const auto &c : cases)
        EXPECT_EQ(DocumentKeys::of(QString::fromLatin1(c.table), c.document).value(c.key), c.expected) << c.table;

    // The amount key follows the declaration too: a holding takes its quantity, 2.0, and a
    // security close its close, 3.0, though both documents also carry an amount of 5.0.
    EXPECT_EQ(DocumentKeys::of(u"investmentHoldings"_s, {{u"amount"_s, 5.0}, {u"quantity"_s, 2.0}}).amount, 2.0);
    EXPECT_EQ(DocumentKeys::of(u"securityCloses"_s, {{u"amount"_s, 5.0}, {u"close"_s, 3.0}}).amount, 3.0);

    // A transaction alone has text, tags and category lines; a split gives one line per category.
    const auto txn = DocumentKeys::of(u"transactions"_s, {{u"description"_s, u"Coffee"_s},
                                                           {u"note"_s, u"with Sam"_s},
                                                           {u"type"_s, u"Expense"_s},
                                                           {u"amount"_s, -9.5},
                                                           {u"tagIds"_s, QJsonArray{u"t1"_s, u"t2"_s}},
                                                           {u"isCategorySplit"_s, true},
                                                           {u"categoryLines"_s, QJsonArray{QJsonObject{{u"categoryId"_s, u"c1"_s}, {u"amount"_s, -4.0}},
                                                                                           QJsonObject{{u"categoryId"_s, u"c1"_s}, {u"amount"_s, -1.5}},
                                                                                           QJsonObject{{u"amount"_s, -4.0}}}}});
    // Description and note are joined by a line break, description first.
    EXPECT_EQ(txn.text, u"Coffee\nwith Sam"_s);
    // A space stands on both sides of every id, so looking for " t1 " cannot match inside a longer
    // id such as t10.
    EXPECT_EQ(txn.tags, u" t1 t2 "_s);
    // Three category lines go in and two come out, because the two of c1 are merged. The ASSERT
    // keeps the indexing below within bounds.
    ASSERT_EQ(txn.lines.size(), 2u);
    // -4.0 and -1.5 add up to -5.5, or -550 cents. The type is lowercased, and the line's text is
    // the description without the note.
    EXPECT_EQ(txn.lines[0], (DocumentKeys::Line{u"c1"_s, -5.5, u"expense"_s, u"Coffee"_s, -550}));
    // A line that names no category is kept under an empty one, so both lines still add up to the
    // transaction's -9.5.
    EXPECT_EQ(txn.lines[1], (DocumentKeys::Line{u""_s, -4.0, u"expense"_s, u"Coffee"_s, -400}));
}

// A table nobody declares is keyed by the common fields, as every table was before its owner
// declared otherwise; the fields other tables are keyed by mean nothing there.
TEST(DocumentKeys, AnUndeclaredTableIsKeyedByTheCommonFieldsAlone)
{
    // The rest of the test means something only while notes has no declaration, so it stops here
    // if one is ever added.
    ASSERT_EQ(declaredTableKeys().find(u"notes"_s), nullptr);
    // The note deliberately mixes common fields with ones that only declared tables are keyed by.
    const QJsonObject note{{u"_id"_s, u"n1"_s},         {u"householdId"_s, u"h1"_s},         {u"accountId"_s, u"a1"_s},
                           {u"categoryId"_s, u"c1"_s},  {u"month"_s, u"2025-03"_s},          {u"status"_s, u"open"_s},
                           {u"reviewStatus"_s, u"x"_s}, {u"userId"_s, u"u1"_s},              {u"email"_s, u"a@b.c"_s},
                           {u"amount"_s, 12.5},         {u"recurringSeriesId"_s, u"s1"_s},   {u"goalId"_s, u"g1"_s},
                           {u"description"_s, u"text"_s}, {u"tagIds"_s, QJsonArray{u"t1"_s}}};
    const auto keys = DocumentKeys::of(u"notes"_s, note);
    EXPECT_EQ(keys.id, u"n1"_s);
    EXPECT_EQ(keys.household, u"h1"_s);
    EXPECT_EQ(keys.account, u"a1"_s);
    EXPECT_EQ(keys.category, u"c1"_s);
    // The note has no date, so its month stands in as the day, unpadded.
    EXPECT_EQ(keys.day, u"2025-03"_s);
    EXPECT_EQ(keys.status, u"open"_s);
    // With both a userId and an email present, the userId is the person.
    EXPECT_EQ(keys.person, u"u1"_s);
    EXPECT_EQ(keys.amount, 12.5);
    // Both recurringSeriesId and goalId are filled in, yet neither makes a parent without a
    // declaration.
    EXPECT_TRUE(keys.parent.isEmpty());
    EXPECT_TRUE(keys.text.isEmpty());
    EXPECT_TRUE(keys.tags.isEmpty());
    EXPECT_TRUE(keys.lines.empty());

    // And the store holds it, selected by those keys.
    LocalDocumentStore store;
    store.insert(u"notes"_s, note);
    EXPECT_EQ(store.count(DocumentQuery::from(u"notes"_s).inHousehold(u"h1"_s).where(DocumentKey::Person, u"u1"_s)), 1);
    // The body does contain s1, so a count of 0 shows that the query goes by the key and not by
    // the text.
    EXPECT_EQ(store.count(DocumentQuery::from(u"notes"_s).inHousehold(u"h1"_s).where(DocumentKey::Parent, u"s1"_s)), 0);

    // A table is declared once: a second owner is refused and the first declaration kept.
    TableKeyRegistry registry;
    // A registry local to the test keeps this declaration out of the one that declaredTableKeys()
    // returns.
    EXPECT_TRUE(registry.declare({.table = u"notes"_s, .parent = u"goalId"_s}));
    EXPECT_FALSE(registry.declare({.table = u"notes"_s, .parent = u"recurringSeriesId"_s}));
    // g1 comes from goalId, the first declaration; s1 would mean that the refused one had replaced
    // it.
    EXPECT_EQ(DocumentKeys::of(*registry.find(u"notes"_s), note).parent, u"g1"_s);
}
