// The updater over a fake update framework: set up or not, the mirrored states arriving a turn
// later, how each cycle's end is recorded, the section's texts and enablement, and the
// "Check for Updates…" command this build carries.
#include "features/support/SupportFeature.h"
#include "features/support/page/UpdatesSectionModel.h"
#include "features/support/store/AppUpdater.h"
#include "platform/updates/UpdateFramework.h"
#include "shell/AuthenticatedShell.h"
#include "shell/Commands.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::support {
namespace {

using updates::CycleError;
using updates::UpdaterState;

// Stands in for the update framework. The updater takes ownership of the fake, so everything a
// test needs to see or trigger sits in a shared Log that the fixture holds as well and that
// outlives the updater.
class FakeFramework : public updates::UpdateFramework
{
public:
    struct Log
    {
        bool started = false;
        int checks = 0;
        std::vector<std::pair<UpdaterState, bool>> set;
        // The callbacks handed over in start(); the fixture's cycle() calls them to play the
        // framework's part.
        Delegate delegate;
        std::function<void(UpdaterState, bool)> observer;
        // What observe() reports at first. Downloads start off while automatic updates are
        // allowed, so the downloads switch begins enabled but unchecked.
        std::map<UpdaterState, bool> states{{UpdaterState::CanCheckForUpdates, true},
                                            {UpdaterState::AutomaticallyChecksForUpdates, true},
                                            {UpdaterState::AutomaticallyDownloadsUpdates, false},
                                            {UpdaterState::AllowsAutomaticUpdates, true}};

        // Plays the framework changing a state by itself. Without an observer the value is just
        // stored, and a later observe() would report it.
        void report(UpdaterState state, bool value)
        {
            states[state] = value;
            if (observer)
                observer(state, value);
        }
    };

    explicit FakeFramework(std::shared_ptr<Log> log)
        : m_log(std::move(log))
    {
    }

    void start(Delegate delegate) override
    {
        m_log->started = true;
        m_log->delegate = std::move(delegate);
    }
    // Calls back for each state before returning, so any delay a test sees comes from the
    // updater's side and not from this fake.
    void observe(std::function<void(UpdaterState, bool)> changed) override
    {
        m_log->observer = changed;
        for (const auto &[state, value] : m_log->states)
            changed(state, value);
    }
    // Logs the request and leaves the state as it was. A test must call report() to play the
    // answer, which keeps asking and being told apart.
    void setAutomaticallyChecksForUpdates(bool on) override
    {
        m_log->set.emplace_back(UpdaterState::AutomaticallyChecksForUpdates, on);
    }
    void setAutomaticallyDownloadsUpdates(bool on) override
    {
        m_log->set.emplace_back(UpdaterState::AutomaticallyDownloadsUpdates, on);
    }
    void checkForUpdates() override { ++m_log->checks; }

private:
    std::shared_ptr<Log> m_log;
};

// Three different instants, so a comparison shows which one was kept: a date stored beforehand, or
// kCheckedAt, which is what the injected clock returns.
const QDateTime kSuccess(QDate(2026, 3, 5), QTime(16, 4), Qt::UTC);
const QDateTime kFailure(QDate(2026, 3, 6), QTime(9, 30), Qt::UTC);
const QDateTime kCheckedAt(QDate(2026, 12, 20), QTime(7, 30), Qt::UTC);

class AppUpdaterTest : public ::testing::Test
{
protected:
    // Builds an updater over the fake and points the section at it. The section gets a raw
    // pointer, so the caller has to keep the returned updater for as long as it wants the section
    // to show it.
    std::unique_ptr<AppUpdater> make(const QString &key = "key")
    {
        AppUpdater::Dependencies d;
        d.framework = std::make_unique<FakeFramework>(log);
        d.build = {"0.1.0", "7", "https://updates.example.com/appcast.xml", key};
        d.settings = &settings;
        d.now = [] { return kCheckedAt; };
        auto updater = std::make_unique<AppUpdater>(std::move(d));
        section.setUpdates(updater.get());
        return updater;
    }
    // Delivers the calls queued for this thread without running an event loop, so a test decides
    // exactly when a later turn happens.
    void turn() { QCoreApplication::sendPostedEvents(); }
    // Plays one check from the framework's side. It needs an updater that is set up, because the
    // delegate is filled in by start().
    void cycle(bool feedLoaded, std::optional<CycleError> error)
    {
        if (feedLoaded)
            log->delegate.feedLoaded();
        log->delegate.cycleFinished(error);
    }

