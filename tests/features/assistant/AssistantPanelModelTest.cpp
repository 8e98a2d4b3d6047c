// The assistant panel's model over the store on a fake client: what the transcript shows, the
// slow note, presence, the draft, sends that fail, reveals, links, cards, the sub-views, and every
// list under the model tester.
#include "../../backend/facade/StoreHarness.h"

#include "features/assistant/page/AssistantChartModel.h"
#include "features/assistant/page/AssistantPanelModel.h"
#include "features/assistant/store/AssistantStore.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace fenlark::assistant {
namespace panelmodel {

using fenlark::testing::FakeTimers;
using assistantpanel::Content;
using assistantpanel::LiveRow;
using assistantpanel::RowKind;
using assistantpanel::Subview;

// These constants do double duty: the harness answers or refuses a call by this name, and callArgs
// and calls look requests up by it. A name that differs from the one the store sends leaves the
// test waiting on a request that never matches.
const char *kStatus = "intelligence/chat:getStatus";
const char *kUnread = "intelligence/chat:getUnread";
const char *kConversation = "intelligence/chat:getConversation";
const char *kSend = "intelligence/chat:send";
const char *kPresence = "intelligence/chat:setPanelPresence";
const char *kApply = "intelligence/proposals:apply";
const char *kList = "intelligence/chat:listThreads";

// Builds a status answer. The counts stay at 3 of 100 whatever the state, so a test that sends
// limit_reached sees the panel react to the state word and not to the numbers. Passing false for
// canApply makes the viewer's case.
std::string status(const char *state, bool canApply = true)
{
    return std::string(R"({"state":")") + state + R"(","canApplyChanges":)" + (canApply ? "true" : "false")
         + R"(,"messagesUsed":3,"messageLimit":100})";
}

// Seven items give seven rows, and the tests address them by position: 0 question, 1 reply, 2
// proposal, 3 reminder, 4 link, 5 chart, 6 table. Inserting an item anywhere but at the end shifts
// the indices used by several tests.
const std::string kThread = R"({"threadId":"t1","items":[)"
                            R"({"kind":"message","id":"u1","role":"user","text":"How much on groceries?"},)"
                            R"({"kind":"message","id":"a1","role":"assistant","text":"You spent **$412.50**.","steps":["Read March"],)"
                            R"("suggestions":["And dining?"],"segments":[{"kind":"text","text":"You spent $412.50 on "},)"
                            R"({"kind":"entity","entity":"category","id":"c1","label":"Groceries","path":"/categories/c1"}]},)"
                            R"({"kind":"proposal","id":"p1","status":"pending","summary":"Re-file 2","rows":[)"
                            R"({"transactionId":"x1","date":"2025-03-02","merchant":"Shell","amount":-40,"fromCategory":"Dining","toCategory":"Gas"}]},)"
                            R"({"kind":"reminder","id":"r1","text":"Pay rent","when":"Apr 1, 9:00","status":"scheduled"},)"
                            R"({"kind":"link","id":"l1","label":"Open Needs review","path":"/review"},)"
                            R"({"kind":"chart","id":"ch1","chartType":"hbar","series":[{"name":"Spent","points":[{"label":"Food","value":10}]}]},)"
                            R"({"kind":"table","id":"tb1","columns":[{"label":"Category","role":"primary"}],"rows":[{"cells":["Food"],"path":"/categories/c1"}]})"
                            R"(]})";

// Holds one store on the fake client and, after open, one panel model over it. The status may be
// sent before or after open, and the tests use both orders: a panel opened first starts out
// loading, one opened later finds the status already there.
struct Bench
{
    Bench()
        : settings(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat)
        , store({storeTimers, &settings, [this] { return now; }, QTimeZone::utc()})
    {
        // The key is built from the same organization and user ids that configure receives, and it
        // is written first so that the store comes up on thread t1. The presence test relies on
        // this: it expects t1 in the call without ever selecting a thread.
        settings.setValue(QStringLiteral("intelligence.thread.org_1.user_1"), QStringLiteral("t1"));
        store.configure(s.h.facade.get(), {QStringLiteral("user_1"), QStringLiteral("org_1")});
        s.pump();
    }
    // The panel gets its own fake timers and reads the time through a lambda, so a test can move
    // the clock by assigning to now after the panel is built.
    void open(std::optional<QString> page = QStringLiteral("categories"))
    {
        panel = std::make_unique<AssistantPanelModel>(
            AssistantPanelModel::Dependencies{store, nullptr, timers, [this] { return now; }, std::move(page), {}, true, true});
        // The tester stays attached to the rows for as long as the bench lives, so each insert,
        // removal or change a test causes is checked as it happens. In Fatal mode a broken model
        // rule aborts the run instead of failing one expectation.
        tester = std::make_unique<QAbstractItemModelTester>(panel->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        s.pump();
    }
    // Leaves queries out, so the result holds the arguments of the other calls with this name, in
    // the order the client lists them. Tests read back() for the latest call and compare the whole
    // vector when a repeated call would be wrong.
    std::vector<std::string> callArgs(const char *name) const
    {
        std::vector<std::string> out;
        for (const auto &r : s.h.client->requests())
            if (r.kind != "query" && r.name == name)
                out.push_back(r.args);
        return out;
    }
    // The index is checked: at throws when the row is missing, which fails the test instead of
    // reading past the end. Tests ask again after each feed, since the rows may have been
    // replaced.
    const AssistantTranscriptRow &row(int i) const { return panel->rowValues().at(static_cast<std::size_t>(i)); }

    // The order of these members matters, as they are built from top to bottom and destroyed from
    // bottom to top. dir must exist before settings takes a path inside it, settings and
    // storeTimers before store is handed them, and panel and tester come last so that they are
    // gone before the store the panel refers to.
    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    QSettings settings;
    // Two separate sets of timers: firing timers runs what the panel scheduled and leaves the
    // store's own delays alone, so a test that counts pending timers counts the panel's.
    FakeTimers storeTimers;
    FakeTimers timers;
    // Noon leaves room on both sides: two hours earlier is still the same day and three days
    // earlier is Mar 11, which the history test relies on for its headings and times.
    QDateTime now{QDate(2025, 3, 14), QTime(12, 0), QTimeZone::utc()};
    AssistantStore store;
    std::unique_ptr<AssistantPanelModel> panel;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The status alone decides between loading, introduction and conversation; the feed then fills the
// rows. The header's controls follow the status too, and are hidden while consent is still asked
// for.
TEST(AssistantPanelModel, TheBodyFollowsTheStatusAndTheRowsTheItems)
{
    Bench b;
    b.open();
    EXPECT_EQ(b.panel->body()->values().content, Content::Loading);
    b.s.send(kStatus, status("consent_required"));
    EXPECT_EQ(b.panel->body()->values().content, Content::Onboarding);
    EXPECT_FALSE(b.panel->header()->values().showsControls);
    b.s.send(kStatus, status("ready"));
    EXPECT_EQ(b.panel->body()->values().content, Content::Conversation);
    EXPECT_TRUE(b.panel->header()->values().showsControls);

    b.s.send(kConversation, kThread);
    ASSERT_EQ(b.panel->rowValues().size(), 7u);
    const std::vector<RowKind> kinds = {RowKind::UserBubble, RowKind::Reply, RowKind::Card, RowKind::Reminder,
                                        RowKind::Link, RowKind::Chart, RowKind::Table};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(b.row(static_cast<int>(i)).kind, kinds[i]) << i;
    // Whether a reply reveals itself depends on when it came, not on what it holds: this one was
    // in the first feed the panel got for the thread, so it counts as already there.
    EXPECT_FALSE(b.row(1).reveals) << "what the thread held when shown appears at once";
    ASSERT_TRUE(b.row(1).feedback);
    EXPECT_EQ(b.row(1).suggestions, QStringList{QStringLiteral("And dining?")});
    EXPECT_EQ(b.row(1).stepsLabel, "Done, 1 step");
    EXPECT_EQ(b.row(3).text, "Reminder set for Apr 1, 9:00");
    EXPECT_TRUE(b.row(3).cancellable);
    ASSERT_TRUE(b.row(2).card);
    // The number comes from the rows the proposal carries and not from its words: the summary says
    // 2, but there is one row, so the button reads "Apply 1".
    EXPECT_EQ(b.row(2).card->applyLabel(), "Apply 1");
    EXPECT_FALSE(b.panel->transcript()->values().showsEmptyState);
    // The key is compared as a whole, so any change to its format or to one of its parts shows up
    // here. Its leading 7 equals the number of rows asserted above.
    EXPECT_EQ(b.panel->transcript()->values().key, "7|-1|false|false|false");
    // These nested lists are checked once as they stand: each tester is a temporary that runs its
    // checks while it is constructed and is gone at the end of the statement.
    for (auto *model : {b.row(2).card->rows(), b.row(5).chart->barRows(), b.row(5).chart->legend(), b.row(6).table->rows()})
        QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// Two feeds are needed. The first sets what the thread held when shown; the second adds a9, which
// is therefore new and reveals. Sent in one feed, a9 would count as old and appear at once.
TEST(AssistantPanelModel, ANewReplyRevealsOnceAndAfterwardsShowsInFull)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.s.send(kConversation, R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"q"}]})");
    b.s.send(kConversation, R"({"threadId":"t1","items":[{"kind":"message","id":"u1","role":"user","text":"q"},)"
                            R"({"kind":"message","id":"a9","role":"assistant","text":"New answer"}]})");
    ASSERT_EQ(b.panel->rowValues().size(), 2u);
    EXPECT_TRUE(b.row(1).reveals);
    EXPECT_EQ(b.panel->transcript()->values().scrollTarget, "a9");
    // The view reports the end of a reveal through this call. It clears both the flag on the row
    // and the scroll target, so a later layout neither plays the reveal again nor scrolls back to
    // it.
    b.panel->markRevealed(QStringLiteral("a9"));
    EXPECT_FALSE(b.row(1).reveals);
    EXPECT_EQ(b.panel->transcript()->values().scrollTarget, "");
}

// The wait belongs to the reply and not to the panel: it starts when a live part arrives, and the
// note goes as soon as a feed comes without one.
TEST(AssistantPanelModel, TheSlowNoteComesAfterEightSecondsOfAReply)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.s.send(kConversation, R"({"threadId":"t1","items":[],"live":{"steps":["Read March","Sum it"],"activity":"Adding up"}})");
    EXPECT_EQ(b.panel->transcript()->values().liveRow, LiveRow::LiveSteps);
    // The last step is the one in progress. Of "Read March" and "Sum it", the first is listed as
    // done and the second becomes the live line with an ellipsis. The activity "Adding up" is not
    // shown while there are steps.
    EXPECT_EQ(b.panel->transcript()->values().liveSteps, QStringList{QStringLiteral("Read March")});
    EXPECT_EQ(b.panel->transcript()->values().liveLine, QStringLiteral("Sum it\u2026"));
    EXPECT_FALSE(b.panel->transcript()->values().showsSlowNote);
    EXPECT_FALSE(b.panel->header()->values().threadActionsEnabled);
    // Compares the whole list of pending timers, so it also proves that nothing else is scheduled;
    // the fire below can then run the slow note's timer and no other.
    ASSERT_EQ(b.timers.pendingSeconds(), std::vector<long long>{8});
    b.timers.fire();
    EXPECT_TRUE(b.panel->transcript()->values().showsSlowNote);
    b.s.send(kConversation, R"({"threadId":"t1","items":[]})");
    EXPECT_FALSE(b.panel->transcript()->values().showsSlowNote) << "the reply ended";
}

