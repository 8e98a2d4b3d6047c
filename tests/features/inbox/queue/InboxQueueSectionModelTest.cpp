// The queue section over the facade on a fake client: its phases and paging, the bulk approval
// (the count the backend confirmed is the one told, and a short count hides nothing), a single
// confirmation and a transfer mark with their busy row, receipts and toasts, and the rows' choices
// as the shared state keeps them.
#include "../../../backend/facade/StoreHarness.h"
#include "QueueFixtures.h"

#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/queue/page/InboxSplitEditorModel.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "platform/listmodel/KeyedListModel.h"
#include "shell/SettingsToaster.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::inbox::testing {
namespace {

// A plain copy of what the toaster shows, so one EXPECT_EQ checks title, description and tone
// together. The defaulted comparison covers all three fields, so a field added here is compared in
// each toast check too.
struct Toast
{
    std::string title;
    std::string description;
    bool destructive = false;
    bool operator==(const Toast &) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as Toast. Without it a mismatch would be printed as raw bytes.
void PrintTo(const Toast &toast, std::ostream *out)
{
    *out << toast.title << " / " << toast.description << (toast.destructive ? " (destructive)" : "");
}

class QueueSection : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // This body runs once the members below are built, so the section already exists when sign-in
    // and the categories arrive and has to take them in as live changes.
    QueueSection()
    {
        h.signInAndArm();
        h.send("categories:getCategories", householdCategories());
        pump();
    }

    // The live pending list, loaded; `isDone` says no further page exists.
    void pending(std::vector<ReviewQueueItem> items, bool isDone = true)
    {
        // The loaded flag goes last: the section stays in its loading phase until it is set, so by
        // then the rows and the paging flag are already in place.
        review().setReviewPending(std::move(items));
        review().setReviewPendingIsDone(isDone);
        review().setReviewPendingHasLoaded(true);
    }
    backend::ReviewQueueModel &review() { return h.facade->review(); }
    const InboxQueueState &state() const { return holder.state(); }
    // Finds the row by item id, because hiding an item shifts the indexes of those after it. An id
    // that is not listed gives an invalid QVariant, which reads as false, 0 or an empty string.
    QVariant row(const char *itemId, const char *role) const
    {
        const listmodel::KeyedListModel &rows = *section.rows();
        for (int i = 0; i < rows.count(); ++i) {
            if (rows.value(i, "itemId").toString() == QLatin1String(itemId))
                return rows.value(i, role);
        }
        return {};
    }
    std::vector<std::string> shown() const
    {
        std::vector<std::string> out;
        for (const auto &item : section.visibleItems())
            out.emplace_back(item.id);
        return out;
    }
    // With no toast showing this is nullopt, which never equals a Toast, so a missing toast fails
    // the comparison instead of matching an empty one.
    std::optional<Toast> toast() const
    {
        if (!toaster.current())
            return std::nullopt;
        return Toast{toaster.title().toStdString(), toaster.description().toStdString(), toaster.destructive()};
    }

    // The declaration order matters here: the section is given pointers to the holder and the
    // toaster, so both are declared before it and destroyed after it.
    InboxQueueStateHolder holder;
    shell::SettingsToaster toaster{h.timers};
    // Today is handed in as a function returning a fixed day, so nothing the section derives from
    // the date depends on when the tests run.
    InboxQueueSectionModel section{*h.facade, &holder, &toaster,
                                   [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }};
    // Watches the row model through each test of this fixture. In fatal mode a change with
    // inconsistent row signals stops the run at the moment it happens, not at some later check.
    QAbstractItemModelTester tester{section.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<InboxReceipt> receipts;
    QMetaObject::Connection receiptsConnection =
        QObject::connect(&section, &InboxQueueSectionModel::cleared, [this](const InboxReceipt &r) { receipts.push_back(r); });
};

TEST_F(QueueSection, LoadsThenListsAndPagesUntilDone)
{
    EXPECT_EQ(section.values().phase, InboxQueueSectionModel::Phase::Loading);
    // The rows are set without the loaded flag, and the phase must not move yet.
    review().setReviewPending({queueItem("t1")});
    EXPECT_EQ(section.values().phase, InboxQueueSectionModel::Phase::Loading) << "rows wait for the first page";
    // No rows but more pages to come still counts as empty: the phase follows the loaded rows, not
    // the paging flag.
    pending({}, false);
    EXPECT_EQ(section.values().phase, InboxQueueSectionModel::Phase::Empty);
    pending({queueItem("t1"), queueItem("t2")}, false);
    EXPECT_EQ(section.values().phase, InboxQueueSectionModel::Phase::List);
    EXPECT_TRUE(section.values().showsLoadMore);

    // Paging widens the one live query instead of fetching a second page beside it, so the
    // subscription itself must now ask for 100 items. The press after the last page leaves that
    // size alone.
    section.loadMore();
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 100);
    EXPECT_TRUE(h.live("review:getReviewQueue", R"("numItems":100)"));
    review().setReviewPendingIsDone(true);
    EXPECT_FALSE(section.values().showsLoadMore);
    section.loadMore();
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 100) << "nothing more once the last page is in";
}

