// Making a bank link with the embedded backend over loopback, as the demo's owner, its viewer and
// an owner next door: link tokens, the public token a sign-in at a sandbox bank gives, its
// exchange, the history import that follows on the backend's clock, exit reports, accounts
// entered by hand and the phone wallet's connections.
#include "InboxBackendTest.h"

#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/bankconnections/SandboxBanks.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace fenlark::localbackend;
using fixture::LoopbackMember;
using fixture::s;

namespace {

// Takes a bank link through its whole life: a link token, a sign-in that turns it into a public
// token, an exchange that writes the item and its accounts, then a history import in stages. Each
// step needs the result of the one before, and the helpers follow that order. Calls go through
// loopback members, while seeding and checks reach straight into the store. Time is the shared
// `nowMs`, which the store's clock reads; the import moves on when a test calls `step()`, so a
// timed test changes the clock first and steps after.
class BankLinkFunctionsTest : public fixture::InboxBackendTest
{
protected:
    void SetUp() override
    {
        InboxBackendTest::SetUp();
        // The clock captures `this` and reads `nowMs` at each call, so raising the field in a test
        // moves the backend's time at once.
        backend->store().setClock([this] { return double(nowMs); });
        // With automatic running off, the tests advance an import themselves and can look at each
        // stage between two steps.
        backend->bankBackfills().setAutomatic(false);
        backend->bankBackfills().setPacing({0, 0, 0}); // staged waits at zero unless a test paces them
    }

    static QJsonObject web() { return {{s("platform"), s("web")}}; }

    // Passing an `itemId` in `args` asks for an update token for that link instead of one for a
    // new link.
    QString linkToken(LoopbackMember &who, const QJsonObject &args = web())
    {
        return ok(who.act("plaid:createLinkToken", args), "link token").toString();
    }

    // What the link page's sign-in at `bank` gives for that link token ("" for none).
    QString signIn(const QString &link, const char *bank = "ins_lakeside")
    {
        // The lambda fills `token` by reference inside the server's write, so it is read only
        // after `write` returns. A refused sign-in leaves it without a value and comes back as an
        // empty string.
        std::optional<QString> token;
        EXPECT_TRUE(backend->server().write([&] { token = completeLinkSession(backend->store(), link, s(bank), nowMs); }));
        return token.value_or(QString());
    }

    // The duplicate flag is sent only when true, so a plain call also covers the case of an absent
    // argument. The raw result is returned to let tests read a refusal code.
    std::optional<LoopbackMember::Result> exchange(LoopbackMember &who, const QString &publicToken, bool allowDuplicate = false)
    {
        QJsonObject args{{s("publicToken"), publicToken}};
        if (allowDuplicate)
            args.insert(s("allowDuplicateInstitution"), true);
        return who.act("plaid:exchangePublicToken", args);
    }

