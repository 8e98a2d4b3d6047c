/*
 * Turns link paths into a pending link and a pending section, which others read through properties
 * and signals. open() parses the path and asks route(), which tries the added routes, then the
 * sections' own prefixes, then the dashboard. A matched section prefix also picks the reader that
 * copies the query items its page uses into the link's values. Setting either pending value
 * signals only when assignIfChanged reports a change.
 */
#include "navigation/SectionNavigator.h"

#include "navigation/LinkText.h"
#include "navigation/NavigationLogging.h"
#include "platform/core/AssignIfChanged.h"

#include <array>

namespace fenlark::navigation {

namespace {

constexpr int kTransactionSearchLimit = 100;

// What a section's own link carries for its page. Each reads only the items its page knows.
using ValueReader = QVariantMap (*)(const LinkPath &);

QVariantMap noValues(const LinkPath &)
{
    return {};
}

// A missing or empty item adds no key, so readers see an absent entry instead of an empty string.
void put(QVariantMap &values, const QString &key, const std::optional<QString> &value)
{
    if (value)
        values.insert(key, *value);
}

QVariantMap reviewValues(const LinkPath &link)
{
    QVariantMap values;
    put(values, QStringLiteral("tab"), link.value(u"tab"));
    return values;
}

// At most one request gets through: a question wins over a transaction, which wins over a search.
// Empty items do not count, so "?question=&transaction=7" opens transaction 7.
QVariantMap transactionsValues(const LinkPath &link)
{
    QVariantMap values;
    if (const auto question = link.value(u"question")) {
        values.insert(QStringLiteral("question"), *question);
    } else if (const auto transaction = link.value(u"transaction")) {
        values.insert(QStringLiteral("transaction"), *transaction);
    } else {
        // Cut first, then trimmed: a cut that lands on a space leaves none at the end.
        const QString search =
            trimmedText(firstCharacters(link.value(u"search").value_or(QString()), kTransactionSearchLimit));
        if (!search.isEmpty())
            values.insert(QStringLiteral("search"), search);
    }
    return values;
}

// With "?categoryId=&category=5" the result is empty, as the older name is read only when
// categoryId is absent.
QVariantMap categoriesValues(const LinkPath &link)
{
    QVariantMap values;
    // An item named categoryId wins even when empty; "category" is the older name.
    put(values, QStringLiteral("categoryId"), link.has(u"categoryId") ? link.value(u"categoryId") : link.value(u"category"));
    return values;
}

QVariantMap investmentsValues(const LinkPath &link)
{
    QVariantMap values;
    put(values, QStringLiteral("account"), link.value(u"account"));
    return values;
}

QVariantMap accountsValues(const LinkPath &link)
{
    QVariantMap values;
    put(values, QStringLiteral("accountId"), link.value(u"accountId"));
    return values;
}

// "/trends" and "/analytics?tab=trends" both give trends = true; a plain "/analytics" gives no
// values.
QVariantMap analyticsValues(const LinkPath &link)
{
    if (link.startsWith(u"/trends") || link.value(u"tab") == u"trends")
        return {{QStringLiteral("trends"), true}};
    return {};
}

// Prefixes are compared as plain text from the start of the path and the first match wins. A new
// prefix that extends an existing one must therefore stand before it.
struct SectionLink
{
    const char16_t *prefix;
    AuthenticatedSection section;
    ValueReader values;
};

// Each section's own prefixes, tried after the added routes.
constexpr std::array<SectionLink, 12> kSectionLinks{{
    {u"/review", AuthenticatedSection::Review, reviewValues},
    {u"/transactions", AuthenticatedSection::Transactions, transactionsValues},
    {u"/recurring", AuthenticatedSection::Recurring, noValues},
    {u"/categories", AuthenticatedSection::Categories, categoriesValues},
    {u"/investments", AuthenticatedSection::Investments, investmentsValues},
    {u"/accounts", AuthenticatedSection::Accounts, accountsValues},
    {u"/net-worth", AuthenticatedSection::Accounts, accountsValues},
    {u"/savings", AuthenticatedSection::Savings, noValues},
    {u"/debt", AuthenticatedSection::Debt, noValues},
    {u"/analytics", AuthenticatedSection::Analytics, analyticsValues},
    {u"/trends", AuthenticatedSection::Analytics, analyticsValues},
    {u"/cash-flow", AuthenticatedSection::CashFlow, noValues},
}};

// What an ignored path may show in the log: its route alone, since queries can carry search
// texts and prompts.
QString routeForLog(const QString &path)
{
    // "/foo?search=rent#top" leaves "/foo"; the cut at 64 code units bounds the log line.
    QString route = path.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    return route.left(64);
}

} // namespace

SectionNavigator::SectionNavigator(QObject *parent)
    : QObject(parent)
{
}

// The route must hold a callable, since calling an empty std::function throws.
void SectionNavigator::addRoute(QString prefix, Route route)
{
    m_routes.emplace_back(std::move(prefix), std::move(route));
}

std::optional<PendingLink> SectionNavigator::route(const LinkPath &link) const
{
    for (const auto &[prefix, route] : m_routes) {
        if (!link.startsWith(prefix))
            continue;
        // A route that gives none is not final: later routes and then the section prefixes still
        // get the link.
        if (auto pending = route(link))
            return pending;
    }
    for (const SectionLink &entry : kSectionLinks) {
        if (link.startsWith(QStringView(entry.prefix)))
            return PendingLink{rawValue(entry.section), entry.values(link)};
    }
    // The root alone: with a query it is no link of ours.
    if (link.path() == u"/" || link.startsWith(u"/dashboard"))
        return PendingLink{rawValue(AuthenticatedSection::Dashboard), {}};
    return std::nullopt;
}

void SectionNavigator::open(const QString &path)
{
    auto pending = route(LinkPath(path));
    if (!pending) {
        qCInfo(lcNavigation).noquote() << "ignored link to an unknown path" << routeForLog(path);
        return;
    }
    // Read before the move below takes the link's contents. A destination that is no section, such
    // as "settings", gives none here, and then the pending section stays as it was.
    const auto section = authenticatedSectionFromRawValue(pending->destination);
    setPendingLink(std::move(pending));
    if (section)
        setPendingSection(section);
}

void SectionNavigator::setPendingSection(std::optional<AuthenticatedSection> section)
{
    if (assignIfChanged(m_pendingSection, section))
        Q_EMIT pendingSectionChanged();
}

QString SectionNavigator::pendingSectionRaw() const
{
    return m_pendingSection ? rawValue(*m_pendingSection) : QString();
}

// An empty or unknown raw value gives none, so writing "" from QML clears the pending section.
void SectionNavigator::setPendingSectionRaw(const QString &raw)
{
    setPendingSection(authenticatedSectionFromRawValue(raw));
}


void SectionNavigator::setPendingLink(std::optional<PendingLink> link)
{
    if (assignIfChanged(m_pendingLink, std::move(link)))
        Q_EMIT pendingLinkChanged();
}

} // namespace fenlark::navigation
