// The add and edit debt forms over a real debt store on a fake client: what they send, what
// they refuse, the read-only balance, the cleared note, the payment history and a failed save.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/panels/page/DebtAddForm.h"
#include "features/debt/panels/page/DebtEditForm.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/store/DebtStore.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::debt {
namespace debtforms {

// Backend function names, used to look up calls and feeds on the fake client.
const char *kAdd = "debts:addDebt";
const char *kUpdate = "debts:updateDebt";
const char *kDetail = "debts:getDebtById";

records::BudgetAccount account(const char *id, const char *name, const char *type)
{
    records::BudgetAccount a;
    a.id = id;
    a.name = name;
    a.type = records::Spelled<records::AccountType>::read(type);
    return a;
}

// A debt with no linked account, so its balance is typed by hand. Its due day of 40 lies outside
// any month, which the edit form has to cope with.
DebtItem stored()
{
    DebtItem d;
    d.id = "d1";
    d.name = "Visa";
    d.type = DebtType::CreditCard;
    d.originalBalance = 2500.5;
    d.currentBalance = 1800;
    d.interestRate = 7;
    d.minimumPayment = 35;
    d.paymentDueDay = 40;
    d.notes = "Autopay on";
    return d;
}

// The harness is a base class, so the fake client exists before the store and outlives it. Forms
// are locals of the tests and hold a pointer to the store, so they are gone before it is.
class DebtFormsTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Starts the store before a test body runs, so that saves reach the fake client.
    DebtFormsTest()
    {
        store.start(h.facade.get());
        pump();
    }
    // The fixed date of March 15, 2025 supplies both defaults the tests expect: due day 15 and the
    // start date.
    std::unique_ptr<DebtAddForm> addForm()
    {
        return std::make_unique<DebtAddForm>(DebtAddForm::Dependencies{
            &store, {account("c1", "Everyday Card", "Credit Card"), account("l1", "Car Loan", "Loan")}, [this] { ++closes; },
            [] { return QDate(2025, 3, 15); }});
    }
    // On return the form's detail feed is live, which the history test needs in order to answer
    // it.
    std::unique_ptr<DebtEditForm> editForm(DebtItem debt = stored())
    {
        auto form = std::make_unique<DebtEditForm>(
            DebtEditForm::Dependencies{&store, std::move(debt), [this] { ++closes; }, [this](const DebtItem &) { ++payments; }});
        pump();
        return form;
    }

    DebtStore store;
    // Counts the requests to close from forms made by the two helpers, so a test can tell a
    // finished save from a refused one.
    int closes = 0;
    int payments = 0;
};

// The rate runs from 0 to 100 with both ends allowed, and a comma works as the decimal sign, so
// 19,99 is valid. Thousands separators, currency and percent signs, empty text and nan are
// refused, as is a balance that is missing or negative.
TEST_F(DebtFormsTest, TheFormNumbersAreCheckedTogether)
{
    struct Case
    {
        const char *original;
        std::optional<double> balance;
        const char *apr;
        const char *minimum;
        bool valid;
    };
    for (const Case &c : {Case{"0", 0.0, "0", "0", true}, Case{"2500", 100.0, "100", "35", true}, Case{"2500", 100.0, "19,99", "35", true},
                          Case{"2500", 100.0, "100.01", "35", false}, Case{"2500", 100.0, "-1", "35", false},
                          Case{"2500", 100.0, "19%", "35", false}, Case{"", 100.0, "5", "35", false},
                          Case{"2500", std::nullopt, "5", "35", false}, Case{"2500", -1.0, "5", "35", false},
                          Case{"1,234.56", 100.0, "5", "35", false}, Case{"$300", 100.0, "5", "35", false},
                          Case{"2500", 100.0, "nan", "35", false}})
        EXPECT_EQ(debtFormNumbersValid(c.original, c.balance, c.apr, c.minimum), c.valid) << c.original << " " << c.apr;
}

