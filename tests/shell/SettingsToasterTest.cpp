/*
 * Runs the settings toaster on fake timers, and then the record of which views show a toast. Each
 * toast gets a fresh id and a hide timer, and a new one replaces both. Presence objects put a
 * token into the shared record and take it out again when hidden or destroyed.
 */
#include "shell/SettingsToaster.h"
#include "shell/ToastActivity.h"

#include "ShellFakeTimers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using fenlark::shell::SettingsToaster;
using fenlark::shell::ToastActivity;
using fenlark::shell::ToastPresence;
using fenlark::shell::testing::FakeTimers;

namespace {

TEST(SettingsToasterTest, AToastHidesItselfAfterFiveSeconds)
{
    auto timers = std::make_shared<FakeTimers>();
    SettingsToaster toaster(timers);
    toaster.show(QStringLiteral("Data Exported"), QString(), false);
    ASSERT_TRUE(toaster.hasToast());
    EXPECT_FALSE(toaster.hasDescription()); // an empty sentence is none
    EXPECT_EQ(toaster.iconName(), QStringLiteral("bell-ring"));
    EXPECT_EQ(timers->pending(), std::vector<std::chrono::milliseconds>{SettingsToaster::kShownFor});
    timers->fireAll();
    EXPECT_FALSE(toaster.hasToast());
}

TEST(SettingsToasterTest, ANewToastReplacesTheOldOneAndItsTimer)
{
    auto timers = std::make_shared<FakeTimers>();
    SettingsToaster toaster(timers);
    toaster.show(QStringLiteral("Export Failed"), std::optional<QString>(QStringLiteral("Try again.")), true);
    // The id is what tells two toasts with equal texts apart below.
    const QUuid first = toaster.toastId();
    EXPECT_EQ(toaster.iconName(), QStringLiteral("alert-triangle"));
    // The same texts still make a new toast.
    toaster.show(QStringLiteral("Export Failed"), std::optional<QString>(QStringLiteral("Try again.")), true);
    EXPECT_NE(toaster.toastId(), first);
    EXPECT_EQ(timers->pending().size(), 1u); // the first timer is gone
    timers->fireAll();
    EXPECT_FALSE(toaster.hasToast());
}

TEST(SettingsToasterTest, OnlyTheCurrentToastIsDismissedById)
{
    auto timers = std::make_shared<FakeTimers>();
    SettingsToaster toaster(timers);
    QSignalSpy changes(&toaster, &SettingsToaster::currentChanged);
    toaster.show(QStringLiteral("Saved"), std::nullopt, false);
    // A random id matches no toast. A late dismissal of a replaced toast must likewise leave the
    // current one alone.
    toaster.dismiss(QUuid::createUuid());
    EXPECT_TRUE(toaster.hasToast());
    toaster.close();
    EXPECT_FALSE(toaster.hasToast());
    // Its timer runs out later and changes nothing.
    timers->fireAll();
    // One change for showing and one for closing; the dismissal with a foreign id and the late
    // timer add none.
    EXPECT_EQ(changes.size(), 2);
}

TEST(SettingsToasterTest, AReleasedToasterLeavesNoTimer)
{
    auto timers = std::make_shared<FakeTimers>();
    {
        SettingsToaster toaster(timers);
        toaster.show(QStringLiteral("Saved"), std::nullopt, false);
    }
    // A timer that outlived the toaster could call back into a destroyed object.
    EXPECT_TRUE(timers->pending().empty());
}

TEST(ToastPresenceTest, ATokenIsInTheRecordWhileItsViewShowsAToast)
{
    // Declared before the presences, so the record is still there when they are destroyed and take
    // their tokens out.
    ToastActivity activity;
    ToastPresence first;
    first.setShowing(true); // before the record is known: told once it is
    first.setActivity(&activity);
    EXPECT_TRUE(activity.showing().contains(first.token()));
    {
        ToastPresence second;
        second.setActivity(&activity);
        second.setShowing(true);
        EXPECT_EQ(activity.showingCount(), 2);
    }
    // The second view went with its toast still set: only its token left.
    EXPECT_EQ(activity.showingCount(), 1);
    // Hiding removes the token while the presence object itself lives on.
    first.setShowing(false);
    EXPECT_FALSE(activity.isShowingAny());
}

} // namespace
