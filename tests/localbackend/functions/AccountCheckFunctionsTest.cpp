// The account checks over loopback, as an owner, a viewer and a member of the household next
// door: the demo's issues as the app reads them, one seen (it stays, noted), a changed amount
// said to be correct (it goes), and the checks every write passes.
#include "DecodedReply.h"
#include "InboxHouseholdTest.h"
#include "backend/records/AccountIssue.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Runs against the demo household through an owner, a viewer and a member of another household,
// all signed in by the base fixture. The calls go over the wire, while the tests read and seed
// rows directly through the backend's store, so they can check what was written as well as what
// was answered.
class AccountCheckFunctionsTest : public fixture::InboxHouseholdTest
{
protected:
    QJsonArray issues(LoopbackMember &who) { return ok(who.query("accountChecks:listIssues"), "issues").toArray(); }

    // Asks the backend anew as the owner on each call and takes the first issue of the kind. An
    // empty string means none is listed, which the later tests use as proof that an issue is gone.
    QString issueOf(const char *kind)
    {
        for (const auto &i : issues(*owner))
            if (i.toObject().value(s("kind")).toString() == s(kind))
                return i.toObject().value(s("id")).toString();
        return {};
    }
};

TEST_F(AccountCheckFunctionsTest, TheDemoHasAReconnectAndAChangedAmount)
{
    const QJsonArray list = issues(*owner);
    const auto records = fixture::decodedReply<std::vector<records::AccountIssue>>(list);
    ASSERT_TRUE(records);
    // Stops the test here on any other count, since the next line indexes both entries. Their
    // order is part of what is checked: the reconnect comes first.
    ASSERT_EQ(records->size(), 2u);
    const records::AccountIssue &reconnect = records->at(0), &changed = records->at(1);
    EXPECT_EQ(reconnect.kind, "reconnect");
    EXPECT_EQ(reconnect.accountName, "Index Fund Brokerage");
    EXPECT_EQ(reconnect.accountId, account("Index Fund Brokerage").toStdString());
    EXPECT_FALSE(reconnect.expectedAmount || reconnect.actualAmount);
    EXPECT_EQ(changed.kind, "posted_amount_changed");
    EXPECT_EQ(changed.accountName, "Cashback Card");
    EXPECT_EQ(changed.expectedAmount, 58.0);
    EXPECT_EQ(changed.actualAmount, 68.4);
    ASSERT_TRUE(changed.transactionId);
    const auto dinner = backend->store().get(s("transactions"), QString::fromStdString(std::string(*changed.transactionId)));
    ASSERT_TRUE(dinner);
    EXPECT_EQ(dinner->value(s("description")).toString(), s("Harbor Grill"));
    // The issue gives amounts as positive numbers while the ledger row carries its sign: a charge
    // of 68.4 is stored as -68.4.
    EXPECT_EQ(dinner->value(s("amount")).toDouble(), -68.4) << "the final amount is the one posted";
    for (const auto &issue : *records)
        EXPECT_FALSE(issue.acknowledged);

    // The viewer gets the same list in the same order as the owner; the neighbour gets an empty
    // list and no refusal.
    EXPECT_EQ(issues(*viewer), list);
    EXPECT_TRUE(issues(*neighbour).isEmpty());
}

TEST_F(AccountCheckFunctionsTest, ASeenIssueStaysNotedAndAConfirmedAmountGoes)
{
    const QString reconnect = issueOf("reconnect"), changed = issueOf("posted_amount_changed");
    // The second round repeats the same call on an issue already seen: it must be accepted again
    // and answer null again.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(ok(owner->mutate("accountChecks:acknowledge", {{s("issueId"), reconnect}}), "seen").isNull());
    // Still listed under the same id, so acknowledging marks the issue and doesn't take it off the
    // list.
    EXPECT_EQ(issueOf("reconnect"), reconnect);
    const QJsonObject seen = *backend->store().get(s("accountIssues"), reconnect);
    EXPECT_TRUE(seen.value(s("acknowledged")).toBool());
    EXPECT_EQ(seen.value(s("acknowledgedByUserId")).toString(), s("owner1"));

    // The amount sent has to be the one the issue holds, 68.4 here. A cent more is refused in the
    // next test.
    EXPECT_TRUE(ok(owner->mutate("accountChecks:confirmPostedAmount", {{s("issueId"), changed}, {s("actualAmount"), 68.4}}), "correct").isNull());
    EXPECT_TRUE(issueOf("posted_amount_changed").isEmpty());
    EXPECT_EQ(issues(*owner).size(), 1);
}

