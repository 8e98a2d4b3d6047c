/*
 * Feeds the question store, the access object and the models built on them with backend values,
 * over a facade on a fake client. A test binds first, then gives accounts, sends the overview or a
 * question as JSON, and pumps so that the values arrive. Calls go the other way: a model submits,
 * the test pumps, reads the arguments with argsOf() and answers or refuses the call. The record
 * builders and JSON helpers share the same ids, user_1 as the signed-in user and t1 on the account
 * "shared", so the defaults fit together.
 */
#pragma once

#include "../../../backend/facade/StoreHarness.h"

#include "features/household/store/OrganizationWriteAccessStore.h"
#include "features/household/questions/store/TransactionQuestionThread.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <string>

namespace fenlark::household::questions::testing {

inline const char *kListOpen = "transactionQuestions:listOpen";
inline const char *kOverview = "team:getTeamOverview";
inline const char *kForTransaction = "transactionQuestions:getForTransaction";
inline const char *kAsk = "transactionQuestions:askAboutTransaction";
inline const char *kAnswer = "transactionQuestions:answerTransactionQuestion";
inline const char *kWithdraw = "transactionQuestions:withdrawTransactionQuestion";

// A question as the backend sends it; fields left empty are left out.
struct QuestionJson
{
    std::string id = "q1";
    std::string transactionId = "t1";
    std::string askedBy = "user_2";
    std::string askedByName = "Jordan";
    std::optional<std::string> note;
    std::string status = "open";
    std::optional<std::string> answer;
    std::optional<std::string> answeredBy;
    std::optional<std::string> answeredByName;
    // At noon UTC the local date is still 8 March from 12 hours behind to just under 12 hours
    // ahead of UTC, so tests can expect "Mar 8".
    double createdAt = 1741435200000; // 8 March 2025, noon UTC
    std::optional<double> resolvedAt;

    std::string json() const
    {
        QJsonObject o{{"_id", QString::fromStdString(id)},
                      {"transactionId", QString::fromStdString(transactionId)},
                      {"askedByUserId", QString::fromStdString(askedBy)},
                      {"askedByName", QString::fromStdString(askedByName)},
                      {"status", QString::fromStdString(status)},
                      {"createdAt", createdAt}};
        // Leaves out a key when its optional holds nothing. A blank or empty string is a value and
        // is still written, which lets tests tell a blank note from a missing one.
        const auto put = [&](const char *key, const std::optional<std::string> &value) {
            if (value)
                o.insert(QLatin1String(key), QString::fromStdString(*value));
        };
        put("note", note);
        put("answer", answer);
        put("answeredByUserId", answeredBy);
        put("answeredByName", answeredByName);
        if (resolvedAt)
            o.insert(QStringLiteral("resolvedAt"), *resolvedAt);
        return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    }
};

// The household overview with the signed-in user_1 and the others given as {id, name} (an
// empty name is left out).
inline std::string overviewJson(bool canWrite, const std::vector<std::pair<std::string, std::string>> &others)
{
    // The first member's id equals the default user of bind(), which is how the store can tell the
    // signed-in user from the others.
    QJsonArray members{QJsonObject{{"clerkUserId", "user_1"}, {"role", "org:admin"}, {"isOwner", true}, {"name", "Alex"}}};
    for (const auto &[id, name] : others) {
        QJsonObject m{{"clerkUserId", QString::fromStdString(id)}, {"role", "org:member"}, {"isOwner", false}};
        if (!name.empty())
            m.insert(QStringLiteral("name"), QString::fromStdString(name));
        members.append(m);
    }
    // The rest of the reply is there as the backend sends it, and is not read.
    const QJsonObject reply{{"organization", QJsonObject{{"canWrite", canWrite}, {"canManageMembers", canWrite}, {"name", "Home"}}},
                            {"members", members},
                            {"invitations", QJsonArray()},
                            {"memberLimit", 6}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString();
}

// Without a visibility the field stays unset, which is not the same as "private": the card treats
// such an account as shared.
inline records::BudgetAccount account(const char *id, std::optional<const char *> visibility)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = id;
    a.type = records::AccountType::Checking;
    if (visibility)
        a.visibility = records::Text(*visibility);
    return a;
}

inline records::BudgetTransaction transaction(const char *id = "t1", const char *accountId = "shared", double amount = -4.5)
{
    records::BudgetTransaction t;
    t.id = id;
    t.accountId = accountId;
    t.amount = amount;
    t.description = "Corner Bistro";
    t.date = "2025-03-08";
    t.month = "2025-03";
    return t;
}

// The question store and the household's access object over the facade on a fake client, with
// timers that fire only when the test says.
struct QuestionHarness
{
    // The store is built with the timers and the access object, so both are declared before it and
    // destroyed after it.
    QuestionHarness() : store({timers, access}) {}

    // Binds both as a new session does.
    void bind(const char *user = "user_1", const char *organization = "org_1")
    {
        // The access object gets the facade only when there is both a user and an organization.
        // The store gets the facade in any case, with whichever of the two ids is missing passed
        // as empty.
        access.bind(user && organization ? s.h.facade.get() : nullptr);
        store.bind(s.h.facade.get(), user ? std::optional<std::string>(user) : std::nullopt,
                   organization ? std::optional<std::string>(organization) : std::nullopt);
        s.pump();
    }
    // Signs the facade in so it keeps the accounts, and gives it these.
    void giveAccounts(std::vector<records::BudgetAccount> accounts)
    {
        // The sign-in comes before the accounts are sent, since the facade does not keep them
        // otherwise.
        s.h.signInAndArm();
        s.h.send("accounts:getAccounts", accounts);
        s.pump();
    }
    void sendOverview(bool canWrite, const std::vector<std::pair<std::string, std::string>> &others)
    {
        s.send(kOverview, overviewJson(canWrite, others));
    }
    // Gives an empty object when the call was not made, so a comparison with expected arguments
    // fails instead of crashing. It cannot tell a missing call from one without arguments; tests
    // check that with call() itself.
    QJsonObject argsOf(const char *call) const
    {
        const auto request = s.h.call(call);
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->args)).object() : QJsonObject();
    }

    backend::testing::StoreHarness s;
    fenlark::testing::FakeTimers timers;
    OrganizationWriteAccessStore access;
    TransactionQuestionsStore store;
};

} // namespace fenlark::household::questions::testing