    // Looks only in the demo household and returns the first match, or an empty string. Once a
    // bank is linked twice, use the item id from the exchange instead.
    QString itemOf(const char *institutionId)
    {
        for (const auto &item : backend->store().select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
            if (item.value(s("institutionId")).toString() == s(institutionId))
                return item.value(s("_id")).toString();
        return {};
    }

    // Asks as the owner, whose household holds the link; the answer is JSON null for a link that
    // has no import.
    QJsonValue progress(const QString &itemId) { return ok(owner->query("bankBackfill:getProgress", {{s("itemId"), itemId}}), "progress"); }

    // Counts without a household filter, so a document written next door shows up too.
    qint64 count(const char *table) { return backend->store().count(DocumentQuery::from(s(table))); }

    // Everything a bank link may write, of both households.
    QJsonObject bankTables()
    {
        // Whole documents are collected rather than counts, so a changed field is noticed as well
        // as an added or removed document.
        QJsonObject out;
        for (const char *table : {"plaidItems", "plaidLinkTokens", "plaidPublicTokens", "plaidPendingAccounts", "accounts",
                                  "bankBackfills", "plaidLinkExits"}) {
            QJsonArray docs;
            for (const auto &d : backend->store().documents(s(table)))
                docs.append(d);
            out.insert(s(table), docs);
        }
        return out;
    }

    // Noon local time. GoogleTest builds a new fixture for each test, so one test's clock changes
    // do not reach the next.
    qint64 nowMs = QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch();
};

TEST_F(BankLinkFunctionsTest, TokensAndLinksNeedAWriterAndUpdateModeWhoLinked)
{
    const QString harbor = itemOf("ins_harbor");
    // The partner made the link whose consent runs out.
    QString partners;
    // Links without a recorded linker are skipped, or an empty user id would pass for the
    // partner's.
    for (const auto &item : backend->store().select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
        if (!item.value(s("connectedByUserId")).toString().isEmpty() && item.value(s("connectedByUserId")).toString() != s("owner1"))
            partners = item.value(s("_id")).toString();
    ASSERT_FALSE(partners.isEmpty());
    const auto withItem = [](const QString &id) { return QJsonObject{{s("platform"), s("web")}, {s("itemId"), id}}; };
    const QJsonObject pending{{s("itemId"), harbor}, {s("decisions"), QJsonArray()}};
    const QJsonObject manual{{s("name"), s("Cash")}, {s("type"), s("Other")}, {s("issuer"), s("")}, {s("last4"), s("")},
                             {s("openingBalance"), 0}, {s("syncProvider"), s("manual")}, {s("visibility"), s("shared")},
                             {s("openingBalanceDate"), s("2025-03-01")}};
    // Taken after the lookups and before the first refused call, as the state that the refusals
    // must leave untouched.
    const auto before = bankTables();
    // Each row names the caller, the function, its arguments and the expected code; `mutation`
    // picks between `mutate` and `act`. The update-token rows separate two rules: a member who did
    // not make the link gets FORBIDDEN, someone from another household NOT_FOUND.
    struct Case {
        const char *name;
        LoopbackMember *who;
        const char *function;
        QJsonObject args;
        bool mutation;
        const char *code;
    } cases[] = {
        {"a viewer's token", viewer.get(), "plaid:createLinkToken", web(), false, "FORBIDDEN"},
        {"a viewer's exchange", viewer.get(), "plaid:exchangePublicToken", {{s("publicToken"), s("public-local-x")}}, false, "FORBIDDEN"},
        {"a viewer's finalize", viewer.get(), "plaid:finalizeAccountSetup", pending, false, "FORBIDDEN"},
        {"a viewer's account", viewer.get(), "accounts:addAccount", manual, true, "FORBIDDEN"},
        {"another's update token", owner.get(), "plaid:createLinkToken", withItem(partners), false, "FORBIDDEN"},
        {"a neighbour's update token", neighbour.get(), "plaid:createLinkToken", withItem(harbor), false, "NOT_FOUND"},
        {"a neighbour's sync", neighbour.get(), "plaid:requestSync", {{s("itemId"), harbor}}, false, "NOT_FOUND"},
    };
    for (const auto &c : cases) {
        const auto result = c.mutation ? c.who->mutate(c.function, c.args) : c.who->act(c.function, c.args);
        EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
    }
    // This comparison has to come before the tokens granted below, since those may write documents
    // of their own.
    EXPECT_EQ(bankTables(), before) << "nothing written";
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->query("bankBackfill:getProgress", {{s("itemId"), harbor}})), s("NOT_FOUND"));

