// The one matching rule of the transaction lists: filter count, type scope and filters,
// transfer rows, the tokenizer and token match, the amount search, and the search stages.
#include "features/transactions/LedgerRows.h"

#include "features/transactions/rules/SearchText.h"
#include "features/transactions/store/TransactionsQuery.h"

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using testing::category;
using testing::row;
using testing::tag;

TEST(TransactionsFilterStateTest, CountsEachKindOfFilterOnce)
{
    TransactionsFilterState state;
    EXPECT_EQ(state.activeFilterCount(), 0);
    state.startDate = QDate(2026, 3, 1);
    EXPECT_EQ(state.activeFilterCount(), 1);
    state.endDate = QDate(2026, 3, 31);
    EXPECT_EQ(state.activeFilterCount(), 1) << "a range counts once";
    state.accountIds = {"a", "b"};
    state.categoryIds = {"c"};
    state.tagIds = {"t"};
    state.transfersOnly = true;
    // Dates, accounts, categories, tags and transfers only make five; the two accounts count as
    // one.
    EXPECT_EQ(state.activeFilterCount(), 5);
}

TEST(TransactionsQueryTest, TypeScopeAndTransfersOnlyKeepTheirTypes)
{
    struct Case
    {
        const char *type;
        std::vector<TransactionTypeScope> keptBy; // besides All
        // Whether the row also passes the transfers-only filter, which is wider than the Transfer
        // scope.
        bool transfer;
    };
    // A loan payment belongs to no scope but All and still counts as a transfer. An unknown type
    // shows up under All alone.
    const Case cases[] = {
        {"Income", {TransactionTypeScope::Income}, false},
        {"Expense", {TransactionTypeScope::Expense}, false},
        {"Refund/Return", {TransactionTypeScope::Refund}, false},
        {"Transfer", {TransactionTypeScope::Transfer}, true},
        {"Credit Card Payment", {TransactionTypeScope::CreditCardPayment}, true},
        {"Loan Payment", {}, true},
        {"Something else", {}, false},
    };
    // Left empty, so the row's type alone decides.
    const TransactionMetaMap meta;
    for (const Case &c : cases) {
        const auto t = row("t1", "2026-03-05", -10, c.type);
        // Runs through every scope, so a type that slips into a wrong one fails too.
        for (TransactionTypeScope scope : allTypeScopes) {
            const bool expected = scope == TransactionTypeScope::All
                               || std::find(c.keptBy.begin(), c.keptBy.end(), scope) != c.keptBy.end();
            EXPECT_EQ(TransactionsQuery::matchesFilters(t, scope, {}, meta), expected) << c.type << " " << rawValue(scope);
        }
        TransactionsFilterState transfers;
        transfers.transfersOnly = true;
        EXPECT_EQ(TransactionsQuery::matchesFilters(t, TransactionTypeScope::All, transfers, meta), c.transfer) << c.type;
    }
    EXPECT_EQ(typeScopeFromRaw("Refund/Return"), TransactionTypeScope::Refund);
    EXPECT_EQ(typeScopeFromRaw("refund/return"), std::nullopt) << "raw values are matched exactly";
}

