// The recurring page's two confirmations over the series store on a fake client: what each
// dialog shows in each state, the one request each sends and its argument map, the toasts on
// success and failure, the impact answer of a replaced pick dropped, and the texts.
#include "RecurringDialogTestSupport.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/recurring/dialogs/rules/RecurringConfirmationTexts.h"
#include "features/recurring/dialogs/page/RecurringConfirmations.h"
#include "features/recurring/store/RecurringStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::recurring::testing {
namespace {

using Style = RecurringDialogButtons::Style;
using StopState = RecurringConfirmations::StopState;
using CategoryState = RecurringConfirmations::CategoryState;

// The impact is a question the tests answer through its live subscription; the other two are
// requests that run once and are counted with h.calls.
constexpr const char *kDismiss = "recurring:dismissSeries";
constexpr const char *kImpact = "recurring:getSeriesCategoryImpact";
constexpr const char *kSetCategory = "recurring:setSeriesCategory";

const QString kStopMessage = QString::fromUtf8(
    "It comes off your recurring list and out of upcoming bills and forecasts, and Fenlark won\u2019t suggest it again. "
    "Its past transactions stay just as they are, only no longer grouped under it. This doesn\u2019t cancel anything with "
    "the company. To set it aside for a while instead, pause it from Edit.");

// Each test drives the dialogs as the page would, by row number and Escape, and reads back the
// dialog values, the recorded requests and the toasts. Nothing reaches the store except through
// flows.
class RecurringConfirmationsTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // A press runs its action on a later turn, so this pumps to let it happen. Tests that need two
    // presses within one turn call dialog->press directly.
    void press(RecurringDialogModel *dialog, int row)
    {
        dialog->press(row);
        pump();
    }
    // The series is s1, Streamly, in every pick; tests vary the category alone. The pump lets the
    // impact question go out, so h.live can find it afterwards.
    void pick(const char *categoryId = "c2", const char *categoryName = "Entertainment")
    {
        flows.pickCategory(QStringLiteral("s1"), QStringLiteral("Streamly"), QString::fromLatin1(categoryId),
                           QString::fromLatin1(categoryName));
        pump();
    }
    // Only toChange varies. The total stays at 9, and no expected text in these tests contains it.
    void answerImpact(std::int64_t toChange)
    {
        h.answer(kImpact, R"({"total":9,"toChange":)" + std::to_string(toChange) + "}");
        pump();
    }
    RecurringDialogModel *stop() const { return flows.stopDialog(); }
    RecurringDialogModel *category() const { return flows.categoryDialog(); }

    // flows holds pointers to the store and the toasts, so both are declared before it: they are
    // built first and destroyed last.
    RecurringStore store{{h.facade.get(), {}}};
    FakeToasts toasts;
    RecurringConfirmations flows{{&store, &toasts}};
};

