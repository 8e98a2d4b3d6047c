// The accounts page's functions over loopback, as an owner, a viewer, the partner and a member of
// the household next door: what each may see and write, the rules of recorded values and of the
// post-link setup, the net worth over its ranges, and deleting an account with its history.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/RecordCodec.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Sets up four members: the demo's owner and viewer, the partner, who has a private account of
// their own, and the owner of another household. Tests call the functions as these members and
// write straight to the store where the app offers no call or a special state is needed. Most then
// compare snapshots or whole answers from before and after. Accounts and bank links are looked up
// by name and institution, because their ids are made when the demo is seeded.
class AccountFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: it starts the backend and seeds the demo that everything
        // below reads.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The household's noon: fresh values, statements and days "after today" count from it.
        db.setClock([] { return double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()); });
        // Gives the neighbour an owner's role next door. The refusals they meet in the demo
        // household therefore come from the household and not from a weak role.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // Keyed by name, so an account name has to be unique within the demo household.
        for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        for (const auto &i : db.select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
            item.insert(i.value(s("institutionId")).toString(), i.value(s("_id")).toString());
        // The partner's id is generated with the demo, unlike the fixed ids of the other three, so
        // it is found through the address.
        partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
        // One recorded value of the home, for the calls that try to delete a value. A page of one
        // row is enough.
        homeValue = db.page(DocumentQuery::from(s("accountValues")).inHousehold(demo).where(DocumentKey::Account, account.value(s("Home"))), 1)
                        .rows.first().value(s("_id")).toString();

        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
        partner = member(partnerId);
    }

    // Connects to the running backend and signs in before handing the member over. A failed
    // sign-in is reported with the user's id.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Handles a missing answer, a refusal and a value separately. A failure returns null, so a
    // test that goes on reads empty arrays and objects and doesn't crash.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }
    // Gives an empty string for an accepted call, which is why the tests compare with an empty
    // QString to say that a write went through.
    static QString refusal(const std::optional<LoopbackMember::Result> &result) { return LoopbackMember::refusalCode(result); }

    // Every document of the demo household's tables an account write may touch.
    QJsonObject snapshot()
    {
        // Whole documents by table, for the demo household alone. Comparing two of these finds any
        // field changed, any row added and any row removed in the tables listed.
        QJsonObject out;
        for (const auto &table : {s("accounts"), s("accountValues"), s("transactions"), s("plaidItems"), s("plaidPendingAccounts"),
                                  s("recurringSeries"), s("debts"), s("debtPayments"), s("transactionQuestions")}) {
            QJsonArray docs;
            for (const auto &d : backend->store().select(DocumentQuery::from(table).inHousehold(demo)))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    // Writes one value a day from 1 January 2019, worth 1000, 1001 and so on, and returns the id
    // of the last. With a count of 1 that is the only one; 2000 of them end on 22 June 2024, well
    // before the tests' today.
    QString addValues(const QString &accountId, int count)
    {
        QString last;
        backend->server().write([&] {
            for (int i = 0; i < count; ++i)
                last = backend->store().insert(s("accountValues"), {{s("householdId"), demo}, {s("accountId"), accountId},
                                                                    {s("date"), QDate(2019, 1, 1).addDays(i).toString(Qt::ISODate)},
                                                                    {s("value"), 1000.0 + i}, {s("source"), s("manual")}});
        });
        return last;
    }

    // Makes a shared, active account kept by hand, with an opening balance of 0 and no rows or
    // recorded values, so whatever a test finds on it the test has put there.
    QString addAccount(const QString &name, const QString &type)
    {
        QString id;
        backend->server().write([&] {
            id = backend->store().insert(s("accounts"), {{s("householdId"), demo}, {s("name"), name}, {s("type"), type},
                                                         {s("issuer"), s("Manual")}, {s("last4"), s("0000")}, {s("openingBalance"), 0.0},
                                                         {s("isActive"), true}, {s("visibility"), s("shared")}});
        });
        return id;
    }

    // The demo household closed January 2025, and every demo account has rows in it.
    void reopenClosedMonths()
    {
        // For the tests that delete a demo account: with January 2025 closed, the deletion would
        // be refused with MONTH_CLOSED before it reached what they look at.
        backend->server().write([&] {
            auto &db = backend->store();
            for (const auto &close : db.select(DocumentQuery::from(s("monthlyCloses")).inHousehold(demo)))
                db.remove(s("monthlyCloses"), close.value(s("_id")).toString());
            // The accounts' closed months too.
            for (const auto &session : db.select(DocumentQuery::from(s("reconciliations")).inHousehold(demo)))
                db.remove(s("reconciliations"), session.value(s("_id")).toString());
        });
    }

    QHash<QString, QString> account, item;
    QString partnerId, homeValue;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour, partner;
};

// Another household's ids, another member's private account and a viewer's writes are refused,
// and the refusal writes nothing.
TEST_F(AccountFunctionsTest, ForeignPrivateAndViewerCallsAreRefusedAndWriteNothing)
{
    const QString home = account.value(s("Home")), savings = account.value(s("Rainy Day Savings"));
    const QString hidden = account.value(s("Jordan's Checking")), harbor = item.value(s("ins_harbor"));
    const auto byAccount = [](const QString &id) { return QJsonObject{{s("accountId"), id}}; };
    // A call the owner could make: a valued account, a finite amount and a day before today. What
    // refuses it is the caller.
    const QJsonObject value{{s("accountId"), home}, {s("value"), 1.0}, {s("date"), s("2025-03-01")}};
    // Names both waiting accounts once each, so the set is complete and can't be turned down as
    // INVALID_DECISIONS.
    const QJsonObject decisions{{s("itemId"), harbor},
                                {s("decisions"), QJsonArray{QJsonObject{{s("externalAccountId"), s("hb-pending-checking")}},
                                                            QJsonObject{{s("externalAccountId"), s("hb-pending-cd")}}}}};
    struct Case {
        const char *name;
        LoopbackMember *who;
        // Selects which of the three kinds of call the loop sends; a function name alone doesn't
        // tell.
        enum { Query, Mutation, Action } kind;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // The codes follow one rule. To someone from another household, and to the owner for the
    // partner's private account, the thing does not exist: NOT_FOUND. A viewer may see it but not
    // change it: FORBIDDEN. The last case is FORBIDDEN for an owner too, because a link is
    // reconnected by the member who made it.
    const Case cases[] = {
        {"their trend", neighbour.get(), Case::Query, "accounts:getAccountDetailTrend", {{s("accountId"), home}, {s("range"), s("1M")}}, "NOT_FOUND"},
        {"their count", neighbour.get(), Case::Query, "accounts:getAccountTransactionCount", byAccount(home), "NOT_FOUND"},
        {"their statement", neighbour.get(), Case::Query, "cardStatements:getCardStatement", byAccount(account.value(s("Cashback Card"))), "NOT_FOUND"},
        {"their values", neighbour.get(), Case::Query, "accountValues:listAccountValues", byAccount(home), "NOT_FOUND"},
        {"their pending setup", neighbour.get(), Case::Query, "plaid:getPendingAccountSetup", {{s("itemId"), harbor}}, "NOT_FOUND"},
        {"their value recorded", neighbour.get(), Case::Mutation, "accountValues:recordAccountValue", value, "NOT_FOUND"},
        {"their value deleted", neighbour.get(), Case::Mutation, "accountValues:deleteAccountValue", {{s("valueId"), homeValue}}, "NOT_FOUND"},
        {"their account deleted", neighbour.get(), Case::Mutation, "accounts:deleteAccountAndHistory", byAccount(home), "NOT_FOUND"},
        {"their sync stopped", neighbour.get(), Case::Mutation, "accounts:unlinkAccountSync", byAccount(savings), "NOT_FOUND"},
        {"their question answered", neighbour.get(), Case::Mutation, "accounts:answerInvestmentQuestion",
         {{s("accountId"), account.value(s("Evergreen Cash Reserve"))}, {s("isInvestment"), true}}, "NOT_FOUND"},
        {"their setup finished", neighbour.get(), Case::Action, "plaid:finalizeAccountSetup", decisions, "NOT_FOUND"},
        {"their link reconnected", neighbour.get(), Case::Action, "plaid:createLinkToken", {{s("platform"), s("macos")}, {s("itemId"), harbor}}, "NOT_FOUND"},
        {"a partner's private trend", owner.get(), Case::Query, "accounts:getAccountDetailTrend", {{s("accountId"), hidden}, {s("range"), s("1M")}}, "NOT_FOUND"},
        {"a partner's private count", owner.get(), Case::Query, "accounts:getAccountTransactionCount", byAccount(hidden), "NOT_FOUND"},
        {"a partner's private account deleted", owner.get(), Case::Mutation, "accounts:deleteAccountAndHistory", byAccount(hidden), "NOT_FOUND"},
        {"a partner's private account as a link target", owner.get(), Case::Action, "plaid:finalizeAccountSetup",
         {{s("itemId"), harbor}, {s("decisions"), QJsonArray{QJsonObject{{s("externalAccountId"), s("hb-pending-checking")}, {s("linkToAccountId"), hidden}},
                                                               QJsonObject{{s("externalAccountId"), s("hb-pending-cd")}}}}}, "NOT_FOUND"},
        {"a viewer's value", viewer.get(), Case::Mutation, "accountValues:recordAccountValue", value, "FORBIDDEN"},
        {"a viewer's deleted value", viewer.get(), Case::Mutation, "accountValues:deleteAccountValue", {{s("valueId"), homeValue}}, "FORBIDDEN"},
        {"a viewer's deleted account", viewer.get(), Case::Mutation, "accounts:deleteAccountAndHistory", byAccount(home), "FORBIDDEN"},
        {"a viewer's stopped sync", viewer.get(), Case::Mutation, "accounts:unlinkAccountSync", byAccount(savings), "FORBIDDEN"},
        {"a viewer's answer", viewer.get(), Case::Mutation, "accounts:answerInvestmentQuestion",
         {{s("accountId"), account.value(s("Evergreen Cash Reserve"))}, {s("isInvestment"), true}}, "FORBIDDEN"},
        {"a viewer's finished setup", viewer.get(), Case::Action, "plaid:finalizeAccountSetup", decisions, "FORBIDDEN"},
        {"a reconnect by who did not link", owner.get(), Case::Action, "plaid:createLinkToken",
         {{s("platform"), s("macos")}, {s("itemId"), item.value(s("ins_evergreen"))}}, "FORBIDDEN"},
    };
    const QJsonObject before = snapshot();
    for (const auto &c : cases) {
        std::optional<LoopbackMember::Result> result;
        if (c.kind == Case::Query) {
            result = c.who->query(c.function, c.args);
        } else if (c.kind == Case::Mutation) {
            result = c.who->mutate(c.function, c.args);
        } else {
            result = c.who->act(c.function, c.args);
        }
        EXPECT_EQ(refusal(result), s(c.code)) << c.name;
    }
    // Compared once, after all cases, so a write by any of them is caught here.
    EXPECT_EQ(snapshot(), before);
}

// A partner's private account is in none of the owner's lists or totals, and the other way round.
TEST_F(AccountFunctionsTest, PrivateAccountsAreTheirOwnersAlone)
{
    const auto names = [&](LoopbackMember &who) {
        QSet<QString> out;
        for (const auto &a : ok(who.query("accounts:getAccounts"), "accounts").toArray())
            out.insert(a.toObject().value(s("name")).toString());
        return out;
    };
    // Reads the net worth's lines in place of the account list. Both have to leave the private
    // account out, or a total would give its balance away.
    const auto seriesIds = [&](LoopbackMember &who) {
        QSet<QString> out;
        const auto history = ok(who.query("netWorthHistory:getNetWorthHistory", {{s("range"), s("1M")}, {s("asOf"), s("2025-03-15")}}), "history");
        for (const auto &a : history.toObject().value(s("accountSeries")).toArray())
            out.insert(a.toObject().value(s("accountId")).toString());
        return out;
    };
    const auto mine = names(*owner), theirs = names(*partner);
    EXPECT_TRUE(mine.contains(s("Personal Savings")) && !mine.contains(s("Jordan's Checking")));
    EXPECT_TRUE(theirs.contains(s("Jordan's Checking")) && !theirs.contains(s("Personal Savings")));
    // The shared accounts are the same for both and each has one private account on top, so the
    // counts agree though the lists differ.
    EXPECT_EQ(mine.size(), theirs.size());
    EXPECT_FALSE(seriesIds(*owner).contains(account.value(s("Jordan's Checking"))));
    EXPECT_TRUE(seriesIds(*partner).contains(account.value(s("Jordan's Checking"))));
    // The trust states are a third list of accounts and are held to the same rule.
    for (const auto &t : ok(owner->query("accountTrust:getAccountTrustStates"), "trust").toArray())
        EXPECT_NE(t.toObject().value(s("accountId")).toString(), account.value(s("Jordan's Checking")));
    const auto decodedAccounts = fixture::decodedReply<std::vector<records::BudgetAccount>>(ok(owner->query("accounts:getAccounts"), "accounts"));
    ASSERT_TRUE(decodedAccounts);
}

// The net worth reads a few fields of each account's stored text, and names the accounts the
// account list names: a private one without an owner is the first owner's, and one whose text is
// not of its table's shape is in neither.
TEST_F(AccountFunctionsTest, TheNetWorthChartsTheAccountsTheListShows)
{
    backend->server().write([&] {
        // Private but without an owner's id. It must not vanish for everyone: it counts as the
        // first owner's.
        backend->store().insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Ownerless Private")}, {s("type"), s("Checking")},
                                                {s("openingBalance"), 10.0}, {s("isActive"), true}, {s("visibility"), s("private")}});
        // The name is a number where the table wants text. Both answers have to leave such a row
        // out in the same way, and neither may fail because of it.
        backend->store().insert(s("accounts"), {{s("householdId"), demo}, {s("name"), 7}, {s("type"), s("Checking")},
                                                {s("openingBalance"), 10.0}, {s("isActive"), true}});
    });
    const auto listed = [&](LoopbackMember &who) {
        QSet<QString> out;
        for (const auto &a : ok(who.query("accounts:getAccounts"), "accounts").toArray())
            out.insert(a.toObject().value(s("_id")).toString());
        return out;
    };
    // Asks for the widest range and collects the accounts that have a line in it.
    const auto charted = [&](LoopbackMember &who) {
        QSet<QString> out;
        const auto history = ok(who.query("netWorthHistory:getNetWorthHistory", {{s("range"), s("ALL")}, {s("asOf"), s("2025-03-15")}}), "history");
        for (const auto &a : history.toObject().value(s("accountSeries")).toArray())
            out.insert(a.toObject().value(s("accountId")).toString());
        return out;
    };
    for (LoopbackMember *who : {owner.get(), partner.get(), viewer.get()})
        EXPECT_EQ(charted(*who), listed(*who));
    // Before the two inserts both saw equally many accounts. The ownerless one adds one to the
    // owner's list, the malformed one adds nothing to either.
    EXPECT_EQ(listed(*owner).size(), listed(*partner).size() + 1) << "the ownerless private account is the owner's";
}