    // Who linked it gets an update token; tokens are random and never the same twice.
    const QString update = linkToken(*owner, withItem(harbor)), fresh = linkToken(*owner);
    // The prefix has 11 characters, so more than 40 in all leaves at least 30 for the random part.
    EXPECT_TRUE(fresh.startsWith(s("link-local-")) && fresh.size() > 40) << "a random token";
    EXPECT_NE(update, fresh);
    EXPECT_NE(linkToken(*owner), fresh);
}

TEST_F(BankLinkFunctionsTest, APublicTokenLinksOnceForItsSignerAndHousehold)
{
    const QString ownersLink = linkToken(*owner), neighboursLink = linkToken(*neighbour);
    EXPECT_TRUE(signIn(s("link-local-unknown")).isEmpty());
    // The refused bank does not use up the session: the same link token signs in on the next line.
    EXPECT_TRUE(signIn(ownersLink, "ins_unknown_bank").isEmpty()) << "only the page's banks sign in";
    const QString ownersToken = signIn(ownersLink), neighboursToken = signIn(neighboursLink);
    ASSERT_FALSE(ownersToken.isEmpty());
    EXPECT_TRUE(signIn(ownersLink).isEmpty()) << "a link token opens one session";

    // Counted over both households, so a link made on either side by one of the three refused
    // exchanges would show.
    const qint64 items = count("plaidItems");
    EXPECT_EQ(LoopbackMember::refusalCode(exchange(*owner, neighboursToken)), s("INVALID_PUBLIC_TOKEN")) << "a neighbour's";
    // The neighbour's failed attempt does not spend the token either; the owner links with it
    // below.
    EXPECT_EQ(LoopbackMember::refusalCode(exchange(*neighbour, ownersToken)), s("INVALID_PUBLIC_TOKEN")) << "the owner's, next door";
    EXPECT_EQ(LoopbackMember::refusalCode(exchange(*owner, s("public-local-guess"))), s("INVALID_PUBLIC_TOKEN"));
    EXPECT_EQ(count("plaidItems"), items);

    const auto linked = ok(exchange(*owner, ownersToken), "exchange").toObject();
    EXPECT_EQ(linked.value(s("status")).toString(), s("linked")) << "no Lakeside account matches one kept by hand";
    EXPECT_EQ(LoopbackMember::refusalCode(exchange(*owner, ownersToken)), s("INVALID_PUBLIC_TOKEN")) << "spent";
    const QString itemId = linked.value(s("itemId")).toString();
    // A linked account carries its item's id under the parent key, which is how the accounts of
    // this one link are found.
    const auto accounts = backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo).where(DocumentKey::Parent, itemId));
    // The sandbox bank's own definition gives the expected number, so adding an account there
    // needs no change here.
    EXPECT_EQ(accounts.size(), sandboxBank(s("ins_lakeside"))->accounts.size());
    const auto item = backend->store().get(s("plaidItems"), itemId);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->value(s("connectedByUserId")).toString(), s("owner1"));
    EXPECT_EQ(item->value(s("institutionName")).toString(), s("Lakeside Bank"));

    // Half an hour later a session's token is no longer good.
    const QString late = linkToken(*owner);
    // The token is made before the clock moves. At exactly 1,800,000 ms it is already refused, so
    // the last good moment lies before the half hour.
    nowMs += 30 * 60'000;
    EXPECT_TRUE(signIn(late).isEmpty());
}

TEST_F(BankLinkFunctionsTest, AnotherLinkToALinkedBankIsAskedForThenAllowed)
{
    // Harbor Bank is already among the household's links, so this sign-in succeeds and the
    // exchange is where the duplicate is noticed.
    const QString token = signIn(linkToken(*owner), "ins_harbor");
    const qint64 items = count("plaidItems");
    const auto refused = exchange(*owner, token);
    // An assertion that stops the test, because the next line reads the error and there is none on
    // success.
    ASSERT_EQ(LoopbackMember::refusalCode(refused), s("DUPLICATE_INSTITUTION"));
    // The error's data is JSON text; the bank's name is carried in it beside the code.
    const auto data = QJsonDocument::fromJson(QByteArray::fromStdString(refused->error().data)).object();
    EXPECT_EQ(data.value(s("institutionName")).toString(), s("Harbor Bank"));
    EXPECT_EQ(count("plaidItems"), items) << "nothing written, the token not spent";

    // "Connect anyway" sends the same token again. Its checking account ends like one kept by hand.
    const auto linked = ok(exchange(*owner, token, true), "exchange").toObject();
    EXPECT_EQ(linked.value(s("status")).toString(), s("needs_review"));
    const QString itemId = linked.value(s("itemId")).toString();
    const auto setup = ok(owner->query("plaid:getPendingAccountSetup", {{s("itemId"), itemId}}), "setup").toObject();
    // A missing field reads as an empty array or object along this chain, so a changed shape ends
    // at the assertion below.
    const auto candidates = setup.value(s("accounts")).toArray().first().toObject().value(s("candidates")).toArray();
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_TRUE(candidates.first().toObject().value(s("matchedOnLast4")).toBool());
    // The import already exists at this point but stays in its set-up stage until the accounts are
    // decided on.
    EXPECT_EQ(progress(itemId).toObject().value(s("stage")).toString(), s("setup"));
}

