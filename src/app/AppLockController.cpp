/*
 * Keeps the lock's state and decides when to lock, when to prompt and when the overlay shows.
 * Application activity and session updates come in, change the flags, and end in
 * updateOverlayVisibility() and promptIfPending(). Unlocking and the settings switch both go
 * through evaluate(), which runs the owner check and hands back a yes or no. The private setters
 * emit only on a real change, so state should change through them once the constructor is done.
 */
#include "app/AppLockController.h"

#include "app/AppLogging.h"
#include "app/ContinuousClock.h"
#include "platform/devicelock/DeviceOwnerCheck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>

namespace fenlark::app {

using devicelock::DeviceOwnerCheckResult;

namespace {

QString enabledKey()
{
    return QString::fromLatin1(AppLockController::kEnabledKey);
}

QString passwordNotSetMessage()
{
    return QCoreApplication::translate("AppLock", "Set a login password in System Settings to use this lock.");
}

QString failedMessage()
{
    return QCoreApplication::translate("AppLock", "Couldn't verify it's you. Try again.");
}

} // namespace

AppLockController::AppLockController(QSettings &settings, devicelock::DeviceOwnerCheck &check, Clock now,
                                     QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_check(check)
    , m_now(now ? std::move(now) : Clock(&continuousClockMs))
{
    // The fields are set directly, as nobody can be connected yet. The order matters:
    // offersSignOut() reads both the lock and the biometry.
    m_isEnabled = m_settings.value(enabledKey(), false).toBool();
    m_isLocked = m_isEnabled;
    m_biometry = currentBiometry();
    m_autoPromptPending = m_isEnabled;
    m_offersSignOut = offersSignOut();
}

AppLockController::~AppLockController() = default;

bool AppLockController::offersSignOut() const
{
    return m_isLocked && m_biometry == AppLockBiometry::Unavailable;
}

AppLockBiometry AppLockController::currentBiometry() const
{
    return biometryFor(m_check.capability());
}

void AppLockController::installObservers(QGuiApplication &application)
{
    if (m_observersInstalled)
        return;
    m_observersInstalled = true;
    connect(&application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            handleBecomeActive();
        else
            handleResignActive();
    });
}

void AppLockController::handleResignActive()
{
    m_isSceneActive = false;
    // Leaving can pass through several inactive states. Only the first sets the time, so a later
    // one does not shorten the absence.
    if (!m_backgroundedAt)
        m_backgroundedAt = m_now();
    updateOverlayVisibility();
}

void AppLockController::handleBecomeActive()
{
    m_isSceneActive = true;
    m_isObscured = false;
    setBiometry(currentBiometry());
    // Exactly 60,000 ms away locks again; 59,999 ms does not.
    if (m_backgroundedAt && m_isEnabled && m_now() - *m_backgroundedAt >= kRelockAfterMs) {
        setIsLocked(true);
        m_autoPromptPending = true;
        setLastErrorMessage(std::nullopt);
    }
    // Cleared after short absences too, so two of 40 seconds do not add up to a relock.
    m_backgroundedAt.reset();
    updateOverlayVisibility();
    promptIfPending();
}

void AppLockController::updateSession(bool isLoaded, bool hasUser)
{
    const bool hadUser = m_hasSignedInUser;
    m_hasSignedInUser = hasUser;
    // At launch, "not loaded, no user" only means the client has not answered yet, so the lock
    // stays. Once it has loaded without a user, or a user who was there is gone, there is nothing
    // left to cover. The enabled setting is kept.
    if (!hasUser && (isLoaded || hadUser)) {
        setIsLocked(false);
        m_autoPromptPending = false;
        setLastErrorMessage(std::nullopt);
    }
    updateOverlayVisibility();
    promptIfPending();
}

void AppLockController::promptIfPending()
{
    if (!m_autoPromptPending || !m_isEnabled || !m_isLocked || !m_hasSignedInUser || !m_isSceneActive
        || m_isAuthenticating)
        return;
    // Spent before the prompt starts. If the person cancels, becoming active again does not prompt
    // by itself; that takes a new relock or the Unlock button.
    m_autoPromptPending = false;
    authenticate();
}

void AppLockController::authenticate()
{
    if (!m_isLocked || m_isAuthenticating)
        return;
    unlock();
}

void AppLockController::unlock()
{
    // Looked up afresh, since a password may have been set since the last look.
    setBiometry(currentBiometry());
    if (m_biometry == AppLockBiometry::Unavailable) {
        // Nothing can check the owner: stay locked and leave the way out to signing out.
        setLastErrorMessage(passwordNotSetMessage());
        updateOverlayVisibility();
        return;
    }
    // A refused or cancelled check changes nothing here; evaluate() has already dealt with the
    // message.
    evaluate(QCoreApplication::translate("AppLock", "Unlock Fenlark."), [this](bool ok) {
        if (!ok)
            return;
        setIsLocked(false);
        setLastErrorMessage(std::nullopt);
        updateOverlayVisibility();
    });
}

void AppLockController::evaluate(const QString &reason, std::function<void(bool)> done)
{
    setIsAuthenticating(true);
    // The answer may come after the controller is gone. This guard also covers `done`, whose
    // callers capture a bare `this`.
    QPointer<AppLockController> self(this);
    m_check.evaluate(reason, [self, done = std::move(done)](DeviceOwnerCheckResult result) {
        if (!self)
            return;
        switch (result) {
        case DeviceOwnerCheckResult::Success:
        // A cancel is no error, so it clears the message like a success, but `done` still gets
        // false.
        case DeviceOwnerCheckResult::UserCancel:
        case DeviceOwnerCheckResult::SystemCancel:
        case DeviceOwnerCheckResult::AppCancel:
            self->setLastErrorMessage(std::nullopt);
            break;
        case DeviceOwnerCheckResult::PasswordNotSet:
            self->setLastErrorMessage(passwordNotSetMessage());
            break;
        case DeviceOwnerCheckResult::Failed:
            self->setLastErrorMessage(failedMessage());
            break;
        }
        // The prompt counts as over before `done` runs, so what `done` changes is not seen as
        // happening during a prompt.
        self->setIsAuthenticating(false);
        done(result == DeviceOwnerCheckResult::Success);
    });
}

void AppLockController::setEnabled(bool enabled)
{
    if (enabled == m_isEnabled)
        return;
    if (m_isAuthenticating) {
        qCInfo(lcApp) << "lock switch ignored while a prompt runs";
        return;
    }
    // The prompt names the method by its label, so it has to be current first.
    setBiometry(currentBiometry());
    const QString reason = (enabled ? QCoreApplication::translate("AppLock", "Turn on %1 for Fenlark.")
                                    : QCoreApplication::translate("AppLock", "Turn off %1 for Fenlark."))
                               .arg(label(m_biometry));
    evaluate(reason, [this, enabled](bool ok) {
        if (!ok)
            return;
        // The switch changes only after the owner is confirmed. Until then isEnabled() keeps its
        // old value, and a failed check leaves the stored setting alone.
        setIsEnabled(enabled);
        storeEnabled(enabled);
        // The owner has just been checked, so turning the lock on does not cover the window at
        // once.
        setIsLocked(false);
        m_autoPromptPending = false;
        updateOverlayVisibility();
    });
}

void AppLockController::requestSignOut()
{
    if (!offersSignOut())
        return;
    Q_EMIT signOutRequested();
}

void AppLockController::updateOverlayVisibility()
{
    // The overlay needs a signed-in user: a locked app that is signed out shows no cover.
    const bool visible = m_isEnabled && m_hasSignedInUser && (m_isLocked || m_isObscured);
    if (visible != m_isOverlayVisible) {
        m_isOverlayVisible = visible;
        Q_EMIT isOverlayVisibleChanged();
    }
}

void AppLockController::updateOffersSignOut()
{
    // The answer depends on both the lock and the biometry, so both setters call this. The last
    // value is kept to signal only when the combined answer changes.
    const bool offers = offersSignOut();
    if (offers == m_offersSignOut)
        return;
    m_offersSignOut = offers;
    Q_EMIT offersSignOutChanged();
}

void AppLockController::setIsEnabled(bool enabled)
{
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    Q_EMIT isEnabledChanged();
}

void AppLockController::setIsLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    Q_EMIT isLockedChanged();
    updateOffersSignOut();
}

void AppLockController::setIsAuthenticating(bool authenticating)
{
    if (authenticating == m_isAuthenticating)
        return;
    m_isAuthenticating = authenticating;
    Q_EMIT isAuthenticatingChanged();
}

void AppLockController::setLastErrorMessage(std::optional<QString> message)
{
    if (message == m_lastErrorMessage)
        return;
    m_lastErrorMessage = std::move(message);
    Q_EMIT lastErrorMessageChanged();
}

void AppLockController::setBiometry(AppLockBiometry biometry)
{
    if (biometry == m_biometry)
        return;
    m_biometry = biometry;
    Q_EMIT biometryChanged();
    updateOffersSignOut();
}

void AppLockController::storeEnabled(bool enabled)
{
    m_settings.setValue(enabledKey(), enabled);
}

} // namespace fenlark::app