TEST_F(RecurringConfirmationsTest, StopAsksFirstThenSendsOneDismissal)
{
    QSignalSpy stopped(&flows, &RecurringConfirmations::seriesStopped);
    flows.askToStop(QStringLiteral("s1"), QStringLiteral("Streamly"));
    ASSERT_TRUE(stop()->isOpen());
    EXPECT_EQ(flows.stopState(), StopState::Confirming);
    EXPECT_EQ(stop()->key(), QStringLiteral("s1")) << "one sheet per series";
    EXPECT_EQ(stop()->values().accessibilityId, QStringLiteral("recurring-stop-confirm"));
    EXPECT_EQ(stop()->values().title, QStringLiteral("Stop tracking Streamly?"));
    EXPECT_EQ(stop()->values().message, kStopMessage);
    EXPECT_EQ(stop()->values().dialogWidth, 512);
    EXPECT_FALSE(stop()->values().showsClose);
    EXPECT_FALSE(stop()->values().hasCloseButton);
    EXPECT_EQ(looks(*stop()), (std::vector<ButtonLook>{{"Keep tracking", Style::Cancel}, {"Stop tracking", Style::Destructive}}));

    // Both presses come before the pump, so the second one lands before the first has had its
    // turn. One request must still be the result.
    stop()->press(1);
    stop()->press(1);
    pump();
    EXPECT_EQ(h.calls(kDismiss), 1u) << "a second press while it runs is nothing";
    EXPECT_EQ(h.call(kDismiss)->args, R"({"seriesId":"s1"})");
    EXPECT_EQ(flows.stopState(), StopState::Stopping);
    // The two flags are disabled and busy, in that order. Both buttons are disabled while the
    // request runs, but only the pressed one shows as busy.
    EXPECT_EQ(looks(*stop()), (std::vector<ButtonLook>{{"Keep tracking", Style::Cancel, true, false},
                                                       {"Stop tracking", Style::Destructive, true, true}}));
    stop()->escape();
    pump();
    EXPECT_TRUE(stop()->isOpen()) << "Escape is the disabled Keep tracking while the stop runs";

    // The backend answers a dismissal with null, and that counts as success: the sheet closes, the
    // signal names the series and the toast appears.
    reply(kDismiss, "null");
    EXPECT_FALSE(stop()->isOpen());
    EXPECT_EQ(flows.stopState(), StopState::Closed);
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped.at(0).at(0).toString(), QStringLiteral("s1")) << "a panel on it closes";
    EXPECT_EQ(toasts.shown, (std::vector<ShownToast>{{"Stopped tracking", "Streamly won't be suggested again.", false}}));
}

TEST_F(RecurringConfirmationsTest, KeepTrackingAndEscapeCloseWithoutARequest)
{
    // The same walk by button and by Escape. The second pass also shows that a closed dialog can
    // be opened again for the same series.
    for (const bool byEscape : {false, true}) {
        flows.askToStop(QStringLiteral("s1"), QStringLiteral("Streamly"));
        if (byEscape)
            stop()->escape();
        else
            stop()->press(0);
        EXPECT_TRUE(stop()->isOpen()) << "the sheet goes on the next turn, not under its own click";
        pump();
        EXPECT_FALSE(stop()->isOpen());
        // The sheet is closed by now, so pressing the row of Stop tracking must not send the
        // dismissal.
        stop()->press(1);
        pump();
    }
    EXPECT_EQ(h.calls(kDismiss), 0u);
    EXPECT_TRUE(toasts.shown.empty());
}

