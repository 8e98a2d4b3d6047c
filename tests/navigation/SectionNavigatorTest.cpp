/*
 * Checks how in-app paths turn into a pending section and a pending link, mostly through a table
 * of cases run against a fresh navigator with the feature routes added. Each case fills in an
 * expected outcome, and the section and link are compared together, so a stray leftover in either
 * one fails the case. Separate tests cover what the table cannot see: the order and number of
 * signals, and the raw names used from QML. The section names and the text helpers for trimming
 * and cutting are tested on their own at the end.
 */
#include "features/assistant/AssistantLink.h"
#include "features/settings/exports/SettingsLink.h"
#include "navigation/AuthenticatedSection.h"
#include "navigation/LinkText.h"
#include "navigation/SectionNavigator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using namespace fenlark::navigation;
using Section = AuthenticatedSection;
using fenlark::assistant::AssistantLink;
namespace settingsLink = fenlark::settings::settingsLink;

namespace {

// The whole outcome of opening links: the pending section and the one pending link.
struct Pending
{
    // The two are independent: a settings link such as the one for "/household" is expected with
    // no section at all, while a section's own link sets both.
    std::optional<Section> section;
    std::optional<PendingLink> link;

    // Compares the link's destination and values as well as the section, so an unexpected extra
    // value fails a case just as a missing one does.
    bool operator==(const Pending &) const = default;

