/*
 * Sets up a signed-in loopback backend for inbox tests and offers a shape check for the JSON it
 * answers. SetUp seeds the store directly, indexes the demo household's ids by name and signs
 * three users in; tests then call as one of them, unwrap the answer with ok() and look at the
 * stored documents through doc(), run() or snapshot(). The key lists at the end pair with
 * readsAs(), which compares a record's keys and kinds but not its values.
 */
#pragma once

#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/functions/inbox/RefileRuns.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <initializer_list>
#include <memory>

namespace fenlark::localbackend::fixture {

// The review inbox's functions over loopback, as the demo's owner and viewer and as an owner of
// the household next door, on the demo's day. Refile runs go on only when a test steps them.
class InboxBackendTest : public DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below already use the backend and the household ids.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        backend->refileRuns().setAutomatic(false);
        // Inserted before neighbour1 signs in below, so that this user is an owner, but of the
        // other household. Tests can then tell a refusal for the wrong household from one for the
        // viewer's role.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        // Only the demo household's documents are indexed. Two documents of one table with the
        // same name would leave just the later one's id here.
        for (const auto &table : {s("categories"), s("recurringSeries"), s("accruals"), s("accounts")})
            for (const auto &d : db.select(DocumentQuery::from(table).inHousehold(demo)))
                ids[table].insert(d.value(s("name")).toString(), d.value(s("_id")).toString());
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    // A name that was not indexed gives an empty string, not a failure, so a misspelt name shows
    // up only in what the test does with the id.
    QString id(const char *table, const char *name) const { return ids.value(s(table)).value(s(name)); }

    // A failed sign-in is recorded as a test failure, but the member is still returned, so the
    // pointer is never null and the test runs on.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Unwraps two layers: an empty optional means no answer came, and a result without a value
    // carries the call's error. Either one fails the test under the label `what` and gives a null
    // QJsonValue, so the caller goes on with an empty value instead of dereferencing nothing.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    // Everything the inbox's writes may touch, of both households.
    QJsonObject snapshot()
    {
        // Keyed by table, so comparing a snapshot taken before a call with one taken after it
        // shows whether any of these tables changed.
        QJsonObject out;
        for (const auto &table : {s("accruals"), s("transactions"), s("recurringSeries"), s("reviewRules"), s("refileRuns")}) {
            QJsonArray docs;
            for (const auto &d : backend->store().documents(table))
                docs.append(d);
            out.insert(table, docs);
        }
        return out;
    }

    // An unknown id gives an empty object, so a missing document reads as one without fields.
    QJsonObject doc(const char *table, const QString &docId) { return backend->store().get(s(table), docId).value_or(QJsonObject()); }
    // A run as the app reads it.
    QJsonObject run(const QString &runId) { return refile::runRecord(doc("refileRuns", runId)); }

    QHash<QString, QHash<QString, QString>> ids; // by table, by name
    // Being members of the derived class, these are destroyed before the base fixture's own
    // members.
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

// The JSON keys of one record the app decodes, with their kinds: a required key must be there
// with its kind; an optional one, when there, too. Keys the record does not name are allowed.
struct RecordKey {
    const char *name;
    QJsonValue::Type type;
    // The default lets a list entry leave the flag out: {"name", kText} is required,
    // {"categoryName", kText, false} is optional.
    bool required = true;
};

// Returns an AssertionResult so that EXPECT_TRUE prints the reason. It stops at the first key that
// does not fit, so one failure can hide others further down the list.
inline ::testing::AssertionResult readsAs(const QJsonValue &value, std::initializer_list<RecordKey> keys)
{
    if (!value.isObject())
        return ::testing::AssertionFailure() << "not an object";
    const QJsonObject o = value.toObject();
    for (const auto &key : keys) {
        const QJsonValue v = o.value(QLatin1String(key.name));
        // Null counts as absent: it fails a required key and passes an optional one. For example,
        // {"ruleId": null} is fine where ruleId is optional, while {"done": 1} against kFlag fails
        // below as another kind, because 1 is a number and not a bool.
        if (v.isUndefined() || v.isNull()) {
            if (key.required)
                return ::testing::AssertionFailure() << "no " << key.name;
        } else if (v.type() != key.type) {
            return ::testing::AssertionFailure() << key.name << " of another kind";
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr auto kText = QJsonValue::String;
// QJsonValue has one kind for all numbers, so whole counts such as 3 match this as well as amounts
// do.
constexpr auto kNumber = QJsonValue::Double;
constexpr auto kFlag = QJsonValue::Bool;
constexpr auto kList = QJsonValue::Array;

// The set-aside and refile-run records' keys.
inline const std::initializer_list<RecordKey> kReleaseSuggestionKeys{
    {"accrualId", kText}, {"accrualName", kText}, {"categoryId", kText}, {"categoryName", kText, false},
    {"transactionId", kText}, {"transactionDate", kText}, {"description", kText}, {"amount", kNumber},
    {"expectedAmount", kNumber}, {"nextDueDate", kText}, {"reserveBalance", kNumber}, {"shortfall", kNumber}};
inline const std::initializer_list<RecordKey> kInferredAccrualKeys{
    {"recurringSeriesId", kText}, {"name", kText}, {"categoryId", kText}, {"categoryName", kText, false}, {"cadence", kText},
    {"intervalMonths", kNumber}, {"expectedAmount", kNumber}, {"nextDueDate", kText}, {"monthlyAccrual", kNumber}, {"scope", kText}};
// Checks only that `accruals` is an array, and an empty one passes. Its items need their own
// readsAs() call with kAccrualItemKeys.
inline const std::initializer_list<RecordKey> kAccrualListKeys{{"needsPosting", kFlag}, {"accruals", kList}};
inline const std::initializer_list<RecordKey> kAccrualItemKeys{
    {"_id", kText}, {"name", kText}, {"categoryId", kText}, {"categoryName", kText, false}, {"status", kText},
    {"frequency", kText}, {"intervalMonths", kNumber}, {"expectedAmount", kNumber, false}, {"nextDueDate", kText},
    {"monthlyAccrual", kNumber}, {"balance", kNumber}, {"fundedPercent", kNumber}};
inline const std::initializer_list<RecordKey> kMarkRefundResultKeys{
    {"runId", kText}, {"done", kFlag}, {"status", kText}, {"retyped", kNumber}, {"alreadyRefund", kNumber},
    {"skippedSealed", kNumber}, {"skippedOther", kNumber}, {"ruleId", kText, false}};
inline const std::initializer_list<RecordKey> kRefileRunKeys{
    {"status", kText}, {"stopReason", kText, false}, {"resultRuleId", kText, false}, {"seriesTracked", kFlag, false},
    {"unlinked", kNumber, false}, {"ruleOutcome", kText, false}, {"refiled", kNumber}, {"alreadyInTarget", kNumber},
    {"skippedSealed", kNumber}, {"skippedOther", kNumber}};

} // namespace fenlark::localbackend::fixture
