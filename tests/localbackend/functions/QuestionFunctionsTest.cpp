// The embedded backend's transaction questions on the demo household: who may ask, answer and
// withdraw (refusals change nothing), the limits of notes and answers, asking again, the inbox
// items of the other members, ids of other households and other tables; and over loopback an
// owner, a viewer and a neighbour, each on a client of their own.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// The same names serve the direct calls through call() and the clients over loopback, so both ways
// reach the same functions.
const char *kAsk = "transactionQuestions:askAboutTransaction";
const char *kAnswer = "transactionQuestions:answerTransactionQuestion";
const char *kWithdraw = "transactionQuestions:withdrawTransactionQuestion";
const char *kListOpen = "transactionQuestions:listOpen";
const char *kForTransaction = "transactionQuestions:getForTransaction";
const char *kGetQuestion = "transactionQuestions:getQuestion";

// Most tests call the functions directly and name the acting user by id; the loopback tests sign
// in clients for those same ids. The set-up leaves two transactions without questions, one on a
// private account and one in the other household.
class QuestionFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The other household's owner. NoOneElseToAskIsRefused relies on nobody else being a
        // member there, so adding a second one here would change its outcome.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // The spaces around the first name are deliberate: the asker's name is later expected as
        // "Alex Kim", without them.
        alex = db.insert(s("users"), {{s("email"), s("alex@example.com")}, {s("firstName"), s(" Alex ")}, {s("lastName"), s("Kim")}});
        db.insert(s("members"), {{s("householdId"), demo}, {s("userId"), alex}, {s("role"), s("admin")}});
        // The demo data must contain this person, since first() needs a list that isn't empty.
        partner = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
        // Transactions that already carry a question are left out, because the demo household
        // comes with some. Asking about one of those could be refused or could change the existing
        // question instead of opening a new one. At least two must remain for the lines below.
        const auto shared = db.find(s("transactions"), [&](const QJsonObject &t) {
            return t.value(s("householdId")).toString() == demo && !questionAbout(t.value(s("_id")).toString());
        });
        txn = shared.at(0).value(s("_id")).toString();
        secondTxn = shared.at(1).value(s("_id")).toString();
        const QString privateAccount = db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Mine")}, {s("type"), s("Checking")},
                                                                  {s("visibility"), s("private")}});
        // It belongs to the demo household, so the refusal it meets comes from the account's
        // visibility and not from the household.
        privateTxn = db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), privateAccount}, {s("amount"), -5.0},
                                                   {s("description"), s("Secret")}, {s("date"), s("2025-03-10")}});
        foreignTxn = db.insert(s("transactions"), {{s("householdId"), other}, {s("accountId"), s("acc_theirs")}, {s("amount"), -1.0},
                                                   {s("date"), s("2025-03-01")}});
    }

    // Looks in the store itself, whatever the question's status, and gives the first match or
    // nothing.
    std::optional<QJsonObject> questionAbout(const QString &transactionId) const
    {
        const auto found = backend->store().find(s("transactionQuestions"), [&](const QJsonObject &q) {
            return q.value(s("transactionId")).toString() == transactionId;
        });
        return found.isEmpty() ? std::nullopt : std::optional(found.first());
    }
    // The code of a refusal.
    static QString codeOf(const FunctionResult &result)
    {
        // Success gets a name of its own, so a call that should have been refused fails the
        // comparison with a readable "ok".
        if (result)
            return s("ok");
        // Argument errors are recognised by their message, before the error is asked for a code.
        if (result.error().message.contains(QLatin1String("ArgumentValidationError")))
            return s("ArgumentValidationError");
        return result.error().code();
    }
    // Leaving the note out and passing a blank one are different requests: nullopt sends no field
    // at all, while a blank string is sent as it is and clears an earlier note. A refusal fails
    // the test and returns an empty id.
    QString ask(const QString &transactionId, const std::optional<QString> &note = std::nullopt, const QString &user = s("owner1"))
    {
        QJsonObject args{{s("transactionId"), transactionId}};
        if (note)
            args.insert(s("note"), *note);
        const auto result = call(FunctionKind::Mutation, kAsk, args, user);
        EXPECT_TRUE(result) << (result ? "" : result.error().message.toStdString());
        return result ? result->toString() : QString();
    }
    // A failed query also returns null, but it has already been recorded as a failure, so a test
    // expecting null can't pass because of an error.
    QJsonValue query(const char *name, const QJsonObject &args = {}, const QString &user = s("owner1"))
    {
        const auto result = call(FunctionKind::Query, name, args, user);
        EXPECT_TRUE(result) << name << " " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // The whole store as text. Two equal snapshots mean that nothing was written in between, in
    // whatever table.
    QByteArray everything() const { return QJsonDocument(backend->store().toJson()).toJson(QJsonDocument::Compact); }

    QString partner, alex, txn, secondTxn, privateTxn, foreignTxn;
};