// A live row that goes keeps what it last showed, so that it fades out as it stood; one that
// comes again shows only its own.
TEST(AssistantPanelModel, ALiveRowThatGoesKeepsWhatItLastShowed)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.s.send(kConversation, R"({"threadId":"t1","items":[]})");
    // Reads the transcript's values anew on each call, so the expectations below always see the
    // state after the latest feed.
    const auto live = [&] { return b.panel->transcript()->values(); };
    b.panel->setDraft(QStringLiteral("Where did March go?"));
    b.panel->sendDraft();
    b.s.pump();
    // Right after a send there is no live part in the feed yet, so the row is a plain thinking
    // row. It turns into live steps once the feed carries some.
    ASSERT_EQ(live().liveRow, LiveRow::ThinkingRow);
    b.s.send(kConversation, R"({"threadId":"t1","items":[],"live":{"steps":["Read March","Sum it"],"activity":"Adding up"}})");
    ASSERT_EQ(live().liveRow, LiveRow::LiveSteps);
    // Copies taken before the row goes: steps holds "Read March" and line holds "Sum it" with its
    // ellipsis. Comparing against them later shows that the values were kept and not merely left
    // non-empty.
    const QStringList steps = live().liveSteps;
    const QString line = live().liveLine;
    // The send's call is answered first and then a feed without a live part arrives; after both,
    // the live row is expected to be gone.
    b.s.reply(kSend, "null");

    b.s.send(kConversation, R"({"threadId":"t1","items":[{"kind":"message","id":"a1","role":"assistant","text":"Done"}]})");
    EXPECT_EQ(live().liveRow, LiveRow::NoLiveRow);
    EXPECT_EQ(live().liveSteps, steps) << "its steps went while it faded";
    EXPECT_EQ(live().liveLine, line);

    b.panel->setDraft(QStringLiteral("And April?"));
    b.panel->sendDraft();
    b.s.pump();
    ASSERT_EQ(live().liveRow, LiveRow::ThinkingRow);
    EXPECT_EQ(live().liveSteps, QStringList()) << "the last reply's steps came back";
    EXPECT_EQ(live().liveLine, "Thinking\u2026");
}