// Which accounts a member may not see is worked out once and kept: a partner's account made
// shared, then private again, is in and then out of the owner's next answers at once.
TEST_F(AccountFunctionsTest, AnAccountMadePrivateOrSharedChangesTheNextAnswer)
{
    const QString jordans = account.value(s("Jordan's Checking"));
    // Puts a row of this month on the partner's account, so that the ledger as well as the account
    // list has something to show or to hide.
    backend->server().write([&] {
        backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), jordans}, {s("date"), s("2025-03-14")},
                                                    {s("month"), s("2025-03")}, {s("amount"), -12.0}, {s("description"), s("Kiosk")}});
    });
    // Returns two facts: whether the account is listed, and whether any of its rows is in the
    // month's ledger. They come from different functions, and both must follow a change of
    // visibility.
    const auto seen = [&] {
        bool in = false;
        for (const auto &a : ok(owner->query("accounts:getAccounts"), "accounts").toArray())
            in = in || a.toObject().value(s("_id")).toString() == jordans;
        bool rows = false;
        // A null cursor starts at the first page, and 500 rows is a large one, so the row looked
        // for isn't left on a later page.
        const QJsonObject month{{s("month"), s("2025-03")}, {s("paginationOpts"), QJsonObject{{s("numItems"), 500}, {s("cursor"), QJsonValue::Null}}}};
        for (const auto &t : ok(owner->query("transactions:getTransactions", month), "page").toObject().value(s("page")).toArray())
            rows = rows || t.toObject().value(s("accountId")).toString() == jordans;
        return std::pair{in, rows};
    };
    // Changes nothing but the visibility, through the server's write. No transaction is touched,
    // so a ledger that took notice of transaction writes alone would show stale rows.
    const auto make = [&](const char *visibility) {
        backend->server().write([&] { backend->store().patch(s("accounts"), jordans, {{s("visibility"), QString::fromLatin1(visibility)}}); });
    };
    // Hidden, shared, hidden again. The last step matters as much as the second: an answer kept
    // from the shared state would go on showing the rows.
    EXPECT_EQ(seen(), std::pair(false, false));
    make("shared");
    EXPECT_EQ(seen(), std::pair(true, true));
    make("private");
    EXPECT_EQ(seen(), std::pair(false, false));
}