    static Pending of(const SectionNavigator &n) { return {n.pendingSection(), n.pendingLink()}; }
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages, so
// it has to stay in the same namespace as Pending.
void PrintTo(const Pending &p, std::ostream *os)
{
    *os << "{section " << (p.section ? rawValue(*p.section).toStdString() : "none");
    if (p.link) {
        *os << ", link " << p.link->destination.toStdString() << " {";
        for (auto it = p.link->values.cbegin(); it != p.link->values.cend(); ++it)
            *os << it.key().toStdString() << ": \"" << it.value().toString().toStdString() << "\" ";
        *os << "}";
    }
    *os << "}";
}

// A navigator with the routes the app's features add, in the same order.
void addFeatureRoutes(SectionNavigator &navigator)
{
    // A feature route can share its prefix with a plain section. "/accounts?setup=item1" must give
    // the bank settings link, but with an empty setup the same prefix must still give the accounts
    // section, and "/dashboard" needs assistant=1 before it carries a prompt.
    navigator.addRoute(QStringLiteral("/dashboard"), &AssistantLink::route);
    for (const char *prefix : {"/accounts", "/household", "/team", "/profile", "/settings"})
        navigator.addRoute(QString::fromLatin1(prefix), &settingsLink::route);
}

// The pending link and section of a section's own link.
void shows(Pending &p, Section section, QVariantMap values = {})
{
    // The link's destination is the section's raw name, so for a section's own link the two
    // members always agree. With no values given, the link is still present but its map is empty.
    p.section = section;
    p.link = PendingLink{rawValue(section), std::move(values)};
}

void assistant(Pending &p, const QString &prompt, std::optional<QString> thread)
{
    p.section = Section::Dashboard;
    p.link = PendingLink{QStringLiteral("dashboard"), {{QStringLiteral("assistantPrompt"), prompt}}};
    // Without a thread the key is left out altogether; inserting an empty string instead would
    // make the maps unequal.
    if (thread)
        p.link->values.insert(QStringLiteral("assistantThread"), *thread);
}

struct RouteCase
{
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char *name;
    QStringList paths; // opened in order on a fresh navigator
    // Receives a Pending with neither member set and fills in what should be there. An empty
    // lambda therefore states that the paths leave nothing pending.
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

// Longer than the search limit of 100, so the expected text is its first 100 letters. The family
// emoji below tests the same limit by characters: 101 copies must be cut to 100, which is still
// 1100 UTF-16 units, so counting units would cut far too early.
const QString kLongSearch = repeated(u"a", 150);
// Family emoji: one user-perceived character made of seven code points, eleven UTF-16 units.
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");

class RouterTable : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(RouterTable, OpensPathsIntoThePendingLink)
{
    // A new navigator for each case keeps requests from leaking between cases. Within a case the
    // paths share it, which is how the table shows that a later link replaces an earlier one and
    // that an unknown path leaves the earlier request alone.
    SectionNavigator navigator;
    addFeatureRoutes(navigator);
    for (const QString &path : GetParam().paths)
        navigator.open(path);
    Pending expected;
    GetParam().expect(expected);
    EXPECT_EQ(Pending::of(navigator), expected);
}

// Prefixes match without a word boundary, so "/debtors" opens Debt, but "/" counts only when it
// stands alone. A non-empty question beats a transaction, whereas a categoryId that is present but
// empty still hides the older category name. Searches are decoded, cut to 100 characters and then
// trimmed: 99 letters plus "%20b" make 101 characters, the cut leaves a trailing space, and
// trimming gives 99. An assistant thread is trimmed and cut to 200, while a prompt is cut to 2000
// and keeps its outer spaces. In a settings path the fragment wins over the section parameter.
INSTANTIATE_TEST_SUITE_P(
    Links, RouterTable,
    ::testing::Values(
        RouteCase{"ReviewWithTab", {"/review?tab=flagged"},
                  [](Pending &p) { shows(p, Section::Review, {{"tab", "flagged"}}); }},
        RouteCase{"ReviewEmptyTabIsAbsent", {"/review?tab="}, [](Pending &p) { shows(p, Section::Review); }},
        RouteCase{"ReviewOverwritesTabWithAbsent", {"/review?tab=flagged", "/review"},
                  [](Pending &p) { shows(p, Section::Review); }},
        RouteCase{"ReviewPrefixCountsLongerWords", {"/reviewed"}, [](Pending &p) { shows(p, Section::Review); }},
        RouteCase{"TransactionsQuestion", {"/transactions?question=q1&transaction=t1&search=x"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"question", "q1"}}); }},
        RouteCase{"TransactionsEmptyQuestionSkipped", {"/transactions?question=&transaction=t1"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"transaction", "t1"}}); }},
        RouteCase{"TransactionsSearchTrimmed", {"/transactions?search=%20%20coffee%0A"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"search", "coffee"}}); }},
        RouteCase{"TransactionsSearchWithSpaceAndPlus", {"/transactions?search=coffee shop+bar"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"search", "coffee shop+bar"}}); }},
        RouteCase{"TransactionsBlankSearchOnlySection", {"/transactions?search=%20%09%0A"},
                  [](Pending &p) { shows(p, Section::Transactions); }},
        RouteCase{"TransactionsSearchCutTo100", {QStringLiteral("/transactions?search=") + kLongSearch},
                  [](Pending &p) { shows(p, Section::Transactions, {{"search", kLongSearch.left(100)}}); }},
        RouteCase{"TransactionsSearchCutThenTrimmed", {QStringLiteral("/transactions?search=") + repeated(u"a", 99) + "%20b"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"search", repeated(u"a", 99)}}); }},
        RouteCase{"TransactionsSearchCutCountsCharacters",
                  {QStringLiteral("/transactions?search=") + repeated(kFamily, 101)},
                  [](Pending &p) { shows(p, Section::Transactions, {{"search", repeated(kFamily, 100)}}); }},
        RouteCase{"ALaterLinkReplacesTheEarlierOne", {"/transactions?search=rent", "/transactions?transaction=t9"},
                  [](Pending &p) { shows(p, Section::Transactions, {{"transaction", "t9"}}); }},
        RouteCase{"Recurring", {"/recurring"}, [](Pending &p) { shows(p, Section::Recurring); }},
        RouteCase{"CategoriesById", {"/categories?categoryId=c1"},
                  [](Pending &p) { shows(p, Section::Categories, {{"categoryId", "c1"}}); }},
        RouteCase{"CategoriesOlderName", {"/categories?category=c2"},
                  [](Pending &p) { shows(p, Section::Categories, {{"categoryId", "c2"}}); }},
        RouteCase{"CategoriesEmptyIdWins", {"/categories?categoryId=&category=c2"},
                  [](Pending &p) { shows(p, Section::Categories); }},
        RouteCase{"InvestmentsAccount", {"/investments?account=a%2F1"},
                  [](Pending &p) { shows(p, Section::Investments, {{"account", "a/1"}}); }},
        RouteCase{"AccountsSetupOpensBankSettings", {"/accounts?setup=item1"},
                  [](Pending &p) { p.link = settingsLink::manageBanks("item1"); }},
        RouteCase{"AccountsEmptySetupIsPlainAccounts", {"/accounts?setup=&accountId=a1"},
                  [](Pending &p) { shows(p, Section::Accounts, {{"accountId", "a1"}}); }},
        RouteCase{"NetWorthAccount", {"/net-worth?accountId=a2"},
                  [](Pending &p) { shows(p, Section::Accounts, {{"accountId", "a2"}}); }},
        RouteCase{"Savings", {"/savings"}, [](Pending &p) { shows(p, Section::Savings); }},
        RouteCase{"DebtPrefix", {"/debtors"}, [](Pending &p) { shows(p, Section::Debt); }},
        RouteCase{"Analytics", {"/analytics"}, [](Pending &p) { shows(p, Section::Analytics); }},
        RouteCase{"AnalyticsTrendsTab", {"/analytics?tab=trends"},
                  [](Pending &p) { shows(p, Section::Analytics, {{"trends", true}}); }},
        RouteCase{"AnalyticsTabIsCaseSensitive", {"/analytics?tab=Trends"},
                  [](Pending &p) { shows(p, Section::Analytics); }},
        RouteCase{"Trends", {"/trends"}, [](Pending &p) { shows(p, Section::Analytics, {{"trends", true}}); }},
        RouteCase{"AnalyticsOverwritesTrends", {"/trends", "/analytics"},
                  [](Pending &p) { shows(p, Section::Analytics); }},
        RouteCase{"CashFlow", {"/cash-flow"}, [](Pending &p) { shows(p, Section::CashFlow); }},
        RouteCase{"Household", {"/household"}, [](Pending &p) { p.link = settingsLink::team(); }},
        RouteCase{"Team", {"/team?x=1"}, [](Pending &p) { p.link = settingsLink::team(); }},
        RouteCase{"SettingsFragment", {"/settings#security"},
                  [](Pending &p) { p.link = settingsLink::root(QStringLiteral("security")); }},
        RouteCase{"ProfileBanks", {"/profile?section=banks"},
                  [](Pending &p) { p.link = settingsLink::banks(); }},
        RouteCase{"FragmentBeatsSection", {"/profile?section=banks#notifications"},
                  [](Pending &p) { p.link = settingsLink::root(QStringLiteral("notifications")); }},
        RouteCase{"SettingsOtherSection", {"/settings#security", "/settings?section=data"},
                  [](Pending &p) { p.link = settingsLink::root(); }},
        RouteCase{"DashboardAssistantPrompt", {"/dashboard?assistant=1&prompt=hi"},
                  [](Pending &p) { assistant(p, "hi", std::nullopt); }},
        RouteCase{"DashboardAssistantThreadTrimmedPromptNot",
                  {"/dashboard?assistant=1&thread=%20th1%20&prompt=%20spend%3F%20"},
                  [](Pending &p) { assistant(p, " spend? ", QStringLiteral("th1")); }},
        RouteCase{"DashboardAssistantLimits",
                  {QStringLiteral("/dashboard?assistant=1&thread=") + repeated(u"t", 250) + "&prompt=" + repeated(u"p", 2100)},
                  [](Pending &p) { assistant(p, repeated(u"p", 2000), repeated(u"t", 200)); }},
        RouteCase{"DashboardAssistantNotExactlyOne", {"/dashboard?assistant=true&prompt=hi"},
                  [](Pending &p) { shows(p, Section::Dashboard); }},
        RouteCase{"Root", {"/"}, [](Pending &p) { shows(p, Section::Dashboard); }},
        RouteCase{"RootWithQueryIsUnknown", {"/?assistant=1&prompt=hi"}, [](Pending &) {}},
        RouteCase{"EmptyPath", {""}, [](Pending &) {}},
        RouteCase{"NoLeadingSlash", {"dashboard"}, [](Pending &) {}},
        RouteCase{"UpperCase", {"/Review"}, [](Pending &) {}},
        RouteCase{"OutsideScheme", {"https://example.com/review"}, [](Pending &) {}},
        RouteCase{"UnknownKeepsEarlierRequest", {"/savings", "/nowhere?x=1"},
                  [](Pending &p) { shows(p, Section::Savings); }},
        RouteCase{"MalformedEscapesStillRoute", {"/review?tab=%zz"},
                  [](Pending &p) { shows(p, Section::Review, {{"tab", "%zz"}}); }}),
    [](const ::testing::TestParamInfo<RouteCase> &info) { return std::string(info.param.name); });