// Presence tells the backend whether the panel is on screen and on which thread. The pump after
// each change is needed because the call goes out with the queued events and not inside the
// setter.
TEST(AssistantPanelModel, PresenceFollowsTheStatusTheSubviewAndTheApp)
{
    Bench b;
    b.open();
    EXPECT_TRUE(b.callArgs(kPresence).empty()) << "not visible before a status";
    b.s.send(kStatus, status("ready"));
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":true,"threadId":"t1"})");
    b.panel->showSubview(Subview::History);
    b.s.pump();
    // The history covers the conversation, so the panel is still reported open but on no thread.
    // The explicit null differs from the closed case below, which sends no threadId at all.
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":true,"threadId":null})");
    ASSERT_TRUE(b.panel->history());
    QAbstractItemModelTester history(b.panel->history()->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    b.panel->setAppActive(false);
    b.s.pump();
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":false})");
    // Destroying the model without any closing call first must still tell the store, or the store
    // would go on taking the panel for open.
    b.panel.reset();
    b.s.pump();
    EXPECT_FALSE(b.store.isPanelOpen());
}

TEST(AssistantPanelModel, TheDraftTakesAPreparedQuestionAndGetsAFailedSendBack)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    // Asked before the panel exists, so the question waits in the store as a pending draft.
    // Opening the panel takes it into the composer and empties the store's copy, so it cannot be
    // filled in a second time.
    b.store.askAbout({AssistantFocus::Kind::Category, QStringLiteral("c1"), QStringLiteral("Groceries")});
    b.open();
    EXPECT_EQ(b.panel->composer()->values().draft, "How is this category trending?");
    EXPECT_FALSE(b.store.pendingDraft());
    EXPECT_TRUE(b.panel->composer()->values().showsFocusChip);
    EXPECT_EQ(b.panel->composer()->values().focusLabel, "Groceries");
    EXPECT_TRUE(b.panel->composer()->values().canSend);

    b.panel->sendDraft();
    // The field is emptied at once, before the call has even gone out. That is why a refusal has
    // to put the text back itself.
    EXPECT_EQ(b.panel->composer()->values().draft, "");
    b.s.pump();
    b.s.refuseWith(kSend, "INTELLIGENCE_BUSY", "Still answering.");
    EXPECT_EQ(b.panel->composer()->values().draft, "How is this category trending?") << "back for another try";
    // A refusal quicker than the field's late echo: the clearing of that echo does not take the
    // question back.
    b.timers.fire();
    EXPECT_EQ(b.panel->composer()->values().draft, "How is this category trending?") << "cleared after it came back";
    EXPECT_EQ(b.panel->composer()->values().notice, "Still finishing the last answer. You can send in a moment.");

    // The usage limit blocks sending even though the draft is not empty, and its notice takes the
    // place of the busy one.
    b.s.send(kStatus, status("limit_reached"));
    EXPECT_FALSE(b.panel->composer()->values().canSend);
    EXPECT_FALSE(b.panel->composer()->values().showsFocusChip);
    EXPECT_EQ(b.panel->composer()->values().notice,
              "You've reached this month's limit. It resets at the start of each month (UTC).");
}