TEST(TransactionsQueryTest, RowFlagsReadTheRecordAndItsMeta)
{
    struct Case
    {
        const char *name;
        const char *type;
        // Unset and false are different inputs: a record or its meta may say nothing about
        // transfers.
        std::optional<bool> ownFlag;
        std::optional<bool> metaFlag;
        bool ownLink;
        bool metaLink;
        bool isTransfer, isLinked, excluded;
    };
    // The three answers are not the same question. A loan payment is a transfer yet stays in the
    // in and out sums, a card payment is left out of them even when unlinked, and a link alone
    // excludes a row that is no transfer.
    const Case cases[] = {
        {"plain expense", "Expense", {}, {}, false, false, false, false, false},
        {"meta marks a transfer", "Expense", {}, true, false, false, true, true, true},
        {"own flag", "Income", true, {}, false, false, true, true, true},
        {"loan payment unlinked", "Loan Payment", {}, {}, false, false, true, false, false},
        {"card payment", "Credit Card Payment", {}, {}, false, false, true, false, true},
        {"linked by record", "Expense", {}, {}, true, false, false, true, true},
        {"linked by meta", "Expense", {}, false, false, true, false, true, true},
    };
    for (const Case &c : cases) {
        auto t = row("t1", "2026-03-05", -10, c.type);
        t.isTransfer = c.ownFlag;
        if (c.ownLink)
            t.linkedTransactionId = records::Text("t2");
        TransactionMetaMap meta;
        // Without a flag or link the map stays empty, which covers rows the meta doesn't know.
        if (c.metaFlag || c.metaLink) {
            TransactionRowMeta entry;
            entry.id = "t1";
            entry.isTransfer = c.metaFlag;
            if (c.metaLink)
                entry.linkedTransactionId = records::Text("t9");
            meta.emplace(entry.id, entry);
        }
        EXPECT_EQ(TransactionsQuery::countsAsTransfer(t, meta), c.isTransfer) << c.name;
        EXPECT_EQ(TransactionsQuery::isLinkedRow(t, meta), c.isLinked) << c.name;
        EXPECT_EQ(TransactionsQuery::isExcludedFromInOut(t, meta), c.excluded) << c.name;
    }
    auto system = row("t1", "2026-03-05", -10);
    // No flag, link or meta is set here, so the category alone keeps the row out.
    system.category.edit().isSystem = true;
    EXPECT_TRUE(TransactionsQuery::isExcludedFromInOut(system, TransactionMetaMap{})) << "a system category stays out";
}

TEST(TransactionsQueryTest, CategoriesTagsAccountsAndInclusiveDays)
{
    // The row's own category is cat_food, while its lines name cat_a and cat_b. A filter must look
    // at the lines only.
    auto split = row("t1", "2026-03-05", -30);
    split.isCategorySplit = true;
    split.categoryLines = {{"cat_a", -10}, {"cat_b", -20}};
    // Marked as split but without lines, so there is nothing to judge except the row's own
    // category.
    auto flagOnly = row("t2", "2026-03-05", -30);
    flagOnly.isCategorySplit = true;
    auto tagged = row("t3", "2026-03-05", -30);
    tagged.tags = {tag("tag_trip", "Trip")};

    // Gives t2 the trip tag in the meta only, to show that the tag filter reads the tags on the
    // record and not these ids.
    TransactionMetaMap metaWithTags;
    TransactionRowMeta entry;
    entry.id = "t2";
    entry.tagIds = std::vector<records::Text>{"tag_trip"};
    metaWithTags.emplace(entry.id, entry);

    // Builds a state inside the table: the edit changes a fresh one, so no setting carries over
    // from one case to the next.
    const auto filter = [](auto edit) {
        TransactionsFilterState state;
        edit(state);
        return state;
    };
    struct Case
    {
        const char *name;
        records::BudgetTransaction t;
        TransactionsFilterState state;
        bool kept;
    };
    const Case cases[] = {
        {"a split passes with any line", split, filter([](auto &s) { s.categoryIds = {"cat_b"}; }), true},
        {"a split is not judged by its own category", split, filter([](auto &s) { s.categoryIds = {"cat_food"}; }), false},
        {"a split flag without lines uses the category", flagOnly, filter([](auto &s) { s.categoryIds = {"cat_food"}; }), true},
        {"own tags count", tagged, filter([](auto &s) { s.tagIds = {"tag_trip"}; }), true},
        {"meta tag ids do not", flagOnly, filter([](auto &s) { s.tagIds = {"tag_trip"}; }), false},
        {"account kept", split, filter([](auto &s) { s.accountIds = {"acc_1"}; }), true},
        {"account left out", split, filter([](auto &s) { s.accountIds = {"acc_2"}; }), false},
        {"same start and end day", split, filter([](auto &s) { s.startDate = s.endDate = QDate(2026, 3, 5); }), true},
        {"the day after the end", split, filter([](auto &s) { s.endDate = QDate(2026, 3, 4); }), false},
        {"the day before the start", split, filter([](auto &s) { s.startDate = QDate(2026, 3, 6); }), false},
        {"start after end keeps nothing", split,
         filter([](auto &s) {
             // The row's 5 March lies between the two dates, but the bounds are not swapped: it is
             // before the start and after the end.
             s.startDate = QDate(2026, 3, 6);
             s.endDate = QDate(2026, 3, 4);
         }),
         false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TransactionsQuery::matchesFilters(c.t, TransactionTypeScope::All, c.state, metaWithTags), c.kept) << c.name;
        // The prepared query is a second way to the same answer, so each case runs through both
        // and they must agree.
        const PreparedQuery prepared({"", TransactionTypeScope::All, c.state}, {});
        EXPECT_EQ(prepared.matchesFilters(c.t, metaWithTags), c.kept) << c.name << " (prepared)";
    }
    // The ids follow the order of the lines, and the row's own cat_food is not among them.
    EXPECT_EQ(TransactionsQuery::categoryIds(split), (std::vector<std::string_view>{"cat_a", "cat_b"}));
}

