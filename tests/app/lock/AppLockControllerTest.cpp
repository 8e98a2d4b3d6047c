/*
 * Drives the app lock through session changes, activity changes and prompt answers, and checks
 * when it locks, covers the window and asks for the owner. A fake owner check holds each prompt
 * open until the test answers it, and the clock is a number the test moves, so no test waits or
 * needs a real dialog. The fixture shares its settings, check and clock with the lock under test.
 * Most cases begin by reporting a session and then activity, since an automatic prompt needs both.
 */
#include "app/AppLockController.h"
#include "platform/devicelock/DeviceOwnerCheck.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace fenlark;
using namespace fenlark::app;
using devicelock::DeviceOwnerCapability;
using devicelock::DeviceOwnerCheckResult;

namespace {

// Records every prompt and answers when the test says so.
class FakeOwnerCheck : public devicelock::DeviceOwnerCheck
{
public:
    DeviceOwnerCapability capability() const override { return m_capability; }
    // Keeps the callback instead of calling it, so the lock stays in its authenticating state
    // until answer() runs. A second call before that would replace the first callback, but both
    // reasons would be recorded.
    void evaluate(const QString &reason, Done done) override
    {
        reasons << reason;
        m_pending = std::move(done);
    }

    // Ends the open prompt with the given result. It returns void because ASSERT_TRUE can only be
    // used in such a function, and a call with no open prompt fails the test.
    void answer(DeviceOwnerCheckResult result)
    {
        ASSERT_TRUE(m_pending) << "no prompt is open";
        // The callback leaves the member before it runs, because it may lead straight to another
        // evaluate(). Clearing the member afterwards would throw away that new prompt.
        Done done = std::move(m_pending);
        m_pending = nullptr;
        done(result);
    }
    bool isPrompting() const { return bool(m_pending); }
    void setCapability(DeviceOwnerCapability capability) { m_capability = capability; }

    QStringList reasons;

private:
    DeviceOwnerCapability m_capability = DeviceOwnerCapability::Password;
    Done m_pending;
};

const QString kUnlockReason = QStringLiteral("Unlock Fenlark.");

// Each test holds its lock in a local variable, so the lock is gone before the settings, check and
// clock it was given.
class AppLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    }

    // The setting is written before the lock is built, as if an earlier run had stored it, because
    // the lock takes its starting state from it.
    std::unique_ptr<AppLockController> makeLock(bool enabled)
    {
        settings->setValue(QString::fromLatin1(AppLockController::kEnabledKey), enabled);
        // The clock reads nowMs at every call, so a later change to the field is seen by a lock
        // that already exists.
        return std::make_unique<AppLockController>(*settings, check, [this] { return nowMs; });
    }

    // A locked app with a user signed in and active; the launch prompt is answered `result`.
    std::unique_ptr<AppLockController> signedInAndActive(DeviceOwnerCheckResult result)
    {
        auto lock = makeLock(true);
        lock->updateSession(true, true);
        lock->handleBecomeActive();
        check.answer(result);
        // Drops the launch prompt's reason, so tests that start from here count only the prompts
        // that come later.
        check.reasons.clear();
        return lock;
    }

    // Time passes between the two activity events, which is the span the lock measures. The
    // session is left as it was.
    void away(AppLockController &lock, qint64 ms)
    {
        lock.handleResignActive();
        nowMs += ms;
        lock.handleBecomeActive();
    }

    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file when it is destroyed, and the folder must exist then.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    FakeOwnerCheck check;
    qint64 nowMs = 1'000'000;
};

