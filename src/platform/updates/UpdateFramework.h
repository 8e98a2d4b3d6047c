#pragma once

#include <functional>
#include <memory>
#include <optional>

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
    };

    virtual ~UpdateFramework();

    // Starts the framework's own schedule of cycles with `delegate`.
    virtual void start(Delegate delegate) = 0;
    // Each state's current value at once, then every change.
    virtual void observe(std::function<void(UpdaterState, bool)> changed) = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    virtual void checkForUpdates() = 0;
};

// The framework of this platform: none on Linux.
std::unique_ptr<UpdateFramework> platformUpdateFramework();

} // namespace fenlark::updates
