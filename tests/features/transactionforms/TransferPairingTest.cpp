// Pairing a transfer with its other side: the records read strictly, the choice the section
// preselects, its states and texts, and what the link call carries.
#include "features/transactionforms/editor/rules/TransferPairing.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fenlark::transactionforms::editor {
namespace {

using namespace testing;

// A fixed day for `startState`, so the states do not depend on the clock.
const QDate kPairingToday(2026, 12, 17);
// One well-formed candidate, spliced into the options below. Its `_creationTime` is not among the
// fields checked, and its presence does not make the read fail.
constexpr const char *kCandidate = R"({"_id":"c1","date":"2026-03-13","description":"From checking","amount":-42.5,"_creationTime":1})";

// The two top-level fields are both required, though the candidate list may be empty.
TEST(TransferLinkRecords, ReadStrictly)
{
    const auto options = decoded<TransferLinkOptions>(std::string(R"({"accountSynced":false,"candidates":[)") + kCandidate + "]}");
    ASSERT_TRUE(options);
    ASSERT_EQ(options->candidates.size(), 1u);
    EXPECT_EQ(options->candidates[0].id.view(), "c1");
    EXPECT_EQ(options->candidates[0].amount, -42.5);
    EXPECT_TRUE(decoded<TransferLinkOptions>(R"({"accountSynced":true,"candidates":[]})"));

    // The first two lack a top-level field. The others hold a single bad candidate, one with "id"
    // in place of "_id" and one with a null date, and that is enough to reject the whole answer.
    for (const char *bad : {R"({"accountSynced":true})", R"({"candidates":[]})",
                            R"({"accountSynced":false,"candidates":[{"id":"c1","date":"d","description":"x","amount":1}]})",
                            R"({"accountSynced":false,"candidates":[{"_id":"c1","date":null,"description":"x","amount":1}]})"})
        EXPECT_FALSE(decoded<TransferLinkOptions>(bad)) << bad;

    // Two lists with the same candidates in a different order must compare as different. The order
    // matters because the first candidate is the one preselected.
    TransferLinkOptions reordered = *options;
    reordered.candidates.push_back(reordered.candidates[0]);
    reordered.candidates[1].id = "c2";
    TransferLinkOptions swapped = reordered;
    std::swap(swapped.candidates[0], swapped.candidates[1]);
    EXPECT_NE(reordered, swapped);

}

// Builds the state of a transfer on account "chk" whose other side has been chosen as "sav" but
// not linked yet. A negative amount sets the destination; zero or more sets the source.
EditTransactionState unpairedTransfer(double amount, const char *type = "Transfer")
{
    records::BudgetTransaction t = transaction(type, amount);
    t.accountId = "chk";
    EditTransactionState state = startState(t, kPairingToday);
    // The person picked the other account.
    (amount < 0 ? state.selectedDestinationAccountId : state.selectedSourceAccountId) = "sav";
    return state;
}

// A candidate that differs by id alone unless a test also passes a date or an amount. The default
// of -42.5 gives the row texts a negative value to format.
TransferLinkCandidate candidate(const char *id, const char *date = "2026-03-13", double amount = -42.5)
{
    return {id, date, "From checking", amount};
}

// The section's state follows from the search result and the picked account, and the preselected
// choice and the button title follow with it.
TEST(TransferPairing, TheSectionMovesThroughItsStates)
{
    // `choice` is what the person tapped, if anything, and `effective` is what the link button
    // would act on. An empty `button` goes with the states that have nothing to link.
    struct Case
    {
        const char *name;
        std::optional<TransferLinkOptions> options;
        std::optional<TransferLinkChoice> choice;
        LinkSectionState section;
        std::optional<TransferLinkChoice> effective;
        const char *button;
    };
    // Missing options mean the search is still running. After that, the synced flag decides
    // whether creating the other side is offered: a synced account with no candidates waits, while
    // one kept by hand goes straight to create. Where candidates exist and nothing was tapped, the
    // first is taken, so {c1, c2} gives c1; tapping the create row overrides that.
    const Case cases[] = {
        {"searching", std::nullopt, std::nullopt, LinkSectionState::Searching, std::nullopt, ""},
        {"synced, nothing yet", TransferLinkOptions{true, {}}, std::nullopt, LinkSectionState::Waiting, std::nullopt, ""},
        {"synced with candidates", TransferLinkOptions{true, {candidate("c1"), candidate("c2")}}, std::nullopt,
         LinkSectionState::Pick, TransferLinkChoice::existing("c1"), "Link Transaction"},
        {"kept by hand, with candidates", TransferLinkOptions{false, {candidate("c1")}}, std::nullopt,
         LinkSectionState::PickOrCreate, TransferLinkChoice::existing("c1"), "Link Transaction"},
        {"the create row tapped", TransferLinkOptions{false, {candidate("c1")}}, TransferLinkChoice::create(),
         LinkSectionState::PickOrCreate, TransferLinkChoice::create(), "Create and Link"},
        {"kept by hand, nothing", TransferLinkOptions{false, {}}, std::nullopt, LinkSectionState::Create,
         TransferLinkChoice::create(), "Create and Link"},
    };
    for (const Case &c : cases) {
        EditTransactionState state = unpairedTransfer(-42.5);
        state.transferLinkOptions = c.options;
        state.transferLinkChoice = c.choice;
        EXPECT_EQ(linkSectionState(state), c.section) << c.name;
        EXPECT_EQ(effectiveLinkChoice(state), c.effective) << c.name;
        EXPECT_EQ(linkButtonTitle(state), QString::fromUtf8(c.button)) << c.name;
    }

    EditTransactionState noAccount = unpairedTransfer(-42.5);
    // The amount is negative, so the destination is the other side. Clearing it leaves no account
    // to search, and the section hides.
    noAccount.selectedDestinationAccountId.clear();
    EXPECT_EQ(linkSectionState(noAccount), LinkSectionState::Hidden);
    EXPECT_EQ(pairingNotice(noAccount, "that account").title, QStringLiteral("Not linked to a second account"));
}

// The wording depends on the direction of the money, on the chosen type and on how far the pairing
// has come.
TEST(TransferPairing, TheNoticeSaysWhatIsMissing)
{
    EditTransactionState outgoing = unpairedTransfer(-10);
    EXPECT_EQ(counterpartAccountId(outgoing), "sav");
    EXPECT_EQ(pairingNotice(outgoing, "Savings").message,
              QStringLiteral("Choose the account it went to below to link the other side."));
    EditTransactionState incoming = unpairedTransfer(0);
    EXPECT_EQ(counterpartAccountId(incoming), "sav") << "an amount of 0 counts as incoming";
    EXPECT_EQ(pairingNotice(incoming, "Savings").message,
              QStringLiteral("Choose the account it came from below to link the other side."));

    // The type is set both on the record and as the selection. With a synced account and no
    // candidates, the notice turns from asking for an account to waiting for the bank.
    EditTransactionState waiting = unpairedTransfer(-10, "Credit Card Payment");
    waiting.selectedType = TransactionType::CreditCardPayment;
    waiting.transferLinkOptions = TransferLinkOptions{true, {}};
    const PairingNotice notice = pairingNotice(waiting, "Visa");
    EXPECT_EQ(notice.title, QStringLiteral("Waiting for the other side"));
    EXPECT_EQ(notice.message, QStringLiteral("This payment is already excluded from spending. Visa's side will arrive "
                                             "with its next bank sync."));

    // Only the linked id is set here, without the transfer flag or the other account. That already
    // means no link is needed, so the section hides, but the notice still explains the payment.
    records::BudgetTransaction linkedElsewhere = transaction("Credit Card Payment", -10);
    linkedElsewhere.linkedTransactionId = "other";
    EditTransactionState orphan = startState(linkedElsewhere, kPairingToday);
    EXPECT_FALSE(needsTransferLink(orphan.transaction));
    EXPECT_EQ(linkSectionState(orphan), LinkSectionState::Hidden);
    EXPECT_TRUE(pairingNotice(orphan, "x").message.startsWith(QStringLiteral("This payment is excluded from spending")));

    EXPECT_TRUE(convertConfirmationMessage(orphan).starts_with("This goes back"));
    // This record carries the transfer flag and the other account, so the confirmation speaks of
    // both sides instead of one. Only the opening words are compared.
    records::BudgetTransaction paired = transaction("Credit Card Payment", -10);
    paired.isTransfer = true;
    paired.transferAccountId = "card";
    EditTransactionState linked = startState(paired, kPairingToday);
    EXPECT_EQ(convertConfirmationMessage(linked).substr(0, 25), "Both sides of this paymen");
    // The noun follows the selected type, not the stored one: the record is still a credit card
    // payment, yet selecting a loan payment changes "payment" to "transfer".
    linked.selectedType = TransactionType::LoanPayment;
    EXPECT_EQ(convertConfirmationMessage(linked).substr(0, 27), "Both sides of this transfer");
}

// Linking and creating share one call. An existing match adds `counterpartTransactionId`, and
// creating is expressed by leaving that field out.
TEST(TransferPairing, TheLinkCallAndTheRowsTexts)
{
    EXPECT_EQ(linkArguments("t1", "sav", TransferLinkChoice::existing("c1")).toJson(),
              R"({"transactionId":"t1","accountId":"sav","counterpartTransactionId":"c1"})");
    EXPECT_EQ(linkArguments("t1", "sav", TransferLinkChoice::create()).toJson(), R"({"transactionId":"t1","accountId":"sav"})");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The amount is shown without its sign, so -42.5 reads $42.50. A date that cannot be read is
    // shown as written, as the next check does with "13/03/2026".
    EXPECT_EQ(candidateSubtitle(candidate("c1")), QStringLiteral("Mar 13, 2026 · $42.50"));
    EXPECT_EQ(candidateSubtitle(candidate("c1", "13/03/2026")), QStringLiteral("13/03/2026 · $42.50"));
    EXPECT_EQ(nothingToLinkText(QStringLiteral("Visa")),
              QStringLiteral("Nothing to link yet. When Visa's side syncs, we'll link the two, or ask you to confirm the "
                             "match in Inbox."));
    EXPECT_EQ(createRowSubtitle(false), QStringLiteral("No matching transaction found on this account"));

    // The line over the candidates: only while they are looked up or a synced account has none.
    const std::pair<LinkSectionState, QString> statuses[] = {
        {LinkSectionState::Hidden, {}},
        {LinkSectionState::Searching, QStringLiteral("Looking for the other side…")},
        {LinkSectionState::Waiting, nothingToLinkText(QStringLiteral("Visa"))},
        {LinkSectionState::Pick, {}},
        {LinkSectionState::PickOrCreate, {}},
        {LinkSectionState::Create, {}},
    };
    // Covers the six section states in turn, so a status line appearing in one that should be
    // silent is caught.
    for (const auto &[section, status] : statuses)
        EXPECT_EQ(linkStatusText(section, QStringLiteral("Visa")), status) << int(section);
}

} // namespace
} // namespace fenlark::transactionforms::editor
