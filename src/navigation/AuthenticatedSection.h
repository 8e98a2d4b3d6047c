#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::navigation {

// The eleven sections of the signed-in window, in the order of their list.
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
// Exactly one of the eleven raw values, case-sensitive; anything else gives none.
std::optional<AuthenticatedSection> authenticatedSectionFromRawValue(QStringView raw);
// The display title ("Inbox" for the review section).
QString title(AuthenticatedSection section);

} // namespace fenlark::navigation