TEST_F(BankLinkFunctionsTest, AHouseholdHasAtMostTwentyFiveLiveLinks)
{
    auto &db = backend->store();
    qint64 live = 0;
    // Whatever is not disconnected counts as live, including links with an error or a consent that
    // is running out.
    for (const auto &item : db.select(DocumentQuery::from(s("plaidItems")).inHousehold(demo)))
        live += item.value(s("status")).toString() != s("disconnected") ? 1 : 0;
    // Names the first link the loop will insert, to be unlinked later. With three live links at
    // the start the loop adds `ins_3` to `ins_24`, which is 22 more and makes 25.
    const QString first = s("ins_%1").arg(live);
    // Written straight to the store, which takes far less than signing in at that many banks.
    for (qint64 n = live; n < 25; ++n)
        db.insert(s("plaidItems"), {{s("householdId"), demo}, {s("institutionId"), s("ins_%1").arg(n)}, {s("status"), s("active")},
                                    {s("connectedByUserId"), s("owner1")}, {s("createdAt"), 1.0}});
    // One disconnected link on top must not count, or the last exchange would still be refused
    // after a single unlink.
    db.insert(s("plaidItems"), {{s("householdId"), demo}, {s("institutionId"), s("ins_gone")}, {s("status"), s("disconnected")},
                                {s("connectedByUserId"), s("owner1")}, {s("createdAt"), 1.0}});
    const QString token = signIn(linkToken(*owner), "ins_ridgeline");
    EXPECT_EQ(LoopbackMember::refusalCode(exchange(*owner, token)), s("TOO_MANY_CONNECTIONS"));
    // Unlinking brings the live links from 25 to 24. The refused token is then sent again and
    // works, so a refusal at the limit does not spend it.
    ASSERT_TRUE(ok(owner->act("plaid:unlinkConnection", {{s("itemId"), itemOf(first.toUtf8().constData())}}), "unlink").isNull());
    EXPECT_EQ(ok(exchange(*owner, token), "the 25th").toObject().value(s("status")).toString(), s("linked"));
}

TEST_F(BankLinkFunctionsTest, TheHistoryComesInStepsOnTheBackendsClock)
{
    // The three waits are, in order, the time in `connecting`, the time before each chunk and the
    // time in `balancing`. The whole import takes 1500 + 8 × 700 + 1500 = 8600 ms on the test's
    // clock.
    backend->bankBackfills().setPacing({1500, 700, 1500});
    EXPECT_TRUE(progress(itemOf("ins_harbor")).isNull()) << "no backfill for a link made before";
    const QString itemId = ok(exchange(*owner, signIn(linkToken(*owner))), "exchange").toObject().value(s("itemId")).toString();
    // Moves the clock, steps once and reads the progress. Even `at(0)` steps, so it also shows
    // that a step without time passing changes nothing early.
    const auto at = [&](qint64 ms) {
        nowMs += ms;
        backend->bankBackfills().step();
        return progress(itemId).toObject();
    };
    EXPECT_EQ(at(0).value(s("stage")).toString(), s("connecting"));
    // One millisecond short of the wait and then the last one: 1499 + 1 = 1500, so both sides of
    // the limit are checked.
    EXPECT_EQ(at(1499).value(s("stage")).toString(), s("connecting"));
    EXPECT_EQ(at(1).value(s("stage")).toString(), s("history"));
    EXPECT_FALSE(at(0).contains(s("earliestDate")));
    // Two years, three months to a chunk, the newest first.
    const char *earliest[] = {"2025-01-01", "2024-10-01", "2024-07-01", "2024-04-01",
                              "2024-01-01", "2023-10-01", "2023-07-01", "2023-04-01"};
    EXPECT_FALSE(at(699).contains(s("earliestDate"))) << "a chunk waits its turn";
    for (const char *day : earliest) {
        // The first chunk has already waited 699 ms and needs 1 more; the others wait the full
        // 700. Comparing pointers works here because `day` is copied from the same array.
        const auto p = at(day == earliest[0] ? 1 : 700);
        EXPECT_EQ(p.value(s("earliestDate")).toString(), s(day));
        // The step that brings the last chunk also changes the stage, so `history` is never seen
        // together with the oldest date.
        EXPECT_EQ(p.value(s("stage")).toString(), s(day == earliest[7] ? "balancing" : "history")) << day;
        EXPECT_EQ(p.value(s("institutionName")).toString(), s("Lakeside Bank"));
        EXPECT_EQ(p.value(s("accountCount")).toDouble(), 3);
    }
    EXPECT_EQ(at(1499).value(s("stage")).toString(), s("balancing"));
    EXPECT_EQ(at(1).value(s("stage")).toString(), s("ready"));
    // Zero means no work is left, which other tests use to end their loops.
    EXPECT_EQ(backend->bankBackfills().step(), 0) << "done";

    // Each account ends on the bank's balance, with its history since its opening day.
    auto &db = backend->store();
    for (const auto &bankAccount : sandboxBank(s("ins_lakeside"))->accounts) {
        const auto found = db.find(s("accounts"), [&](const QJsonObject &a) {
            // An account's external id is the item id, a colon and the bank's key for it, so two
            // links to one bank keep their accounts apart.
            return a.value(s("externalAccountId")).toString() == itemId + u':' + bankAccount.key;
        });
        ASSERT_EQ(found.size(), 1);
        const QJsonObject account = found.first();
        // The opening balance plus each imported amount must reach the bank's balance. Half a cent
        // of tolerance absorbs the rounding of added doubles.
        double sum = account.value(s("openingBalance")).toDouble();
        const auto rows = db.select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Account, account.value(s("_id")).toString()));
        EXPECT_GT(rows.size(), 20) << bankAccount.key.toStdString();
        for (const auto &t : rows) {
            sum += t.value(s("amount")).toDouble();
            // Dates are year-month-day text with fixed widths, so comparing strings orders them by
            // day. The range runs from the opening day to the fixture's today.
            EXPECT_GE(t.value(s("date")).toString(), s("2023-04-01"));
            EXPECT_LE(t.value(s("date")).toString(), s("2025-03-15"));
        }
        EXPECT_NEAR(sum, bankAccount.balance, 0.005) << bankAccount.key.toStdString();
        EXPECT_EQ(account.value(s("openingBalanceDate")).toString(), s("2023-04-01"));
        // A finished import may remove the pending mark or set it to null; both pass.
        EXPECT_FALSE(account.contains(backfill::kHistoryPending) && !account.value(backfill::kHistoryPending).isNull());
    }
}

