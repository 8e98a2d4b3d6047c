// What the two transaction forms share: the note-and-tags group (its chips in name order, what is
// expanded, and tags edited through the picker reaching the editor's save) and the transfer card
// (each side's list leaving out the other side, the searches, heights, locks and picks).
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "features/transactionforms/editor/page/EditTransactionForm.h"
#include "features/transactionforms/editor/page/EditTransactionModel.h"
#include "features/transactionforms/shared/records/ChoiceRow.h"
#include "features/transactionforms/shared/rules/NoteTagsRules.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;
using testing::account;
using testing::category;
using testing::transaction;
using testing::values;

// A fixed day handed to each form as today, so results do not depend on the clock.
const QDate kChooserToday(2026, 12, 17);

// Collects the ids of the rows the open list shows, in display order. Comparing the result
// therefore checks both which accounts are offered and how they are sorted.
QStringList rowIds(const TransferAccountChooser &card)
{
    QStringList out;
    for (const ChoiceRow &row : card.rows())
        out.append(row.id);
    return out;
}

TEST(NoteTagsChips, ChosenTagsShowByNameIgnoringCaseWithTheirColours)
{
    // The order here matters: "beta" stands before "Beta", and their ids sort the other way round
    // in the `chosen` set. The colours mix cases and a leading # on purpose, and "abcd" is too
    // short to be read.
    const std::vector<records::BudgetTag> tags{{"b", "beta", "ff0000"},   {"a", "Alpha", "#00FF00"},
                                               {"a2", "alpha2", "abcd"},  {"x", "unchosen", "000000"},
                                               {"B2", "Beta", "0000ff"}};
    // `names` and `colors` run in parallel: the entries at the same index describe one chip.
    struct Case
    {
        const char *name;
        std::set<std::string> chosen;
        QStringList names;
        QStringList colors;
    };
    // In the second case the ids b, a and a2 come out as Alpha, alpha2, beta. Their colours turn
    // "#00FF00" into "#00ff00", "abcd" into an empty text and "ff0000" into "#ff0000". In the
    // third, the set holds "B2" before "b", since capitals sort first, yet the chips read beta,
    // Beta: ties follow the tag list, not the set.
    const Case cases[] = {
        {"none chosen", {}, {}, {}},
        {"case is ignored in the order", {"b", "a", "a2"}, {"Alpha", "alpha2", "beta"}, {"#00ff00", "", "#ff0000"}},
        {"equal names keep the household's order", {"B2", "b"}, {"beta", "Beta"}, {"#ff0000", "#0000ff"}},
        {"an id without a tag gives no chip", {"gone", "a"}, {"Alpha"}, {"#00ff00"}},
    };
    for (const Case &c : cases) {
        const QVariantList rows = notetags::chipRows(c.chosen, tags);
        EXPECT_EQ(values(rows, "name"), c.names) << c.name;
        EXPECT_EQ(values(rows, "color"), c.colors) << c.name << ": a colour that is not six hex digits draws the accent";
    }
}

// A signed-in household with four accounts, one category and two tags, delivered before a form is
// built. The accounts are chosen for the transfer lists: a card with an issuer and digits, two
// plain accounts and one asset account.
struct ChooserHousehold
{
    StoreHarness s;
    ChooserHousehold()
    {
        s.h.signInAndArm();
        auto visa = account("visa", "Visa", "Credit Card");
        visa.last4 = "1234";
        visa.issuer = "Acme Bank";
        s.h.send("accounts:getAccounts", std::vector<records::BudgetAccount>{account("chk", "Checking"), visa,
                                                                             account("sav", "Savings"),
                                                                             account("brk", "Brokerage", "Asset")});
        s.h.send("categories:getCategories", std::vector<records::BudgetCategory>{category("groceries", "Expense")});
        s.h.send("tags:getTags", std::vector<records::BudgetTag>{{"trip", "Trip", "3b82f6"}, {"work", "work", "zzzzzz"}});
        // Delivers what was sent above, so a test that declares this fixture first builds its form
        // on loaded accounts, categories and tags.
        s.pump();
    }
};

