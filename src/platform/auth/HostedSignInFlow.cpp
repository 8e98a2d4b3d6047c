/*
 * Runs one sign-in or sign-up attempt at a time over AuthClient. start opens a flow, submit sends
 * the form and end closes it; start and end each raise a generation number, which ties an answer
 * to the flow that asked for it.
 */
#include "platform/auth/HostedSignInFlow.h"

#include "platform/auth/AuthClient.h"

#include <QPointer>

namespace fenlark::auth {

HostedSignInFlow::HostedSignInFlow(AuthClient &client, QObject *parent) : QObject(parent), m_client(client) {}

void HostedSignInFlow::start(bool signUp)
{
    if (m_running)
        end(Outcome::Cancelled);
    ++m_generation;
    m_running = true;
    m_busy = false;
    m_signUp = signUp;
    Q_EMIT stateChanged();
}

void HostedSignInFlow::submit(const QString &email, const QString &password, const QString &firstName,
                              const QString &lastName)
{
    if (!m_running || m_busy)
        return;
    m_busy = true;
    Q_EMIT stateChanged();
    const quint64 generation = m_generation;
    QPointer<HostedSignInFlow> self(this);
    // The QPointer covers a flow object destroyed before the answer arrives; the generation covers
    // one that was cancelled or started again, where m_running alone could be true for the newer
    // flow.
    auto done = [self, generation](Expected<bool, AuthFailure> result) {
        if (!self || generation != self->m_generation || !self->m_running)
            return; // cancelled meanwhile
        self->m_busy = false;
        if (result) {
            self->end(Outcome::Succeeded);
            return;
        }
        // Busy is already off, so a slot may submit again at once.
        Q_EMIT self->stateChanged();
        Q_EMIT self->failed(result.error());
    };
    if (m_signUp)
        m_client.signUp(email, password, firstName, lastName, done);
    else
        m_client.signIn(email, password, done);
}

void HostedSignInFlow::cancel()
{
    if (m_running)
        end(Outcome::Cancelled);
}

void HostedSignInFlow::end(Outcome outcome)
{
    ++m_generation;
    m_running = false;
    m_busy = false;
    Q_EMIT stateChanged();
    Q_EMIT finished(outcome);
}

} // namespace fenlark::auth
