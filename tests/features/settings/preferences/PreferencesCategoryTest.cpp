// The preferences category without a window: the desktop notification row by permission, the
// preference switches sending the whole record, the quiet hours' pickers, the alert kinds' list,
// the app lock's texts and switch, the theme choice and the currency line.
#include "PreferenceFakes.h"

#include "features/settings/preferences/page/NotificationPreferencesModel.h"
#include "features/settings/preferences/page/PreferencesCategoryModel.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/MoneyText.h"
#include "ui/controls/SettingsTone.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using testing::FakeAppLock;
using testing::FakeNotificationSettings;
using Status = notifications::NotificationPreferenceSettings::AuthorizationStatus;

// A model already attached to its own fake. The fake is declared first, so it is destroyed after
// the model that points to it.
struct Sections
{
    Sections()
    {
        model.setSettings(&settings);
    }

    // Finds the role number by its name through QHash::key, so the tests do not depend on how the
    // roles are numbered. The order of the result is the order of the rows.
    QStringList alertKeys() const
    {
        QStringList keys;
        auto *alerts = model.alerts();
        for (int row = 0; row < alerts->rowCount(); ++row)
            keys << alerts->data(alerts->index(row), alerts->roleNames().key("key")).toString();
        return keys;
    }

    FakeNotificationSettings settings;
    NotificationPreferencesModel model;
};

// The switch shows on only when the preference is set and the permission is there: wanted with
// NotDetermined gives off, wanted with Provisional gives on. Whether it can be flipped is a
// separate answer, which is why a denied permission with the preference still set is off and yet
// enabled, and a locked page is on and yet disabled.
TEST(NotificationPreferencesTest, TheDesktopRowFollowsThePermissionAndThePreference)
{
    const struct
    {
        Status status;
        bool wanted;
        bool locked;
        const char *description;
        const char *statusText;
        ui::SettingsTone::Tone tone;
        bool on;
        bool enabled;
    } cases[] = {
        {Status::Authorized, true, false, "Show new unread alerts on this computer. Alerts also appear in the notification bell.",
         "Allowed", ui::SettingsTone::Muted, true, true},
        // Provisional counts as allowed.
        {Status::Provisional, true, false, "Show new unread alerts on this computer. Alerts also appear in the notification bell.",
         "Allowed", ui::SettingsTone::Muted, true, true},
        // Wanted, but nothing allowed yet: shown off.
        {Status::NotDetermined, true, false, "Turn on to ask this computer for notification permission.", "Permission needed",
         ui::SettingsTone::Muted, false, true},
        {Status::Denied, false, false,
         "Blocked in your desktop's settings. Allow notifications for Fenlark there, then turn this on.", "Blocked",
         ui::SettingsTone::Warning, false, false},
        // A stale preference can still be turned off.
        {Status::Denied, true, false,
         "Blocked in your desktop's settings. Allow notifications for Fenlark there, then turn this on.", "Blocked",
         ui::SettingsTone::Warning, false, true},
        {Status::Authorized, true, true, "Show new unread alerts on this computer. Alerts also appear in the notification bell.",
         "Allowed", ui::SettingsTone::Muted, true, false},
    };
    for (const auto &c : cases) {
        // A new fake and model for each case, so no permission or lock carries over from the one
        // before.
        Sections s;
        s.settings.status = c.status;
        s.settings.prefs.deviceNotificationsEnabled = c.wanted;
        // The two fields were written directly, so the signal has to be sent by hand before the
        // model is asked.
        s.settings.tell();
        s.model.setLocked(c.locked);
        // Names the case when a check fails. Three cases share "Allowed" and two share "Blocked",
        // so the failing values are needed to tell those apart.
        SCOPED_TRACE(c.statusText);
        EXPECT_EQ(s.model.desktopDescription(), QString::fromUtf8(c.description));
        EXPECT_EQ(s.model.desktopStatus(), QString::fromUtf8(c.statusText));
        EXPECT_EQ(s.model.desktopStatusTone(), c.tone);
        EXPECT_EQ(s.model.desktopOn(), c.on);
        EXPECT_EQ(s.model.desktopEnabled(), c.enabled);
    }
}

