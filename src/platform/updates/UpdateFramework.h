#pragma once

#include "platform/updates/UpdateFeed.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace fenlark::updates {

// How an update cycle ended when it did not simply finish.
enum class CycleError {
    UserCancelled,          // the person cancelled
    NoUpdateFound,          // the feed held nothing newer
    InstallationCancelled,  // an installation was cancelled
    InstallationPostponed,  // an installation waits for a later quit
    Failed,                 // anything else: the check did not work
};

// The framework's updater settings and states an updater mirrors.
enum class UpdaterState {
    CanCheckForUpdates,
    AutomaticallyChecksForUpdates,
    AutomaticallyDownloadsUpdates,
    AllowsAutomaticUpdates,
};

// What a cycle has to show the person: a newer version, or how a check they asked for ended.
struct UpdateNotice
{
    enum class Kind { Available, UpToDate, CouldNotCheck };
    Kind kind = Kind::UpToDate;
    AvailableUpdate update;              // Available
    std::optional<FeedProblem> problem;  // CouldNotCheck
    bool operator==(const UpdateNotice &) const = default;
};

// A software-update framework: it reads the feed, checks signatures, downloads and installs,
// with dialogs of its own. Everything is called and calls back on the main thread.
class UpdateFramework
{
public:
    struct Delegate
    {
        std::function<void()> feedLoaded;
        // Once per cycle, after every other callback of it.
        std::function<void(std::optional<CycleError>)> cycleFinished;
        // A framework without dialogs of its own hands what they would show to the app, before
        // the cycle finishes.
        std::function<void(const UpdateNotice &)> notice;
    };

    virtual ~UpdateFramework();

    // Starts the framework's own schedule of cycles with `delegate`.
    virtual void start(Delegate delegate) = 0;
    // Each state's current value at once, then every change.
    virtual void observe(std::function<void(UpdaterState, bool)> changed) = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    virtual void checkForUpdates() = 0;
    // Whether it downloads and installs updates itself; where it does not, the system's package
    // manager does.
    virtual bool installsUpdates() const { return true; }
};

// Where this platform's framework finds updates: the build's (or the environment's) feed and
// signing key, and what runs now.
struct FeedSettings
{
    QUrl feedUrl;
    QString publicKey; // base64 Ed25519
    QString runningVersion;
    QSettings *settings = nullptr; // its automatic-check choice and schedule; none: not kept
};

// The framework of this platform: a signed feed read over HTTPS (FeedUpdateFramework); none
// without a feed address.
std::unique_ptr<UpdateFramework> platformUpdateFramework(const FeedSettings &feed);

} // namespace fenlark::updates
