// The assistant's settings sub-pages without a window: the status texts and control by state,
// the turn-off and deletion run once each, the behaviour switches' pending values, and the
// memory list's states, deletions and clear.
#include "../preferences/PreferenceFakes.h"

#include "features/settings/assistant/page/AssistantBehaviourModel.h"
#include "features/settings/assistant/page/AssistantMemoryModel.h"
#include "features/settings/assistant/page/AssistantPageModel.h"
#include "platform/listmodel/KeyedListModel.h"
#include "shell/SettingsToaster.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using testing::FakeAssistant;
using AssistantStatus = assistant::Assistant::Status;
using Control = AssistantPageModel::Control;
using DeleteState = AssistantPageModel::DeleteState;

// The text starts with a space because it is appended directly to the status sentence in the
// expectations below.
const QString kTurnOff = QStringLiteral(" Turning it off forgets what it remembers and cancels your reminders; your "
                                        "conversations stay until you delete them.");

TEST(AssistantPageTest, TheStatusRowFollowsTheState)
{
    // Counts are cut to whole messages, so 12.9 used reads as 12. With a limit of 0.5, which is no
    // whole message, the count is dropped and only "On." remains. An unknown state such as
    // "paused" shares the text of a status that hasn't arrived, but it gets no control instead of
    // the loading one, and its about pages stay available.
    const struct
    {
        std::optional<AssistantStatus> status;
        QString description;
        Control control;
        bool on;
        bool about;
    } cases[] = {
        {std::nullopt, QStringLiteral("Loading…"), Control::Loading, false, false},
        {AssistantStatus{"ready", true, 12.9, 100}, QStringLiteral("On · 12 of 100 messages this month.") + kTurnOff, Control::Switch, true, true},
        {AssistantStatus{"limit_reached", true, 50, 50},
         QStringLiteral("50 of 50 messages this month. Resets at the start of next month.") + kTurnOff, Control::Switch, true, true},
        {AssistantStatus{"ready", true, 3, 0.5}, QStringLiteral("On.") + kTurnOff, Control::Switch, true, true},
        {AssistantStatus{"consent_required", false, 0, 100},
         QStringLiteral("Off. Ask questions about your budget and let it handle routine upkeep."), Control::TurnOn, false, true},
        {AssistantStatus{"unavailable", false, 0, 0}, QStringLiteral("Not available for this household yet."), Control::None, false, false},
        {AssistantStatus{"paused", false, 0, 0}, QStringLiteral("Loading…"), Control::None, false, true},
    };
    for (const auto &c : cases) {
        // Each row gets its own fake and page, with the status set before the page is attached, so
        // the results come from reading the current status and not from a change notice.
        FakeAssistant assistant;
        assistant.setStatus(c.status);
        AssistantPageModel page;
        page.setAssistant(&assistant);
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(page.statusDescription(), c.description);
        EXPECT_EQ(page.control(), c.control);
        EXPECT_EQ(page.isOn(), c.on);
        EXPECT_EQ(page.isAvailable(), c.about);
    }
}

TEST(AssistantPageTest, TurnOffAndDeleteEachRunOnceAndEndInTheirStates)
{
    FakeAssistant assistant;
    assistant.setStatus(AssistantStatus{"ready", true, 1, 100});
    AssistantPageModel page;
    page.setAssistant(&assistant);
    // The fake keeps the call open until consentDone, so the second turnOff arrives while the
    // first is still running and has to be dropped.
    page.turnOff();
    page.turnOff();
    EXPECT_EQ(assistant.consents, std::vector<bool>{false}) << "confirming twice makes one call";
    EXPECT_TRUE(page.isTurningOff());
    // The answer only ends the waiting state. The fake's status is still "ready", so the switch
    // stays on until a new status arrives.
    assistant.consentDone(false);
    EXPECT_FALSE(page.isTurningOff());
    EXPECT_TRUE(page.isOn()) << "the page follows the live status, not the answer";

    // The failure comes last so that the description checked after the loop is the failure text.
    // Running both rounds on one page also shows that a finished deletion doesn't block a later
    // one: four presses make two calls.
    const std::pair<bool, DeleteState> outcomes[] = {{true, DeleteState::Done}, {false, DeleteState::Failed}};
    for (const auto &[deleted, state] : outcomes) {
        page.deleteData();
        page.deleteData();
        EXPECT_EQ(page.deleteState(), DeleteState::Deleting);
        EXPECT_EQ(page.deleteButtonTitle(), QStringLiteral("Deleting…"));
        assistant.deleteDone(deleted);
        EXPECT_EQ(page.deleteState(), state);
    }
    EXPECT_EQ(assistant.deletes, 2);
    EXPECT_EQ(page.deleteDescription(), QStringLiteral("Some of it couldn’t be deleted. Please try again."));
    // The flag is set without any notice to the page, so deleteDisabled has to ask the assistant
    // when it is called.
    assistant.responding = true;
    EXPECT_TRUE(page.deleteDisabled()) << "not while the assistant answers";
}

