#include "app/AppRootController.h"

#include "app/AppLockController.h"
#include "app/FeatureFlagsStore.h"
#include "app/SessionBackend.h"
#include "app/navigation/RailStatusBoard.h"
#include "app/SignInSource.h"
#include "app/UserDisplayName.h"

namespace fenlark::app {

AppRootController::AppRootController(SignInSource &signIn, SessionBackend &backend, AppLockController &lock,
                                     realtime::TimerSource &timers, QObject *parent)
    : QObject(parent)
    , m_signIn(signIn)
    , m_backend(backend)
    , m_lock(lock)
    , m_railStatusBoard(new navigation::RailStatusBoard(this))
    , m_featureFlags(new FeatureFlagsStore(this))
    , m_heartbeat(timers, backend)
{
    connect(&m_signIn, &SignInSource::changed, this, &AppRootController::update);
}

AppRootController::~AppRootController() = default;

void AppRootController::addSessionStore(SessionStoreBinding binding)
{
    m_stores.push_back(std::move(binding));
}

void AppRootController::start()
{
    if (m_started)
        return;
    m_started = true;
    const SignInState state = m_signIn.state();
    const bool isLoaded = state.isLoaded;
    const bool hasUser = state.user.has_value();

    m_signedIn = hasUser;
    m_lockState = {isLoaded, hasUser};
    m_lock.updateSession(isLoaded, hasUser);
    if (isLoaded)
        Q_EMIT isAuthLoadedChanged();
    m_loadedWithoutUser = isLoaded && !hasUser;
    if (m_loadedWithoutUser)
        m_backend.resetForSignOut();
    m_sessionUserId = currentUserId();
    startSession();
    m_heartbeat.setScope({currentUserId(), m_sceneActive});
    m_storeScope = {currentUserId(), m_signIn.state().organizationId};
    bindSessionStores();
    bootstrapHousehold();
}

void AppRootController::setSceneActive(bool active)
{
    if (active == m_sceneActive)
        return;
    m_sceneActive = active;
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

    if (hasUser != m_signedIn) {
        m_signedIn = hasUser;
        Q_EMIT isSignedInChanged();
    }
    const LockSessionState lockState{isLoaded, hasUser};
    if (lockState != m_lockState) {
        const bool loadedChanged = lockState.isLoaded != m_lockState.isLoaded;
        m_lockState = lockState;
        m_lock.updateSession(isLoaded, hasUser);
        if (loadedChanged)
            Q_EMIT isAuthLoadedChanged();
    }
    const bool loadedWithoutUser = isLoaded && !hasUser;
    if (loadedWithoutUser != m_loadedWithoutUser) {
        m_loadedWithoutUser = loadedWithoutUser;
        if (loadedWithoutUser)
            m_backend.resetForSignOut();
    }
    const std::optional<QString> userId = currentUserId();
    if (userId != m_sessionUserId) {
        m_sessionUserId = userId;
        startSession();
    }
    m_heartbeat.setScope({userId, m_sceneActive});
    const SessionScope scope{userId, m_signIn.state().organizationId};
    if (scope != m_storeScope) {
        m_storeScope = scope;
        bindSessionStores();
        bootstrapHousehold();
    }
}

void AppRootController::signOut()
{
    if (m_signedIn)
        Q_EMIT signOutRequested();
}

void AppRootController::startSession()
{
    const std::optional<QString> userId = currentUserId();
    if (!userId)
        return;
    // Keyed by the user alone: a change of household for the same user does not hydrate again.
    m_backend.hydrateSnapshots(*userId, m_signIn.state().organizationId);
    m_backend.refreshAuthentication();
    m_backend.refreshCurrentMonth();
}

void AppRootController::bindSessionStores()
{
    m_featureFlags->bind(&m_backend, currentUserId(), m_signIn.state().organizationId);
    for (const SessionStoreBinding &bind : m_stores)
        bind(m_backend, currentUserId(), m_signIn.state().organizationId);
}

void AppRootController::bootstrapHousehold()
{
    // Once per user and household, under the name the backend knows the user by. This stands
    // where the signed-in world's household gate will start it.
    const SignInState state = m_signIn.state();
    if (!state.user) {
        m_backend.cancelHouseholdBootstrap();
        return;
    }
    m_backend.startHouseholdBootstrap(state.user->id, userDisplayName(*state.user));
}

} // namespace fenlark::app