// A note alone or a tag alone is enough to open the group. Each form is toggled once from its
// starting state, so the toggle is checked in both directions.
TEST(EditorNoteTags, TheGroupStartsOpenOnlyWithANoteOrTagsAndTheToggleHonoursTheLock)
{
    ChooserHousehold f;
    records::BudgetTransaction plain = transaction("Expense", -20);
    records::BudgetTransaction noted = plain;
    noted.note = "receipt in the drawer";
    records::BudgetTransaction tagged = plain;
    tagged.tags = {records::BudgetTag{"trip", "Trip", "3b82f6"}};
    const std::pair<const records::BudgetTransaction *, bool> cases[] = {{&plain, false}, {&noted, true}, {&tagged, true}};
    for (const auto &[t, expanded] : cases) {
        EditTransactionForm form(f.s.h.facade.get(), *t, kChooserToday);
        EXPECT_EQ(form.details()->values().isExpanded, expanded);
        form.toggleDetails();
        EXPECT_EQ(form.details()->values().isExpanded, !expanded);
    }

    // While it saves, the group does not toggle and the picker does not open.
    EditTransactionForm form(f.s.h.facade.get(), plain, kChooserToday);
    // No reply is given to this save, so the form stays in its saving state for the checks that
    // follow.
    form.save();
    ASSERT_TRUE(form.footer()->values().isSaving);
    form.toggleDetails();
    form.openTagPicker();
    EXPECT_FALSE(form.details()->values().isExpanded);
    EXPECT_FALSE(form.isTagPickerOpen());
}

// Follows a tag edit all the way: the transaction's tags seed the picker, the picker's selection
// redraws the chips, and the save sends that same selection.
TEST(EditorNoteTags, TagsChosenInThePickerShowAsChipsAndReachTheSave)
{
    ChooserHousehold f;
    records::BudgetTransaction t = transaction("Expense", -20);
    t.tags = {records::BudgetTag{"work", "work", "zzzzzz"}};
    EditTransactionForm form(f.s.h.facade.get(), t, kChooserToday);
    EXPECT_EQ(values(form.details()->values().tagChips, "name"), QStringList{"work"});
    EXPECT_EQ(form.tagPicker()->selectedTagIds(), QStringList{"work"}) << "the picker starts on the transaction's tags";

    form.openTagPicker();
    EXPECT_TRUE(form.isTagPickerOpen());
    // The selection starts as {work}. Toggling trip adds it and toggling work takes it out, which
    // leaves {trip}.
    form.tagPicker()->toggleTag(QStringLiteral("trip"));
    form.tagPicker()->toggleTag(QStringLiteral("work"));
    form.closeTagPicker();
    EXPECT_FALSE(form.isTagPickerOpen());
    EXPECT_EQ(values(form.details()->values().tagChips, "name"), QStringList{"Trip"});
    // The stored colour "3b82f6" has no leading #; the chip adds it.
    EXPECT_EQ(values(form.details()->values().tagChips, "color"), QStringList{"#3b82f6"});

    form.save();
    auto call = f.s.h.call("transactions:updateTransaction");
    ASSERT_TRUE(call);
    // Only this fragment of the arguments is compared, so other fields of the update can change
    // without breaking the test.
    EXPECT_NE(call->args.find(R"("tagIds":["trip"])"), std::string::npos) << call->args;
}

// Clearing the tags must be sent as an explicit empty list. If the update left `tagIds` out when
// nothing is selected, this test would fail.
TEST(EditorNoteTags, RemovingEveryTagSendsAnEmptyList)
{
    ChooserHousehold f;
    records::BudgetTransaction t = transaction("Expense", -20);
    t.tags = {records::BudgetTag{"trip", "Trip", "3b82f6"}};
    EditTransactionForm form(f.s.h.facade.get(), t, kChooserToday);
    form.openTagPicker();
    form.tagPicker()->toggleTag(QStringLiteral("trip"));
    EXPECT_TRUE(form.details()->values().tagChips.isEmpty());
    form.save();
    auto call = f.s.h.call("transactions:updateTransaction");
    ASSERT_TRUE(call);
    EXPECT_NE(call->args.find(R"("tagIds":[])"), std::string::npos) << call->args;
}

// The add form has no stored transaction to seed its group, so it starts closed. The tags are
// toggled work first, then trip, but the chips read Trip, work: they are sorted by name, not by
// the order of selection.
TEST(AddNoteTags, TheNewTransactionsGroupStartsClosedAndShowsThePickersTags)
{
    ChooserHousehold f;
    AddTransactionForm form(std::make_unique<AddTransactionModel>(f.s.h.facade.get(), kChooserToday), f.s.h.facade.get());
    EXPECT_FALSE(form.details()->values().isExpanded);
    form.toggleDetails();
    EXPECT_TRUE(form.details()->values().isExpanded);
    form.tagPicker().toggleTag(QStringLiteral("work"));
    form.tagPicker().toggleTag(QStringLiteral("trip"));
    EXPECT_EQ(values(form.details()->values().tagChips, "name"), (QStringList{"Trip", "work"}));
}