TEST_F(QueueSection, ABulkApprovalShortOfTheSelectionHidesNothingAndTellsTheBackendsCount)
{
    // The flag keeps t4 from being ready even though it has a suggested category. Its row gets a
    // spacer in place of a checkbox, and selecting all ready items takes three of the four.
    ReviewQueueItem blocked = queueItem("t4");
    blocked.flags = std::vector<records::Text>{"possible_duplicate"};
    pending({queueItem("t1"), queueItem("t2"), queueItem("t3"), blocked});
    EXPECT_EQ(row("t4", "selection").toInt(), int(InboxQueueSectionModel::Selection::Spacer));
    section.selectAllReady();
    EXPECT_TRUE(section.values().bulkChecked);
    EXPECT_EQ(section.values().bulkEmphasis, QStringLiteral("3 selected"));

    section.approveSelected();
    EXPECT_TRUE(state().isApprovingSelection);
    EXPECT_EQ(section.values().approveTitle, QStringLiteral("Approving…"));
    // t4 is not part of the approval, yet its row is busy too, because the bulk flag covers the
    // whole list and not just the selected ids.
    EXPECT_TRUE(row("t1", "isBusy").toBool() && row("t4", "isBusy").toBool()) << "every row is busy during a bulk approval";
    // Each selected item is sent with its effective category, here the suggestion, and the flagged
    // t4 is left out.
    EXPECT_EQ(h.call("review:confirmTransactions")->args,
              R"({"items":[{"transactionId":"t1","categoryId":"cat_food"},{"transactionId":"t2","categoryId":"cat_food"},{"transactionId":"t3","categoryId":"cat_food"}]})");
    // Three were sent and two confirmed. The bare count does not say which one was left, so no row
    // may be hidden on a guess. The toast tells 2, not 3, and the selection is cleared all the
    // same.
    reply("review:confirmTransactions", "2");
    EXPECT_EQ(toast(), (Toast{"2 transactions approved", "", false}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"t1", "t2", "t3", "t4"})) << "the live queue drops the two it confirmed";
    EXPECT_TRUE(state().selectedIds.empty());
    EXPECT_FALSE(state().isApprovingSelection);
    EXPECT_TRUE(receipts.empty()) << "bulk approvals hand no receipts";

    // The live queue drops one; the two left are approved in full and hidden at once.
    pending({queueItem("t1"), queueItem("t3"), blocked});
    // Now two are ready and the reply is again 2. Sent and confirmed agree, so t1 and t3 can be
    // hidden without waiting for the live queue, and only the flagged t4 remains.
    section.selectAllReady();
    section.approveSelected();
    reply("review:confirmTransactions", "2");
    EXPECT_EQ(toast(), (Toast{"2 transactions approved", "", false}));
    EXPECT_EQ(shown(), std::vector<std::string>{"t4"});
}

TEST_F(QueueSection, AFailedBulkApprovalChangesNothingButTheBusyFlag)
{
    pending({queueItem("t1"), queueItem("t2")});
    // One of two ready items is ticked, which puts the bulk checkbox in its mixed state, neither
    // empty nor checked.
    section.toggleSelection(QStringLiteral("t2"));
    EXPECT_TRUE(section.values().bulkMixed);
    section.approveSelected();
    section.approveSelected(); // a second press while it runs sends nothing
    EXPECT_EQ(h.calls("review:confirmTransactions"), 1u);
    // An internal server error carries no text fit for the user, so the toast falls back to its
    // general advice and shows neither the request id nor the error name.
    refuse("review:confirmTransactions", "[Request ID: 1] Server Error: InternalError");
    EXPECT_EQ(toast(), (Toast{"Nothing was approved", "Check the selection and try again.", true}));
    // Unlike a short count, a refusal keeps the selection, so the same approval can be pressed
    // again.
    EXPECT_EQ(state().selectedIds, std::set<std::string>{"t2"});
    EXPECT_FALSE(state().isApprovingSelection);
    EXPECT_EQ(shown().size(), 2u);
}