// What lies on a partner's private account (a transaction, a question about it, a bill, a debt)
// is in none of the owner's or a viewer's ledger, dashboard, question and debt answers: they stay
// as they were once it is written, while the partner's change. Named by id, it is not found.
TEST_F(AccountFunctionsTest, APartnersPrivateAccountIsOutOfEveryAnswer)
{
    const QString hidden = account.value(s("Jordan's Checking")), month = s("2025-03");
    // Copies the first object and adds the fields of the second, which win where both have the
    // same key.
    const auto with = [](QJsonObject a, const QJsonObject &b) {
        for (auto it = b.begin(); it != b.end(); ++it)
            a.insert(it.key(), it.value());
        return a;
    };
    const QJsonObject page{{s("paginationOpts"), QJsonObject{{s("numItems"), 500}, {s("cursor"), QJsonValue::Null}}}};
    const QJsonObject inMonth{{s("month"), month}};
    struct Read {
        const char *function;
        QJsonObject args;
    };
    // Two searches are made. Lighthouse is in the names of the rows written below, while Jordan is
    // not in the new transaction's description, so that search has to reach it through something
    // else, such as the account's name. The monthly reads all ask for March 2025, where the new
    // transaction falls.
    const Read reads[] = {
        {"transactions:getTransactions", with(page, inMonth)},
        {"transactions:getTransactionsMinimal", page},
        {"transactions:searchTransactionsPaged", {{s("searchTerm"), s("Lighthouse")}}},
        {"transactions:searchTransactionsPaged", {{s("searchTerm"), s("Jordan")}}},
        {"transactions:getTransactionSummary", inMonth},
        {"analytics:getDailyCumulativeSpend", inMonth},
        {"analytics:getCurrentMonthBudgetBreakdown", inMonth},
        {"insights:getUpcomingRecurring", {}},
        {"recurring:getCategoryRecurringLoad", {}},
        {"recurring:listRecurringSeries", {}},
        {"review:getReviewCounts", {}},
        {"transactionQuestions:listOpen", {}},
        {"debts:getDebts", {}},
        {"debts:getDebtSummary", {}},
    };
    // Keeps the answers in the order of the reads, so that index i names the same call in each of
    // the six lists.
    const auto answers = [&](LoopbackMember &who) {
        std::vector<QJsonValue> out;
        for (const auto &r : reads)
            out.push_back(ok(who.query(r.function, r.args), r.function));
        return out;
    };
    // All three members are read before anything is written. What comes back later can then be
    // compared whole, with no need to know the demo's figures.
    const auto ownerBefore = answers(*owner), viewerBefore = answers(*viewer), partnerBefore = answers(*partner);

    QString txn, question, series, debt;
    QString category;
    // Takes the first expense category the owner sees. Both the bill and the transaction use it,
    // so a leak would show in the budget answers as well.
    for (const auto &c : ok(owner->query("categories:getCategories"), "categories").toArray())
        if (category.isEmpty() && c.toObject().value(s("type")).toString() == s("Expense"))
            category = c.toObject().value(s("_id")).toString();
    backend->server().write([&] {
        auto &db = backend->store();
        // Due on the 20th, five days after the tests' today, and confirmed, so it belongs among
        // the upcoming bills and in the monthly load.
        series = db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s("Lighthouse Storage")}, {s("accountId"), hidden},
                                                  {s("categoryId"), category}, {s("amount"), 89.0}, {s("cadence"), s("monthly")},
                                                  {s("dayOfMonth"), 20}, {s("status"), s("confirmed")}});
        // An expense of 4321 is large enough to move any total it is counted in, and its pending
        // status puts it in the review counts.
        txn = db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), hidden}, {s("date"), s("2025-03-14")},
                                            {s("month"), month}, {s("amount"), -4321.0}, {s("type"), s("Expense")},
                                            {s("description"), s("Lighthouse Antiques")}, {s("categoryId"), category},
                                            {s("reviewStatus"), s("pending")}});
        // Open and asked by the partner about the hidden transaction: the list of open questions
        // must leave it out for the others.
        question = db.insert(s("transactionQuestions"), {{s("householdId"), demo}, {s("transactionId"), txn}, {s("askedByUserId"), partnerId},
                                                         {s("askedByName"), s("Jordan")}, {s("status"), s("open")}, {s("createdAt"), 1.0}});
        // Carries the same marker word and is active, so it would show in the debt list and in the
        // debt summary if it leaked.
        debt = db.insert(s("debts"), {{s("householdId"), demo}, {s("name"), s("Lighthouse Card")}, {s("type"), s("Credit Card")},
                                      {s("accountId"), hidden}, {s("originalBalance"), 900.0}, {s("currentBalance"), 800.0},
                                      {s("interestRate"), 19.9}, {s("minimumPayment"), 30.0}, {s("isActive"), true}});
    });

    const auto ownerAfter = answers(*owner), viewerAfter = answers(*viewer), partnerAfter = answers(*partner);
    for (std::size_t i = 0; i < std::size(reads); ++i) {
        EXPECT_EQ(ownerAfter[i], ownerBefore[i]) << "owner: " << reads[i].function;
        EXPECT_EQ(viewerAfter[i], viewerBefore[i]) << "viewer: " << reads[i].function;
        // The check that gives the two above their worth: each read does change for the partner,
        // so an unchanged answer for the others means the rows were held back and not that the
        // read ignores them.
        EXPECT_NE(partnerAfter[i], partnerBefore[i]) << "partner: " << reads[i].function;
    }

    // A transaction the owner may see. Linking it to the hidden bill can then be refused on
    // account of the bill alone.
    const QString visibleTxn = ok(owner->query("transactions:getTransactions", with(page, inMonth)), "ledger")
                                   .toObject().value(s("page")).toArray().first().toObject().value(s("_id")).toString();
    const QJsonObject byTxn{{s("transactionId"), txn}}, byAccount = with(page, {{s("accountId"), hidden}});
    struct Named {
        const char *name;
        LoopbackMember *who;
        bool write;
        const char *function;
        QJsonObject args;
        const char *expected; // a refusal's code, "null", or "answer"
    };
    // Reads of a single record answer null, as for an id that doesn't exist, while rows asked for
    // by account and every write are refused. The three calls by the partner show that the same
    // ids do work for the account's owner.
    const Named named[] = {
        {"its rows", owner.get(), false, "transactions:getTransactions", byAccount, "NOT_FOUND"},
        {"its rows to a viewer", viewer.get(), false, "transactions:getTransactions", byAccount, "NOT_FOUND"},
        {"its rows next door", neighbour.get(), false, "transactions:getTransactions", byAccount, "NOT_FOUND"},
        {"another household's rows", neighbour.get(), false, "transactions:getTransactions",
         with(page, {{s("accountId"), account.value(s("Everyday Checking"))}}), "NOT_FOUND"},
        {"its transaction", owner.get(), false, "transactions:getTransaction", byTxn, "null"},
        {"its transaction to a viewer", viewer.get(), false, "transactions:getTransaction", byTxn, "null"},
        {"its transaction changed", owner.get(), true, "transactions:updateTransaction", with(byTxn, {{s("note"), s("mine?")}}), "NOT_FOUND"},
        {"its transaction deleted", owner.get(), true, "transactions:deleteTransaction", byTxn, "NOT_FOUND"},
        {"its transaction's question", owner.get(), false, "transactionQuestions:getForTransaction", byTxn, "null"},
        {"its question", owner.get(), false, "transactionQuestions:getQuestion", {{s("questionId"), question}}, "null"},
        {"its question answered", owner.get(), true, "transactionQuestions:answerTransactionQuestion",
         {{s("questionId"), question}, {s("answer"), s("no idea")}}, "NOT_FOUND"},
        {"its debt", owner.get(), false, "debts:getDebtById", {{s("debtId"), debt}}, "null"},
        {"its debt paid", owner.get(), true, "debts:recordDebtPayment",
         {{s("debtId"), debt}, {s("amount"), 10.0}, {s("date"), s("2025-03-15")}}, "DEBT_NOT_FOUND"},
        {"its bill linked", owner.get(), true, "recurring:linkTransactionToSeries",
         {{s("transactionId"), visibleTxn}, {s("seriesId"), series}}, "NOT_FOUND"},
        {"its owner's rows", partner.get(), false, "transactions:getTransactions", byAccount, "answer"},
        {"its owner's transaction", partner.get(), false, "transactions:getTransaction", byTxn, "answer"},
        {"its owner's debt", partner.get(), false, "debts:getDebtById", {{s("debtId"), debt}}, "answer"},
    };
    // Taken after the four rows were written, since here it is the named calls that must change
    // nothing.
    const QJsonObject before = snapshot();
    for (const auto &c : named) {
        const auto result = c.write ? c.who->mutate(c.function, c.args) : c.who->query(c.function, c.args);
        const QString expected = s(c.expected);
        // An accepted call is judged by whether its value is null; anything else in the expected
        // column is a refusal's code.
        if (expected == s("null") || expected == s("answer")) {
            ASSERT_TRUE(result && *result) << c.name;
            EXPECT_EQ((*result)->isNull(), expected == s("null")) << c.name;
        } else {
            EXPECT_EQ(refusal(result), expected) << c.name;
        }
    }
    EXPECT_EQ(snapshot(), before);
}

// Deleting an account takes the recurring series paid from it along; one that rows on another
// account still belong to stays for them, ended and naming no account. The bill and budget
// answers go on without it.
TEST_F(AccountFunctionsTest, DeletingAnAccountEndsOrRemovesItsRecurringSeries)
{
    // A new account, so the rows added below are all it has and none of them falls in the closed
    // January.
    const QString gone = addAccount(s("Old Checking"), s("Checking")), kept = account.value(s("Everyday Checking"));
    QString onlyHere, alsoElsewhere, elsewhereRow;
    backend->server().write([&] {
        auto &db = backend->store();
        const auto seriesOn = [&](const char *name, const char *cadence) {
            return db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s(name)}, {s("accountId"), gone},
                                                    {s("amount"), 40.0}, {s("cadence"), s(cadence)}, {s("dayOfMonth"), 20},
                                                    {s("status"), s("confirmed")}});
        };
        // The month is the first seven characters of the day: 2025-02-20 gives 2025-02.
        const auto rowOf = [&](const QString &accountId, const QString &seriesId, const char *day) {
            return db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), accountId}, {s("date"), s(day)},
                                                 {s("month"), s(day).left(7)}, {s("amount"), -40.0}, {s("type"), s("Expense")},
                                                 {s("description"), s("Gym")}, {s("recurringSeriesId"), seriesId}});
        };
        onlyHere = seriesOn("Gym", "monthly");
        // A yearly bill with rows on both accounts, last paid from the old one on 20 March 2024.
        // That makes it due again in March 2025, the month asked for below.
        alsoElsewhere = seriesOn("Club dues", "annual");
        rowOf(gone, onlyHere, "2025-02-20");
        rowOf(gone, alsoElsewhere, "2024-03-20");
        // This row on the account that stays is the reason the series may not be removed with the
        // deleted one.
        elsewhereRow = rowOf(kept, alsoElsewhere, "2025-03-01");
    });

    ASSERT_EQ(refusal(owner->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), gone}})), QString());
    auto &db = backend->store();
    EXPECT_FALSE(db.get(s("recurringSeries"), onlyHere));
    const auto ended = db.get(s("recurringSeries"), alsoElsewhere);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->value(s("status")).toString(), s("ended"));
    EXPECT_FALSE(ended->contains(s("accountId")));
    // The row keeps its series id, and the series is still there to be found, so no reference is
    // left dangling.
    EXPECT_EQ(db.get(s("transactions"), elsewhereRow).value_or(QJsonObject()).value(s("recurringSeriesId")).toString(), alsoElsewhere);

    for (const auto &[function, args] : std::initializer_list<std::pair<const char *, QJsonObject>>{
             {"insights:getUpcomingRecurring", {}},
             {"recurring:listRecurringSeries", {}},
             {"recurring:getCategoryRecurringLoad", {}},
             {"accruals:getAnnualBillContext", {{s("month"), s("2025-03")}}},
             {"analytics:getCurrentMonthBudgetBreakdown", {{s("month"), s("2025-03")}}}}) {
        // Some of these functions answer with an array and others with an object. Going through a
        // variant turns either into text, which is then searched for the deleted account's id
        // anywhere in the answer.
        const QString text = QString::fromUtf8(QJsonDocument::fromVariant(ok(owner->query(function, args), function).toVariant()).toJson());
        EXPECT_FALSE(text.contains(gone)) << function;
    }
    // The ended series still exists as a document, so the list of upcoming bills has to leave it
    // out by its status.
    for (const auto &item : ok(owner->query("insights:getUpcomingRecurring"), "upcoming").toObject().value(s("items")).toArray())
        EXPECT_NE(item.toObject().value(s("seriesId")).toString(), alsoElsewhere);
    // Its yearly bill was due this month: an ended series puts nothing aside.
    for (const auto &entry : ok(owner->query("accruals:getAnnualBillContext", {{s("month"), s("2025-03")}}), "annual").toArray())
        EXPECT_NE(entry.toObject().value(s("lumpAmount")).toDouble(), 40.0);
}

