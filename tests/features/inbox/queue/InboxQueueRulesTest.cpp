// The queue's rules: which items show and which are ready for a bulk approval, the bulk cap and
// select-all, group hints, what a confirmation sends and hands back, what a bulk approval's reply
// means, and the rows' texts.
#include "QueueFixtures.h"

#include "features/inbox/queue/rules/InboxQueueRules.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
namespace q = queue;

// Runs the queue's rules on hand-made items and an InboxQueueState that holds the choices made on
// rows. Items start from one ready item with a trait changed, and states from an empty one with a
// choice added, so a failing case points at its cause. Readiness, bulk approval and confirmation
// run as named parameter cases; the other rules are called directly. Choices are stored by
// transaction id, so the key written into a state must be the id of the item it is tested with.
std::vector<std::string> ids(const std::vector<ReviewQueueItem> &items)
{
    std::vector<std::string> out;
    for (const auto &item : items)
        out.emplace_back(item.id);
    return out;
}

// In the case lists the first inner braces fill the base with the case's name; item, state and
// expected result follow in this order.
struct ReadyCase : NamedCase
{
    ReviewQueueItem item;
    InboxQueueState state;
    bool ready = false;
};

// The unedited item is ready, as the "suggested" case shows, so the edit is the only thing that
// can make a case not ready.
ReviewQueueItem edited(std::function<void(ReviewQueueItem &)> edit)
{
    ReviewQueueItem item = queueItem("t1");
    edit(item);
    return item;
}

// Starts from a state with no choices, so the case tests just what the edit writes.
InboxQueueState withOverride(std::function<void(InboxQueueState &)> edit)
{
    InboxQueueState state;
    edit(state);
    return state;
}

class Readiness : public ::testing::TestWithParam<ReadyCase>
{};

TEST_P(Readiness, NeedsACategoryAPostedUnsplitItemSoftFlagsAndNoRowChoice)
{
    const ReadyCase &c = GetParam();
    // The single check and the list filter are tested on the same case, so they cannot drift
    // apart.
    EXPECT_EQ(q::isReady(c.item, c.state), c.ready);
    EXPECT_EQ(q::readyItems({c.item}, c.state).size(), c.ready ? 1u : 0u);
}

// An item's own category is enough without a suggestion, but " UNCATEGORIZED " counts as none
// whatever its case and spaces. Of the flags tried, possible_duplicate alone holds an item back. A
// choice on the row does so by being there: cat_food is the category already suggested and the
// pinned lines are empty, yet neither item is ready.
INSTANTIATE_TEST_SUITE_P(
    Queue, Readiness,
    ::testing::Values(
        ReadyCase{{"suggested"}, queueItem("t1"), {}, true},
        ReadyCase{{"ownCategory"}, edited([](auto &i) { i.suggestedCategory.reset(); i.category.name = "Rent"; }), {}, true},
        ReadyCase{{"uncategorizedAnyCase"}, edited([](auto &i) { i.suggestedCategory.reset(); i.category.name = " UNCATEGORIZED "; }), {}, false},
        ReadyCase{{"pending"}, edited([](auto &i) { i.isPending = true; }), {}, false},
        ReadyCase{{"possibleDuplicate"}, edited([](auto &i) { i.flags = std::vector<records::Text>{"amount_outlier", "possible_duplicate"}; }), {}, false},
        ReadyCase{{"softFlagsOnly"}, edited([](auto &i) { i.flags = std::vector<records::Text>{"amount_outlier", "new_merchant_large"}; }), {}, true},
        ReadyCase{{"split"}, edited([](auto &i) { i.isCategorySplit = true; }), {}, false},
        ReadyCase{{"typeChosen"}, queueItem("t1"), withOverride([](auto &s) { s.typeOverrides["t1"] = "Expense"; }), false},
        ReadyCase{{"categoryChosen"}, queueItem("t1"), withOverride([](auto &s) { s.categoryOverrides["t1"] = "cat_food"; }), false},
        ReadyCase{{"linesPinned"}, queueItem("t1"), withOverride([](auto &s) { s.lineOverrides["t1"] = {}; }), false}),
    CaseName{});

