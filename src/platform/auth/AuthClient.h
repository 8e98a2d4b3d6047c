#pragma once

#include "platform/auth/AuthFailure.h"
#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace fenlark::realtime {
class RealtimeClient;
}

namespace fenlark::auth {

class SessionStore;

struct AuthConfiguration {
    QString publishableKey;
    QString keychainService;
    QUrl redirectUrl;
    QUrl serviceUrl; // the authentication endpoint (the local backend's address)
};

struct AuthUser {
    QString id;
    QString firstName;
    QString lastName;
    QString primaryEmailAddress;
    QString imageUrl = {}; // empty without a picture
    bool operator==(const AuthUser &) const = default;
};

// A completed sign-up: the names it was given and the user it created.
struct AuthSignUp {
    QString id;
    QString firstName;
    QString lastName;
    std::optional<QString> createdUserId;
    bool operator==(const AuthSignUp &) const = default;
};

// A change of the signed-in user's names; an absent field is left as it is.
struct AuthUserUpdate {
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    bool operator==(const AuthUserUpdate &) const = default;
};

struct AuthOrganization {
    QString id;
    QString name;
    QString role;
    bool operator==(const AuthOrganization &) const = default;
};

// One household the user belongs to, with the user's role key there ("org:admin", ...).
struct AuthMembership {
    QString id;
    QString organizationId;
    QString organizationName;
    QString role;
    bool operator==(const AuthMembership &) const = default;
};

// An invitation to a household sent to the user's address.
struct AuthInvitation {
    QString id;
    QString organizationId;
    QString organizationName;
    QString role;
    QString status; // "pending", "accepted", "revoked" or "expired"
    bool operator==(const AuthInvitation &) const = default;
};

struct AuthSession {
    QString id;
    QString status; // "active"
    QString lastActiveOrganizationId;
    // What the service changes besides the names: "passwordChange", "profilePicture".
    QStringList offers = {};
    bool operator==(const AuthSession &) const = default;
};

// The client of the authentication stand-in: sign-up and sign-in with e-mail and password,
// the session with its user and organizations, tokens by template, name changes and sign-out.
// The session secret lives in the session store (the keychain), never in a plain file; tokens
// are cached in memory only. Everything runs on the thread that created it.
class AuthClient : public QObject
{
    Q_OBJECT

public:
    enum class Event { SignUpCompleted, SignInCompleted, SignedOut };
    using Done = std::function<void(Expected<bool, QString>)>;
    using SignInDone = std::function<void(Expected<bool, AuthFailure>)>;
    using TokenDone = std::function<void(Expected<std::optional<QString>, QString>)>;
    using MembershipsDone = std::function<void(Expected<QList<AuthMembership>, QString>)>;
    using InvitationsDone = std::function<void(Expected<QList<AuthInvitation>, QString>)>;

    AuthClient(AuthConfiguration configuration, std::shared_ptr<SessionStore> store,
               std::function<qint64()> nowSeconds = {}, QObject *parent = nullptr);
    ~AuthClient() override;

    // Reads the kept session and checks it with the service; `isLoaded` turns true afterwards,
    // also when the service cannot be reached (then nobody is signed in, and the kept session
    // stays for the next start).
    void load();
    bool isLoaded() const { return m_loaded; }
    // Whether a session signed in now is kept for the next start; known once loaded.
    bool remembersSession() const;
    // A connection to the service failed since it last answered; the client keeps trying.
    bool isServiceUnreachable() const { return m_serviceUnreachable; }
    const AuthConfiguration &configuration() const { return m_configuration; }
    std::optional<AuthUser> user() const { return m_user; }
    QList<AuthOrganization> organizations() const { return m_organizations; }
    std::optional<AuthSession> session() const { return m_session; }

    // What a call answers when the service cannot be reached; calls fail with it rather than
    // wait for the service.
    static QString unreachableMessage() { return tr("Can't reach the sign-in service."); }

    void signUp(const QString &email, const QString &password, const QString &firstName, const QString &lastName,
                SignInDone done);
    void signIn(const QString &email, const QString &password, SignInDone done);
    void signOut(Done done = {});
    // Asks the service for the current session again, for households created or joined since
    // it was read; a failure keeps the session as it is.
    void reloadSession();
    // Whether the service said it offers `what` (AuthSession::offers) for the current session.
    bool offers(const QString &what) const { return m_session && m_session->offers.contains(what); }
    // Changes the password after checking the current one, under the sign-up's rules; the service
    // ends the user's other sessions. A refusal carries the service's code ("WRONG_PASSWORD",
    // "WEAK_PASSWORD", "PASSWORD_TOO_LONG", "TOO_MANY_ATTEMPTS").
    void changePassword(const QString &currentPassword, const QString &newPassword, SignInDone done);
    void updateName(const QString &firstName, const QString &lastName, Done done);
    void updateUser(const AuthUserUpdate &update, Done done);
    // One page of the user's households, oldest membership first.
    void listMemberships(int offset, int pageSize, MembershipsDone done);
    // One page of the invitations sent to the user's address with `status` (empty: any).
    void listInvitations(int offset, int pageSize, const QString &status, InvitationsDone done);
    // Joins the invitation's household; the session's households are read again afterwards.
    void acceptInvitation(const QString &invitationId, Done done);
    // Makes `organizationId` the session's active household, which the tokens fetched from then
    // on carry. Cached tokens, which carry the previous one, are dropped.
    void setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done);
    // A session token from `templateName`; a cached one is reused while it has more than
    // `expirationBufferSeconds` left, unless `skipCache`. No session gives no token.
    void getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done);

Q_SIGNALS:
    void loadedChanged();
    // The service was found unreachable, or answered again.
    void serviceReachabilityChanged();
    void userChanged();
    void sessionChanged();
    void event(fenlark::auth::AuthClient::Event event);
    // Comes just before event(SignUpCompleted), with what the sign-up carried.
    void signUpCompleted(const fenlark::auth::AuthSignUp &signUp);

private:
    void call(const char *name, QJsonObject args, std::function<void(Expected<QJsonObject, QString>)> done);
    void callForFailure(const char *name, QJsonObject args,
                        std::function<void(Expected<QJsonObject, AuthFailure>)> done);
    // As call(), with a refusal's sentence as the error.
    void callForSentence(const char *name, QJsonObject args, std::function<void(Expected<QJsonObject, QString>)> done);
    void setServiceUnreachable(bool unreachable);
    void applySession(const QJsonObject &reply);
    void forgetSession();
    QJsonObject sessionArgs() const;

    AuthConfiguration m_configuration;
    std::shared_ptr<SessionStore> m_store;
    std::function<qint64()> m_nowSeconds;
    std::unique_ptr<realtime::RealtimeClient> m_service;
    bool m_loaded = false;
    bool m_serviceUnreachable = false;
    std::optional<AuthUser> m_user;
    QList<AuthOrganization> m_organizations;
    std::optional<AuthSession> m_session;
    QString m_sessionSecret;
    struct CachedToken {
        QString jwt;
        qint64 receivedAt = 0; // on this machine's clock
        qint64 lifetimeSeconds = 0;
    };
    QHash<QString, CachedToken> m_tokens;
};

} // namespace fenlark::auth
