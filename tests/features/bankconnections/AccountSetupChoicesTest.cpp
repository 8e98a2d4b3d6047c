// The choices of a new bank link's setup, as both the accounts page's panel and the add-account
// sheet make them: defaults, what each picker offers, the search, and what Finish sends.
#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"

#include <gtest/gtest.h>

namespace fenlark::bankconnections::setupchoices {
namespace {

using Incoming = PendingAccountSetup::IncomingAccount;
using Candidate = PendingAccountSetup::Candidate;

// Fills the fields by position: id, name, type, bank, last four. The type is given as spelled text
// and read into AccountType, so tests write "Credit Card" rather than an enum value. The bank is
// "Harbor Bank" for each account built here, which is why a search for "harbor" further down finds
// them all.
Linkable linkable(const char *id, const char *name, const char *type = "Checking", const char *last4 = "0000")
{
    return {id, name, records::Spelled<records::AccountType>::read(type), "Harbor Bank", last4, std::nullopt};
}

// The id is used for the first two fields. A candidate pairs a linkable account's id with a flag
// that is true for a last-four match.
Incoming incoming(const char *id, std::vector<Candidate> candidates)
{
    return {id, id, std::nullopt, std::nullopt, records::AccountType::Checking, std::move(candidates)};
}

// Two bank accounts whose first last-four match is the same card; the second has a second
// last-four match of its own.
PendingAccountSetup sharedMatch()
{
    PendingAccountSetup s;
    s.institutionName = "Harbor Bank";
    // The last entry reuses the id "card" under another name, so the tests can tell whether a list
    // is built by id or by entry.
    s.linkableAccounts = {linkable("card", "Cashback Card", "Credit Card", "4821"), linkable("chk", "Everyday", "Checking", "7310"),
                          linkable("sav", "Rainy Day", "Savings", "0042"), linkable("card", "Duplicate id")};
    // ext-a, ext-b and ext-d all match "card". ext-c offers "sav" without a last-four match, then
    // "gone", an id that no linkable account has.
    s.accounts = {incoming("ext-a", {{"card", true}}), incoming("ext-b", {{"card", true}, {"chk", true}}),
                  incoming("ext-c", {{"sav", false}, {"gone", true}}), incoming("ext-d", {{"card", true}})};
    return s;
}

TEST(AccountSetupChoices, DefaultsTakeTheFirstFreeLastFourMatch)
{
    // ext-a takes "card". ext-b finds it used and moves on to "chk". ext-c passes over "sav",
    // whose flag is false, and takes "gone" even though it is not linkable. ext-d has nothing left
    // to match and falls back to creating a new account.
    const Selections expected{{"ext-a", "card"}, {"ext-b", "chk"}, {"ext-c", "gone"}, {"ext-d", std::string(kCreateNew)}};
    EXPECT_EQ(defaultSelections(sharedMatch()), expected);
    EXPECT_FALSE(finishRefusal(sharedMatch(), defaultSelections(sharedMatch()))) << "the defaults never share a target";
}

TEST(AccountSetupChoices, EachPickerOffersItsCandidatesThenTheRest)
{
    const auto setup = sharedMatch();
    // ext-d is left out on purpose: an account without an entry must read as kCreateNew, which the
    // last check of this test confirms.
    const Selections selections{{"ext-a", "card"}, {"ext-b", std::string(kCreateNew)}, {"ext-c", "sav"}};
    const auto names = [](const std::vector<Linkable> &list) {
        std::vector<std::string> out;
        for (const auto &l : list)
            out.push_back(l.name);
        return out;
    };
    // "taken" holds what the other accounts chose: ext-a's own "card" is missing from its set, and
    // ext-b's kCreateNew never appears. An id already suggested is dropped from the others, so
    // "Duplicate id" is gone for accounts 0 and 1 but listed for account 2, where "card" is no
    // candidate. "gone" is offered nowhere because it has no linkable account.
    const struct
    {
        std::size_t account;
        std::vector<std::string> suggested, others;
        std::set<std::string> taken;
    } cases[] = {
        {0, {"Cashback Card"}, {"Everyday", "Rainy Day"}, {"sav"}},
        {1, {"Cashback Card", "Everyday"}, {"Rainy Day"}, {"card", "sav"}},
        {2, {"Rainy Day"}, {"Cashback Card", "Everyday", "Duplicate id"}, {"card"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account);
        const auto choices = linkChoices(setup, setup.accounts[c.account], selections);
        EXPECT_EQ(names(choices.suggested), c.suggested);
        EXPECT_EQ(names(choices.others), c.others);
        EXPECT_EQ(choices.taken, c.taken);
    }
    const auto choices = linkChoices(setup, setup.accounts[0], selections);
    EXPECT_EQ(selectedAccount(choices, "card")->name, "Cashback Card");
    // Creating new and an unknown id both give no account, so callers have to check the result
    // before using it.
    EXPECT_FALSE(selectedAccount(choices, std::string(kCreateNew)));
    EXPECT_FALSE(selectedAccount(choices, "unknown"));
    EXPECT_EQ(selectionOf(selections, "ext-d"), kCreateNew);
}

TEST(AccountSetupChoices, SearchFiltersSectionsAndTheCreateOption)
{
    LinkChoices choices;
    choices.suggested = {linkable("card", "Cashback Card", "Credit Card", "4821")};
    choices.others = {linkable("chk", "Everyday", "Checking", "7310"), linkable("new", "Newport Savings", "Savings", "1111")};
    // A blank search keeps everything, but a newline counts as blank in the sheet alone; in the
    // panel it is a search that matches nothing. "NEW" ignores case and finds both the create
    // option and Newport Savings. "48" matches the last four 4821, "harbor" the bank and "credit"
    // the type.
    const struct
    {
        const char *search;
        const Options &options;
        bool create;
        // One size per section shown, suggestions first. A section with no match is left out
        // instead of being listed with size 0.
        std::vector<std::size_t> sectionSizes;
    } cases[] = {
        {" \t", kPanel, true, {1, 2}},
        {"\n", kPanel, false, {}},
        {"\n", kSheet, true, {1, 2}},
        {"NEW", kPanel, true, {1}},
        {"48", kPanel, false, {1}},
        {"harbor", kSheet, false, {1, 2}},
        {"credit", kPanel, false, {1}},
        {"zzz", kPanel, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        const auto visible = visibleChoices(choices, c.search, c.options);
        EXPECT_EQ(visible.showsCreate, c.create);
        std::vector<std::size_t> sizes;
        for (const auto &s : visible.sections)
            sizes.push_back(s.accounts.size());
        EXPECT_EQ(sizes, c.sectionSizes);
        // The create option alone is enough to keep the nothing-found text away.
        EXPECT_EQ(visible.showsNothingFound(), !c.create && c.sectionSizes.empty());
    }
    EXPECT_EQ(visibleChoices(choices, "", kPanel).sections.back().title, QStringLiteral("Other existing accounts"));
}

TEST(AccountSetupChoices, FinishSendsOneDecisionEachAndRefusesASharedTarget)
{
    const auto setup = sharedMatch();
    const Selections selections{{"ext-a", "card"}, {"ext-b", std::string(kCreateNew)}, {"ext-c", "sav"}};
    // ext-b chose to create and ext-d has no selection; both are sent as nullopt, so kCreateNew
    // itself never reaches a decision.
    EXPECT_EQ(decisions(setup, selections), (std::vector<Decision>{{"ext-a", "card"}, {"ext-b", std::nullopt},
                                                                    {"ext-c", "sav"}, {"ext-d", std::nullopt}}));
    // ext-b and ext-d both create a new account, which does not count as sharing a target.
    EXPECT_FALSE(finishRefusal(setup, selections));
    EXPECT_TRUE(decisions(PendingAccountSetup{}, {}).empty());

    Selections shared = selections;
    // Now ext-a and ext-d both point at "card", and the refusal has to name that account.
    shared["ext-d"] = "card";
    const auto refusal = finishRefusal(setup, shared);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains(QStringLiteral("Cashback Card"))) << refusal->toStdString();
}

TEST(AccountSetupChoices, TextsAndFallbacks)
{
    EXPECT_EQ(setupTitle(std::string("Harbor Bank")), QStringLiteral("Set up Harbor Bank accounts"));
    EXPECT_EQ(setupTitle(std::nullopt), QStringLiteral("Set up bank accounts"));
    // A blank bank name is treated like a missing one.
    EXPECT_EQ(setupTitle(std::string(" ")), QStringLiteral("Set up bank accounts"));

    // The payload "{}" holds no message to show, so the text comes from the options and differs
    // between panel and sheet. A payload that is a JSON string, as below, is shown without its
    // quotes.
    const auto opaque = realtime::ClientError::functionError("Server Error", "{}");
    EXPECT_EQ(finishErrorText(opaque, kPanel), QStringLiteral("Please try again later."));
    EXPECT_EQ(finishErrorText(opaque, kSheet), QStringLiteral("Please try again."));
    const auto said = realtime::ClientError::functionError("refused", R"("That account is no longer linkable.")");
    EXPECT_EQ(finishErrorText(said, kSheet), QStringLiteral("That account is no longer linkable."));
}

} // namespace
} // namespace fenlark::bankconnections::setupchoices