// The second path is the telling one: it starts with a slash like an in-app path but names another
// host, so a test for a leading slash alone would let it through. An accepted path ends up as the
// store's pending route.
TEST(AssistantPanelModel, OnlyInAppPathsOpen)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    for (const char *path : {"https://example.com", "//example.com/x", "file:///etc/passwd", "javascript:alert(1)"}) {
        b.panel->openPath(QString::fromLatin1(path));
        EXPECT_FALSE(b.store.pendingRoute()) << path;
    }
    b.panel->openPath(QStringLiteral("/categories/c1"));
    EXPECT_EQ(b.store.pendingRoute(), QStringLiteral("/categories/c1"));
}

TEST(AssistantPanelModel, AViewerSeesNoApplyAndACardAppliesOnce)
{
    Bench b;
    b.s.send(kStatus, status("ready", false));
    b.open();
    b.s.send(kConversation, kThread);
    // The pointer is held across the status change below, so this also checks that the card's
    // model is updated in place and not replaced when the right to apply changes.
    AssistantCardModel *card = b.row(2).card;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->footer(), assistantpanel::CardFooter::ViewOnlyNote);
    // Called directly, past the hidden button: the model itself must refuse, so that no call
    // reaches the backend for a viewer.
    card->apply();
    b.s.pump();
    EXPECT_EQ(b.s.h.calls(kApply), 0u);

    b.s.send(kStatus, status("ready"));
    EXPECT_EQ(card->footer(), assistantpanel::CardFooter::Actions);
    // Both presses come before the pump, so the second meets a card whose call has not even left
    // yet. Being busy must therefore start with the press and not with the request.
    card->apply();
    card->apply();
    b.s.pump();
    EXPECT_EQ(b.s.h.calls(kApply), 1u) << "two quick presses start one apply";
    EXPECT_EQ(card->applyLabel(), QStringLiteral("Applying\u2026"));
    b.s.reply(kApply, R"({"applied":1,"skipped":0})");
    EXPECT_FALSE(card->isBusy());
    EXPECT_EQ(card->resultMessage(), QStringLiteral("Applied 1 change"));
}