using Side = TransferAccountChooser::Side;

// Six accounts, so that leaving one out gives five rows, enough to make the list scroll. Only the
// Visa has digits and an issuer, which lets a search on either find exactly one row.
std::vector<records::BudgetAccount> cardAccounts()
{
    auto visa = account("visa", "Visa", "Credit Card");
    visa.last4 = "1234";
    visa.issuer = "Acme Bank";
    return {account("a", "A"), account("b", "B"), visa, account("c", "C"), account("d", "D"), account("e", "E")};
}

// Covers what the open list shows: the account chosen on the other side is left out, then the open
// side's search narrows the rest, and the height follows the number of rows left.
TEST(TransferCard, EachSideLeavesOutTheOtherAndSearchesByNameInstitutionOrDigits)
{
    TransferAccountChooser card;
    // Attached before the first inputs, so it sees every change to the rows. In fatal mode, a
    // model that breaks the item model contract, for instance by changing its row count without
    // announcing it, aborts the run.
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel *>(card.rowsModel()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The fields are the accounts, the source id, the destination id, then the disabled, source
    // lock and destination lock flags. An empty id means that nothing is chosen on that side.
    card.setInputs({cardAccounts(), "a", "", false, false, false});
    EXPECT_EQ(card.destinationName(), QStringLiteral("Select account"));
    EXPECT_FALSE(card.hasDestination());
    card.toggle(Side::Destination);
    EXPECT_EQ(rowIds(card), (QStringList{"b", "visa", "c", "d", "e"}));
    EXPECT_EQ(card.listHeight(), 220) << "five rows scroll in 220 points";
    // Opening the source while the destination is open switches lists. The source's own account
    // "a" is listed, because a side hides only the other side's choice.
    card.toggle(Side::Source);
    EXPECT_EQ(rowIds(card).first(), QStringLiteral("a")) << "with no destination, nothing is left out";

    // "  ACME " is trimmed and matched without regard to case against the issuer "Acme Bank", and
    // "12" matches the digits "1234". The term "d" finds only account D: the Visa's type, "Credit
    // Card", also contains that letter but is not searched.
    const std::pair<const char *, QStringList> searches[] = {
        {"  ACME ", {"visa"}}, {"12", {"visa"}}, {"d", {"d"}}, {"zzz", {}}};
    for (const auto &[term, expected] : searches) {
        card.setSearch(Side::Source, QString::fromUtf8(term));
        EXPECT_EQ(rowIds(card), expected) << term;
    }
    EXPECT_EQ(card.listHeight(), 58) << "an empty result keeps one row for \"No accounts found\"";

    card.setInputs({cardAccounts(), "a", "d", false, false, false});
    EXPECT_TRUE(rowIds(card).isEmpty()) << "only the other side's account matches";
}

// Traces the lifetime of the search text. Folding and reopening the same side keeps it, while
// opening the other side clears it, and so does a successful pick.
TEST(TransferCard, ASidesSearchSurvivesFoldingUntilTheOtherSideOpensOrAPick)
{
    TransferAccountChooser card;
    QSignalSpy picked(&card, &TransferAccountChooser::picked);
    card.setInputs({cardAccounts(), "a", "", false, false, false});
    card.toggle(Side::Source);
    card.setSearch(Side::Source, QStringLiteral("vi"));
    // A second toggle of the open side folds it, leaving no side expanded.
    card.toggle(Side::Source);
    EXPECT_EQ(card.expandedSide(), Side::NoSide);
    card.toggle(Side::Source);
    EXPECT_EQ(card.sourceSearch(), QStringLiteral("vi")) << "folding by its own slot keeps the text";
    card.toggle(Side::Destination);
    EXPECT_EQ(card.expandedSide(), Side::Destination) << "one tap switches the open list";
    EXPECT_TRUE(card.sourceSearch().isEmpty());

    card.setSearch(Side::Destination, QStringLiteral("c"));
    // A pick is checked against the filtered rows, not the whole account list. With "c" typed,
    // account B is a valid account but not a shown row, so no signal goes out.
    card.pick(QStringLiteral("b"));
    EXPECT_EQ(picked.count(), 0) << "a row the list does not show is not taken";
    card.pick(QStringLiteral("c"));
    ASSERT_EQ(picked.count(), 1);
    // The signal carries the side first and the account id second. The side comes from the open
    // list, since `pick` is given only an id.
    EXPECT_EQ(picked.at(0).at(0).value<Side>(), Side::Destination);
    EXPECT_EQ(picked.at(0).at(1).toString(), QStringLiteral("c"));
    EXPECT_EQ(card.expandedSide(), Side::NoSide);
    EXPECT_TRUE(card.destinationSearch().isEmpty());
}

TEST(TransferCard, LocksAndDisablingKeepSlotsAndRowsInert)
{
    // The three flags are the inputs, and the last two fields say which sides may then open. A
    // lock closes only its own side, while disabling closes both.
    struct Case
    {
        const char *name;
        bool disabled, lockSource, lockDestination;
        bool sourceOpens, destinationOpens;
    };
    const Case cases[] = {
        {"free", false, false, false, true, true},
        {"source locked", false, true, false, false, true},
        {"destination locked", false, false, true, true, false},
        {"disabled", true, false, false, false, false},
    };
    for (const Case &c : cases) {
        for (const auto &[side, opens] : {std::pair{Side::Source, c.sourceOpens}, std::pair{Side::Destination, c.destinationOpens}}) {
            // A fresh card for each side, so a list opened by the previous check cannot affect
            // this one.
            TransferAccountChooser card;
            card.setInputs({cardAccounts(), "a", "b", c.disabled, c.lockSource, c.lockDestination});
            card.toggle(side);
            EXPECT_EQ(card.expandedSide() == side, opens) << c.name << " " << int(side);
        }
    }

    // A list open when the host starts saving takes no pick.
    TransferAccountChooser card;
    QSignalSpy picked(&card, &TransferAccountChooser::picked);
    card.setInputs({cardAccounts(), "a", "b", false, false, false});
    // The list is opened first and the card disabled afterwards. This order tests that `pick`
    // itself refuses while disabled, which the slot checks above cannot show.
    card.toggle(Side::Destination);
    card.setInputs({cardAccounts(), "a", "b", true, false, false});
    card.pick(QStringLiteral("c"));
    EXPECT_EQ(picked.count(), 0);
}

// The sign of the amount decides which side belongs to the transaction. With -120 on "chk" money
// leaves, so Checking is the locked source; with +50 on "sav" money arrives, so the destination is
// locked instead.
TEST(EditorTransferCard, AWaitingPaymentKeepsItsOwnAccountAndPicksTheOtherSide)
{
    ChooserHousehold f;
    records::BudgetTransaction payment = transaction("Credit Card Payment", -120);
    payment.accountId = "chk";
    EditTransactionForm form(f.s.h.facade.get(), payment, kChooserToday);
    ASSERT_TRUE(form.transfer()->values().showsCard);
    TransferAccountChooser &card = *form.transferCard();
    EXPECT_TRUE(card.isSourceLocked()) << "money out: the source is the transaction's own account";
    EXPECT_FALSE(card.isDestinationLocked());
    EXPECT_EQ(card.sourceName(), QStringLiteral("Checking"));
    card.toggle(Side::Source);
    EXPECT_EQ(card.expandedSide(), Side::NoSide);
    card.toggle(Side::Destination);
    // The household sent the Visa before Savings, but the list shows Savings first, so it does not
    // keep the order received.
    EXPECT_EQ(rowIds(card), (QStringList{"sav", "visa"})) << "no asset account, nor the source";
    // The pick must travel from the card into the form: the id is read back from the form's
    // transfer values, and the card then reports its destination as a credit card.
    card.pick(QStringLiteral("visa"));
    EXPECT_EQ(form.transfer()->values().destinationAccountId, QStringLiteral("visa"));
    EXPECT_TRUE(card.destinationIsCard());

    records::BudgetTransaction inflow = transaction("Transfer", 50);
    inflow.accountId = "sav";
    EditTransactionForm incoming(f.s.h.facade.get(), inflow, kChooserToday);
    EXPECT_TRUE(incoming.transferCard()->isDestinationLocked());
    EXPECT_FALSE(incoming.transferCard()->isSourceLocked());

    // A transfer linked to another entry offers no choosers.
    records::BudgetTransaction linked = transaction("Transfer", -5);
    // The linked id alone is enough to hide the card.
    linked.linkedTransactionId = "other";
    EXPECT_FALSE(EditTransactionForm(f.s.h.facade.get(), linked, kChooserToday).transfer()->values().showsCard);
}

} // namespace
} // namespace fenlark::transactionforms