TEST(NotificationPreferencesTest, ASwitchSendsTheWholeRecordWithOneFieldChanged)
{
    Sections s;
    // Values the switches below have nothing to do with. A record built from scratch instead of
    // copied from the current one would lose them and fail the comparison.
    s.settings.prefs.quietHoursStart = 21;
    s.settings.prefs.quietHoursEnd = 6;
    s.settings.prefs.emailEnabled = true;
    // A copy that the test keeps in step by hand. Since budgetRisk stays false in it, the second
    // comparison passes only if the first change is still in the record that the in-app switch
    // sends.
    notifications::NotificationPreferences expected = s.settings.prefs;

    s.model.setAlert(QStringLiteral("budgetRisk"), false);
    expected.budgetRisk = false;
    ASSERT_EQ(s.settings.sent.size(), 1u);
    EXPECT_EQ(s.settings.sent.back(), expected);

    s.model.setInApp(false);
    expected.inAppEnabled = false;
    EXPECT_EQ(s.settings.sent.back(), expected) << "built from the preferences current at the change";

    // An unknown key is dropped without a record being sent: the count stays at the two from
    // budgetRisk and the in-app switch.
    s.model.setAlert(QStringLiteral("noSuchKind"), false);
    EXPECT_EQ(s.settings.sent.size(), 2u);

    // While the account is scheduled for deletion nothing is sent.
    s.model.setLocked(true);
    // These calls end in three different setters of the fake, so the lock has to hold on each
    // path. The hour 3 differs from the stored end of 6, so it is the lock that stops it and not
    // the rule about equal hours.
    s.model.setEmail(false);
    s.model.setAlert(QStringLiteral("syncIssues"), false);
    s.model.setQuietHours(false);
    s.model.selectStart(3);
    EXPECT_EQ(s.settings.sent.size(), 2u);
    EXPECT_TRUE(s.settings.quietToggles.empty());
    EXPECT_TRUE(s.settings.quietHours.empty());
}

// The request carries the wanted value, except that a denied permission turns it into false
// whatever was asked. The three calls therefore give false for true, then true for true, then
// false for false.
TEST(NotificationPreferencesTest, WhileTheSystemRefusesAnyDesktopChangeTurnsItOff)
{
    Sections s;
    s.settings.status = Status::Denied;
    s.settings.prefs.deviceNotificationsEnabled = true;
    s.model.setDesktop(true);
    // There is no tell() after this, so the next call gets its true only if the model reads the
    // permission at the moment of the change and not from an earlier signal.
    s.settings.status = Status::Authorized;
    s.model.setDesktop(true);
    s.model.setDesktop(false);
    EXPECT_EQ(s.settings.permissionRequests, (std::vector<bool>{false, true, false}));
}

TEST(NotificationPreferencesTest, EqualQuietHoursAreRefusedAndTheStoreMessageComesFirst)
{
    Sections s;
    s.settings.prefs.quietHoursStart = 22;
    s.settings.prefs.quietHoursEnd = 7;
    const QString refusal = QStringLiteral("Quiet hours must have different start and end times.");

    // The stored end is 7, so this pick would make both hours equal. It is refused before anything
    // reaches the settings, which is why the record below is still empty.
    s.model.selectStart(7);
    EXPECT_EQ(s.model.noteText(), refusal);
    EXPECT_TRUE(s.settings.quietHours.empty());
    // A start of 8 with an end of 7 is accepted, since only equal hours are refused and a start
    // later than the end is fine. The accepted pick clears the note and sends the start alone.
    s.model.selectStart(8);
    EXPECT_EQ(s.model.noteText(), QString());
    ASSERT_EQ(s.settings.quietHours.size(), 1u);
    EXPECT_EQ(s.settings.quietHours.back(), std::make_pair(std::optional<std::int64_t>(8), std::optional<std::int64_t>()));

    // The fake recorded the 8 without storing it, so the start in the preferences is still 22 and
    // an end of 22 collides with it.
    s.model.selectEnd(22);
    EXPECT_EQ(s.model.noteText(), refusal);
    // The store's message covers the refusal without erasing it. That shows once the message is
    // cleared again below.
    s.settings.error = QStringLiteral("Notification preferences could not be saved.");
    s.settings.tell();
    EXPECT_EQ(s.model.noteText(), s.settings.error);
    s.settings.error.clear();
    s.settings.tell();
    EXPECT_EQ(s.model.noteText(), refusal) << "the refusal stays while the store has no message";
    s.model.setQuietHours(false);
    EXPECT_EQ(s.model.noteText(), QString()) << "toggling quiet hours clears it";
    EXPECT_EQ(s.settings.quietToggles, (std::vector<bool>{false}));
}