// Failures reach the toast through the app's one mapping; the dialog stays with its buttons back.
TEST_F(RecurringConfirmationsTest, AFailedRequestKeepsItsDialogOpenAndSaysWhy)
{
    // Each row pairs a raw error with the description the toast should give. In the last one the
    // "Uncaught Error: " prefix and the stack line after the line break are cut, leaving "This
    // series is gone."; the other two fall back to the general sentence.
    const struct
    {
        const char *name;
        realtime::ClientError error;
        QString description;
    } cases[] = {
        {"nothing to read", realtime::ClientError::serverError(""), QStringLiteral("Please try again.")},
        {"a validator's text", realtime::ClientError::serverError("ArgumentValidationError: Value does not match validator"),
         QStringLiteral("Please try again.")},
        {"a sentence thrown for the person", realtime::ClientError::serverError("Uncaught Error: This series is gone.\n    at h"),
         QStringLiteral("This series is gone.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.shown.clear();
        flows.askToStop(QStringLiteral("s1"), QStringLiteral("Streamly"));
        press(stop(), 1);
        h.call(kDismiss)->fail(c.error);
        pump();
        // The same description serves both dialogs; only the title tells which request failed.
        EXPECT_EQ(toasts.shown, (std::vector<ShownToast>{{"Couldn't stop tracking", c.description, true}}));
        EXPECT_TRUE(stop()->isOpen());
        EXPECT_EQ(flows.stopState(), StopState::Confirming);
        EXPECT_EQ(looks(*stop()), (std::vector<ButtonLook>{{"Keep tracking", Style::Cancel}, {"Stop tracking", Style::Destructive}}));

        // The stop sheet is still open here, so this also shows that the two dialogs live side by
        // side.
        pick();
        press(category(), 1);
        h.call(kSetCategory)->fail(c.error);
        pump();
        EXPECT_EQ(toasts.shown.back(), (ShownToast{"Couldn't set category", c.description, true}));
        EXPECT_TRUE(category()->isOpen()) << "the pick stays";
        // The impact question is never answered in this test, so the state falls back to Checking
        // and not to Answered.
        EXPECT_EQ(flows.categoryState(), CategoryState::Checking);
        // Row 1 is Future only. It has to be enabled again or the person could not retry.
        EXPECT_FALSE(looks(*category())[1].disabled);
        // Row 0 closes each dialog, so the next case starts with both shut.
        press(category(), 0);
        press(stop(), 0);
    }
}

TEST_F(RecurringConfirmationsTest, TheCategoryDialogChecksThePastFirst)
{
    pick();
    ASSERT_TRUE(category()->isOpen());
    EXPECT_EQ(flows.categoryState(), CategoryState::Checking);
    ASSERT_TRUE(h.live(kImpact));
    // Both ids go into the question, because how many past transactions would change depends on
    // the chosen category as well as the series.
    EXPECT_EQ(h.live(kImpact)->args, R"({"seriesId":"s1","categoryId":"c2"})");
    EXPECT_EQ(category()->values().accessibilityId, QStringLiteral("recurring-category-confirm"));
    EXPECT_EQ(category()->values().title, QStringLiteral("Set Streamly to Entertainment?"));
    // The first sentence stays the same for a category; the second is replaced once the count
    // arrives.
    EXPECT_EQ(category()->values().message, QString::fromUtf8("Future charges from this series will book to Entertainment automatically. "
                                                       "Checking past transactions\u2026"));
    EXPECT_EQ(category()->values().dialogWidth, 448);
    EXPECT_TRUE(category()->values().hasCloseButton);
    // Future only can be pressed from the start, while the third button waits for the count and
    // shows an ellipsis in its place.
    EXPECT_EQ(looks(*category()), (std::vector<ButtonLook>{{"Cancel", Style::Ghost},
                                                           {"Future only", Style::Outline},
                                                           {QString::fromUtf8("Also update \u2026 past"), Style::Primary, true, false}}));

    // A count of 0 leaves the third button disabled, since there is nothing in the past to update;
    // from 1 on it is enabled. The verb changes with the number too: 1 "books", 3 "book".
    const struct
    {
        std::int64_t toChange;
        const char *detail;
        const char *third;
        bool thirdDisabled;
    } cases[] = {
        {0, "All past transactions already match.", "Also update 0 past", true},
        {1, "1 past transaction currently books elsewhere.", "Also update 1 past", false},
        {3, "3 past transactions currently book elsewhere.", "Also update 3 past", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.toChange);
        // Picking again replaces the answered question with a new one, so each case begins from
        // Checking with the same series and category.
        pick();
        answerImpact(c.toChange);
        EXPECT_EQ(flows.categoryState(), CategoryState::Answered);
        EXPECT_EQ(category()->values().message, QStringLiteral("Future charges from this series will book to Entertainment automatically. ")
                                             + QString::fromLatin1(c.detail));
        EXPECT_EQ(looks(*category())[2], (ButtonLook{c.third, Style::Primary, c.thirdDisabled, false}));
    }
}

TEST_F(RecurringConfirmationsTest, OnlyTheLatestPicksAnswerIsShown)
{
    pick("c2", "Entertainment");
    // Held before the second pick, because that pick cancels this request and the test still has
    // to send through it.
    const auto first = h.live(kImpact, "c2");
    ASSERT_TRUE(first);
    const QString firstKey = category()->key();
    pick("c3", "Bills");
    EXPECT_TRUE(*first->cancelled) << "the previous question is cancelled";
    EXPECT_NE(category()->key(), firstKey) << "a new pick is a new sheet";
    // 7 differs from the 2 sent for c3 below, so a leak of the old answer would show in the
    // impact.
    first->send(R"({"total":9,"toChange":7})");
    pump();
    EXPECT_EQ(flows.categoryState(), CategoryState::Checking) << "an answer for a replaced pick is dropped";

    h.answer(kImpact, R"({"total":9,"toChange":2})", "c3");
    pump();
    ASSERT_TRUE(flows.impact());
    EXPECT_EQ(flows.impact()->toChange, 2);
    EXPECT_EQ(category()->values().title, QStringLiteral("Set Streamly to Bills?"));

    // A third pick whose question fails. No toast or error state is needed for it: the count stays
    // unknown, and the change can still be sent without touching the past.
    pick("c4", "Travel");
    h.live(kImpact, "c4")->fail(realtime::ClientError::serverError("boom"));
    pump();
    EXPECT_EQ(flows.categoryState(), CategoryState::Checking) << "a failed question only keeps it checking";
    press(category(), 1);
    EXPECT_EQ(h.call(kSetCategory)->args, R"({"seriesId":"s1","categoryId":"c4","applyToHistory":false})")
        << "Future only still works";
}

TEST_F(RecurringConfirmationsTest, ApplyingSendsOneChangeAndReportsIt)
{
    // Row 2 sends applyToHistory true and row 1 sends it false. updated is the number the backend
    // reports back, which the description uses only when the past was included.
    const struct
    {
        const char *name;
        int row;
        std::int64_t updated;
        const char *args;
        const char *description;
    } cases[] = {
        {"the past too, one", 2, 1, R"({"seriesId":"s1","categoryId":"c2","applyToHistory":true})",
         "1 past transaction updated. Future charges will book here automatically."},
        {"the past too, none", 2, 0, R"({"seriesId":"s1","categoryId":"c2","applyToHistory":true})",
         "0 past transactions updated. Future charges will book here automatically."},
        {"the past too, several", 2, 4, R"({"seriesId":"s1","categoryId":"c2","applyToHistory":true})",
         "4 past transactions updated. Future charges will book here automatically."},
        {"future only", 1, 0, R"({"seriesId":"s1","categoryId":"c2","applyToHistory":false})",
         "Future charges will book here automatically."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.shown.clear();
        // The fake client keeps the requests of the earlier cases, so each case compares with the
        // count before it.
        const std::size_t before = h.calls(kSetCategory);
        pick();
        // The impact says 4 in every case while the replies say 1, 0, 4 and 0. The toast must
        // follow the reply: in the first case it reads "1 past transaction updated" although the
        // button said 4.
        answerImpact(4);
        category()->press(c.row);
        // Presses the other choice in the same turn: row 2 after row 1, and row 1 after row 2. The
        // args checked below prove that the first press is the one that counts.
        category()->press(c.row == 1 ? 2 : 1);
        pump();
        EXPECT_EQ(h.calls(kSetCategory), before + 1) << "the other choice is nothing while one runs";
        EXPECT_EQ(h.call(kSetCategory)->args, c.args);
        EXPECT_EQ(flows.categoryState(), CategoryState::Applying);
        EXPECT_EQ(looks(*category()), (std::vector<ButtonLook>{{"Cancel", Style::Ghost, true, false},
                                                               {"Future only", Style::Outline, true, false},
                                                               {"Also update 4 past", Style::Primary, true, true}}))
            << "the third button is busy whichever choice runs";

        reply(kSetCategory, R"({"updatedCount":)" + std::to_string(c.updated) + "}");
        EXPECT_FALSE(category()->isOpen());
        EXPECT_EQ(toasts.shown, (std::vector<ShownToast>{{"Category set to Entertainment", c.description, false}}));
        EXPECT_TRUE(flows.impact()) << "the impact stays until the next pick";
    }
}

TEST_F(RecurringConfirmationsTest, TheCloseButtonStillClosesWhileTheChangeRuns)
{
    pick();
    // Future only is pressed while the impact is still unanswered, which is allowed, so the change
    // starts from Checking.
    press(category(), 1);
    // Cancel is a disabled Ghost button by now and Escape does not use it. It takes the close
    // button, which stays usable; the stop sheet has none and therefore stays open in the same
    // situation.
    category()->escape();
    pump();
    EXPECT_FALSE(category()->isOpen()) << "Escape is the close button here";
    EXPECT_EQ(flows.categoryState(), CategoryState::Closed);

    // The state tells of the running request even under a later pick. This dialog is for Bills,
    // yet it shows Applying until the change to Entertainment is done.
    pick("c3", "Bills");
    EXPECT_EQ(flows.categoryState(), CategoryState::Applying) << "the earlier change still runs";
    reply(kSetCategory, R"({"updatedCount":0})");
    // The toast names the category the request was sent with, not the one now on screen.
    EXPECT_EQ(toasts.shown, (std::vector<ShownToast>{{"Category set to Entertainment", "Future charges will book here automatically.", false}}))
        << "the running request completes and reports";
    EXPECT_TRUE(category()->isOpen()) << "and leaves the later pick's dialog open";
    // With the earlier change finished, the state is that of the Bills pick, whose own question
    // has not been answered.
    EXPECT_EQ(flows.categoryState(), CategoryState::Checking);
}

// Checks the text functions directly, with counts the dialog tests do not reach. Below 1 the
// detail is the "already match" sentence, but the button title prints the number as it is, so -1
// gives "Also update -1 past".
TEST(RecurringConfirmationTextsTest, CountsReadInTheSingularOnlyForOne)
{
    namespace text = confirmtext;
    const struct
    {
        // No value means that the impact is not known yet, which is a different thing from 0.
        std::optional<std::int64_t> count;
        const char *detail;
        const char *alsoUpdate;
        const char *updated;
    } cases[] = {
        {std::nullopt, "Checking past transactions\u2026", "Also update \u2026 past", nullptr},
        {-1, "All past transactions already match.", "Also update -1 past", nullptr},
        {0, "All past transactions already match.", "Also update 0 past",
         "0 past transactions updated. Future charges will book here automatically."},
        {1, "1 past transaction currently books elsewhere.", "Also update 1 past",
         "1 past transaction updated. Future charges will book here automatically."},
        {2, "2 past transactions currently book elsewhere.", "Also update 2 past",
         "2 past transactions updated. Future charges will book here automatically."},
        {1200, "1200 past transactions currently book elsewhere.", "Also update 1200 past",
         "1200 past transactions updated. Future charges will book here automatically."},
    };
    for (const auto &c : cases) {
        // -99 marks the unknown count in the trace, since -1 is a case of its own.
        SCOPED_TRACE(c.count.value_or(-99));
        EXPECT_EQ(text::impactDetail(c.count), QString::fromUtf8(c.detail));
        EXPECT_EQ(text::alsoUpdateTitle(c.count), QString::fromUtf8(c.alsoUpdate));
        // The row without a count has no updated text, so this check also keeps *c.count from
        // being read when it is empty.
        if (c.updated) {
            EXPECT_EQ(text::categorySetDescription(true, *c.count), QString::fromUtf8(c.updated));
        }
    }
    // Both names contain a percent sign, one of them a real placeholder. With chained QString::arg
    // calls, text put in by one call is searched by the next, so a name like "%1 Fun" could be
    // altered or swallow the other one.
    EXPECT_EQ(text::categoryTitle(QStringLiteral("50% off"), QStringLiteral("%1 Fun")), QStringLiteral("Set 50% off to %1 Fun?"))
        << "names are taken as they are";
}

} // namespace
} // namespace fenlark::recurring::testing