// A sub-view left keeps its model while its view fades out, and only until then: the fade's end
// of an earlier sub-view, or a visit to the same one again, lets no model linger or go early.
TEST(AssistantPanelModel, ASubviewLeftKeepsItsModelUntilItsFadeEnds)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.panel->showSubview(Subview::History);
    // A QPointer turns null when its object is destroyed, which lets the test see the exact call
    // that drops the model. The null checks follow with no event loop in between, so the deletion
    // has to be immediate.
    QPointer<AssistantHistoryModel> history = b.panel->history();
    ASSERT_TRUE(history);
    b.panel->showSubview(Subview::NoSubview);
    EXPECT_EQ(b.panel->body()->values().subview, Subview::NoSubview);
    EXPECT_EQ(b.panel->history(), history.data()) << "still drawn while it fades";
    b.panel->subviewLeft(Subview::Reminders);
    EXPECT_TRUE(history) << "another sub-view's fade";
    b.panel->subviewLeft(Subview::History);
    EXPECT_FALSE(history);
    EXPECT_EQ(b.panel->history(), nullptr);

    // History, then reminders, then settings: the history's late fade leaves the reminders' model.
    b.panel->showSubview(Subview::History);
    // History is left for reminders and its fade has not been reported yet when reminders is left
    // for settings. The late report must be matched by sub-view, or it would take the reminders'
    // model from a view still drawing it.
    b.panel->showSubview(Subview::Reminders);
    QPointer<AssistantRemindersModel> reminders = b.panel->reminders();
    b.panel->showSubview(Subview::Settings);
    b.panel->subviewLeft(Subview::History);
    EXPECT_TRUE(reminders);
    EXPECT_NE(b.panel->settings(), nullptr);

    // Back to the history before its fade ended: the view shows the new model, the old one goes.
    b.panel->showSubview(Subview::History);
    history = b.panel->history();
    b.panel->showSubview(Subview::NoSubview);
    b.panel->showSubview(Subview::History);
    EXPECT_FALSE(history);
    ASSERT_NE(b.panel->history(), nullptr);
    // Settings to about is one view: no fade, one model.
    b.panel->showSubview(Subview::Settings);
    // Settings and About share a view, so no fade will ever report the old model gone. It has to
    // be dropped during the switch, with a new one in its place.
    QPointer<AssistantSettingsModel> settings = b.panel->settings();
    b.panel->showSubview(Subview::About);
    EXPECT_FALSE(settings);
    EXPECT_NE(b.panel->settings(), nullptr);
}

