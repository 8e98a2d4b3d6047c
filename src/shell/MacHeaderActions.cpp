/*
 * Offers one header view, with its width flag and token, to a key that combines several such
 * publishers. The setters store their value and ask the key to combine again, but only once QML
 * has finished creating the object: classBegin holds publishing back and componentComplete
 * attaches.
 */
#include "shell/MacHeaderActions.h"

namespace fenlark::shell {

MacHeaderActions::MacHeaderActions(QObject *parent)
    : QObject(parent)
{
}

MacHeaderActions::~MacHeaderActions()
{
    if (m_key)
        m_key->detach(this);
}

void MacHeaderActions::setKey(MacHeaderActionsKey *key)
{
    if (m_key == key)
        return;
    if (m_key)
        m_key->detach(this);
    m_key = key;
    if (m_key && m_complete)
        m_key->attach(this);
    Q_EMIT keyChanged();
}

void MacHeaderActions::setView(QQmlComponent *view)
{
    if (m_view == view)
        return;
    m_view = view;
    publish();
    Q_EMIT viewChanged();
}

void MacHeaderActions::setAdaptsToWidth(bool adapts)
{
    if (m_adaptsToWidth == adapts)
        return;
    m_adaptsToWidth = adapts;
    publish();
    Q_EMIT adaptsToWidthChanged();
}

void MacHeaderActions::setToken(const QVariant &token)
{
    // Not compared here: the key compares the tokens itself and stays silent when they are equal.
    m_token = token;
    publish();
    Q_EMIT tokenChanged();
}

std::optional<MacHeaderActionsKey::Value> MacHeaderActions::value() const
{
    // No view means no value, and the key then passes over this object.
    if (!m_view)
        return std::nullopt;
    return MacHeaderActionsKey::Value{m_view, m_adaptsToWidth, m_token};
}

void MacHeaderActions::publish()
{
    if (m_key && m_complete)
        m_key->republish();
}

void MacHeaderActions::classBegin()
{
    m_complete = false;
}

void MacHeaderActions::componentComplete()
{
    m_complete = true;
    if (m_key)
        m_key->attach(this);
}

void MacHeaderActions::keyGone(MacHeaderActionsKey *key)
{
    // Called from the key's destructor, so that this object does not detach from it afterwards.
    if (m_key == key)
        m_key = nullptr;
}

} // namespace fenlark::shell
