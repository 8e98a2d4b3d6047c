/*
 * Builds the sidebar entries from the navigation functions for each section and offers them as
 * groups, as one flat list and by section. Both lists are made once, at the first call.
 */
#include "shell/NavItem.h"

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using navigation::HouseholdStage;

namespace {

QList<NavItem::Group> buildGroups()
{
    QList<NavItem::Group> groups;
    for (AuthenticatedSection section : navigation::sidebarOrder()) {
        const HouseholdStage stage = navigation::stage(section);
        // Only the last group is looked at, so the sections of a stage must be adjacent in the
        // sidebar order: stages A, A, B give two groups, but A, B, A give three.
        if (groups.isEmpty() || groups.last().stage != stage)
            groups.append({stage, navigation::heading(stage), {}});
        groups.last().items.append({Destination::of(section), navigation::sidebarName(section), navigation::icon(section)});
    }
    return groups;
}

} // namespace

const QList<NavItem::Group> &NavItem::groups()
{
    static const QList<Group> groups = buildGroups();
    return groups;
}

const QList<NavItem> &NavItem::all()
{
    static const QList<NavItem> items = [] {
        QList<NavItem> out;
        for (const Group &group : groups())
            out += group.items;
        return out;
    }();
    return items;
}

NavItem NavItem::forSection(AuthenticatedSection section)
{
    for (const NavItem &item : all())
        if (item.destination.is(section))
            return item;
    // Must not be reached: the section passed in has to be in the sidebar order.
    Q_UNREACHABLE();
    return {};
}

} // namespace fenlark::shell
