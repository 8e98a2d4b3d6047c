// The set-aside edit panel's form over the facade on a fake client: how it opens on a set-aside,
// its schedule and preview, the order of its checks, the update's argument map and the toasts.
#include "../../../backend/facade/StoreHarness.h"

#include "features/inbox/setaside/page/AccrualEditPanelModel.h"
#include "shell/SettingsToaster.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

// Calls on the fake client are looked up, answered and counted by this name.
constexpr const char *kUpdate = AccrualEditPanelModel::kUpdate;

// The defaults make a set-aside of 1200 every 12 months, which is $100.00 a month. Passing nullopt
// as the amount stands for one whose bill is not known yet.
AccrualItem accrual(std::optional<double> amount = 1200, const char *frequency = "annual", double interval = 12,
                    const char *due = "2025-09-01")
{
    AccrualItem item;
    item.id = "acc_1";
    item.name = "Car insurance";
    item.categoryId = "cat_ins";
    item.categoryName = records::Text("Insurance");
    item.status = "active";
    item.frequency = frequency;
    item.intervalMonths = interval;
    item.expectedAmount = amount;
    item.nextDueDate = due;
    return item;
}

// The harness and the toaster belong to the fixture, so they outlive a panel that a test destroys,
// and calls and toasts carry over between panels opened in the same test.
class AccrualEditPanelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Each panel takes its own copy of the item but shares the facade, the toaster and the harness
    // clock, which decides what today is.
    std::unique_ptr<AccrualEditPanelModel> panel(AccrualItem item = accrual())
    {
        return std::make_unique<AccrualEditPanelModel>(
            AccrualEditPanelModel::Dependencies{h.facade.get(), &toaster, [this] { return h.now; }}, std::move(item));
    }
    // Puts the current toast on one line so that title, description and kind are compared
    // together: "! Name required | ..." for a destructive one, "Set-aside updated | ..." for a
    // plain one, "(none)" when there is none.
    std::string toastLine() const
    {
        if (!toaster.current())
            return "(none)";
        return (toaster.destructive() ? "! " : "") + toaster.title().toStdString() + " | " + toaster.description().toStdString();
    }

    shell::SettingsToaster toaster{h.timers};
};