// Undo on a reminder waits for its cancel call: a second press meanwhile sends nothing, and
// Undo comes back whatever the call answered.
TEST(AssistantPanelModel, AReminderIsCancelledOnceWhileItsCallRuns)
{
    const char *kCancel = "intelligence/reminders:cancelReminder";
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.s.send(kConversation, kThread);
    ASSERT_EQ(b.row(3).kind, RowKind::Reminder);
    EXPECT_FALSE(b.row(3).cancelling);
    b.panel->cancelReminder(QStringLiteral("r1"));
    b.s.pump();
    // The flag is set while the call runs, and it is what makes the second press below do nothing.
    // It must be cleared on refusal as well as on success, or Undo would stay dead.
    EXPECT_TRUE(b.row(3).cancelling);
    b.panel->cancelReminder(QStringLiteral("r1"));
    b.s.pump();
    EXPECT_EQ(b.callArgs(kCancel), std::vector<std::string>{R"({"reminderId":"r1"})"}) << "the second press sent another";
    b.s.refuse(kCancel, "boom");
    EXPECT_FALSE(b.row(3).cancelling);
    EXPECT_TRUE(b.row(3).cancellable) << "still scheduled: Undo is back";
    EXPECT_TRUE(b.store.errorMessage());

    b.panel->cancelReminder(QStringLiteral("r1"));
    b.s.pump();
    // Two calls in total over three presses: the first, which was refused, and this one. The press
    // made while the first was running sent nothing.
    EXPECT_EQ(b.callArgs(kCancel).size(), 2u);
    b.s.reply(kCancel, "null");
    EXPECT_FALSE(b.row(3).cancelling);
}

// A page change of the introduction clears a failed turn-on, and a moment later the new page's
// heading takes the reader's focus; Back stays on the last page.
TEST(AssistantPanelModel, TheIntroductionClearsAFailureOnAPageChangeAndFocusesTheNewHeading)
{
    Bench b;
    b.s.send(kStatus, status("consent_required"));
    b.open();
    AssistantOnboardingModel *intro = b.panel->onboarding();
    ASSERT_TRUE(intro);
    // Skip jumps to the last page, which is index 4, so the introduction has five pages counted
    // from 0.
    intro->skip();
    ASSERT_EQ(intro->index(), 4);
    EXPECT_TRUE(intro->showsBack());
    EXPECT_EQ(intro->focusedHeading(), -1) << "not before the page is in place";
    // The returned 1 is the number of timers that ran, which shows that exactly one focus change
    // was waiting at 100 milliseconds.
    EXPECT_EQ(b.timers.fire(std::chrono::milliseconds(100)), 1);
    EXPECT_EQ(intro->focusedHeading(), 4);

    intro->turnOn();
    b.s.pump();
    b.s.refuse("intelligence/chat:setConsent", "boom");
    ASSERT_TRUE(intro->failed());
    intro->go(4);
    EXPECT_TRUE(intro->failed()) << "the same page is no change";
    intro->back();
    EXPECT_FALSE(intro->failed());
    intro->next();
    EXPECT_FALSE(intro->failed()) << "coming back does not bring it back";
    b.timers.fire(std::chrono::milliseconds(100));
    EXPECT_EQ(intro->focusedHeading(), 4);
}

// The settings sub-view keeps the settings live while it shows, and ends the feed when it has
// left the screen, or the panel closed; a settings page shown elsewhere keeps it going.
TEST(AssistantPanelModel, TheSettingsFeedEndsWhenTheSettingsLeaveTheScreen)
{
    const char *kSettings = "intelligence/settings:getSettings";
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.panel->showSubview(Subview::Settings);
    b.s.pump();
    EXPECT_TRUE(b.s.h.live(kSettings));
    b.panel->showSubview(Subview::About);
    b.s.pump();
    EXPECT_TRUE(b.s.h.live(kSettings)) << "about is the settings' own view";
    b.panel->showSubview(Subview::NoSubview);
    b.s.pump();
    EXPECT_TRUE(b.s.h.live(kSettings)) << "still on screen while it fades";
    b.panel->subviewLeft(Subview::Settings);
    b.s.pump();
    EXPECT_FALSE(b.s.h.live(kSettings));

    b.panel->showSubview(Subview::Settings);
    b.s.pump();
    // A second follower beside the panel. Closing the panel gives up the panel's follow and no
    // more, so the feed runs on until this one is given up too; each follow needs its own
    // unfollow.
    b.store.followSettings(); // the settings page of the window
    b.panel->viewGone();
    b.s.pump();
    EXPECT_TRUE(b.s.h.live(kSettings)) << "the settings page still shows them";
    b.store.unfollowSettings();
    b.s.pump();
    EXPECT_FALSE(b.s.h.live(kSettings));
}

