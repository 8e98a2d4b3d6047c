// The sidebar's account button: the picture it shows, and its own settings store, made by the
// settings descriptor, bound by the button and fed back into the name and the picture.
#include "../../backend/facade/StoreHarness.h"

#include "features/settings/store/SettingsStore.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SidebarText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Harness = backend::testing::StoreHarness;
using std::nullopt;

// The profile query of the settings store. The tests count it to see whether the store has
// subscribed, and answer it to feed the name and picture.
const char *kAccountProfile = "users:getCurrentProfile";

// Blank and invalid are treated differently: a blank candidate passes the turn to the next, while
// an invalid one ends the search with no picture, even if a good address follows.
TEST(AccountAvatarUrlTest, TheFirstCandidateThatIsNotBlankDecides)
{
    // A missing candidate is nullopt and not an empty text, so the table can hold both. A missing
    // expected value means that no address is given at all.
    struct Row
    {
        const char *name;
        std::optional<QString> picture;
        std::optional<QString> image;
        std::optional<QString> user;
        std::optional<QString> expected;
    };
    // The last row shows how far trimming goes: spaces and tabs are taken off, but a leading line
    // break stays. That candidate is therefore not blank, is no valid address, and the good image
    // after it is not tried.
    const std::vector<Row> rows = {
        {"none", nullopt, nullopt, nullopt, nullopt},
        {"the profile picture first", "https://a.example/p.png", "https://a.example/i.png", "https://b.example/u.png",
         "https://a.example/p.png"},
        {"then the profile image", nullopt, "https://a.example/i.png", "https://b.example/u.png", "https://a.example/i.png"},
        {"then the user's image", nullopt, nullopt, "https://b.example/u.png", "https://b.example/u.png"},
        {"blank candidates are skipped", " \t ", "", "https://b.example/u.png", "https://b.example/u.png"},
        {"spaces and tabs are trimmed", "\t https://a.example/p.png  ", nullopt, nullopt, "https://a.example/p.png"},
        {"an invalid first candidate means no picture", "https://a.example/a b.png", "https://a.example/i.png", nullopt,
         nullopt},
        {"a relative text is no address", "avatar.png", "https://a.example/i.png", nullopt, nullopt},
        {"a line break is not trimmed", "\nhttps://a.example/p.png", "https://a.example/i.png", nullopt, nullopt},
    };
    for (const Row &row : rows) {
        const std::optional<QUrl> url = shell::sidebar::accountAvatarUrl(row.picture, row.image, row.user);
        // Turned into text first, so a failing row prints something readable and no address stays
        // distinct from an empty one.
        EXPECT_EQ(url ? std::optional<QString>(url->toString()) : nullopt, row.expected) << row.name;
    }
}

// The shell borrows the facade and the registry by pointer, so it is declared last and destroyed
// first.
struct ShellBench
{
    explicit ShellBench(bool withSettings = true)
    {
        // The registry is filled before the shell is built over it. One descriptor is registered
        // both as a page store and as the account store, which is how the shell comes to have two
        // settings stores.
        if (withSettings)
            features.setAccountStore(features.addPageStore(settingsStoreDescriptor(fenlark::platform::systemClock())));
        shell::AuthenticatedShell::Dependencies d;
        d.backend = s.h.facade.get();
        d.features = &features;
        shell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
    }

    Harness s;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shell;
};

TEST(AccountButtonTest, ItsOwnStoreIsBoundOnceAndNotTheSessionStore)
{
    ShellBench b;
    auto *own = qobject_cast<SettingsStore *>(b.shell->accountSettings());
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->isSubscribed()) << "made empty";
    EXPECT_NE(static_cast<QObject *>(own), b.shell->stores()->find<SettingsStore>());
    b.s.pump();
    // The pump would have let a query out, so a count of zero shows that making the store reads
    // nothing; only binding does.
    EXPECT_EQ(b.s.queries(kAccountProfile), 0u);

    b.shell->bindAccountSettings();
    b.shell->bindAccountSettings();
    b.s.pump();
    EXPECT_TRUE(own->isSubscribed());
    EXPECT_EQ(b.s.queries(kAccountProfile), 1u) << "shown again with the same facade: no new subscription";
}