TEST_F(AppLockTest, StartsLockedAndPromptsOnceSignedInAndActive)
{
    auto lock = makeLock(true);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_FALSE(lock->isOverlayVisible()); // nobody signed in yet

    // A missing user counts as signed out only once loading has finished. Here the first argument
    // is false, so the lock holds; with true and false it would open.
    lock->updateSession(false, false); // the client is still loading
    EXPECT_TRUE(lock->isLocked());
    lock->updateSession(true, true);
    EXPECT_TRUE(lock->isOverlayVisible());
    EXPECT_TRUE(check.reasons.isEmpty()); // not active yet

    lock->handleBecomeActive();
    EXPECT_EQ(check.reasons, QStringList{kUnlockReason});
    EXPECT_TRUE(lock->isAuthenticating());

    check.answer(DeviceOwnerCheckResult::Success);
    EXPECT_FALSE(lock->isLocked());
    EXPECT_FALSE(lock->isAuthenticating());
    EXPECT_FALSE(lock->isOverlayVisible());
}

TEST_F(AppLockTest, DisabledLockNeverCovers)
{
    auto lock = makeLock(false);
    lock->updateSession(true, true);
    // Ten minutes is far beyond the sixty second limit, so the disabled setting alone keeps the
    // app open.
    away(*lock, 10 * 60 * 1000);
    EXPECT_FALSE(lock->isLocked());
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_TRUE(check.reasons.isEmpty());
}

struct AwayCase
{
    const char *name;
    qint64 awayMs;
    bool relocks;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const AwayCase &c, std::ostream *os) { *os << c.name; }

class RelockTiming : public AppLockTest, public ::testing::WithParamInterface<AwayCase>
{
};