TEST_F(BankLinkFunctionsTest, ASetUpLinksHistoryWaitsForTheSetUp)
{
    const auto linked = ok(exchange(*owner, signIn(linkToken(*owner), "ins_summit")), "exchange").toObject();
    ASSERT_EQ(linked.value(s("status")).toString(), s("needs_review")) << "the loan ends like the car loan kept by hand";
    const QString itemId = linked.value(s("itemId")).toString();
    // The waits are zero and a minute goes by, so only the missing set-up can be holding the
    // import back.
    nowMs += 60'000;
    backend->bankBackfills().step();
    EXPECT_EQ(progress(itemId).toObject().value(s("stage")).toString(), s("setup"));
    const auto setup = ok(owner->query("plaid:getPendingAccountSetup", {{s("itemId"), itemId}}), "setup").toObject();
    QJsonArray decisions;
    // Each pending account gets a decision with its external id alone, so none is joined to the
    // account it resembles.
    for (const auto &a : setup.value(s("accounts")).toArray())
        decisions.append(QJsonObject{{s("externalAccountId"), a.toObject().value(s("externalAccountId"))}});
    ASSERT_TRUE(ok(owner->act("plaid:finalizeAccountSetup", {{s("itemId"), itemId}, {s("decisions"), decisions}}), "finalize").isNull());
    // Even with zero waits a single step after the set-up stops at `connecting`; the stages are
    // passed one after another.
    backend->bankBackfills().step();
    EXPECT_EQ(progress(itemId).toObject().value(s("stage")).toString(), s("connecting"));
    // With zero waits the import runs to its end without the clock being moved.
    while (backend->bankBackfills().step() > 0)
        ;
    EXPECT_EQ(progress(itemId).toObject().value(s("stage")).toString(), s("ready"));
}

TEST_F(BankLinkFunctionsTest, ARepairedLinkIsActiveAgain)
{
    const QString harbor = itemOf("ins_harbor");
    auto &db = backend->store();
    // Two ways to repair a link: an update session on the bank's page, and a sync request sent
    // after reconnecting.
    for (const bool byPage : {true, false}) {
        // Broken again at the start of each turn, since the first turn leaves the link active and
        // the second would otherwise prove nothing.
        db.patch(s("plaidItems"), harbor, {{s("status"), s("login_required")}, {s("error"), s("ITEM_LOGIN_REQUIRED")}});
        if (byPage) {
            // A sign-in at another bank is none of this link's, and spends nothing.
            const QString session = linkToken(*owner, {{s("platform"), s("web")}, {s("itemId"), harbor}});
            EXPECT_TRUE(signIn(session, "ins_lakeside").isEmpty());
            EXPECT_EQ(db.get(s("plaidItems"), harbor)->value(s("status")).toString(), s("login_required"));
            // Ending an update session at the link's bank repairs it; its public token links nothing.
            const QString token = signIn(session, "ins_harbor");
            ASSERT_FALSE(token.isEmpty());
            // Duplicates are allowed in this call, so the refusal cannot come from the bank being
            // linked already; it is the update session's token that is no good for linking.
            EXPECT_EQ(LoopbackMember::refusalCode(exchange(*owner, token, true)), s("INVALID_PUBLIC_TOKEN"));
        } else {
            const auto sync = ok(owner->act("plaid:requestSync", {{s("itemId"), harbor}, {s("afterReconnect"), true}}), "sync");
            EXPECT_EQ(sync.toObject().value(s("retryAfterMs")).toDouble(), 60000);
        }
        const auto item = db.get(s("plaidItems"), harbor);
        EXPECT_EQ(item->value(s("status")).toString(), s("active")) << byPage;
        // Accepts an error that was removed or set to null, as long as no text is left.
        EXPECT_FALSE(item->value(s("error")).isString()) << byPage;
    }
}

