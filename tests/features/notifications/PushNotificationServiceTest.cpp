// Push registration against the facade on a fake client: the installation id, the token's
// text, enabling and disabling, household switches and the withdrawal before sign-out.
#include "NotificationHarness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace fenlark::notifications::testing {
namespace {

using desktopnotifications::RemoteNotificationRegistrar;

// The push service alone, bound by the test.
struct PushHarness
{
    // The settings file lies in the temporary directory, so dir must be declared before settings:
    // members are initialized in declaration order, whatever the initializer list says.
    PushHarness()
        : settings(std::make_unique<QSettings>(dir.filePath(QStringLiteral("push.ini")), QSettings::IniFormat))
    {
    }
    // Builds a new service over the same settings, which stands for another launch. The previous
    // service is destroyed, so references from an earlier call dangle. The bundle id is read
    // through a lambda, so a test can change it after this call.
    PushNotificationService &make()
    {
        push = std::make_unique<PushNotificationService>(registrar, *settings, [this] { return bundleId; });
        return *push;
    }
    // A null name becomes an absent value, not an empty string. The pump runs before returning, so
    // what the binding queued has been handled when the test goes on.
    void bind(const char *user = "user_1", const char *organization = "org_1")
    {
        push->configure(s.h.facade.get(), user ? std::optional<std::string>(user) : std::nullopt,
                        organization ? std::optional<std::string>(organization) : std::nullopt);
        s.pump();
    }
    // Made, bound, holding the token "0c" and enabled: registered with the backend.
    PushNotificationService &makeRegistered()
    {
        PushNotificationService &service = make();
        bind();
        registrar.deliver(QByteArray::fromHex("0c"));
        service.setEnabled(true);
        s.pump();
        return service;
    }
    // A missing call gives an empty object and no failure of its own; the caller's comparison is
    // what fails then.
    QJsonObject lastArgs(const char *function) const
    {
        const auto call = s.h.call(function);
        return call ? QJsonDocument::fromJson(QByteArray::fromStdString(call->args)).object() : QJsonObject();
    }

    // The order also matters at the end: push is declared last and so destroyed first, while the
    // registrar, the settings and the facade it was given still exist.
    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    FakeRegistrar registrar;
    std::optional<std::string> bundleId = std::string("app.fenlark.Fenlark");
    std::unique_ptr<PushNotificationService> push;
};

TEST(PushNotificationService, KeepsOneInstallationId)
{
    PushHarness p;
    const std::string made = p.make().deviceId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(QString::fromStdString(made))
                    .hasMatch())
        << made;
    EXPECT_EQ(p.make().deviceId(), made) << "the same across launches";

    // This text has capitals and not the shape of a generated id, so it would not survive any
    // check or rewriting of stored values.
    p.settings->setValue(QString::fromLatin1(PushNotificationService::kInstallationIdKey), QStringLiteral("ABC-Stored"));
    EXPECT_EQ(p.make().deviceId(), "ABC-Stored") << "a stored id is used as it is";
    p.settings->setValue(QString::fromLatin1(PushNotificationService::kInstallationIdKey), QString());
    // 32 hex digits and four dashes make 36 characters.
    EXPECT_EQ(p.make().deviceId().size(), 36u) << "an empty one is replaced";
}

TEST(PushNotificationService, WritesTheTokenAsLowercaseHex)
{
    EXPECT_EQ(RemoteNotificationRegistrar::tokenText(QByteArray::fromHex("00ff10ab")), QStringLiteral("00ff10ab"));
    // A byte such as 0xAB can be negative as a plain char, and widening it with its sign would
    // print more than two digits. 32 bytes must give exactly 64 characters.
    EXPECT_EQ(RemoteNotificationRegistrar::tokenText(QByteArray(32, '\xAB')).size(), 64);
}

TEST(PushNotificationService, RegistersWithTheTokenOnceEnabled)
{
    PushHarness p;
    PushNotificationService &push = p.make();
    p.bind();
    // A token before enabling waits.
    p.registrar.deliver(QByteArray::fromHex("a1b2"));
    p.s.pump();
    EXPECT_EQ(push.deviceToken(), "a1b2");
    EXPECT_EQ(p.s.h.calls(kRegister), 0u);

    push.setEnabled(true);
    push.setEnabled(true);
    p.s.pump();
    EXPECT_EQ(p.registrar.registrations, 2) << "the platform is asked every time";
    EXPECT_EQ(p.s.h.calls(kRegister), 2u) << "and the backend told every time";
    const QJsonObject expected{{QStringLiteral("deviceId"), QString::fromStdString(push.deviceId())},
                               {QStringLiteral("token"), QStringLiteral("a1b2")},
                               {QStringLiteral("environment"), QStringLiteral("production")},
                               {QStringLiteral("bundleId"), QStringLiteral("app.fenlark.Fenlark")}};
    EXPECT_EQ(p.lastArgs(kRegister), expected);

    // Repeated disabling is not filtered either: each call sends its own withdrawal.
    push.setEnabled(false);
    push.setEnabled(false);
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kUnregister), 2u);
    p.s.refuse(kUnregister, "down");
    EXPECT_FALSE(push.deviceToken()) << "dropped even after a failed withdrawal";
    EXPECT_GE(p.registrar.unregistrations, 1);
}