TEST_F(AccountCheckFunctionsTest, ForeignViewerAndInvalidCallsAreRefusedAndWriteNothing)
{
    const QString reconnect = issueOf("reconnect"), changed = issueOf("posted_amount_changed");
    // Written straight to the store for the other household. Its actual amount of 10.0 is the one
    // the owner later confirms, so the amount matches and only the household can be the reason for
    // the refusal.
    const QString theirs = backend->store().insert(s("accountIssues"), {{s("householdId"), other}, {s("accountId"), s("their-account")},
                                                                        {s("accountName"), s("Theirs")}, {s("kind"), s("posted_amount_changed")},
                                                                        {s("title"), s("Changed")}, {s("detail"), s("")},
                                                                        {s("actualAmount"), 10.0}, {s("acknowledged"), false}});
    const auto confirm = [](const QString &id, double amount) { return QJsonObject{{s("issueId"), id}, {s("actualAmount"), amount}}; };
    // Taken after the insert above, so that the new row can't itself count as a change.
    const QJsonObject before = snapshot({s("accountIssues")});
    struct Case {
        const char *name;
        LoopbackMember *who;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Each call has one thing wrong with it. The viewer's confirm carries the right id and amount,
    // leaving the role as the reason, and 68.41 is one cent off 68.4. A foreign issue gives the
    // same code as a missing one.
    const Case cases[] = {
        {"a neighbour sees the demo's", neighbour.get(), "accountChecks:acknowledge", {{s("issueId"), reconnect}}, "NOT_FOUND"},
        {"a neighbour confirms the demo's", neighbour.get(), "accountChecks:confirmPostedAmount", confirm(changed, 68.4), "NOT_FOUND"},
        {"the owner confirms one next door", owner.get(), "accountChecks:confirmPostedAmount", confirm(theirs, 10), "NOT_FOUND"},
        {"no such issue", owner.get(), "accountChecks:acknowledge", {{s("issueId"), s("missing")}}, "NOT_FOUND"},
        {"a viewer sees", viewer.get(), "accountChecks:acknowledge", {{s("issueId"), reconnect}}, "FORBIDDEN"},
        {"a viewer confirms", viewer.get(), "accountChecks:confirmPostedAmount", confirm(changed, 68.4), "FORBIDDEN"},
        {"another amount than the issue's", owner.get(), "accountChecks:confirmPostedAmount", confirm(changed, 68.41), "AMOUNT_CHANGED_AGAIN"},
        {"an issue without a changed amount", owner.get(), "accountChecks:confirmPostedAmount", confirm(reconnect, 68.4),
         "NOT_A_POSTED_AMOUNT_CHANGE"},
        {"an amount past the cap", owner.get(), "accountChecks:confirmPostedAmount", confirm(changed, 1.5e12), "INVALID_ARGUMENT"},
        {"a negative amount past the cap", owner.get(), "accountChecks:confirmPostedAmount", confirm(changed, -1.5e12), "INVALID_ARGUMENT"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate(c.function, c.args)), s(c.code)) << c.name;
    // One comparison after the whole loop covers every refusal above: a write by any of them would
    // show here.
    EXPECT_EQ(snapshot({s("accountIssues")}), before);
}

} // namespace
} // namespace fenlark::localbackend