// Takes five accounts and three debts. c1 drops out because an active debt holds it and h1 because
// it is an asset; p1 stays, since its debt is inactive, and the third debt has no account and
// blocks nothing.
TEST_F(DebtFormsTest, ANewDebtLinksToNoAssetAndNoAccountThatHasAnActiveDebt)
{
    const std::vector<records::BudgetAccount> accounts = {account("c1", "Everyday Card", "Credit Card"), account("l1", "Car Loan", "Loan"),
                                                          account("h1", "Home", "Asset"), account("k1", "Checking", "Checking"),
                                                          account("p1", "Old Loan", "Loan")};
    DebtItem onCard = stored();
    onCard.accountId = "c1";
    DebtItem paidOff = stored();
    paidOff.accountId = "p1";
    paidOff.isActive = false;
    std::vector<std::string> ids;
    for (const auto &a : debtLinkableAccounts(accounts, {onCard, paidOff, stored()}))
        ids.push_back(a.id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"l1", "k1", "p1"}));
}

TEST_F(DebtFormsTest, AddingSendsTheTypedDebt)
{
    auto form = addForm();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // The model testers watch the three lists through all the edits below and abort on a broken
    // row or signal contract.
    for (auto *list : {form->accountOptions(), form->typeOptions(), form->dueDays()})
        testers.push_back(std::make_unique<QAbstractItemModelTester>(list, QAbstractItemModelTester::FailureReportingMode::Fatal));
    EXPECT_EQ(form->type(), "Credit Card");
    EXPECT_EQ(form->linkedAccountLabel(), "None");
    EXPECT_EQ(form->dueDayText(), "Day 15 of the month");
    form->setName("   ");
    // Every number is valid from here on, so the name alone decides whether the form can save.
    form->setCurrentBalance(1200.0);
    form->setOriginalBalanceText("2500");
    form->setInterestRateText("19,99");
    form->setMinimumPaymentText("0");
    EXPECT_FALSE(form->canSave()) << "a name of spaces";
    form->setName("  Everyday  ");
    EXPECT_TRUE(form->canSave());

    form->togglePicker(DebtPicker::Account);
    form->togglePicker(DebtPicker::Type);
    EXPECT_EQ(form->expanded(), DebtPicker::Type) << "one picker at a time";
    form->selectType("BNPL");
    // Choosing a value closes the picker, unlike picking a start date.
    EXPECT_EQ(form->expanded(), DebtPicker::None);
    form->selectAccount("l1");
    EXPECT_EQ(form->linkedAccountLabel(), "Car Loan (Loan)");
    // l1 is the second account given but sits at row 2, because the None choice takes row 0.
    EXPECT_TRUE(form->accountOptionModel().rows()[2].isSelected);
    form->selectDueDay(31);
    form->setStartDateKey("2024-11-30");
    form->setNotes("  \n ");
    form->save();
    pump();
    ASSERT_TRUE(h.call(kAdd));
    // The whole argument text is compared, so field order matters too. The name is trimmed, 19,99
    // goes out as 19.99, the blank note is left out, and the typed balance of 1200 is absent
    // because l1 is linked.
    EXPECT_EQ(h.call(kAdd)->args,
              R"({"name":"Everyday","type":"BNPL","originalBalance":2500,"interestRate":19.99,)"
              R"("minimumPayment":0,"paymentDueDay":31,"startDate":"2024-11-30","accountId":"l1"})")
        << "a linked debt's balance is its account's";
    // The refusal must leave the form open and filled in, so that the user can change a value and
    // save again, as the next steps do.
    refuseWith(kAdd, "INVALID_BALANCE", "balance must be between 0 and 1e9");
    EXPECT_FALSE(form->errorMessage().isEmpty());
    EXPECT_EQ(form->name(), "  Everyday  ") << "a failed save keeps every value";
    EXPECT_EQ(closes, 0);
    // An empty id stands for None. The balance typed before the link was made comes back into use.
    form->selectAccount("");
    form->save();
    pump();
    EXPECT_EQ(h.call(kAdd)->args.find("accountId"), std::string::npos) << "None again sends no link";
    EXPECT_NE(h.call(kAdd)->args.find(R"("currentBalance":1200)"), std::string::npos) << "and the typed balance, kept";
    // The form asks to close on the reply, not when the save is sent.
    reply(kAdd, R"("d9")");
    EXPECT_EQ(closes, 1);
}

