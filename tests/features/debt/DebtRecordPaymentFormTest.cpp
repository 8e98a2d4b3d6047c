// The record-payment form over a real debt store on a fake client: the amount's guard, the
// minimum in cents, the parts sent only with the breakdown (a typed part that is no amount
// refused, blank parts 0), the three balance notes and a failed save that keeps everything.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/panels/page/DebtRecordPaymentForm.h"
#include "features/debt/store/DebtStore.h"

#include <gtest/gtest.h>

namespace fenlark::debt {
namespace recordpayment {

const char *kRecord = "debts:recordDebtPayment";

// The default minimum has a third decimal, so rounding to cents is visible: 35.678 becomes 35.68.
// No account is linked, which makes this a debt whose balance is kept by hand.
DebtItem debt(double minimum = 35.678)
{
    DebtItem d;
    d.id = "d1";
    d.name = "Sapphire";
    d.minimumPayment = minimum;
    return d;
}

// Successful saves are seen only through the close count, and the fake client is shared by every
// form of a test. Call counts therefore add up across forms and are compared with a count taken
// just before.
class DebtRecordPaymentFormTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    DebtRecordPaymentFormTest()
    {
        store.start(h.facade.get());
        pump();
    }
    std::unique_ptr<DebtRecordPaymentForm> makeForm(DebtItem item = debt())
    {
        // The form gets its own copy of the debt and a fixed clock, so the payment date starts as
        // 2025-03-15 in every test.
        return std::make_unique<DebtRecordPaymentForm>(DebtRecordPaymentForm::Dependencies{
            &store, std::move(item), [this] { ++closes; }, [] { return QDate(2025, 3, 15); }});
    }

