/*
 * Holds the signed-in state (session, user, organizations, secret and tokens by template) and
 * changes it through named actions on one realtime client. Requests for a session take their id
 * and secret from sessionArgs. Answers come back through callForFailure, which sorts errors into
 * unreachable, refused and unavailable, and through two wrappers that reduce these to one string.
 * applySession fills the state from a reply and forgetSession empties it; both signal after the
 * fields are set. Several callbacks compare the session id first, because the session may have
 * ended while the call ran.
 */
#include "platform/auth/AuthClient.h"

#include "platform/Logging.h"
#include "platform/auth/SessionStore.h"
#include "platform/core/Clock.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SyncEngine.h"
#include "platform/realtime/TokenLifetime.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace fenlark::auth {


// An empty nowSeconds falls back to the system clock; passing one lets the caller control how
// cached tokens age. m_service reads m_configuration, as the parameter has been moved from by
// then, and so relies on m_configuration being declared before it.
AuthClient::AuthClient(AuthConfiguration configuration, std::shared_ptr<SessionStore> store,
                       std::function<qint64()> nowSeconds, QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_store(std::move(store))
    , m_nowSeconds(nowSeconds ? std::move(nowSeconds) : [] { return platform::systemClock()->nowSeconds(); })
    , m_service(std::make_unique<realtime::RealtimeClient>(m_configuration.serviceUrl, nullptr))
{
    connect(m_service.get(), &realtime::RealtimeClient::unreachable, this, [this] { setServiceUnreachable(true); });
    connect(m_service.get(), &realtime::RealtimeClient::webSocketStateChanged, this,
            [this](realtime::WebSocketState state) {
                if (state == realtime::WebSocketState::Connected)
                    setServiceUnreachable(false);
            });
}

// Defined here, where RealtimeClient is complete, because the header only forward-declares the
// type that the unique_ptr must delete.
AuthClient::~AuthClient() = default;

// The order of the tests matters: an unreachable service is recognised first by its exact message,
// then a thrown error by its marker, and whatever is left becomes Unavailable with a generic text.
void AuthClient::callForFailure(const char *name, QJsonObject args,
                                std::function<void(Expected<QJsonObject, AuthFailure>)> done)
{
    const std::string json = QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
    m_service->action(name, json, this, [done = std::move(done)](Expected<std::string, realtime::ClientError> r) {
        if (!r) {
            // A code the service threw is its message to the person; anything else is generic.
            const QString message = QString::fromStdString(r.error().message);
            if (r.error().kind == realtime::ClientError::Kind::Server
                && r.error().message == realtime::SyncEngine::unreachableMessage()) {
                done(Unexpected(AuthFailure{AuthFailure::Kind::Unreachable, {}, unreachableMessage()}));
                return;
            }
            const int marker = message.indexOf(QLatin1String("Uncaught Error: "));
            if (marker < 0) {
                done(Unexpected(AuthFailure{AuthFailure::Kind::Unavailable, {},
                                            tr("The sign-in service is not available.")}));
                return;
            }
            // A refusal throws {"code", "message"}; older services throw the bare code.
            const QJsonValue thrown = QJsonDocument::fromJson("[" + QByteArray::fromStdString(r.error().data) + "]")
                                          .array()
                                          .at(0);
            // The brackets around the data let a bare JSON string parse, since QJsonDocument takes
            // only an array or object at the top. An object with code "WEAK_PASSWORD" and the bare
            // string "WEAK_PASSWORD" both give that code; empty data gives an empty one.
            const QString code = thrown.isObject() ? thrown.toObject().value(QLatin1String("code")).toString() : thrown.toString();
            // The marker is 16 characters long, and the text after it ends at the first line
            // break: "Uncaught Error: Too weak" followed by further lines gives "Too weak".
            done(Unexpected(AuthFailure{AuthFailure::Kind::Refused, code,
                                        message.mid(marker + 16).section(QLatin1Char('\n'), 0, 0)}));
            return;
        }
        // An answer that is no object, such as null, still counts as success and reaches done as
        // an empty object.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(*r));
        done(doc.isObject() ? Expected<QJsonObject, AuthFailure>(doc.object())
                            : Expected<QJsonObject, AuthFailure>(QJsonObject()));
    });
}

// Drops the kind and code of a failure and keeps its message; load compares that message with
// unreachableMessage() to tell an unreachable service from other failures.
void AuthClient::call(const char *name, QJsonObject args,
                      std::function<void(Expected<QJsonObject, QString>)> done)
{
    callForFailure(name, std::move(args), [done = std::move(done)](Expected<QJsonObject, AuthFailure> r) {
        done(r ? Expected<QJsonObject, QString>(*r) : Unexpected(r.error().message));
    });
}

void AuthClient::callForSentence(const char *name, QJsonObject args,
                                 std::function<void(Expected<QJsonObject, QString>)> done)
{
    callForFailure(name, std::move(args), [done = std::move(done)](Expected<QJsonObject, AuthFailure> r) {
        if (r) {
            done(*r);
            return;
        }
        // Refusals of the household calls throw their sentence; older ones throw a bare code.
        const AuthFailure &failure = r.error();
        // The space is the test: a refusal with code "Invitation has expired" is passed on as that
        // sentence, while "NOT_FOUND" has none and gives the failure's message instead.
        const bool sentence = failure.kind == AuthFailure::Kind::Refused && failure.code.contains(QLatin1Char(' '));
        done(Unexpected(sentence ? failure.code : failure.message));
    });
}

bool AuthClient::remembersSession() const
{
    return m_store->keepsAcrossRuns();
}

void AuthClient::setServiceUnreachable(bool unreachable)
{
    if (unreachable == m_serviceUnreachable)
        return;
    m_serviceUnreachable = unreachable;
    Q_EMIT serviceReachabilityChanged();
}

// Without a session both values are empty, so the session must be in place first. Take the result
// before forgetSession runs, which clears both.
QJsonObject AuthClient::sessionArgs() const
{
    return {{QStringLiteral("sessionId"), m_session ? m_session->id : QString()},
            {QStringLiteral("sessionSecret"), m_sessionSecret}};
}

// Replaces the user, organizations and session wholesale; fields missing from the reply become
// empty. Both signals come last, so their listeners see the new state complete.
void AuthClient::applySession(const QJsonObject &reply)
{
    const QJsonObject user = reply.value(QStringLiteral("user")).toObject();
    m_user = AuthUser{user.value(QStringLiteral("id")).toString(), user.value(QStringLiteral("firstName")).toString(),
                      user.value(QStringLiteral("lastName")).toString(),
                      user.value(QStringLiteral("primaryEmailAddress")).toString(),
                      user.value(QStringLiteral("imageUrl")).toString()};
    m_organizations.clear();
    for (const auto &o : reply.value(QStringLiteral("organizations")).toArray()) {
        const QJsonObject org = o.toObject();
        m_organizations.append({org.value(QStringLiteral("id")).toString(), org.value(QStringLiteral("name")).toString(),
                                org.value(QStringLiteral("role")).toString()});
    }
    QStringList offers;
    for (const auto &offer : reply.value(QStringLiteral("offers")).toArray())
        offers.append(offer.toString());
    m_session = AuthSession{reply.value(QStringLiteral("sessionId")).toString(), QStringLiteral("active"),
                            reply.value(QStringLiteral("lastActiveOrganizationId")).toString(), offers};
    // A reply without a secret leaves the current one and the store untouched. With one, the store
    // gets id and secret as "s1 abc", which load splits at the space, so neither part may contain
    // a space.
    if (reply.contains(QStringLiteral("sessionSecret"))) {
        m_sessionSecret = reply.value(QStringLiteral("sessionSecret")).toString();
        m_store->save(m_session->id + QLatin1Char(' ') + m_sessionSecret);
    }
    Q_EMIT sessionChanged();
    Q_EMIT userChanged();
}

// Clears memory and store, then signals only if there was a session to lose; the store is cleared
// either way.
void AuthClient::forgetSession()
{
    const bool had = m_session.has_value();
    m_session.reset();
    m_user.reset();
    m_organizations.clear();
    m_sessionSecret.clear();
    m_tokens.clear();
    m_store->clear();
    if (had) {
        Q_EMIT sessionChanged();
        Q_EMIT userChanged();
    }
}

void AuthClient::load()
{
    m_store->load([this](std::optional<QString> kept) {
        const QStringList parts = kept.value_or(QString()).split(QLatin1Char(' '));
        auto finish = [this] {
            m_loaded = true;
            Q_EMIT loadedChanged();
        };
        // With nothing kept, the split gives one empty part; that or any other count but two ends
        // the loading with nobody signed in.
        if (parts.size() != 2) {
            finish();
            return;
        }
        // The kept session is put in place before it is checked because sessionArgs reads it from
        // there. It is not announced yet: applySession or forgetSession signals once the service
        // has answered.
        m_session = AuthSession{parts[0], QStringLiteral("active"), {}};
        m_sessionSecret = parts[1];
        call("auth:getSession", sessionArgs(), [this, finish](Expected<QJsonObject, QString> r) {
            if (r) {
                applySession(*r);
            } else if (r.error() == unreachableMessage()) {
                // Nobody can be signed in without the service; the kept session stays for the
                // next start, when the service may answer.
                m_session.reset();
                // Unlike forgetSession, this branch leaves the store alone, and it sends no
                // signal, as the kept session was not announced.
                m_sessionSecret.clear();
            } else {
                forgetSession();
            }
            finish();
        });
    });
}

// Blank names are left out of the request, while the AuthSignUp record keeps the names as given,
// untrimmed, under an id made here.
void AuthClient::signUp(const QString &email, const QString &password, const QString &firstName,
                        const QString &lastName, SignInDone done)
{
    QJsonObject args{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    if (!firstName.trimmed().isEmpty())
        args.insert(QStringLiteral("firstName"), firstName.trimmed());
    if (!lastName.trimmed().isEmpty())
        args.insert(QStringLiteral("lastName"), lastName.trimmed());
    AuthSignUp signUp{QUuid::createUuid().toString(QUuid::WithoutBraces), firstName, lastName, std::nullopt};
    callForFailure("auth:signUp", args, [this, done, signUp](Expected<QJsonObject, AuthFailure> r) mutable {
        if (r) {
            applySession(*r);
            if (m_user && !m_user->id.isEmpty())
                signUp.createdUserId = m_user->id;
            Q_EMIT signUpCompleted(signUp);
            Q_EMIT event(Event::SignUpCompleted);
        }
        if (done)
            done(r ? Expected<bool, AuthFailure>(true) : Unexpected(r.error()));
    });
}

// A failed sign-in leaves the session, user and store as they were; only done hears of it.
void AuthClient::signIn(const QString &email, const QString &password, SignInDone done)
{
    callForFailure("auth:signIn", {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}},
                   [this, done](Expected<QJsonObject, AuthFailure> r) {
                       if (r) {
                           applySession(*r);
                           Q_EMIT event(Event::SignInCompleted);
                       }
                       if (done)
                           done(r ? Expected<bool, AuthFailure>(true) : Unexpected(r.error()));
                   });
}

void AuthClient::reloadSession()
{
    if (!m_session)
        return;
    const QString sessionId = m_session->id;
    call("auth:getSession", sessionArgs(), [this, sessionId](Expected<QJsonObject, QString> r) {
        // A sign-out or another sign-in while the call ran wins.
        if (r && m_session && m_session->id == sessionId)
            applySession(*r);
    });
}

// Signs out here first and tells the service afterwards, so the session is gone even when the call
// fails. Without a session, done gets success at once and no event is sent.
void AuthClient::signOut(Done done)
{
    if (!m_session) {
        if (done)
            done(true);
        return;
    }
    // Taken before forgetSession, which clears the id and secret that the call below has to send.
    const QJsonObject args = sessionArgs();
    forgetSession();
    Q_EMIT event(Event::SignedOut);
    call("auth:signOut", args, [done](Expected<QJsonObject, QString>) {
        if (done)
            done(true); // the session is gone here whatever the service says
    });
}

void AuthClient::changePassword(const QString &currentPassword, const QString &newPassword, SignInDone done)
{
    if (!m_session) {
        if (done)
            done(Unexpected(AuthFailure{AuthFailure::Kind::Unavailable, {}, tr("No one is signed in.")}));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("currentPassword"), currentPassword);
    args.insert(QStringLiteral("newPassword"), newPassword);
    callForFailure("auth:changePassword", args, [done](Expected<QJsonObject, AuthFailure> r) {
        if (done)
            done(r ? Expected<bool, AuthFailure>(true) : Unexpected(r.error()));
    });
}

// Sets both optionals, so an empty string is sent as an empty name and not taken as "leave as it
// is".
void AuthClient::updateName(const QString &firstName, const QString &lastName, Done done)
{
    updateUser({firstName, lastName}, std::move(done));
}

void AuthClient::updateUser(const AuthUserUpdate &update, Done done)
{
    if (!m_session) {
        if (done)
            done(Unexpected(tr("No one is signed in.")));
        return;
    }
    QJsonObject args = sessionArgs();
    if (update.firstName)
        args.insert(QStringLiteral("firstName"), update.firstName->trimmed());
    if (update.lastName)
        args.insert(QStringLiteral("lastName"), update.lastName->trimmed());
    call("auth:updateUser", args, [this, done](Expected<QJsonObject, QString> r) {
        // Both names come from the reply, not the request, so a field the update left out is
        // refreshed too. If a sign-out cleared m_user meanwhile, there is nothing to change.
        if (r && m_user) {
            m_user->firstName = r->value(QStringLiteral("firstName")).toString();
            m_user->lastName = r->value(QStringLiteral("lastName")).toString();
            Q_EMIT userChanged();
        }
        if (done)
            done(r ? Expected<bool, QString>(true) : Unexpected(r.error()));
    });
}

namespace {

// A household entry of a list: its id, its organization and the member's role there.
AuthMembership membershipOf(const QJsonObject &entry)
{
    const QJsonObject org = entry.value(QStringLiteral("organization")).toObject();
    return {entry.value(QStringLiteral("id")).toString(), org.value(QStringLiteral("id")).toString(),
            org.value(QStringLiteral("name")).toString(), entry.value(QStringLiteral("role")).toString()};
}

AuthInvitation invitationOf(const QJsonObject &entry)
{
    AuthMembership m = membershipOf(entry);
    return {std::move(m.id), std::move(m.organizationId), std::move(m.organizationName), std::move(m.role),
            entry.value(QStringLiteral("status")).toString()};
}

// What a list call answers: each entry of its page made by `entryOf`, or the call's sentence.
template<class T, class Done>
auto pageReader(Done done, T (*entryOf)(const QJsonObject &))
{
    // T is deduced from entryOf, so memberships and invitations share this reader. A reply without
    // a "data" array gives an empty list, not an error.
    return [done = std::move(done), entryOf](Expected<QJsonObject, QString> r) {
        if (!r) {
            done(Unexpected(r.error()));
            return;
        }
        QList<T> out;
        for (const auto &value : r->value(QStringLiteral("data")).toArray())
            out.append(entryOf(value.toObject()));
        done(out);
    };
}

} // namespace

// From here on, done is called without a check for an empty function, so callers must pass one.
// Without a session it runs before this returns.
void AuthClient::listMemberships(int offset, int pageSize, MembershipsDone done)
{
    if (!m_session) {
        done(Unexpected(tr("No one is signed in.")));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("offset"), offset);
    args.insert(QStringLiteral("pageSize"), pageSize);
    callForSentence("auth:listMemberships", args, pageReader(std::move(done), &membershipOf));
}

void AuthClient::listInvitations(int offset, int pageSize, const QString &status, InvitationsDone done)
{
    if (!m_session) {
        done(Unexpected(tr("No one is signed in.")));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("offset"), offset);
    args.insert(QStringLiteral("pageSize"), pageSize);
    if (!status.isEmpty())
        args.insert(QStringLiteral("status"), status);
    callForSentence("auth:listInvitations", args, pageReader(std::move(done), &invitationOf));
}

void AuthClient::acceptInvitation(const QString &invitationId, Done done)
{
    if (!m_session) {
        done(Unexpected(tr("No one is signed in.")));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("invitationId"), invitationId);
    // done does not wait for the reload's answer: the new household shows up in organizations()
    // with the sessionChanged that follows it. A failed reload does not turn the joining into a
    // failure.
    callForSentence("auth:acceptInvitation", args, [this, done](Expected<QJsonObject, QString> r) {
        if (r)
            reloadSession();
        done(r ? Expected<bool, QString>(true) : Unexpected(r.error()));
    });
}

void AuthClient::setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done)
{
    if (!m_session || m_session->id != sessionId) {
        done(Unexpected(tr("This session has ended. Sign in again.")));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("organizationId"), organizationId);
    callForSentence("auth:setActiveOrganization", args, [this, sessionId, organizationId, done](Expected<QJsonObject, QString> r) {
        if (!r) {
            done(Unexpected(r.error()));
            return;
        }
        // A sign-out or another sign-in while the call ran wins.
        if (m_session && m_session->id == sessionId && m_session->lastActiveOrganizationId != organizationId) {
            m_session->lastActiveOrganizationId = organizationId;
            // Tokens go before the signal, so a listener that calls getToken at once does not get
            // one for the previous household. Choosing the household that is already active skips
            // this block and keeps the cache.
            m_tokens.clear();
            Q_EMIT sessionChanged();
        }
        done(true);
    });
}

