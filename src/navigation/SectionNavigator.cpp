#include "navigation/SectionNavigator.h"

#include "navigation/LinkText.h"
#include "navigation/NavigationLogging.h"
#include "platform/core/AssignIfChanged.h"

#include <QUrl>
#include <QUrlQuery>

namespace fenlark::navigation {

namespace {

// A link path read as a URL reference. One that does not parse has no items and no fragment.
class LinkPath
{
public:
    explicit LinkPath(const QString &path)
    {
        const QUrl url(path, QUrl::TolerantMode);
        if (!url.isValid())
            return;
        m_items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        if (url.hasFragment())
            m_fragment = url.fragment(QUrl::FullyDecoded);
    }

    // Whether an item of this name exists, with or without a value.
    bool has(QStringView name) const
    {
        for (const auto &item : m_items) {
            if (item.first == name)
                return true;
        }
        return false;
    }

    // The value of the first item of this name; missing and empty both give none.
    std::optional<QString> value(QStringView name) const
    {
        for (const auto &item : m_items) {
            if (item.first == name)
                return item.second.isEmpty() ? std::nullopt : std::optional<QString>(item.second);
        }
        return std::nullopt;
    }

    std::optional<QString> fragment() const { return m_fragment; }

private:
    QList<std::pair<QString, QString>> m_items;
    std::optional<QString> m_fragment;
};

// What an ignored path may show in the log: its route alone, since queries can carry search
// texts and prompts.
QString routeForLog(const QString &path)
{
    QString route = path.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    return route.left(64);
}

} // namespace

SectionNavigator::SectionNavigator(QObject *parent)
    : QObject(parent)
{
}

void SectionNavigator::open(const QString &path)
{
    const auto starts = [&path](QLatin1StringView prefix) { return path.startsWith(prefix); };
    const LinkPath link(path);

    if (starts(QLatin1StringView("/review"))) {
        setPendingReviewTab(link.value(u"tab"));
        setPendingSection(AuthenticatedSection::Review);
    } else if (starts(QLatin1StringView("/transactions"))) {
        if (const auto question = link.value(u"question")) {
            setPendingTransactionLink(TransactionLink::question(*question));
        } else if (const auto transaction = link.value(u"transaction")) {
            setPendingTransactionLink(TransactionLink::transaction(*transaction));
        } else {
            // Cut first, then trimmed: a cut that lands on a space leaves none at the end.
            const QString search =
                trimmedText(firstCharacters(link.value(u"search").value_or(QString()), kTransactionSearchLimit));
            if (!search.isEmpty())
                setPendingTransactionSearch(search);
        }
        setPendingSection(AuthenticatedSection::Transactions);
    } else if (starts(QLatin1StringView("/recurring"))) {
        setPendingSection(AuthenticatedSection::Recurring);
    } else if (starts(QLatin1StringView("/categories"))) {
        // An item named categoryId wins even when empty; "category" is the older name.
        setPendingCategoryId(link.has(u"categoryId") ? link.value(u"categoryId") : link.value(u"category"));
        setPendingSection(AuthenticatedSection::Categories);
    } else if (starts(QLatin1StringView("/investments"))) {
        setPendingInvestmentsAccountId(link.value(u"account"));
        setPendingSection(AuthenticatedSection::Investments);
    } else if (starts(QLatin1StringView("/accounts")) && link.value(u"setup")) {
        setPendingSettingsDestination(SettingsDestination::manageBanks(link.value(u"setup")));
    } else if (starts(QLatin1StringView("/accounts")) || starts(QLatin1StringView("/net-worth"))) {
        setPendingAccountId(link.value(u"accountId"));
        setPendingSection(AuthenticatedSection::Accounts);
    } else if (starts(QLatin1StringView("/savings"))) {
        setPendingSection(AuthenticatedSection::Savings);
    } else if (starts(QLatin1StringView("/debt"))) {
        setPendingSection(AuthenticatedSection::Debt);
    } else if (starts(QLatin1StringView("/analytics")) || starts(QLatin1StringView("/trends"))) {
        setPendingAnalyticsTrends(starts(QLatin1StringView("/trends")) || link.value(u"tab") == u"trends");
        setPendingSection(AuthenticatedSection::Analytics);
    } else if (starts(QLatin1StringView("/cash-flow"))) {
        setPendingSection(AuthenticatedSection::CashFlow);
    } else if (starts(QLatin1StringView("/household")) || starts(QLatin1StringView("/team"))) {
        setPendingSettingsDestination(SettingsDestination::team());
    } else if (starts(QLatin1StringView("/profile")) || starts(QLatin1StringView("/settings"))) {
        const std::optional<QString> fragment = link.fragment();
        if (fragment && !fragment->isEmpty())
            setPendingSettingsAnchor(*fragment);
        else if (link.value(u"section") == u"banks")
            setPendingSettingsAnchor(QStringLiteral("data"));
        setPendingSettingsDestination(SettingsDestination::root());
    } else if (path == u"/" || starts(QLatin1StringView("/dashboard"))) {
        if (link.value(u"assistant") == u"1") {
            const QString thread = trimmedText(link.value(u"thread").value_or(QString()));
            AssistantLink assistant;
            assistant.prompt = firstCharacters(link.value(u"prompt").value_or(QString()), kAssistantPromptLimit);
            if (!thread.isEmpty())
                assistant.threadId = firstCharacters(thread, kAssistantThreadLimit);
            setPendingAssistantLink(std::move(assistant));
        }
        setPendingSection(AuthenticatedSection::Dashboard);
    } else {
        qCInfo(lcNavigation).noquote() << "ignored link to an unknown path" << routeForLog(path);
    }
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

void SectionNavigator::setPendingSectionRaw(const QString &raw)
{
    setPendingSection(authenticatedSectionFromRawValue(raw));
}

void SectionNavigator::setPendingSettingsDestination(std::optional<SettingsDestination> destination)
{
    if (assignIfChanged(m_pendingSettingsDestination, std::move(destination)))
        Q_EMIT pendingSettingsDestinationChanged();
}

void SectionNavigator::setShowingRules(bool showing)
{
    if (assignIfChanged(m_isShowingRules, showing))
        Q_EMIT isShowingRulesChanged();
}

void SectionNavigator::setPendingInvestmentsAccountId(std::optional<QString> id)
{
    if (assignIfChanged(m_pendingInvestmentsAccountId, std::move(id)))
        Q_EMIT pendingInvestmentsAccountIdChanged();
}

void SectionNavigator::setPendingNewSavingsGoal(bool pending)
{
    if (assignIfChanged(m_pendingNewSavingsGoal, pending))
        Q_EMIT pendingNewSavingsGoalChanged();
}

void SectionNavigator::setPendingRecurringCalendar(bool pending)
{
    if (assignIfChanged(m_pendingRecurringCalendar, pending))
        Q_EMIT pendingRecurringCalendarChanged();
}

void SectionNavigator::setPendingCategoriesFilter(std::optional<CategoryListFilter> filter)
{
    if (assignIfChanged(m_pendingCategoriesFilter, filter))
        Q_EMIT pendingCategoriesFilterChanged();
}

void SectionNavigator::setPendingSettingsAnchor(std::optional<QString> anchor)
{
    if (assignIfChanged(m_pendingSettingsAnchor, std::move(anchor)))
        Q_EMIT pendingSettingsAnchorChanged();
}

void SectionNavigator::setPendingAccountId(std::optional<QString> id)
{
    if (assignIfChanged(m_pendingAccountId, std::move(id)))
        Q_EMIT pendingAccountIdChanged();
}

void SectionNavigator::setPendingAnalyticsTrends(bool trends)
{
    if (assignIfChanged(m_pendingAnalyticsTrends, trends))
        Q_EMIT pendingAnalyticsTrendsChanged();
}

void SectionNavigator::setPendingReviewTab(std::optional<QString> tab)
{
    if (assignIfChanged(m_pendingReviewTab, std::move(tab)))
        Q_EMIT pendingReviewTabChanged();
}

void SectionNavigator::setPendingAssistantLink(std::optional<AssistantLink> link)
{
    if (assignIfChanged(m_pendingAssistantLink, std::move(link)))
        Q_EMIT pendingAssistantLinkChanged();
}

void SectionNavigator::setPendingCategoryId(std::optional<QString> id)
{
    if (assignIfChanged(m_pendingCategoryId, std::move(id)))
        Q_EMIT pendingCategoryIdChanged();
}

void SectionNavigator::setPendingTransactionLink(std::optional<TransactionLink> link)
{
    if (assignIfChanged(m_pendingTransactionLink, std::move(link)))
        Q_EMIT pendingTransactionLinkChanged();
}

void SectionNavigator::setPendingTransactionSearch(std::optional<QString> search)
{
    if (assignIfChanged(m_pendingTransactionSearch, std::move(search)))
        Q_EMIT pendingTransactionSearchChanged();
}

} // namespace fenlark::navigation