TEST(SectionNavigator, SetsTheLinkBeforeTheSection)
{
    SectionNavigator navigator;
    // Stays invalid unless the signal fires, so the final check fails both when no signal comes
    // and when the section is announced before its link. A handler that reacts to the section can
    // thus read the link's values straight away.
    QVariant searchSeenWithSection;
    QObject::connect(&navigator, &SectionNavigator::pendingSectionChanged, [&] {
        searchSeenWithSection = navigator.pendingLinkValues().value(QStringLiteral("search"));
    });
    navigator.open(QStringLiteral("/transactions?search=rent"));
    EXPECT_EQ(searchSeenWithSection, QStringLiteral("rent"));
}

TEST(SectionNavigator, NotifiesOnlyRealChanges)
{
    SectionNavigator navigator;
    QSignalSpy section(&navigator, &SectionNavigator::pendingSectionChanged);
    QSignalSpy tab(&navigator, &SectionNavigator::pendingLinkChanged);
    navigator.open(QStringLiteral("/review?tab=a"));
    // The same path again changes neither section nor link, so both counts stay at one.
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
    // An unknown name clears the pending section rather than being ignored: CashFlow was pending
    // from the path opened above.
    navigator.setPendingSectionRaw(QStringLiteral("nonsense"));
    EXPECT_EQ(navigator.pendingSection(), std::nullopt);
}

