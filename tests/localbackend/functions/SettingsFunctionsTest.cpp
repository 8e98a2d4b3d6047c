// The embedded backend's own-settings functions, called straight through its function table:
// the caller's profile (with when the account was made), the appearance choice and the deletion dates.
#include "DemoHouseholdTest.h"

#include <gtest/gtest.h>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// The call time that mutate hands to each mutation, so that a date reckoned from it can be checked
// to the millisecond: thirty days on, 1765000000000 becomes 1767592000000.
constexpr qint64 kNow = 1765000000000;

// Two people of their own beside the demo household's members: the functions read and write
// only the caller's own user document.
class SettingsFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The blanks around the first name must not reach the profile, and the stored password
        // hash must not appear in it.
        ada = db.insert(s("users"), {{s("email"), s("ada@example.com")}, {s("passwordHash"), s("secret")},
                                     {s("firstName"), s(" Ada ")}, {s("lastName"), s("Lovelace")}, {s("isSuperAdmin"), true}});
        // An email and nothing else, to show which fields a profile leaves out and which come back
        // as false.
        plain = db.insert(s("users"), {{s("email"), s("p@example.com")}});
    }

    // Answers with an empty object both on a refusal and on a null result, so a test that has to
    // tell these apart goes to call directly.
    QJsonObject profile(const QString &user)
    {
        auto result = call(FunctionKind::Query, "users:getCurrentProfile", {}, user);
        EXPECT_TRUE(result);
        return result ? result->toObject() : QJsonObject();
    }
    // Runs as ada at kNow and counts a refusal as a failure, which is why the refused choices
    // below go through call instead.
    QJsonObject mutate(const char *name, const QJsonObject &args = {})
    {
        auto result = call(FunctionKind::Mutation, name, args, ada, kNow);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? result->toObject() : QJsonObject();
    }

    QString ada, plain;
};

TEST_F(SettingsFunctionsTest, TheProfileIsTheCallersOwnWithTheNameGivenAtSignUp)
{
    const auto created = [&](const QString &user) { return backend->store().get(s("users"), user)->value(s("_creationTime")); };
    // Without a number here, two missing values would compare equal in the profile checks below.
    ASSERT_TRUE(created(ada).isDouble());
    EXPECT_EQ(profile(ada), (QJsonObject{{s("_creationTime"), created(ada)}, {s("isAdmin"), false}, {s("isSuperAdmin"), true},
                                         {s("name"), s("Ada Lovelace")}, {s("email"), s("ada@example.com")}}))
        << "no password hash, no empty fields";
    EXPECT_EQ(profile(plain), (QJsonObject{{s("_creationTime"), created(plain)}, {s("isAdmin"), false}, {s("isSuperAdmin"), false},
                                           {s("email"), s("p@example.com")}}));

    // The first and last names stay in the document, so this shows which of the two sources wins.
    backend->store().patch(s("users"), ada, {{s("name"), s("Countess")}, {s("profilePictureUrl"), s("https://img.example/p.png")}});
    EXPECT_EQ(profile(ada).value(s("name")).toString(), s("Countess")) << "a name of the user's own comes first";
    EXPECT_EQ(profile(ada).value(s("profilePictureUrl")).toString(), s("https://img.example/p.png"));

    // An id without a document gives a successful null, while a call without a user is refused.
    auto gone = call(FunctionKind::Query, "users:getCurrentProfile", {}, s("gone"));
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->isNull());
    EXPECT_FALSE(call(FunctionKind::Query, "users:getCurrentProfile", {}, std::nullopt)) << "signed out";
}

TEST_F(SettingsFunctionsTest, TheThemeChoiceIsKeptAndOnlyTheThreeChoicesAreTaken)
{
    EXPECT_EQ(mutate("users:setThemePreference", {{s("themePreference"), s("dark")}}), (QJsonObject{{s("success"), true}}));
    EXPECT_EQ(profile(ada).value(s("themePreference")).toString(), s("dark"));
    EXPECT_FALSE(profile(plain).contains(s("themePreference")));
    for (const QJsonValue &other : {QJsonValue(s("Dark")), QJsonValue(s("")), QJsonValue(1)})
        EXPECT_FALSE(call(FunctionKind::Mutation, "users:setThemePreference", {{s("themePreference"), other}}, ada));
    EXPECT_FALSE(call(FunctionKind::Query, "users:setThemePreference", {{s("themePreference"), s("light")}}, ada))
        << "a mutation, not a query";
    // Still the value from the first mutation: none of the refused calls above reached the
    // document.
    EXPECT_EQ(profile(ada).value(s("themePreference")).toString(), s("dark"));
}

TEST_F(SettingsFunctionsTest, DeletionIsScheduledOnceAndCancelledOnce)
{
    // A refusal would fail inside mutate, so this also shows that cancelling nothing is an
    // ordinary answer with success false.
    EXPECT_EQ(mutate("users:cancelAccountDeletion"), (QJsonObject{{s("success"), false}})) << "nothing to cancel";

    const QJsonObject scheduled = mutate("users:initiateAccountDeletion");
    EXPECT_TRUE(scheduled.value(s("success")).toBool());
    const double date = scheduled.value(s("scheduledDeletionDate")).toDouble();
    // The LL keeps the product in 64 bits: thirty days are 2592000000 ms, more than a 32-bit int
    // can hold.
    EXPECT_EQ(date, double(kNow + 30LL * 24 * 60 * 60 * 1000));
    EXPECT_EQ(profile(ada).value(s("scheduledDeletionDate")).toDouble(), date);
    EXPECT_EQ(profile(ada).value(s("deletionInitiatedAt")).toDouble(), double(kNow));
    EXPECT_EQ(mutate("users:initiateAccountDeletion").value(s("scheduledDeletionDate")).toDouble(), date)
        << "asking again keeps the first date";

    EXPECT_EQ(mutate("users:cancelAccountDeletion"), (QJsonObject{{s("success"), true}}));
    // Cancelling removes both fields from the profile instead of leaving them there as null or
    // zero.
    EXPECT_FALSE(profile(ada).contains(s("scheduledDeletionDate")));
    EXPECT_FALSE(profile(ada).contains(s("deletionInitiatedAt")));
    EXPECT_FALSE(profile(plain).contains(s("scheduledDeletionDate"))) << "only the caller's own account";
}

} // namespace
} // namespace fenlark::localbackend