TEST_F(DebtFormsTest, AnAccountPickedGivesTheNewDebtItsBalanceReadOnlyAndUnsent)
{
    // Every read takes a linked debt's balance from its account, so the form shows that one.
    struct Case
    {
        const char *type;
        const char *provider;
        double balance;
        const char *shown;
        const char *line;
        const char *icon;
    };
    // What is owed is a negative account balance, shown without its sign: -640 becomes $640.00.
    // The checking account's 90 is money held, so nothing is owed and it shows $0.00. The line
    // starts with the debt's type, BNPL, not the account's.
    for (const Case &c : {Case{"Credit Card", "", -640, "$640.00", "BNPL · Balance from Gap Card in Accounts", "link"},
                          Case{"Credit Card", "plaid", -310.5, "$310.50", "BNPL · Synced from Gap Card", "refresh-cw"},
                          Case{"Loan", "", -8400, "$8,400.00", "BNPL · Update the statement balance in Accounts", "landmark"},
                          Case{"Checking", "", 90, "$0.00", "BNPL · Balance from Gap Card in Accounts", "link"}}) {
        records::BudgetAccount linked = account("g1", "Gap Card", c.type);
        linked.currentBalance = c.balance;
        // An empty provider in the table means the field stays unset, so the account does not
        // count as synced.
        if (*c.provider)
            linked.syncProvider = c.provider;
        DebtAddForm form({&store, {linked}, [] {}, [] { return QDate(2025, 3, 15); }});
        form.setName("Gap");
        form.selectType("BNPL");
        form.setOriginalBalanceText("1000");
        form.setInterestRateText("0");
        form.setMinimumPaymentText("50");
        EXPECT_FALSE(form.isBalanceReadOnly());
        EXPECT_EQ(form.balanceSource(), "");
        EXPECT_FALSE(form.canSave()) << "without an account the balance is asked for";
        // An unknown id is ignored rather than stored, so a debt can't be linked to an account
        // outside the offered list.
        form.selectAccount("elsewhere");
        EXPECT_FALSE(form.hasLinkedAccount()) << "an account not offered";
        form.selectAccount("g1");
        EXPECT_TRUE(form.isBalanceReadOnly()) << c.type;
        EXPECT_EQ(form.linkedBalanceText(), QString::fromUtf8(c.shown)) << c.type;
        EXPECT_EQ(form.balanceSource(), QString::fromUtf8(c.line));
        EXPECT_EQ(form.balanceSourceIcon(), QString::fromLatin1(c.icon));
        EXPECT_TRUE(form.canSave()) << c.type << ": no balance to type";
        // An unlinked debt could not be saved with -5; here the value is neither checked nor sent.
        form.setCurrentBalance(-5.0);
        EXPECT_TRUE(form.canSave()) << c.type << ": a typed balance is not read";
        form.save();
        pump();
        ASSERT_TRUE(h.call(kAdd));
        EXPECT_EQ(h.call(kAdd)->args.find("currentBalance"), std::string::npos) << c.type;
        reply(kAdd, R"("d9")");
        form.selectAccount("");
        // Unlinking makes the field editable again, and the -5 typed above now blocks the save.
        EXPECT_FALSE(form.isBalanceReadOnly());
        EXPECT_FALSE(form.canSave()) << "None again asks for the balance";
    }
}

TEST_F(DebtFormsTest, TheStartDateRowOpensAnInlineCalendarThatStaysOpenWhileADayIsPicked)
{
    auto form = addForm();
    EXPECT_EQ(form->startDateText(), "Mar 15, 2025") << "today's, abbreviated";
    form->togglePicker(DebtPicker::Date);
    EXPECT_EQ(form->expanded(), DebtPicker::Date);
    form->setStartDateKey("2024-11-30");
    EXPECT_EQ(form->startDateText(), "Nov 30, 2024");
    EXPECT_EQ(form->expanded(), DebtPicker::Date) << "picking a day keeps the calendar open";
    // A key that names no real day leaves the last good date in place.
    form->setStartDateKey("2024-02-30");
    EXPECT_EQ(form->startDateKey(), "2024-11-30") << "no such day";
    form->togglePicker(DebtPicker::DueDay);
    EXPECT_EQ(form->expanded(), DebtPicker::DueDay) << "another picker closes the calendar";
    // The first toggle swaps the due day picker for the calendar, the second closes the calendar.
    form->togglePicker(DebtPicker::Date);
    form->togglePicker(DebtPicker::Date);
    EXPECT_EQ(form->expanded(), DebtPicker::None);
}

