// The settings store over the facade on a fake client: binding, the live profile, the
// appearance choice, the deletion requests and its page-store descriptor.
#include "../../backend/facade/StoreHarness.h"

#include "features/settings/store/SettingsStore.h"
#include "features/settings/store/SettingsStoreDescriptor.h"
#include "platform/core/Clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using Harness = backend::testing::StoreHarness;
using realtime::ClientError;

// Runs the settings store against a facade over a fake client, using these backend function names
// to find its requests. Binding with configure opens the live profile query; the tests then pump
// before they look at the client's requests, and play the backend's part with send, reply, refuse
// or fail. Theme and deletion calls are single requests whose outcome ends up in the store's error
// text. Scheduling and cancelling a deletion share one busy flag, so either blocks the other.
const char *kProfile = "users:getCurrentProfile";
const char *kTheme = "users:setThemePreference";
const char *kSchedule = "users:initiateAccountDeletion";
const char *kCancel = "users:cancelAccountDeletion";

// Counts the queries of this name that have not been cancelled, so a subscription that was
// replaced or has ended is left out.
std::size_t liveQueries(const Harness &s, const std::string &name)
{
    std::size_t n = 0;
    // The conditional binds more loosely than the && chain, so the whole condition adds either 1
    // or 0.
    for (const auto &r : s.h.client->requests())
        n += r.kind == "query" && r.name == name && !*r.cancelled ? 1 : 0;
    return n;
}

TEST(SettingsStoreTest, AnUnboundStoreDoesNothing)
{
    Harness s;
    SettingsStore store;
    // The spy would catch a loading flag that went up and came down again, which the final value
    // alone would hide.
    QSignalSpy loading(&store, &SettingsStore::profileIsLoadingChanged);
    store.subscribeProfile();
    store.setThemePreference(ThemePreference::Dark);
    store.initiateAccountDeletion();
    store.cancelAccountDeletion();
    s.pump();
    EXPECT_TRUE(s.h.client->requests().empty());
    EXPECT_FALSE(store.profileIsLoading());
    EXPECT_FALSE(store.isUpdatingDeletion());
    EXPECT_FALSE(store.errorMessage());
    EXPECT_EQ(loading.count(), 0);
    store.configure(nullptr);
    EXPECT_FALSE(store.isSubscribed()) << "binding to no facade is no binding";
}

TEST(SettingsStoreTest, BindingTheSameFacadeTwiceKeepsOneSubscriptionAndAnotherReplacesIt)
{
    Harness first;
    Harness second;
    SettingsStore store;
    store.configure(first.h.facade.get());
    store.configure(first.h.facade.get());
    first.pump();
    // The second configure with the same facade neither opens another query nor restarts the
    // first.
    EXPECT_EQ(first.queries(kProfile), 1u);
    EXPECT_TRUE(store.isSubscribed());

    store.configure(second.h.facade.get());
    // Both harnesses are pumped because each has its own client: the cancelled query belongs to
    // the first, the new one to the second.
    first.pump();
    second.pump();
    EXPECT_EQ(liveQueries(first, kProfile), 0u) << "the first facade's subscription ended";
    EXPECT_EQ(liveQueries(second, kProfile), 1u);
}

