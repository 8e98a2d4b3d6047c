#pragma once

#include "app/ActivityHeartbeat.h"
#include "platform/reactive/Cancellable.h"
#include "shell/AuthenticatedShell.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::navigation {
class RailStatusBoard;
}
namespace fenlark::household {
class HouseholdAccessGate;
}

namespace fenlark::app {

class AppLockController;
class FeatureFlagsStore;
class SessionBackend;
class SignInSource;
struct SignInState;

// The root view's logic: which world shows (signed out or signed in), and the per-session
// upkeep that follows the sign-in client — the lock's view of the session, the reset when the
// user is gone, the session start-up per user, the activity heartbeat per user and window
// activity, and the binding of the session's stores. A signed-in user meets the household gate
// first (one per user); the window shell is made once the gate has opened the household. It
// owns the objects that outlive page changes (rail status board, feature flags).
// Main thread only.
class AppRootController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the root view's controller.")
    Q_MOC_INCLUDE("app/FeatureFlagsStore.h")
    Q_MOC_INCLUDE("navigation/RailStatusBoard.h")
    Q_MOC_INCLUDE("features/household/page/HouseholdAccessGate.h")
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY isSignedInChanged FINAL)
    // The sign-in client knows whether a session exists; until then nobody can sign in.
    Q_PROPERTY(bool isAuthLoaded READ isAuthLoaded NOTIFY isAuthLoadedChanged FINAL)
    // The window's launch splash covers everything; set by the window.
    Q_PROPERTY(bool isLaunchCovered READ isLaunchCovered WRITE setLaunchCovered NOTIFY isLaunchCoveredChanged FINAL)
    // The signed-out world (the welcome page) is built: nobody is signed in, and the sign-in
    // client has said so or nothing covers the window any more. So a launch whose sign-in is
    // remembered never builds the welcome page beneath the splash.
    Q_PROPERTY(bool showsSignedOutWorld READ showsSignedOutWorld NOTIFY showsSignedOutWorldChanged FINAL)
    // The household gate's screens are built: the gate has something to say (invitations, an
    // error, a blocked account) or nothing covers the window any more, so a remembered person's
    // launch does not build them beneath the splash; and they stay until the window of an
    // opened household is there.
    Q_PROPERTY(bool showsGateScreen READ showsGateScreen NOTIFY showsGateScreenChanged FINAL)
    Q_PROPERTY(fenlark::navigation::RailStatusBoard *railStatusBoard READ railStatusBoard CONSTANT FINAL)
    Q_PROPERTY(fenlark::app::FeatureFlagsStore *featureFlags READ featureFlags CONSTANT FINAL)
    // The household gate of the signed-in user; null while signed out.
    Q_PROPERTY(fenlark::household::HouseholdAccessGate *gate READ gate NOTIFY gateChanged FINAL)
    // The signed-in window's state once the gate has opened the household; null otherwise.
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell NOTIFY shellChanged FINAL)
    // The service's contact page, the signed-in window's support link; set before the window is
    // made.
    Q_PROPERTY(QUrl contactUrl READ contactUrl CONSTANT FINAL)

public:
    // A store that follows the session's user and household; absent ids mean signed out.
    using SessionStoreBinding =
        std::function<void(SessionBackend &, const std::optional<QString> &userId, const std::optional<QString> &organizationId)>;
    // Makes the window shell for a signed-in user; the controller sets its account and follows
    // the household.
    using ShellFactory = std::function<std::unique_ptr<shell::AuthenticatedShell>(const SignInState &state)>;
    // The sign-in service's answer to a sign-out: its error, or none.
    using SignOutDone = std::function<void(std::optional<QString> error)>;
    // What each household gate is given besides the sign-in client and the backend.
    struct GateOptions
    {
        std::function<void(std::function<void()> done)> beforeSignOut; // ends push registration
        std::function<void()> undoBeforeSignOut;                       // after a failed sign-out
        QUrl contactUrl;
    };

    // The longest the window of an opened household waits for a sign-in to the backend.
    static constexpr std::chrono::milliseconds kSignInWait{150};

    AppRootController(SignInSource &signIn, SessionBackend &backend, AppLockController &lock,
                      realtime::TimerSource &timers, QObject *parent = nullptr);
    ~AppRootController() override;

    // Stores bound after the feature flags, in the order added.
    void addSessionStore(SessionStoreBinding binding);
    // Set before start(); without one the signed-in world has no shell.
    void setShellFactory(ShellFactory factory);
    void setGateOptions(GateOptions options);

    // The first appearance: every handler runs once with the current values, then follows
    // the client.
    void start();
    bool isStarted() const { return m_started; }
    void setSceneActive(bool active);

    bool isSignedIn() const;
    bool isAuthLoaded() const { return m_lockState.isLoaded; }
    bool isLaunchCovered() const { return m_launchCovered; }
    QUrl contactUrl() const { return m_gateOptions.contactUrl; }
    void setLaunchCovered(bool covered);
    bool showsSignedOutWorld() const { return m_showsSignedOutWorld; }
    bool showsGateScreen() const { return m_showsGateScreen; }