TEST_F(DebtFormsTest, AnAddWithoutABackendOrAsAViewerSendsNothing)
{
    // This store was never started, so it has no backend to send to. The save must end at once
    // with a message instead of leaving the form in its saving state.
    DebtStore unstarted;
    DebtAddForm form({&unstarted, {}, [] {}, {}});
    form.setName("Loan");
    form.setCurrentBalance(1.0);
    form.setOriginalBalanceText("1");
    form.setInterestRateText("1");
    form.setMinimumPaymentText("1");
    form.save();
    EXPECT_EQ(form.errorMessage(), "The debt store is not connected yet. Try again in a moment.");
    EXPECT_FALSE(form.isSaving());
    auto viewer = addForm();
    // A viewer's save is dropped before it reaches the backend.
    viewer->setCanEdit(false);
    viewer->save();
    pump();
    EXPECT_EQ(h.calls(kAdd), 0u);
}

TEST_F(DebtFormsTest, EditingPrefillsAndSendsAClearedNote)
{
    auto form = editForm();
    // Amounts are filled in with two decimals, while a whole rate is shown without any.
    EXPECT_EQ(form->originalBalanceText(), "2500.50");
    EXPECT_EQ(form->interestRateText(), "7");
    EXPECT_EQ(form->dueDayText(), "Day 31 of the month") << "40 is clamped";
    EXPECT_EQ(form->balanceSource(), QString::fromUtf8("Credit Card · Manual balance"));
    form->setNotes("   ");
    form->save();
    pump();
    ASSERT_TRUE(h.call(kUpdate));
    // An emptied note goes out as an empty string, because leaving the field out would not tell
    // the backend to clear it. The type is unchanged and not sent, and the stored due day of 40 is
    // sent as the clamped 31.
    EXPECT_EQ(h.call(kUpdate)->args, R"({"debtId":"d1","originalBalance":2500.5,"currentBalance":1800,"interestRate":7,)"
                                     R"("minimumPayment":35,"paymentDueDay":31,"notes":""})")
        << "the stored note is cleared, not kept";
    reply(kUpdate, R"("ok")");
    EXPECT_EQ(closes, 1);

    // With no stored note there is nothing to clear, so the field is left out altogether. Changing
    // the type here also shows that a changed type is sent.
    DebtItem bare = stored();
    bare.notes.reset();
    auto noNote = editForm(bare);
    noNote->selectType("Mortgage");
    noNote->save();
    pump();
    EXPECT_EQ(h.call(kUpdate)->args.find("notes"), std::string::npos) << "no note before, none after";
    EXPECT_NE(h.call(kUpdate)->args.find(R"("type":"Mortgage")"), std::string::npos);
}

