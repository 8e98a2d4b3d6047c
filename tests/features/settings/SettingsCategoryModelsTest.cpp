// The account and deletion categories without a window: the profile card's texts, the deletion
// row in both states and the toast of a scheduled deletion.
#include "../../backend/facade/StoreHarness.h"
#include "platform/core/Clock.h"
#include "support/FakeTimers.h"

#include "features/settings/deletion/page/SettingsDeletionModel.h"
#include "features/settings/account/rules/AccountTexts.h"
#include "features/settings/household/rules/TeamTexts.h"
#include "features/settings/store/SettingsStore.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "shell/PageStoreCatalog.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Harness = backend::testing::StoreHarness;

// A missing argument leaves its field unset, but the result always holds a profile. A test for no
// profile at all passes nullopt instead of calling this.
std::optional<SettingsUserProfile> profile(std::optional<std::string> name, std::optional<std::string> email)
{
    SettingsUserProfile p;
    if (name)
        p.name = records::Text(*name);
    if (email)
        p.email = records::Text(*email);
    return p;
}

TEST(SettingsCategoryModelsTest, TheProfileCardFallsBackFromTheUserToTheProfileToAPlaceholder)
{
    struct Row
    {
        const char *name;
        std::optional<QString> firstName, userEmail;
        std::optional<SettingsUserProfile> profile;
        const char *email, *initials;
    };
    // The user's values win over the profile's, as "ada" beats "Grace" and gives "A". Only one
    // letter is taken and it is made upper case: "grace Hopper" gives "G", not "GH". Empty strings
    // count as missing, so the third row falls through to "bo" and "B", and with nothing known the
    // letter is "U".
    const Row rows[] = {
        {"the user", QStringLiteral("ada"), QStringLiteral("ada@example.com"), profile("Grace", "grace@example.com"), "ada@example.com", "A"},
        {"the profile", std::nullopt, std::nullopt, profile("grace Hopper", "grace@example.com"), "grace@example.com", "G"},
        {"an empty first name", QString(), QString(), profile("bo", std::nullopt), "No email", "B"},
        {"nothing known", std::nullopt, std::nullopt, std::nullopt, "No email", "U"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AccountTexts::primaryEmail(row.userEmail, row.profile), QString::fromLatin1(row.email));
        EXPECT_EQ(AccountTexts::initials(row.firstName, row.profile), QString::fromLatin1(row.initials));
    }
    // Noon UTC is still January 1 in zones up to twelve hours behind and nearly twelve ahead, so
    // the expected day hardly depends on where the test runs.
    EXPECT_EQ(AccountTexts::memberSince(QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC)), QStringLiteral("Member since Jan 1, 2025"));
    EXPECT_EQ(AccountTexts::memberSince(std::nullopt), QStringLiteral("Member since Unknown"));
}

TEST(SettingsCategoryModelsTest, TheProfileSheetSendsOnlyNamesTheServiceTakes)
{
    // Exactly the longest name accepted; the row that appends one more letter has 101 and is
    // refused.
    const QString hundred(100, QLatin1Char('a'));
    struct Row
    {
        QString first, last;
        const char *refusal; // "" when the names go
    };
    // The first name is required and spaces alone don't count as one, while the last name may be
    // empty. Control characters are refused in either field, not just line breaks: the bell in
    // "Ada\a" gets the same message as the newline in "Love\nlace".
    const Row rows[] = {
        {QStringLiteral("  Ada "), QStringLiteral(" Lovelace "), ""},
        {QStringLiteral("Ada"), QString(), ""},
        {hundred, hundred, ""},
        {QStringLiteral("   "), QStringLiteral("Lovelace"), "Enter your first name."},
        {hundred + QLatin1Char('a'), QString(), "Names can be at most 100 characters."},
        {QStringLiteral("Ada"), QStringLiteral("Love\nlace"), "Names stay on one line."},
        {QStringLiteral("Ada\a"), QString(), "Names stay on one line."},
    };
    // No refusal becomes an empty string through value_or, which equals the "" of the rows whose
    // names go.
    for (const Row &row : rows)
        EXPECT_EQ(AccountTexts::nameRefusal(row.first, row.last).value_or(QString()), QString::fromLatin1(row.refusal))
            << row.first.toStdString() << " / " << row.last.toStdString();
}

// A deletion model on a real SettingsStore, with the facade's client, the timers and the current
// time under the test's control. Each instance starts with no profile value received.
struct DeletionWorld
{
    DeletionWorld()
    {
        // The descriptor has to be in the catalog before the stores are built from it and
        // SettingsStore is looked up.
        catalog.add(settingsStoreDescriptor(fenlark::platform::systemClock()));
        stores = std::make_unique<shell::SessionPageStores>(catalog, s.h.facade.get(), connection.publisher(), timers);
        store = stores->find<SettingsStore>();
        store->configure(s.h.facade.get());
        model.setStores(stores.get());
        model.setToaster(&toaster);
        // Fixes today at December 20, 2026, which the thirty-day fallback date in the toast test
        // is counted from.
        model.setNow([] { return QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC); });
        s.pump();
    }

    // Members are destroyed from the bottom up, so the model goes before the toaster and stores it
    // points to, and the stores go before the catalog, connection, timers and facade they were
    // given.
    Harness s;
    fenlark::testing::FakeTimers timers;
    rx::CurrentValueSubject<records::BackendConnectionState> connection{records::BackendConnectionState::signedOut()};
    shell::PageStoreCatalog catalog;
    std::unique_ptr<shell::SessionPageStores> stores;
    SettingsStore *store = nullptr;
    shell::SettingsToaster toaster;
    SettingsDeletionModel model;
};

