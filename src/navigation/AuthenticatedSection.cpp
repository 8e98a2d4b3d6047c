#include "navigation/AuthenticatedSection.h"

#include <QCoreApplication>

#include <array>

namespace fenlark::navigation {

namespace {

struct SectionInfo
{
    AuthenticatedSection section;
    const char16_t *raw;
    const char *title;
};

// One table for the order, the raw values and the titles.
constexpr std::array<SectionInfo, 11> kSections{{
    {AuthenticatedSection::Analytics, u"analytics", QT_TRANSLATE_NOOP("AuthenticatedSection", "Analytics")},
    {AuthenticatedSection::CashFlow, u"cashFlow", QT_TRANSLATE_NOOP("AuthenticatedSection", "Cash Flow")},
    {AuthenticatedSection::Dashboard, u"dashboard", QT_TRANSLATE_NOOP("AuthenticatedSection", "Dashboard")},
    {AuthenticatedSection::Review, u"review", QT_TRANSLATE_NOOP("AuthenticatedSection", "Inbox")},
    {AuthenticatedSection::Transactions, u"transactions", QT_TRANSLATE_NOOP("AuthenticatedSection", "Transactions")},
    {AuthenticatedSection::Accounts, u"accounts", QT_TRANSLATE_NOOP("AuthenticatedSection", "Accounts")},
    {AuthenticatedSection::Investments, u"investments", QT_TRANSLATE_NOOP("AuthenticatedSection", "Investments")},
    {AuthenticatedSection::Categories, u"categories", QT_TRANSLATE_NOOP("AuthenticatedSection", "Categories")},
    {AuthenticatedSection::Recurring, u"recurring", QT_TRANSLATE_NOOP("AuthenticatedSection", "Recurring")},
    {AuthenticatedSection::Savings, u"savings", QT_TRANSLATE_NOOP("AuthenticatedSection", "Savings")},
    {AuthenticatedSection::Debt, u"debt", QT_TRANSLATE_NOOP("AuthenticatedSection", "Debt")},
}};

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

} // namespace fenlark::navigation