TEST(SettingsStoreTest, TheProfileFollowsTheLiveQueryAndARefreshShowsNoLoadingState)
{
    Harness s;
    SettingsStore store;
    QSignalSpy loading(&store, &SettingsStore::profileIsLoadingChanged);
    store.configure(s.h.facade.get());
    s.pump();
    // Loading is on because no profile is known yet, and it lasts until the first answer.
    EXPECT_TRUE(store.profileIsLoading());
    EXPECT_TRUE(s.h.live(kProfile)->args.empty() || s.h.live(kProfile)->args == "{}");

    s.send(kProfile, R"({"name":"Ada Lovelace","profilePictureUrl":"https://img.example/p.png"})");
    EXPECT_FALSE(store.profileIsLoading());
    ASSERT_TRUE(store.profile());
    EXPECT_EQ(store.profileName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(store.profilePictureUrl(), QStringLiteral("https://img.example/p.png"));
    // The reply had no imageUrl, and the profile picture is not used in its place.
    EXPECT_FALSE(store.profileImageUrl());

    // A new subscription over a known profile keeps showing it, without a loading state.
    loading.clear();
    store.subscribeProfile();
    s.pump();
    EXPECT_EQ(liveQueries(s, kProfile), 1u) << "the previous subscription was replaced";
    EXPECT_FALSE(store.profileIsLoading());
    EXPECT_EQ(loading.count(), 0);
    EXPECT_TRUE(store.profile());

    // Null is a successful answer, so it clears the known profile, whereas a failure keeps the
    // last one.
    s.send(kProfile, "null");
    EXPECT_FALSE(store.profile()) << "null is no profile";
    EXPECT_FALSE(store.profileName());

    store.subscribeProfile();
    s.pump();
    EXPECT_TRUE(store.profileIsLoading()) << "no profile known: loading again";
    // The profile is still empty after this answer but loading ends, so the flag follows whether
    // an answer came, not whether a profile exists.
    s.send(kProfile, "null");
    EXPECT_FALSE(store.profileIsLoading());
}

TEST(SettingsStoreTest, AFailedProfileKeepsTheLastOneAndSaysSo)
{
    Harness s;
    SettingsStore store;
    store.configure(s.h.facade.get());
    s.send(kProfile, R"({"name":"Bob Stone"})");
    // The store shows its own sentence for the failure; the client's text does not reach the user.
    s.fail(kProfile, "connection lost");
    EXPECT_EQ(store.errorMessage(), std::string("Couldn't load your profile. Check your connection and try again."));
    EXPECT_EQ(store.profileName(), QStringLiteral("Bob Stone"));
    EXPECT_FALSE(store.profileIsLoading());

    // An undecodable profile fails the same way; there is no retry of its own.
    store.clearErrorMessage();
    store.subscribeProfile();
    // The number 42 is no text for the name, so the whole record fails to decode and the name from
    // the earlier answer stays. The error was cleared above, so the text checked next comes from
    // this failure.
    s.send(kProfile, R"({"name":42})");
    EXPECT_EQ(store.errorText(), QString::fromLatin1(SettingsStore::kProfileFailed));
    EXPECT_EQ(store.profileName(), QStringLiteral("Bob Stone"));
    // The failed subscription has ended and none takes its place, so the profile stays as it is
    // until subscribeProfile is called again.
    EXPECT_EQ(liveQueries(s, kProfile), 0u);
}

TEST(SettingsStoreTest, TheThemeChoiceIsSentAndEveryFailureSetsTheSameText)
{
    // One answer to the theme request and whether the store must treat it as a failure.
    struct Row
    {
        const char *name;
        std::function<void(Harness &)> outcome;
        bool fails;
    };
    // A reply can fail in two ways: "refused" decodes but says false, while "unreadable" lacks the
    // success key and does not decode at all.
    const std::vector<Row> rows = {
        {"accepted", [](Harness &s) { s.reply(kTheme, R"({"success":true})"); }, false},
        {"refused", [](Harness &s) { s.reply(kTheme, R"({"success":false})"); }, true},
        {"thrown", [](Harness &s) { s.refuse(kTheme, "Uncaught Error: Not allowed"); }, true},
        {"unreadable", [](Harness &s) { s.reply(kTheme, R"({"ok":true})"); }, true},
    };
    // Each row gets a fresh harness and store, so no request or error text carries over from the
    // row before.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Harness s;
        SettingsStore store;
        store.configure(s.h.facade.get());
        store.setThemePreference(ThemePreference::Light);
        s.pump();
        ASSERT_TRUE(s.h.call(kTheme));
        EXPECT_EQ(s.h.call(kTheme)->kind, "mutation");
        EXPECT_EQ(s.h.call(kTheme)->args, R"({"themePreference":"light"})");
        row.outcome(s);
        if (row.fails)
            EXPECT_EQ(store.errorMessage(), std::string("Couldn't save your theme preference to the server."));
        else
            EXPECT_FALSE(store.errorMessage());
    }

    Harness s;
    SettingsStore store;
    store.configure(s.h.facade.get());
    store.setThemePreference(ThemePreference::Dark);
    // This call takes a bool instead of a preference; false goes out as "light" through the same
    // mutation.
    store.sendThemePreference(false);
    s.pump();
    EXPECT_EQ(s.h.calls(kTheme), 2u) << "no guard: each change sends its own request";
    EXPECT_EQ(s.h.call(kTheme)->args, R"({"themePreference":"light"})");
}

// One answer to a deletion request, and the error it leaves (none for nothing to report).
struct DeletionRow
{
    const char *name;
    std::function<void(Harness &)> outcome;
    // An empty message also stands for success: the tests expect the callback to hear !message, so
    // true for no error and false for any text.
    std::optional<std::string> message;
};

TEST(SettingsStoreTest, ScheduledDeletionRunsOneRequestAtATime)
{
    // Only an error thrown with the "Uncaught Error: " prefix shows its own words, here "Leave
    // your household first."; an internal error, a refusal and a reply without its date all end in
    // the general sentence.
    const std::vector<DeletionRow> rows = {
        {"scheduled", [](Harness &s) { s.reply(kSchedule, R"({"success":true,"scheduledDeletionDate":1767225600000})"); },
         std::nullopt},
        {"refused", [](Harness &s) { s.reply(kSchedule, R"({"success":false,"scheduledDeletionDate":0})"); },
         "Couldn't schedule account deletion. Please try again."},
        {"thrown with a text", [](Harness &s) { s.refuse(kSchedule, "Uncaught Error: Leave your household first."); },
         "Leave your household first."},
        {"thrown by the server", [](Harness &s) { s.refuse(kSchedule, "InternalError: boom"); },
         "Couldn't schedule account deletion. Please try again."},
        {"reply without its date", [](Harness &s) { s.reply(kSchedule, R"({"success":true})"); },
         "Couldn't schedule account deletion. Please try again."},
    };
    for (const DeletionRow &row : rows) {
        SCOPED_TRACE(row.name);
        Harness s;
        SettingsStore store;
        store.configure(s.h.facade.get());
        std::vector<bool> heard;
        store.initiateAccountDeletion([&](bool scheduled) { heard.push_back(scheduled); });
        // The flag goes up inside the call, before anything is pumped, which is what stops the
        // next two calls.
        EXPECT_TRUE(store.isUpdatingDeletion());
        // Both calls come while the first is pending. They are dropped, not queued: after the pump
        // there is still one schedule request and no cancel.
        store.initiateAccountDeletion();
        store.cancelAccountDeletion();
        s.pump();
        EXPECT_EQ(s.h.calls(kSchedule), 1u);
        EXPECT_EQ(s.h.calls(kCancel), 0u) << "a cancel while scheduling is ignored";
        QSignalSpy updating(&store, &SettingsStore::isUpdatingDeletionChanged);
        QStringList messageWhenFlagCleared;
        // Connected after the flag went up, so it records only the change back. It copies the text
        // at the moment of the signal, and the one-entry list checked below also shows that the
        // flag clears just once.
        QObject::connect(&store, &SettingsStore::isUpdatingDeletionChanged, &store,
                         [&] { messageWhenFlagCleared << store.errorText(); });
        row.outcome(s);
        EXPECT_FALSE(store.isUpdatingDeletion());
        EXPECT_EQ(store.errorMessage(), row.message);
        EXPECT_EQ(messageWhenFlagCleared, QStringList{store.errorText()}) << "the text is set before the flag clears";
        // The callback runs once with the outcome. The second initiateAccountDeletion had no
        // callback and adds nothing.
        EXPECT_EQ(heard, std::vector<bool>{!row.message});
    }
}

// A refused cancel leaves the deletion scheduled: it is a failure, never "cancelled".
TEST(SettingsStoreTest, CancellingDeletionReportsARefusalAndAThrownError)
{
    // Unlike scheduling, cancelling never shows the thrown words: "Too late" is replaced by the
    // same sentence as a refusal.
    const std::vector<DeletionRow> rows = {
        {"cancelled", [](Harness &s) { s.reply(kCancel, R"({"success":true})"); }, std::nullopt},
        {"refused", [](Harness &s) { s.reply(kCancel, R"({"success":false})"); },
         "Couldn't cancel the deletion. Please try again."},
        {"thrown", [](Harness &s) { s.refuse(kCancel, "Uncaught Error: Too late"); },
         "Couldn't cancel the deletion. Please try again."},
    };
    for (const DeletionRow &row : rows) {
        SCOPED_TRACE(row.name);
        Harness s;
        SettingsStore store;
        store.configure(s.h.facade.get());
        std::vector<bool> heard;
        store.cancelAccountDeletion([&](bool cancelled) { heard.push_back(cancelled); });
        // The shared flag works in this direction too, so the schedule request is dropped while
        // the cancel is pending.
        store.initiateAccountDeletion();
        s.pump();
        EXPECT_EQ(s.h.calls(kCancel), 1u);
        EXPECT_EQ(s.h.calls(kSchedule), 0u) << "a schedule while cancelling is ignored";
        EXPECT_EQ(s.h.call(kCancel)->kind, "mutation");
        row.outcome(s);
        EXPECT_FALSE(store.isUpdatingDeletion());
        EXPECT_EQ(store.errorMessage(), row.message);
        EXPECT_EQ(heard, std::vector<bool>{!row.message}) << "the caller hears the outcome once";
    }
}

TEST(SettingsStoreTest, TheDescriptorMakesAnUnboundStoreThatItsStepBindsOnce)
{
    Harness s;
    const shell::PageStoreDescriptor d = settingsStoreDescriptor(fenlark::platform::systemClock());
    EXPECT_EQ(d.name, "settings");
    EXPECT_FALSE(d.recoverAfterReconnect) << "a reconnect leaves the settings store alone";
    EXPECT_FALSE(d.statusSection);
    // The descriptor's create is handed the facade, yet the store it returns is unbound; only the
    // start step below subscribes.
    std::unique_ptr<QObject> made = d.create(s.h.facade.get());
    auto *store = qobject_cast<SettingsStore *>(made.get());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->isSubscribed()) << "made without the facade";
    s.pump();
    EXPECT_EQ(s.queries(kProfile), 0u);
    // Start runs twice on the same store and facade to show that repeating the step opens no
    // second profile query.
    d.start(*store, s.h.facade.get());
    d.start(*store, s.h.facade.get());
    s.pump();
    EXPECT_TRUE(store->isSubscribed());
    EXPECT_EQ(s.queries(kProfile), 1u);
}

} // namespace
} // namespace fenlark::settings
