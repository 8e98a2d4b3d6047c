/*
 * Answers every question about a section from one constant table, whose row is found by using the
 * enum value as an index. Names are stored untranslated and translated at each call, while raw
 * values, icons and slugs are returned as they stand. The reverse lookup and the list of sections
 * walk the same rows, and the sidebar order is sorted from the stage and place stored there.
 */
#include "navigation/AuthenticatedSection.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace fenlark::navigation {

namespace {

struct SectionInfo
{
    AuthenticatedSection section;
    const char16_t *raw;
    const char *title;
    const char *sidebarName;
    const char *headerTitle; // null: the sidebar name
    const char *icon;
    HouseholdStage stage;
    int sidebarPlace; // within its stage
    const char *pageSlug; // null: the raw value
};

// These only mark a literal for translation and leave the source text in the table. The contexts
// must match those passed to translate() below, or the lookup finds no translation.
#define TITLE(text) QT_TRANSLATE_NOOP("AuthenticatedSection", text)
#define NAME(text) QT_TRANSLATE_NOOP("NavItem", text)

// One row per section, in the order of the enum: every fact about it.
constexpr std::array<SectionInfo, 11> kSections{{
    {AuthenticatedSection::Analytics, u"analytics", TITLE("Analytics"), NAME("Analytics"), nullptr, "bar-chart-3",
     HouseholdStage::Insights, 1, nullptr},
    {AuthenticatedSection::CashFlow, u"cashFlow", TITLE("Cash Flow"), NAME("Cash flow"), nullptr, "wallet-cards",
     HouseholdStage::Insights, 0, "cash-flow"},
    {AuthenticatedSection::Dashboard, u"dashboard", TITLE("Dashboard"), NAME("Dashboard"), nullptr, "layout-dashboard",
     HouseholdStage::Home, 0, nullptr},
    {AuthenticatedSection::Review, u"review", TITLE("Inbox"), NAME("Inbox"), nullptr, "inbox", HouseholdStage::Review, 0,
     nullptr},
    {AuthenticatedSection::Transactions, u"transactions", TITLE("Transactions"), NAME("Transactions"), nullptr, "receipt",
     HouseholdStage::Review, 1, nullptr},
    {AuthenticatedSection::Accounts, u"accounts", TITLE("Accounts"), NAME("Accounts"), nullptr, "building-2",
     HouseholdStage::Accounts, 0, nullptr},
    {AuthenticatedSection::Investments, u"investments", TITLE("Investments"), NAME("Investments"), nullptr, "line-chart",
     HouseholdStage::Accounts, 1, nullptr},
    {AuthenticatedSection::Categories, u"categories", TITLE("Categories"), NAME("Categories"), nullptr, "piggy-bank",
     HouseholdStage::Plan, 0, nullptr},
    {AuthenticatedSection::Recurring, u"recurring", TITLE("Recurring"), NAME("Recurring"), nullptr, "repeat",
     HouseholdStage::Plan, 1, nullptr},
    {AuthenticatedSection::Savings, u"savings", TITLE("Savings"), NAME("Savings Goals"), TITLE("Savings"), "target",
     HouseholdStage::Plan, 2, nullptr},
    {AuthenticatedSection::Debt, u"debt", TITLE("Debt"), NAME("Debt"), nullptr, "trending-down", HouseholdStage::Plan, 3,
     nullptr},
}};

#undef TITLE
#undef NAME

// Needs rows in enum order without gaps: CashFlow has the value 1 and so must be the second row. A
// section added to the enum needs its row at the same position, as the index is not checked.
const SectionInfo &info(AuthenticatedSection section)
{
    return kSections[static_cast<std::size_t>(section)];
}

} // namespace

QList<AuthenticatedSection> allAuthenticatedSections()
{
    QList<AuthenticatedSection> sections;
    for (const SectionInfo &entry : kSections)
        sections.append(entry.section);
    return sections;
}

QString rawValue(AuthenticatedSection section)
{
    return QString::fromUtf16(info(section).raw);
}

std::optional<AuthenticatedSection> authenticatedSectionFromRawValue(QStringView raw)
{
    for (const SectionInfo &entry : kSections) {
        if (raw == QStringView(entry.raw))
            return entry.section;
    }
    return std::nullopt;
}

QString title(AuthenticatedSection section)
{
    return QCoreApplication::translate("AuthenticatedSection", info(section).title);
}

QString sidebarName(AuthenticatedSection section)
{
    return QCoreApplication::translate("NavItem", info(section).sidebarName);
}

QString headerTitle(AuthenticatedSection section)
{
    // Savings is the one row with its own header, so it shows "Savings" there but "Savings Goals"
    // in the sidebar.
    const SectionInfo &entry = info(section);
    return entry.headerTitle ? QCoreApplication::translate("AuthenticatedSection", entry.headerTitle) : sidebarName(section);
}

QString icon(AuthenticatedSection section)
{
    return QString::fromLatin1(info(section).icon);
}

HouseholdStage stage(AuthenticatedSection section)
{
    return info(section).stage;
}

QString pageSlug(AuthenticatedSection section)
{
    // Only CashFlow differs here: its slug is "cash-flow" while its raw value stays "cashFlow".
    const SectionInfo &entry = info(section);
    return entry.pageSlug ? QString::fromLatin1(entry.pageSlug) : rawValue(section);
}

QList<AuthenticatedSection> sidebarOrder()
{
    QList<AuthenticatedSection> sections = allAuthenticatedSections();
    std::stable_sort(sections.begin(), sections.end(), [](AuthenticatedSection a, AuthenticatedSection b) {
        const SectionInfo &x = info(a);
        const SectionInfo &y = info(b);
        // Pairs compare by stage first, so the order of the HouseholdStage enum decides the order
        // of the groups. Insights is 4, which makes CashFlow (4, 0) and Analytics (4, 1): CashFlow
        // comes first although the enum lists Analytics before it.
        return std::pair(int(x.stage), x.sidebarPlace) < std::pair(int(y.stage), y.sidebarPlace);
    });
    return sections;
}

} // namespace fenlark::navigation
