#pragma once

#include "features/settings/records/SettingsUserProfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace fenlark::settings {

// The account category's profile card: the sign-in service's user first, then the server's
// profile, then a fallback. The name and the picture are the window's own (the account button's).
class AccountTexts
{
    Q_DECLARE_TR_FUNCTIONS(AccountTexts)

public:
    // The sign-in service's address, else the profile's, else "No email".
    static QString primaryEmail(const std::optional<QString> &userEmail, const std::optional<SettingsUserProfile> &profile);
    // One letter: the first name's, else the profile name's, else "U".
    static QString initials(const std::optional<QString> &firstName, const std::optional<SettingsUserProfile> &profile);
    // Why the profile sheet's names cannot be sent: a first name is needed; each at most 100
    // characters once trimmed, without line breaks or other control characters. None when they can.
    static std::optional<QString> nameRefusal(const QString &firstName, const QString &lastName);
    // "Member since Mar 5, 2025", or "Member since Unknown" while the date is not known.
    static QString memberSince(const std::optional<QDateTime> &created);
    // What signing out leaves, on a deployment or on the embedded backend.
    static QString signOutDescription(bool embeddedBackend);
    // The security row: the password change where the sign-in service offers it, else how one
    // signs in (an e-mail address and a password).
    static QString securityTitle(bool offersPasswordChange);
    static QString securityDescription(bool offersPasswordChange);

    // Why the password sheet's entries cannot be sent, with the field it is about: the current
    // password is needed, the new one follows the sign-up's rule (8 to 1024 characters), and its
    // repetition matches. None when they can.
    struct PasswordProblem {
        enum class Field { Current, New, Confirm };
        Field field;
        QString message;
    };
    static std::optional<PasswordProblem> passwordProblem(const QString &current, const QString &next, const QString &confirm);
};

} // namespace fenlark::settings
