#pragma once

#include "platform/auth/AuthClient.h"
#include "platform/core/Expected.h"

#include <QObject>

#include <functional>
#include <optional>

namespace fenlark::app {

// What the sign-up name backfill needs of the authentication client: its ordered sign-up events,
// its current user and a change of that user's names.
class SignUpNameClient : public QObject
{
    Q_OBJECT

public:
    enum class EventKind { SignUpCompleted, SignUpNeedsContinuation, Other };
    using Done = std::function<void(Expected<bool, QString>)>;

    using QObject::QObject;
    ~SignUpNameClient() override;

    virtual std::optional<auth::AuthUser> currentUser() const = 0;
    // Changes the names of the user `userId`; fails without a change when that user is no longer
    // the current one.
    virtual void updateUser(const QString &userId, const auth::AuthUserUpdate &update, Done done) = 0;

Q_SIGNALS:
    void event(fenlark::app::SignUpNameClient::EventKind kind, const fenlark::auth::AuthSignUp &signUp);
    // No event follows.
    void finished();
};

} // namespace fenlark::app
