#pragma once

#include "navigation/HouseholdStage.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::navigation {

// The sections of the signed-in window, in the order of their list.
enum class AuthenticatedSection {
    Analytics,
    CashFlow,
    Dashboard,
    Review,
    Transactions,
    Accounts,
    Investments,
    Categories,
    Recurring,
    Savings,
    Debt,
};

QList<AuthenticatedSection> allAuthenticatedSections();
// "analytics", "cashFlow", ...: the key under which a section is stored and passed around.
QString rawValue(AuthenticatedSection section);
// Exactly one of the sections' raw values, case-sensitive; anything else gives none.
std::optional<AuthenticatedSection> authenticatedSectionFromRawValue(QStringView raw);
// The display title ("Inbox" for the review section).
QString title(AuthenticatedSection section);
// The name in the sidebar and the "Go" menu ("Savings Goals", "Cash flow", ...).
QString sidebarName(AuthenticatedSection section);
// The page header's title when the page shows its main view.
QString headerTitle(AuthenticatedSection section);
// A Lucide icon name.
QString icon(AuthenticatedSection section);
// The sidebar group the section is listed under.
HouseholdStage stage(AuthenticatedSection section);
// The page's name for the assistant ("cash-flow", ...).
QString pageSlug(AuthenticatedSection section);
// Every section in sidebar order: by stage, then by place within it.
QList<AuthenticatedSection> sidebarOrder();

} // namespace fenlark::navigation