// Each range starts where it says, ends on the day asked for and agrees with today's totals;
// "ALL" starts at the earliest evidence, and an account opened later is left out until then.
TEST_F(AccountFunctionsTest, NetWorthRangesCoverWhatTheySay)
{
    // The requested start and the first bucket are kept apart because the data may begin later: a
    // year back from 15 March 2025 is 15 March 2024, but the earliest evidence is from the 16th,
    // so the first bucket is too.
    struct Case {
        const char *range;
        const char *requested;
        const char *first; // no bucket before the earliest evidence
        int minPoints;
    };
    // The minimums follow the length of each range: 7 days from the 9th to the 15th, 90 days in
    // about 13 weeks, 181 days in about 26, and 13 calendar months from March to March.
    const Case cases[] = {{"1W", "2025-03-09", "2025-03-09", 7},   {"1M", "2025-02-15", "2025-02-15", 28},
                          {"3M", "2024-12-15", "2024-12-15", 13},  {"6M", "2024-09-15", "2024-09-15", 26},
                          {"1Y", "2024-03-15", "2024-03-16", 13},  {"ALL", "2024-03-16", "2024-03-16", 13}};
    // Adds up the account list by hand, to have a figure that owes nothing to the net worth
    // function.
    double assets = 0, debts = 0;
    const auto accounts = fixture::decodedReply<std::vector<records::BudgetAccount>>(ok(owner->query("accounts:getAccounts"), "accounts"));
    ASSERT_TRUE(accounts);
    for (const auto &a : *accounts) {
        const double b = a.currentBalance;
        if (a.type == records::AccountType::CreditCard) {
            // The sign means different things. On a synced card -200 is owed and counts as a debt
            // of 200, while +50 is a credit and counts as an asset of 50. On a card kept by hand
            // the size alone counts, so 200 and -200 are both owed.
            const double owed = a.isProviderSynced() ? -b : std::abs(b);
            (owed >= 0 ? debts : assets) += std::abs(owed);
        } else if (a.type == records::AccountType::Loan) {
            // A loan is a debt whichever sign its balance carries.
            debts += std::abs(b);
        } else if (b >= 0) {
            assets += b;
        }
    }
    for (const auto &c : cases) {
        const auto reply = ok(owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s(c.range)}, {s("asOf"), s("2025-03-15")}}), c.range);
        const auto history = fixture::decodedReply<records::NetWorthHistory>(reply);
        ASSERT_TRUE(history) << c.range;
        ASSERT_GE(int(history->points.size()), c.minPoints) << c.range;
        EXPECT_EQ(history->requestedStart, c.requested) << c.range;
        EXPECT_EQ(history->points.front().bucketKey, c.first) << c.range;
        EXPECT_EQ(history->points.back().bucketKey, "2025-03-15") << c.range;
        // The same day for every range, also for those that start long after it: it describes the
        // household's data and not the window.
        EXPECT_EQ(history->earliestEvidence, std::optional<records::Text>("2024-03-16")) << c.range;
        // Bucket keys are ISO days, so comparing them as text compares them as dates. Strictly
        // rising also means that no day appears twice.
        for (std::size_t i = 1; i < history->points.size(); ++i)
            EXPECT_LT(history->points[i - 1].bucketKey, history->points[i].bucketKey) << c.range;
        // Labels in English whatever the locale: the month and year for months, else the day.
        const bool monthly = c.range == std::string_view("1Y") || c.range == std::string_view("ALL");
        for (const auto &p : history->points)
            EXPECT_EQ(QString::fromStdString(p.label),
                      QLocale(QLocale::English).toString(QDate::fromString(QString::fromStdString(p.bucketKey), Qt::ISODate),
                                                         monthly ? s("MMM yyyy") : s("MMM d")))
                << c.range << " " << p.bucketKey;
        ASSERT_TRUE(history->points.back().netWorth) << c.range;
        // Allows one cent of rounding and a little slack for the floating-point sum.
        EXPECT_NEAR(*history->points.back().netWorth, assets - debts, 0.011) << c.range << ": the header's figure";
    }
    // Kids' Savings opened on 15 October: before then the full figure is missing.
    const auto year = *fixture::decodedReply<records::NetWorthHistory>(
        ok(owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s("1Y")}, {s("asOf"), s("2025-03-15")}}), "1Y"));
    EXPECT_EQ(year.excludedAccountNames, std::vector<records::Text>{"Kids' Savings"});
    const auto &early = year.points.front();
    // Where an account is missing, the full figure is left empty so that it can't be taken for a
    // real total; the sum of the accounts that are known stands in a field of its own.
    EXPECT_FALSE(early.netWorth);
    EXPECT_TRUE(early.availableNetWorth);
    EXPECT_EQ(early.coverage, "partial");
    EXPECT_EQ(early.missingAccountNames, std::vector<records::Text>{"Kids' Savings"});
    // The year is in months, and the account opened in the middle of October, so the bucket that
    // ends on the 31st is the first to have every account.
    EXPECT_EQ(year.firstCompleteBucketKey, std::optional<records::Text>("2024-10-31"));
    // A range the trend of one account accepts, as a later test shows, but the net worth does not.
    EXPECT_EQ(refusal(owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s("YTD")}, {s("asOf"), s("2025-03-15")}})),
              s("INVALID_RANGE"));
    // Has the form of a date but is no day of any year.
    EXPECT_EQ(refusal(owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s("1M")}, {s("asOf"), s("2025-02-30")}})),
              s("INVALID_DATE"));
}

// The net worth is written as text by hand: it reads back to the very text the server writes for
// any answer (keys in their order, numbers and names written alike), for each range and member,
// with a name that needs escaping among the accounts it leaves out.
TEST_F(AccountFunctionsTest, NetWorthTextIsWhatTheWriterWrites)
{
    // The name holds quotes, a backslash, a letter outside ASCII and a character outside the basic
    // plane, each of which a writer of JSON text can get wrong. The account has no rows or values,
    // so it lands in the list of names left out.
    addAccount(s("The \"Ōak\" \\ tree \U0001F333"), s("Savings"));
    for (const QString &user : {s("owner1"), partnerId}) {
        for (const char *range : {"1W", "1M", "3M", "6M", "1Y", "ALL"}) {
            // Today's answer and one for a day in the past, where fewer months and accounts have
            // data.
            for (const char *asOf : {"2025-03-15", "2024-06-30"}) {
                // Calls the function inside the process, without a connection, because the text
                // itself is under test and a client would hand over parsed values.
                CallContext ctx{backend->store(), backend->tokens(), Identity{user, 0}, {}, {}, 0};
                const QJsonObject args{{s("range"), s(range)}, {s("asOf"), s(asOf)}};
                const auto text = backend->functions().callText(FunctionKind::Query, s("netWorthHistory:getNetWorthHistory"),
                                                                 QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), ctx);
                ASSERT_TRUE(text) << range << " " << asOf;
                const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
                ASSERT_TRUE(read.isObject()) << range << " " << asOf;
                // Parses the text and writes it again with the server's own writer. Equal text
                // means the same order of keys and the same form of numbers and escapes, not
                // merely the same meaning.
                EXPECT_EQ(jsonText(read.object()), *text) << range << " " << asOf;
                // Makes sure that the difficult name really is in the text, as the comparison
                // above would also pass without it.
                EXPECT_TRUE(read.object().value(s("excludedAccountNames")).toArray().contains(s("The \"Ōak\" \\ tree \U0001F333")));
            }
        }
    }
}

// Each account's line in the net worth is the account's own trend, point for point, whether it
// follows recorded values (the home) or only its rows, for the owner and for the partner, each
// with their own private account.
TEST_F(AccountFunctionsTest, NetWorthSeriesAreTheAccountsOwnTrends)
{
    for (LoopbackMember *who : {owner.get(), partner.get()}) {
        for (const char *range : {"1W", "1M", "3M"}) {
            const auto history =
                ok(who->query("netWorthHistory:getNetWorthHistory", {{s("range"), s(range)}, {s("asOf"), s("2025-03-15")}}), range);
            const QJsonArray series = history.toObject().value(s("accountSeries")).toArray();
            // Without a minimum, an empty list would let the loop below pass with nothing
            // compared.
            ASSERT_GE(series.size(), 10) << range;
            for (const auto &line : series) {
                const QString id = line.toObject().value(s("accountId")).toString();
                const auto trend = ok(who->query("accounts:getAccountDetailTrend", {{s("accountId"), id}, {s("range"), s(range)}}), range);
                // Compares the points as whole arrays, so the buckets, their number and their
                // balances must all agree, with no tolerance.
                EXPECT_EQ(line.toObject().value(s("points")), trend.toObject().value(s("points"))) << range << " " << id.toStdString();
            }
        }
    }
}