TEST(TransactionsQueryTest, TokensAndTheirMatch)
{
    // Anything that is neither letter nor digit separates words, so the hyphen cuts one in two and
    // the # disappears.
    EXPECT_EQ(TransactionsQuery::tokens("Shell Gas-Station #12"), (std::vector<std::string>{"shell", "gas", "station", "12"}));
    EXPECT_EQ(TransactionsQuery::tokens("Trader Joe's"), (std::vector<std::string>{"trader", "joe", "s"}));
    // Accented letters are lower-cased and belong to the word; they don't split it.
    EXPECT_EQ(TransactionsQuery::tokens("ÉCOLE Café"), (std::vector<std::string>{"école", "café"}));
    EXPECT_EQ(TransactionsQuery::tokens("--!!"), std::vector<std::string>{});

    struct Case
    {
        std::vector<std::string> query;
        const char *text;
        bool matches;
    };
    // Every query token needs a word of the text. All but the last must equal one, so "star" fails
    // on "starbucks" while a final "cof" finds "coffee". An empty query passes, and a text without
    // words matches no token.
    const Case cases[] = {
        {{"star", "buc"}, "Starbucks Coffee", false}, // only the last token may be a prefix
        {{"starbucks", "cof"}, "Starbucks Coffee", true},
        {{"coffee", "starbucks"}, "Starbucks Coffee", true}, // any order
        {{}, "anything", true},
        {{"a"}, "!!! ---", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransactionsQuery::tokensMatch(c.query, c.text), c.matches) << c.text;
    EXPECT_EQ(preparedSearchText("  Coffee SHOP \n"), "coffee shop");

    // What the substring stage reads: each text lower-cased (the bytes next to A and Z stay),
    // a text with other letters by Unicode's mapping, the parts apart.
    auto t = row("t1", "2026-03-05", -1);
    // These signs sit directly beside the letter ranges. Lower-casing adds 32, so a range one too
    // wide would turn @ (64) into a backquote (96) and [ (91) into { (123).
    t.description = "@AZ[`az{ #12";
    t.displayName = records::Text("CAFÉ Éclair");
    t.note = records::Text("ÀLA ΣΟΦΊΑ");
    // The zero byte between the parts keeps a search from matching across the end of one text and
    // the start of the next. It is added as a single char because inside a literal it would cut
    // the string short.
    EXPECT_EQ(searchHaystack(t), std::string("@az[`az{ #12") + '\0' + "café éclair" + '\0' + "àla σοφία");
    t.displayName.reset();
    t.note.reset();
    // Missing parts leave no separator behind.
    EXPECT_EQ(searchHaystack(t), "@az[`az{ #12") << "no title of its own, no note";
}

TEST(TransactionsQueryTest, AmountSearchParsesAndMatches)
{
    struct Parse
    {
        const char *text;
        // The amount in cents and whether the search named cents: "12" gives 1200 and false,
        // "12.5" gives 12 * 100 + 50 = 1250 and true.
        std::optional<AmountSearch> parsed;
    };
    // One sign, a dollar sign, commas and blanks are dropped, but a point needs digits on both
    // sides and at most two after it. The last two cases lie on the limit of a signed 64-bit count
    // of cents: .07 is the largest value that fits, and .08 is one cent over.
    const Parse parses[] = {
        {"12", AmountSearch{1200, false}},       {"$12", AmountSearch{1200, false}},
        {"-12", AmountSearch{1200, false}},      {"+12", AmountSearch{1200, false}},
        {"1,234.56", AmountSearch{123456, true}}, {"12.5", AmountSearch{1250, true}},
        {" $ 1 2 ", AmountSearch{1200, false}},  {"12.", std::nullopt},
        {".5", std::nullopt},                    {"12.345", std::nullopt},
        {"1.2.3", std::nullopt},                 {"12a", std::nullopt},
        {"", std::nullopt},                      {"--12", std::nullopt},
        {"99999999999999999", std::nullopt}, // whole units whose cents overflow
        {"999999999999999999999", std::nullopt},
        {"92233720368547758.07", AmountSearch{9223372036854775807, true}},
        {"92233720368547758.08", std::nullopt},
    };
    for (const Parse &p : parses)
        EXPECT_EQ(TransactionsQuery::parseAmountSearch(p.text), p.parsed) << p.text;

    struct Match
    {
        const char *search;
        double amount;
        bool matches;
    };
    // A search without cents compares whole units, cut off and not rounded: 12.99 is 12, and 13.00
    // is not. With cents it must be exact, so 1250 misses 1255. The amount's sign is ignored. A
    // search that doesn't parse and an amount too large for cents simply don't match.
    const Match matches[] = {
        {"12", 12.00, true},     {"12", 12.99, true},    {"12", -12.40, true},  {"12", 13.00, false},
        {"12.5", 12.50, true},   {"12.5", -12.50, true}, {"12.5", 12.55, false}, {"12.05", 12.05, true},
        {"0", -0.99, true},      {"0", 0.99, true},      {"0", 1.00, false},    {"$1,234.56", 1234.56, true},
        {"99999999999999999", 1e17, false},              {"12", 1e300, false},
    };
    for (const Match &m : matches)
        EXPECT_EQ(TransactionsQuery::amountMatches(m.search, m.amount), m.matches) << m.search << " vs " << m.amount;
}

TEST(TransactionsQueryTest, SearchTriesTextsThenNamesThenTheAmount)
{
    auto coffee = row("t1", "2026-03-05", -4.5);
    coffee.description = "Coffee Shop";
    coffee.note = records::Text("Meeting with Dana");
    // Its description, title and tag share no word with the category name, so each case can only
    // match through the source it is meant for.
    auto named = row("t2", "2026-03-05", -80);
    named.description = "POS 1234";
    named.displayName = records::Text("Corner Market");
    named.tags = {tag("tag_w", "Whole Foods Market")};

    struct Case
    {
        const char *search;
        const records::BudgetTransaction *t;
        std::vector<std::string> categoryNames;
        bool matches;
    };
    // Names are matched by words, not by substring like the texts. For the amount, "5" fails on
    // 4.50 because the whole units are 4, while "4.50" compares 450 cents.
    const Case cases[] = {
        {"offee", &coffee, {}, true},                 // substring of the description
        {"dana", &coffee, {}, true},                  // of the note
        {"corner mar", &named, {}, true},             // of the title
        {"gro", &coffee, {"Groceries"}, true},        // a word of a category name begins with it
        {"roc", &coffee, {"Groceries"}, false},       // names match by word prefixes only
        {"whole foo", &named, {}, true},              // every token within one tag name
        {"whole groc", &named, {"Groceries"}, false}, // not across two names
        {"80", &named, {}, true},                     // the amount
        {"4.50", &coffee, {}, true},
        {"5", &coffee, {}, false},
        {"", &coffee, {}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TransactionsQuery::matchesSearch(c.search, *c.t, c.categoryNames), c.matches) << c.search;
        std::vector<records::BudgetCategory> categories;
        // cat_food is the id row() gives its rows, so the prepared query finds this name through
        // the row's category. No case has more than one name, so the front is enough.
        if (!c.categoryNames.empty())
            categories.push_back(category("cat_food", c.categoryNames.front()));
        const PreparedQuery prepared({c.search, TransactionTypeScope::All, {}}, categories);
        // The prepared form gets the lower-cased texts handed in instead of building them, and
        // must still agree with the plain function.
        EXPECT_EQ(prepared.matchesSearch(*c.t, searchHaystack(*c.t)), c.matches) << c.search << " (prepared)";
    }
}

} // namespace
} // namespace fenlark::transactions