TEST_F(QuestionFunctionsTest, TheDemoHouseholdHasAPartnersOpenAndAnsweredQuestion)
{
    const QJsonArray open = query(kListOpen).toArray();
    ASSERT_EQ(open.size(), 1);
    const QJsonObject q = open.at(0).toObject();
    EXPECT_EQ(q.value(s("askedByName")).toString(), s("Jordan"));
    EXPECT_EQ(q.value(s("askedByUserId")).toString(), partner);
    // The household's id stays on the server; clients get the question without it.
    EXPECT_FALSE(q.contains(s("householdId")));
    // The answered question is found in the store, as the list of open ones doesn't hold it. Its
    // transaction then leads back to it through the query.
    const auto answered = backend->store().find(s("transactionQuestions"), [](const QJsonObject &q) {
        return q.value(s("status")).toString() == s("answered");
    });
    ASSERT_EQ(answered.size(), 1);
    const QJsonObject shown = query(kForTransaction, {{s("transactionId"), answered.first().value(s("transactionId"))}}).toObject();
    EXPECT_FALSE(shown.value(s("answer")).toString().isEmpty());
}

// Follows one question through its life: asked, note changed, note cleared, answered, closed. A
// second question is withdrawn instead, which an answered one no longer allows.
TEST_F(QuestionFunctionsTest, AnOwnersQuestionGoesToTheOthersInboxesAndIsAnsweredThere)
{
    const QString id = ask(txn, s("  Was this the dinner?\n"), alex);
    const QJsonObject asked = query(kGetQuestion, {{s("questionId"), id}}).toObject();
    EXPECT_EQ(asked.value(s("note")).toString(), s("Was this the dinner?"));
    EXPECT_EQ(asked.value(s("askedByName")).toString(), s("Alex Kim"));
    EXPECT_EQ(asked.value(s("status")).toString(), s("open"));
    // The demo's own open question is in the list as well, so finding this one at index 0 does
    // test the order.
    EXPECT_EQ(query(kListOpen).toArray().at(0).toObject().value(s("_id")).toString(), id) << "newest first";

    // An inbox item is tied to its question by the link alone, which ends with the question's id.
    const auto inbox = backend->store().find(s("notifications"), [&](const QJsonObject &n) {
        return n.value(s("deepLink")).toString() == s("/transactions?question=") + id;
    });
    QStringList recipients;
    for (const auto &n : inbox)
        recipients.append(n.value(s("userId")).toString());
    // Both lists are sorted so that the store's order doesn't matter. Duplicates stay in, so a
    // member notified twice would make them differ.
    recipients.sort();
    // Every member of the household but the asker, the demo's own people included.
    QStringList expected;
    // Worked out from the membership rows rather than typed in, so the test still holds when the
    // demo household gains a member.
    for (const auto &m : backend->store().find(s("members"), [&](const QJsonObject &m) {
             return m.value(s("householdId")).toString() == demo && m.value(s("userId")).toString() != alex;
         }))
        expected.append(m.value(s("userId")).toString());
    expected.sort();
    ASSERT_TRUE(expected.contains(partner));
    // A viewer is told of the question too, though answering it is refused for that role.
    ASSERT_TRUE(expected.contains(s("viewer1")));
    EXPECT_EQ(recipients, expected) << "every other member, not the asker";

    // Asking again changes the note of the same question; a blank note removes it.
    EXPECT_EQ(ask(txn, s("Or the lunch?"), alex), id);
    EXPECT_EQ(query(kForTransaction, {{s("transactionId"), txn}}).toObject().value(s("note")).toString(), s("Or the lunch?"));
    // The id stays the same while the note goes, so a blank note edits the question and doesn't
    // open another.
    EXPECT_EQ(ask(txn, s("   "), alex), id);
    EXPECT_FALSE(query(kForTransaction, {{s("transactionId"), txn}}).toObject().contains(s("note")));

    EXPECT_TRUE(call(FunctionKind::Mutation, kAnswer, {{s("questionId"), id}, {s("answer"), s("  Dinner. ")}}, partner));
    const QJsonObject answered = query(kForTransaction, {{s("transactionId"), txn}}).toObject();
    EXPECT_EQ(answered.value(s("status")).toString(), s("answered"));
    EXPECT_EQ(answered.value(s("answer")).toString(), s("Dinner."));
    EXPECT_EQ(answered.value(s("answeredByName")).toString(), s("Jordan"));
    EXPECT_TRUE(answered.contains(s("resolvedAt")));
    // The asker is refused here because the question has been answered, not because of who they
    // are.
    EXPECT_EQ(codeOf(call(FunctionKind::Mutation, kWithdraw, {{s("questionId"), id}}, alex)), s("QUESTION_CLOSED"));

    // A withdrawn question is no longer the transaction's.
    const QString second = ask(secondTxn);
    // The partner's attempt comes first, while the question is still open, so the refusal is about
    // the asker. The next call runs as the default user, who did ask it, and succeeds.
    EXPECT_EQ(codeOf(call(FunctionKind::Mutation, kWithdraw, {{s("questionId"), second}}, partner)), s("NOT_ASKER"));
    EXPECT_TRUE(call(FunctionKind::Mutation, kWithdraw, {{s("questionId"), second}}));
    EXPECT_TRUE(query(kForTransaction, {{s("transactionId"), secondTxn}}).isNull());
}

