// The history import screen of one link: what it shows for each stage, first link or repaired
// one, and the timers that settle and close it, all on fake timers.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/store/BankBackfillStore.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::bankconnections {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::FakeTimers;
using namespace std::chrono_literals;
using Icon = BankBackfillStore::Icon;
using StepState = BankBackfillStore::StepState;

// Names the subscription that the tests answer, and the requests they count.
const char *kProgress = "bankBackfill:getProgress";

// One import screen with its own backend and clock. The order of the members matters: the store is
// given the address of the timers and subscribes through the harness, so both come before it and
// outlive it. The model tester needs the store's steps and so follows it.
struct Screen
{
    explicit Screen(BackfillSession session)
        : store(std::move(session), {&timers})
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        // Connected before the store starts, so that a close request during the start would be
        // counted too.
        QObject::connect(&store, &BankBackfillStore::closeRequested, [this] { ++closes; });
        store.start(backend::callsOf(h.facade.get()));
        // After this the progress subscription is live, and a test can answer it right away.
        h.drain();
    }
    // Answers the live progress query and lets the result through. If no such query is live, the
    // assertion ends this helper but not the test that called it.
    void send(const std::string &json)
    {
        auto request = h.live(kProgress);
        ASSERT_TRUE(request);
        request->send(json);
        h.drain();
    }
    // "key:state[:detail]" per row.
    std::vector<std::string> steps() const
    {
        std::vector<std::string> out;
        const auto *rows = store.steps();
        for (int i = 0; i < rows->count(); ++i) {
            // Indexed by the numeric value of StepState, so the order must match the enum.
            const char *states[] = {"done", "active", "pending"};
            std::string line = rows->value(i, "key").toString().toStdString() + ":"
                             + states[int(rows->value(i, "state").value<StepState>())];
            if (const QString detail = rows->value(i, "detail").toString(); !detail.isEmpty())
                line += ":" + detail.toStdString();
            out.push_back(line);
        }
        return out;
    }

    FakeTimers timers;
    FacadeHarness h;
    BankBackfillStore store;
    QAbstractItemModelTester tester{store.steps()};
    // Counts close requests instead of remembering a flag, so a test can tell one request from a
    // repeated one.
    int closes = 0;
};