// Default-made preferences have quiet hours off, yet the pickers already show 22 and 7 as a
// starting point.
TEST(NotificationPreferencesTest, QuietHoursShowTheirDefaultsAndTwelveHourLabels)
{
    Sections s;
    EXPECT_FALSE(s.model.quietHoursOn());
    EXPECT_EQ(s.model.quietStart(), 22);
    EXPECT_EQ(s.model.quietEnd(), 7);
    const QVariantList options = s.model.hourOptions();
    ASSERT_EQ(options.size(), 24);
    // The hours at which a twelve-hour label changes form: 0 and 12 both read 12, and 13 starts
    // over at 1 with PM.
    const std::pair<int, const char *> labels[] = {{0, "12 AM"}, {1, "1 AM"}, {11, "11 AM"}, {12, "12 PM"}, {13, "1 PM"}, {23, "11 PM"}};
    for (const auto &[hour, label] : labels) {
        // The index in the list is the hour itself, so options[13] must carry the value 13 and the
        // label "1 PM".
        EXPECT_EQ(options[hour].toMap().value("value").toInt(), hour);
        EXPECT_EQ(options[hour].toMap().value("label").toString(), QString::fromLatin1(label));
    }
}

TEST(NotificationPreferencesTest, SectionsWaitForTheChannelsAndTheCloseRemindersForTheirMode)
{
    FakeNotificationSettings settings;
    settings.capabilities.reset();
    NotificationPreferencesModel model;
    // Attached before any settings are set, so the tester also watches the list react to them. In
    // Fatal mode a breach of the item model contract ends the test program instead of failing one
    // check.
    QAbstractItemModelTester tester(model.alerts(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model.isLoading()) << "nothing to show without the notification preferences";
    model.setSettings(&settings);
    EXPECT_TRUE(model.isLoading());
    // The channels have arrived, which ends the loading state, but e-mail is not among them. The
    // preference for e-mail is switched on below to show that it does not bring the section back
    // by itself.
    settings.capabilities = notifications::NotificationDeliveryCapabilities{false, true, true};
    settings.prefs.emailEnabled = true;
    settings.tell();
    EXPECT_FALSE(model.isLoading());
    EXPECT_FALSE(model.showsEmail()) << "e-mail is offered by the channels, not by the preference";
    settings.capabilities->email = true;
    settings.tell();
    EXPECT_TRUE(model.showsEmail());

    Sections s;
    // Without close reminders there are five rows in a fixed order. Offering them adds
    // householdClose at the end, so the indices of the other rows stay valid.
    EXPECT_EQ(s.alertKeys(), QStringList({"upcomingBills", "budgetRisk", "syncIssues", "incomeAlerts", "priceChanges"}));
    s.settings.offersClose = true;
    s.settings.tell();
    EXPECT_EQ(s.alertKeys().last(), QStringLiteral("householdClose"));
    // No tell() is needed after this: the fake stores the record and signals by itself, and the
    // row has to follow.
    s.model.setAlert(QStringLiteral("priceChanges"), false);
    auto *alerts = s.model.alerts();
    // Row 4 is priceChanges, the fifth key of the list checked above.
    EXPECT_FALSE(alerts->data(alerts->index(4), alerts->roleNames().key("isOn")).toBool());
}

// The description has an order of precedence. A computer that cannot check the owner gives the
// text about a login password, a failure gives its own message while unlocked, and the usual text
// stands otherwise. The switch is disabled in two cases, when the owner cannot be checked and
// while a check is running; an earlier failure leaves it usable for another try.
TEST(PreferencesCategoryTest, TheAppLockRowTellsWhatTheLockCanDo)
{
    const QString usual = QStringLiteral("When opening Fenlark on this computer. Asks again after a minute away.");
    const QString failed = QStringLiteral("Couldn't verify it's you. Try again.");
    const struct
    {
        bool canCheck;
        QString error;
        bool locked;
        bool authenticating;
        QString description;
        bool switchEnabled;
    } cases[] = {
        {false, {}, false, false, QStringLiteral("Set a login password for your account to lock Fenlark."), false},
        {true, failed, false, false, failed, true},
        // The overlay tells a failure while locked; the row keeps its usual text.
        {true, failed, true, false, usual, true},
        {true, {}, false, true, usual, false},
        {true, {}, false, false, usual, true},
    };
    for (const auto &c : cases) {
        FakeAppLock lock;
        // Set before the lock is attached, because the fake has no way to signal a later change.
        lock.canCheck = c.canCheck;
        lock.error = c.error;
        lock.locked = c.locked;
        lock.authenticating = c.authenticating;
        PreferencesCategoryModel model;
        model.setAppLock(&lock);
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(model.appLockDescription(), c.description);
        EXPECT_EQ(model.appLockSwitchEnabled(), c.switchEnabled);
        // Calls the setter even where the switch is disabled. The model has to hold the request
        // back itself, so the count is 1 for a usable switch and 0 for the others.
        model.setAppLockEnabled(true);
        EXPECT_EQ(lock.requests.size(), c.switchEnabled ? 1u : 0u);
    }
    PreferencesCategoryModel model;
    EXPECT_FALSE(model.appLockSwitchEnabled()) << "no lock, no switch";
    FakeAppLock lock;
    model.setAppLock(&lock);
    model.appeared();
    EXPECT_EQ(lock.refreshes, 1) << "each showing reads what the computer offers";
}

// Status means the assistant's record here and hides the permission alias from the top of the
// namespace. Being offered and being on are separate: "consent_required" shows the row with the
// Off text, while "unavailable" hides it. A reached limit still counts as on.
TEST(PreferencesCategoryTest, TheAssistantRowShowsWhileItIsOfferedAndSaysWhetherItIsOn)
{
    using Status = assistant::Assistant::Status;
    const QString on = QStringLiteral("On · behavior, memory, and your data");
    const QString off = QStringLiteral("Off · turn on, or delete your data");
    const struct
    {
        std::optional<Status> status;
        bool shown;
        // For "paused" the fake answers isTurnedOn() with true, and still the Off text is
        // expected. The description therefore cannot rest on that flag alone; the state text
        // decides.
        QString description;
    } cases[] = {
        {std::nullopt, false, off},
        {Status{"unavailable"}, false, off},
        {Status{"ready"}, true, on},
        {Status{"limit_reached"}, true, on},
        {Status{"consent_required"}, true, off},
        {Status{"paused"}, true, off},
    };
    for (const auto &c : cases) {
        testing::FakeAssistant assistant;
        assistant.setStatus(c.status);
        PreferencesCategoryModel model;
        model.setAssistant(&assistant);
        EXPECT_EQ(model.showsAssistantRow(), c.shown) << c.description.toStdString();
        // The text of a hidden row is not checked, so the Off text in the first two cases serves
        // only as a label.
        if (c.shown) {
            EXPECT_EQ(model.assistantDescription(), c.description);
        }
    }
}

// The match is exact and case-sensitive: "dark" stays dark, but "Dark" falls back to system, as
// does an empty text. The function is static, so no model is needed.
TEST(PreferencesCategoryTest, TheThemeReadsAnyOtherTextAsSystem)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "system"}, {"dark", "dark"}, {"light", "light"}, {"Dark", "system"}, {"sepia", "system"}};
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(PreferencesCategoryModel::themeSelection(QString::fromLatin1(stored)), QString::fromLatin1(shown)) << stored;
}

