#include "navigation/AuthenticatedSection.h"
#include "navigation/LinkText.h"
#include "navigation/SectionNavigator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using namespace fenlark::navigation;
using Section = AuthenticatedSection;
using TransactionLink = SectionNavigator::TransactionLink;
using AssistantLink = SectionNavigator::AssistantLink;

namespace {

// Every field of a navigator, so a case states the whole outcome and nothing else may move.
struct Pending
{
    std::optional<Section> section;
    std::optional<SettingsDestination> settingsDestination;
    bool isShowingRules = false;
    std::optional<QString> investmentsAccountId;
    bool newSavingsGoal = false;
    bool recurringCalendar = false;
    std::optional<CategoryListFilter> categoriesFilter;
    std::optional<QString> settingsAnchor;
    std::optional<QString> accountId;
    bool analyticsTrends = false;
    std::optional<QString> reviewTab;
    std::optional<AssistantLink> assistantLink;
    std::optional<QString> categoryId;
    std::optional<TransactionLink> transactionLink;
    std::optional<QString> transactionSearch;

    bool operator==(const Pending &) const = default;

    static Pending of(const SectionNavigator &n)
    {
        return {n.pendingSection(), n.pendingSettingsDestination(), n.isShowingRules(),
                n.pendingInvestmentsAccountId(), n.pendingNewSavingsGoal(), n.pendingRecurringCalendar(),
                n.pendingCategoriesFilter(), n.pendingSettingsAnchor(), n.pendingAccountId(),
                n.pendingAnalyticsTrends(), n.pendingReviewTab(), n.pendingAssistantLink(),
                n.pendingCategoryId(), n.pendingTransactionLink(), n.pendingTransactionSearch()};
    }
};

void PrintTo(const Pending &p, std::ostream *os)
{
    const auto text = [](const std::optional<QString> &s) {
        return s ? "\"" + s->toStdString() + "\"" : std::string("none");
    };
    *os << "{section " << (p.section ? rawValue(*p.section).toStdString() : "none");
    if (p.settingsDestination)
        *os << ", settings " << int(p.settingsDestination->kind) << " " << text(p.settingsDestination->setupItemId);
    *os << ", investmentsAccount " << text(p.investmentsAccountId) << ", anchor " << text(p.settingsAnchor)
        << ", account " << text(p.accountId) << ", trends " << p.analyticsTrends << ", reviewTab "
        << text(p.reviewTab) << ", categoryId " << text(p.categoryId) << ", search " << text(p.transactionSearch);
    if (p.assistantLink)
        *os << ", assistant prompt " << text(p.assistantLink->prompt) << " thread " << text(p.assistantLink->threadId);
    if (p.transactionLink)
        *os << ", transactionLink " << int(p.transactionLink->kind) << " " << text(p.transactionLink->id);
    *os << "}";
}

struct RouteCase
{
    const char *name;
    QStringList paths; // opened in order on a fresh navigator
    std::function<void(Pending &)> expect;
};

void PrintTo(const RouteCase &c, std::ostream *os) { *os << c.name; }

QString repeated(QStringView unit, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += unit;
    return out;
}

const QString kLongSearch = repeated(u"a", 150);
// Family emoji: one user-perceived character made of seven code points, eleven UTF-16 units.
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");

class RouterTable : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(RouterTable, OpensPathsIntoPendingFields)
{
    SectionNavigator navigator;
    for (const QString &path : GetParam().paths)
        navigator.open(path);
    Pending expected;
    GetParam().expect(expected);
    EXPECT_EQ(Pending::of(navigator), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RouterTable,
    ::testing::Values(
        RouteCase{"ReviewWithTab", {"/review?tab=flagged"},
                  [](Pending &p) { p.reviewTab = "flagged"; p.section = Section::Review; }},
        RouteCase{"ReviewEmptyTabIsAbsent", {"/review?tab="}, [](Pending &p) { p.section = Section::Review; }},
        RouteCase{"ReviewOverwritesTabWithAbsent", {"/review?tab=flagged", "/review"},
                  [](Pending &p) { p.section = Section::Review; }},
        RouteCase{"ReviewPrefixCountsLongerWords", {"/reviewed"}, [](Pending &p) { p.section = Section::Review; }},
        RouteCase{"TransactionsQuestion", {"/transactions?question=q1&transaction=t1&search=x"},
                  [](Pending &p) { p.transactionLink = TransactionLink::question("q1"); p.section = Section::Transactions; }},
        RouteCase{"TransactionsEmptyQuestionSkipped", {"/transactions?question=&transaction=t1"},
                  [](Pending &p) { p.transactionLink = TransactionLink::transaction("t1"); p.section = Section::Transactions; }},
        RouteCase{"TransactionsSearchTrimmed", {"/transactions?search=%20%20coffee%0A"},
                  [](Pending &p) { p.transactionSearch = "coffee"; p.section = Section::Transactions; }},
        RouteCase{"TransactionsSearchWithSpaceAndPlus", {"/transactions?search=coffee shop+bar"},
                  [](Pending &p) { p.transactionSearch = "coffee shop+bar"; p.section = Section::Transactions; }},
        RouteCase{"TransactionsBlankSearchOnlySection", {"/transactions?search=%20%09%0A"},
                  [](Pending &p) { p.section = Section::Transactions; }},
        RouteCase{"TransactionsSearchCutTo100", {QStringLiteral("/transactions?search=") + kLongSearch},
                  [](Pending &p) { p.transactionSearch = kLongSearch.left(100); p.section = Section::Transactions; }},
        RouteCase{"TransactionsSearchCutThenTrimmed", {QStringLiteral("/transactions?search=") + repeated(u"a", 99) + "%20b"},
                  [](Pending &p) { p.transactionSearch = repeated(u"a", 99); p.section = Section::Transactions; }},
        RouteCase{"TransactionsSearchCutCountsCharacters",
                  {QStringLiteral("/transactions?search=") + repeated(kFamily, 101)},
                  [](Pending &p) { p.transactionSearch = repeated(kFamily, 100); p.section = Section::Transactions; }},
        RouteCase{"TransactionsKeepsEarlierFields", {"/transactions?search=rent", "/transactions?transaction=t9"},
                  [](Pending &p) {
                      p.transactionSearch = "rent";
                      p.transactionLink = TransactionLink::transaction("t9");
                      p.section = Section::Transactions;
                  }},
        RouteCase{"Recurring", {"/recurring"}, [](Pending &p) { p.section = Section::Recurring; }},
        RouteCase{"CategoriesById", {"/categories?categoryId=c1"},
                  [](Pending &p) { p.categoryId = "c1"; p.section = Section::Categories; }},
        RouteCase{"CategoriesOlderName", {"/categories?category=c2"},
                  [](Pending &p) { p.categoryId = "c2"; p.section = Section::Categories; }},
        RouteCase{"CategoriesEmptyIdWins", {"/categories?categoryId=&category=c2"},
                  [](Pending &p) { p.section = Section::Categories; }},
        RouteCase{"InvestmentsAccount", {"/investments?account=a%2F1"},
                  [](Pending &p) { p.investmentsAccountId = "a/1"; p.section = Section::Investments; }},
        RouteCase{"AccountsSetupOpensBankSettings", {"/accounts?setup=item1"},
                  [](Pending &p) { p.settingsDestination = SettingsDestination::manageBanks("item1"); }},
        RouteCase{"AccountsEmptySetupIsPlainAccounts", {"/accounts?setup=&accountId=a1"},
                  [](Pending &p) { p.accountId = "a1"; p.section = Section::Accounts; }},
        RouteCase{"NetWorthAccount", {"/net-worth?accountId=a2"},
                  [](Pending &p) { p.accountId = "a2"; p.section = Section::Accounts; }},
        RouteCase{"Savings", {"/savings"}, [](Pending &p) { p.section = Section::Savings; }},
        RouteCase{"DebtPrefix", {"/debtors"}, [](Pending &p) { p.section = Section::Debt; }},
        RouteCase{"Analytics", {"/analytics"}, [](Pending &p) { p.section = Section::Analytics; }},
        RouteCase{"AnalyticsTrendsTab", {"/analytics?tab=trends"},
                  [](Pending &p) { p.analyticsTrends = true; p.section = Section::Analytics; }},
        RouteCase{"AnalyticsTabIsCaseSensitive", {"/analytics?tab=Trends"},
                  [](Pending &p) { p.section = Section::Analytics; }},
        RouteCase{"Trends", {"/trends"}, [](Pending &p) { p.analyticsTrends = true; p.section = Section::Analytics; }},
        RouteCase{"AnalyticsOverwritesTrends", {"/trends", "/analytics"},
                  [](Pending &p) { p.section = Section::Analytics; }},
        RouteCase{"CashFlow", {"/cash-flow"}, [](Pending &p) { p.section = Section::CashFlow; }},
        RouteCase{"Household", {"/household"}, [](Pending &p) { p.settingsDestination = SettingsDestination::team(); }},
        RouteCase{"Team", {"/team?x=1"}, [](Pending &p) { p.settingsDestination = SettingsDestination::team(); }},
        RouteCase{"SettingsFragment", {"/settings#security"},
                  [](Pending &p) { p.settingsAnchor = "security"; p.settingsDestination = SettingsDestination::root(); }},
        RouteCase{"ProfileBanks", {"/profile?section=banks"},
                  [](Pending &p) { p.settingsAnchor = "data"; p.settingsDestination = SettingsDestination::root(); }},
        RouteCase{"FragmentBeatsSection", {"/profile?section=banks#notifications"},
                  [](Pending &p) { p.settingsAnchor = "notifications"; p.settingsDestination = SettingsDestination::root(); }},
        RouteCase{"SettingsOtherSectionKeepsAnchor", {"/settings#security", "/settings?section=data"},
                  [](Pending &p) { p.settingsAnchor = "security"; p.settingsDestination = SettingsDestination::root(); }},
        RouteCase{"DashboardAssistantPrompt", {"/dashboard?assistant=1&prompt=hi"},
                  [](Pending &p) { p.assistantLink = AssistantLink{"hi", std::nullopt}; p.section = Section::Dashboard; }},
        RouteCase{"DashboardAssistantThreadTrimmedPromptNot",
                  {"/dashboard?assistant=1&thread=%20th1%20&prompt=%20spend%3F%20"},
                  [](Pending &p) { p.assistantLink = AssistantLink{" spend? ", "th1"}; p.section = Section::Dashboard; }},
        RouteCase{"DashboardAssistantLimits",
                  {QStringLiteral("/dashboard?assistant=1&thread=") + repeated(u"t", 250) + "&prompt=" + repeated(u"p", 2100)},
                  [](Pending &p) {
                      p.assistantLink = AssistantLink{repeated(u"p", 2000), repeated(u"t", 200)};
                      p.section = Section::Dashboard;
                  }},
        RouteCase{"DashboardAssistantNotExactlyOne", {"/dashboard?assistant=true&prompt=hi"},
                  [](Pending &p) { p.section = Section::Dashboard; }},
        RouteCase{"Root", {"/"}, [](Pending &p) { p.section = Section::Dashboard; }},
        RouteCase{"RootWithQueryIsUnknown", {"/?assistant=1&prompt=hi"}, [](Pending &) {}},
        RouteCase{"EmptyPath", {""}, [](Pending &) {}},
        RouteCase{"NoLeadingSlash", {"dashboard"}, [](Pending &) {}},
        RouteCase{"UpperCase", {"/Review"}, [](Pending &) {}},
        RouteCase{"OutsideScheme", {"https://example.com/review"}, [](Pending &) {}},
        RouteCase{"UnknownKeepsEarlierRequest", {"/savings", "/nowhere?x=1"},
                  [](Pending &p) { p.section = Section::Savings; }},
        RouteCase{"MalformedEscapesStillRoute", {"/review?tab=%zz"},
                  [](Pending &p) { p.reviewTab = "%zz"; p.section = Section::Review; }}),
    [](const ::testing::TestParamInfo<RouteCase> &info) { return std::string(info.param.name); });

TEST(SectionNavigator, SetsParameterBeforeSection)
{
    SectionNavigator navigator;
    std::optional<QString> searchSeenWithSection;
    QObject::connect(&navigator, &SectionNavigator::pendingSectionChanged, [&] {
        searchSeenWithSection = navigator.pendingTransactionSearch();
    });
    navigator.open(QStringLiteral("/transactions?search=rent"));
    EXPECT_EQ(searchSeenWithSection, QStringLiteral("rent"));
}

TEST(SectionNavigator, NotifiesOnlyRealChanges)
{
    SectionNavigator navigator;
    QSignalSpy section(&navigator, &SectionNavigator::pendingSectionChanged);
    QSignalSpy tab(&navigator, &SectionNavigator::pendingReviewTabChanged);
    navigator.open(QStringLiteral("/review?tab=a"));
    navigator.open(QStringLiteral("/review?tab=a"));
    EXPECT_EQ(section.count(), 1);
    EXPECT_EQ(tab.count(), 1);
    navigator.setPendingSection(std::nullopt);
    EXPECT_EQ(section.count(), 2);
}

TEST(SectionNavigator, RawSectionForQml)
{
    SectionNavigator navigator;
    EXPECT_EQ(navigator.pendingSectionRaw(), QString());
    navigator.open(QStringLiteral("/cash-flow"));
    EXPECT_EQ(navigator.pendingSectionRaw(), QStringLiteral("cashFlow"));
    navigator.setPendingSectionRaw(QStringLiteral("nonsense"));
    EXPECT_EQ(navigator.pendingSection(), std::nullopt);
}

TEST(AuthenticatedSection, RawValuesTitlesAndOrder)
{
    const QList<Section> all = allAuthenticatedSections();
    QStringList raws;
    for (Section s : all) {
        raws << rawValue(s);
        EXPECT_EQ(authenticatedSectionFromRawValue(rawValue(s)), s);
    }
    EXPECT_EQ(raws, QStringList({"analytics", "cashFlow", "dashboard", "review", "transactions", "accounts",
                                 "investments", "categories", "recurring", "savings", "debt"}));
    EXPECT_EQ(title(Section::Review), QStringLiteral("Inbox"));
    EXPECT_EQ(title(Section::CashFlow), QStringLiteral("Cash Flow"));
    for (const char *bad : {"Review", "", "settings", "cash-flow"})
        EXPECT_EQ(authenticatedSectionFromRawValue(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(LinkText, FirstCharactersKeepsClustersWhole)
{
    const QString accented = QStringLiteral("e\u0301");
    EXPECT_EQ(firstCharacters(repeated(accented, 3), 2), repeated(accented, 2));
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(trimmedText(QStringLiteral("\u2028 x \t\n")), QStringLiteral("x"));
}

} // namespace
