/*
 * Holds at most one toast and tells the views through a single signal; a timer closes the toast by
 * its id. ToastPresence is separate: it writes under its own token to a ToastActivity whether its
 * view shows a toast.
 */
#include "shell/SettingsToaster.h"

#include "platform/realtime/QtTimerSource.h"
#include "shell/ToastActivity.h"

namespace fenlark::shell {

SettingsToaster::SettingsToaster(QObject *parent)
    : SettingsToaster(nullptr, parent)
{
}

SettingsToaster::SettingsToaster(std::shared_ptr<realtime::TimerSource> timers, QObject *parent)
    : QObject(parent)
    , m_timers(timers ? std::move(timers) : std::make_shared<realtime::QtTimerSource>())
{
}

// The pending timer goes first: its handle cancels it, so it never calls into a gone toaster.
SettingsToaster::~SettingsToaster() = default;

QString SettingsToaster::iconName() const
{
    return destructive() ? QStringLiteral("alert-triangle") : QStringLiteral("bell-ring");
}

void SettingsToaster::show(const QString &title, const std::optional<QString> &description, bool destructive)
{
    // A fresh id for each call, so even a toast with the same text is a new one, and a dismissal
    // meant for the one before does not match it.
    const QUuid id = QUuid::createUuid();
    m_current = Toast{id, title, description, destructive};
    Q_EMIT currentChanged();
    m_dismissal = m_timers->start(kShownFor, [this, id] { dismiss(id); });
}

void SettingsToaster::show(const QString &title, const QString &description, bool destructive)
{
    // The optional selects the other overload; a plain QString would call this one again.
    show(title, description.isEmpty() ? std::nullopt : std::optional<QString>(description), destructive);
}

void SettingsToaster::dismiss(const std::optional<QUuid> &id)
{
    if (!m_current || (id && *id != m_current->id))
        return;
    m_current.reset();
    Q_EMIT currentChanged();
}

ToastPresence::ToastPresence(QObject *parent)
    : QObject(parent)
{
}

ToastPresence::~ToastPresence()
{
    if (m_activity)
        m_activity->setShowing(m_token, false);
}

ToastActivity *ToastPresence::activity() const
{
    return m_activity;
}

void ToastPresence::setActivity(ToastActivity *activity)
{
    if (m_activity == activity)
        return;
    // Withdrawn from the old record first, or the token would stay there as showing.
    if (m_activity)
        m_activity->setShowing(m_token, false);
    m_activity = activity;
    // Sends the showing state kept so far, so the two properties may be set in either order.
    publish();
    Q_EMIT changed();
}

void ToastPresence::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    publish();
    Q_EMIT changed();
}

void ToastPresence::publish()
{
    if (m_activity)
        m_activity->setShowing(m_token, m_showing);
}

} // namespace fenlark::shell
