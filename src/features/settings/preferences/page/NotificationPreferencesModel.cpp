/*
 * Turns the notification preferences into what the switches, pickers and alert list show, and
 * turns each user action into a write on the same settings object. Most values are computed from
 * that object when read; the alert rows, the lock and the quiet hours' refusal are held here. Its
 * `changed` signal runs `refresh`, which rebuilds the rows and then emits this model's own
 * `changed`, so bindings read again. Actions do nothing without settings, and the ones that write
 * also stop while the model is locked.
 */
#include "features/settings/preferences/page/NotificationPreferencesModel.h"

#include "features/notifications/exports/NotificationPreferenceSettings.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/controls/SettingsTone.h"

#include <array>

namespace fenlark::settings {

namespace {

using notifications::NotificationPreferences;
using Status = notifications::NotificationPreferenceSettings::AuthorizationStatus;

// Stand in for a bound that is not stored: 10 PM to 7 AM. They count in the check for equal bounds
// too, not just on screen.
constexpr int kDefaultQuietStart = 22;
constexpr int kDefaultQuietEnd = 7;

// One row of the alert list as QML reads it, with its texts already translated.
struct AlertRow
{
    QString key;
    QString title;
    QString description;
    QString label;
    bool isOn = false;

    bool operator==(const AlertRow &) const = default;
};

// Ties a row's key and texts to the preference it switches. The member pointer lets one table
// serve both `refresh`, which reads the field, and `setAlert`, which writes it. The texts stay
// untranslated here because the table is filled once, while the translation is looked up at each
// refresh.
struct AlertKind
{
    const char *key;
    bool NotificationPreferences::*field;
    const char *title;
    const char *description;
    const char *label;
};

// In the order the section lists them.
const std::array<AlertKind, 6> kAlertKinds{{
    {"upcomingBills", &NotificationPreferences::upcomingBills, QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Upcoming bills"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Recurring payments that are approaching."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable upcoming bill alerts")},
    {"budgetRisk", &NotificationPreferences::budgetRisk, QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Budget risk"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Spending signals that need attention."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable budget risk alerts")},
    {"syncIssues", &NotificationPreferences::syncIssues, QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Sync issues"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Bank connection and data-refresh problems."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable sync issue alerts")},
    {"incomeAlerts", &NotificationPreferences::incomeAlerts,
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Paychecks and deposits"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel",
                       "When a paycheck or a large deposit lands in a shared account or one of yours."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable paycheck and deposit alerts")},
    {"priceChanges", &NotificationPreferences::priceChanges, QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Price changes"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Changes detected in tracked recurring charges."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable price change alerts")},
    {"householdClose", &NotificationPreferences::householdClose,
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Household Close"),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Monthly close and shared-balance reminders."),
     QT_TRANSLATE_NOOP("NotificationPreferencesModel", "Enable Household Close alerts")},
}};

// The context must be the one used in the QT_TRANSLATE_NOOP marks above. With another one the
// lookup finds nothing and returns the English source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("NotificationPreferencesModel", text);
}

} // namespace

// Kept out of the header, which therefore needs only the base list model's name. The constructor
// and destructor are defined in this file because `unique_ptr` needs the complete type there.
struct NotificationPreferencesModel::State
{
    listmodel::KeyedList<AlertRow> alerts{{{"key", listmodel::field<&AlertRow::key>},
                                           {"title", listmodel::field<&AlertRow::title>},
                                           {"description", listmodel::field<&AlertRow::description>},
                                           {"label", listmodel::field<&AlertRow::label>},
                                           {"isOn", listmodel::field<&AlertRow::isOn>}}};
};

NotificationPreferencesModel::NotificationPreferencesModel(QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
}

NotificationPreferencesModel::~NotificationPreferencesModel() = default;

void NotificationPreferencesModel::setSettings(notifications::NotificationPreferenceSettings *settings)
{
    if (settings == m_settings)
        return;
    // Without this the previous settings would go on triggering refreshes after being replaced. On
    // the first call the connection is empty and this does nothing.
    disconnect(m_connection);
    m_settings = settings;
    if (settings)
        m_connection = connect(settings, &notifications::NotificationPreferenceSettings::changed, this,
                               &NotificationPreferencesModel::refresh);
    // Also runs for null, which empties the alert list and tells QML that the other values fell
    // back to their defaults.
    refresh();
}

void NotificationPreferencesModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    Q_EMIT changed();
}

// Rebuilds the whole list from the table. With no settings the list ends up empty.
void NotificationPreferencesModel::refresh()
{
    std::vector<AlertRow> rows;
    if (m_settings) {
        const NotificationPreferences &preferences = m_settings->preferences();
        for (const AlertKind &kind : kAlertKinds) {
            // This kind is found by its field, not its key, and gets a row only while the settings
            // offer it. The other kinds are listed whenever there are settings.
            if (kind.field == &NotificationPreferences::householdClose && !m_settings->offersHouseholdCloseAlerts())
                continue;
            // The values follow the order of AlertRow's members. `preferences.*kind.field` takes
            // `kind.field` first and then reads that member from the preferences.
            rows.push_back({QString::fromLatin1(kind.key), translated(kind.title), translated(kind.description),
                            translated(kind.label), preferences.*kind.field});
        }
    }
    // Set before the signal, so whoever reacts to `changed` finds the new rows.
    m_state->alerts.setRows(std::move(rows));
    Q_EMIT changed();
}

bool NotificationPreferencesModel::isLoading() const
{
    // Missing settings count as loading too, so the page shows its loading row until both the
    // object and its delivery channels are there.
    return !m_settings || !m_settings->deliveryCapabilities();
}

QString NotificationPreferencesModel::noteText() const
{
    // The settings' own error hides a quiet hours refusal without erasing it. The refusal shows
    // again once that error is empty.
    if (m_settings && !m_settings->errorMessage().isEmpty())
        return m_settings->errorMessage();
    return m_quietHoursError;
}

bool NotificationPreferencesModel::isDenied() const
{
    return m_settings && m_settings->authorizationStatus() == Status::Denied;
}

bool NotificationPreferencesModel::isAuthorized() const
{
    if (!m_settings)
        return false;
    const Status status = m_settings->authorizationStatus();
    // Provisional permission is treated as a full grant in the switch, the description and the
    // status.
    return status == Status::Authorized || status == Status::Provisional;
}

bool NotificationPreferencesModel::inAppOn() const
{
    return m_settings && m_settings->preferences().inAppEnabled;
}

bool NotificationPreferencesModel::desktopOn() const
{
    // Needs both the system's permission and the stored wish, so a stored "on" shows as off until
    // permission is there. `isAuthorized` is false without settings, which keeps the dereference
    // valid.
    return isAuthorized() && m_settings->preferences().deviceNotificationsEnabled;
}

bool NotificationPreferencesModel::desktopEnabled() const
{
    if (m_isLocked || !m_settings)
        return false;
    // Where the system refuses them, a stale preference can still be turned off, never on.
    return !isDenied() || m_settings->preferences().deviceNotificationsEnabled;
}

QString NotificationPreferencesModel::desktopDescription() const
{
    if (isAuthorized())
        return tr("Show new unread alerts on this computer. Alerts also appear in the notification bell.");
    if (isDenied())
        return tr("Blocked in your desktop's settings. Allow notifications for Fenlark there, then turn this on.");
    // Reached when permission is neither granted nor denied, and also when there are no settings.
    return tr("Turn on to ask this computer for notification permission.");
}

QString NotificationPreferencesModel::desktopStatus() const
{
    if (isAuthorized())
        return tr("Allowed");
    if (isDenied())
        return tr("Blocked");
    return tr("Permission needed");
}

ui::SettingsTone::Tone NotificationPreferencesModel::desktopStatusTone() const
{
    return !isAuthorized() && isDenied() ? ui::SettingsTone::Warning : ui::SettingsTone::Muted;
}

bool NotificationPreferencesModel::showsEmail() const
{
    // Depends on the delivery channels, not on the stored preference. Until the channels are known
    // there is no e-mail switch.
    return m_settings && m_settings->deliveryCapabilities() && m_settings->deliveryCapabilities()->email;
}

bool NotificationPreferencesModel::emailOn() const
{
    return m_settings && m_settings->preferences().emailEnabled;
}

listmodel::KeyedListModel *NotificationPreferencesModel::alerts() const
{
    return &m_state->alerts;
}

bool NotificationPreferencesModel::quietHoursOn() const
{
    return m_settings && m_settings->preferences().hasQuietHours();
}

int NotificationPreferencesModel::quietStart() const
{
    return m_settings ? int(m_settings->preferences().quietHoursStart.value_or(kDefaultQuietStart)) : kDefaultQuietStart;
}

int NotificationPreferencesModel::quietEnd() const
{
    return m_settings ? int(m_settings->preferences().quietHoursEnd.value_or(kDefaultQuietEnd)) : kDefaultQuietEnd;
}

QString NotificationPreferencesModel::hourLabel(int hour)
{
    // Hours 0 and 12 both leave a remainder of 0 and must read as 12. So 0 gives "12 AM", 12 gives
    // "12 PM", 13 gives "1 PM" and 23 gives "11 PM".
    const int onClock = hour % 12 == 0 ? 12 : hour % 12;
    return hour < 12 ? tr("%1 AM").arg(onClock) : tr("%1 PM").arg(onClock);
}

QVariantList NotificationPreferencesModel::hourOptions() const
{
    QVariantList options;
    for (int hour = 0; hour < 24; ++hour)
        options.append(QVariantMap{{QStringLiteral("value"), hour}, {QStringLiteral("label"), hourLabel(hour)}});
    return options;
}

void NotificationPreferencesModel::appeared()
{
    if (m_settings)
        m_settings->refreshAuthorizationStatus();
}

void NotificationPreferencesModel::setInApp(bool on)
{
    if (m_isLocked || !m_settings)
        return;
    // The update takes the whole record, so a copy of the current one is changed in a single field
    // and the other preferences go back as they were. The new value is not kept here; the switch
    // reads it from the settings.
    NotificationPreferences value = m_settings->preferences();
    value.inAppEnabled = on;
    m_settings->updatePreferences(value);
}

void NotificationPreferencesModel::setDesktop(bool on)
{
    // Covers the lock and missing settings, and also a refused permission with nothing stored to
    // turn off. Past this point `m_settings` is not null.
    if (!desktopEnabled())
        return;
    // While the system refuses them any change turns desktop notifications off.
    m_settings->requestPermission(on && !isDenied());
}

void NotificationPreferencesModel::setEmail(bool on)
{
    if (m_isLocked || !m_settings)
        return;
    NotificationPreferences value = m_settings->preferences();
    value.emailEnabled = on;
    m_settings->updatePreferences(value);
}

void NotificationPreferencesModel::setAlert(const QString &key, bool on)
{
    if (m_isLocked || !m_settings)
        return;
    for (const AlertKind &kind : kAlertKinds) {
        // A key that matches no kind falls out of the loop and nothing is written.
        if (key != QLatin1String(kind.key))
            continue;
        NotificationPreferences value = m_settings->preferences();
        value.*kind.field = on;
        m_settings->updatePreferences(value);
        return;
    }
}

void NotificationPreferencesModel::setQuietHours(bool on)
{
    if (m_isLocked || !m_settings)
        return;
    // Switching quiet hours either way drops an old refusal, which concerned an earlier choice of
    // hour.
    setQuietHoursError({});
    m_settings->setQuietHoursEnabled(on);
}

void NotificationPreferencesModel::selectStart(int hour)
{
    if (m_isLocked || !m_settings || hour < 0 || hour > 23)
        return;
    // Compared with the end as shown, so the default counts: with no end stored, choosing 7 as the
    // start is refused. A start later than the end is fine, as 22 to 7 runs past midnight.
    if (hour == quietEnd())
        return setQuietHoursError(tr("Quiet hours must have different start and end times."));
    setQuietHoursError({});
    // Only the start is passed with a value; the end goes as `nullopt`.
    m_settings->setQuietHours(hour, std::nullopt);
}

void NotificationPreferencesModel::selectEnd(int hour)
{
    if (m_isLocked || !m_settings || hour < 0 || hour > 23)
        return;
    // The mirror of `selectStart`: with no start stored, choosing 22 as the end is refused.
    if (hour == quietStart())
        return setQuietHoursError(tr("Quiet hours must have different start and end times."));
    setQuietHoursError({});
    m_settings->setQuietHours(std::nullopt, hour);
}

void NotificationPreferencesModel::setQuietHoursError(QString text)
{
    // Clearing an empty message emits nothing, so the callers can clear without checking first.
    // `refresh` leaves the message alone, so a refusal stays through updates of the settings until
    // an accepted choice or the quiet hours switch clears it.
    if (text == m_quietHoursError)
        return;
    m_quietHoursError = std::move(text);
    Q_EMIT changed();
}

notifications::NotificationPreferenceSettings *NotificationPreferencesModel::settings() const
{
    return m_settings;
}

} // namespace fenlark::settings