// An amount that is not whole cents leaves the kept sums aside: the summed accounts are added up
// per bucket and one with recorded values (the home) is followed day by day. Each line is still
// the account's own trend, and the last bucket counts every account.
TEST_F(AccountFunctionsTest, NetWorthOfAmountsNotInWholeCentsIsStillEachAccountsTrend)
{
    backend->server().write([&] {
        // Two rows with half a cent in them. For the three ranges the one in November lies before
        // the window, which starts on 15 December at the earliest, and so is part of the opening
        // sum; the one of 10 March falls inside all three, the week starting on the 9th.
        for (const char *day : {"2024-11-20", "2025-03-10"})
            backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), account.value(s("Everyday Checking"))},
                                                        {s("date"), s(day)}, {s("month"), s(day).left(7)}, {s("amount"), -10.005},
                                                        {s("description"), s("Kiosk")}});
    });
    for (const char *range : {"1W", "1M", "3M"}) {
        const QJsonObject history =
            ok(owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s(range)}, {s("asOf"), s("2025-03-15")}}), range).toObject();
        const QJsonArray series = history.value(s("accountSeries")).toArray();
        ASSERT_GE(series.size(), 10) << range;
        for (const auto &line : series) {
            const QString id = line.toObject().value(s("accountId")).toString();
            const auto trend = ok(owner->query("accounts:getAccountDetailTrend", {{s("accountId"), id}, {s("range"), s(range)}}), range);
            EXPECT_EQ(line.toObject().value(s("points")), trend.toObject().value(s("points"))) << range << " " << id.toStdString();
        }
        const QJsonArray points = history.value(s("points")).toArray();
        ASSERT_FALSE(points.isEmpty()) << range;
        // The last bucket must be complete: an account may not drop out of the total because its
        // amounts aren't in whole cents.
        EXPECT_EQ(points.last().toObject().value(s("coverage")).toString(), s("complete")) << range;
    }
}

// Recorded values: real days up to today, finite amounts within bounds, at most 2,000 an account,
// and an asset keeps its last one.
TEST_F(AccountFunctionsTest, RecordedValuesKeepToTheirRules)
{
    // Has exactly one value, on 1 January 2019. That is the one an asset may not lose.
    const QString lone = addAccount(s("Boat"), s("Asset"));
    const QString only = addValues(lone, 1);
    const QString full = addAccount(s("Art"), s("Asset"));
    // Fills the account to the limit, so that the next value is the first one too many.
    addValues(full, 2000);
    // Takes any JSON value as the amount, which lets the test further down pass one that is not
    // finite.
    const auto record = [](const QString &id, const QJsonValue &value, const QString &date) {
        return QJsonObject{{s("accountId"), id}, {s("value"), value}, {s("date"), date}};
    };
    struct Case {
        const char *name;
        bool mutation;
        const char *function;
        QJsonObject args;
        const char *code; // "" : accepted
    };
    // Each refused call sits just past its limit: the day after today, the 29th of February in a
    // year without one, the 2,001st value. The accepted one has to come last, because it gives the
    // lone account a second value and the first case depends on there being one.
    const Case cases[] = {
        {"an asset's last value", true, "accountValues:deleteAccountValue", {{s("valueId"), only}}, "LAST_VALUE"},
        {"a 2,001st value", true, "accountValues:recordAccountValue", record(full, 5.0, s("2025-03-01")), "TOO_MANY_VALUES"},
        {"a day after today", true, "accountValues:recordAccountValue", record(lone, 5.0, s("2025-03-16")), "FUTURE_DATE"},
        {"a day that is none", true, "accountValues:recordAccountValue", record(lone, 5.0, s("2025-02-29")), "INVALID_DATE"},
        {"more than a trillion", true, "accountValues:recordAccountValue", record(lone, 1.5e12, s("2025-03-01")), "INVALID_VALUE"},
        {"a value for a checking account", true, "accountValues:recordAccountValue",
         record(account.value(s("Everyday Checking")), 5.0, s("2025-03-01")), "NOT_VALUED"},
        {"today's value", true, "accountValues:recordAccountValue", record(lone, 7.5, s("2025-03-15")), ""},
    };
    for (const auto &c : cases) {
        // Taken anew for each case, as the last one does write.
        const QJsonObject before = snapshot();
        const auto result = owner->mutate(c.function, c.args);
        EXPECT_EQ(refusal(result), s(c.code)) << c.name;
        // An empty code marks the case that is meant to be accepted, where the tables may change.
        if (*c.code) {
            EXPECT_EQ(snapshot(), before) << c.name;
        }
    }
    // A number that is not finite never reaches the account.
    const QJsonObject before = snapshot();
    // JSON has no infinity, so the number can't arrive as one. The fallback is a result that holds
    // a value, so getting no answer fails the check as surely as being accepted would.
    EXPECT_FALSE(owner->mutate("accountValues:recordAccountValue", record(lone, std::numeric_limits<double>::infinity(), s("2025-03-01")))
                     .value_or(LoopbackMember::Result(QJsonValue(1))));
    EXPECT_EQ(snapshot(), before);

    const QJsonArray values = ok(owner->query("accountValues:listAccountValues", {{s("accountId"), lone}}), "values").toArray();
    // The value of 2019 and today's. None of the refused calls left one behind.
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values.first().toObject().value(s("date")).toString(), s("2025-03-15")) << "newest first";
    // The same id that was refused as the last value is accepted now, so the rule goes by how many
    // there are at the time and not by which one it is.
    EXPECT_EQ(refusal(owner->mutate("accountValues:deleteAccountValue", {{s("valueId"), only}})), QString())
        << "not the last any more";
    // Still exactly at the limit after the refused attempt.
    EXPECT_EQ(ok(owner->query("accountValues:listAccountValues", {{s("accountId"), full}}), "full").toArray().size(), 2000);
}

// A live value list follows each write: a new day, today's value replaced, a value deleted.
TEST_F(AccountFunctionsTest, ALiveValueListFollowsEveryWrite)
{
    const QString boat = addAccount(s("Boat"), s("Asset"));
    addValues(boat, 2);
    // Every list the server pushes, in order. It is declared before the subscription that fills it
    // and so outlives it when the test ends.
    std::vector<QJsonArray> pushed;
    QObject context;
    // Subscribes through the member's own client. The parser turns each pushed text into an array,
    // and the handler appends it.
    auto live = owner->client->subscribe<QJsonArray>(
        "accountValues:listAccountValues", QJsonDocument(QJsonObject{{s("accountId"), boat}}).toJson(QJsonDocument::Compact).toStdString(),
        [](std::string_view json) -> Expected<QJsonArray, std::string> {
            return QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).array();
        },
        &context, [&](Expected<QJsonArray, realtime::ClientError> v) {
            // Errors are not kept, so a failing subscription shows as a wait below that runs out.
            if (v)
                pushed.push_back(*v);
        });
    // The first push is the state at the time of subscribing. Once it is there the later helpers
    // may read the last element.
    ASSERT_TRUE(LoopbackMember::wait([&] { return pushed.size() == 1; }));
    // The list comes newest first, so the first entry of the latest push is today's value once
    // there is one.
    const auto newest = [&] { return pushed.back().first().toObject(); };
    const auto record = [&](double value) {
        return owner->mutate("accountValues:recordAccountValue", {{s("accountId"), boat}, {s("value"), value}, {s("date"), s("2025-03-15")}});
    };

    EXPECT_EQ(refusal(record(100)), QString());
    // Waits for the value itself and not for a certain number of pushes, so it doesn't matter how
    // many the server sends for one write.
    ASSERT_TRUE(LoopbackMember::wait([&] { return newest().value(s("value")).toDouble() == 100; })) << "a new day";
    EXPECT_EQ(pushed.back().size(), 3);
    // The same account and day again. The list stays at three entries: two from the start and one
    // for today, now worth 150 instead of 100.
    EXPECT_EQ(refusal(record(150)), QString());
    ASSERT_TRUE(LoopbackMember::wait([&] { return newest().value(s("value")).toDouble() == 150; })) << "today's value replaced";
    EXPECT_EQ(pushed.back().size(), 3);
    // The id is read from the latest push, so it is the id of the value as replaced. After the
    // delete the two from the start remain.
    EXPECT_EQ(refusal(owner->mutate("accountValues:deleteAccountValue", {{s("valueId"), newest().value(s("_id")).toString()}})), QString());
    ASSERT_TRUE(LoopbackMember::wait([&] { return pushed.back().size() == 2; })) << "a value deleted";
}