TEST(AssistantPageTest, TheTurnOnPageReturnsOnceTheStatusSaysOn)
{
    FakeAssistant assistant;
    assistant.setStatus(AssistantStatus{"consent_required", false, 0, 100});
    AssistantPageModel page;
    page.setAssistant(&assistant);
    // The spy is attached while the status is still off, so it counts only the change to on.
    QSignalSpy turnedOn(&page, &AssistantPageModel::turnedOn);
    page.turnOn();
    EXPECT_EQ(assistant.consents, std::vector<bool>{true});
    EXPECT_TRUE(page.isTurningOn());
    // A failed answer ends in an error text and leaves the page where it is; turnedOn must not
    // have been emitted by it.
    assistant.consentDone(false);
    EXPECT_EQ(page.turnOnError(), QStringLiteral("Couldn’t turn it on. Please try again."));
    // The signal follows the status and not the page's own call, so it comes even though that call
    // has just failed.
    assistant.setStatus(AssistantStatus{"ready", true, 0, 100}); // from another device, say
    EXPECT_EQ(turnedOn.count(), 1);
    // A repeated notice with an unchanged status must not emit turnedOn again, or the page would
    // return twice.
    assistant.tell();
    EXPECT_EQ(turnedOn.count(), 1);
    EXPECT_FALSE(page.aboutPages().isEmpty());
}

TEST(AssistantBehaviourTest, ASwitchHoldsItsValueWhileItSavesAndToastsAFailure)
{
    FakeAssistant assistant;
    shell::SettingsToaster toaster;
    AssistantBehaviourModel behaviour;
    behaviour.setAssistant(&assistant);
    behaviour.setToaster(&toaster);
    behaviour.setCanApplyChanges(true);
    // Following the settings starts when the page appears and ends in disappeared, which the last
    // check counts as one stop. Until an answer is there, the model reports neither settings nor a
    // failure.
    behaviour.appeared();
    EXPECT_EQ(assistant.follows, 1);
    EXPECT_FALSE(behaviour.hasSettings());
    EXPECT_FALSE(behaviour.loadFailed());
    assistant.behaviourFailed = true;
    EXPECT_TRUE(behaviour.loadFailed());
    // After a failure, retry follows again instead of waiting for the first attempt, hence the
    // count of 2.
    behaviour.retry();
    EXPECT_EQ(assistant.follows, 2);

    assistant.behaviourFailed = false;
    // The first value is the stored auto-apply setting, off. The switch must fall back to it when
    // its save fails.
    assistant.currentBehaviour = assistant::Assistant::Behaviour{false, true};
    behaviour.saveAutoApply(true);
    // This flip comes while the save of true is still open, so it is dropped: the switch goes on
    // showing true, the value being saved, and is disabled.
    behaviour.saveAutoApply(false);
    EXPECT_TRUE(behaviour.autoApplyOn());
    EXPECT_TRUE(behaviour.autoApplyDisabled());
    // The two switches save independently, so an open auto-apply save doesn't hold this one up.
    behaviour.saveWeeklyNote(false);
    ASSERT_EQ(assistant.updates.size(), 2u) << "flips while a save runs are ignored; each sends its own key";
    // Each update is a pair of optionals, auto-apply first, and the key that isn't being changed
    // stays unset. Sending both would overwrite the other setting with a value that may be out of
    // date.
    EXPECT_EQ(assistant.updates[0], std::make_pair(std::optional<bool>(true), std::optional<bool>()));
    EXPECT_EQ(assistant.updates[1], std::make_pair(std::optional<bool>(), std::optional<bool>(false)));
    // The fake keeps the callbacks in the order of the calls, so index 0 answers the auto-apply
    // save and index 1 the weekly note. Each switch has its own failure title.
    assistant.updateDone[0](false);
    EXPECT_FALSE(behaviour.autoApplyOn()) << "back to the stored value";
    ASSERT_TRUE(toaster.current());
    EXPECT_EQ(toaster.current()->title, QStringLiteral("Couldn't save"));
    assistant.updateDone[1](false);
    EXPECT_EQ(toaster.current()->title, QStringLiteral("Couldn't update"));

    behaviour.setCanApplyChanges(false);
    behaviour.saveAutoApply(true);
    EXPECT_EQ(assistant.updates.size(), 2u) << "a viewer's switch sends nothing";
    behaviour.disappeared();
    EXPECT_EQ(assistant.stops, 1);
}