// Answers may arrive in another order than their queries were sent. The model must tie each answer
// to the scope it was asked for and drop the one that no longer fits.
TEST(AssistantPanelModel, TheHistoryDropsAnAnswerForAScopeNoLongerShown)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.panel->showSubview(Subview::History);
    b.s.pump();
    AssistantHistoryModel *history = b.panel->history();
    ASSERT_TRUE(history);
    // A copy of the first scope's request is kept so that it can be answered late, after the
    // archived list has already come in. The loop overwrites it on each match, so it ends up with
    // the newest list request.
    std::optional<backend::testing::FakeBackendClient::Request> first;
    for (const auto &r : b.s.h.client->requests())
        if (r.name == kList)
            first = r;
    ASSERT_TRUE(first);
    history->showArchived();
    b.s.pump();
    b.s.h.answer(kList, R"([{"threadId":"z1","title":"Archived one","lastMessageAt":1741953600000}])", "archived");
    b.s.pump();
    first->answer(R"([{"threadId":"a1","title":"Recent one","lastMessageAt":1741953600000}])");
    b.s.pump();
    ASSERT_TRUE(history->threads());
    ASSERT_EQ(history->threads()->size(), 1u);
    EXPECT_EQ(history->threads()->front().threadId, "z1");

    history->setSearch(QStringLiteral("  rent "));
    const auto lists = b.s.queries(kList);
    // Typing schedules one delayed query instead of sending it. The count taken just before rises
    // by one when the timer fires, so one edit costs one query.
    EXPECT_EQ(b.timers.pendingSeconds().size(), 1u) << "a query waits for a pause in the typing";
    b.timers.fire();
    b.s.pump();
    EXPECT_EQ(b.s.queries(kList), lists + 1);
}

// Older pages join the end of the list; a thread already listed keeps its first place, and a
// thread's texts follow its row when a reload brings it renamed.
TEST(AssistantPanelModel, TheHistoryPagesBackwardsWithoutRepeatingAThread)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.panel->showSubview(Subview::History);
    b.s.pump();
    AssistantHistoryModel *history = b.panel->history();
    ASSERT_TRUE(history);
    const qint64 at = b.now.toMSecsSinceEpoch() - 3 * 86'400'000;
    // Builds a page of threads whose ids are numbered from first. Each is one minute older than
    // the one before, so the list is in falling order of time, and since 22 minutes before noon is
    // still the same day they share one day.
    const auto page = [&](int first, int count, const char *title) {
        std::string json = "[";
        for (int i = first; i < first + count; ++i)
            json += std::string(i > first ? "," : "") + R"({"threadId":"h)" + std::to_string(i) + R"(","title":")" + title
                    + std::to_string(i) + R"(","lastMessageAt":)" + std::to_string(at - i * 60'000) + "}";
        return json + "]";
    };
    // Reads the list through its role names as a view would and skips the headings, so the sizes
    // and positions below count conversations alone.
    const auto titles = [&] {
        QStringList out;
        QAbstractItemModel *model = history->rows();
        const int title = model->roleNames().key("title", -1), heading = model->roleNames().key("isHeading", -1);
        for (int i = 0; i < model->rowCount(); ++i)
            if (!model->data(model->index(i, 0), heading).toBool())
                out << model->data(model->index(i, 0), title).toString();
        return out;
    };
    b.s.h.answer(kList, page(0, 20, "Question "));
    b.s.pump();
    // The page of 20 leaves more to load, while the page of 3 below ends the list.
    ASSERT_TRUE(history->values().showsMore);
    history->loadMore();
    b.s.pump();
    // The older page repeats the last thread of the first one.
    b.s.h.answer(kList, page(19, 3, "Older "));
    b.s.pump();
    const QStringList shown = titles();
    // The pages hold h0 to h19 and h19 to h21. With h19 counted once that makes 20 + 2 = 22, and
    // position 19 keeps the text of the first page.
    ASSERT_EQ(shown.size(), 22);
    EXPECT_EQ(shown.at(19), QStringLiteral("Question 19"));
    EXPECT_EQ(shown.mid(20), (QStringList{"Older 20", "Older 21"}));
    EXPECT_FALSE(history->values().showsMore);

    history->reload();
    b.s.pump();
    // The ids h0 and h1 were listed before under other titles. Texts kept by id from the earlier
    // layout would show the old names here.
    b.s.h.answer(kList, page(0, 2, "Renamed "));
    b.s.pump();
    EXPECT_EQ(titles(), (QStringList{"Renamed 0", "Renamed 1"}));
}