TEST(InboxQueueRules, ConfirmedItemsAndSecondCopiesDoNotShow)
{
    InboxQueueState state;
    state.confirmedIds = {"t2"};
    // Same id as the first item but another amount, so the last check can tell which copy was
    // kept.
    ReviewQueueItem again = queueItem("t1", -1);
    // t2 goes because it is confirmed and the second t1 because its id was already seen; the order
    // of the rest is kept.
    EXPECT_EQ(ids(q::visibleItems({queueItem("t1"), queueItem("t2"), again, queueItem("t3")}, state)),
              (std::vector<std::string>{"t1", "t3"}));
    EXPECT_EQ(q::visibleItems({queueItem("t1"), again}, state).front().amount, -42.5) << "the first copy wins";
}

TEST(InboxQueueRules, SelectAllTakesTheFirstHundredReadyAndASecondClickEmptiesIt)
{
    std::vector<ReviewQueueItem> ready;
    // 150 is more than the cap of 100, so taking all and taking up to the cap give different
    // results.
    for (int i = 0; i < 150; ++i)
        ready.push_back(queueItem("t" + std::to_string(i)));
    InboxQueueState state;
    // "not-ready" is not among the ready items and is not counted, which leaves one selected of
    // 150: neither none nor full, so Mixed.
    state.selectedIds = {"t149", "not-ready"};
    EXPECT_EQ(q::bulkCheckState(q::selectedReadyItems(ready, state).size(), ready.size()), q::CheckState::Mixed);

    // Select-all replaces the selection and does not add to it. t0 to t99 are taken in list order,
    // and t149, selected before, drops out.
    state.selectedIds = q::selectAllReady(ready, state);
    EXPECT_EQ(state.selectedIds.size(), 100u);
    EXPECT_TRUE(state.selectedIds.count("t0") && state.selectedIds.count("t99") && !state.selectedIds.count("t149"));
    const std::size_t selected = q::selectedReadyItems(ready, state).size();
    // 100 of 150 already reads as On, because the cap is the most that one approval can take.
    EXPECT_EQ(q::bulkCheckState(selected, ready.size()), q::CheckState::On);
    EXPECT_TRUE(q::canApprove(selected, false));
    EXPECT_FALSE(q::canApprove(selected, true)) << "not while an approval runs";
    // With the full hundred selected, the same call gives an empty selection, so one control both
    // selects and clears.
    EXPECT_TRUE(q::selectAllReady(ready, state).empty());

    // Ticked one by one past the cap: the bar's button stays off.
    for (int i = 0; i < 101; ++i)
        state.selectedIds.insert("t" + std::to_string(i));
    // Adding t0 to t100 makes 101 selected, one over the cap. The approval is refused as a whole
    // and not cut down to a hundred.
    EXPECT_FALSE(q::canApprove(q::selectedReadyItems(ready, state).size(), false));
    EXPECT_EQ(q::bulkCheckState(101, 150), q::CheckState::Mixed);
    // Few ready: all of them are the cap.
    EXPECT_EQ(q::bulkCheckState(2, 2), q::CheckState::On);
    // With nothing selected the line counts what is ready. Once something is selected, the count
    // moves to the emphasised part and the plain text begins with a space, so the two read as one
    // line.
    EXPECT_EQ(q::bulkText(0, 150), QStringLiteral("150 ready to approve with their suggested category"));
    EXPECT_EQ(q::bulkEmphasis(3), QStringLiteral("3 selected"));
    EXPECT_EQ(q::bulkText(3, 150), QStringLiteral(" · uncheck any exceptions before approving"));
}