void AuthClient::getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done)
{
    if (!m_session) {
        done(std::optional<QString>());
        return;
    }
    // The token's life is counted on this machine's clock from when it came in: the service's
    // clock, which set its expiry, may be far from ours.
    const auto cached = m_tokens.constFind(templateName);
    // A token received at 1000 with a life of 60 seconds has 15 left at 1045: a buffer of 10
    // reuses it, while a buffer of 15 fetches a new one, since the comparison is strict.
    if (!skipCache && cached != m_tokens.constEnd()
        && cached->receivedAt + cached->lifetimeSeconds - m_nowSeconds() > expirationBufferSeconds) {
        done(std::optional<QString>(cached->jwt));
        return;
    }
    QJsonObject args = sessionArgs();
    args.insert(QStringLiteral("template"), templateName);
    const QString sessionId = m_session->id;
    call("auth:getToken", args, [this, templateName, sessionId, done](Expected<QJsonObject, QString> r) {
        // A token of a session that ended meanwhile is neither kept nor handed to the next one.
        if (!m_session || m_session->id != sessionId) {
            done(std::optional<QString>());
            return;
        }
        if (!r) {
            done(Unexpected(r.error()));
            return;
        }
        const QString jwt = r->value(QStringLiteral("jwt")).toString();
        if (jwt.isEmpty()) {
            done(std::optional<QString>());
            return;
        }
        // A token that does not say how long it lives is not kept.
        if (const auto lifetime = realtime::tokenLifetime(jwt.toStdString()))
            m_tokens.insert(templateName, {jwt, m_nowSeconds(), qint64(lifetime->count())});
        else
            m_tokens.remove(templateName);
        // The token is handed over even when its lifetime could not be read; the next call then
        // finds no cached one and asks the service again.
        done(std::optional<QString>(jwt));
    });
}

} // namespace fenlark::auth
