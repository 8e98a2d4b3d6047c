/*
 * Feeds a page's view, width flag and token to the key it is attached to. Changes of key,
 * visibility or completion go through sync, which attaches or detaches; changes of content go
 * through publish, which makes the key read value() again. A key destroyed first calls keyGone.
 */
#include "shell/HeaderActions.h"

#include <QQuickItem>

namespace fenlark::shell {

HeaderActions::HeaderActions(QObject *parent)
    : QObject(parent)
{
}

HeaderActions::~HeaderActions()
{
    if (m_key)
        m_key->detach(this);
}

void HeaderActions::setKey(HeaderActionsKey *key)
{
    if (m_key == key)
        return;
    if (m_key && m_attached)
        m_key->detach(this);
    // Cleared so that sync joins the new key; left true, it would pass for an attachment that
    // already exists.
    m_attached = false;
    m_key = key;
    sync();
    Q_EMIT keyChanged();
}

bool HeaderActions::isOnScreen() const
{
    return m_complete && (!m_host || m_host->isVisible());
}

void HeaderActions::sync()
{
    const bool wanted = m_key && isOnScreen();
    if (wanted == m_attached)
        return;
    m_attached = wanted;
    if (wanted)
        m_key->attach(this);
    else
        m_key->detach(this);
}

void HeaderActions::setView(QQmlComponent *view)
{
    if (m_view == view)
        return;
    m_view = view;
    publish();
    Q_EMIT viewChanged();
}

void HeaderActions::setAdaptsToWidth(bool adapts)
{
    if (m_adaptsToWidth == adapts)
        return;
    m_adaptsToWidth = adapts;
    publish();
    Q_EMIT adaptsToWidthChanged();
}

void HeaderActions::setToken(const QVariant &token)
{
    m_token = token;
    publish();
    Q_EMIT tokenChanged();
}

std::optional<HeaderActionsKey::Value> HeaderActions::value() const
{
    if (!m_view)
        return std::nullopt;
    return HeaderActionsKey::Value{m_view, m_adaptsToWidth, m_token};
}

void HeaderActions::publish()
{
    if (m_key && m_attached)
        m_key->republish();
}

void HeaderActions::classBegin()
{
    m_complete = false;
}

void HeaderActions::componentComplete()
{
    m_complete = true;
    // Without an item as parent, m_host stays null and completion alone counts as on screen.
    m_host = qobject_cast<QQuickItem *>(parent());
    if (m_host)
        connect(m_host, &QQuickItem::visibleChanged, this, &HeaderActions::sync);
    sync();
}

void HeaderActions::keyGone(HeaderActionsKey *key)
{
    if (m_key == key) {
        m_key = nullptr;
        // With the flag left true, the next sync would call detach through a null key.
        m_attached = false;
    }
}

} // namespace fenlark::shell