// The limit is inclusive: 59,999 ms away leaves the app open and 60,000 ms locks it. Coming back
// to a relocked app also opens a prompt without any further call.
TEST_P(RelockTiming, LocksAgainAfterSixtySecondsAway)
{
    auto lock = signedInAndActive(DeviceOwnerCheckResult::Success);
    ASSERT_FALSE(lock->isLocked());
    away(*lock, GetParam().awayMs);
    EXPECT_EQ(lock->isLocked(), GetParam().relocks);
    EXPECT_EQ(lock->isOverlayVisible(), GetParam().relocks);
    EXPECT_EQ(check.reasons, GetParam().relocks ? QStringList{kUnlockReason} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Background, RelockTiming,
                         ::testing::Values(AwayCase{"Away59s", 59'000, false}, AwayCase{"Away59999ms", 59'999, false},
                                           AwayCase{"Away60s", 60'000, true}, AwayCase{"AwayAnHour", 3'600'000, true}),
                         [](const ::testing::TestParamInfo<AwayCase> &info) { return std::string(info.param.name); });

// The second departure must not restart the count. From the first one 40 + 20 = 60 seconds have
// passed, which locks; from the second it would be only 20, and the app would stay open.
TEST_F(AppLockTest, SeveralDeparturesKeepTheFirst)
{
    auto lock = signedInAndActive(DeviceOwnerCheckResult::Success);
    lock->handleResignActive();
    nowMs += 40'000;
    lock->handleResignActive(); // e.g. hidden after inactive
    nowMs += 20'000;
    lock->handleBecomeActive();
    EXPECT_TRUE(lock->isLocked());
}

// The failed launch prompt leaves the app locked with a message. A full absence still counts as a
// new lock, so the message of the earlier attempt goes.
TEST_F(AppLockTest, RelockClearsOldMessage)
{
    auto lock = signedInAndActive(DeviceOwnerCheckResult::Failed);
    EXPECT_EQ(lock->lastErrorMessage(), QStringLiteral("Couldn't verify it's you. Try again."));
    lock->handleResignActive();
    nowMs += 60'000;
    lock->updateSession(true, true);
    lock->handleBecomeActive();
    EXPECT_EQ(lock->lastErrorMessage(), std::nullopt);
}

struct FailureCase
{
    const char *name;
    DeviceOwnerCheckResult result;
    std::optional<QString> message;
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class FailedPrompt : public AppLockTest, public ::testing::WithParamInterface<FailureCase>
{
};

// A failed or cancelled prompt uses up the automatic one, so promptIfPending() finds nothing to
// do. authenticate() does not depend on a pending prompt and asks again.
TEST_P(FailedPrompt, StaysLockedWithTheMessageAndDoesNotReprompt)
{
    auto lock = signedInAndActive(GetParam().result);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(lock->isOverlayVisible());
    EXPECT_FALSE(lock->isAuthenticating());
    EXPECT_EQ(lock->lastErrorMessage(), GetParam().message);
    lock->promptIfPending();
    EXPECT_TRUE(check.reasons.isEmpty()); // the button, not the app, tries again

    lock->authenticate();
    EXPECT_EQ(check.reasons, QStringList{kUnlockReason});
}

// The three cancellations leave no message, as opposed to a failed check or a missing password.
// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Prompt, FailedPrompt,
    ::testing::Values(FailureCase{"UserCancel", DeviceOwnerCheckResult::UserCancel, std::nullopt},
                      FailureCase{"SystemCancel", DeviceOwnerCheckResult::SystemCancel, std::nullopt},
                      FailureCase{"AppCancel", DeviceOwnerCheckResult::AppCancel, std::nullopt},
                      FailureCase{"WrongPassword", DeviceOwnerCheckResult::Failed,
                                  QStringLiteral("Couldn't verify it's you. Try again.")},
                      FailureCase{"NoPassword", DeviceOwnerCheckResult::PasswordNotSet,
                                  QStringLiteral("Set a login password in System Settings to use this lock.")}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// Four calls arrive while the first callback is still held. None may reach the check again, and
// the switch request leaves the lock enabled.
TEST_F(AppLockTest, NoSecondPromptWhileOneRuns)
{
    auto lock = makeLock(true);
    lock->updateSession(true, true);
    lock->handleBecomeActive();
    ASSERT_EQ(check.reasons.size(), 1);

    lock->authenticate(); // the button while the prompt is up
    lock->setEnabled(false); // the settings switch while the prompt is up
    lock->handleResignActive();
    lock->handleBecomeActive();
    EXPECT_EQ(check.reasons.size(), 1);
    EXPECT_TRUE(lock->isEnabled());

    check.answer(DeviceOwnerCheckResult::Success);
    EXPECT_FALSE(lock->isLocked());
}

// Signing out opens a lock that a failed prompt had left shut and removes its message. The next
// sign-in finds it open, unlike the case below, where an absence locks it in between.
TEST_F(AppLockTest, SignOutUnlocksAndClearsPendingPrompt)
{
    auto lock = signedInAndActive(DeviceOwnerCheckResult::Failed);
    lock->updateSession(true, false);
    EXPECT_FALSE(lock->isLocked());
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_EQ(lock->lastErrorMessage(), std::nullopt);

    lock->updateSession(true, true); // signing in again does not lock
    EXPECT_FALSE(lock->isLocked());
    EXPECT_TRUE(check.reasons.isEmpty());
}

// The 61 seconds away lock the app even with nobody signed in, but the overlay and prompt wait for
// a user. As the app is already active, the session update itself brings up both.
TEST_F(AppLockTest, SignInAfterRelockWhileSignedOutShowsOverlayAndPrompts)
{
    auto lock = makeLock(true);
    lock->updateSession(true, false); // signed out: unlocked, nothing pending
    lock->handleBecomeActive();
    away(*lock, 61'000);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_TRUE(check.reasons.isEmpty());

    lock->updateSession(true, true);
    EXPECT_TRUE(lock->isOverlayVisible());
    EXPECT_EQ(check.reasons, QStringList{kUnlockReason});
}

TEST_F(AppLockTest, NoAutomaticPromptWhileInactive)
{
    auto lock = makeLock(true);
    lock->updateSession(true, true);
    EXPECT_TRUE(check.reasons.isEmpty());
    lock->handleResignActive();
    // Asking while inactive opens nothing, yet the prompt stays pending: the next activation
    // raises exactly one.
    lock->promptIfPending();
    EXPECT_TRUE(check.reasons.isEmpty());
    lock->handleBecomeActive();
    EXPECT_EQ(check.reasons.size(), 1);
}

// With no way to check the owner the lock stays shut and its stored setting stays on. Signing out
// is then the way past the overlay.
TEST_F(AppLockTest, NothingToCheckTheOwnerStaysLockedAndOffersSignOut)
{
    check.setCapability(DeviceOwnerCapability::None);
    auto lock = makeLock(true);
    QSignalSpy signOut(lock.get(), &AppLockController::signOutRequested);
    lock->updateSession(true, true);
    lock->handleBecomeActive();
    EXPECT_TRUE(check.reasons.isEmpty()); // nothing to prompt with
    EXPECT_TRUE(lock->isEnabled());
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(lock->isOverlayVisible());
    EXPECT_TRUE(lock->offersSignOut());
    EXPECT_EQ(lock->biometryLabel(), QStringLiteral("Passcode"));
    EXPECT_EQ(lock->lastErrorMessage(), QStringLiteral("Set a login password in System Settings to use this lock."));
    EXPECT_TRUE(settings->value(QString::fromLatin1(AppLockController::kEnabledKey)).toBool());

    // The request only emits the signal. The overlay goes when the session is later reported as
    // signed out.
    lock->requestSignOut();
    EXPECT_EQ(signOut.count(), 1);
    lock->updateSession(true, false);
    EXPECT_FALSE(lock->isOverlayVisible());
    EXPECT_FALSE(lock->offersSignOut());
}

TEST_F(AppLockTest, SignOutIsOfferedOnlyWhenNothingCanCheck)
{
    auto lock = makeLock(true);
    QSignalSpy signOut(lock.get(), &AppLockController::signOutRequested);
    EXPECT_FALSE(lock->offersSignOut());
    // The request obeys the same condition as the offer, so calling it while a check is possible
    // emits nothing.
    lock->requestSignOut();
    EXPECT_EQ(signOut.count(), 0);
}

// Turning the lock on or off is only a request until its prompt succeeds; then the state and the
// stored setting change together. After a failure both keep their old values.
TEST_F(AppLockTest, SwitchAsksFirstAndStoresOnSuccess)
{
    auto lock = makeLock(false);
    lock->updateSession(true, true);
    lock->handleBecomeActive();

    lock->setEnabled(true);
    EXPECT_EQ(check.reasons, QStringList{QStringLiteral("Turn on Passcode for Fenlark.")});
    check.answer(DeviceOwnerCheckResult::Success);
    EXPECT_TRUE(lock->isEnabled());
    EXPECT_FALSE(lock->isLocked()); // unlocked until the next launch or a long absence
    EXPECT_TRUE(settings->value(QString::fromLatin1(AppLockController::kEnabledKey)).toBool());

    lock->setEnabled(true); // already on: asks nothing
    EXPECT_EQ(check.reasons.size(), 1);

    lock->setEnabled(false);
    // The reasons are not cleared in this test, so the newest one is read from the end of the
    // list.
    EXPECT_EQ(check.reasons.last(), QStringLiteral("Turn off Passcode for Fenlark."));
    check.answer(DeviceOwnerCheckResult::Failed);
    EXPECT_TRUE(lock->isEnabled());
    EXPECT_TRUE(settings->value(QString::fromLatin1(AppLockController::kEnabledKey)).toBool());
    EXPECT_EQ(lock->lastErrorMessage(), QStringLiteral("Couldn't verify it's you. Try again."));

    lock->setEnabled(false);
    check.answer(DeviceOwnerCheckResult::Success);
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_FALSE(settings->value(QString::fromLatin1(AppLockController::kEnabledKey)).toBool());
}

// The first session update shows the overlay, even before the app is active. The identical second
// one changes nothing, so the count stays at 1.
TEST_F(AppLockTest, OverlaySignalsOnlyOnChange)
{
    auto lock = makeLock(true);
    QSignalSpy overlay(lock.get(), &AppLockController::isOverlayVisibleChanged);
    lock->updateSession(true, true);
    lock->updateSession(true, true);
    EXPECT_EQ(overlay.count(), 1);
}

} // namespace