    // Declared before the settings, whose path it supplies. Members are destroyed in reverse, so
    // QSettings writes its last changes while the folder still exists.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    std::shared_ptr<FakeFramework::Log> log = std::make_shared<FakeFramework::Log>();
    UpdatesSectionModel section;
};

TEST_F(AppUpdaterTest, NotSetUpEverythingIsOffAndNothingIsRead)
{
    // Valid dates are stored first, so the invalid ones expected below show that they weren't
    // read, not that there were none.
    settings.setValue(AppUpdater::kLastSuccessKey, kSuccess);
    settings.setValue(AppUpdater::kLastFailureKey, kFailure);
    // A key of nothing but white space counts as no key; the version, build number and feed
    // address are all filled in here.
    auto updater = make(" \n");
    turn();
    EXPECT_FALSE(updater->isConfigured());
    EXPECT_FALSE(log->started);
    EXPECT_FALSE(log->observer);
    EXPECT_FALSE(updater->lastSuccessfulCheck().isValid());
    EXPECT_FALSE(updater->lastFailedCheck().isValid());
    EXPECT_EQ(section.values().statusText, "Updates aren't set up in this build.");
    EXPECT_EQ(section.values().downloadsDescription, "Updates aren't set up in this build.");
    EXPECT_FALSE(section.values().canCheckNow);
    EXPECT_FALSE(section.values().checksEnabled);
    EXPECT_FALSE(section.values().downloadsEnabled);
    EXPECT_FALSE(section.values().checksOn);
    // Each of these would leave a trace in the log or the dates if it got past the missing setup.
    section.checkNow();
    updater->checkForUpdates();
    updater->setAutomaticallyChecksForUpdates(true);
    section.appeared();
    EXPECT_EQ(log->checks, 0);
    EXPECT_TRUE(log->set.empty());
    EXPECT_FALSE(updater->lastSuccessfulCheck().isValid());

    // Nor without a framework, whatever the build says.
    AppUpdater none({nullptr, {"0.1.0", "7", "https://updates.example.com/appcast.xml", "key"}, &settings, {}});
    EXPECT_FALSE(none.isConfigured());
}

TEST_F(AppUpdaterTest, TheFrameworksStatesArriveOnALaterTurn)
{
    auto updater = make();
    EXPECT_TRUE(updater->isConfigured());
    EXPECT_TRUE(log->started);
    // Still false although the fake's state is true: the value reaches the updater with the posted
    // events that turn() delivers.
    EXPECT_FALSE(updater->canCheckForUpdates());
    turn();
    EXPECT_TRUE(section.values().canCheckNow);
    EXPECT_TRUE(section.values().checksOn);
    EXPECT_TRUE(section.values().downloadsEnabled);
    EXPECT_FALSE(section.values().downloadsOn);
    EXPECT_EQ(section.values().downloadsDescription, "New versions download in the background and install when you quit Fenlark.");

    // A switch asks the framework; it shows the new value once the framework tells it back.
    section.setChecks(false);
    EXPECT_EQ(log->set, (std::vector<std::pair<UpdaterState, bool>>{{UpdaterState::AutomaticallyChecksForUpdates, false}}));
    // The fake has logged the request but reported nothing, so the switch stays on until the
    // report below and the turn after it.
    EXPECT_TRUE(section.values().checksOn);
    log->report(UpdaterState::AutomaticallyChecksForUpdates, false);
    log->report(UpdaterState::AllowsAutomaticUpdates, false);
    turn();
    EXPECT_FALSE(section.values().checksOn);
    EXPECT_FALSE(section.values().downloadsEnabled);
    EXPECT_EQ(section.values().downloadsDescription, "Turn on automatic checks first.");
    // The downloads switch is disabled at this point, so the request must not reach the framework:
    // the log keeps its single entry from setChecks().
    section.setDownloads(true);
    EXPECT_EQ(log->set.size(), 1u);
    // Checking by hand still goes through with automatic checks off.
    section.checkNow();
    EXPECT_EQ(log->checks, 1);
    EXPECT_EQ(section.values().versionTitle, "Fenlark 0.1.0 (7)");

    // The section tells its view only of a value that changed.
    QSignalSpy told(&section, &ui::SectionObject::changed);
    // The updater signals with nothing different behind it, so the section has to compare its
    // values before passing the signal on.
    Q_EMIT updater->changed();
    EXPECT_EQ(told.count(), 0);
    log->report(UpdaterState::AutomaticallyChecksForUpdates, true);
    turn();
    EXPECT_EQ(told.count(), 1);
    // The switch was just turned back on, so the false below can come only from the updater's
    // destruction. The section outlives the updater here and must let go of its pointer.
    updater.reset();
    EXPECT_FALSE(section.values().checksOn) << "an updater that goes takes its switches with it";
}

TEST_F(AppUpdaterTest, EachCycleKeepsTheDatesItsEndCallsFor)
{
    // With neither failureIsNow nor failureKept set, the failure date is expected to be cleared.
    // In the first row the feed loads and the download then fails: the success date becomes
    // kCheckedAt and the stored failure goes. In the second the feed never loads, so kSuccess
    // stays and the failure becomes kCheckedAt.
    const struct
    {
        const char *name;
        bool feedLoaded;
        std::optional<CycleError> error;
        bool successIsNow;
        bool failureIsNow;
        bool failureKept;
    } rows[] = {
        {"the feed loaded, then the download failed", true, CycleError::Failed, true, false, false},
        {"failed before the feed", false, CycleError::Failed, false, true, false},
        {"cancelled", false, CycleError::UserCancelled, false, false, true},
        {"nothing new", false, CycleError::NoUpdateFound, false, false, true},
        {"an installation cancelled", false, CycleError::InstallationCancelled, false, false, true},
        {"an installation postponed", false, CycleError::InstallationPostponed, false, false, true},
        {"no error", false, std::nullopt, false, false, true},
    };
    for (const auto &r : rows) {
        settings.setValue(AppUpdater::kLastSuccessKey, kSuccess);
        settings.setValue(AppUpdater::kLastFailureKey, kFailure);
        auto updater = make();
        // No turn() follows, so the dates have to be recorded by the time cycleFinished returns.
        cycle(r.feedLoaded, r.error);
        EXPECT_EQ(updater->lastSuccessfulCheck(), r.successIsNow ? kCheckedAt : kSuccess) << r.name;
        const QDateTime failure = r.failureIsNow ? kCheckedAt : r.failureKept ? kFailure : QDateTime();
        EXPECT_EQ(updater->lastFailedCheck(), failure) << r.name;
        EXPECT_EQ(settings.value(AppUpdater::kLastFailureKey).toDateTime(), failure) << r.name;
        // The flag is the cycle's: the next one starts without the feed.
        cycle(false, CycleError::Failed);
        // The first row is the one that tests this: if its loaded feed still counted, the second
        // cycle would leave the failure date cleared instead of setting it to kCheckedAt.
        EXPECT_EQ(updater->lastFailedCheck(), kCheckedAt) << r.name;
    }
}

TEST_F(AppUpdaterTest, TheStatusSaysWhenItLastCheckedAndFailed)
{
    // The dates are QVariants so that a row can leave one out or store text that is no date. The
    // texts show the constants' UTC clock times: 16:04 reads as 4:04 PM.
    const struct
    {
        const char *name;
        QVariant success;
        QVariant failure;
        const char *status;
    } rows[] = {
        {"never", {}, {}, "Not checked yet."},
        {"a success", kSuccess, {}, "Last checked Mar 5, 2026 at 4:04 PM."},
        {"a failure after a success", kSuccess, kFailure,
         "Couldn't check for updates Mar 6, 2026 at 9:30 AM. Last checked Mar 5, 2026 at 4:04 PM."},
        {"only a failure", {}, kFailure, "Couldn't check for updates Mar 6, 2026 at 9:30 AM. No check has succeeded yet."},
        {"a value that is not a date", "yesterday", {}, "Not checked yet."},
    };
    // One updater serves all the rows, so each text depends on the settings being read again, not
    // on what was there at construction.
    auto updater = make();
    for (const auto &r : rows) {
        // Both keys go first, or a row without a date would inherit the one from the row before.
        settings.remove(AppUpdater::kLastSuccessKey);
        settings.remove(AppUpdater::kLastFailureKey);
        if (r.success.isValid())
            settings.setValue(AppUpdater::kLastSuccessKey, r.success);
        if (r.failure.isValid())
            settings.setValue(AppUpdater::kLastFailureKey, r.failure);
        // Changed while the section was hidden: its next appearance reads it.
        section.appeared();
        EXPECT_EQ(section.values().statusText, r.status) << r.name;
    }
}

TEST_F(AppUpdaterTest, ThisBuildsCommandIsThereDisabledWithoutAShortcut)
{
    QSettings prefs(dir.filePath("app.ini"), QSettings::IniFormat);
    shell::FeatureRegistry registry({nullptr, nullptr, &prefs, {}, {}, {}, {}});
    registerSupport(registry);
    QStringList lines;
    // Each command becomes one line of title, shortcut and state, such as "Settings… Ctrl+, on",
    // so a single comparison covers the order as well.
    for (const shell::Commands::Item &item : shell::Commands::items(registry.appMenuCommands(), registry.menuCommands()))
        if (item.menu == "Fenlark")
            lines << item.title + " " + item.shortcut.value_or("none") + (item.enabled ? " on" : " off");
    EXPECT_EQ(lines, (QStringList{"Check for Updates… none off", "Settings… Ctrl+, on"}));
    const SoftwareUpdates *updates = registry.provided().get<SoftwareUpdates>();
    // Stops the test here if the feature provided nothing, as the pointer is dereferenced next.
    ASSERT_TRUE(updates);
    EXPECT_FALSE(updates->isConfigured());
    EXPECT_EQ(updates->versionLabel(), "0.1.0 (1)");
    ASSERT_TRUE(registry.provided().get<DiagnosticSummaries>());
    EXPECT_EQ(registry.provided().get<DiagnosticSummaries>()->count(), 0);
}

} // namespace
} // namespace fenlark::support