TEST(AuthenticatedSection, RawValuesTitlesAndOrder)
{
    const QList<Section> all = allAuthenticatedSections();
    QStringList raws;
    for (Section s : all) {
        raws << rawValue(s);
        // Every raw name must lead back to the section it came from, so two sections cannot share
        // one.
        EXPECT_EQ(authenticatedSectionFromRawValue(rawValue(s)), s);
    }
    EXPECT_EQ(raws, QStringList({"analytics", "cashFlow", "dashboard", "review", "transactions", "accounts",
                                 "investments", "categories", "recurring", "savings", "debt"}));
    // Titles are separate from raw names: the section stored as "review" is shown as "Inbox", so
    // neither can be derived from the other.
    EXPECT_EQ(title(Section::Review), QStringLiteral("Inbox"));
    EXPECT_EQ(title(Section::CashFlow), QStringLiteral("Cash Flow"));
    // "cash-flow" is the spelling used in paths, not the raw name "cashFlow", and settings has a
    // link but is not a section.
    for (const char *bad : {"Review", "", "settings", "cash-flow"})
        EXPECT_EQ(authenticatedSectionFromRawValue(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(LinkText, FirstCharactersKeepsClustersWhole)
{
    // An e with a combining accent is one visible character in two UTF-16 units. Two characters of
    // the three-fold text are therefore four units; a cut by units would return just one accented
    // letter.
    const QString accented = QStringLiteral("e\u0301");
    EXPECT_EQ(firstCharacters(repeated(accented, 3), 2), repeated(accented, 2));
    // A limit beyond the end returns the text unchanged, without padding.
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 0), QString());
    // The Unicode line separator counts as white space too, not just the ASCII kinds.
    EXPECT_EQ(trimmedText(QStringLiteral("\u2028 x \t\n")), QStringLiteral("x"));
}

} // namespace