TEST(InboxQueueRules, AGroupHintStandsAboveItsFirstReadyMember)
{
    std::vector<ReviewQueueItem> ready;
    // "b" gets no group key and sits between members, so the test shows that a group need not be
    // an unbroken run.
    for (const char *id : {"a", "b", "c", "d"}) {
        ReviewQueueItem item = queueItem(id);
        if (std::string(id) != "b")
            item.reviewGroupKey = "coffee";
        ready.push_back(item);
    }
    // The group includes the item asked about and follows the order of the ready list.
    const auto group = q::reviewGroup(ready[0], ready);
    EXPECT_EQ(group, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(q::opensReviewGroup(ready[0], group));
    // "c" belongs to the same group but is not its first member, so the hint is not repeated above
    // it.
    EXPECT_FALSE(q::opensReviewGroup(ready[2], q::reviewGroup(ready[2], ready)));
    EXPECT_FALSE(q::opensReviewGroup(ready[1], q::reviewGroup(ready[1], ready))) << "no key, no group";
    EXPECT_EQ(q::groupHintText(3), QStringLiteral("3 similar payments below"));
    // The action promises no more than one approval can take: 140 related payments are offered as
    // 100.
    EXPECT_EQ(q::groupActionText(140), QStringLiteral("Select these 100 related payments"));
    EXPECT_EQ(q::selectGroup(group), (std::set<std::string>{"a", "c", "d"}));
}

struct ApprovalCase : NamedCase
{
    std::size_t sent = 0;
    // The backend's count is a plain number, so it may be fractional, negative or larger than what
    // was sent; the cases below cover all three.
    double confirmed = 0;
    const char *title = "";
    bool hides = false;
};

class Approval : public ::testing::TestWithParam<ApprovalCase>
{};

TEST_P(Approval, ToastsTheBackendsCountAndHidesOnlyAFullOne)
{
    const ApprovalCase &c = GetParam();
    // The outcome joins the toast's text with whether the approved rows are hidden, and both come
    // from the same corrected count.
    EXPECT_EQ(q::approvalOutcome(c.sent, c.confirmed), (q::ApprovalOutcome{QString::fromUtf8(c.title), c.hides}));
}

// The count is cut to a whole number and held between zero and the number sent. With 3 sent, 7
// becomes 3 and hides the rows, 2.9 becomes 2 and does not, and -4 becomes 0. After a partial
// approval the rows stay, since a bare count does not tell which of them went through.
INSTANTIATE_TEST_SUITE_P(Queue, Approval,
                         ::testing::Values(ApprovalCase{{"all"}, 3, 3, "3 transactions approved", true},
                                           ApprovalCase{{"one"}, 1, 1, "1 transactions approved", true},
                                           ApprovalCase{{"short"}, 3, 2, "2 transactions approved", false},
                                           ApprovalCase{{"none"}, 3, 0, "0 transactions approved", false},
                                           ApprovalCase{{"moreThanSent"}, 3, 7, "3 transactions approved", true},
                                           ApprovalCase{{"fraction"}, 3, 2.9, "2 transactions approved", false},
                                           ApprovalCase{{"negative"}, 3, -4, "0 transactions approved", false}),
                         CaseName{});

// A case describes either a request or a refusal. For a request the arguments and the note are
// compared, for a refusal only its title and message.
struct ConfirmCase : NamedCase
{
    ReviewQueueItem item;
    InboxQueueState state;
    std::string args;  // sent, or empty for a refusal
    q::ConfirmRefusal refusal;
    std::string note; // of the receipt
};

// Leaves the arguments and the note empty; the empty arguments are what sends the test down its
// refusal branch.
ConfirmCase refusal(const char *name, ReviewQueueItem item, InboxQueueState state, const char *title, const char *message)
{
    return {{name}, std::move(item), std::move(state), {}, {QString::fromUtf8(title), QString::fromUtf8(message)}, {}};
}

class Confirmation : public ::testing::TestWithParam<ConfirmCase>
{};

TEST_P(Confirmation, SendsTheRowsChoicesOrRefusesThem)
{
    const ConfirmCase &c = GetParam();
    const auto request = q::confirmRequest(c.item, c.state);
    // Returns after comparing the error, because a refused result has no value for the checks
    // below to read.
    if (c.args.empty()) {
        ASSERT_FALSE(request);
        EXPECT_EQ(request.error(), c.refusal);
        return;
    }
    // An ASSERT, so that value() is not read from a refusal; the refusal's message is printed
    // instead.
    ASSERT_TRUE(request) << request.error().message.toStdString();
    EXPECT_EQ(request.value().args.toJson(), c.args);
    // The receipt is built from the request as it is sent and not from the row's state, so it
    // names the category that went out.
    const auto receipt = q::confirmReceipt(c.item, request.value(), householdCategories());
    EXPECT_EQ(receipt.note, c.note);
    EXPECT_EQ(receipt.kind, InboxReceipt::Kind::Confirmed);
}

// Without a chosen category the suggestion is sent and the note says "confirmed"; a chosen one
// makes it "recategorized". An id missing from the household's list is still sent as it is, but
// the note calls it Uncategorized. A single split line sends its category and no lines, and still
// reads "confirmed" because no category was chosen on the row itself.
INSTANTIATE_TEST_SUITE_P(
    Queue, Confirmation,
    ::testing::Values(
        ConfirmCase{{"suggestion"}, queueItem("t1"), {}, R"({"transactionId":"t1","categoryId":"cat_food"})", {}, "confirmed · Groceries"},
        ConfirmCase{{"chosenCategory"}, queueItem("t1"), withOverride([](auto &s) { s.categoryOverrides["t1"] = "cat_fuel"; }),
                    R"({"transactionId":"t1","categoryId":"cat_fuel"})", {}, "recategorized to Fuel"},
        ConfirmCase{{"refundWithCategory"}, queueItem("t1", 30), withOverride([](auto &s) {
                        // A changed type sets the suggestion aside, so a category has to be chosen
                        // along with it. The same change without one is refused further down,
                        // although the item has a suggestion.
                        s.typeOverrides["t1"] = "Refund/Return";
                        s.categoryOverrides["t1"] = "cat_fuel";
                    }),
                    R"({"transactionId":"t1","categoryId":"cat_fuel","type":"Refund/Return"})", {}, "reclassified as a refund · Fuel"},
        ConfirmCase{{"unknownCategoryNamedByTheItem"}, queueItem("t1"), withOverride([](auto &s) { s.categoryOverrides["t1"] = "cat_gone"; }),
                    R"({"transactionId":"t1","categoryId":"cat_gone"})", {}, "recategorized to Uncategorized"},
        ConfirmCase{{"singleSplitLineSendsNoLines"}, queueItem("t1", -20),
                    withOverride([](auto &s) { s.lineOverrides["t1"] = {{"a", "cat_fuel", "20.00"}}; }),
                    R"({"transactionId":"t1","categoryId":"cat_fuel"})", {}, "confirmed · Fuel"},
        ConfirmCase{{"twoLinesSignedLikeTheTransaction"}, queueItem("t1", -20), withOverride([](auto &s) {
                        // Line amounts are typed without a sign and take that of the transaction:
                        // 12.50 and 7.50 against -20 go out as -12.5 and -7.5. They must add up
                        // exactly, so 12.50 and 7.00, which make 19.50, are refused below.
                        s.lineOverrides["t1"] = {{"a", "cat_fuel", "12.50"}, {"b", "cat_food", "7.50"}};
                        s.categoryOverrides["t1"] = "cat_fuel";
                    }),
                    R"({"transactionId":"t1","categoryId":"cat_fuel","categoryLines":[{"categoryId":"cat_fuel","amount":-12.5},{"categoryId":"cat_food","amount":-7.5}]})",
                    {}, "recategorized to Fuel"},
        refusal("typeChangedWithoutCategory", queueItem("t1", 30), withOverride([](auto &s) { s.typeOverrides["t1"] = "Refund/Return"; }),
                "Pick a category", "Choose a category before confirming this transaction."),
        refusal("linesShortOfTheAmount", queueItem("t1", -20),
                withOverride([](auto &s) { s.lineOverrides["t1"] = {{"a", "cat_fuel", "12.50"}, {"b", "cat_food", "7.00"}}; }),
                "Category allocation", "Category allocations must equal the transaction amount exactly."),
        refusal("lineWithoutCategory", queueItem("t1", -20),
                withOverride([](auto &s) { s.lineOverrides["t1"] = {{"a", "cat_fuel", "12.50"}, {"b", "", "7.50"}}; }),
                "Category allocation", "Select a category for every allocation.")),
    CaseName{});

TEST(InboxQueueRules, ReceiptsAndToastsNameTheMerchantElseTheDescription)
{
    ReviewQueueItem item = queueItem("t1");
    // The item has no merchant at first, so its description is used.
    EXPECT_EQ(q::transferReceipt(item).name, "POS t1");
    EXPECT_EQ(q::transferReceipt(item).note, "matched as transfer · excluded from spending");
    EXPECT_EQ(q::confirmedToastText(item), QStringLiteral("POS t1"));
    // The receipt ignores a merchant made only of spaces, while the toast takes the merchant's
    // text as it stands.
    item.merchantName = "  ";
    EXPECT_EQ(q::transferReceipt(item).name, "POS t1") << "a blank merchant does not name the receipt";
    EXPECT_EQ(q::confirmedToastText(item), QStringLiteral("  ")) << "but is the toast's text";
    // Spaces are disregarded only when deciding whether the name is blank; the name itself is kept
    // untrimmed.
    item.merchantName = " Blue Bottle ";
    EXPECT_EQ(q::transferReceipt(item).name, " Blue Bottle ");
}

TEST(InboxQueueRules, RowTexts)
{
    // The window's width alone gives three steps: 176 below 1024, 208 from 1024 to 1279, and 240
    // from 1280.
    for (const auto &[width, pill] : std::vector<std::pair<double, double>>{{1023, 176}, {1024, 208}, {1279, 208}, {1280, 240}})
        EXPECT_EQ(q::pillWidth(width), pill) << width;
    // A row width of 0 leaves the choice to the window, here 240. A real row width under 760
    // brings the pill down to 176 even in a wide window.
    for (const auto &[row, pill] : std::vector<std::pair<double, double>>{{0, 240}, {759, 176}, {760, 240}})
        EXPECT_EQ(q::pillWidth(1440, row), pill) << "a row " << row << " wide";

    ReviewQueueItem item = queueItem("t1");
    // The decision's source, "household_history", gives the words about past choices. They show
    // only from a width of 1024 and when the last argument allows it, so the next three checks
    // change one of the two at a time.
    item.categorizationDecision = records::TransactionCategorizationDecision{1, "household_history", "suggested"};
    EXPECT_EQ(q::subtitle(item, 1024, true), QStringLiteral("Everyday Checking ···· 1234 · Suggested from your past choices"));
    EXPECT_EQ(q::subtitle(item, 1023, true), QStringLiteral("Everyday Checking ···· 1234"));
    EXPECT_EQ(q::subtitle(item, 1440, false), QStringLiteral("Everyday Checking ···· 1234"));
    // Without last digits the dots go as well, so no bare mask is left behind the account's name.
    item.account.last4 = "";
    EXPECT_EQ(q::subtitle(item, 900, true), QStringLiteral("Everyday Checking"));

    EXPECT_EQ(q::checkboxLabel(item), QStringLiteral("Select POS t1 · 2025-03-04"));
    // Noon and not midnight UTC, so the local date is still 15 March in any time zone less than
    // twelve hours away.
    const auto march = std::chrono::sys_days{std::chrono::year{2025} / 3 / 15} + std::chrono::hours(12);
    EXPECT_EQ(q::dayLabel("2025-03-04", march), QStringLiteral("Mar 4"));
    EXPECT_EQ(q::dayLabel("2024-12-30", march), QStringLiteral("Dec 30, 2024"));
    EXPECT_EQ(q::dayLabel("soon", march), QStringLiteral("soon"));

    // A flag with no known text gets no badge, and the others keep their order.
    item.flags = std::vector<records::Text>{"amount_outlier", "possible_duplicate", "something_else"};
    EXPECT_EQ(q::flagBadges(item), (QStringList{QStringLiteral("Unusual amount"), QStringLiteral("Possible duplicate")}));
    EXPECT_EQ(q::splitSummary(3), QStringLiteral("Split · 3 categories"));

    // Collected in the order returned, so the checks below cover both the filtering and the order
    // of the options.
    std::vector<std::string> income, expense;
    for (const auto &category : q::categoryOptions(householdCategories(), "Income"))
        income.emplace_back(category.id);
    for (const auto &category : q::categoryOptions(householdCategories(), "Refund/Return"))
        expense.emplace_back(category.id);
    EXPECT_EQ(income, (std::vector<std::string>{"cat_pay", "cat_side"}));
    EXPECT_EQ(expense, (std::vector<std::string>{"cat_food", "cat_fuel"})) << "active expense categories for anything but income";
}

TEST(InboxQueueRules, AcceptOnlyWhileTheSuggestionStands)
{
    // Money coming in with cat_pay suggested. Its own type is Income, which is why choosing Income
    // further down changes nothing.
    const ReviewQueueItem inflow = queueItem("t1", 80, "cat_pay");
    InboxQueueState state;
    EXPECT_EQ(q::confirmLabel(q::isSuggestedChoice(inflow, state)), QStringLiteral("Accept"));
    // A different type is enough to end the suggestion, even with no category chosen.
    state.typeOverrides["t1"] = "Refund/Return";
    EXPECT_FALSE(q::isSuggestedChoice(inflow, state));
    // What counts is the value and not that a choice was made: the item's own type leaves the
    // suggestion standing. Readiness for a bulk approval is stricter, as any choice on the row
    // rules it out there.
    state.typeOverrides["t1"] = "Income";
    EXPECT_TRUE(q::isSuggestedChoice(inflow, state)) << "its own type chosen again";
    state.categoryOverrides["t1"] = "cat_side";
    EXPECT_EQ(q::confirmLabel(q::isSuggestedChoice(inflow, state)), QStringLiteral("Confirm"));
    state.categoryOverrides["t1"] = "cat_pay";
    EXPECT_TRUE(q::isSuggestedChoice(inflow, state)) << "the suggested category picked";

    // A confirmation keeps only its own row busy, so t1 stays free while t2 is confirmed.
    state.confirmingId = "t2";
    EXPECT_FALSE(q::isBusy(inflow, state));
    // A bulk approval makes the row busy although it was never selected.
    state.isApprovingSelection = true;
    EXPECT_TRUE(q::isBusy(inflow, state));
}

TEST(InboxQueueRules, ThePerceptualMixKeepsItsEndsAndLeansTowardTheTarget)
{
    const QColor green(0x04, 0x78, 0x57), ink(0x0B, 0x13, 0x23);
    // Compares names, which are the 8-bit #rrggbb values, so small differences from converting
    // between colour spaces do not matter at the ends.
    EXPECT_EQ(q::mixPerceptual(green, ink, 0).name(), green.name());
    EXPECT_EQ(q::mixPerceptual(green, ink, 1).name(), ink.name());
    // At 0.2 only the direction is checked: the green channel must fall strictly between 0x78 and
    // 0x13. The exact shade is left open.
    const QColor fifth = q::mixPerceptual(green, ink, 0.2);
    EXPECT_LT(fifth.green(), green.green());
    EXPECT_GT(fifth.green(), ink.green());
}

} // namespace
} // namespace fenlark::inbox::testing
