/*
 * Builds pending links into settings and turns in-app paths into them. Each builder ends in
 * make(), which writes the place and adds at most one further value; route() picks a builder by
 * the start of the path and answers nullopt for paths that are not settings links.
 */
#include "features/settings/exports/SettingsLink.h"

namespace fenlark::settings::settingsLink {

namespace {

navigation::PendingLink make(const char *place, const char *key, const std::optional<QString> &value)
{
    navigation::PendingLink link{QStringLiteral("settings"), {{QStringLiteral("place"), QString::fromLatin1(place)}}};
    // A key without a value is left out, not stored empty.
    if (value)
        link.values.insert(QString::fromLatin1(key), *value);
    return link;
}

} // namespace

navigation::PendingLink root(std::optional<QString> anchor)
{
    return make("root", "anchor", anchor);
}

navigation::PendingLink team(std::optional<QString> anchor)
{
    return make("team", "anchor", anchor);
}

navigation::PendingLink manageBanks(std::optional<QString> setupItemId)
{
    return make("manageBanks", "setupItemId", setupItemId);
}

navigation::PendingLink banks()
{
    // Gives place "root", anchor "data" and section "banks".
    navigation::PendingLink link = root(QStringLiteral("data"));
    link.values.insert(QStringLiteral("section"), QStringLiteral("banks"));
    return link;
}

std::optional<navigation::PendingLink> route(const navigation::LinkPath &link)
{
    if (link.startsWith(u"/accounts")) {
        // Without a bank link to set up it is the accounts page's link.
        const auto setup = link.value(u"setup");
        return setup ? std::optional(manageBanks(setup)) : std::nullopt;
    }
    if (link.startsWith(u"/household") || link.startsWith(u"/team"))
        return team();
    if (link.startsWith(u"/profile") || link.startsWith(u"/settings")) {
        const std::optional<QString> fragment = link.fragment();
        // A fragment outranks the section: fragment "team" with section "banks" yields anchor
        // "team" and no section. An empty fragment counts as none.
        if (fragment && !fragment->isEmpty())
            return root(fragment);
        if (link.value(u"section") == u"banks")
            return banks();
        return root();
    }
    return std::nullopt;
}

} // namespace fenlark::settings::settingsLink
