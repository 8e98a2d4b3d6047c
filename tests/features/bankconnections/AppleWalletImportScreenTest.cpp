// The wallet import screen for each stage of the tracker, its counts and rows, and the timers
// that add the slow note and hide it once done.
#include "features/bankconnections/page/AppleWalletImportScreen.h"
#include "features/bankconnections/store/AppleWalletStore.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::bankconnections {
namespace {

using namespace std::chrono_literals;
using WalletStage = AppleWalletImportTracker::Stage;
using WalletIcon = AppleWalletImportScreen::Icon;

// Flattens a model to "key:state[:text]" lines so that a whole list compares in one check. The
// steps pass "detail" as the text role and the accounts "countText".
std::vector<std::string> rowsOf(const listmodel::KeyedListModel *rows, const char *textRole)
{
    // Indexed by the numeric value of StepState, so the order here must follow the enum.
    const char *states[] = {"done", "active", "pending"};
    std::vector<std::string> out;
    for (int i = 0; i < rows->count(); ++i) {
        std::string line = rows->value(i, "key").toString().toStdString() + ":"
                         + states[int(rows->value(i, "state").value<AppleWalletImportScreen::StepState>())];
        // An empty text adds no trailing colon, which is how the expected rows tell "no text" from
        // some text.
        if (const QString text = rows->value(i, textRole).toString(); !text.isEmpty())
            line += ":" + text.toStdString();
        out.push_back(line);
    }
    return out;
}

// The store and timers are declared before the screen because the screen is built from both, and
// members are destroyed in reverse order. The two testers watch the models for inconsistent row
// signals through all the changes a test makes.
struct Wallet
{
    fenlark::testing::FakeTimers timers;
    AppleWalletStore store;
    AppleWalletImportScreen screen{store, &timers};
    QAbstractItemModelTester stepsTester{screen.steps()};
    QAbstractItemModelTester accountsTester{screen.accounts()};
    AppleWalletImportTracker &tracker = *store.importTracker();
};

TEST(AppleWalletImportScreen, WhatEachStageShows)
{
    using Rows = std::vector<AppleWalletImportTracker::AccountRow>;
    // One account finished with 1200 transactions, one under way with 1 and one not begun with 0;
    // together they give the 1,201 in the expected details.
    const Rows three{{"a", "Apple Card", 1200, true}, {"b", "Apple Cash", 1, false}, {"c", "Savings", 0, false}};
    // During history an unfinished account is active once it has a transaction and pending at
    // zero, and a zero count has no text. During balancing an unfinished account is pending even
    // with a count. A single account is listed during history but not during balancing, and a
    // failed import shows neither steps nor accounts, although three were set.
    const struct
    {
        const char *name;
        WalletStage stage;
        Rows accounts;
        // "2023-04" becomes "back to April 2023" after the count. "soon" in the balancing case
        // leaves no trace in the detail.
        std::optional<QString> earliest;
        WalletIcon icon;
        QString title;
        std::vector<std::string> steps, accountRows;
        bool retry;
        QString dismiss;
    } cases[] = {
        {"history", WalletStage::History, three, QStringLiteral("2023-04"), WalletIcon::Wallet, "Setting up Apple Wallet",
         {"connected:done", "history:active:1,201 transactions · back to April 2023", "balancing:pending"},
         {"a:done:1,200", "b:active:1", "c:pending"}, false, "Continue in the background"},
        {"one transaction, one account while in history", WalletStage::History, {{"b", "Apple Cash", 1, false}}, std::nullopt,
         WalletIcon::Wallet, "Setting up Apple Wallet", {"connected:done", "history:active:1 transaction", "balancing:pending"},
         {"b:active:1"}, false, "Continue in the background"},
        {"balancing with one account: no list", WalletStage::Balancing, {{"b", "Apple Cash", 0, true}}, QStringLiteral("soon"),
         WalletIcon::Wallet, "Setting up Apple Wallet", {"connected:done", "history:done", "balancing:active"}, {}, false,
         "Continue in the background"},
        {"balancing with two: no spinner", WalletStage::Balancing, three, std::nullopt, WalletIcon::Wallet, "Setting up Apple Wallet",
         {"connected:done", "history:done:1,201 transactions", "balancing:active"}, {"a:done:1,200", "b:pending:1", "c:pending"},
         false, "Continue in the background"},
        {"done", WalletStage::Done, {}, std::nullopt, WalletIcon::Checkmark, "You're all set",
         {"connected:done", "history:done", "balancing:done"}, {}, false, "Continue in the background"},
        {"failed", WalletStage::Failed, three, std::nullopt, WalletIcon::Warning, "The import stopped", {}, {}, true, "Close"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new store, screen and timers per case, so no stage or pending timer carries over.
        Wallet w;
        w.tracker.setAccounts(c.accounts);
        w.tracker.setEarliestDate(c.earliest);
        w.tracker.setStage(c.stage, QStringLiteral("The phone went away."));
        EXPECT_EQ(w.screen.icon(), c.icon);
        EXPECT_EQ(w.screen.title(), c.title);
        EXPECT_EQ(rowsOf(w.screen.steps(), "detail"), c.steps);
        // Only the history step carries the account list.
        for (int i = 0; i < w.screen.steps()->count(); ++i)
            EXPECT_EQ(w.screen.steps()->value(i, "showsAccounts").toBool(), w.screen.steps()->value(i, "key").toString() == u"history") << i;
        EXPECT_EQ(rowsOf(w.screen.accounts(), "countText"), c.accountRows);
        EXPECT_EQ(w.screen.showsRetry(), c.retry);
        // Done is the one stage without buttons, because the screen then closes by itself. Its
        // dismiss label is still checked, though it is not on show.
        EXPECT_EQ(w.screen.showsButtons(), c.stage != WalletStage::Done);
        EXPECT_EQ(w.screen.dismissLabel(), c.dismiss);
    }
    Wallet failed;
    failed.tracker.setStage(WalletStage::Failed, QStringLiteral("The phone went away."));
    // The reason given to the tracker comes first, and the screen adds its own sentence about
    // trying again.
    EXPECT_EQ(failed.screen.message(),
              QStringLiteral("The phone went away. Anything already imported is saved, and trying again continues from there."));
}

TEST(AppleWalletImportScreen, TimersAndButtons)
{
    Wallet w;
    // Presenting the import is what starts the 60 s wait; the note stays empty until that timer
    // fires.
    w.tracker.setPresented(true);
    EXPECT_TRUE(w.screen.slowNote().isEmpty());
    w.timers.fire(60s);
    EXPECT_EQ(w.screen.slowNote(), QStringLiteral("A long Wallet history can take a few minutes. Keep Fenlark open; if you leave, "
                                                  "the import pauses and picks up where it left off."));

    // Done for less than 1.4 s, then back: nothing hides it.
    w.tracker.setStage(WalletStage::Done);
    // Reaching done clears the note that was already up and leaves the 1.4 s hide timer as the
    // sole one waiting.
    EXPECT_TRUE(w.screen.slowNote().isEmpty());
    EXPECT_EQ(w.timers.pending(), std::vector<std::chrono::milliseconds>{1400ms});
    // Leaving done cancels the hide timer. The 60 s wait does not start over either, since nothing
    // is pending afterwards.
    w.tracker.setStage(WalletStage::Balancing);
    EXPECT_TRUE(w.timers.pending().empty());
    w.tracker.setStage(WalletStage::Done);
    w.timers.fire(1400ms);
    // The screen hides itself by changing the tracker, so whoever watches the tracker sees it go.
    EXPECT_FALSE(w.tracker.isPresented());

    // Try again on this platform: the store fails, the screen stays as it was.
    w.tracker.setPresented(true);
    w.tracker.setStage(WalletStage::Failed, QStringLiteral("Stopped."));
    w.screen.retry();
    // The store's phase and the tracker's stage are separate: a retry that fails at once moves the
    // first and must not disturb the second.
    EXPECT_EQ(w.store.phase(), AppleWalletStore::Phase::Failed);
    EXPECT_EQ(w.tracker.stage(), WalletStage::Failed);
    w.screen.dismiss();
    EXPECT_FALSE(w.tracker.isPresented());
}

} // namespace
} // namespace fenlark::bankconnections
