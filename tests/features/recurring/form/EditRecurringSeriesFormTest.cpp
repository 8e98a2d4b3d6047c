// The "editRecurringSeries" route's form over a live store on a fake client: its fields and
// lists, its save and stop with their busy states and failures, its history section and its
// link section with the sheet it opens.
#include "../link/LinkFixtures.h"

#include "features/recurring/form/page/EditRecurringSeriesForm.h"
#include "support/FakeHouseholdAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace fenlark::recurring::testing {
namespace {

using FormField = EditRecurringSeriesForm::Field;
using HistoryState = RecurringSeriesHistory::State;
// The requests are counted, answered and refused by these names. A name that no longer matched the
// one the form sends would let the checks for zero calls pass without proving anything.
constexpr const char *kFormUpdate = "recurring:updateSeries";
constexpr const char *kFormDismiss = "recurring:dismissSeries";
constexpr const char *kFormHistory = "recurring:listSeriesHistory";

// Builds one history row as JSON. The text in more is spliced in straight after the description,
// so it must be empty or begin with a comma; passing "" drops the merchant name, which makes the
// row fall back to its description. The category must be a complete JSON object.
std::string historyItem(const std::string &id, double amount, const std::string &more = R"(,"merchantName":"Iron Temple")",
                        const std::string &category = R"({"_id":"c1","name":"Fitness","color":"#0EA5E9","icon":"🏋️"})")
{
    return R"({"_id":")" + id + R"(","date":"2025-03-07","amount":)" + QString::number(amount).toStdString()
         + R"(,"description":"IRON TEMPLE 0042")" + more + R"(,"account":{"_id":"a1","name":"Everyday Checking","last4":"1234"},)"
           R"("category":)"
         + category + "}";
}

// The store and the fake client come from the LiveSeries base. Each test keeps its forms as
// locals, so they are destroyed before the store they refer to.
class EditRecurringSeriesFormTest : public ::testing::Test, protected LiveSeries
{
protected:
    // The default series is what most tests edit: an expected day of 15 and an amount of 9.5,
    // which the form shows as "15" and "9.50".
    std::unique_ptr<EditRecurringSeriesForm> open(const std::string &json = linkSeries("s1", "Gym", "outflow", "confirmed",
                                                                                           R"(,"expectedDayOfMonth":15)", "9.5"))
    {
        return open(decodedSeries(json));
    }
    std::unique_ptr<EditRecurringSeriesForm> open(records::RecurringSeriesItem series)
    {
        auto form = std::make_unique<EditRecurringSeriesForm>(store, std::move(series));
        // The testers are attached before the test touches the form, so every later change to
        // these three models is checked as it happens. In fatal mode an inconsistent model aborts
        // the run instead of failing one expectation.
        for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{form->kindOptions(), form->cadenceOptions(), form->history()->rows()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        // Each open replaces the spy, so closes counts for the form opened last. A test that opens
        // several forms must read the count before it opens the next one.
        closes = std::make_unique<QSignalSpy>(form.get(), &EditRecurringSeriesForm::closeRequested);
        return form;
    }

    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    std::unique_ptr<QSignalSpy> closes;
};

TEST_F(EditRecurringSeriesFormTest, OpensWithTheSeriesAndOneListOpenAtATime)
{
    auto form = open();
    EXPECT_EQ(form->name().toStdString(), "Gym");
    EXPECT_EQ(form->amountText().toStdString(), "9.50");
    EXPECT_EQ(form->dayText().toStdString(), "15");
    EXPECT_EQ(form->kindLabel().toStdString(), "Subscription");
    EXPECT_EQ(form->cadenceLabel().toStdString(), "Monthly");
    EXPECT_TRUE(form->showsDay());
    EXPECT_EQ(column(*form->kindOptions(), "isChosen"), (std::vector<std::string>{"true", "false", "false", "false", "false"}));
    EXPECT_EQ(form->deleteConfirmationTitle().toStdString(), "Stop tracking Gym?");

    // Cadence is left open on purpose: one expandedField holds the open list, so opening Kind
    // replaces it, and toggling Kind again goes back to None.
    form->toggle(FormField::Cadence);
    form->toggle(FormField::Kind);
    EXPECT_EQ(form->expandedField(), FormField::Kind) << "opening one closes the other";
    form->toggle(FormField::Kind);
    EXPECT_EQ(form->expandedField(), FormField::None);
    form->toggle(FormField::Cadence);
    form->selectCadence(QStringLiteral("weekly"));
    EXPECT_EQ(form->expandedField(), FormField::None) << "a choice closes its list";
    EXPECT_FALSE(form->showsDay()) << "at once";
    EXPECT_EQ(form->cadenceLabel().toStdString(), "Weekly");
    form->selectKind(QStringLiteral("bill"));
    EXPECT_EQ(column(*form->kindOptions(), "isChosen"), (std::vector<std::string>{"false", "true", "false", "false", "false"}));

    auto car = decodedSeries(linkSeries("s2", "Car"));
    // The kind is set on the decoded record to a value outside the five options. The form keeps it
    // as raw text with the "repeat" icon, and marks no option instead of pretending that one was
    // chosen.
    car.kind = "loan";
    auto loan = open(car);
    EXPECT_EQ(loan->kindLabel().toStdString(), "loan");
    EXPECT_EQ(loan->kindIcon().toStdString(), "repeat");
    EXPECT_EQ(column(*loan->kindOptions(), "isChosen"), (std::vector<std::string>(5, "false"))) << "no option is marked";
    // This series carries no expected day, so the day field is empty and not "0".
    EXPECT_TRUE(open(linkSeries("s3", "Pay", "inflow"))->dayText().isEmpty());
}

TEST_F(EditRecurringSeriesFormTest, ASaveWithoutEditsSendsNothingAndCloses)
{
    auto form = open();
    // Nothing differs from the series, so the form closes at once, without a request and without
    // waiting for a reply.
    form->save();
    EXPECT_EQ(calls(kFormUpdate), 0u);
    EXPECT_EQ(closes->count(), 1);
}

TEST_F(EditRecurringSeriesFormTest, ASaveSendsTheEditsWhileTheFormTakesNoInput)
{
    // A second confirmed outflow gives the form something to link. Without it canLink would be
    // false anyway, and the check made during the save would prove nothing.
    list({linkSeries("s1", "Gym"), linkSeries("t", "Gym Pass")});
    auto form = open();
    // The amount is checked before anything is sent, so a text that is no number leaves the form
    // open with a message and never makes it busy.
    form->setAmountText(QStringLiteral("abc"));
    form->save();
    EXPECT_EQ(form->errorMessage().toStdString(), "Enter an amount greater than zero.");
    EXPECT_FALSE(form->isSaving());
    EXPECT_EQ(calls(kFormUpdate), 0u);

    // A comma is read as the decimal separator: "12,5" goes out as 12.5, while the field keeps the
    // text as it was typed.
    form->setAmountText(QStringLiteral("12,5"));
    form->selectKind(QStringLiteral("bill"));
    form->save();
    EXPECT_TRUE(form->errorMessage().isEmpty()) << "a save clears the message";
    EXPECT_TRUE(form->isSaving());
    EXPECT_FALSE(form->isEditable());
    EXPECT_FALSE(form->canLink());
    // Both calls come while the first save is still waiting. The form has to drop them itself,
    // since the pump that follows would deliver a second request.
    form->cancel();
    form->save();
    pump();
    EXPECT_EQ(calls(kFormUpdate), 1u) << "one save at a time";
    EXPECT_EQ(closes->count(), 0) << "no Cancel while saving";
    // The request holds the series id and the two edited fields. The name, cadence and day are
    // unchanged and stay out of it.
    EXPECT_EQ(h.call(kFormUpdate)->args, R"({"seriesId":"s1","kind":"bill","expectedAmount":12.5})");

    // For a FORBIDDEN refusal the form shows its own sentence and not the server's text. Other
    // failures show the server's message, as the stop test does.
    refuseWith(kFormUpdate, "FORBIDDEN", "Viewers can't edit series.");
    EXPECT_EQ(form->errorMessage().toStdString(), "Your role can't change this household.");
    EXPECT_FALSE(form->isSaving());
    EXPECT_EQ(form->amountText().toStdString(), "12,5") << "the input stays";
    EXPECT_EQ(closes->count(), 0);

    // The edits survived the refusal, so saving again sends them without retyping. The form closes
    // on the reply, not when the request goes out.
    form->save();
    pump();
    reply(kFormUpdate, "null");
    EXPECT_EQ(closes->count(), 1);
    EXPECT_FALSE(form->isSaving());
}

TEST_F(EditRecurringSeriesFormTest, StopTrackingAsksFirstAndSendsOnce)
{
    auto form = open();
    form->askToStopTracking();
    EXPECT_TRUE(form->isDeleteConfirmationPresented());
    form->stopTracking();
    form->stopTracking();
    // The dialog reports its closing after the confirmed stop has begun. That must only take the
    // dialog away and not cancel the request under way.
    form->deleteConfirmationClosed();
    pump();
    EXPECT_FALSE(form->isDeleteConfirmationPresented());
    EXPECT_TRUE(form->isDeleting());
    EXPECT_FALSE(form->isEditable());
    EXPECT_EQ(calls(kFormDismiss), 1u);
    EXPECT_EQ(h.call(kFormDismiss)->args, R"({"seriesId":"s1"})");

    // The "Uncaught Error: " prefix is cut off before the message is shown.
    refuse(kFormDismiss, "Uncaught Error: Series not found");
    EXPECT_EQ(form->errorMessage().toStdString(), "Series not found");
    EXPECT_FALSE(form->isDeleting());
    EXPECT_EQ(closes->count(), 0);

    // The retry calls stopTracking directly: it doesn't depend on the confirmation being open, and
    // it clears the old message before the reply arrives.
    form->stopTracking();
    pump();
    EXPECT_TRUE(form->errorMessage().isEmpty());
    reply(kFormDismiss, "null");
    EXPECT_EQ(closes->count(), 1);
}

TEST_F(EditRecurringSeriesFormTest, TheHistoryLoadsOnceAndCountsWhatIsLinked)
{
    auto form = open();
    auto *history = form->history();
    EXPECT_EQ(history->state(), HistoryState::Loading);
    // The history is Loading from the start, but its query goes out when the form appears.
    form->appear();
    pump();
    ASSERT_TRUE(h.live(kFormHistory));
    EXPECT_EQ(h.live(kFormHistory)->args, R"({"seriesId":"s1"})");
    EXPECT_TRUE(history->countText().isEmpty()) << "no count while loading";

    // The rows cover three cases: a payment with a merchant, income without one, and 0.004, which
    // rounds to zero cents. That last row reads "$0.00", is neither spent nor received, and
    // doesn't count as income although it is above zero.
    h.answer(kFormHistory, "[" + historyItem("t1", -42.5) + "," + historyItem("t2", 12.5, "") + ","
                           + historyItem("t3", 0.004, "", R"({"_id":"c2","name":"Other","color":"teal"})") + "]");
    pump();
    EXPECT_EQ(history->state(), HistoryState::Loaded);
    EXPECT_EQ(history->countText().toStdString(), "3 linked");
    const auto &rows = *history->rows();
    EXPECT_EQ(column(rows, "title"), (std::vector<std::string>{"Iron Temple", "IRON TEMPLE 0042", "IRON TEMPLE 0042"}));
    EXPECT_EQ(column(rows, "detail"), (std::vector<std::string>(3, "Mar 7, 2025 · Everyday Checking")));
    EXPECT_EQ(column(rows, "amount"), (std::vector<std::string>{"($42.50)", "$12.50", "$0.00"}));
    EXPECT_EQ(column(rows, "spokenAmount"), (std::vector<std::string>{"spent $42.50", "received $12.50", "$0.00"}));
    EXPECT_EQ(column(rows, "isIncome"), (std::vector<std::string>{"false", "true", "false"}));
    // The divider belongs above a row, so the first row has none.
    EXPECT_EQ(column(rows, "showsDivider"), (std::vector<std::string>{"false", "true", "true"}));
    EXPECT_EQ(column(rows, "colorHex"), (std::vector<std::string>{"#0EA5E9", "#0EA5E9", "teal"}));
    EXPECT_EQ(column(rows, "icon"), (std::vector<std::string>{"🏋️", "🏋️", ""}));
    EXPECT_EQ(queries(kFormHistory), 1u);
}

TEST_F(EditRecurringSeriesFormTest, AnEmptyOrFailedHistoryReadsAsNothingLinked)
{
    auto empty = open();
    empty->appear();
    pump();
    h.answer(kFormHistory, "[]");
    pump();
    EXPECT_EQ(empty->history()->state(), HistoryState::Empty);
    EXPECT_EQ(empty->history()->countText().toStdString(), "0 linked");
    EXPECT_TRUE(empty->errorMessage().isEmpty());

    auto failed = open();
    failed->appear();
    pump();
    // A failed history has no state of its own. It ends as Empty with "0 linked", so the message
    // on the form is what tells it apart from a series with no transactions.
    h.live(kFormHistory)->fail(realtime::ClientError::serverError("Uncaught Error: History unavailable"));
    pump();
    EXPECT_EQ(failed->history()->state(), HistoryState::Empty);
    EXPECT_EQ(failed->history()->countText().toStdString(), "0 linked");
    EXPECT_EQ(failed->errorMessage().toStdString(), "History unavailable") << "in the form's message line";
}

TEST_F(EditRecurringSeriesFormTest, ALinkClosesTheFormOnceItsSheetHasGone)
{
    auto form = open();
    EXPECT_FALSE(form->canLink()) << "no other series";
    // With no candidate, opening the picker does nothing, so the call is harmless even if a view
    // makes it.
    form->openLinkPicker();
    EXPECT_FALSE(form->isLinkPickerPresented());

    // Three of the six are left out: the series itself, the inflow and the one still detected. The
    // rest are sorted without regard to case; a plain byte order would put "gym" after "Zoo Pass".
    list({linkSeries("s1", "Gym"), linkSeries("z", "Zoo Pass"), linkSeries("g", "gym"), linkSeries("a", "Apple TV"),
          linkSeries("i", "Pay", "inflow"), linkSeries("d", "Detected", "outflow", "detected")});
    EXPECT_TRUE(form->canLink());
    std::vector<std::string> names;
    for (const auto &c : form->linkCandidates())
        names.push_back(c.displayName.str());
    EXPECT_EQ(names, (std::vector<std::string>{"Apple TV", "gym", "Zoo Pass"}));

    // Closed without a link: the form stays.
    form->openLinkPicker();
    ASSERT_TRUE(form->linkSheet());
    form->linkSheet()->cancel();
    EXPECT_FALSE(form->isLinkPickerPresented());
    EXPECT_EQ(closes->count(), 0);

    form->openLinkPicker();
    // The sheet is fetched again after reopening, because the pointer from the cancelled one must
    // not be relied on.
    auto *sheet = form->linkSheet();
    send(kList, listJson({linkSeries("s1", "Gym"), linkSeries("a", "Apple TV")}));
    EXPECT_EQ(column(*sheet->rows(), "name"), std::vector<std::string>{"Apple TV"}) << "the live list reaches the sheet";
    sheet->choose(QStringLiteral("a"));
    sheet->confirm();
    pump();
    // The merge reply takes the sheet away and then closes the form. The earlier cancel left the
    // count at 0, so this single close comes from the link.
    reply("recurring:mergeSeries", R"({"movedCount":4})");
    EXPECT_TRUE(form->didLinkSeries());
    EXPECT_FALSE(form->isLinkPickerPresented());
    EXPECT_EQ(closes->count(), 1);
}

TEST_F(EditRecurringSeriesFormTest, TheLifecycleActionsFollowTheSeriesAndAChangeClosesTheForm)
{
    const struct
    {
        const char *more;
        const char *status;
        const char *first;
        const char *sends;
        bool archive;
    } cases[] = {
        {"", "", "Pause tracking", "paused", true},
        {R"(,"lifecycle":"paused")", "Tracking paused", "Resume tracking", "active", true},
        {R"(,"lifecycle":"archived")", "Archived", "Resume tracking", "active", false},
        {R"(,"lifecycle":"retired")", "Archived", "Resume tracking", "active", true},
    };
    for (const auto &c : cases) {
        const auto opened = open(linkSeries("s1", "Gym", "outflow", "confirmed", c.more));
        const auto *actions = opened->lifecycle();
        EXPECT_EQ(actions->statusLine().toStdString(), c.status) << c.more;
        EXPECT_EQ(actions->firstTitle().toStdString(), c.first) << c.more;
        EXPECT_EQ(actions->firstLifecycle(), c.sends) << c.more;
        EXPECT_EQ(actions->showsArchive(), c.archive) << c.more;
    }

    auto form = open();
    auto *actions = form->lifecycle();
    // The first call makes the actions busy at once, before the pump, so the next two are dropped.
    // The request carrying "archived" shows that the first call won.
    actions->archive();
    actions->archive();
    actions->tapFirst();
    EXPECT_TRUE(actions->isBusy());
    pump();
    EXPECT_EQ(calls("recurring:setSeriesLifecycle"), 1u) << "one change at a time";
    EXPECT_EQ(h.call("recurring:setSeriesLifecycle")->args, R"({"seriesId":"s1","lifecycle":"archived"})");
    refuse("recurring:setSeriesLifecycle", "Uncaught Error: Series not found");
    EXPECT_EQ(actions->errorMessage().toStdString(), "Series not found");
    EXPECT_FALSE(actions->isBusy());
    EXPECT_EQ(closes->count(), 0);

    // The refused archive left the series active, so the first action still sends "paused".
    actions->tapFirst();
    EXPECT_TRUE(actions->errorMessage().isEmpty()) << "the next tap clears it";
    pump();
    EXPECT_EQ(h.call("recurring:setSeriesLifecycle")->args, R"({"seriesId":"s1","lifecycle":"paused"})");
    reply("recurring:setSeriesLifecycle", "null");
    EXPECT_EQ(closes->count(), 1);
}

// A read-only member reads the form: nothing in it takes input, and no save, stop, link or
// lifecycle change is offered or sent; write access given later offers them at once.
TEST_F(EditRecurringSeriesFormTest, AViewerReadsTheFormAndSendsNothing)
{
    fenlark::testing::FakeHouseholdAccess access(true);
    // This store shares the fixture's client but takes its write access from the fake, so the form
    // is built on it directly; open would use the fixture's store. The access object is declared
    // first and so outlives both.
    RecurringStore viewers{{h.facade.get(), [] { return backend::testing::FacadeHarness::day(2025, 3, 15); }, &access}};
    viewers.start();
    pump();
    list({linkSeries("s1", "Gym"), linkSeries("a", "Apple TV")});
    ASSERT_TRUE(viewers.series());
    ASSERT_EQ(viewers.series()->size(), 2u);
    EditRecurringSeriesForm form(viewers, decodedSeries(linkSeries("s1", "Gym")));
    QSignalSpy offered(&form, &EditRecurringSeriesForm::busyChanged);
    auto *lifecycle = form.lifecycle();
    EXPECT_FALSE(form.isEditable());
    EXPECT_FALSE(form.canLink()) << "another series is there to link";
    EXPECT_FALSE(lifecycle->canEdit());

    // The name is edited because a save without edits sends nothing for anyone. With an edit
    // pending, the zero count below comes from the read-only role.
    form.setName(QStringLiteral("Gym and pool"));
    form.save();
    form.askToStopTracking();
    form.stopTracking();
    form.openLinkPicker();
    lifecycle->tapFirst();
    lifecycle->archive();
    pump();
    EXPECT_FALSE(form.isDeleteConfirmationPresented());
    EXPECT_FALSE(form.isLinkPickerPresented());
    EXPECT_FALSE(lifecycle->isBusy());
    for (const char *write : {kFormUpdate, kFormDismiss, "recurring:setSeriesLifecycle", "recurring:mergeSeries"})
        EXPECT_EQ(calls(write), 0u) << write;

    // The same form and lifecycle actions pick up the new access without being reopened or pumped.
    access.setReadOnly(false);
    EXPECT_TRUE(form.isEditable());
    EXPECT_TRUE(form.canLink());
    EXPECT_TRUE(lifecycle->canEdit());
    EXPECT_GE(offered.count(), 1) << "the view hears of it";
}

} // namespace
} // namespace fenlark::recurring::testing