TEST(PreferencesCategoryTest, TheRegionalLineNamesTheCurrencyAmountsAreWrittenIn)
{
    // Full amounts follow the shared formatter, so the line names its currency, never a fixed one.
    PreferencesCategoryModel model;
    // The expected values come from the formatter itself, so the checks hold whatever currency it
    // was made with.
    const ui::MoneyFormatter &shared = ui::MoneyText::sharedFormatter();
    EXPECT_EQ(model.currencyCode(), shared.currencyCode());
    EXPECT_TRUE(model.regionalDescription().contains(shared.currencyName())) << model.regionalDescription().toStdString();
    // The formatter spells the name "US dollars", without points, so this spelling would point to
    // a fixed sentence.
    EXPECT_FALSE(model.regionalDescription().contains(QStringLiteral("U.S. dollars")));

    // An empty code takes the currency from the locale, so en_GB gives GBP. A given code wins over
    // the locale: en_US with EUR gives EUR and euros.
    const struct
    {
        const char *locale;
        const char *code;
        const char *currency;
        const char *name;
    } formatters[] = {{"en_US", "", "USD", "US dollars"}, {"en_GB", "", "GBP", "British pounds"}, {"en_US", "EUR", "EUR", "euros"}};
    for (const auto &f : formatters) {
        const ui::MoneyFormatter formatter(f.locale, f.code);
        EXPECT_EQ(formatter.currencyCode(), QString::fromLatin1(f.currency));
        EXPECT_EQ(formatter.currencyName(), QString::fromLatin1(f.name));
    }
}

} // namespace
} // namespace fenlark::settings
