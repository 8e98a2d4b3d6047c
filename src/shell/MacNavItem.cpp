/*
 * Builds the fixed navigation table, sections grouped by stage with translated names and icon
 * names, and offers it as groups, as one flat list and by section. The groups are built at the
 * first call and the flat list is copied from them, so both hold the same entries in the same
 * order.
 */
#include "shell/MacNavItem.h"

#include <QCoreApplication>

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using navigation::HouseholdStage;

namespace {

QString tr(const char *text)
{
    // The context is fixed here, so translations of these names must be filed under "MacNavItem".
    return QCoreApplication::translate("MacNavItem", text);
}

MacNavItem item(AuthenticatedSection section, const char *name, const char *icon)
{
    return {MacDestination::of(section), tr(name), QString::fromLatin1(icon)};
}

QList<MacNavItem::Group> buildGroups()
{
    // The order of the rows is the order of groups() and all(). Each section that forSection() may
    // be asked for needs a row here.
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

const QList<MacNavItem::Group> &MacNavItem::groups()
{
    // Initialized once, so the names keep the language in use at the first call.
    static const QList<Group> groups = buildGroups();
    return groups;
}

const QList<MacNavItem> &MacNavItem::all()
{
    static const QList<MacNavItem> items = [] {
        QList<MacNavItem> out;
        for (const Group &group : groups())
            out += group.items;
        return out;
    }();
    return items;
}

MacNavItem MacNavItem::forSection(AuthenticatedSection section)
{
    for (const MacNavItem &item : all())
        if (item.destination.is(section))
            return item;
    // Undefined behaviour in a release build, so the section passed in must be in the table.
    Q_UNREACHABLE();
    return {};
}

} // namespace fenlark::shell
