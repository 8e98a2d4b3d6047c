#pragma once

// In-process stand-ins for what the preferences category reads of its neighbours: the
// notification preferences, the app lock and the assistant. Each records what it was asked.

#include "features/assistant/exports/IntelligenceAssistant.h"
#include "features/notifications/exports/NotificationPreferenceSettings.h"
#include "features/support/exports/SoftwareUpdates.h"
#include "shell/AppLock.h"

#include <vector>

namespace fenlark::settings::testing {

class FakeNotificationSettings : public notifications::NotificationPreferenceSettings
{
public:
    const notifications::NotificationPreferences &preferences() const override { return prefs; }
    const std::optional<notifications::NotificationDeliveryCapabilities> &deliveryCapabilities() const override
    {
        return capabilities;
    }
    AuthorizationStatus authorizationStatus() const override { return status; }
    QString errorMessage() const override { return error; }
    bool offersHouseholdCloseAlerts() const override { return offersClose; }
    void refreshAuthorizationStatus() override { ++refreshes; }
    void updatePreferences(const notifications::NotificationPreferences &value) override
    {
        sent.push_back(value);
        prefs = value;
        Q_EMIT changed();
    }
    void requestPermission(bool enabled) override { permissionRequests.push_back(enabled); }
    void setQuietHoursEnabled(bool enabled) override { quietToggles.push_back(enabled); }
    void setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end) override
    {
        quietHours.push_back({start, end});
    }

    void tell() { Q_EMIT changed(); }

    notifications::NotificationPreferences prefs;
    std::optional<notifications::NotificationDeliveryCapabilities> capabilities = notifications::NotificationDeliveryCapabilities{};
    AuthorizationStatus status = AuthorizationStatus::NotDetermined;
    QString error;
    bool offersClose = false;
    int refreshes = 0;
    std::vector<notifications::NotificationPreferences> sent;
    std::vector<bool> permissionRequests;
    std::vector<bool> quietToggles;
    std::vector<std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>> quietHours;
};

class FakeAppLock : public shell::AppLock
{
public:
    bool isEnabled() const override { return enabled; }
    bool isLocked() const override { return locked; }
    bool isAuthenticating() const override { return authenticating; }
    QString lastErrorMessage() const override { return error; }
    bool canCheckOwner() const override { return canCheck; }
    void setEnabled(bool on) override { requests.push_back(on); }
    void refreshCapability() override { ++refreshes; }

    bool enabled = false;
    bool locked = false;
    bool authenticating = false;
    QString error;
    bool canCheck = true;
    std::vector<bool> requests;
    int refreshes = 0;
};

class FakeAssistant : public assistant::IntelligenceAssistant
{
public:
    bool isAvailable() const override { return available; }
    bool isTurnedOn() const override { return turnedOn; }
    bool runsOnThisComputer() const override { return true; }
    void askAbout(AskAbout, const QString &, const QString &) override {}
    void open(const QString &) override {}
    void setConsent(bool, Done done) override { done(true); }
    void deleteAllData(Done done) override { done(true); }
    void updateSettings(std::optional<bool>, std::optional<bool>, Done done) override { done(true); }
    void clearMemories(Done done) override { done(true); }

    void tell() { Q_EMIT statusChanged(); }

    bool available = true;
    bool turnedOn = true;
};

// A build whose updates are not set up.
class FakeUpdates : public support::SoftwareUpdates
{
public:
    bool isConfigured() const override { return false; }
    bool canCheckForUpdates() const override { return false; }
    bool automaticallyChecksForUpdates() const override { return false; }
    bool automaticallyDownloadsUpdates() const override { return false; }
    bool allowsAutomaticUpdates() const override { return false; }
    QDateTime lastSuccessfulCheck() const override { return {}; }
    QDateTime lastFailedCheck() const override { return {}; }
    QString versionLabel() const override { return QStringLiteral("0.1.0 (1)"); }
    void checkForUpdates() override {}
    void setAutomaticallyChecksForUpdates(bool) override {}
    void setAutomaticallyDownloadsUpdates(bool) override {}
    void reloadCheckDates() override {}
};

} // namespace fenlark::settings::testing
