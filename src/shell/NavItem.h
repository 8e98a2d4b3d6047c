#pragma once

#include "navigation/HouseholdStage.h"
#include "shell/Destination.h"

#include <QList>
#include <QString>

namespace fenlark::shell {

// One sidebar entry, from the section's row. The same rows name the sections in the sidebar, the
// page header and the "Go" menu, so their names cannot drift apart.
struct NavItem
{
    Destination destination;
    QString name;
    QString icon; // a Lucide icon name

    struct Group
    {
        navigation::HouseholdStage stage;
        QString heading;
        QList<NavItem> items;
    };

    // The groups in stage order.
    static const QList<Group> &groups();
    // Every section, in sidebar order.
    static const QList<NavItem> &all();
    static NavItem forSection(navigation::AuthenticatedSection section);

    bool operator==(const NavItem &) const = default;
};

} // namespace fenlark::shell