// Finishing a link's setup: one decision for each waiting account, each target linkable and
// taken once; a good set links and creates, and nothing waits any more.
TEST_F(AccountFunctionsTest, FinishingASetupTakesOneDecisionEachAndEachTargetOnce)
{
    const QString harbor = item.value(s("ins_harbor")), checking = account.value(s("Everyday Checking"));
    const QJsonObject setup = ok(owner->query("plaid:getPendingAccountSetup", {{s("itemId"), harbor}}), "setup").toObject();
    const QJsonArray pending = setup.value(s("accounts")).toArray();
    ASSERT_EQ(pending.size(), 2);
    // The waiting checking account ends in the same digits as the household's own, and that match
    // must be offered first.
    const QJsonObject matched = pending.at(0).toObject();
    EXPECT_EQ(matched.value(s("candidates")).toArray().first().toObject(),
              (QJsonObject{{s("accountId"), checking}, {s("matchedOnLast4"), true}}));
    // The other link has no account with the same digits. Candidates may still be offered, but
    // none of them may claim such a match.
    const QJsonObject noMatch =
        ok(owner->query("plaid:getPendingAccountSetup", {{s("itemId"), item.value(s("ins_northwind"))}}), "northwind").toObject();
    for (const auto &c : noMatch.value(s("accounts")).toArray().first().toObject().value(s("candidates")).toArray())
        EXPECT_FALSE(c.toObject().value(s("matchedOnLast4")).toBool());

    // A decision without a target asks for a new account; with one it links the waiting account to
    // an account that is already there.
    const auto decide = [](const char *external, const QString &target = {}) {
        QJsonObject d{{s("externalAccountId"), s(external)}};
        if (!target.isEmpty())
            d.insert(s("linkToAccountId"), target);
        return d;
    };
    const auto finish = [&](const QJsonArray &decisions) {
        return refusal(owner->act("plaid:finalizeAccountSetup", {{s("itemId"), harbor}, {s("decisions"), decisions}}));
    };
    struct Case {
        const char *name;
        QJsonArray decisions;
        const char *code;
    };
    // The checks concern the set as a whole: each waiting account of this link exactly once, no
    // account of another link, and no target used twice. Replacing one of the two by another
    // link's account keeps the count at two and must still be refused. A target that is already
    // synced can't take a second source.
    const Case cases[] = {
        {"one target for both", {decide("hb-pending-checking", checking), decide("hb-pending-cd", checking)}, "DUPLICATE_TARGET"},
        {"one account left out", {decide("hb-pending-checking", checking)}, "INVALID_DECISIONS"},
        {"one account twice", {decide("hb-pending-checking"), decide("hb-pending-checking"), decide("hb-pending-cd")}, "INVALID_DECISIONS"},
        {"an account of another link", {decide("hb-pending-checking"), decide("nw-pending-business")}, "INVALID_DECISIONS"},
        {"a synced target", {decide("hb-pending-checking", account.value(s("Rainy Day Savings"))), decide("hb-pending-cd")}, "NOT_LINKABLE"},
    };
    // Taken before the refused sets. The pending accounts are part of it, so a set applied halfway
    // would show.
    const QJsonObject before = snapshot();
    for (const auto &c : cases)
        EXPECT_EQ(finish(c.decisions), s(c.code)) << c.name;
    EXPECT_EQ(snapshot(), before);

    // Both kinds of decision in one go: the checking account is linked to the one that exists and
    // the deposit becomes a new account.
    ASSERT_EQ(finish({decide("hb-pending-checking", checking), decide("hb-pending-cd")}), QString());
    EXPECT_EQ(backend->store().get(s("accounts"), checking)->value(s("externalConnectionId")).toString(), harbor);
    // Null and not an empty list: with nothing waiting there is no setup to show.
    EXPECT_TRUE(ok(owner->query("plaid:getPendingAccountSetup", {{s("itemId"), harbor}}), "after").isNull());
    bool created = false;
    // The new account takes the name the bank gave.
    for (const auto &a : ok(owner->query("accounts:getAccounts"), "accounts").toArray())
        created |= a.toObject().value(s("name")).toString() == s("HARBOR 12-MONTH CD");
    EXPECT_TRUE(created);
}

// Deleting an account takes its transactions and values; the other side of each transfer stays
// in its account, no longer tied to the deleted one.
TEST_F(AccountFunctionsTest, DeletingAnAccountKeepsTheOtherSideOfItsTransfers)
{
    // The savings account has rows in January 2025, so its deletion is refused until that month is
    // open again.
    reopenClosedMonths();
    const QString savings = account.value(s("Rainy Day Savings")), checking = account.value(s("Everyday Checking"));
    std::vector<QString> otherSides;
    // Collected before the deletion, because the links that lead to the other sides are part of
    // the rows about to go.
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, savings)))
        if (const QString other = t.value(s("linkedTransactionId")).toString(); !other.isEmpty())
            otherSides.push_back(other);
    // Without a transfer in the demo the loop at the end would check nothing.
    ASSERT_FALSE(otherSides.empty());
    EXPECT_GT(ok(owner->query("accounts:getAccountTransactionCount", {{s("accountId"), savings}}), "count").toDouble(), 0);

    ASSERT_EQ(refusal(owner->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), savings}})), QString());
    EXPECT_FALSE(backend->store().get(s("accounts"), savings));
    EXPECT_EQ(backend->store().count(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, savings)), 0);
    for (const auto &id : otherSides) {
        const auto kept = backend->store().get(s("transactions"), id);
        ASSERT_TRUE(kept) << id.toStdString();
        // Being there isn't enough: the row must still be in the checking account, so that
        // account's balance keeps the transfer.
        EXPECT_EQ(kept->value(s("accountId")).toString(), checking);
        // Both references are cleared. Left in place, they would name a row and an account that no
        // longer exist.
        EXPECT_FALSE(kept->contains(s("linkedTransactionId")));
        EXPECT_FALSE(kept->contains(s("transferAccountId")));
    }
    EXPECT_EQ(refusal(owner->query("accounts:getAccountTransactionCount", {{s("accountId"), savings}})), s("NOT_FOUND"));
}

// Rows that name a deleted account only as a transfer's other account, in any member's account,
// stand unlinked; a debt on a shared account ends and names it no more, while one on a private
// account goes with its payments, as it must show to no one else.
TEST_F(AccountFunctionsTest, DeletingAnAccountUnlinksTheRowsNamingItAndEndsItsDebts)
{
    reopenClosedMonths();
    const QString savings = account.value(s("Rainy Day Savings")), mine = account.value(s("Personal Savings"));
    QString byHand, onHidden, sharedDebt, privateDebt, payment;
    backend->server().write([&] {
        auto &db = backend->store();
        // Names the savings account as the other side without a linked transaction. The deletion
        // can't reach such a row by following its own transactions' links and has to look for it.
        const auto row = [&](const QString &in) {
            return db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), in}, {s("date"), s("2025-03-10")},
                                                 {s("month"), s("2025-03")}, {s("amount"), -50.0}, {s("type"), s("Transfer")},
                                                 {s("isTransfer"), true}, {s("transferAccountId"), savings}, {s("description"), s("To savings")}});
        };
        byHand = row(account.value(s("Everyday Checking")));
        // The row is on an account the owner, who makes the deletion, is not allowed to see. It
        // has to be unlinked all the same.
        onHidden = row(account.value(s("Jordan's Checking")));
        const auto debt = [&](const QString &on) {
            return db.insert(s("debts"), {{s("householdId"), demo}, {s("name"), s("Card")}, {s("type"), s("Credit Card")}, {s("accountId"), on},
                                          {s("originalBalance"), 900.0}, {s("currentBalance"), 800.0}, {s("interestRate"), 19.9},
                                          {s("minimumPayment"), 30.0}, {s("isActive"), true}});
        };
        // Two debts alike but for their account: one on the shared savings, one on the owner's
        // private savings. The account's visibility decides what becomes of each.
        sharedDebt = debt(savings);
        privateDebt = debt(mine);
        payment = db.insert(s("debtPayments"), {{s("householdId"), demo}, {s("debtId"), privateDebt}, {s("amount"), 10.0}, {s("date"), s("2025-03-01")}});
    });

    ASSERT_EQ(refusal(owner->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), savings}})), QString());
    for (const QString &id : {byHand, onHidden}) {
        const auto kept = backend->store().get(s("transactions"), id);
        ASSERT_TRUE(kept) << id.toStdString();
        // The row itself stays where it was, in both accounts; just the reference is gone.
        EXPECT_FALSE(kept->contains(s("transferAccountId"))) << id.toStdString();
    }
    const auto ended = backend->store().get(s("debts"), sharedDebt);
    ASSERT_TRUE(ended);
    // Kept as an inactive debt without an account, so the household still has its record.
    EXPECT_FALSE(ended->value(s("isActive")).toBool());
    EXPECT_FALSE(ended->contains(s("accountId")));

    // The second deletion takes the private account. Its debt is removed with the payment recorded
    // on it, as a payment left alone would point at no debt.
    ASSERT_EQ(refusal(owner->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), mine}})), QString());
    EXPECT_FALSE(backend->store().get(s("debts"), privateDebt));
    EXPECT_FALSE(backend->store().get(s("debtPayments"), payment));
}

