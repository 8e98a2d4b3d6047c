// The plan settings sheet over a real debt store on a fake client: the saved plan applied once,
// the extra payment read and refused, the newest pricing alone landing, the save and the panel
// closed only while it is still shown; and the target month picker.
#include "../../backend/facade/StoreHarness.h"

#include "features/debt/panels/page/DebtPanelForms.h"
#include "features/debt/panels/page/DebtPlanSettingsForm.h"
#include "features/debt/store/DebtStore.h"
#include "shell/RouteKind.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::debt {
namespace plansettings {

// Endpoint names as the fake client sees them. They must match the store's strings exactly,
// because the harness finds calls, subscriptions and replies by name.
const char *kStrategy = "debts:getPayoffStrategy";
const char *kSimulation = "debts:getDebtPayoffSimulation";
const char *kPrice = "debtPlan:getRecommendedPlan";
const char *kSave = "debts:savePayoffStrategy";

// The form and the month picker take their clock as a function, so every expectation below is
// fixed to mid-March 2025: January and February 2025 have passed, and March can still be picked.
QDate today() { return QDate(2025, 3, 15); }

// A pricing reply with only the target date, the verdict and the note. It has no debt-free month
// and no too-soon flag, so the form shows the note word for word. The note is pasted in unescaped
// and must hold no quote or backslash.
std::string previewJson(const char *note, bool achievable = true)
{
    return std::string(R"({"target":{"targetPayoffDate":"2027-01-01","achievable":)") + (achievable ? "true" : "false") +
           R"(,"note":")" + note + R"("}})";
}

// The store is a member and the harness a base class, so the store is destroyed first, while the
// fake backend it was started on still exists. Forms are locals of the tests and go before both.
class DebtPlanSettingsFormTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    DebtPlanSettingsFormTest()
    {
        // The store is started and settled before a form exists, so whatever a test sends later
        // reaches a form that is already listening.
        store.start(h.facade.get());
        pump();
    }
    std::unique_ptr<DebtPlanSettingsForm> makeForm()
    {
        // Closing is only counted here. A test can then tell a save that closed the sheet once
        // from one that closed it twice or not at all.
        auto made = std::make_unique<DebtPlanSettingsForm>(
            DebtPlanSettingsForm::Dependencies{&store, [this] { ++closes; }, {}, today});
        // With Fatal reporting, a wrong row signal or index from the assumptions model aborts the
        // run at once, even in tests that never look at that model.
        tester = std::make_unique<QAbstractItemModelTester>(made->assumptions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        pump();
        return made;
    }
    // Counts a pricing whether it was sent as a call or as a query, so a total of 0 really means
    // that none went out.
    std::size_t pricings() const { return h.calls(kPrice) + queries(kPrice); }

    DebtStore store;
    int closes = 0;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The form exists before the saved plan arrives, so the test sees the defaults first, then the
// plan landing, then a second plan that must change nothing.
TEST_F(DebtPlanSettingsFormTest, TheSavedPlanLandsOnceAndIsSimulatedAndPriced)
{
    auto form = makeForm();
    EXPECT_EQ(form->monthlyExtraText(), "0");
    EXPECT_EQ(queries(kSimulation), 0u) << "no saved plan: nothing runs";
    // 150.5 lands as "150.50" because a fraction is written with two decimals. The saved target
    // date fills the picker and starts a pricing by itself, with no month picked by hand.
    send(kStrategy, R"({"_id":"s","strategy":"snowball","monthlyExtraPayment":150.5,"targetPayoffDate":"2027-01-01"})");
    EXPECT_EQ(form->strategy(), DebtPlanSettingsForm::Strategy::Snowball);
    EXPECT_EQ(form->monthlyExtraText(), "150.50");
    EXPECT_EQ(form->targetMonth()->selection(), QDate(2027, 1, 1));
    EXPECT_TRUE(form->isPricingTarget());
    ASSERT_TRUE(h.live(kPrice));
    EXPECT_EQ(h.live(kPrice)->args, R"({"strategy":"snowball","monthlyExtraPayment":150.5,"targetPayoffDate":"2027-01-01"})");

    // The extra was edited by hand but the strategy was not. Snowball surviving the second plan
    // therefore shows that the whole later plan is ignored, not just the fields the user has
    // touched.
    form->setMonthlyExtraText("80");
    send(kStrategy, R"({"_id":"s","strategy":"avalanche","monthlyExtraPayment":10})");
    EXPECT_EQ(form->monthlyExtraText(), "80") << "a later saved plan leaves the form alone";
    EXPECT_EQ(form->strategy(), DebtPlanSettingsForm::Strategy::Snowball);
}

// One form goes through all the cases, so each also shows that an error from the case before does
// not stick. The message depends on the text as typed and is there before the field loses focus.
TEST_F(DebtPlanSettingsFormTest, TheExtraPaymentIsReadOrRefused)
{
    auto form = makeForm();
    struct Case
    {
        const char *typed;
        const char *after; // the text once the field lost focus
        bool refused;
    };
    // A comma is read as the decimal point, so "12,5" is 12.5, while "1,234.50" holds both marks
    // and is refused. Blank counts as 0. Refused text stays as typed so that it can be corrected.
    for (const Case &c : {Case{"12,5", "12.50", false}, Case{" 80 ", "80", false}, Case{"150.5", "150.50", false},
                          Case{"", "0", false}, Case{"1,234.50", "1,234.50", true}, Case{"-20", "-20", true},
                          Case{"abc", "abc", true}, Case{"inf", "inf", true}}) {
        form->setMonthlyExtraText(QString::fromUtf8(c.typed));
        EXPECT_EQ(form->extraMessage().isEmpty(), !c.refused) << c.typed;
        form->commitMonthlyExtra();
        EXPECT_EQ(form->monthlyExtraText(), QString::fromUtf8(c.after)) << c.typed;
    }
    // A refused extra is neither simulated, priced nor saved.
    const std::size_t simulations = queries(kSimulation);
    // Setting the selection from code does not notify the form, so this alone starts no pricing.
    // It supplies a valid month, which leaves the unreadable extra as the reason nothing is sent
    // below.
    form->targetMonth()->setSelection(QDate(2027, 1, 1));
    form->setMonthlyExtraText("abc");
    // A change of strategy is what would normally simulate and price again, so the unchanged
    // counts after it show that the refused extra holds both back.
    form->selectStrategy(DebtPlanSettingsForm::Strategy::Snowball);
    form->save();
    pump();
    EXPECT_EQ(queries(kSimulation), simulations);
    EXPECT_EQ(pricings(), 0u);
    EXPECT_EQ(h.calls(kSave), 0u);
    EXPECT_FALSE(form->isSaving());
}

// Replies are answered out of order on purpose. Each one must be matched to the request that is
// still wanted, or a slow answer for an old month would be shown under the new one.
TEST_F(DebtPlanSettingsFormTest, OnlyTheNewestPricingLands)
{
    auto form = makeForm();
    auto *month = form->targetMonth();
    // The picker opens on 2025 and one step forward shows 2026, so index 0 is January 2026.
    // Picking closes it; the next toggle reopens it on 2026, where index 5 is June.
    month->toggle();
    month->forward();
    month->pick(0); // Jan 2026
    pump();
    // The first request is held here because the harness hands out the newest one once June has
    // been picked.
    const auto first = h.live(kPrice);
    ASSERT_TRUE(first);
    month->toggle();
    month->pick(5); // Jun 2026
    pump();
    EXPECT_TRUE(form->isPricingTarget());
    first->answer(previewJson("First"));
    pump();
    EXPECT_TRUE(form->isPricingTarget()) << "an overtaken reply is dropped";
    EXPECT_FALSE(form->targetPreview());
    // A server error without text falls back to a general message, so the user never faces an
    // empty error.
    h.live(kPrice)->fail(realtime::ClientError::serverError(""));
    pump();
    EXPECT_EQ(form->errorMessage(), "Try again.");
    // A form without a saved plan already stands on Avalanche. Choosing it again still prices the
    // month, which makes it a way to retry after the failure.
    form->selectStrategy(DebtPlanSettingsForm::Strategy::Avalanche);
    pump();
    h.live(kPrice)->answer(previewJson("Pay $120 more.", false));
    pump();
    EXPECT_EQ(form->targetStatus(), "Pay $120 more.");
    EXPECT_TRUE(form->targetStatusWarns());
    EXPECT_TRUE(form->errorMessage().isEmpty()) << "a good pricing clears the error";

    // Clearing the month before a reply: the hint, and the late reply ignored.
    form->selectStrategy(DebtPlanSettingsForm::Strategy::Snowball);
    pump();
    // Taken before the month is cleared, so that the reply can still be delivered when nobody
    // waits for it any more.
    const auto late = h.live(kPrice);
    month->toggle();
    month->clear();
    // Checked without a pump in between: clearing the month ends the pricing state at once and
    // does not wait for the reply.
    EXPECT_FALSE(form->isPricingTarget());
    late->answer(previewJson("Late"));
    pump();
    EXPECT_EQ(form->targetStatus(), QString::fromUtf8("Optional — choose a month and we’ll price it out before you save."));
}

// Saving straight after typing, with no loss of focus, must tidy the text by itself. The number
// sent and the text left in the field then agree: 12.5 and "12.50".
TEST_F(DebtPlanSettingsFormTest, SavingNormalisesFirstAndClosesOnSuccess)
{
    auto form = makeForm();
    form->setMonthlyExtraText(" 12,5 ");
    form->save();
    pump();
    ASSERT_TRUE(h.call(kSave));
    // With no month chosen, the target date is sent as an empty text and the key is not left out.
    EXPECT_EQ(h.call(kSave)->args, R"({"strategy":"avalanche","monthlyExtraPayment":12.5,"targetPayoffDate":""})");
    EXPECT_EQ(form->monthlyExtraText(), "12.50");
    EXPECT_TRUE(form->isSaving());
    // A refusal ends the saving state, shows an error and keeps the sheet open, so the same form
    // can be saved again below.
    refuseWith(kSave, "INVALID_STRATEGY", "strategy must be avalanche or snowball");
    EXPECT_FALSE(form->isSaving());
    EXPECT_FALSE(form->errorMessage().isEmpty());
    EXPECT_EQ(closes, 0);
    form->save();
    pump();
    reply(kSave, R"("ok")");
    EXPECT_EQ(closes, 1);

    // The count stays at 2, the refused save and the good one. Save itself checks the right to
    // edit, so a disabled button is not the only guard.
    form->setCanEdit(false);
    form->save();
    pump();
    EXPECT_EQ(h.calls(kSave), 2u) << "a viewer saves nothing";
}

// Card sends neither a missing-fields list nor a due day, so the form works out the missing due
// day itself; its estimated rate comes from the older flag. Loan sends an empty list and a due day
// and gets no row.
TEST_F(DebtPlanSettingsFormTest, AssumptionsAndTheMinimumWarning)
{
    auto form = makeForm();
    send("debts:getDebts",
         R"([{"_id":"a","name":"Card","type":"Credit Card","originalBalance":1,"currentBalance":900,"interestRate":5,)"
         R"("hasEstimatedRate":true,"minimumPayment":25,"isActive":true,"startDate":"2024-01-01","totalPaid":0,)"
         R"("remainingPrincipal":0,"progressPercent":0,"estimatedPayoffMonths":1},)"
         R"({"_id":"b","name":"Loan","type":"Auto Loan","originalBalance":1,"currentBalance":90,"interestRate":5,)"
         R"("minimumPayment":25,"paymentDueDay":3,"missingFields":[],"isActive":true,"startDate":"2024-01-01",)"
         R"("totalPaid":0,"remainingPrincipal":0,"progressPercent":0,"estimatedPayoffMonths":1}])");
    ASSERT_EQ(form->assumptionModel().rows().size(), 1u) << "an empty list sent replaces the due-day fallback";
    const DebtAssumptionRow &row = form->assumptionModel().rows()[0];
    EXPECT_EQ(row.missing, QStringList{"Missing payment due day"});
    EXPECT_EQ(row.estimated, QStringList{"Estimated interest rate"});
    EXPECT_FALSE(form->showsWarning());
    // An interest of 0.001 would be printed as $0.00, so the card depends on the raw amount and
    // not on the rounded text.
    send("debts:getDebtSummary", R"({"totalDebt":990,"totalMinimumPayments":50,"weightedAverageAPR":5,)"
                                 R"("totalInterestIfMinimums":0.001,"activeDebtCount":2,"estimatedPayoffMonths":999})");
    EXPECT_TRUE(form->showsWarning()) << "any interest shows the card";
}

// The closer remembers the route shown when it was made, so it has to be taken while its own panel
// is up. A save that finishes late can then not close whatever the user opened next.
TEST(DebtPanelFormsTest, ALateCloseClosesOnlyItsOwnPanel)
{
    shell::RouteKinds kinds;
    const shell::RouteKindId plan = kinds.add({.name = QStringLiteral("debtPlanSettings"), .idPrefix = QStringLiteral("plan")});
    const shell::RouteKindId other = kinds.add({.name = QStringLiteral("other"), .idPrefix = QStringLiteral("other")});
    shell::SlideOverPresenter presenter;
    presenter.present(shell::SlideOverRoute::fixed(plan));
    const auto close = closerOfCurrentRoute(&presenter);
    presenter.present(shell::SlideOverRoute::fixed(other));
    close();
    EXPECT_TRUE(presenter.hasRoute()) << "another panel opened since stays";
    // A fresh presentation of the same fixed route is closed by the old closer: it goes by the
    // route's identity, not by the one occasion on which it was shown.
    presenter.present(shell::SlideOverRoute::fixed(plan));
    close();
    EXPECT_FALSE(presenter.hasRoute());
}

// Walks one picker through its states in order: nothing chosen, a month picked, the year pages, a
// target already passed, and cleared. Later steps rely on the picker being left open or closed by
// the earlier ones.
TEST(DebtTargetMonthModelTest, OpensOnTheSelectionsYearWithPastMonthsOff)
{
    DebtTargetMonthModel field(today);
    QAbstractItemModelTester tester(field.cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(field.rowText(), "Choose month");
    EXPECT_EQ(field.footerText(), "No target selected");
    field.toggle();
    EXPECT_EQ(field.displayYear(), 2025);
    EXPECT_FALSE(field.canGoBack());
    // Month cells are counted from 0, so index 1 is February and index 2 is March.
    EXPECT_FALSE(field.cellModel().rows()[1].isEnabled) << "February has passed";
    EXPECT_TRUE(field.cellModel().rows()[2].isEnabled) << "this month may be picked";
    EXPECT_EQ(field.cellModel().rows()[2].label, "MAR");

    int changes = 0;
    // The listener is added before the first pick and its count runs to the end of the test, where
    // it shows which actions notify and which stay silent.
    field.onSelectionChange([&] { ++changes; });
    field.pick(1);
    EXPECT_EQ(changes, 0) << "a disabled month picks nothing";
    field.pick(11);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(field.isExpanded());
    EXPECT_EQ(field.rowText(), "December 2025");

    // A selection five and fourteen years on: the year page starts five years before, not before now.
    struct Case
    {
        int year;
        int pageStart;
        int pageAfterBack;
    };
    // The page starts at the selected year less five, but not before 2025. 2030 gives 2025, and
    // back has nowhere to go. 2039 gives 2034; a page of twelve back would be 2022, so it stops at
    // 2025.
    for (const Case &c : {Case{2030, 2025, 2025}, Case{2039, 2034, 2025}}) {
        field.setSelection(QDate(c.year, 6, 1));
        field.toggle();
        field.toggleYearMode();
        EXPECT_EQ(field.yearPageStart(), c.pageStart) << c.year;
        EXPECT_EQ(field.title(), QString::fromUtf8("%1–%2").arg(c.pageStart).arg(c.pageStart + 11));
        const auto &selected = field.cellModel().rows()[std::size_t(c.year - c.pageStart)];
        EXPECT_TRUE(selected.isSelected && selected.isHighlighted);
        field.back();
        EXPECT_EQ(field.yearPageStart(), c.pageAfterBack);
        // While years are shown, an index counts years from the start of the page, so 0 is 2025.
        // This only changes the year on display; the selection stays and the picker remains open.
        field.pick(0);
        EXPECT_FALSE(field.selectingYear()) << "a year shows its months";
        EXPECT_EQ(field.displayYear(), c.pageAfterBack);
        // Closes the picker, so that the toggle at the start of the next round opens it again.
        field.toggle();
    }
    // A passed target opens on its year with every month on; back stays off.
    field.setSelection(QDate(2023, 4, 1));
    field.toggle();
    EXPECT_EQ(field.displayYear(), 2023);
    EXPECT_FALSE(field.canGoBack());
    // Months before today are normally off, but a year that lies wholly in the past would then
    // have nothing to pick and could not show its own target as a live choice.
    for (const DebtMonthCell &cell : field.cellModel().rows())
        EXPECT_TRUE(cell.isEnabled);
    field.clear();
    EXPECT_FALSE(field.hasSelection());
    // Only the pick of December and the clear were reported. Selections set from code and years
    // picked on the way are silent.
    EXPECT_EQ(changes, 2);
}

} // namespace plansettings
} // namespace fenlark::debt
