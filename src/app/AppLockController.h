#pragma once

#include "app/AppLockBiometry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QGuiApplication;
class QSettings;

namespace fenlark::devicelock {
class DeviceOwnerCheck;
}

namespace fenlark::app {

// The app lock. When enabled the window starts covered, and covers itself again when the app
// becomes active after 60 seconds or more away; the device owner's password uncovers it.
// A prompt starts by itself once a user is signed in and the app is active; signing out
// unlocks. The lock never turns itself off because nothing can check the owner: it then stays
// locked and offers to sign out. Main thread only.
class AppLockController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root owns the lock.")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged FINAL)
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY isAuthenticatingChanged FINAL)
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessageText NOTIFY lastErrorMessageChanged FINAL)
    Q_PROPERTY(QString biometryLabel READ biometryLabel NOTIFY biometryChanged FINAL)
    Q_PROPERTY(QString biometryIcon READ biometryIcon NOTIFY biometryChanged FINAL)
    Q_PROPERTY(bool isOverlayVisible READ isOverlayVisible NOTIFY isOverlayVisibleChanged FINAL)
    // Nothing can check the owner, so the overlay offers to sign out instead.
    Q_PROPERTY(bool offersSignOut READ offersSignOut NOTIFY offersSignOutChanged FINAL)

public:
    static constexpr auto kEnabledKey = "fenlark.appLock.enabled";
    static constexpr qint64 kRelockAfterMs = 60 * 1000;

    using Clock = std::function<qint64()>;

    // `now` gives milliseconds on a clock that counts sleep (continuousClockMs by default).
    AppLockController(QSettings &settings, devicelock::DeviceOwnerCheck &check, Clock now = {},
                      QObject *parent = nullptr);
    ~AppLockController() override;

    bool isEnabled() const { return m_isEnabled; }
    bool isLocked() const { return m_isLocked; }
    bool isAuthenticating() const { return m_isAuthenticating; }
    std::optional<QString> lastErrorMessage() const { return m_lastErrorMessage; }
    QString lastErrorMessageText() const { return m_lastErrorMessage.value_or(QString()); }
    AppLockBiometry biometry() const { return m_biometry; }
    QString biometryLabel() const { return label(m_biometry); }
    QString biometryIcon() const { return iconName(m_biometry); }
    bool isOverlayVisible() const { return m_isOverlayVisible; }
    bool offersSignOut() const;

    AppLockBiometry currentBiometry() const;
    // Follows a change made in the system's settings since the last look.
    void refreshBiometry() { setBiometry(currentBiometry()); }
    // Follows the application's activity; once per run.
    void installObservers(QGuiApplication &application);
    void handleResignActive();
    void handleBecomeActive();
    // From the root view: whether the sign-in client has loaded and its session has a user.
    void updateSession(bool isLoaded, bool hasUser);
    void promptIfPending();
    // The overlay's Unlock button and the automatic prompt. Does nothing unless locked and no
    // prompt runs.
    Q_INVOKABLE void authenticate();
    // The settings switch: asks the owner first. Refused while a prompt runs, so turning the
    // lock on or off never opens a second prompt.
    Q_INVOKABLE void setEnabled(bool enabled);
    // The overlay's way out when nothing can check the owner.
    Q_INVOKABLE void requestSignOut();

Q_SIGNALS:
    void isEnabledChanged();
    void isLockedChanged();
    void isAuthenticatingChanged();
    void lastErrorMessageChanged();
    void biometryChanged();
    void isOverlayVisibleChanged();
    void offersSignOutChanged();
    void signOutRequested();

private:
    void unlock();
    void evaluate(const QString &reason, std::function<void(bool)> done);
    void updateOverlayVisibility();
    void updateOffersSignOut();

    void setIsEnabled(bool enabled);
    void setIsLocked(bool locked);
    void setIsAuthenticating(bool authenticating);
    void setLastErrorMessage(std::optional<QString> message);
    void setBiometry(AppLockBiometry biometry);
    void storeEnabled(bool enabled);

    QSettings &m_settings;
    devicelock::DeviceOwnerCheck &m_check;
    Clock m_now;

    bool m_isEnabled = false;
    bool m_isLocked = false;
    bool m_isAuthenticating = false;
    std::optional<QString> m_lastErrorMessage;
    AppLockBiometry m_biometry = AppLockBiometry::Unavailable;
    bool m_isObscured = false;
    std::optional<qint64> m_backgroundedAt;
    bool m_autoPromptPending = false;
    bool m_isSceneActive = false;
    bool m_hasSignedInUser = false;
    bool m_observersInstalled = false;
    bool m_isOverlayVisible = false;
    bool m_offersSignOut = false;
};

} // namespace fenlark::app