// Deleting an account changes no row of a closed month: neither its own rows nor a row of
// another account, any member's, that names it. Refused as a whole, naming the month.
TEST_F(AccountFunctionsTest, DeletingAnAccountTouchingAClosedMonthIsRefusedNamingIt)
{
    // Writes one side of a transfer, with the month taken from the day, so that 2025-01-20 falls
    // in the closed 2025-01.
    const auto transferTo = [&](const QString &from, const QString &to, const char *day) {
        backend->server().write([&] {
            backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), from}, {s("date"), s(day)},
                                                        {s("month"), s(day).left(7)}, {s("amount"), -50.0}, {s("type"), s("Transfer")},
                                                        {s("isTransfer"), true}, {s("transferAccountId"), to}, {s("description"), s("Moved")}});
        });
    };
    struct Case {
        const char *name;
        // A function and not an id, because two of the cases first have to write their account and
        // row, and must do so just before their own turn.
        std::function<QString()> account;
    };
    const Case cases[] = {
        {"its own rows", [&] { return account.value(s("Rainy Day Savings")); }},
        {"a row naming it on a shared account", [&] {
             // The new account has no rows of its own. What is left to refuse the deletion is the
             // row on the checking account, which would have to change in a closed month.
             const QString fresh = addAccount(s("Fresh Savings"), s("Savings"));
             transferTo(account.value(s("Everyday Checking")), fresh, "2025-01-20");
             return fresh;
         }},
        {"a row naming it on a partner's private account", [&] {
             const QString fresh = addAccount(s("Another Savings"), s("Savings"));
             // The same through an account the owner can't see. The refusal has to hold there as
             // well.
             transferTo(account.value(s("Jordan's Checking")), fresh, "2025-01-21");
             return fresh;
         }},
    };
    for (const auto &c : cases) {
        // Runs the case's own setup first and takes the snapshot after it, so the comparison
        // covers the refused call alone.
        const QString id = c.account();
        const QJsonObject before = snapshot();
        const auto refused = owner->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), id}});
        EXPECT_EQ(refusal(refused), s("MONTH_CLOSED")) << c.name;
        // The sentence is the same for all three cases. In the third it therefore tells the owner
        // nothing about the partner's private row.
        EXPECT_EQ(LoopbackMember::refusalSentence(refused), s("January 2025 is closed, so this account and its history stay.")) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
    }
    // The viewer is refused for the role, the neighbour finds no account.
    EXPECT_EQ(refusal(viewer->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), account.value(s("Rainy Day Savings"))}})), s("FORBIDDEN"));
    // The account has rows in the closed month, yet the neighbour is not told of it: whether the
    // account may be seen is settled first.
    EXPECT_EQ(refusal(neighbour->mutate("accounts:deleteAccountAndHistory", {{s("accountId"), account.value(s("Rainy Day Savings"))}})), s("NOT_FOUND"));
}

// The demo household shows every trust state; only who made a broken link may reconnect it.
TEST_F(AccountFunctionsTest, TrustStatesAreRealAndReconnectIsForWhoLinked)
{
    // Maps each account's id to its state, so that the same account can be looked up for both
    // members.
    const auto states = [&](LoopbackMember &who) {
        std::map<std::string, records::AccountTrustState> out;
        const auto list = fixture::decodedReply<std::vector<records::AccountTrustState>>(ok(who.query("accountTrust:getAccountTrustStates"), "trust"));
        // A reply that doesn't decode gives an empty map here, which the comparison of the states
        // below then reports.
        for (const auto &t : list.value_or(std::vector<records::AccountTrustState>()))
            out[t.accountId.str()] = t;
        return out;
    };
    const auto mine = states(*owner), theirs = states(*partner);
    std::set<std::string> seen;
    for (const auto &[id, t] : mine)
        seen.insert(t.state);
    // Compared as a whole set, so both a state the demo no longer shows and one that is new to it
    // fail the test.
    EXPECT_EQ(seen, (std::set<std::string>{"reconciled", "matches", "syncing", "bank_balance", "statement_balance",
                                           "needs_confirmation", "drifted", "connection_issue"}));
    const std::string broken = account.value(s("Index Fund Brokerage")).toStdString();
    EXPECT_EQ(mine.at(broken).state, "connection_issue");
    EXPECT_EQ(mine.at(broken).connectionItemId, std::optional<records::Text>(item.value(s("ins_evergreen")).toStdString()));
    // The owner is told that the link is broken and which one it is, but not offered to mend it;
    // the partner, who made it, is. The value is set to false and not left out.
    EXPECT_EQ(mine.at(broken).canReconnect, std::optional<bool>(false));
    EXPECT_EQ(theirs.at(broken).canReconnect, std::optional<bool>(true));
    const auto &drifted = mine.at(account.value(s("Harbor Money Market")).toStdString());
    // Signed, so it also says in which direction the account has drifted.
    EXPECT_EQ(drifted.driftAmount, std::optional<double>(-42.35));
    EXPECT_EQ(mine.at(account.value(s("Everyday Checking")).toStdString()).lastReconciledMonth, std::optional<records::Text>("2025-01"));
}

// Reads of one account: its trend over each range, its statement, its question, its branding.
TEST_F(AccountFunctionsTest, OneAccountsTrendStatementQuestionAndBranding)
{
    const QString card = account.value(s("Cashback Card"));
    // One account's trend knows six ranges, the year to date among them. Each must give at least
    // two points, enough to draw a line, and end on the tests' today.
    for (const char *range : {"1W", "1M", "3M", "YTD", "1Y", "ALL"}) {
        const auto trend = fixture::decodedReply<records::AccountTrend>(
            ok(owner->query("accounts:getAccountDetailTrend", {{s("accountId"), card}, {s("range"), s(range)}}), range));
        ASSERT_TRUE(trend && trend->points.size() >= 2) << range;
        EXPECT_EQ(trend->points.back().bucketKey, "2025-03-15") << range;
    }
    EXPECT_EQ(refusal(owner->query("accounts:getAccountDetailTrend", {{s("accountId"), card}, {s("range"), s("2Y")}})), s("INVALID_RANGE"));

    // The statement closed on 25 February; the payment of 7 March counts against it.
    const QJsonObject statement = ok(owner->query("cardStatements:getCardStatement", {{s("accountId"), card}}), "statement").toObject();
    EXPECT_EQ(statement.value(s("statementDate")).toString(), s("2025-02-25"));
    // Works the payments out from the ledger: rows from the day after the statement closed, with
    // no last day, of the payment type and positive, as money reaching the card is.
    double paid = 0;
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, card).days(s("2025-02-26"), {})))
        if (t.value(s("type")).toString() == s("Credit Card Payment") && t.value(s("amount")).toDouble() > 0)
            paid += t.value(s("amount")).toDouble();
    ASSERT_GT(paid, 0);
    EXPECT_NEAR(statement.value(s("postedPayments")).toDouble(), paid, 0.001);
    // Payments beyond the statement's balance leave 0 to pay and not a negative amount.
    EXPECT_NEAR(statement.value(s("estimatedRemaining")).toDouble(),
                std::max(0.0, statement.value(s("statementBalance")).toDouble() - paid), 0.011);
    // Its due day against the 15th of March says whether it is overdue.
    const bool pastDue = statement.value(s("dueDate")).toString().left(10) < s("2025-03-15")
        && statement.value(s("estimatedRemaining")).toDouble() >= 0.01;
    // Expects what the stored due day gives, as the demo's own date decides which of the two
    // applies. The fixed dates below then pin down each side.
    EXPECT_EQ(statement.value(s("availability")).toString(), s(pastDue ? "overdue" : "available"));
    // An account that isn't a card has no statement, and the answer is null and not a refusal.
    EXPECT_TRUE(ok(owner->query("cardStatements:getCardStatement", {{s("accountId"), account.value(s("Home"))}}), "no statement").isNull());

    // A due day gone by with some of the statement unpaid is named overdue, from the card's own
    // payments; one still to come, or a statement paid off, is not.
    // The story's card may be paid up; a statement larger than the payments leaves some unpaid.
    const double remaining = 250.0;
    struct DueCase {
        const char *due;
        double balance;
        const char *availability;
    };
    // Set above what has been paid, so that whatever the demo's payments come to, 250 remains
    // open.
    const double balance = paid + remaining;
    // The edge lies between the 14th and the 15th: a payment due today is not overdue yet. The
    // last case is long past its day, but the balance equals what was paid, so nothing is left to
    // be overdue.
    for (const auto &c : {DueCase{"2025-03-14", balance, "overdue"}, DueCase{"2025-03-15", balance, "available"},
                          DueCase{"2025-03-20", balance, "available"}, DueCase{"2025-03-01", paid, "available"}}) {
        backend->store().patch(s("accounts"), card, {{s("providerNextPaymentDueDate"), s(c.due)}, {s("providerStatementBalance"), c.balance}});
        const QJsonObject due = ok(owner->query("cardStatements:getCardStatement", {{s("accountId"), card}}), c.due).toObject();
        EXPECT_EQ(due.value(s("availability")).toString(), s(c.availability)) << c.due;
        EXPECT_EQ(due.value(s("dueDate")).toString(), s(c.due));
        EXPECT_EQ(due.value(s("dueDay")).toString(), s(c.due)) << "the due day as a key, for the app to name";
        // Just the case of the 14th gets here, which is why the sentence can name Mar 14 outright.
        // The amount in it is the remaining 250, written as US currency, and not the whole
        // statement.
        if (std::string_view(c.availability) == "overdue") {
            EXPECT_EQ(due.value(s("availabilityMessage")).toString(),
                      s("The payment was due Mar 14, 2025 and %1 of this statement is still unpaid.")
                          .arg(QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(remaining, s("$"))));
        }
    }

    const QString reserve = account.value(s("Evergreen Cash Reserve"));
    // Compares the entire list, so it also says that no other account is being asked about.
    EXPECT_EQ(ok(owner->query("accounts:getInvestmentQuestions"), "questions").toArray(),
              (QJsonArray{QJsonObject{{s("accountId"), reserve}, {s("name"), s("Evergreen Cash Reserve")},
                                      {s("institution"), s("Evergreen Invest")}, {s("last4"), s("7781")}}}));
    ASSERT_EQ(refusal(owner->mutate("accounts:answerInvestmentQuestion", {{s("accountId"), reserve}, {s("isInvestment"), true}})), QString());
    EXPECT_TRUE(ok(owner->query("accounts:getInvestmentQuestions"), "answered").toArray().isEmpty());
    // Answering yes does more than take the question away: it changes the account's type, which
    // other answers go by.
    EXPECT_EQ(backend->store().get(s("accounts"), reserve)->value(s("type")).toString(), s("Investment"));

    // One id per institution, the one its links carry; our own small logos.
    std::map<std::string, records::InstitutionLogo> logos;
    // Decodes the whole list first, since the lookups by name below would throw on an entry that
    // isn't there.
    const auto list = fixture::decodedReply<std::vector<records::InstitutionLogo>>(ok(owner->query("institutionBranding:listForViewer"), "logos"));
    ASSERT_TRUE(list);
    for (const auto &l : *list)
        logos[l.institutionName.str()] = l;
    EXPECT_EQ(logos.at("Harbor Bank").institutionId, "ins_harbor");
    EXPECT_EQ(logos.at("Evergreen Invest").institutionId, "ins_evergreen");
    EXPECT_EQ(logos.at("Orchard").institutionId, "ins_orchard");
    int withLogo = 0;
    for (const auto &[name, l] : logos)
        if (l.logo) {
            ++withLogo;
            // Decodes the text and looks for the first bytes of a PNG file, so that a logo can't
            // be some other text that happens to be set.
            EXPECT_TRUE(QByteArray::fromBase64(QByteArray::fromStdString(std::string(*l.logo))).startsWith("\x89PNG")) << name;
        }
    // Institutions without a logo are allowed in the list; the count says how many have one.
    EXPECT_EQ(withLogo, 3);
}

} // namespace
} // namespace fenlark::localbackend

