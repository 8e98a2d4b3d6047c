/*
 * Turns what the sign-in client reports into the state the root view shows. start() runs the steps
 * with the current values; afterwards update() compares the new state with stored copies to tell
 * what has changed. A signed-in user first gets a gate; once it is ready, a short wait for the
 * backend's sign-in ends in syncShell(), which makes the window shell. Signing out takes the shell
 * down before the gate. Members are changed before their signals go out, so a handler that reads
 * back sees the new state.
 */
#include "app/AppRootController.h"

#include "app/AppLockController.h"
#include "app/FeatureFlagsStore.h"
#include "app/SessionBackend.h"
#include "navigation/RailStatusBoard.h"
#include "app/SignInSource.h"
#include "features/household/page/HouseholdAccessGate.h"
#include "shell/AuthenticatedShell.h"

namespace fenlark::app {

AppRootController::AppRootController(SignInSource &signIn, SessionBackend &backend, AppLockController &lock,
                                     realtime::TimerSource &timers, QObject *parent)
    : QObject(parent)
    , m_signIn(signIn)
    , m_backend(backend)
    , m_lock(lock)
    , m_railStatusBoard(new navigation::RailStatusBoard(this))
    , m_featureFlags(new FeatureFlagsStore(this))
    , m_timers(timers)
    , m_heartbeat(timers, backend)
{
    // Connected from the start, but update() does nothing until start() has run.
    connect(&m_signIn, &SignInSource::changed, this, &AppRootController::update);
}

AppRootController::~AppRootController() = default;

void AppRootController::addSessionStore(SessionStoreBinding binding)
{
    m_stores.push_back(std::move(binding));
}

void AppRootController::setShellFactory(ShellFactory factory)
{
    m_shellFactory = std::move(factory);
}

void AppRootController::setGateOptions(GateOptions options)
{
    m_gateOptions = std::move(options);
}

void AppRootController::start()
{
    if (m_started)
        return;
    m_started = true;
    const SignInState state = m_signIn.state();
    const bool isLoaded = state.isLoaded;
    const bool hasUser = state.user.has_value();

    // Recorded here so that the first update() for the same user does not start the session again.
    m_sessionUserId = currentUserId();
    startSession();
    syncGate(state);
    syncShell(state);
    // The root view has read "signed out" since it was made; a sign-in the keychain already
    // answered (its first frame drawn late, say) must reach it too.
    if (hasUser != m_signedIn) {
        m_signedIn = hasUser;
        Q_EMIT isSignedInChanged();
    }
    m_lockState = {isLoaded, hasUser};
    m_lock.updateSession(isLoaded, hasUser);
    if (isLoaded)
        Q_EMIT isAuthLoadedChanged();
    m_loadedWithoutUser = isLoaded && !hasUser;
    // A launch that finds nobody signed in gets the same reset as a sign-out.
    if (m_loadedWithoutUser)
        m_backend.resetForSignOut();
    m_heartbeat.setScope({currentUserId(), m_sceneActive});
    m_storeScope = {currentUserId(), m_signIn.state().organizationId};
    bindSessionStores();
    updateSignedOutWorld();
}

void AppRootController::setLaunchCovered(bool covered)
{
    if (covered == m_launchCovered)
        return;
    m_launchCovered = covered;
    Q_EMIT isLaunchCoveredChanged();
    updateSignedOutWorld();
}

void AppRootController::updateSignedOutWorld()
{
    // At a covered launch, with the client not loaded, this is false. If the cover lifts before
    // the client answers it becomes true, and a sign-in that arrives later makes it false again.
    const bool shows = !m_signedIn && (m_lockState.isLoaded || !m_launchCovered);
    if (shows != m_showsSignedOutWorld) {
        m_showsSignedOutWorld = shows;
        Q_EMIT showsSignedOutWorldChanged();
    }
    updateGateScreen();
}

void AppRootController::updateGateScreen()
{
    bool shows = false;
    if (m_signedIn && m_gate) {
        switch (m_gate->screen()) {
        case household::HouseholdAccessGate::Screen::Blocked:
            shows = true;
            break;
        case household::HouseholdAccessGate::Screen::Household:
            // Under the splash a gate that is still working stays hidden; one that has stopped
            // working shows.
            shows = !m_launchCovered || !m_gate->isWorking();
            break;
        case household::HouseholdAccessGate::Screen::Content:
            // The opened household's window is still missing, so the gate's screen fills the gap
            // until the shell is there.
            shows = !m_launchCovered && !m_shell;
            break;
        }
    }
    if (shows == m_showsGateScreen)
        return;
    m_showsGateScreen = shows;
    Q_EMIT showsGateScreenChanged();
}

void AppRootController::setSceneActive(bool active)
{
    if (active == m_sceneActive)
        return;
    m_sceneActive = active;
    // The heartbeat is the part that depends on window activity; the other steps find their state
    // unchanged.
    update();
}

bool AppRootController::isSignedIn() const
{
    return m_signedIn;
}

std::optional<QString> AppRootController::currentUserId() const
{
    const SignInState state = m_signIn.state();
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

void AppRootController::update()
{
    if (!m_started)
        return;
    const SignInState state = m_signIn.state();
    const bool isLoaded = state.isLoaded;
    const bool hasUser = state.user.has_value();

    // The session's snapshot reads and sign-in to the backend go out before the signed-in
    // world's views are built, which hold the window's thread for a while.
    const std::optional<QString> userId = currentUserId();
    if (userId != m_sessionUserId) {
        m_sessionUserId = userId;
        startSession();
    }
    // The gate is there before the signed-in world shows, and goes after it has gone.
    if (hasUser) {
        syncGate(state);
        syncShell(state);
    }
    if (hasUser != m_signedIn) {
        m_signedIn = hasUser;
        Q_EMIT isSignedInChanged();
    }
    if (!hasUser) {
        syncShell(state);
        syncGate(state);
    }
    const LockSessionState lockState{isLoaded, hasUser};
    // The lock hears of a change in either flag, but the loaded signal goes out only when that
    // flag itself differs.
    if (lockState != m_lockState) {
        const bool loadedChanged = lockState.isLoaded != m_lockState.isLoaded;
        m_lockState = lockState;
        m_lock.updateSession(isLoaded, hasUser);
        if (loadedChanged)
            Q_EMIT isAuthLoadedChanged();
    }
    const bool loadedWithoutUser = isLoaded && !hasUser;
    // Acts on the change, not the state: further updates while signed out do not reset the backend
    // again.
    if (loadedWithoutUser != m_loadedWithoutUser) {
        m_loadedWithoutUser = loadedWithoutUser;
        if (loadedWithoutUser)
            m_backend.resetForSignOut();
    }
    m_heartbeat.setScope({userId, m_sceneActive});
    const SessionScope scope{userId, m_signIn.state().organizationId};
    // Unlike the session start, this also follows a change of household for the same user.
    if (scope != m_storeScope) {
        m_storeScope = scope;
        bindSessionStores();
    }
    updateSignedOutWorld();
}

void AppRootController::signOut()
{
    // Only asks for the sign-out; the overload with `done` is the one that reaches the sign-in
    // service.
    if (m_signedIn)
        Q_EMIT signOutRequested();
}

void AppRootController::signOut(SignOutDone done)
{
    if (!m_signedIn) {
        // Nobody is signed in, so there is nothing to end and the caller gets its answer at once,
        // without an error.
        if (done)
            done(std::nullopt);
        return;
    }
    m_signIn.signOut(std::move(done));
}

void AppRootController::syncGate(const SignInState &state)
{
    // When the user changes from one to another without a sign-out between, the old gate goes here
    // and the code below makes a new one in the same call.
    if (m_gate && (!state.user || m_gateUserId != state.user->id))
        retireGate();
    if (!state.user || m_gate)
        return;
    household::HouseholdAccessGate::Dependencies d;
    d.auth = &m_signIn;
    d.backend = &m_backend;
    d.beforeSignOut = m_gateOptions.beforeSignOut;
    d.undoBeforeSignOut = m_gateOptions.undoBeforeSignOut;
    d.contactUrl = m_gateOptions.contactUrl;
    m_gate = new household::HouseholdAccessGate(std::move(d), this);
    m_gateUserId = state.user->id;
    // The window opens once the gate has opened the household.
    connect(m_gate, &household::HouseholdAccessGate::changed, this, [this] {
        if (m_gate && m_gate->isReady() && !m_shell)
            openShellOnceSignInSettles();
        updateGateScreen();
    });
    // The gate is connected and announced before it starts, so a change it reports from within
    // start() is not missed.
    Q_EMIT gateChanged();
    m_gate->start();
    updateGateScreen();
}

void AppRootController::retireGate()
{
    if (!m_gate)
        return;
    household::HouseholdAccessGate *retired = m_gate;
    m_gate = nullptr;
    m_gateUserId.reset();
    // A wait under way belongs to the old user. Ending it and clearing the settled flag makes the
    // next user's window wait for its own sign-in.
    stopWaitingForSignIn();
    m_signInSettled = false;
    // A shell never outlasts the gate that opened its household.
    retireShell();
    updateGateScreen();
    Q_EMIT gateChanged();
    // Its routines end with it; views that still read it go first, in this turn of the loop.
    retired->disconnect(this);
    retired->deleteLater();
}

void AppRootController::syncShell(const SignInState &state)
{
    if (!m_shellFactory)
        return;
    if (!state.user) {
        retireShell();
        return;
    }
    if (m_shell && m_shellUserId != state.user->id)
        retireShell();
    // The household is opened by the gate; until then there is no window for it.
    if (!m_shell && (!m_gate || !m_gate->isReady() || !m_signInSettled || m_gateUserId != state.user->id))
        return;
    if (!m_shell) {
        std::unique_ptr<shell::AuthenticatedShell> made = m_shellFactory(state);
        // With no shell made, the members stay empty and the next sync tries again.
        if (!made)
            return;
        // Ownership passes to the QObject parent; release() keeps the unique_ptr from deleting the
        // shell as well.
        made->setParent(this);
        m_shell = made.release();
        m_shellUserId = state.user->id;
        m_shellOrganizationId = state.organizationId;
        Q_EMIT shellChanged();
        // The shell's presence can take the gate's screen away, so that is worked out again.
        updateGateScreen();
    } else if (state.organizationId != m_shellOrganizationId) {
        // A change of household keeps the shell and switches its page stores instead of building
        // the window anew.
        m_shellOrganizationId = state.organizationId;
        m_shell->pageStoresOwner()->switchOrganization(state.organizationId);
    }
    const auto given = [](const QString &text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    // Runs at each sync, not only for a new shell, so a changed name or picture reaches the
    // window. Empty texts are passed as absent.
    m_shell->setAccountUser(given(state.user->firstName), given(state.user->lastName),
                            given(state.user->primaryEmailAddress), given(state.user->imageUrl));
}

void AppRootController::openShellOnceSignInSettles()
{
    // The gate can report several changes while ready; only the first starts a wait.
    if (m_signInSettled || m_signInWait)
        return;
    // Numbers the wait, so a late queued call can tell whether it is still meant. If wait 1 is
    // dropped with its user and wait 2 begins, the call from 1 finds the number 2 and does
    // nothing.
    const std::uint64_t wait = ++m_signInWaitId;
    // Caps the wait at 150 ms. The handle also marks the wait as running, so it is set before the
    // subscription whose handler checks it.
    m_signInWait = m_timers.start(kSignInWait, [this] { finishWaitingForSignIn(); });
    // Until the backend says otherwise, a sign-in is taken to be under way.
    m_backendSigningIn = true;
    QPointer<AppRootController> self(this);
    m_signInWatch = m_backend.signingIn().subscribe([self, wait](bool signingIn) {
        if (!self)
            return;
        self->m_backendSigningIn = signingIn;
        if (signingIn)
            return;
        // Later, not inside the report: the backend asks for the household's data right after.
        QMetaObject::invokeMethod(
            self.data(),
            [self, wait] {
                if (self && self->m_signInWait && self->m_signInWaitId == wait)
                    self->finishWaitingForSignIn();
            },
            Qt::QueuedConnection);
    });
    // If the subscription has already reported that no sign-in runs, the window opens now. The
    // call queued by that report then finds no wait and does nothing.
    if (!m_backendSigningIn)
        finishWaitingForSignIn();
}

void AppRootController::finishWaitingForSignIn()
{
    // Both the watch and the timer end first, so whichever of them came second cannot finish the
    // wait again.
    stopWaitingForSignIn();
    // syncShell() makes no shell until this is set.
    m_signInSettled = true;
    syncShell(m_signIn.state());
}

void AppRootController::stopWaitingForSignIn()
{
    m_signInWatch.cancel();
    m_signInWait.reset();
}

void AppRootController::retireShell()
{
    if (!m_shell)
        return;
    shell::AuthenticatedShell *retired = m_shell;
    // Cleared before the signal, so views that read shell() again get null while the old object is
    // still alive.
    m_shell = nullptr;
    m_shellUserId.reset();
    m_shellOrganizationId.reset();
    Q_EMIT shellChanged();
    updateGateScreen();
    // Views that still read it are deleted later in this same turn of the event loop.
    retired->deleteLater();
}

void AppRootController::startSession()
{
    const std::optional<QString> userId = currentUserId();
    // After a sign-out there is nothing to start.
    if (!userId)
        return;
    // Keyed by the user alone: a change of household for the same user does not hydrate again.
    m_backend.hydrateSnapshots(*userId, m_signIn.state().organizationId);
    m_backend.refreshAuthentication();
    m_backend.refreshCurrentMonth();
}

void AppRootController::bindSessionStores()
{
    // Each binding gets the same user and household; after a sign-out the user is absent, which
    // tells a store to let go of its session.
    m_featureFlags->bind(&m_backend, currentUserId(), m_signIn.state().organizationId);
    for (const SessionStoreBinding &bind : m_stores)
        bind(m_backend, currentUserId(), m_signIn.state().organizationId);
}

} // namespace fenlark::app