TEST_F(QuestionFunctionsTest, RefusalsSayWhyAndWriteNothing)
{
    // Two open questions with different askers give the cases both sides: the owner may not answer
    // their own, withdraw the partner's, or ask again where the partner's is open.
    const QString partners = ask(secondTxn, std::nullopt, partner);
    const QString mine = ask(txn, s("Mine"));
    // The emoji takes two UTF-16 units, so 278 letters and one emoji make 280 units but 279
    // characters. With one letter more it is 281 units and must be refused, though a count of
    // characters would give 280.
    const QString at280 = QString(278, u'a') + QString::fromUtf8("😀");
    ASSERT_EQ(at280.size(), 280);
    struct Case {
        const char *name;
        const char *function;
        QJsonObject args;
        QString user;
        const char *code;
    };
    // The viewer is refused by role, while the neighbour, an owner at home, is told the thing
    // isn't found, as if it didn't exist. In the other cases the caller's role would allow the
    // call, and the transaction, the text or the question's state stands in the way. The last
    // passes an id of the wrong table, which fails before any of these codes.
    const Case cases[] = {
        {"viewer asks", kAsk, {{s("transactionId"), txn}}, s("viewer1"), "FORBIDDEN"},
        {"viewer answers", kAnswer, {{s("questionId"), partners}, {s("answer"), s("No")}}, s("viewer1"), "FORBIDDEN"},
        {"viewer withdraws", kWithdraw, {{s("questionId"), mine}}, s("viewer1"), "FORBIDDEN"},
        {"neighbour asks", kAsk, {{s("transactionId"), txn}}, s("neighbour1"), "NOT_FOUND"},
        {"neighbour answers", kAnswer, {{s("questionId"), partners}, {s("answer"), s("No")}}, s("neighbour1"), "NOT_FOUND"},
        {"neighbour withdraws", kWithdraw, {{s("questionId"), mine}}, s("neighbour1"), "NOT_FOUND"},
        {"foreign transaction", kAsk, {{s("transactionId"), foreignTxn}}, s("owner1"), "NOT_FOUND"},
        {"private account", kAsk, {{s("transactionId"), privateTxn}}, s("owner1"), "PRIVATE_ACCOUNT"},
        {"note of 281", kAsk, {{s("transactionId"), txn}, {s("note"), at280 + s("b")}}, s("owner1"), "NOTE_TOO_LONG"},
        {"another's open question", kAsk, {{s("transactionId"), secondTxn}}, s("owner1"), "QUESTION_ALREADY_OPEN"},
        {"own question answered", kAnswer, {{s("questionId"), mine}, {s("answer"), s("Yes")}}, s("owner1"), "OWN_QUESTION"},
        {"blank answer", kAnswer, {{s("questionId"), partners}, {s("answer"), s(" \n ")}}, s("owner1"), "ANSWER_EMPTY"},
        {"answer of 281", kAnswer, {{s("questionId"), partners}, {s("answer"), at280 + s("b")}}, s("owner1"), "ANSWER_TOO_LONG"},
        {"someone else's withdrawn", kWithdraw, {{s("questionId"), partners}}, s("owner1"), "NOT_ASKER"},
        {"a transaction id as question", kAnswer, {{s("questionId"), txn}, {s("answer"), s("Yes")}}, s("owner1"), "ArgumentValidationError"},
    };
    // Taken after the two questions are asked, so that only the refused calls lie between the
    // snapshots.
    const QByteArray before = everything();
    for (const Case &c : cases) {
        const auto result = call(FunctionKind::Mutation, c.function, c.args, c.user);
        EXPECT_EQ(codeOf(result), QLatin1String(c.code)) << c.name;
        // Coded refusals carry a message for the person in their data, which must not be the bare
        // code. Argument errors are left out, as their data isn't read here.
        if (!result && QLatin1String(c.code) != QLatin1String("ArgumentValidationError")) {
            const QString sentence = result.error().data->toObject().value(s("message")).toString();
            EXPECT_FALSE(sentence.isEmpty()) << c.name << ": a sentence for the person";
            EXPECT_NE(sentence, QLatin1String(c.code)) << c.name;
        }
    }
    EXPECT_EQ(everything(), before) << "no refusal wrote anything";

    // The limit counts UTF-16 code units: a note of exactly 280 with an emoji at its end is taken.
    EXPECT_EQ(ask(txn, at280), mine);
    // The note comes back whole, with the emoji's two units intact, on the question the owner had
    // already opened.
    EXPECT_EQ(query(kGetQuestion, {{s("questionId"), mine}}).toObject().value(s("note")).toString(), at280);
}