namespace fenlark::localbackend {
namespace {

// The balances follow every write of a transaction through the app's own calls (an insert, a
// change of its amount, account or day, a split, a delete, an import and its rollback): each
// account's current balance and its line in the net worth are what its own trend comes to, which
// adds its history up anew. A write on the partner's private account changes none of the owner's
// answers, and the owner's private account none of the partner's.
TEST_F(AccountFunctionsTest, BalancesFollowEveryTransactionWrite)
{
    const QString checking = account.value(s("Everyday Checking")), mine = account.value(s("Personal Savings"));
    const QString home = account.value(s("Home")), hidden = account.value(s("Jordan's Checking"));
    QString category;
    for (const auto &c : ok(owner->query("categories:getCategories"), "categories").toArray())
        if (category.isEmpty() && c.toObject().value(s("type")).toString() == s("Expense"))
            category = c.toObject().value(s("_id")).toString();
    // Strings together the answers that show balances, so that one comparison tells whether
    // anything a member sees has moved. Two ranges are taken, for a change of day may show in one
    // of them alone.
    const auto text = [&](LoopbackMember &who) {
        QString out;
        for (const char *function : {"accounts:getAccounts", "accountTrust:getAccountTrustStates"})
            out += QString::fromUtf8(QJsonDocument(ok(who.query(function), function).toArray()).toJson(QJsonDocument::Compact));
        for (const char *range : {"3M", "1Y"})
            out += QString::fromUtf8(QJsonDocument(ok(who.query("netWorthHistory:getNetWorthHistory", {{s("range"), s(range)}, {s("asOf"), s("2025-03-15")}}),
                                                      range)
                                                       .toObject())
                                         .toJson(QJsonDocument::Compact));
        return out;
    };
    // Compares three ways to the same balance. A line of the net worth must equal the account's
    // own trend point for point, and the trend's last point must equal the current balance in the
    // list. A balance not brought up to date by a write breaks one of the two.
    const auto agree = [&](LoopbackMember &who, const std::string &what) {
        QHash<QString, double> current;
        for (const auto &a : ok(who.query("accounts:getAccounts"), "accounts").toArray())
            current.insert(a.toObject().value(s("_id")).toString(), a.toObject().value(s("currentBalance")).toDouble());
        for (const char *range : {"1M", "3M"}) {
            const auto history =
                ok(who.query("netWorthHistory:getNetWorthHistory", {{s("range"), s(range)}, {s("asOf"), s("2025-03-15")}}), range);
            for (const auto &line : history.toObject().value(s("accountSeries")).toArray()) {
                const QString id = line.toObject().value(s("accountId")).toString();
                const QJsonArray points =
                    ok(who.query("accounts:getAccountDetailTrend", {{s("accountId"), id}, {s("range"), s(range)}}), range).toObject().value(s("points")).toArray();
                EXPECT_EQ(line.toObject().value(s("points")).toArray(), points) << what << " " << range << " " << id.toStdString();
                if (!points.isEmpty()) {
                    // Compared exactly, with no tolerance for rounding.
                    EXPECT_EQ(current.value(id), points.last().toObject().value(s("balance")).toDouble()) << what << " " << id.toStdString();
                }
            }
        }
    };
    QString txn, onHome;
    const auto added = [&](const QString &accountId, double amount, const char *day) {
        return ok(owner->mutate("transactions:addTransaction", {{s("accountId"), accountId}, {s("type"), s("Expense")}, {s("amount"), amount},
                                                                {s("description"), s("Corner shop")}, {s("date"), s(day)}, {s("categoryId"), category}}),
                  "added")
            .toString();
    };
    // Adds the transaction's id to the changed fields, so each step below names just what it
    // changes.
    const auto update = [&](const QString &id, QJsonObject fields) {
        fields.insert(s("transactionId"), id);
        ok(owner->mutate("transactions:updateTransaction", fields), "updated");
    };
    QString importId;
    // A step says what it does, whether the answers have to change, and how to do it. The writing
    // is deferred so that each step starts from what the one before it left.
    struct Step {
        const char *what;
        bool moves; // whether the balances change
        std::function<void()> write;
    };
    // The order is part of the test: the first step sets the transaction's id that the next four
    // and the delete use, and the import sets the id its rollback needs. Moving the row from 10
    // March to 1 December leaves today's balance alone, but changes the balances of the days
    // between. The split has one line for the full -45.5, so the amount stays the same.
    const Step steps[] = {
        {"an insert", true, [&] { txn = added(checking, -30.25, "2025-03-10"); }},
        {"an amount changed", true, [&] { update(txn, {{s("amount"), -45.5}}); }},
        {"another account", true, [&] { backend->server().write([&] { backend->store().patch(s("transactions"), txn, {{s("accountId"), mine}}); }); }},
        {"another day", true, [&] { update(txn, {{s("date"), s("2024-12-01")}}); }},
        {"a split", false, [&] { update(txn, {{s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), category}, {s("amount"), -45.5}}}}}); }},
        // Whether these move the balance depends on the day of the home's latest value.
        {"a row on a valued account", false, [&] { onHome = added(home, -120.0, "2025-03-15"); }},
        {"moved before its value", false, [&] { update(onHome, {{s("date"), s("2019-01-01")}}); }},
        {"a delete", true, [&] { ok(owner->mutate("transactions:deleteTransaction", {{s("transactionId"), txn}}), "deleted"); }},
        {"an import", true, [&] {
             // Announces two rows and keeps the session's id, under which both the import and its
             // rollback run.
             importId = ok(owner->mutate("imports:createImportSession", {{s("importType"), s("transactions")}, {s("fileName"), s("bank.csv")}, {s("totalRows"), 2}}),
                           "session")
                            .toString();
             QJsonArray rows;
             // Two rows, of -1.99 on 1 March and -2.99 on 2 March, which name their account and
             // category by name, as a file from a bank would.
             for (int n : {1, 2})
                 rows.append(QJsonObject{{s("date"), s("2025-03-0%1").arg(n)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                                         {s("amount"), -(n + 0.99)}, {s("category"), s("Groceries")}, {s("description"), s("Corner shop %1").arg(n)}});
             ok(owner->mutate("imports:importTransactions", {{s("importId"), importId}, {s("transactions"), rows}}), "rows");
         }},
        {"its rollback", true, [&] { ok(owner->mutate("imports:rollbackImport", {{s("importId"), importId}}), "rollback"); }},
    };
    QString before = text(*owner), partnerBefore = text(*partner);
    std::vector<QString> seen;
    for (const auto &step : steps) {
        step.write();
        // Both members are checked after every step, as each has a view of the accounts of their
        // own.
        agree(*owner, step.what);
        agree(*partner, step.what);
        const QString now = text(*owner);
        // Steps not marked as moving are left out of this check in either direction. Agreement
        // with the trends, checked above, is still demanded of them.
        if (step.moves) {
            EXPECT_NE(now, before) << step.what;
        }
        // The next step is measured against this one and not against the start; otherwise one
        // early change would make all later ones look as if they had moved something.
        before = now;
        seen.push_back(now);
        partnerBefore = text(*partner);
    }
    // The last three entries are the delete, the import and the rollback, so the third from the
    // end is the state just before the import. The answers must match it to the character.
    EXPECT_EQ(seen.back(), seen[seen.size() - 3]) << "a rollback leaves the answers as they were before the import";
    // On the partner's private account: the partner's answers move, the owner's stay.
    backend->server().write([&] {
        backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), hidden}, {s("date"), s("2025-03-12")},
                                                    {s("amount"), -77.0}, {s("type"), s("Expense")}, {s("description"), s("Lighthouse")}});
    });
    EXPECT_EQ(text(*owner), before);
    // Shows that the row did count somewhere, so the owner's unchanged answers mean it was kept
    // from them.
    EXPECT_NE(text(*partner), partnerBefore);
    agree(*partner, "the partner's private account");
    // The owner's own private account moves the owner's answers alone.
    const QString ownerBefore = text(*owner);
    // Read again, since the partner's answers moved with the row on their private account.
    partnerBefore = text(*partner);
    added(mine, -8.0, "2025-03-13");
    EXPECT_NE(text(*owner), ownerBefore);
    // The mirror of the check above: the partner's lists, totals and trust states all stay as they
    // were when the owner writes to an account of their own.
    EXPECT_EQ(text(*partner), partnerBefore);
}

} // namespace
} // namespace fenlark::localbackend
