/*
 * Drives one hosted flow at a time from the requested mode. setMode abandons the running flow,
 * announces the change and starts the next; the flow's callback lands in flowEnded, which records
 * a real failure and sets the mode back to None. A change of mode takes a new generation number,
 * and callbacks carrying an older one are dropped.
 */
#include "app/welcome/HostedSignInModifier.h"

#include <QPointer>

namespace fenlark::app {

HostedSignInModifier::HostedSignInModifier(HostedAuthentication &client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
}

HostedSignInModifier::~HostedSignInModifier()
{
    // The guarded pointer in the callback is still set while this destructor runs, so the raised
    // generation is what keeps a callback made by cancel() from changing the mode.
    if (m_flowRunning) {
        m_flowRunning = false;
        ++m_generation;
        m_client.cancel();
    }
}

void HostedSignInModifier::setMode(AuthSheetMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Raised before cancel(), whose callback may come at once and must already count as outdated.
    const quint64 generation = ++m_generation;
    if (m_flowRunning) {
        m_flowRunning = false;
        m_client.cancel();
    }
    Q_EMIT modeChanged();
    // A handler of modeChanged may already have asked for another mode.
    if (generation == m_generation)
        run(generation);
}

void HostedSignInModifier::run(quint64 generation)
{
    if (m_mode == AuthSheetMode::None)
        return;
    startHostedFlow(m_mode, generation);
}

void HostedSignInModifier::startHostedFlow(AuthSheetMode mode, quint64 generation)
{
    // Set before the call, since the callback may come before authenticate returns.
    m_flowRunning = true;
    QPointer<HostedSignInModifier> self(this);
    m_client.authenticate(mode == AuthSheetMode::SignUp, [self, generation](std::optional<HostedSignInError> error) {
        if (self)
            self->flowEnded(generation, error);
    });
}

void HostedSignInModifier::flowEnded(quint64 generation, const std::optional<HostedSignInError> &error)
{
    if (generation != m_generation)
        return; // abandoned for a newer request, which keeps the mode
    // Cleared first, or setMode below would cancel the flow that has just ended.
    m_flowRunning = false;
    if (error && !isCancellation(*error))
        setFailureMessage(failureText(error->localizedDescription));
    setMode(AuthSheetMode::None);
}

void HostedSignInModifier::dismissFailure()
{
    setFailureMessage(std::nullopt);
}

void HostedSignInModifier::reportSessionEnded(const QString &message)
{
    setFailureMessage(message);
}

void HostedSignInModifier::setFailureMessage(std::optional<QString> message)
{
    if (message == m_failureMessage)
        return;
    m_failureMessage = std::move(message);
    Q_EMIT failureMessageChanged();
}

bool HostedSignInModifier::isCancellation(const HostedSignInError &error)
{
    switch (error.kind) {
    case HostedSignInError::Kind::TaskCancelled:
    case HostedSignInError::Kind::LoginCancelled:
    case HostedSignInError::Kind::RequestCancelled:
        return true;
    case HostedSignInError::Kind::Failed:
        return false;
    }
    return false;
}

QString HostedSignInModifier::failureText(const QString &localizedDescription)
{
    return tr("%1 Check your connection and try again.").arg(localizedDescription);
}

} // namespace fenlark::app
