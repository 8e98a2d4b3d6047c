#pragma once

#include "app/welcome/HostedAuthentication.h"
#include "platform/auth/HostedSignInFlow.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::app {

// The hosted sign-in of the authentication stand-in: the sign-in or sign-up sheet stands in for
// the service's secure browser window. The sheet binds to this object; closing it is the
// person cancelling, and a refused or failed request ends the flow with the service's message.
class StandInHostedAuthentication : public QObject, public HostedAuthentication
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the hosted sign-in.")
    Q_PROPERTY(bool presented READ isPresented NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool signUp READ isSignUp NOTIFY stateChanged FINAL)

public:
    explicit StandInHostedAuthentication(auth::HostedSignInFlow &flow, QObject *parent = nullptr);
    ~StandInHostedAuthentication() override;

    bool isPresented() const { return m_flow.isRunning(); }
    bool isBusy() const { return m_flow.isBusy(); }
    bool isSignUp() const { return m_flow.isSignUp(); }

    void authenticate(bool signUp, Done done) override;
    void cancel() override;

    // The sheet's actions. The names only count for a sign-up.
    Q_INVOKABLE void submit(const QString &email, const QString &password, const QString &firstName = {},
                            const QString &lastName = {});
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateChanged();

private:
    void flowFinished(auth::HostedSignInFlow::Outcome outcome, const QString &message);

    auth::HostedSignInFlow &m_flow;
    Done m_pending;
};

} // namespace fenlark::app