TEST_F(QuestionFunctionsTest, OutsidersAndOtherTablesSeeNothing)
{
    const QString id = ask(txn);
    // A neighbour gets null, the same answer as for an id that doesn't exist, so nothing tells
    // them the question is there.
    EXPECT_TRUE(query(kGetQuestion, {{s("questionId"), id}}, s("neighbour1")).isNull());
    EXPECT_TRUE(query(kForTransaction, {{s("transactionId"), txn}}, s("neighbour1")).isNull());
    EXPECT_TRUE(query(kListOpen, {}, s("neighbour1")).toArray().isEmpty());
    // Someone in no household gets an error rather than an empty list, unlike the neighbour, who
    // has a household without questions.
    EXPECT_EQ(codeOf(call(FunctionKind::Query, kListOpen, {}, s("stranger"))), s("NO_HOUSEHOLD"));
    EXPECT_TRUE(query(kGetQuestion, {{s("questionId"), s("tra_999999")}}).isNull()) << "no such document";
    // An id of another table is a wrong argument, whereas an unknown id above is simply not found.
    EXPECT_EQ(codeOf(call(FunctionKind::Query, kGetQuestion, {{s("questionId"), txn}})), s("ArgumentValidationError"));
    EXPECT_FALSE(query(kForTransaction, {{s("transactionId"), txn}}, s("viewer1")).isNull()) << "a viewer reads";
}

