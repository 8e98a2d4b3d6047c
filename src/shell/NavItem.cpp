#include "shell/NavItem.h"

#include <QCoreApplication>

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using navigation::HouseholdStage;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("NavItem", text);
}

NavItem item(AuthenticatedSection section, const char *name, const char *icon)
{
    return {Destination::of(section), tr(name), QString::fromLatin1(icon)};
}

QList<NavItem::Group> buildGroups()
{
    return {
        {HouseholdStage::Home, tr("Home"), {item(AuthenticatedSection::Dashboard, "Dashboard", "layout-dashboard")}},
        {HouseholdStage::Review,
         tr("Review"),
         {item(AuthenticatedSection::Review, "Inbox", "inbox"),
          item(AuthenticatedSection::Transactions, "Transactions", "receipt")}},
        {HouseholdStage::Accounts,
         tr("Accounts"),
         {item(AuthenticatedSection::Accounts, "Accounts", "building-2"),
          item(AuthenticatedSection::Investments, "Investments", "line-chart")}},
        {HouseholdStage::Plan,
         tr("Plan"),
         {item(AuthenticatedSection::Categories, "Categories", "piggy-bank"),
          item(AuthenticatedSection::Recurring, "Recurring", "repeat"),
          item(AuthenticatedSection::Savings, "Savings Goals", "target"),
          item(AuthenticatedSection::Debt, "Debt", "trending-down")}},
        {HouseholdStage::Insights,
         tr("Insights"),
         {item(AuthenticatedSection::CashFlow, "Cash flow", "wallet-cards"),
          item(AuthenticatedSection::Analytics, "Analytics", "bar-chart-3")}},
    };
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
    Q_UNREACHABLE();
    return {};
}

} // namespace fenlark::shell