TEST_F(QueueSection, ConfirmingOneBusiesItsRowAloneThenHandsTheReceiptUp)
{
    ReviewQueueItem coffee = queueItem("t1");
    coffee.merchantName = "Blue Bottle";
    pending({coffee, queueItem("t2")});
    // The item came with cat_food suggested. Choosing another category makes it a row to be
    // confirmed by itself, so bulk selection passes over it.
    section.pickCategory(QStringLiteral("t1"), QStringLiteral("cat_fuel"));
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Fuel"));
    EXPECT_EQ(row("t1", "selection").toInt(), int(InboxQueueSectionModel::Selection::Spacer)) << "a chosen row is no longer ready";

    section.confirm(QStringLiteral("t1"));
    EXPECT_TRUE(row("t1", "isBusy").toBool());
    EXPECT_FALSE(row("t2", "isBusy").toBool());
    // No type is sent, because the row's type was not changed. A changed one adds a "type" field
    // to the same call.
    EXPECT_EQ(h.call("review:confirmTransaction")->args, R"({"transactionId":"t1","categoryId":"cat_fuel"})");
    reply("review:confirmTransaction", "null");
    ASSERT_EQ(receipts.size(), 1u);
    // The note says "recategorized" because the confirmed category differs from the suggested one,
    // and the receipt keeps the signed amount of the item.
    EXPECT_EQ(receipts[0], (InboxReceipt{"t1", InboxReceipt::Kind::Confirmed, "Blue Bottle", "recategorized to Fuel", -42.5}));
    EXPECT_EQ(toast(), (Toast{"Transaction confirmed", "Blue Bottle", false}));
    EXPECT_EQ(shown(), std::vector<std::string>{"t2"});
    EXPECT_FALSE(state().confirmingId);

    // The live list arrives again with t1 still in it, as it may when it was produced before the
    // confirmation. The hidden ids outlast the call, so the row does not come back.
    pending({coffee, queueItem("t2")});
    EXPECT_EQ(shown(), std::vector<std::string>{"t2"}) << "a confirmed item stays hidden while the visit lasts";
}

TEST_F(QueueSection, AFailedConfirmKeepsTheRowAndItsChoices)
{
    pending({queueItem("t1", 80)});
    // The inflow's suggestion belongs to its own type, so switching to a refund leaves the row
    // without a category. Confirm then stops at the toast, and the count of zero calls proves
    // nothing was sent.
    section.setType(QStringLiteral("t1"), QStringLiteral("Refund/Return"));
    section.confirm(QStringLiteral("t1"));
    EXPECT_EQ(toast(), (Toast{"Pick a category", "Choose a category before confirming this transaction.", true}));
    EXPECT_EQ(h.calls("review:confirmTransaction"), 0u);

    section.pickCategory(QStringLiteral("t1"), QStringLiteral("cat_fuel"));
    section.confirm(QStringLiteral("t1"));
    EXPECT_EQ(h.call("review:confirmTransaction")->args,
              R"({"transactionId":"t1","categoryId":"cat_fuel","type":"Refund/Return"})");
    // Taken while the call is in flight, with only the busy id cleared. Comparing the whole state
    // afterwards proves that the failure resets that id and leaves the type, the category and
    // everything else as chosen.
    const InboxQueueState before = [&] {
        InboxQueueState s = state();
        s.confirmingId.reset();
        return s;
    }();
    // This refusal carries a message meant for the user, so the toast shows it as the description
    // in place of a general text.
    refuseWith("review:confirmTransaction", "SOMETHING", "The month is closed.");
    EXPECT_EQ(toast(), (Toast{"Confirm failed", "The month is closed.", true}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(shown(), std::vector<std::string>{"t1"});
    EXPECT_TRUE(receipts.empty());
}

TEST_F(QueueSection, MarkingATransferClearsTheItemOrSaysWhyNot)
{
    pending({queueItem("t1"), queueItem("t2")});
    section.markTransfer(QStringLiteral("t1"));
    // A transfer mark uses the same busy id as a confirmation, so its row shows as busy in the
    // same way.
    EXPECT_EQ(state().confirmingId, "t1");
    EXPECT_EQ(h.call("transferMatch:markAsTransfer")->args, R"({"transactionId":"t1"})");
    reply("transferMatch:markAsTransfer", "null");
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].kind, InboxReceipt::Kind::Transfer);
    EXPECT_EQ(receipts[0].note, "matched as transfer · excluded from spending");
    EXPECT_EQ(toast(), (Toast{"Marked as transfer", "Excluded from spending and income.", false}));
    EXPECT_EQ(shown(), std::vector<std::string>{"t2"});

    section.markTransfer(QStringLiteral("t2"));
    // The "Uncaught Error: " prefix is taken off before the message reaches the toast. The failed
    // item stays listed and its busy id is cleared, while t1 from the earlier mark stays hidden.
    refuse("transferMatch:markAsTransfer", "Uncaught Error: Transaction not found");
    EXPECT_EQ(toast(), (Toast{"Couldn't mark as transfer", "Transaction not found", true}));
    EXPECT_FALSE(state().confirmingId);
    EXPECT_EQ(shown(), std::vector<std::string>{"t2"});
}

