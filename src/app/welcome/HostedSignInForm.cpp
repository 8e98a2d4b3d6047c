/*
 * Keeps the list of things the sign-in form has to say and derives each field's text from it. The
 * check before sending and the service's answer both build problems, which replace the list
 * through setProblems, the one place that changes it and signals. Focus requests come after the
 * list is updated, so the sheet can have the texts before the focus moves. Editing a field takes
 * out only that field's problem.
 */
#include "app/welcome/HostedSignInForm.h"

#include "platform/auth/AuthFailure.h"

namespace fenlark::app {

std::vector<HostedSignInForm::Problem> HostedSignInForm::missingEntries(bool signUp, const Entries &entries)
{
    // The service asks for names on a new account but does not need them.
    Q_UNUSED(signUp)
    std::vector<Problem> missing;
    // Blanks alone count as no address, while a password of blanks counts as filled in, since it
    // is not trimmed.
    if (entries.email.trimmed().isEmpty())
        missing.push_back({Field::Email, tr("Enter your e-mail address.")});
    if (entries.password.isEmpty())
        missing.push_back({Field::Password, tr("Enter your password.")});
    return missing;
}

HostedSignInForm::Problem HostedSignInForm::placeFailure(const auth::AuthFailure &failure)
{
    // An unreachable or unavailable service concerns the whole form, whatever code came with it;
    // only a refusal goes on to the code checks below.
    switch (failure.kind) {
    case auth::AuthFailure::Kind::Unreachable:
        return {Field::None, tr("%1 Check your connection and try again.").arg(failure.message)};
    case auth::AuthFailure::Kind::Unavailable:
        return {Field::None, tr("%1 Try again in a moment.").arg(failure.message)};
    case auth::AuthFailure::Kind::Refused:
        break;
    }
    if (failure.code == QLatin1String("FIRST_NAME_TOO_LONG"))
        return {Field::FirstName, failure.message};
    if (failure.code == QLatin1String("LAST_NAME_TOO_LONG"))
        return {Field::LastName, failure.message};
    if (failure.code == QLatin1String("INVALID_EMAIL") || failure.code == QLatin1String("EMAIL_TAKEN"))
        return {Field::Email, failure.message};
    if (failure.code == QLatin1String("WEAK_PASSWORD") || failure.code == QLatin1String("PASSWORD_TOO_LONG")
        || failure.code == QLatin1String("INVALID_CREDENTIALS"))
        return {Field::Password, failure.message};
    // A code not listed above still shows its message, under the whole form.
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
    // Nothing is empty: a new account starts at the first name, a sign-in at the address.
    return signUp ? Field::FirstName : Field::Email;
}

void HostedSignInForm::reset(bool signUp)
{
    setProblems({});
    Q_EMIT focusRequested(firstEmptyField(signUp, {}));
}

void HostedSignInForm::clearProblem()
{
    setProblems({});
}

bool HostedSignInForm::check(bool signUp, const Entries &entries)
{
    std::vector<Problem> missing = missingEntries(signUp, entries);
    const bool complete = missing.empty();
    // Read before the list is moved from in the next statement.
    const Field first = complete ? Field::None : missing.front().field;
    setProblems(std::move(missing));
    // Asked for even when the list did not change, so sending the same incomplete form again
    // brings the focus back.
    if (!complete)
        Q_EMIT focusRequested(first);
    return complete;
}

void HostedSignInForm::entryEdited(Field field)
{
    // The form-wide problem belongs to no entry, so typing does not remove it.
    if (field == Field::None)
        return;
    std::vector<Problem> kept = m_problems;
    std::erase_if(kept, [field](const Problem &problem) { return problem.field == field; });
    setProblems(std::move(kept));
}

void HostedSignInForm::showFailure(const auth::AuthFailure &failure)
{
    const Problem problem = placeFailure(failure);
    setProblems({problem});
    if (problem.field != Field::None)
        Q_EMIT focusRequested(problem.field);
}

std::optional<HostedSignInForm::Problem> HostedSignInForm::problem() const
{
    return m_problems.empty() ? std::nullopt : std::optional<Problem>(m_problems.front());
}

QString HostedSignInForm::sentenceFor(Field field) const
{
    for (const Problem &problem : m_problems)
        if (problem.field == field)
            return problem.sentence;
    return {};
}

void HostedSignInForm::setProblems(std::vector<Problem> problems)
{
    if (problems == m_problems)
        return;
    m_problems = std::move(problems);
    Q_EMIT problemChanged();
}

} // namespace fenlark::app
