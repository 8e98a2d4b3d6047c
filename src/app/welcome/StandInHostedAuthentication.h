#pragma once

#include "app/welcome/HostedAuthentication.h"
#include "app/welcome/HostedSignInForm.h"
#include "platform/auth/HostedSignInFlow.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::app {

// The hosted sign-in of the authentication stand-in: the sign-in or sign-up sheet stands in for
// the service's secure browser window. The sheet binds to this object; closing it is the
// person cancelling. A submission with an entry missing is not sent; a refused or failed one
// keeps the sheet open with the entries as typed and the answer placed by the form.
class StandInHostedAuthentication : public QObject, public HostedAuthentication
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the hosted sign-in.")
    Q_PROPERTY(bool presented READ isPresented NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool signUp READ isSignUp NOTIFY stateChanged FINAL)
    Q_PROPERTY(fenlark::app::HostedSignInForm *form READ form CONSTANT FINAL)

public:
    explicit StandInHostedAuthentication(auth::HostedSignInFlow &flow, QObject *parent = nullptr);
    ~StandInHostedAuthentication() override;

    bool isPresented() const { return m_flow.isRunning(); }
    bool isBusy() const { return m_flow.isBusy(); }
    bool isSignUp() const { return m_flow.isSignUp(); }
    HostedSignInForm *form() { return &m_form; }

    void authenticate(bool signUp, Done done) override;
    void cancel() override;

    // The sheet's actions. The names only count for a sign-up.
    Q_INVOKABLE void submit(const QString &email, const QString &password, const QString &firstName = {},
                            const QString &lastName = {});
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateChanged();

private:
    void flowFinished(auth::HostedSignInFlow::Outcome outcome);

    auth::HostedSignInFlow &m_flow;
    HostedSignInForm m_form;
    Done m_pending;
};

} // namespace fenlark::app