TEST_F(QueueSection, TheConfirmButtonFollowsTheEffectiveCategoryWhileThePillCannotNameIt)
{
    pending({queueItem("t1")});
    section.pickCategory(QStringLiteral("t1"), QStringLiteral("cat_old")); // inactive: not among the pill's options
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Choose category"));
    EXPECT_FALSE(row("t1", "pillHasCategory").toBool());
    EXPECT_EQ(row("t1", "pillAccessibleName").toString(), QStringLiteral("Choose a category"));
    // The button asks whether the row has an effective category id, not whether the pill found a
    // name for it. So the pill can invite a choice while confirming still works and sends cat_old.
    EXPECT_FALSE(row("t1", "confirmDisabled").toBool());
    section.confirm(QStringLiteral("t1"));
    EXPECT_EQ(h.call("review:confirmTransaction")->args, R"({"transactionId":"t1","categoryId":"cat_old"})");
}

TEST_F(QueueSection, AnInflowsTypeSwitchTakesTheSuggestionAwayAndBack)
{
    ReviewQueueItem pay = queueItem("t1", 2400, "cat_pay");
    // The "explicit_rule" source is what puts "Suggested by your rule" into the subtitle further
    // down.
    pay.categorizationDecision = records::TransactionCategorizationDecision{1, "explicit_rule", "suggested"};
    // The amount 0.004 is above zero, so t2 counts as an inflow and gets the type switch. It is
    // shown as $0.00, though, and is therefore not marked as positive.
    pending({pay, queueItem("t2", 0.004)});
    section.setWindowWidth(1024);
    EXPECT_TRUE(row("t1", "showsTypeSwitch").toBool());
    EXPECT_TRUE(row("t1", "isIncomeActive").toBool());
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Salary"));
    EXPECT_EQ(row("t1", "confirmLabel").toString(), QStringLiteral("Accept"));
    EXPECT_EQ(row("t1", "subtitle").toString(), QStringLiteral("Everyday Checking ···· 1234 · Suggested by your rule"));
    EXPECT_EQ(row("t1", "amountText").toString(), QStringLiteral("$2,400.00"));
    EXPECT_TRUE(row("t1", "amountIsPositive").toBool());
    EXPECT_TRUE(row("t2", "showsTypeSwitch").toBool());
    EXPECT_EQ(row("t2", "amountText").toString(), QStringLiteral("$0.00"));
    EXPECT_FALSE(row("t2", "amountIsPositive").toBool());

    // One change of type moves several roles at once: the suggestion goes, so the pill asks for a
    // category, the button is disabled and no longer says Accept, and the subtitle loses its rule
    // hint.
    section.setType(QStringLiteral("t1"), QStringLiteral("Refund/Return"));
    EXPECT_TRUE(row("t1", "isRefundActive").toBool());
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Choose category"));
    EXPECT_TRUE(row("t1", "confirmDisabled").toBool());
    EXPECT_EQ(row("t1", "confirmLabel").toString(), QStringLiteral("Confirm"));
    EXPECT_EQ(row("t1", "subtitle").toString(), QStringLiteral("Everyday Checking ···· 1234"));
    auto *picker = section.makePicker(QStringLiteral("t1"));
    ASSERT_TRUE(picker);
    QStringList offered;
    for (int i = 0; i < picker->rowCount(); ++i) {
        const QModelIndex at = picker->index(i);
        // The picker's list also holds rows of other kinds, so only category rows are collected.
        // For a refund these are the active spending categories: the salary category and the
        // inactive one are left out, and none is marked as suggested.
        if (at.data(transactions::CategoryPickerModel::KindRole).toInt() == int(transactions::CategoryPickerModel::Kind::Category)) {
            offered.push_back(at.data(transactions::CategoryPickerModel::CategoryIdRole).toString());
            EXPECT_FALSE(at.data(transactions::CategoryPickerModel::SuggestedRole).toBool());
        }
    }
    offered.sort();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("cat_food"), QStringLiteral("cat_fuel")}));

    // Choosing the item's own type again is stored as a choice but has the effect of none, so the
    // suggestion and the Accept label return.
    section.setType(QStringLiteral("t1"), QStringLiteral("Income"));
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Salary"));
    EXPECT_EQ(row("t1", "confirmLabel").toString(), QStringLiteral("Accept"));
}