TEST_F(DebtFormsTest, ALinkedBalanceIsReadOnlyAndNeverSent)
{
    // Every read takes a linked debt's balance from its account, so none is offered or sent.
    struct Case
    {
        const char *type;
        bool syncs;
        const char *line;
        const char *icon;
    };
    // The first row's account syncs itself, a loan points to its statement balance, and the other
    // kinds fall back to the plain line. Each line starts with the debt's own type, Credit Card,
    // even when the account is a loan or a checking account.
    for (const Case &c : {Case{"Credit Card", true, "Credit Card · Synced from Sapphire", "refresh-cw"},
                          Case{"Loan", false, "Credit Card · Update the statement balance in Accounts", "landmark"},
                          Case{"Credit Card", false, "Credit Card · Balance from Sapphire in Accounts", "link"},
                          Case{"Checking", false, "Credit Card · Balance from Sapphire in Accounts", "link"}}) {
        DebtItem debt = stored();
        debt.accountId = "a1";
        // The context must exist before its fields are set, since linkedAccount is optional.
        debt.linkedAccount = DebtLinkedAccountContext{};
        debt.linkedAccount->name = "Sapphire";
        debt.linkedAccount->type = records::Spelled<records::AccountType>::read(c.type);
        debt.linkedAccount->balanceAutoSyncs = c.syncs;
        auto form = editForm(debt);
        EXPECT_TRUE(form->isBalanceReadOnly()) << c.type;
        EXPECT_EQ(form->balanceSource(), QString::fromUtf8(c.line));
        EXPECT_EQ(form->balanceSourceIcon(), QString::fromLatin1(c.icon));
        EXPECT_FALSE(form->showsType()) << "a debt on an account keeps its kind";
        // An empty variant clears the balance. The form can still be saved, because a linked
        // debt's balance comes from its account.
        form->setCurrentBalance(QVariant());
        EXPECT_TRUE(form->canSave()) << c.type;
        EXPECT_FALSE(form->showsBalanceHint());
        form->save();
        pump();
        ASSERT_TRUE(h.call(kUpdate));
        EXPECT_EQ(h.call(kUpdate)->args.find("currentBalance"), std::string::npos) << c.type;
        // The quotes in the search text make it match the field name itself and not a word inside
        // some value.
        EXPECT_EQ(h.call(kUpdate)->args.find("\"type\""), std::string::npos);
        reply(kUpdate, R"("ok")");
    }
}

TEST_F(DebtFormsTest, TheHistoryShowsFivePaymentsWithTheirSplit)
{
    auto form = editForm();
    QAbstractItemModelTester tester(form->payments(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Until the feed answers, the form has the debt it was given but no payment history.
    EXPECT_FALSE(form->hasDetail());
    ASSERT_TRUE(h.live(kDetail));
    std::string recorded;
    // Builds seven payments that differ in two places: the first alone has an allocation source
    // and a fee, and the second has its date written with slashes.
    for (int i = 1; i <= 7; ++i)
        recorded += std::string(i > 1 ? "," : "") + R"({"_id":"p)" + std::to_string(i) + R"(","amount":100,"principalPaid":80,)"
                    R"("interestPaid":20,"date":")" + (i == 2 ? "03/05/2025" : "2025-03-05") + "\"" +
                    (i == 1 ? R"(,"allocationSource":"statement","feesPaid":1})" : "}");
    h.live(kDetail)->answer(R"({"debt":{"_id":"d1","name":"Visa","type":"Credit Card","originalBalance":1,"currentBalance":1,"interestRate":7,)"
                            R"("minimumPayment":35,"isActive":true,"startDate":"2024-01-01"},"payments":[)" + recorded + R"(],"totalPaid":700,"totalInterestPaid":140})");
    pump();
    ASSERT_TRUE(form->hasDetail());
    EXPECT_EQ(form->paymentCountText(), "7 payments");
    const auto &rows = form->paymentModel().rows();
    // The count above covers all seven payments while the list stops at five. The assert also
    // guards the row lookups that follow.
    ASSERT_EQ(rows.size(), 5u);
    // Escrow is missing from the answer and shows as $0.00.
    EXPECT_EQ(rows[0].breakdown, QString::fromUtf8("Principal $80.00 · Interest $20.00 · Escrow $0.00 · Fees $1.00"));
    EXPECT_EQ(rows[1].dateText, "03/05/2025") << "a date that does not read is shown as it is";
    // This payment has principal and interest amounts too, but no allocation source, so its split
    // is not shown.
    EXPECT_EQ(rows[2].breakdown, "Payment breakdown not provided");
    EXPECT_EQ(rows[2].dateText, "Mar 5, 2025");
    // The form hands this over to its callback, counted here, and does not open the panel itself.
    form->openRecordPayment();
    EXPECT_EQ(payments, 1);
}

} // namespace debtforms
} // namespace fenlark::debt