// A heading and a day-old time are kept between layouts of the list, and made again on a new day.
TEST(AssistantPanelModel, TheHistorysHeadingsAndTimesFollowTheDay)
{
    Bench b;
    b.s.send(kStatus, status("ready"));
    b.open();
    b.panel->showSubview(Subview::History);
    b.s.pump();
    AssistantHistoryModel *history = b.panel->history();
    ASSERT_TRUE(history);
    const qint64 at = b.now.toMSecsSinceEpoch();
    // The times are fixed in the string: h1 at 10:00 on Mar 14 and h2 at noon on Mar 11. The same
    // string answers both loads, so any difference between them comes from the clock alone.
    const std::string rows = R"([{"threadId":"h1","title":"This morning","lastMessageAt":)" + std::to_string(at - 2 * 3'600'000)
                             + R"(},{"threadId":"h2","title":"Earlier","lastMessageAt":)" + std::to_string(at - 3 * 86'400'000) + "}]";
    // Each line's role as text, headings and conversations alike.
    const auto column = [&](const char *role) {
        QStringList out;
        QAbstractItemModel *model = history->rows();
        const int key = model->roleNames().key(role, -1);
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->data(model->index(i, 0), key).toString();
        return out;
    };
    b.s.h.answer(kList, rows);
    b.s.pump();
    EXPECT_EQ(column("title"), (QStringList{"Today", "This morning", "Previous 7 days", "Earlier"}));
    EXPECT_EQ(column("time"), (QStringList{"", "2h ago", "", "Mar 11"}));

    // At noon on Mar 15 h1 is 26 hours old: it moves under "Yesterday" and its "2h ago" becomes a
    // date. h2 is four days old, so its heading and time stay as they were.
    b.now = b.now.addDays(1);
    history->reload();
    b.s.pump();
    b.s.h.answer(kList, rows);
    b.s.pump();
    EXPECT_EQ(column("title"), (QStringList{"Yesterday", "This morning", "Previous 7 days", "Earlier"}));
    EXPECT_EQ(column("time"), (QStringList{"", "Mar 14", "", "Mar 11"}));
}

// The grid is one dashed mark: a rule across the whole x range at each tick, apart by gaps.
TEST(AssistantChartModel, TheGridRunsAcrossThePlotAtEachTick)
{
    AssistantChart chart;
    chart.id = "c1";
    chart.chartType = "line";
    chart.series = {{"Balance", {{"Jan", 1900}, {"Feb", 3100}, {"Mar", 2600}}}};
    AssistantChartModel model;
    model.update(chart);
    const QList<qreal> ticks = model.plotValues().yTicks;
    ASSERT_GE(ticks.size(), 2);
    const QList<QPointF> grid = model.plotValues().gridLines;
    // Each tick takes a start point, an end point and a gap, and the last needs no gap after it: 4
    // ticks would give 4 * 3 - 1 = 11 points.
    ASSERT_EQ(grid.size(), ticks.size() * 3 - 1);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(grid[i * 3], QPointF(model.plotValues().xMin, ticks[i])) << i;
        EXPECT_EQ(grid[i * 3 + 1], QPointF(model.plotValues().xMax, ticks[i])) << i;
        if (i + 1 < ticks.size()) {
            // A point whose coordinates are not numbers breaks the line. Without it the end of one
            // rule would be joined to the start of the next by a slanted stroke.
            EXPECT_TRUE(std::isnan(grid[i * 3 + 2].x()) && std::isnan(grid[i * 3 + 2].y())) << i;
        }
    }
}

} // namespace panelmodel
} // namespace fenlark::assistant