TEST_F(QueueSection, ANewCategoryRequestPinsTheRowsLinesFirst)
{
    pending({queueItem("t1"), queueItem("t2")});
    std::vector<std::tuple<QString, int, QString>> asked;
    QObject::connect(&section, &InboxQueueSectionModel::newCategory,
                     [&](const QString &id, int line, const QString &prefill) { asked.emplace_back(id, line, prefill); });
    auto *picker = section.makePicker(QStringLiteral("t1"));
    // The search text becomes the prefilled name with its outer spaces trimmed and inner runs
    // reduced to one: "  Pet   care " gives "Pet care".
    picker->setSearch(QStringLiteral("  Pet   care "));
    picker->requestNewCategory();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(QStringLiteral("t1"), 0, QStringLiteral("Pet care")));
    ASSERT_TRUE(state().lineOverrides.count("t1"));
    EXPECT_EQ(state().lineOverrides.at("t1").front().categoryId, "cat_food");
    EXPECT_EQ(row("t1", "selection").toInt(), int(InboxQueueSectionModel::Selection::Spacer));

    // The page creates it: the row takes it on its line and as its own category.
    holder.applyCreatedCategory(QStringLiteral("t1"), 0, QStringLiteral("cat_new"));
    EXPECT_EQ(state().categoryOverrides.at("t1"), "cat_new");
}

TEST_F(QueueSection, TheSplitEditorWritesItsLinesIntoTheSharedState)
{
    pending({queueItem("t1", -45.5)});
    EXPECT_TRUE(row("t1", "splitEditor").value<QObject *>() == nullptr);
    section.toggleSplit(QStringLiteral("t1"));
    auto *editor = qobject_cast<InboxSplitEditorModel *>(row("t1", "splitEditor").value<QObject *>());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(row("t1", "splitOpen").toBool());
    editor->setAmount(0, QStringLiteral("20.00"));
    editor->addLine();
    editor->pickCategory(1, QStringLiteral("cat_fuel"));
    ASSERT_EQ(state().lineOverrides.at("t1").size(), 2u);
    EXPECT_EQ(state().lineOverrides.at("t1")[1].amount, "25.50");
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Split · 2 categories"));
    EXPECT_TRUE(editor->isBalanced());
    // Each edit went through the shared state and refreshed the row. The same editor object must
    // survive that, or the view would rebuild the fields under the user's cursor.
    EXPECT_EQ(row("t1", "splitEditor").value<QObject *>(), editor) << "the open row keeps its editor";

    // Closing only hides the editor. The pinned lines stay in the state, and the pill still counts
    // two categories from them.
    section.toggleSplit(QStringLiteral("t1"));
    EXPECT_FALSE(row("t1", "splitOpen").toBool());
    EXPECT_EQ(row("t1", "pillText").toString(), QStringLiteral("Split · 2 categories")) << "closed, the pill still sums the split";
}

} // namespace
} // namespace fenlark::inbox::testing