TEST_F(BankLinkFunctionsTest, ExitReportsKeepShortTextsAndTheLastHundred)
{
    // The letter é takes two bytes in UTF-8, so 600 of them are 1200 bytes. A limit of 1024 bytes
    // leaves 512 letters, which the end of the test expects.
    const QJsonObject exit{{s("platform"), s("macos")}, {s("updateMode"), false}, {s("kind"), s("credentials")},
                           {s("errorCode"), s("INVALID_CREDENTIALS")}, {s("errorMessage"), QString(600, QChar(0x00e9))}};
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("plaidLinkDiagnostics:reportLinkExit", exit)), s("FORBIDDEN"));
    // One report more than is kept. Each gets its own second, so there is no doubt which is the
    // oldest.
    for (int n = 0; n < 101; ++n) {
        nowMs += 1000;
        QJsonObject report = exit;
        report.insert(s("requestId"), s("req-%1").arg(n));
        ASSERT_TRUE(ok(owner->mutate("plaidLinkDiagnostics:reportLinkExit", report), "report").isNull());
    }
    const auto kept = backend->store().select(DocumentQuery::from(s("plaidLinkExits")).inHousehold(demo));
    // The viewer's refused report must not be among these, and of the owner's 101 exactly one has
    // made way.
    ASSERT_EQ(kept.size(), 100);
    QStringList requests;
    for (const auto &k : kept)
        requests.append(k.value(s("requestId")).toString());
    EXPECT_FALSE(requests.contains(s("req-0"))) << "the oldest goes";
    EXPECT_TRUE(requests.contains(s("req-100")));
    const QString message = kept.first().value(s("errorMessage")).toString();
    EXPECT_EQ(message, QString(512, QChar(0x00e9))) << "1 KiB, whole characters";
    EXPECT_EQ(kept.first().value(s("errorCode")).toString(), s("INVALID_CREDENTIALS"));
}