TEST(AssistantMemoryTest, TheListLoadsDeletesAndClearsAsTheAnswersCome)
{
    using Memory = assistant::Assistant::Memory;
    using Body = AssistantMemoryModel::Body;
    FakeAssistant assistant;
    shell::SettingsToaster toaster;
    AssistantMemoryModel memory;
    // The tester watches the model from before the first load and aborts on inconsistent row
    // notices, so the loads, deletions and the clear below are all checked for correct signals as
    // well as for results.
    QAbstractItemModelTester tester(memory.memories(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    memory.setAssistant(&assistant);
    memory.setToaster(&toaster);
    memory.load();
    EXPECT_EQ(memory.body(), Body::Loading);
    // An empty optional stands for a failed load, which is distinct from a list without entries.
    assistant.listDone(std::nullopt);
    EXPECT_EQ(memory.body(), Body::Failed);
    memory.load();
    EXPECT_EQ(memory.body(), Body::Loading) << "Try again shows the spinner at once";
    // Two facts share the id m1, and the list must keep both as rows of their own: three facts
    // give three rows, not two.
    assistant.listDone(std::vector<Memory>{{"m1", "Saving for a house"}, {"m2", "Two kids"}, {"m1", "Saving for a house"}});
    EXPECT_EQ(memory.body(), Body::Listed);
    EXPECT_EQ(memory.memories()->rowCount(), 3);

    memory.remove(QStringLiteral("m2"));
    memory.remove(QStringLiteral("m2"));
    EXPECT_EQ(assistant.deleted, QStringList{"m2"}) << "one deletion per press until the answer";
    // A refused deletion leaves the row in place and raises a toast. The callbacks are indexed by
    // the calls that were really sent, so the ignored second press takes no index and the next
    // deletion is number 1.
    assistant.deleteMemoryDone[0](false);
    EXPECT_EQ(toaster.current()->title, QStringLiteral("Couldn't delete"));
    EXPECT_EQ(memory.memories()->rowCount(), 3);
    memory.remove(QStringLiteral("m1"));
    assistant.deleteMemoryDone[1](true);
    EXPECT_EQ(memory.memories()->rowCount(), 1) << "both facts that share the id go";

    // The same failed answer that gave Failed on an empty list above leaves the body at Listed
    // here, because there is still a row to show.
    memory.load();
    assistant.listDone(std::nullopt);
    EXPECT_EQ(memory.body(), Body::Listed) << "a failed reload keeps the list";

    memory.clearAll();
    EXPECT_EQ(assistant.clears, 0) << "clearing asks first";
    // The question can be withdrawn with keep, and then has to be asked anew. Confirming closes
    // the question at the same moment the clearing starts, so both flags are checked before the
    // answer.
    memory.askClear();
    memory.keep();
    EXPECT_FALSE(memory.isConfirmingClear());
    memory.askClear();
    memory.clearAll();
    EXPECT_TRUE(memory.isClearing());
    EXPECT_FALSE(memory.isConfirmingClear());
    auto *rows = memory.memories();
    // While everything is being cleared, the remaining row shows itself as being deleted although
    // no deletion of its own was asked for.
    EXPECT_TRUE(rows->data(rows->index(0), rows->roleNames().key("isDeleting")).toBool());
    assistant.clearDone(true);
    EXPECT_EQ(memory.body(), Body::Empty);
    EXPECT_FALSE(memory.isClearing());
}

} // namespace
} // namespace fenlark::settings
