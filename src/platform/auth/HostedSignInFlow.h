#pragma once

#include "platform/auth/AuthFailure.h"

#include <QObject>
#include <QString>

namespace fenlark::auth {

class AuthClient;

// The sign-in or sign-up flow a sheet drives: started for one mode, fed the form, finished by
// success or by the person cancelling. A refused or failed request leaves it running, so the
// person can correct the form and send it again. A cancelled flow ignores the answer of a
// request still on its way.
class HostedSignInFlow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool signUp READ isSignUp NOTIFY stateChanged)

public:
    enum class Outcome { Succeeded, Cancelled };
    Q_ENUM(Outcome)

    explicit HostedSignInFlow(AuthClient &client, QObject *parent = nullptr);

    bool isRunning() const { return m_running; }
    bool isBusy() const { return m_busy; }
    bool isSignUp() const { return m_signUp; }

    Q_INVOKABLE void start(bool signUp);
    Q_INVOKABLE void submit(const QString &email, const QString &password, const QString &firstName = {},
                            const QString &lastName = {});
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void stateChanged();
    void finished(fenlark::auth::HostedSignInFlow::Outcome outcome);
    // The last submission did not go through; the flow waits for the next one.
    void failed(const fenlark::auth::AuthFailure &failure);

private:
    void end(Outcome outcome);

    AuthClient &m_client;
    bool m_running = false;
    bool m_busy = false;
    bool m_signUp = false;
    quint64 m_generation = 0;
};

} // namespace fenlark::auth
