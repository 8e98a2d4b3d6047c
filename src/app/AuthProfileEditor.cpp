/*
 * Serves the profile sheet straight from the sign-in client and turns the client's results into
 * the optional-failure form that the sheet's callbacks take. No profile data is kept here: names,
 * email and offers are read from the client at each call, and a session change is passed on as
 * offersChanged. Both writes answer through a callback, which is dropped if the editor is gone by
 * then.
 */
#include "app/AuthProfileEditor.h"

#include "platform/auth/AuthClient.h"
#include "platform/auth/AuthFailure.h"

#include <QPointer>

namespace fenlark::app {

AuthProfileEditor::AuthProfileEditor(auth::AuthClient &client, QObject *parent)
    : shell::ProfileEditor(parent)
    , m_client(client)
{
    connect(&m_client, &auth::AuthClient::sessionChanged, this, &ProfileEditor::offersChanged);
}

QString AuthProfileEditor::firstName() const
{
    // Without a user the getters give a null string, so callers need no signed-in check of their
    // own.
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
    // The answer can come after the editor is deleted; the guarded pointer is null then and done
    // is not called.
    QPointer<AuthProfileEditor> self(this);
    m_client.updateUser({firstName, lastName}, [self, done](Expected<bool, QString> result) {
        if (self && done)
            done(result ? std::nullopt : std::optional<QString>(result.error()));
    });
}

bool AuthProfileEditor::offersPasswordChange() const
{
    return m_client.offers(QStringLiteral("passwordChange"));
}

bool AuthProfileEditor::offersProfilePicture() const
{
    return m_client.offers(QStringLiteral("profilePicture"));
}

shell::ProfileEditor::PasswordRefusal AuthProfileEditor::refusalOf(const auth::AuthFailure &failure)
{
    using Field = PasswordRefusal::Field;
    switch (failure.kind) {
    case auth::AuthFailure::Kind::Unreachable:
        return {Field::None, tr("%1 Check your connection and try again.").arg(failure.message)};
    case auth::AuthFailure::Kind::Unavailable:
        return {Field::None, tr("%1 Try again in a moment.").arg(failure.message)};
    case auth::AuthFailure::Kind::Refused:
        // Only a refusal has a code worth matching to a field: WEAK_PASSWORD marks the new
        // password, while an unlisted code falls through to Field::None with its message
        // unchanged.
        break;
    }
    if (failure.code == QLatin1String("WRONG_PASSWORD") || failure.code == QLatin1String("TOO_MANY_ATTEMPTS"))
        return {Field::Current, failure.message};
    if (failure.code == QLatin1String("WEAK_PASSWORD") || failure.code == QLatin1String("PASSWORD_TOO_LONG"))
        return {Field::New, failure.message};
    return {Field::None, failure.message};
}

void AuthProfileEditor::changePassword(const QString &currentPassword, const QString &newPassword, PasswordDone done)
{
    QPointer<AuthProfileEditor> self(this);
    m_client.changePassword(currentPassword, newPassword, [self, done](Expected<bool, auth::AuthFailure> result) {
        if (self && done)
            done(result ? std::nullopt : std::optional<PasswordRefusal>(refusalOf(result.error())));
    });
}

} // namespace fenlark::app
