/*
 * Subclasses of the neighbours' interfaces that keep their state in public fields: a test sets a
 * field, the model reads it through the overridden getter, and the setters fill vectors and
 * counters that the test checks afterwards. Writing a field signals nothing by itself, so the test
 * calls tell() after it; updatePreferences() and setStatus() emit their signal themselves.
 * FakeAppLock has no such helper, so its fields are best set before a model is attached. Callbacks
 * given to the assistant are stored and not run, which keeps a request pending until the test
 * calls the stored one; only a list of memories can be answered at once, through onList.
 */
#pragma once

// In-process stand-ins for what the preferences category reads of its neighbours: the
// notification preferences, the app lock and the assistant. Each records what it was asked.

#include "features/assistant/exports/Assistant.h"
#include "features/notifications/exports/NotificationPreferenceSettings.h"
#include "features/settings/exports/SoftwareUpdates.h"
#include "shell/AppLock.h"

#include <QStringList>

#include <vector>

namespace fenlark::settings::testing {

// Only updatePreferences() changes what the getters answer. Permission and quiet hours requests
// are just recorded, so prefs and status stay as the test left them.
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
    // Stores before it signals, so a slot run by changed() already reads the new prefs. Two
    // switches flipped in a row therefore build on each other without the test stepping in.
    void updatePreferences(const notifications::NotificationPreferences &value) override
    {
        sent.push_back(value);
        prefs = value;
        Q_EMIT changed();
    }
    // The system's answer is left to the test, which sets status or prefs and then calls tell().
    void requestPermission(bool enabled) override { permissionRequests.push_back(enabled); }
    void setQuietHoursEnabled(bool enabled) override { quietToggles.push_back(enabled); }
    // An empty optional is recorded as empty, which tells an hour that was not sent from one that
    // was: a new start of 8 alone arrives as {8, nullopt}.
    void setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end) override
    {
        quietHours.push_back({start, end});
    }

    void tell() { Q_EMIT changed(); }

    notifications::NotificationPreferences prefs;
    // Holds a value from the start, so a test may write capabilities->email directly. After
    // reset() the arrow may not be used until a new value is assigned, and the model reports that
    // it is loading.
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
    // The field enabled is left alone, so isEnabled() gives its old answer after a request.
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

class FakeAssistant : public assistant::Assistant
{
public:
    bool isAvailable() const override { return available; }
    bool isTurnedOn() const override { return turnedOn; }
    bool runsOnThisComputer() const override { return true; }
    void askAbout(AskAbout, const QString &, const QString &) override {}
    QString transactionLabel(const QString &title, const QString &) const override { return title; }
    void open(const QString &) override {}
    // There is one slot for the callback: a second call replaces the first one's, while consents
    // keeps both values. deleteAllData() and clearMemories() work the same way, with a counter in
    // place of the values.
    void setConsent(bool enabled, Done done) override
    {
        consents.push_back(enabled);
        consentDone = std::move(done);
    }
    void deleteAllData(Done done) override { deleteDone = std::move(done); ++deletes; }
    // Several updates can be open together. Arguments and callbacks are appended in step, so
    // updateDone[1] answers updates[1].
    void updateSettings(std::optional<bool> autoApply, std::optional<bool> weeklyNote, Done done) override
    {
        updates.push_back({autoApply, weeklyNote});
        updateDone.push_back(std::move(done));
    }
    void clearMemories(Done done) override { clearDone = std::move(done); ++clears; }
    std::optional<Status> status() const override { return currentStatus; }
    bool isResponding() const override { return responding; }
    std::optional<Behaviour> behaviour() const override { return currentBehaviour; }
    bool behaviourLoadFailed() const override { return behaviourFailed; }
    void followBehaviour() override { ++follows; }
    void stopFollowingBehaviour() override { ++stops; }
    void listMemories(std::function<void(std::optional<std::vector<Memory>>)> done) override
    {
        ++lists;
        // With onList set the callback may run before this call returns, and listDone stays
        // untouched. The counter above has gone up either way.
        if (onList)
            return onList(std::move(done));
        listDone = std::move(done);
    }
    // The id and its callback get the same index in deleted and deleteMemoryDone. The fact itself
    // is not removed from anything here.
    void deleteMemory(const QString &memoryId, Done done) override
    {
        deleted << memoryId;
        deleteMemoryDone.push_back(std::move(done));
    }

    // Derives both flags from the state text. No status or "unavailable" gives available false and
    // turnedOn false, "consent_required" gives true and false, and any other text, "paused"
    // included, gives true and true. It overwrites both, so a test that wants another mix sets the
    // flags after this call.
    void setStatus(std::optional<Status> status)
    {
        currentStatus = std::move(status);
        // Has to read the field, since the parameter was moved from just above. The check before
        // the arrow keeps an empty optional from being dereferenced, and the next line is covered
        // because available is false in that case.
        available = currentStatus && currentStatus->state != QLatin1String("unavailable");
        turnedOn = available && currentStatus->state != QLatin1String("consent_required");
        Q_EMIT statusChanged();
    }
    void tell() { Q_EMIT statusChanged(); }

    // Both start true while currentStatus is empty, a mix that setStatus() does not produce:
    // setStatus(std::nullopt) turns both false.
    bool available = true;
    bool turnedOn = true;
    bool responding = false;
    std::optional<Status> currentStatus;
    std::optional<Behaviour> currentBehaviour;
    bool behaviourFailed = false;
    int follows = 0;
    int stops = 0;
    int deletes = 0;
    int clears = 0;
    int lists = 0;
    std::vector<bool> consents;
    Done consentDone;
    Done deleteDone;
    Done clearDone;
    std::vector<std::pair<std::optional<bool>, std::optional<bool>>> updates;
    std::vector<Done> updateDone;
    std::function<void(std::optional<std::vector<Memory>>)> listDone;
    // Answers a list at once when set.
    std::function<void(std::function<void(std::optional<std::vector<Memory>>)>)> onList;
    QStringList deleted;
    std::vector<Done> deleteMemoryDone;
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
    bool installsUpdates() const override { return true; }
    bool hasNotice() const override { return false; }
    QString noticeTitle() const override { return {}; }
    QString noticeMessage() const override { return {}; }
    QUrl noticeDownloadUrl() const override { return {}; }
    void dismissNotice() override {}
    bool openDownload() override { return false; }
    void checkForUpdates() override {}
    void setAutomaticallyChecksForUpdates(bool) override {}
    void setAutomaticallyDownloadsUpdates(bool) override {}
    void reloadCheckDates() override {}
};

} // namespace fenlark::settings::testing
