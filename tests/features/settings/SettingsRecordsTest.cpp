// The profile, the two replies and the appearance choice, decoded strictly.
#include "backend/records/RecordCodec.h"
#include "features/settings/records/SettingsDeletionReceipt.h"
#include "features/settings/records/SettingsMutationReceipt.h"
#include "features/settings/records/SettingsUserProfile.h"
#include "features/settings/records/ThemePreference.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

// Decodes JSON text into the settings records and pins how strict each one is. The profile accepts
// missing and null keys, yet one value of the wrong kind fails the whole decode, while the two
// receipts need their keys present. The appearance choice is converted apart from the records,
// through its raw strings, so the profile hands the theme on as the text it received.
TEST(SettingsUserProfileTest, EveryFieldIsOptionalAndOtherKeysAreIgnored)
{
    const auto empty = records::decode<SettingsUserProfile>(R"({})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, SettingsUserProfile{});

    // An explicit null reads the same as a missing key, and the undeclared isAdmin key does not
    // fail the decode.
    const auto nulls = records::decode<SettingsUserProfile>(
        R"({"name":null,"email":null,"imageUrl":null,"profilePictureUrl":null,"themePreference":null,)"
        R"("scheduledDeletionDate":null,"deletionInitiatedAt":null,"isAdmin":true})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(*nulls, SettingsUserProfile{});

    const auto full = records::decode<SettingsUserProfile>(
        R"({"name":"Ada Lovelace","email":"ada@example.com","imageUrl":"https://img.example/a.png",)"
        R"("profilePictureUrl":"https://img.example/p.png","themePreference":"dark",)"
        R"("scheduledDeletionDate":1767225600000,"deletionInitiatedAt":1764633600000,"_id":"u1"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, "Ada Lovelace");
    EXPECT_EQ(full->email, "ada@example.com");
    EXPECT_EQ(full->imageUrl, "https://img.example/a.png");
    EXPECT_EQ(full->profilePictureUrl, "https://img.example/p.png");
    EXPECT_EQ(full->themePreference, "dark");
    // Dates are JSON numbers held as doubles; whole numbers of this size are far below 2^53, so
    // comparing for equality is exact.
    EXPECT_EQ(full->scheduledDeletionDate, 1767225600000.0);
    EXPECT_EQ(full->deletionInitiatedAt, 1764633600000.0);

    // The two dates are independent: one may be set while the other stays empty.
    const auto scheduledOnly = records::decode<SettingsUserProfile>(R"({"scheduledDeletionDate":5})");
    ASSERT_TRUE(scheduledOnly);
    EXPECT_EQ(scheduledOnly->scheduledDeletionDate, 5.0);
    EXPECT_FALSE(scheduledOnly->deletionInitiatedAt);
}

TEST(SettingsUserProfileTest, AFieldOfAnotherKindFailsTheWholeProfile)
{
    // Each object has a single bad field, so one is enough to fail. A date given as text is not
    // parsed, and the last case is an array where an object is needed.
    for (const char *json : {R"({"name":3})", R"({"email":true})", R"({"imageUrl":{}})", R"({"themePreference":1})",
                             R"({"scheduledDeletionDate":"2026-01-01"})", R"({"deletionInitiatedAt":[]})", R"([])"})
        EXPECT_FALSE(records::decode<SettingsUserProfile>(json)) << json;
    // The outer result says that decoding worked, the inner optional whether there is a profile.
    const auto none = records::decode<std::optional<SettingsUserProfile>>("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none) << "the backend answers null without a user";
}

TEST(SettingsReceiptTest, RepliesNeedEveryKey)
{
    EXPECT_EQ(records::decode<SettingsMutationReceipt>(R"({"success":true})")->success, true);
    EXPECT_FALSE(records::decode<SettingsMutationReceipt>(R"({})"));
    EXPECT_FALSE(records::decode<SettingsMutationReceipt>(R"({"success":"yes"})"));

    // False and 0 are values like any others, so a refusal still decodes as long as both keys are
    // there.
    const auto deletion = records::decode<SettingsDeletionReceipt>(R"({"success":false,"scheduledDeletionDate":0})");
    ASSERT_TRUE(deletion);
    EXPECT_FALSE(deletion->success);
    EXPECT_FALSE(records::decode<SettingsDeletionReceipt>(R"({"success":true})")) << "no date, no reply";
}

TEST(ThemePreferenceTest, RawValuesRoundTripAndNothingElseReads)
{
    QStringList raws;
    // The raw values are collected in the order of allThemePreferences, so the list below pins
    // that order as well as the spelling.
    for (const ThemePreference preference : allThemePreferences()) {
        raws << themePreferenceRawValue(preference);
        EXPECT_EQ(themePreferenceFromRawValue(themePreferenceRawValue(preference)), preference);
    }
    EXPECT_EQ(raws, (QStringList{"system", "light", "dark"}));
    // Matching is exact: case and a leading space count, and unknown text gives no value instead
    // of a default.
    for (const char *other : {"", "Dark", "auto", " light"})
        EXPECT_FALSE(themePreferenceFromRawValue(QString::fromLatin1(other))) << other;
}

} // namespace
} // namespace fenlark::settings