TEST_F(QuestionFunctionsTest, NoOneElseToAskIsRefused)
{
    auto &db = backend->store();
    // The account and the transaction both belong to the neighbour's household and the account
    // isn't marked private, so the one thing left to refuse is that there is nobody to ask.
    const QString alone = db.insert(s("accounts"), {{s("householdId"), other}, {s("name"), s("Checking")}, {s("type"), s("Checking")}});
    const QString theirs = db.insert(s("transactions"), {{s("householdId"), other}, {s("accountId"), alone}, {s("amount"), -3.0},
                                                         {s("description"), s("Coffee")}, {s("date"), s("2025-03-02")}});
    EXPECT_EQ(codeOf(call(FunctionKind::Mutation, kAsk, {{s("transactionId"), theirs}}, s("neighbour1"))), s("NO_OTHER_MEMBER"));
}

// Each member on a client of their own over loopback: a viewer's writes are refused and change
// nothing, the owner's question reaches the viewer's open list live, and a neighbour finds
// neither the question nor the transaction.
TEST_F(QuestionFunctionsTest, OverLoopbackEachMemberGetsWhatTheirRoleAllows)
{
    // Asked before the viewer subscribes, so the first list already holds it; the owner's question
    // later has to arrive as an update.
    const QString partners = ask(secondTxn, std::nullopt, partner);
    fixture::LoopbackMember owner(backend->deploymentUrl(), backend->tokens(), s("owner1"));
    fixture::LoopbackMember viewer(backend->deploymentUrl(), backend->tokens(), s("viewer1"));
    fixture::LoopbackMember neighbour(backend->deploymentUrl(), backend->tokens(), s("neighbour1"));
    ASSERT_TRUE(owner.signIn() && viewer.signIn() && neighbour.signIn());

    // Collects each list the subscription delivers. It and the context are declared before the
    // subscription and so outlive it, since locals are destroyed in reverse order.
    std::vector<QJsonArray> viewerLists;
    QObject context;
    auto live = viewer.client->subscribe<QJsonArray>(
        kListOpen, "{}",
        [](std::string_view json) -> Expected<QJsonArray, std::string> {
            // The length is passed along because a string_view need not end in a zero byte.
            return QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).array();
        },
        &context, [&](Expected<QJsonArray, realtime::ClientError> v) {
            if (v)
                viewerLists.push_back(*v);
        });
    // The first list must be in before the writes start, so that a later one can be told from it.
    ASSERT_TRUE(fixture::LoopbackMember::wait([&] { return viewerLists.size() == 1; }));

    const QByteArray before = everything();
    // These are requests that the right member could make, so what refuses them is who is asking.
    // The viewer and then the neighbour send the same three.
    const std::pair<const char *, QJsonObject> writes[] = {
        {kAsk, {{s("transactionId"), txn}}},
        {kAnswer, {{s("questionId"), partners}, {s("answer"), s("No idea")}}},
        {kWithdraw, {{s("questionId"), partners}}},
    };
    for (const auto &[function, args] : writes) {
        const auto result = viewer.mutate(function, args);
        // The first check is that an answer came at all, the second that it was a refusal; the
        // error may be read only after both.
        ASSERT_TRUE(result) << function;
        ASSERT_FALSE(*result) << function;
        EXPECT_EQ(fixture::LoopbackMember::refusalCode(result), s("FORBIDDEN")) << function << ": " << result->error().message;
        EXPECT_EQ(fixture::LoopbackMember::refusalSentence(result), s("Your role can't change this household.")) << function;
    }
    for (const auto &[function, args] : writes) {
        const auto result = neighbour.mutate(function, args);
        ASSERT_TRUE(result && !*result) << function;
        EXPECT_EQ(fixture::LoopbackMember::refusalCode(result), s("NOT_FOUND")) << function << ": " << result->error().message;
    }
    EXPECT_EQ(everything(), before);

    const auto asked = owner.mutate(kAsk, {{s("transactionId"), txn}, {s("note"), s("Which trip?")}});
    ASSERT_TRUE(asked && *asked);
    const QString id = (*asked)->toString();
    // The newest question comes first, so the owner's is looked for at index 0 of the latest list.
    // An empty list has no such element and gives an empty id, which just keeps the wait going.
    ASSERT_TRUE(fixture::LoopbackMember::wait([&] {
        return !viewerLists.empty() && viewerLists.back().at(0).toObject().value(s("_id")).toString() == id;
    })) << "the owner's question reached the viewer live";
    EXPECT_EQ(viewerLists.back().at(0).toObject().value(s("note")).toString(), s("Which trip?"));

    const auto seen = neighbour.query(kGetQuestion, {{s("questionId"), id}});
    ASSERT_TRUE(seen && *seen);
    // Null inside a successful answer: the neighbour's query is not refused, it finds nothing.
    EXPECT_TRUE((*seen)->isNull());
    const auto theirTxn = neighbour.query(kForTransaction, {{s("transactionId"), txn}});
    ASSERT_TRUE(theirTxn && *theirTxn);
    EXPECT_TRUE((*theirTxn)->isNull());
}