TEST_F(BankLinkFunctionsTest, AnAccountEnteredByHandIsCheckedAndKeptAsSent)
{
    // A valid checking account that the cases alter. Name and issuer carry outer whitespace to
    // show that it is trimmed, and the opening day is the fixture's today, the last one accepted:
    // the next day is refused further down.
    const QJsonObject base{{s("name"), s("  Joint Checking\n")}, {s("type"), s("Checking")}, {s("issuer"), s(" Navy Federal ")},
                           {s("last4"), s("1234")}, {s("openingBalance"), -50}, {s("syncProvider"), s("manual")},
                           {s("visibility"), s("shared")}, {s("openingBalanceDate"), s("2025-03-15")}};
    // Works on a copy of `base`, so a case states just what differs and a refusal can be traced to
    // that field.
    const auto with = [&](const QJsonObject &changes, const QStringList &drop = {}) {
        QJsonObject out = base;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            out.insert(it.key(), it.value());
        for (const auto &key : drop)
            out.remove(key);
        return out;
    };
    // An empty `code` means the account is kept; then `kept` lists fields to compare and `absent`
    // the fields that must not be stored at all. Fields in neither list go unchecked, so a new
    // rule needs its field named here.
    struct Case {
        const char *name;
        QJsonObject args;
        const char *code; // "" when it is kept
        QJsonObject kept; // fields the account then has
        QStringList absent = {};
    } cases[] = {
        {"checking", base, "", {{s("name"), s("Joint Checking")}, {s("issuer"), s("Navy Federal")}, {s("openingBalance"), -50}},
         {s("creditLimit"), s("subtype"), s("ownerUserId")}},
        // A card entered by hand has no limit unless one is sent.
        {"a card", with({{s("type"), s("Credit Card")}, {s("openingBalance"), -250}}), "", {{s("openingBalance"), -250}}, {s("creditLimit")}},
        {"a card with a limit", with({{s("type"), s("Credit Card")}, {s("creditLimit"), 5000}}), "", {{s("creditLimit"), 5000}}},
        {"a student loan", with({{s("type"), s("Loan")}, {s("subtype"), s("student")}}), "", {{s("subtype"), s("student")}}},
        {"a loan of no kind", with({{s("type"), s("Loan")}}), "", {{s("type"), s("Loan")}}, {s("subtype")}},
        {"a vehicle", with({{s("type"), s("Asset")}, {s("subtype"), s("vehicle")}, {s("openingBalance"), 15000},
                            {s("ownedSince"), s("2020-05-01")}, {s("purchaseValue"), 18000}}),
         "", {{s("subtype"), s("vehicle")}, {s("issuer"), s("")}, {s("last4"), s("")}}},
        {"private", with({{s("visibility"), s("private")}}), "", {{s("ownerUserId"), s("owner1")}}},
        {"other digits", with({{s("last4"), QString::fromUtf16(u"\u0661\u0662")}}), "", {{s("last4"), QString::fromUtf16(u"\u0661\u0662")}}},
        {"a blank name", with({{s("name"), s(" \n")}}), "INVALID_NAME", {}},
        {"a long name", with({{s("name"), QString(101, u'a')}}), "INVALID_NAME", {}},
        {"a type not offered", with({{s("type"), s("Cash")}}), "INVALID_TYPE", {}},
        {"a checking subtype", with({{s("subtype"), s("home")}}), "INVALID_SUBTYPE", {}},
        {"a loan of an asset's kind", with({{s("type"), s("Loan")}, {s("subtype"), s("home")}}), "INVALID_SUBTYPE", {}},
        {"an asset of no kind", with({{s("type"), s("Asset")}}), "INVALID_SUBTYPE", {}},
        {"five digits", with({{s("last4"), s("12345")}}), "INVALID_LAST4", {}},
        {"a letter", with({{s("last4"), s("12a")}}), "INVALID_LAST4", {}},
        {"a huge amount", with({{s("openingBalance"), 2e12}}), "INVALID_AMOUNT", {}},
        {"a limit on checking", with({{s("creditLimit"), 100}}), "INVALID_AMOUNT", {}},
        {"tomorrow", with({{s("openingBalanceDate"), s("2025-03-16")}}), "INVALID_DATE", {}},
        {"no day", with({{s("openingBalanceDate"), s("15/03/2025")}}), "INVALID_DATE", {}},
        {"a visibility not offered", with({{s("visibility"), s("Private")}}), "INVALID_VISIBILITY", {}},
        {"a synced account", with({{s("syncProvider"), s("plaid")}}), "INVALID_PROVIDER", {}},
        {"a price without a day", with({{s("type"), s("Asset")}, {s("subtype"), s("home")}, {s("purchaseValue"), 1}}), "INVALID_PURCHASE", {}},
        {"bought on its value day", with({{s("type"), s("Asset")}, {s("subtype"), s("home")}, {s("ownedSince"), s("2025-03-15")},
                                          {s("purchaseValue"), 1}}), "INVALID_PURCHASE", {}},
    };
    for (const auto &c : cases) {
        // Counted anew for each case, because accounts kept by earlier ones stay in the store.
        const qint64 accounts = count("accounts"), values = count("accountValues");
        const auto result = owner->mutate("accounts:addAccount", c.args);
        // The first character of an empty C string is the terminator, so this is true only for
        // cases that expect a refusal.
        if (*c.code) {
            EXPECT_EQ(LoopbackMember::refusalCode(result), s(c.code)) << c.name;
            EXPECT_EQ(count("accounts"), accounts) << c.name;
            continue;
        }
        const QString id = ok(result, c.name).toString();
        const auto account = backend->store().get(s("accounts"), id);
        ASSERT_TRUE(account) << c.name;
        EXPECT_EQ(account->value(s("householdId")).toString(), demo);
        for (auto it = c.kept.begin(); it != c.kept.end(); ++it)
            EXPECT_EQ(account->value(it.key()), it.value()) << c.name << " " << it.key().toStdString();
        // The key itself must be missing; a stored null would fail.
        for (const auto &key : c.absent)
            EXPECT_FALSE(account->contains(key)) << c.name << " " << key.toStdString();
        // The vehicle is the one asset that is kept, sent with a purchase price and an opening
        // balance, and it must add two value documents. Accounts of other types add none.
        EXPECT_EQ(count("accountValues") - values, c.args.value(s("type")) == s("Asset") ? 2 : 0) << c.name;
    }
}

