/*
 * Picks the words for the account settings from the values handed in. It keeps no state, so a
 * result depends on the arguments and the translation in use. The address and the initial try
 * their sources in order and take the first that is neither missing nor empty. The name and
 * password checks stop at the first broken rule, so the order of their tests decides which message
 * the person sees; an empty optional means the input passed.
 */
#include "AccountTexts.h"

#include "features/settings/rules/DeletionTexts.h"

namespace fenlark::settings {

namespace {

// The member pointer lets one helper read either text field. A missing profile and a missing field
// both come back as none, so callers have one case to handle.
std::optional<QString> profileText(const std::optional<SettingsUserProfile> &profile,
                                   std::optional<records::Text> SettingsUserProfile::*field)
{
    if (!profile || !((*profile).*field))
        return std::nullopt;
    return QString::fromStdString(((*profile).*field)->str());
}

} // namespace

QString AccountTexts::primaryEmail(const std::optional<QString> &userEmail, const std::optional<SettingsUserProfile> &profile)
{
    // An empty string counts as missing here, so a present but blank address still falls through
    // to the profile.
    if (userEmail && !userEmail->isEmpty())
        return *userEmail;
    const std::optional<QString> email = profileText(profile, &SettingsUserProfile::email);
    if (email && !email->isEmpty())
        return *email;
    return tr("No email");
}

QString AccountTexts::initials(const std::optional<QString> &firstName, const std::optional<SettingsUserProfile> &profile)
{
    if (firstName && !firstName->isEmpty())
        return firstName->left(1).toUpper();
    const std::optional<QString> name = profileText(profile, &SettingsUserProfile::name);
    if (name && !name->isEmpty())
        return name->left(1).toUpper();
    return QStringLiteral("U");
}

std::optional<QString> AccountTexts::nameRefusal(const QString &firstName, const QString &lastName)
{
    // A name of spaces alone trims to nothing and is refused. The last name has no such test:
    // empty, it passes the loop below untouched.
    if (firstName.trimmed().isEmpty())
        return tr("Enter your first name.");
    for (const QString &name : {firstName.trimmed(), lastName.trimmed()}) {
        if (name.size() > 100)
            return tr("Names can be at most 100 characters.");
        // Trimming has already dropped white space at both ends, so "Ann" with a trailing line
        // break passes while a break or a tab inside the name is refused.
        for (const QChar c : name)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
                return tr("Names stay on one line.");
    }
    return std::nullopt;
}

QString AccountTexts::memberSince(const std::optional<QDateTime> &created)
{
    return tr("Member since %1").arg(created ? DeletionTexts::dateText(*created) : tr("Unknown"));
}

QString AccountTexts::signOutDescription(bool embeddedBackend)
{
    return embeddedBackend ? tr("Your data stays on this computer.") : tr("Your data stays safely synced to your account.");
}

QString AccountTexts::securityTitle(bool offersPasswordChange)
{
    return offersPasswordChange ? tr("Change password") : tr("Sign-in");
}

QString AccountTexts::securityDescription(bool offersPasswordChange)
{
    return offersPasswordChange ? tr("You sign in with your e-mail address and password. Changing the password signs you out everywhere else.")
                                : tr("You sign in with your e-mail address and password.");
}

std::optional<AccountTexts::PasswordProblem> AccountTexts::passwordProblem(const QString &current, const QString &next,
                                                                          const QString &confirm)
{
    using Field = PasswordProblem::Field;
    if (current.isEmpty())
        return PasswordProblem{Field::Current, tr("Enter your current password.")};
    // Characters as a person counts them, as the service does.
    const qsizetype length = next.toUcs4().size();
    // The length is in code points, not UTF-16 units: eight emoji outside the basic plane are 16
    // units in the QString but count as 8 and pass.
    if (length < 8)
        return PasswordProblem{Field::New, tr("Passwords need at least 8 characters.")};
    if (length > 1024)
        return PasswordProblem{Field::New, tr("A password has at most 1024 characters.")};
    // Compared last, so a new password of the wrong length is reported before a mismatch.
    if (confirm != next)
        return PasswordProblem{Field::Confirm, tr("The new passwords don't match.")};
    return std::nullopt;
}

} // namespace fenlark::settings
