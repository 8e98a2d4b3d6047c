#pragma once

#include "navigation/HouseholdStage.h"
#include "shell/Destination.h"

#include <QList>
#include <QString>

namespace fenlark::shell {

// One sidebar entry. The same table names the sections in the sidebar, the page header and the
// "Go" menu, so their names cannot drift apart.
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

    // The five groups in stage order.
    static const QList<Group> &groups();
    // The eleven sections in sidebar order.
    static const QList<NavItem> &all();
    static NavItem forSection(navigation::AuthenticatedSection section);

    bool operator==(const NavItem &) const = default;
};

} // namespace fenlark::shell
