#include "app/welcome/StandInHostedAuthentication.h"

#include <utility>

namespace fenlark::app {

StandInHostedAuthentication::StandInHostedAuthentication(auth::HostedSignInFlow &flow, QObject *parent)
    : QObject(parent)
    , m_flow(flow)
{
    connect(&m_flow, &auth::HostedSignInFlow::stateChanged, this, &StandInHostedAuthentication::stateChanged);
    connect(&m_flow, &auth::HostedSignInFlow::finished, this, &StandInHostedAuthentication::flowFinished);
}

StandInHostedAuthentication::~StandInHostedAuthentication() = default;

void StandInHostedAuthentication::authenticate(bool signUp, Done done)
{
    if (m_pending)
        cancel();
    m_pending = std::move(done);
    m_flow.start(signUp);
}

void StandInHostedAuthentication::cancel()
{
    // Taken first: the flow's own Cancelled outcome below then finds nothing to answer.
    Done done = std::exchange(m_pending, {});
    if (m_flow.isRunning())
        m_flow.cancel();
    if (done)
        done(HostedSignInError{HostedSignInError::Kind::TaskCancelled, tr("The sign-in was abandoned.")});
}

void StandInHostedAuthentication::submit(const QString &email, const QString &password, const QString &firstName,
                                         const QString &lastName)
{
    m_flow.submit(email, password, firstName, lastName);
}

void StandInHostedAuthentication::close()
{
    m_flow.cancel();
}

void StandInHostedAuthentication::flowFinished(auth::HostedSignInFlow::Outcome outcome, const QString &message)
{
    Done done = std::exchange(m_pending, {});
    if (!done)
        return;
    switch (outcome) {
    case auth::HostedSignInFlow::Outcome::Succeeded:
        done(std::nullopt);
        return;
    case auth::HostedSignInFlow::Outcome::Cancelled:
        done(HostedSignInError{HostedSignInError::Kind::LoginCancelled, tr("The sign-in window was closed.")});
        return;
    case auth::HostedSignInFlow::Outcome::Failed:
        done(HostedSignInError{HostedSignInError::Kind::Failed, message});
        return;
    }
}

} // namespace fenlark::app
