#include "app/AuthProfileEditor.h"

#include "platform/auth/AuthClient.h"

#include <QPointer>

namespace fenlark::app {

AuthProfileEditor::AuthProfileEditor(auth::AuthClient &client, QObject *parent)
    : shell::ProfileEditor(parent)
    , m_client(client)
{
}

QString AuthProfileEditor::firstName() const
{
    return m_client.user() ? m_client.user()->firstName : QString();
}

QString AuthProfileEditor::lastName() const
{
    return m_client.user() ? m_client.user()->lastName : QString();
}

QString AuthProfileEditor::email() const
{
    return m_client.user() ? m_client.user()->primaryEmailAddress : QString();
}

void AuthProfileEditor::rename(const QString &firstName, const QString &lastName, Done done)
{
    QPointer<AuthProfileEditor> self(this);
    m_client.updateUser({firstName, lastName}, [self, done](Expected<bool, QString> result) {
        if (self && done)
            done(result ? std::nullopt : std::optional<QString>(result.error()));
    });
}

} // namespace fenlark::app