// Leaves out a key whose argument is null, as opposed to sending it empty. progress("history",
// nullptr, "2023") gives {"stage":"history","accountCount":2,"earliestDate":"2023"}. The values
// are pasted in as they are, so pass text without quotes or backslashes.
std::string progress(const char *stage, const char *name = nullptr, const char *earliest = nullptr)
{
    std::string json = std::string(R"({"stage":")") + stage + R"(","accountCount":2)";
    if (name)
        json += std::string(R"(,"institutionName":")") + name + "\"";
    if (earliest)
        json += std::string(R"(,"earliestDate":")") + earliest + "\"";
    return json + "}";
}

// The subtitle of a first link in the waiting, connecting and history stages, and for a stage the
// screen does not know.
const QString kGeneral = QStringLiteral("We're bringing in your full history and checking every balance against the bank, so your "
                                        "numbers are complete when you arrive.");

TEST(BankBackfillStore, WhatEachStageShows)
{
    const BackfillSession first{"item-1", QStringLiteral("Harbor Bank"), false};
    const BackfillSession reconnect{"item-1", std::nullopt, true};
    // For a first link, setup leaves even connecting pending, and an unknown stage reads as
    // connecting. The earliest date appears on the history step once that is active or done, never
    // while connecting. Attention replaces the steps with a warning and a Close button. A relink
    // has two steps of its own and ignores attention: it keeps catching up until a stage such as
    // history shows that the link works.
    const struct
    {
        const char *name;
        BackfillSession session;
        // Without a value nothing is sent, and the case checks the screen as it waits for its
        // first answer.
        std::optional<std::string> progress;
        Icon icon;
        // The name in the progress wins over the announced one, and "your bank" fills in when
        // neither is there.
        QString title, subtitle;
        std::vector<std::string> steps;
        QString action;
    } cases[] = {
        {"waiting", first, std::nullopt, Icon::Bank, "Setting up Harbor Bank", kGeneral,
         {"connecting:active", "history:pending", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"setup", first, progress("setup"), Icon::Bank, "Setting up Harbor Bank",
         "Finish choosing how these accounts should be added, then we'll bring in your history.",
         {"connecting:pending", "history:pending", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"history back to a month", first, progress("history", nullptr, "2023-03-15"), Icon::Bank, "Setting up Harbor Bank", kGeneral,
         {"connecting:done", "history:active:Back to March 2023", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"history back to a year", first, progress("history", nullptr, "2023"), Icon::Bank, "Setting up Harbor Bank", kGeneral,
         {"connecting:done", "history:active:Back to 2023", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"connecting has no detail", first, progress("connecting", nullptr, "2023-03-15"), Icon::Bank, "Setting up Harbor Bank",
         kGeneral, {"connecting:active", "history:pending", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"ready", first, progress("ready", nullptr, "2023-03-15"), Icon::Bank, "Setting up Harbor Bank",
         "Almost done. Making sure the last transactions have arrived.",
         {"connecting:done", "history:done:Back to March 2023", "balancing:done", "ready:active"}, "Continue in the background"},
        {"an unknown stage", first, progress("queued"), Icon::Bank, "Setting up Harbor Bank", kGeneral,
         {"connecting:active", "history:pending", "balancing:pending", "ready:pending"}, "Continue in the background"},
        {"attention, the progress's name wins", first, progress("attention", "Harbor"), Icon::Warning,
         "This connection needs attention",
         "Harbor stopped the download. Check Manage banks to reconnect; anything already received is saved.", {}, "Close"},
        {"a relink waiting", reconnect, std::nullopt, Icon::Reconnect, "Reconnecting your bank",
         "Your sign-in worked. We're bringing in anything that arrived while the connection was down.",
         {"signedIn:done", "catchingUp:active"}, "Continue in the background"},
        {"a relink in attention", reconnect, progress("attention"), Icon::Reconnect, "Reconnecting your bank",
         "Your sign-in worked. We're bringing in anything that arrived while the connection was down.",
         {"signedIn:done", "catchingUp:active"}, "Continue in the background"},
        {"a relink that works again", reconnect, progress("history", "Harbor"), Icon::Reconnect, "Reconnecting Harbor",
         "Your sign-in worked. We're bringing in anything that arrived while the connection was down.",
         {"signedIn:done", "catchingUp:done"}, "Continue in the background"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(c.session);
        if (c.progress)
            s.send(*c.progress);
        EXPECT_EQ(s.store.icon(), c.icon);
        EXPECT_EQ(s.store.title(), c.title);
        EXPECT_EQ(s.store.subtitle(), c.subtitle);
        EXPECT_EQ(s.steps(), c.steps);
        EXPECT_EQ(s.store.actionLabel(), c.action);
        EXPECT_TRUE(s.store.showsAction());
        // No stage listed closes the screen by itself; for ready and for a recovered relink that
        // takes the timers, which do not fire here.
        EXPECT_EQ(s.closes, 0);
    }
    // Text that is no real date comes back unchanged: month 13 is not turned into a month name,
    // whereas "2023-03-15" gives March 2023 in the cases above.
    EXPECT_EQ(monthYearFromDateText(QStringLiteral("2023-13-01")), QStringLiteral("2023-13-01"));
    EXPECT_EQ(monthYearFromDateText(QStringLiteral("soon")), QStringLiteral("soon"));
}

TEST(BankBackfillStore, AFirstLinkSettlesFourSecondsIntoReadyThenCloses)
{
    Screen s({"item-1", QStringLiteral("Harbor Bank"), false});
    // A first link starts with just the 90 s timer for the slow note.
    EXPECT_EQ(s.timers.pending(), std::vector<std::chrono::milliseconds>{90s});
    s.send(progress("ready"));
    // The settle timer runs beside the slow note's and does not replace it.
    EXPECT_EQ(s.timers.pending(), (std::vector<std::chrono::milliseconds>{90s, 4s}));
    s.send(progress("balancing"));
    EXPECT_EQ(s.timers.pending(), std::vector<std::chrono::milliseconds>{90s}) << "leaving ready within 4 s prevents the settle";

    // Coming back to ready starts a new 4 s wait, as the earlier one was cancelled.
    s.send(progress("ready"));
    EXPECT_EQ(s.timers.fire(4s), 1);
    EXPECT_TRUE(s.store.settled());
    EXPECT_EQ(s.store.title(), QStringLiteral("You're all set"));
    EXPECT_EQ(s.store.subtitle(), QStringLiteral("Your accounts and balances are ready."));
    EXPECT_EQ(s.store.icon(), Icon::Checkmark);
    // The backend still says ready, where this step was active a moment ago; it is the settling
    // that marks it done.
    EXPECT_EQ(s.steps(), (std::vector<std::string>{"connecting:done", "history:done", "balancing:done", "ready:done"}));
    EXPECT_FALSE(s.store.showsAction());

    // Once settled the close follows, even when the stage moves on meanwhile.
    s.send(progress("balancing"));
    EXPECT_TRUE(s.store.settled());
    // The second timer, 900 ms after the settle, is what asks for the close. Going back to
    // balancing neither cancelled it nor undid the settled state.
    EXPECT_EQ(s.timers.fire(900ms), 1);
    EXPECT_EQ(s.closes, 1);
    // The result of this call is not checked, so the note has to stay empty whether or not the 90
    // s timer was still waiting.
    s.timers.fire(90s);
    EXPECT_TRUE(s.store.slowNote().isEmpty()) << "no note once settled";
}

TEST(BankBackfillStore, ARelinkSettlesASecondAfterItWorksAgain)
{
    Screen s({"item-1", std::nullopt, true});
    // A relink gets its slow note after 20 s instead of 90 s.
    EXPECT_EQ(s.timers.pending(), std::vector<std::chrono::milliseconds>{20s});
    s.timers.fire(20s);
    EXPECT_EQ(s.store.slowNote(), QStringLiteral("your bank is taking a moment to respond. You can keep using the app; new "
                                                 "activity arrives in the background."));
    s.send(progress("attention"));
    EXPECT_TRUE(s.timers.pending().empty()) << "attention is not recovered";
    // Connecting already counts as working again for a relink, so the 1 s settle timer starts
    // here. The answer also brings the name used in the text below.
    s.send(progress("connecting", "Harbor"));
    EXPECT_EQ(s.timers.fire(1s), 1);
    EXPECT_EQ(s.store.title(), QStringLiteral("You're all set"));
    EXPECT_EQ(s.store.subtitle(), QStringLiteral("Harbor is connected again. New activity will keep arriving as usual."));
    // The settled relink keeps its own two steps and does not switch to the four of a first link.
    EXPECT_EQ(s.store.steps()->count(), 2);
    // A relink stays up 1.4 s after settling, against 0.9 s for a first link.
    EXPECT_EQ(s.timers.fire(1400ms), 1);
    EXPECT_EQ(s.closes, 1);
}

TEST(BankBackfillStore, SlowNotesNullAnswersAndRepeatedStarts)
{
    Screen s({"item-1", QStringLiteral("Harbor Bank"), false});
    // The Screen constructor has already started the store, so this is the second start with the
    // same backend.
    s.store.start(backend::callsOf(s.h.facade.get()));
    s.h.drain();
    std::size_t queries = 0;
    for (const auto &r : s.h.client->requests())
        queries += r.name == kProgress ? 1 : 0;
    EXPECT_EQ(queries, 1u) << "one subscription however often it starts";
    // The query asks for this link's progress by its item id.
    EXPECT_NE(s.h.live(kProgress)->args.find(R"("itemId":"item-1")"), std::string::npos);

    s.timers.fire(90s);
    EXPECT_EQ(s.store.slowNote(), QStringLiteral("Some banks take a few minutes to send a long history. You can keep using the "
                                                 "app; everything finishes in the background."));
    // The slow timer has fired by now, yet attention takes its note away again.
    s.send(progress("attention"));
    EXPECT_TRUE(s.store.slowNote().isEmpty()) << "no note for a first link in attention";

    // A second announcement of the same link keeps the screen; the backend's null closes it.
    s.store.setSession({"item-1", QStringLiteral("Harbor"), false});
    EXPECT_EQ(s.closes, 0);
    // A null answer means the backend has no import for this link, which closes the screen without
    // waiting for a timer.
    s.send("null");
    EXPECT_TRUE(s.store.isMissing());
    EXPECT_EQ(s.closes, 1);
    // The subscription is still live after the first null, so a second one can arrive; it must not
    // ask for another close.
    s.send("null");
    EXPECT_EQ(s.closes, 1);

    // A failed query keeps the waiting screen and its button.
    Screen failed({"item-2", std::nullopt, false});
    // An error is not the same as null: the link does not count as missing, and the user can still
    // leave with the button. With no name announced or received, the title falls back to "your
    // bank".
    failed.h.live(kProgress)->fail(realtime::ClientError::serverError("gone"));
    failed.h.drain();
    EXPECT_EQ(failed.store.title(), QStringLiteral("Setting up your bank"));
    EXPECT_TRUE(failed.store.showsAction());
    EXPECT_EQ(failed.closes, 0);
}

} // namespace
} // namespace fenlark::bankconnections