public Q_SLOTS:
    // Sign-out from the signed-in world (the window shell's account menu and the like).
    void signOut();

public:
    // The window shell's sign-out, once it has ended push registration: straight to the sign-in
    // service, whose answer `done` gets (a failure leaves the person signed in).
    void signOut(SignOutDone done);
    shell::AuthenticatedShell *shell() const { return m_shell; }
    household::HouseholdAccessGate *gate() const { return m_gate; }

    navigation::RailStatusBoard *railStatusBoard() const { return m_railStatusBoard; }
    FeatureFlagsStore *featureFlags() const { return m_featureFlags; }

Q_SIGNALS:
    void isSignedInChanged();
    void isAuthLoadedChanged();
    void isLaunchCoveredChanged();
    void showsSignedOutWorldChanged();
    void showsGateScreenChanged();
    void shellChanged();
    void gateChanged();
    // The composition root ends the session: device unregistered, then the sign-in client.
    void signOutRequested();

private:
    struct LockSessionState
    {
        bool isLoaded = false;
        bool hasUser = false;
        bool operator==(const LockSessionState &) const = default;
    };
    struct SessionScope
    {
        std::optional<QString> userId;
        std::optional<QString> organizationId;
        bool operator==(const SessionScope &) const = default;
    };

    std::optional<QString> currentUserId() const;
    void update();
    void updateSignedOutWorld();
    void updateGateScreen();
    void startSession();
    void bindSessionStores();
    void syncGate(const SignInState &state);
    void retireGate();
    void syncShell(const SignInState &state);
    void retireShell();
    void openShellOnceSignInSettles();
    void finishWaitingForSignIn();
    void stopWaitingForSignIn();

    SignInSource &m_signIn;
    SessionBackend &m_backend;
    AppLockController &m_lock;
    navigation::RailStatusBoard *m_railStatusBoard;
    FeatureFlagsStore *m_featureFlags;
    realtime::TimerSource &m_timers;
    ActivityHeartbeat m_heartbeat;
    std::vector<SessionStoreBinding> m_stores;
    ShellFactory m_shellFactory;
    GateOptions m_gateOptions;
    // A child of this controller, made for `m_gateUserId`; a retired one goes with deleteLater.
    household::HouseholdAccessGate *m_gate = nullptr;
    std::optional<QString> m_gateUserId;
    // A child of this controller; a retired one goes with deleteLater, after the views on it.
    QPointer<shell::AuthenticatedShell> m_shell;
    std::optional<QString> m_shellUserId;
    std::optional<QString> m_shellOrganizationId;
    // The window of an opened household waits for a sign-in to the backend under way, for a
    // short while at most: its views hold the window's thread as they are built, and the
    // household's data is asked for once the sign-in is through.
    bool m_signInSettled = false;
    rx::Cancellable m_signInWatch;
    std::unique_ptr<realtime::TimerSource::Handle> m_signInWait;
    std::uint64_t m_signInWaitId = 0;
    bool m_backendSigningIn = false;

    bool m_started = false;
    bool m_sceneActive = false;
    bool m_signedIn = false;
    bool m_launchCovered = false;
    bool m_showsSignedOutWorld = true;
    bool m_showsGateScreen = false;
    LockSessionState m_lockState;
    bool m_loadedWithoutUser = false;
    std::optional<QString> m_sessionUserId;
    SessionScope m_storeScope;
};

} // namespace fenlark::app
