#pragma once

#include "platform/auth/AuthClient.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/reactive/Cancellable.h"

#include <functional>
#include <optional>

namespace fenlark::household {

class HouseholdGateAuth;
class HouseholdGateBackend;

// Stands between a signed-in user and the household's data: finds the user's household (or
// offers the pending invitations, or has the bootstrap make one), makes it the session's active
// household, bootstraps it and only then lets the window open. A blocked account sees the
// blocked screen over everything. One gate per signed-in user; it keeps only view state and
// lives on the main thread.
class HouseholdAccessGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view makes one gate per signed-in user.")
    Q_PROPERTY(Screen screen READ screen NOTIFY changed FINAL)
    Q_PROPERTY(bool isReady READ isReady NOTIFY changed FINAL)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed FINAL)
    Q_PROPERTY(bool isAccountBlocked READ isAccountBlocked NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    // One row per pending invitation: id, organizationName, actionTitle.
    Q_PROPERTY(QVariantList invitations READ invitationRows NOTIFY changed FINAL)
    Q_PROPERTY(QUrl contactUrl READ contactUrl CONSTANT FINAL)

public:
    enum class Screen { Household, Blocked, Content };
    Q_ENUM(Screen)

    // What the user's bootstrap ran into when no membership appeared.
    static QString missingMembershipMessage();

    struct Dependencies
    {
        HouseholdGateAuth *auth = nullptr;
        HouseholdGateBackend *backend = nullptr;
        // Ends push registration before a sign-out (`done` when over); restores it after a
        // failed one. Either may be empty.
        std::function<void(std::function<void()> done)> beforeSignOut;
        std::function<void()> undoBeforeSignOut;
        QUrl contactUrl; // the service's contact page
    };

    explicit HouseholdAccessGate(Dependencies dependencies, QObject *parent = nullptr);
    ~HouseholdAccessGate() override;

    // Comes on screen: follows the blocked flag and loads.
    void start();

    Q_INVOKABLE void load();
    Q_INVOKABLE void accept(const QString &invitationId);
    Q_INVOKABLE void signOut();

    // None once the household is open, else what went wrong (possibly empty).
    using SwitchDone = std::function<void(std::optional<QString> error)>;
    // From the open window: makes another of the person's households the session's active one
    // the way the gate opens one (the former data and snapshots go, the new ones are read, the
    // bootstrap runs again), and `done` only once all of that is over. One at a time: a second
    // while one runs is refused at once.
    void switchHousehold(const QString &organizationId, SwitchDone done);
    // From the open window: accepts an invitation, then opens its household as a switch does.
    void acceptAndSwitch(const QString &invitationId, const QString &organizationId, SwitchDone done);
    HouseholdGateAuth &auth() const { return *m_deps.auth; }

    Screen screen() const;
    bool isReady() const { return m_isReady; }
    bool isWorking() const { return m_isWorking; }
    bool isAccountBlocked() const { return m_isAccountBlocked; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    const QList<auth::AuthInvitation> &invitations() const { return m_invitations; }
    const std::optional<QString> &acceptedInvitationId() const { return m_acceptedInvitationId; }
    QString title() const;
    QString symbol() const;
    QVariantList invitationRows() const;
    QUrl contactUrl() const { return m_deps.contactUrl; }

Q_SIGNALS:
    void changed();

private:
    enum class Routine { Load, Accept, Switch };

    bool offlineWithActiveHousehold() const;
    // Keeps `done` for the switch that starts and gives the signed-in person; none, with `done`
    // told at once, while another switch runs or nobody is signed in.
    std::optional<auth::AuthUser> beginSwitch(SwitchDone done);
    void openHousehold(const QString &organizationId, const auth::AuthUser &user, Routine routine);
    void bootstrap(const auth::AuthUser &user, bool force, Routine routine);
    void afterMemberships(const auth::AuthUser &user);
    void afterInvitations(const auth::AuthUser &user);
    void fail(Routine routine, const QString &message);
    void cancel();
    void finishReady();
    void finishSwitch(std::optional<QString> error);
    void setWorking(bool working);
    void setError(std::optional<QString> message);

    Dependencies m_deps;
    bool m_isReady = false;
    bool m_isWorking = true;
    bool m_isAccountBlocked = false;
    QList<auth::AuthInvitation> m_invitations;
    std::optional<QString> m_acceptedInvitationId;
    std::optional<QString> m_errorMessage;
    rx::Cancellable m_blocked;
    rx::Cancellable m_bootstrap;
    SwitchDone m_switchDone;
};

} // namespace fenlark::household