TEST(PushNotificationService, RegistersWhenTheTokenArrivesAfterEnabling)
{
    PushHarness p;
    PushNotificationService &push = p.make();
    p.bind();
    // The reverse order of the test above: enabling without a token sends nothing to the backend,
    // and the arrival of the token sets off the one registration.
    push.setEnabled(true);
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kRegister), 0u);
    p.registrar.deliver(QByteArray::fromHex("0c"));
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kRegister), 1u);
    EXPECT_EQ(p.lastArgs(kRegister).value(QStringLiteral("token")).toString(), QStringLiteral("0c"));
}

TEST(PushNotificationService, NeedsAHouseholdAndABundleToRegister)
{
    PushHarness p;
    PushNotificationService &push = p.make();
    // With no organization the request to enable is ignored altogether: the service stays off and
    // the platform is not asked for a token.
    p.bind("user_1", nullptr);
    push.setEnabled(true);
    p.s.pump();
    EXPECT_FALSE(push.isEnabled());
    EXPECT_EQ(p.registrar.registrations, 0);

    // Clearing the id after the service was made still takes effect, because the service asks for
    // it through the lambda.
    p.bundleId.reset();
    p.bind();
    p.registrar.deliver(QByteArray::fromHex("0c"));
    push.setEnabled(true);
    push.setEnabled(false);
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kRegister), 0u) << "no bundle identifier, no registration";
    EXPECT_EQ(p.s.h.calls(kUnregister), 1u) << "withdrawals still go";
}

TEST(PushNotificationService, SwitchingHouseholdWithdrawsTheOldOneFirst)
{
    PushHarness p;
    PushNotificationService &push = p.makeRegistered();

    p.bind();
    EXPECT_TRUE(push.isEnabled()) << "an equal binding changes nothing";
    EXPECT_EQ(p.s.h.calls(kUnregister), 0u);

    bool bound = false;
    // Called directly instead of through bind, because only this form takes the callback that
    // reports when the new scope is in place.
    push.configure(p.s.h.facade.get(), std::string("user_1"), std::string("org_2"), [&bound] { bound = true; });
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kUnregister), 1u);
    EXPECT_FALSE(bound) << "waits for the withdrawal";
    p.s.reply(kUnregister, "null");
    EXPECT_TRUE(bound);
    // The new scope applies only after the old household's withdrawal is answered. Push is off
    // afterwards, so the caller has to enable it again, but the token stays, whereas
    // setEnabled(false) drops it.
    EXPECT_EQ(push.scope().organizationId, "org_2");
    EXPECT_FALSE(push.isEnabled());
    EXPECT_EQ(push.deviceToken(), "0c") << "kept for the new household's enabling";
}

TEST(PushNotificationService, SignOutWithdrawsOnceWhileConnected)
{
    PushHarness p;
    PushNotificationService &push = p.makeRegistered();

    bool done = false;
    push.unregister([&done] { done = true; });
    // The second call comes while the first is still open and must not send another withdrawal.
    push.unregister();
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kUnregister), 1u);
    // The flag is already set before the backend has answered.
    EXPECT_TRUE(push.hasUnregisteredScope());
    p.s.refuse(kUnregister, "down");
    EXPECT_TRUE(done);
    EXPECT_TRUE(push.hasUnregisteredScope()) << "a failed withdrawal still counts";
    // The withdrawal alone leaves the service enabled. Unbinding below turns it off, unregisters
    // from the platform once more and drops the token.
    EXPECT_TRUE(push.isEnabled());

    const int before = p.registrar.unregistrations;
    p.bind(nullptr, nullptr);
    EXPECT_EQ(p.s.h.calls(kUnregister), 1u) << "the unbinding sends no second withdrawal";
    EXPECT_EQ(p.registrar.unregistrations, before + 1);
    EXPECT_FALSE(push.deviceToken());
    EXPECT_FALSE(push.isEnabled());
}

TEST(PushNotificationService, SignOutWhileOfflineWithdrawsNothing)
{
    PushHarness p;
    PushNotificationService &push = p.make();
    p.bind();
    push.setEnabled(true);
    // A connection that is still being made counts as offline. The callback must run all the same,
    // or sign-out would wait for an answer that cannot come.
    p.s.h.facade->setConnectionState(records::BackendConnectionState::connecting());
    bool done = false;
    push.unregister([&done] { done = true; });
    p.s.pump();
    EXPECT_TRUE(done);
    EXPECT_EQ(p.s.h.calls(kUnregister), 0u);
    EXPECT_FALSE(push.hasUnregisteredScope());
}

TEST(PushNotificationService, AFailedSignOutRegistersAgain)
{
    PushHarness p;
    PushNotificationService &push = p.makeRegistered();
    push.unregister();
    p.s.reply(kUnregister, "null");
    // Counted after the withdrawal is answered, so the one extra call below can only come from the
    // restore.
    const auto registrations = p.s.h.calls(kRegister);
    push.restoreAfterFailedSignOut();
    p.s.pump();
    // The flag has to be cleared along with the new registration. Left set, it would make the next
    // unregister look like a repeat, and no second withdrawal would go out.
    EXPECT_FALSE(push.hasUnregisteredScope());
    EXPECT_EQ(p.s.h.calls(kRegister), registrations + 1);
    push.unregister();
    p.s.pump();
    EXPECT_EQ(p.s.h.calls(kUnregister), 2u) << "the next sign-out withdraws again";
}

} // namespace
} // namespace fenlark::notifications::testing