TEST(SettingsCategoryModelsTest, OnTheEmbeddedBackendNothingIsSaidToBeSyncedOrMailed)
{
    EXPECT_EQ(AccountTexts::signOutDescription(false), QStringLiteral("Your data stays safely synced to your account."));
    // Here true stands for the embedded backend. In invitedMessage below, the last argument is
    // true when an e-mail was sent, so the two flags point opposite ways.
    EXPECT_EQ(AccountTexts::signOutDescription(true), QStringLiteral("Your data stays on this computer."));
    // The security row offers only what the sign-in service has.
    for (const bool offered : {false, true})
        EXPECT_FALSE(AccountTexts::securityDescription(offered).contains(QStringLiteral("passkeys"))) << offered;
    EXPECT_EQ(AccountTexts::securityDescription(false), QStringLiteral("You sign in with your e-mail address and password."));
    const QString mailed = teamtexts::invitedMessage(QStringLiteral("jo@example.com"), household::TeamMemberRole::Member, true);
    const QString kept = teamtexts::invitedMessage(QStringLiteral("jo@example.com"), household::TeamMemberRole::Member, false);
    // Only the ending is compared for the mailed text, while the text without mail is checked in
    // full, as it must not mention an e-mail.
    EXPECT_TRUE(mailed.endsWith(QStringLiteral("otherwise it's in their email.")));
    EXPECT_EQ(kept, QStringLiteral("jo@example.com was invited as Member. They'll find the invitation in the app when they sign in with that "
                                   "address."));
}

TEST(SettingsCategoryModelsTest, TheDeletionRowOffersToScheduleOrNamesTheDate)
{
    DeletionWorld w;
    // Without any profile value the row offers to schedule, the same as for an account with no
    // deletion date.
    EXPECT_FALSE(w.model.isScheduled());
    EXPECT_EQ(w.model.rowTitle(), QStringLiteral("Delete your account"));
    EXPECT_EQ(w.model.buttonTitle(), QStringLiteral("Schedule deletion"));
    // 2027-01-02 00:00 UTC.
    w.s.send("users:getCurrentProfile", R"({"scheduledDeletionDate":1798848000000})");
    EXPECT_TRUE(w.model.isScheduled());
    EXPECT_EQ(w.model.rowTitle(), QStringLiteral("Deletion scheduled"));
    // The value counts milliseconds and falls on midnight UTC, 20820 days after January 1, 1970.
    // West of Greenwich that moment is still January 1, so a text made from local time would name
    // the wrong day there.
    EXPECT_EQ(w.model.rowDescription(), QStringLiteral("Your account will be deleted on Jan 2, 2027."));
    EXPECT_EQ(w.model.buttonTitle(), QStringLiteral("Cancel deletion"));
}

TEST(SettingsCategoryModelsTest, AScheduledDeletionIsToastedWithItsDateAndAFailureIsNot)
{
    struct Row
    {
        const char *name;
        const char *profileFirst; // the live profile's value before the reply; "" for none
        // A function instead of a reply text, because the last row makes the call itself fail
        // while the others answer it.
        std::function<void(Harness &)> answer;
        const char *toast; // "" for none
    };
    // The first two rows get the same reply and differ only in the live profile, which shows that
    // the toast's date isn't taken from the reply. With a known profile date it says January 2.
    // Without one it is thirty days after December 20: eleven days to the end of the month and
    // nineteen more, January 19.
    const Row rows[] = {
        {"the date already known", R"({"scheduledDeletionDate":1798848000000})",
         [](Harness &s) { s.reply("users:initiateAccountDeletion", R"({"success":true,"scheduledDeletionDate":1798848000000})"); },
         "Your account will be deleted on Jan 2, 2027."},
        {"before the profile has it: thirty days on", "",
         [](Harness &s) { s.reply("users:initiateAccountDeletion", R"({"success":true,"scheduledDeletionDate":1798848000000})"); },
         "Your account will be deleted on Jan 19, 2027."},
        {"refused", "", [](Harness &s) { s.reply("users:initiateAccountDeletion", R"({"success":false,"scheduledDeletionDate":0})"); }, ""},
        {"thrown", "", [](Harness &s) { s.refuse("users:initiateAccountDeletion", "Uncaught Error: Not now"); }, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, so no toast, error or profile date carries over from the row
        // before.
        DeletionWorld w;
        // An empty string sends nothing, which leaves the profile without a value and not with an
        // empty one.
        if (*row.profileFirst)
            w.s.send("users:getCurrentProfile", row.profileFirst);
        w.model.scheduleDeletion();
        // The model must be busy before the pump, as soon as the call is made. The pump then
        // delivers the request, so that the row's answer has a call to settle.
        EXPECT_TRUE(w.model.isBusy());
        w.s.pump();
        row.answer(w.s);
        EXPECT_FALSE(w.model.isBusy());
        EXPECT_EQ(w.toaster.hasToast(), *row.toast != 0);
        if (*row.toast) {
            EXPECT_EQ(w.toaster.title(), QStringLiteral("Account Deletion Scheduled"));
            EXPECT_EQ(w.toaster.description(), QString::fromLatin1(row.toast));
            EXPECT_TRUE(w.toaster.destructive());
        } else {
            // A reply with success false and a failed call end alike: the model shows no toast of
            // its own and the reason is left in the store.
            EXPECT_TRUE(w.store->errorMessage()) << "the page toasts the store's message";
        }
    }
}

} // namespace
} // namespace fenlark::settings