TEST_F(AccrualEditPanelTest, OpensOnTheSetAsideAsItIsStored)
{
    struct Case
    {
        const char *name;
        AccrualItem item;
        const char *interval, *amount;
        bool notSureYet;
        const char *due;
    };
    AccrualItem noCategory = accrual();
    noCategory.categoryName.reset();
    // A stored interval of 7.9 opens as "7", cut off and not rounded, and 1234.5 keeps its decimal
    // while 1200 shows none. A missing amount opens as an empty field with "not sure yet" ticked.
    // A due date has to be a real calendar day: 2025-02-30 has the right form but still falls back
    // to the clock's day, 2025-03-15.
    const Case cases[] = {
        {"a whole amount", accrual(1200), "12", "1200", false, "2025-09-01"},
        {"a fraction of a cent", accrual(1234.5, "custom", 7.9), "7", "1234.5", false, "2025-09-01"},
        {"no amount yet", accrual(std::nullopt), "12", "", true, "2025-09-01"},
        {"a due day that does not read opens on today", accrual(600, "annual", 12, "next spring"), "12", "600", false,
         "2025-03-15"},
        {"no such day", accrual(600, "annual", 12, "2025-02-30"), "12", "600", false, "2025-03-15"},
        {"no category", noCategory, "12", "1200", false, "2025-09-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = panel(c.item);
        EXPECT_EQ(model->values().name, "Car insurance");
        EXPECT_EQ(model->values().customInterval, c.interval);
        EXPECT_EQ(model->values().amount, c.amount);
        EXPECT_EQ(model->values().notSureYet, c.notSureYet);
        EXPECT_EQ(model->values().nextDueDate, c.due);
        EXPECT_EQ(model->values().categoryText, c.item.categoryName ? "Insurance" : "Category");
    }
}

TEST_F(AccrualEditPanelTest, AFixedFrequencyCarriesItsMonthsIntoCustom)
{
    const auto model = panel();
    // Choosing a fixed frequency also writes its months into the custom field, though that field
    // is not in use yet. This is what lets a later switch to custom start from 3.
    model->chooseFrequency("quarterly");
    EXPECT_EQ(model->values().customInterval, "3");
    EXPECT_FALSE(model->values().isCustom);
    model->chooseFrequency("custom");
    EXPECT_TRUE(model->values().isCustom);
    EXPECT_EQ(model->values().customInterval, "3") << "Custom starts from the last fixed schedule";
    // Spaces around the number are ignored when the months are read from the draft.
    model->setCustomInterval(" 4 ");
    EXPECT_EQ(intervalMonths(model->draft()), 4);
}

TEST_F(AccrualEditPanelTest, ThePreviewFollowsTheAmountAndTheSchedule)
{
    struct Case
    {
        const char *frequency, *interval, *amount;
        bool notSureYet;
        bool hasAmount;
        const char *text;
    };
    // The monthly figure is the amount divided by the months, rounded to cents: 1000 / 6 gives
    // $166.67. A tick at "not sure yet" wins over a typed 1200, and an amount of only whitespace
    // counts as none, so both get the "No amount yet" text. Input that is there but can't be used
    // (0, a thousands separator, an interval of 0, an unknown frequency) gets the prompt to enter
    // an amount.
    const Case cases[] = {
        {"annual", "", "1200", false, true, "<b>$1,200.00</b> every 12 months → <b>$100.00/mo</b> set aside"},
        {"semiannual", "", "1000", false, true, "<b>$1,000.00</b> every 6 months → <b>$166.67/mo</b> set aside"},
        {"custom", "1", "50", false, true, "<b>$50.00</b> every 1 month → <b>$50.00/mo</b> set aside"},
        {"annual", "", "1200", true, false,
         "No amount yet — we'll track the schedule and start setting aside once the first bill teaches us the amount."},
        {"annual", "", " \t", false, false,
         "No amount yet — we'll track the schedule and start setting aside once the first bill teaches us the amount."},
        {"annual", "", "0", false, false, "Enter an amount to preview the monthly set-aside."},
        {"annual", "", "1,200", false, false, "Enter an amount to preview the monthly set-aside."},
        {"custom", "0", "1200", false, false, "Enter an amount to preview the monthly set-aside."},
        {"weekly", "", "1200", false, false, "Enter an amount to preview the monthly set-aside."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " " + c.amount);
        const AccrualDraft draft{"Car insurance", c.frequency, c.interval, c.amount, c.notSureYet, "2025-09-01"};
        const AccrualPreview preview = accrualPreview(draft);
        EXPECT_EQ(preview.hasAmount, c.hasAmount);
        EXPECT_EQ(preview.text.toStdString(), c.text);
    }
}

TEST_F(AccrualEditPanelTest, ChecksNameThenScheduleThenAmountAndSendsNothingOnARefusal)
{
    struct Case
    {
        const char *name, *frequency, *interval, *amount;
        bool notSureYet;
        const char *refusal; // "" passes
    };
    // These are written as title and description joined by " | ", the form toastLine gives, so the
    // name refusal can be compared with the toast further down as well.
    const char *name = "Name required | Give this expense a name, like State Farm or Property tax.";
    const char *schedule = "Check the schedule | The interval must be a whole number of months, at least 1.";
    const char *amount = "Check the amount | Enter an amount greater than zero, or choose “not sure yet”.";
    // The first row breaks all three rules and is refused for its name; the second, with a name,
    // is refused for its schedule, which fixes the order. The interval passes at 120 and fails at
    // 121. Amounts take plain digits, so "1,200", "$1200" and "1e3" are refused, but "1,200"
    // passes once "not sure yet" is ticked, because the amount is then not checked. An empty
    // amount passes too.
    const Case cases[] = {
        {" \n\t", "custom", "0", "abc", false, name},
        {"Tax", "custom", "0", "abc", false, schedule},
        {"Tax", "custom", "-3", "100", false, schedule},
        {"Tax", "custom", "2.5", "100", false, schedule},
        {"Tax", "custom", "", "100", false, schedule},
        {"Tax", "weekly", "12", "100", false, schedule},
        {"Tax", "custom", "121", "100", false, "Check the schedule | The interval can be at most 120 months."},
        {"Tax", "custom", "120", "100", false, ""},
        {"Tax", "annual", "", "1,200", false, amount},
        {"Tax", "annual", "", "$1200", false, amount},
        {"Tax", "annual", "", "0", false, amount},
        {"Tax", "annual", "", "1e3", false, amount},
        {"Tax", "annual", "", "1000000000001", false, "Check the amount | Enter an amount of at most $1,000,000,000,000.00."},
        {"Tax", "annual", "", "1,200", true, ""},
        {"Tax", "annual", "", "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.frequency + "/" + c.interval + "/" + c.amount);
        const AccrualDraft draft{c.name, c.frequency, c.interval, c.amount, c.notSureYet, "2025-09-01"};
        const auto refusal = accrualRefusal(draft);
        EXPECT_EQ(refusal ? (refusal->title + " | " + refusal->description).toStdString() : std::string(), c.refusal);
    }

    // The same refusal through the panel: save shows it as a destructive toast, never enters the
    // submitting state and sends no call.
    const auto model = panel();
    model->setName("  ");
    model->save();
    EXPECT_EQ(toastLine(), std::string("! ") + name);
    EXPECT_FALSE(model->values().isSubmitting);
    EXPECT_EQ(h.calls(kUpdate), 0u);
}

TEST_F(AccrualEditPanelTest, TheUpdateSendsTheScheduleAndOnlyTheAmountKeyThatApplies)
{
    struct Case
    {
        const char *name;
        AccrualItem item;
        std::function<void(AccrualEditPanelModel &)> edit;
        const char *args;
    };
    // The arguments are compared as text, so the order of the keys counts. An amount is sent as
    // expectedAmount, "not sure yet" as clearExpectedAmount even with 1200 still typed, and an
    // emptied field sends neither key, which leaves the stored amount alone. The months go along
    // for custom only, and the name is trimmed.
    const Case cases[] = {
        {"unchanged", accrual(), [](AccrualEditPanelModel &) {},
         R"({"accrualId":"acc_1","name":"Car insurance","frequency":"annual","nextDueDate":"2025-09-01","expectedAmount":1200})"},
        {"no amount yet clears it", accrual(std::nullopt), [](AccrualEditPanelModel &) {},
         R"({"accrualId":"acc_1","name":"Car insurance","frequency":"annual","nextDueDate":"2025-09-01","clearExpectedAmount":true})"},
        {"ticked with an amount typed", accrual(), [](AccrualEditPanelModel &m) { m.toggleNotSureYet(); },
         R"({"accrualId":"acc_1","name":"Car insurance","frequency":"annual","nextDueDate":"2025-09-01","clearExpectedAmount":true})"},
        {"an empty amount leaves the stored one", accrual(), [](AccrualEditPanelModel &m) { m.setAmount(" "); },
         R"({"accrualId":"acc_1","name":"Car insurance","frequency":"annual","nextDueDate":"2025-09-01"})"},
        {"custom sends its months as a number", accrual(),
         [](AccrualEditPanelModel &m) {
             m.chooseFrequency("custom");
             m.setCustomInterval(" 4 ");
             m.setName(" Property tax\n");
             m.setAmount("1800.5");
             m.setNextDueDate("2025-10-31");
         },
         R"({"accrualId":"acc_1","name":"Property tax","frequency":"custom","nextDueDate":"2025-10-31","intervalMonths":4,"expectedAmount":1800.5})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = panel(c.item);
        c.edit(*model);
        model->save();
        pump();
        ASSERT_TRUE(h.call(kUpdate));
        EXPECT_EQ(h.call(kUpdate)->args, c.args);
        EXPECT_TRUE(model->values().isSubmitting);
        // Ends the running call before the next case, since all cases share one harness and look
        // up the same call name.
        refuse(kUpdate, "no");
    }
}

TEST_F(AccrualEditPanelTest, ASavedSetAsideClosesThePanelAndToastsItsMonthlyAmount)
{
    const auto model = panel(accrual(1000, "semiannual", 6));
    QSignalSpy closed(model.get(), &AccrualEditPanelModel::closed);
    model->save();
    pump();
    // The first save is still waiting for its reply, so this one is dropped and the count stays at
    // 1.
    model->save();
    EXPECT_EQ(h.calls(kUpdate), 1u) << "one save at a time";
    reply(kUpdate, "null");
    EXPECT_EQ(toastLine(), "Set-aside updated | Car insurance · $166.67/mo");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(model->values().isSubmitting);

    // Without an amount there is no monthly figure, so the description is the name alone.
    const auto unsure = panel(accrual(std::nullopt));
    unsure->save();
    pump();
    reply(kUpdate, "null");
    EXPECT_EQ(toastLine(), "Set-aside updated | Car insurance") << "no preview, no monthly amount";
}

TEST_F(AccrualEditPanelTest, AFailedSaveKeepsThePanelOpenWithWhatWasTyped)
{
    const auto model = panel();
    QSignalSpy closed(model.get(), &AccrualEditPanelModel::closed);
    model->setName("Home insurance");
    model->save();
    pump();
    // A failure clears the submitting state but neither closes the panel nor resets the name that
    // was typed.
    refuseWith(kUpdate, "INVALID_ARGUMENT", "Set-aside not found");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(model->values().isSubmitting);
    EXPECT_EQ(model->values().name, "Home insurance");
    EXPECT_TRUE(toaster.destructive());
    EXPECT_EQ(toaster.title(), "Couldn't update set-aside");
    EXPECT_FALSE(toaster.description().isEmpty());

    model->save();
    pump();
    // The raw server text does not reach the toast; a general line takes its place. The count of 2
    // includes the save refused above.
    refuse(kUpdate, "Server Error: InternalError");
    EXPECT_EQ(toastLine(), "! Couldn't update set-aside | Please try again.");
    EXPECT_EQ(h.calls(kUpdate), 2u) << "the save can be repeated";
}

TEST_F(AccrualEditPanelTest, ASaveRunsToItsToastAfterThePanelHasGone)
{
    auto model = panel();
    model->save();
    pump();
    // The panel is destroyed while its update is under way, so handling the reply must not depend
    // on the panel. The toast still carries the name and 1200 / 12 = $100.00 a month.
    model.reset();
    reply(kUpdate, "null");
    EXPECT_EQ(toastLine(), "Set-aside updated | Car insurance · $100.00/mo");
}

} // namespace
} // namespace fenlark::inbox::testing