TEST_F(BankLinkFunctionsTest, TheWalletCardComesFromAPhoneNeverLive)
{
    const auto mine = ok(owner->query("financeKit:getConnections"), "wallet").toObject();
    // The default is true so that a missing `live` field fails instead of passing for false.
    EXPECT_FALSE(mine.value(s("live")).toBool(true));
    const auto connections = mine.value(s("connections")).toArray();
    ASSERT_EQ(connections.size(), 1);
    const auto connection = connections.first().toObject();
    // Checks the fields and their kinds before single values are read, since a wrong kind would
    // otherwise turn into a default.
    EXPECT_TRUE(fixture::readsAs(connection, {{"connectionId", fixture::kText}, {"userId", fixture::kText}, {"isMine", fixture::kFlag},
                                              {"status", fixture::kText}, {"generation", fixture::kNumber},
                                              {"connectedAt", fixture::kNumber}, {"accounts", fixture::kList}}));
    EXPECT_TRUE(connection.value(s("isMine")).toBool());
    const auto account = connection.value(s("accounts")).toArray().first().toObject();
    EXPECT_EQ(account.value(s("name")).toString(), s("Orchard Cash Card"));
    EXPECT_TRUE(fixture::readsAs(account, {{"accountId", fixture::kText}, {"name", fixture::kText}, {"type", fixture::kText},
                                           {"financeKitAccountId", fixture::kText}, {"isSyncing", fixture::kFlag}}));
    // The viewer gets the same household's connection, but `isMine` follows the caller and not the
    // household.
    EXPECT_FALSE(ok(viewer->query("financeKit:getConnections"), "viewer").toObject().value(s("connections")).toArray().first()
                     .toObject().value(s("isMine")).toBool());
    // Next door the answer is an empty list, not a refusal.
    EXPECT_TRUE(ok(neighbour->query("financeKit:getConnections"), "next door").toObject().value(s("connections")).toArray().isEmpty());
}

} // namespace

// A card a bank link brings in owes what its account shows, not what its history adds up to.
TEST_F(BankLinkFunctionsTest, ALinkedCardsDebtOwesItsAccountsBalance)
{
    const QString itemId = ok(exchange(*owner, signIn(linkToken(*owner))), "exchange").toObject().value(s("itemId")).toString();
    // Here the clock moves a minute between steps, and the loop ends when `step()` has nothing
    // left to do.
    while (backend->bankBackfills().step() > 0)
        nowMs += 60'000;
    ASSERT_EQ(progress(itemId).toObject().value(s("stage")).toString(), s("ready"));
    const auto sync = ok(owner->mutate("debts:syncCreditCardDebts"), "sync").toObject();
    // The sync covers the whole household, so a count of one also shows that cards present before
    // the link got no second debt.
    EXPECT_EQ(sync.value(s("created")).toInt(), 1) << "the new card, and only it";

    const auto cards = backend->store().find(s("accounts"), [&](const QJsonObject &a) {
        // The card is found by the link's own external id, so the demo's other cards cannot be
        // mistaken for it.
        return a.value(s("externalAccountId")).toString() == itemId + s(":card");
    });
    ASSERT_EQ(cards.size(), 1);
    const QString visa = cards.first().value(s("_id")).toString();
    // The checks in the loop run only for a matching debt. Counting the matches keeps the test
    // from passing when there is none, and catches a second debt for the card.
    int found = 0;
    for (const auto &value : ok(owner->query("debts:getDebts"), "debts").toArray()) {
        const QJsonObject debt = value.toObject();
        if (debt.value(s("accountId")).toString() != visa)
            continue;
        ++found;
        // A tolerance is used because the balance is a double.
        EXPECT_NEAR(debt.value(s("currentBalance")).toDouble(), 735.2, 0.001);
        EXPECT_TRUE(debt.value(s("linkedAccount")).toObject().value(s("balanceAutoSyncs")).toBool());
    }
    EXPECT_EQ(found, 1);
    // A second sync finds the card's debt in place and creates nothing, so the call can be
    // repeated.
    EXPECT_EQ(ok(owner->mutate("debts:syncCreditCardDebts"), "again").toObject().value(s("created")).toInt(), 0);
}