    DebtStore store;
    int closes = 0;
};

// No amount and an amount of 0 are different states, but neither can be saved.
TEST_F(DebtRecordPaymentFormTest, TheAmountGuardsTheSaveAndTheMinimumIsInCents)
{
    auto form = makeForm();
    EXPECT_EQ(form->title(), "Payment to Sapphire");
    EXPECT_FALSE(form->canSave());
    EXPECT_EQ(form->dateKey(), "2025-03-15");
    // Called although saving is not offered: save checks the amount again and explains what is
    // wrong.
    form->save();
    EXPECT_EQ(form->errorMessage(), "Enter a valid payment amount.");
    EXPECT_EQ(form->payMinimumText(), "Pay minimum ($35.68)");
    // The button fills in the rounded 35.68, the same figure its label shows, and not the raw
    // 35.678 of the debt.
    form->payMinimum();
    EXPECT_EQ(form->amount(), 35.68);
    EXPECT_TRUE(form->canSave());

    auto zero = makeForm(debt(0));
    // A minimum of 0 is filled in as a real 0, which is still not a payment. An empty QVariant, as
    // a cleared field gives, takes the amount away altogether.
    zero->payMinimum();
    EXPECT_EQ(zero->amount(), 0.0);
    EXPECT_FALSE(zero->canSave());
    zero->setAmount(QVariant());
    EXPECT_FALSE(zero->amount());
}

// The first form has a principal typed in but the breakdown closed, so that text is neither
// checked nor sent. The forms after it open the breakdown, where each part is either a number or a
// reason to refuse.
TEST_F(DebtRecordPaymentFormTest, PartsGoOnlyWithTheBreakdownAndATypedPartMustRead)
{
    auto form = makeForm();
    form->setAmount(400.0);
    form->setPrincipalText("300");
    form->setDateKey("2025-03-05");
    form->save();
    pump();
    ASSERT_TRUE(h.call(kRecord));
    EXPECT_EQ(h.call(kRecord)->args, R"({"debtId":"d1","amount":400,"date":"2025-03-05"})") << "no breakdown, no parts";
    reply(kRecord, R"("ok")");
    EXPECT_EQ(closes, 1);

    struct Case
    {
        const char *principal;
        const char *interest;
        const char *escrow;
        const char *fees;
        const char *sent; // nullptr: refused, naming the part
        const char *message;
    };
    // Blank parts go out as 0 and are not left out. The parts are not added up against the amount:
    // 900 in fees is sent with a payment of 400. Each refused row has one bad part, so the message
    // must name that very field.
    const std::vector<Case> cases = {
        {"", "", "", "", R"("escrowPaid":0,"feesPaid":0,"interestPaid":0,"principalPaid":0)", ""},
        {"1,5", " 12.50 ", "0", "900", R"("escrowPaid":0,"feesPaid":900,"interestPaid":12.5,"principalPaid":1.5)", ""},
        {"1,234.56", "", "", "", nullptr, "Principal must be an amount of 0 or more, such as 12.50."},
        {"", "abc", "", "", nullptr, "Interest must be an amount of 0 or more, such as 12.50."},
        {"", "", "-5", "", nullptr, "Escrow must be an amount of 0 or more, such as 12.50."},
        {"", "", "", "inf", nullptr, "Fees must be an amount of 0 or more, such as 12.50."},
    };
    for (const Case &c : cases) {
        // A new form for each row, because the forms that did send are still waiting for a reply
        // that never comes.
        auto split = makeForm();
        split->setAmount(400.0);
        split->setShowAllocation(true);
        split->setPrincipalText(c.principal);
        split->setInterestText(c.interest);
        split->setEscrowText(c.escrow);
        split->setFeesText(c.fees);
        const std::size_t before = h.calls(kRecord);
        split->save();
        pump();
        if (c.sent) {
            // Stops the test if nothing new was sent; otherwise the next line would compare the
            // arguments of an earlier call.
            ASSERT_EQ(h.calls(kRecord), before + 1) << c.principal;
            EXPECT_EQ(h.call(kRecord)->args, std::string(R"({"debtId":"d1","amount":400,"date":"2025-03-15",)") + c.sent + "}");
        } else {
            EXPECT_EQ(h.calls(kRecord), before) << "refused: " << c.message;
            EXPECT_EQ(split->errorMessage(), QString::fromUtf8(c.message));
            EXPECT_FALSE(split->isSaving());
        }
    }
}

// After a refusal the user must be able to try again without typing anything twice, so the amount
// and the parts stay and the form is not closed.
TEST_F(DebtRecordPaymentFormTest, AFailedSaveKeepsEverythingAndTheNoteFollowsTheAccount)
{
    auto form = makeForm();
    form->setAmount(50.0);
    form->setShowAllocation(true);
    form->setFeesText("2");
    form->save();
    pump();
    refuse(kRecord, "");
    EXPECT_EQ(form->errorMessage(), "Try again.");
    EXPECT_EQ(form->amount(), 50.0);
    EXPECT_EQ(form->feesText(), "2");
    EXPECT_EQ(closes, 0);

    // The amount of 50 is still valid here, so the missing right to edit is the only thing that
    // blocks the save.
    form->setCanEdit(false);
    EXPECT_FALSE(form->canSave());

    // The note says what the backend does with the payment; a card kept by hand on its account
    // moves only with a row on that account, so the form offers no save for it.
    struct Note
    {
        std::optional<DebtLinkedAccountContext> account;
        const char *starts;
        bool canLog;
    };
    // A loan gets the same note whether or not its balance syncs by itself. For a credit card the
    // sync decides: a synced one can be logged, a manual one names its account and blocks the
    // save.
    DebtLinkedAccountContext loan;
    loan.type = records::AccountType::Loan;
    loan.balanceAutoSyncs = true;
    DebtLinkedAccountContext manualLoan;
    manualLoan.type = records::AccountType::Loan;
    DebtLinkedAccountContext card;
    card.type = records::AccountType::CreditCard;
    card.balanceAutoSyncs = true;
    DebtLinkedAccountContext manual;
    manual.type = records::AccountType::CreditCard;
    manual.name = "Cashback Card";
    for (const Note &n : {Note{loan, "This logs the payment in history. Your loan balance", true},
                          Note{manualLoan, "This logs the payment in history. Your loan balance", true},
                          Note{card, "This logs the payment in history. Your connected account", true},
                          Note{manual, "This debt's balance comes from Cashback Card: record the payment there as a transfer", false},
                          Note{std::nullopt, "This reduces the manual balance", true}}) {
        DebtItem item = debt();
        item.linkedAccount = n.account;
        auto noted = makeForm(item);
        EXPECT_TRUE(noted->balanceNote().startsWith(QString::fromUtf8(n.starts))) << noted->balanceNote().toStdString();
        noted->setAmount(40.0);
        EXPECT_EQ(noted->canSave(), n.canLog) << n.starts;
        const std::size_t before = h.calls(kRecord);
        // Save is called even where it is not offered, to show that the form itself sends nothing
        // for the manual card.
        noted->save();
        pump();
        EXPECT_EQ(h.calls(kRecord), before + (n.canLog ? 1 : 0)) << n.starts;
    }
}

// The picker closes only by its own toggle, so a user can try several days in a row.
TEST_F(DebtRecordPaymentFormTest, TheDateRowOpensAnInlineCalendarThatStaysOpenWhileADayIsPicked)
{
    auto form = makeForm();
    EXPECT_EQ(form->expanded(), DebtPicker::None);
    EXPECT_EQ(form->dateText(), "Mar 15, 2025");
    form->toggleDatePicker();
    EXPECT_EQ(form->expanded(), DebtPicker::Date);
    form->setDateKey("2025-03-05");
    EXPECT_EQ(form->dateKey(), "2025-03-05");
    EXPECT_EQ(form->expanded(), DebtPicker::Date) << "picking a day keeps the calendar open";
    // February 30 has the right shape but is no real day; the date picked before is kept and the
    // field is not emptied.
    form->setDateKey("2025-02-30");
    EXPECT_EQ(form->dateKey(), "2025-03-05") << "no such day";
    form->toggleDatePicker();
    EXPECT_EQ(form->expanded(), DebtPicker::None);
}

} // namespace recordpayment
} // namespace fenlark::debt