TEST(AccountButtonTest, TheProfileGivesTheNameWhenTheUserHasNoneAndThePictureFirst)
{
    ShellBench b;
    b.shell->bindAccountSettings();
    b.s.pump();
    EXPECT_EQ(b.shell->accountName(), QStringLiteral("User"));
    EXPECT_EQ(b.shell->accountInitials(), QStringLiteral("U"));
    EXPECT_TRUE(b.shell->accountImageUrl().isEmpty());

    // The spy starts after the binding, so the two changes counted below are the user being set
    // and the profile arriving.
    QSignalSpy changed(b.shell.get(), &shell::AuthenticatedShell::accountChanged);
    b.shell->setAccountUser(nullopt, nullopt, QStringLiteral("bob@example.com"), QStringLiteral("https://auth.example/u.png"));
    EXPECT_EQ(b.shell->accountImageUrl(), QUrl(QStringLiteral("https://auth.example/u.png")));
    // The spaces around the name must be trimmed before it is shown; the initials then come from
    // its two words, "BS".
    b.s.send(kAccountProfile, R"({"name":"  Bob Stone ","imageUrl":"https://img.example/i.png"})");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(b.shell->accountName(), QStringLiteral("Bob Stone"));
    EXPECT_EQ(b.shell->accountInitials(), QStringLiteral("BS"));
    EXPECT_EQ(b.shell->accountImageUrl(), QUrl(QStringLiteral("https://img.example/i.png")))
        << "the profile's picture comes before the sign-in service's";

    // The profile still says Bob Stone at this point, so the name shown is a choice between two
    // and not the only one left.
    b.shell->setAccountUser(QStringLiteral("Ada"), nullopt, nullopt);
    EXPECT_EQ(b.shell->accountName(), QStringLiteral("Ada")) << "the user's own name wins";

    // Both sources are emptied, the profile and the user, as either one could still give a name or
    // a picture. What remains is the fallback "User".
    b.s.send(kAccountProfile, "null");
    b.shell->setAccountUser(nullopt, nullopt, nullopt);
    EXPECT_EQ(b.shell->accountName(), QStringLiteral("User"));
    EXPECT_TRUE(b.shell->accountImageUrl().isEmpty());
}

TEST(AccountButtonTest, TheThemeSwitchTellsTheServerAndAFailureStaysInTheStore)
{
    ShellBench b;
    b.shell->bindAccountSettings();
    b.s.pump();
    // True stands for dark, as the arguments checked below show.
    b.shell->sendThemePreference(true);
    b.s.pump();
    ASSERT_TRUE(b.s.h.call("users:setThemePreference"));
    EXPECT_EQ(b.s.h.call("users:setThemePreference")->args, R"({"themePreference":"dark"})");
    // The refusal must end as the store's own error text, while the shell's toast stays empty.
    b.s.refuse("users:setThemePreference", "offline");
    auto *own = qobject_cast<SettingsStore *>(b.shell->accountSettings());
    EXPECT_EQ(own->errorText(), QString::fromLatin1(SettingsStore::kThemeFailed));
    EXPECT_TRUE(b.shell->toastMessage().isEmpty()) << "the sidebar shows nothing";
}

// The shell must work with no account store registered: binding and sending the theme do nothing
// and make no request, and the name comes from the user alone.
TEST(AccountButtonTest, WithoutASettingsStoreTheButtonKeepsTheSignInNames)
{
    ShellBench b(false);
    EXPECT_FALSE(b.shell->accountSettings());
    b.shell->bindAccountSettings();
    b.shell->sendThemePreference(false);
    b.s.pump();
    EXPECT_TRUE(b.s.h.client->requests().empty());
    b.shell->setAccountUser(QStringLiteral("Ada"), QStringLiteral("Lovelace"), nullopt);
    // One letter from the first name and one from the last, here given apart rather than as one
    // text.
    EXPECT_EQ(b.shell->accountInitials(), QStringLiteral("AL"));
}

} // namespace
} // namespace fenlark::settings