// A question is found through its transaction, not through the account the transaction was on
// when it was asked: after the transfer save moves the row to another account the open question
// still shows, and no second one can be opened.
TEST_F(QuestionFunctionsTest, AQuestionStaysWithItsTransferWhenTheTransferMovesAccount)
{
    auto &db = backend->store();
    QHash<QString, QString> account;
    for (const QJsonObject &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
    const QString checking = account.value(s("Everyday Checking")), savings = account.value(s("Rainy Day Savings"));
    // Makes one row of a transfer, seen from the account `on`. The money leaving is negative and
    // the money arriving positive, here -60 and 60.
    const auto side = [&](const QString &on, const QString &to, double amount) {
        return db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), on}, {s("transferAccountId"), to},
                                             {s("type"), s("Transfer")}, {s("isTransfer"), true}, {s("amount"), amount},
                                             {s("description"), s("Move")}, {s("date"), s("2025-03-05")}, {s("month"), s("2025-03")}});
    };
    const QString out = side(checking, savings, -60), in = side(savings, checking, 60);
    // The links are patched in afterwards because each row needs the other's id, which exists only
    // once both are stored.
    db.patch(s("transactions"), out, {{s("linkedTransactionId"), in}});
    db.patch(s("transactions"), in, {{s("linkedTransactionId"), out}});

    fixture::LoopbackMember owner(backend->deploymentUrl(), backend->tokens(), s("owner1"));
    fixture::LoopbackMember jordan(backend->deploymentUrl(), backend->tokens(), partner);
    ASSERT_TRUE(owner.signIn() && jordan.signIn());
    const auto asked = owner.mutate(kAsk, {{s("transactionId"), out}});
    ASSERT_TRUE(asked && *asked);
    const QString id = (*asked)->toString();

    // Moves the outgoing side from checking to the card and keeps the destination, the amount and
    // the date, so the account is what changes.
    const auto moved = owner.mutate("transactions:updateTransferTransaction",
                                    {{s("transactionId"), out}, {s("sourceAccountId"), account.value(s("Cashback Card"))},
                                     {s("destinationAccountId"), savings}, {s("amount"), 60.0}, {s("description"), s("Move")},
                                     {s("date"), s("2025-03-05")}, {s("tagIds"), QJsonArray()}, {s("note"), QJsonValue::Null}});
    ASSERT_TRUE(moved && *moved) << (moved && !*moved ? moved->error().message : std::string());
    // Makes sure the same row did move; without that, finding the question again would say nothing
    // about a change of account.
    ASSERT_EQ(db.get(s("transactions"), out)->value(s("accountId")).toString(), account.value(s("Cashback Card")));

    const auto shown = jordan.query(kForTransaction, {{s("transactionId"), out}});
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->toObject().value(s("_id")).toString(), id) << "the open question still shows";
    // Asked by the other member on purpose: the asker asking again would just edit the question,
    // while anyone else must be told that one is open.
    const auto second = jordan.mutate(kAsk, {{s("transactionId"), out}});
    EXPECT_EQ(fixture::LoopbackMember::refusalCode(second), s("QUESTION_ALREADY_OPEN"));
    // Counted in the store, so a second question would show even if the query returned just one.
    EXPECT_EQ(db.find(s("transactionQuestions"), [&](const QJsonObject &q) { return q.value(s("transactionId")).toString() == out; }).size(), 1);
}

} // namespace
} // namespace fenlark::localbackend
