/*
 * Turns a row's status and the account's optional fields into the texts, the dot, the initials and
 * the picture address of the sidebar. The functions keep no state and depend on their arguments
 * alone, apart from the translated fallback name.
 */
#include "shell/SidebarText.h"

#include "ui/text/SpacesAndTabs.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::shell::sidebar {

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

} // namespace

QString rowHelp(const QString &name, const std::optional<navigation::RailStatus> &status, bool collapsed)
{
    if (collapsed)
        return status ? name + kSeparator + status->label.value_or(status->text) : name;
    // An expanded row already shows the status text, so a label equal to it adds nothing. With the
    // text "3" and the label "3 unread", a row named Inbox gives "Inbox · 3 unread".
    if (!status || !status->label || *status->label == status->text)
        return {};
    return name + kSeparator + *status->label;
}

QString rowAccessibilityLabel(const QString &name, const std::optional<navigation::RailStatus> &status)
{
    if (!status)
        return name;
    return name + QStringLiteral(", ") + status->label.value_or(status->text);
}

bool showsCollapsedDot(const std::optional<navigation::RailStatus> &status, bool collapsed)
{
    using Tone = navigation::RailStatus::Tone;
    return collapsed && status && (status->flag || status->tone == Tone::Negative || status->tone == Tone::Warning);
}

QString accountDisplayName(const std::optional<QString> &firstName, const std::optional<QString> &lastName,
                           const std::optional<QString> &profileName)
{
    QStringList parts;
    if (firstName)
        parts << *firstName;
    if (lastName)
        parts << *lastName;
    // An empty first name leaves a space in front, as in " Lovelace", which the trim removes. Two
    // blank names trim to nothing and fall through to the profile's name.
    const QString joined = ui::text::trimmedSpacesAndTabs(parts.join(QLatin1Char(' ')));
    if (!joined.isEmpty())
        return joined;
    if (profileName) {
        const QString profile = ui::text::trimmedSpacesAndTabs(*profileName);
        if (!profile.isEmpty())
            return profile;
    }
    return QCoreApplication::translate("SidebarAccountButton", "User");
}

QString accountInitials(const QString &displayName)
{
    // Empty parts are skipped so that a double space does not use up one of the two words. A
    // single word gives one letter, and an empty name gives none.
    const QStringList words = displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        initials += words.at(i).left(1).toUpper();
    return initials;
}

std::optional<QUrl> accountAvatarUrl(const std::optional<QString> &profilePictureUrl,
                                     const std::optional<QString> &profileImageUrl,
                                     const std::optional<QString> &userImageUrl)
{
    // The order of this list is the order of preference. It holds pointers, so the optionals are
    // not copied.
    for (const auto *candidate : {&profilePictureUrl, &profileImageUrl, &userImageUrl}) {
        if (!*candidate)
            continue;
        const QString trimmed = ui::text::trimmedSpacesAndTabs(**candidate);
        if (trimmed.isEmpty())
            continue;
        const QUrl url(trimmed, QUrl::StrictMode);
        // An address without a scheme, such as "pictures/me.png", counts as relative and ends the
        // search.
        if (!url.isValid() || url.isRelative())
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

} // namespace fenlark::shell::sidebar
