/*
 * Turns a caller's authenticate() request into a run of the sign-in flow and answers its callback
 * with success or an error. The callback waits in m_pending from the start until the flow finishes
 * or cancel() is called. Whoever answers first empties m_pending, so a request gets at most one
 * answer.
 */
#include "app/welcome/StandInHostedAuthentication.h"

#include <utility>

namespace fenlark::app {

StandInHostedAuthentication::StandInHostedAuthentication(auth::HostedSignInFlow &flow, QObject *parent)
    : QObject(parent)
    , m_flow(flow)
{
    connect(&m_flow, &auth::HostedSignInFlow::stateChanged, this, &StandInHostedAuthentication::stateChanged);
    connect(&m_flow, &auth::HostedSignInFlow::finished, this, &StandInHostedAuthentication::flowFinished);
    connect(&m_flow, &auth::HostedSignInFlow::failed, &m_form, &HostedSignInForm::showFailure);
}

StandInHostedAuthentication::~StandInHostedAuthentication() = default;

void StandInHostedAuthentication::authenticate(bool signUp, Done done)
{
    // An earlier request still waiting is answered with TaskCancelled before its callback would be
    // overwritten.
    if (m_pending)
        cancel();
    m_pending = std::move(done);
    m_flow.start(signUp);
    // After the start, so that the sheet it opened takes the focus.
    m_form.reset(signUp);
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
    // A second press while a submission is under way is dropped here.
    if (!m_flow.isRunning() || m_flow.isBusy())
        return;
    if (!m_form.check(m_flow.isSignUp(), {firstName, lastName, email, password}))
        return;
    m_form.clearProblem();
    m_flow.submit(email, password, firstName, lastName);
}

void StandInHostedAuthentication::close()
{
    // Leaves m_pending in place, unlike cancel(), so that the flow's Cancelled outcome reaches the
    // caller as LoginCancelled.
    m_flow.cancel();
}

void StandInHostedAuthentication::flowFinished(auth::HostedSignInFlow::Outcome outcome)
{
    // Emptied before the call, so a callback that starts a new request does not have its new entry
    // wiped.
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
    }
}

} // namespace fenlark::app
