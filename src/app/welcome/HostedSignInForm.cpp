#include "app/welcome/HostedSignInForm.h"

#include "platform/auth/AuthFailure.h"

namespace fenlark::app {

std::optional<HostedSignInForm::Problem> HostedSignInForm::missingEntry(bool signUp, const Entries &entries)
{
    // The service asks for names on a new account but does not need them.
    Q_UNUSED(signUp)
    if (entries.email.trimmed().isEmpty())
        return Problem{Field::Email, tr("Enter your e-mail address.")};
    if (entries.password.isEmpty())
        return Problem{Field::Password, tr("Enter your password.")};
    return std::nullopt;
}

HostedSignInForm::Problem HostedSignInForm::placeFailure(const auth::AuthFailure &failure)
{
    switch (failure.kind) {
    case auth::AuthFailure::Kind::Unreachable:
        return {Field::None, failure.message + QStringLiteral(" Check your connection and try again.")};
    case auth::AuthFailure::Kind::Unavailable:
        return {Field::None, failure.message + QStringLiteral(" Try again in a moment.")};
    case auth::AuthFailure::Kind::Refused:
        break;
    }
    if (failure.code == QLatin1String("FIRST_NAME_TOO_LONG"))
        return {Field::FirstName, failure.message};
    if (failure.code == QLatin1String("LAST_NAME_TOO_LONG"))
        return {Field::LastName, failure.message};
    if (failure.code == QLatin1String("INVALID_EMAIL") || failure.code == QLatin1String("EMAIL_TAKEN"))
        return {Field::Email, failure.message};
    if (failure.code == QLatin1String("WEAK_PASSWORD") || failure.code == QLatin1String("INVALID_CREDENTIALS"))
        return {Field::Password, failure.message};
    return {Field::None, failure.message};
}

HostedSignInForm::Field HostedSignInForm::firstEmptyField(bool signUp, const Entries &entries)
{
    if (signUp && entries.firstName.trimmed().isEmpty())
        return Field::FirstName;
    if (signUp && entries.lastName.trimmed().isEmpty())
        return Field::LastName;
    if (entries.email.trimmed().isEmpty())
        return Field::Email;
    if (entries.password.isEmpty())
        return Field::Password;
    return signUp ? Field::FirstName : Field::Email;
}

void HostedSignInForm::reset(bool signUp)
{
    setProblem(std::nullopt);
    Q_EMIT focusRequested(firstEmptyField(signUp, {}));
}

void HostedSignInForm::clearProblem()
{
    setProblem(std::nullopt);
}

bool HostedSignInForm::check(bool signUp, const Entries &entries)
{
    const std::optional<Problem> missing = missingEntry(signUp, entries);
    setProblem(missing);
    if (missing)
        Q_EMIT focusRequested(missing->field);
    return !missing;
}

void HostedSignInForm::showFailure(const auth::AuthFailure &failure)
{
    const Problem problem = placeFailure(failure);
    setProblem(problem);
    if (problem.field != Field::None)
        Q_EMIT focusRequested(problem.field);
}

QString HostedSignInForm::sentenceFor(Field field) const
{
    return m_problem && m_problem->field == field ? m_problem->sentence : QString();
}

void HostedSignInForm::setProblem(std::optional<Problem> problem)
{
    if (problem == m_problem)
        return;
    m_problem = std::move(problem);
    Q_EMIT problemChanged();
}

} // namespace fenlark::app
