/*
 * Turns the state of the import tracker into what the screen shows. Each change of the tracker
 * runs rebuild(), which replaces the step and account rows and emits changed(); the icon and texts
 * are not stored but worked out from the current stage when read. Two timers add to this: one
 * turns on the slow note, the other lowers the tracker's presented flag after the import is done.
 * A retry goes to the store, and its progress comes back through the tracker.
 */
#include "features/bankconnections/page/AppleWalletImportScreen.h"

#include "features/bankconnections/store/AppleWalletStore.h"
#include "features/bankconnections/store/BankBackfillStore.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "platform/realtime/QtTimerSource.h"

#include <QCoreApplication>
#include <QLocale>

namespace fenlark::bankconnections {

// One step of the import.
struct AppleWalletStepRow
{
    QString key;
    QString title;
    QString detail;
    // The empty initializer gives the enum's zero value, which is Done, so whoever builds a row
    // must set the state.
    AppleWalletImportScreen::StepState state = {};
    QString accessibleValue;
    // The history step lists the accounts under it.
    bool showsAccounts = false;

    bool operator==(const AppleWalletStepRow &) const = default;
};

// One account under the history step.
struct AppleWalletAccountRow
{
    QString key;
    QString name;
    QString countText;
    AppleWalletImportScreen::StepState state = {};
    QString accessibleValue;

    bool operator==(const AppleWalletAccountRow &) const = default;
};

namespace {

listmodel::KeyedList<AppleWalletStepRow>::Roles appleWalletStepRoles()
{
    using R = AppleWalletStepRow;
    return FENLARK_LIST_ROLES(R, key, title, detail, state, accessibleValue, showsAccounts);
}

listmodel::KeyedList<AppleWalletAccountRow>::Roles appleWalletAccountRoles()
{
    using R = AppleWalletAccountRow;
    return FENLARK_LIST_ROLES(R, key, name, countText, state, accessibleValue);
}

using Stage = AppleWalletImportTracker::Stage;
using State = AppleWalletImportScreen::StepState;

struct WalletTr
{
    Q_DECLARE_TR_FUNCTIONS(AppleWalletImport)
};

// Pending has no text of its own and gives an empty string.
QString walletValue(State state)
{
    switch (state) {
    case State::Done:
        return WalletTr::tr("Done");
    case State::Active:
        return WalletTr::tr("In progress");
    case State::Pending:
        break;
    }
    return {};
}

} // namespace

AppleWalletImportScreen::AppleWalletImportScreen(AppleWalletStore &store, realtime::TimerSource *timers, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_tracker(store.importTracker())
    , m_timers(timers)
    , m_steps(new listmodel::KeyedList<AppleWalletStepRow>(appleWalletStepRoles(), this))
    , m_accounts(new listmodel::KeyedList<AppleWalletAccountRow>(appleWalletAccountRoles(), this))
{
    // An injected source stays with the caller and must outlive the screen; only the fallback is
    // owned here.
    if (!m_timers) {
        m_ownTimers = std::make_unique<realtime::QtTimerSource>();
        m_timers = m_ownTimers.get();
    }
    // Counts from the making of the screen, not from a stage or a retry. Nothing sets m_slow back,
    // so once on it holds for the life of the screen.
    m_slowTimer = m_timers->start(kSlow, [this] {
        m_slow = true;
        Q_EMIT changed();
    });
    connect(m_tracker, &AppleWalletImportTracker::changed, this, &AppleWalletImportScreen::rebuild);
    // The signal reports only later changes, so the rows for the present stage are filled in here.
    rebuild();
}

listmodel::KeyedListModel *AppleWalletImportScreen::steps() const
{
    return m_steps;
}

listmodel::KeyedListModel *AppleWalletImportScreen::accounts() const
{
    return m_accounts;
}

// Members are destroyed in reverse order of declaration, so the timer handles go before
// m_ownTimers, the source they may come from.
AppleWalletImportScreen::~AppleWalletImportScreen() = default;

AppleWalletImportScreen::Icon AppleWalletImportScreen::icon() const
{
    switch (stage()) {
    case Stage::Done:
        return Icon::Checkmark;
    case Stage::Failed:
        return Icon::Warning;
    default:
        return Icon::Wallet;
    }
}

QString AppleWalletImportScreen::title() const
{
    switch (stage()) {
    case Stage::Done:
        return WalletTr::tr("You're all set");
    case Stage::Failed:
        return WalletTr::tr("The import stopped");
    default:
        return WalletTr::tr("Setting up Apple Wallet");
    }
}

QString AppleWalletImportScreen::message() const
{
    switch (stage()) {
    case Stage::History:
        return WalletTr::tr("We're bringing in your history from Wallet on this iPhone and checking every balance, so your numbers "
                        "are complete when you arrive.");
    case Stage::Balancing:
        return WalletTr::tr("Almost done. Matching each balance to Wallet.");
    case Stage::Done:
        return WalletTr::tr("Your Apple Wallet accounts and balances are ready.");
    case Stage::Failed:
        break;
    }
    // Only a failed import gets here; the tracker's own failure text goes in front of the fixed
    // sentence.
    return WalletTr::tr("%1 Anything already imported is saved, and trying again continues from there.").arg(m_tracker->failureText());
}

QString AppleWalletImportScreen::slowNote() const
{
    // After 60 s the note shows in the history and balancing stages, but a finished or failed
    // import hides it again.
    if (!m_slow || (stage() != Stage::History && stage() != Stage::Balancing))
        return {};
    return WalletTr::tr("A long Wallet history can take a few minutes. Keep Fenlark open; if you leave, the import pauses and "
                    "picks up where it left off.");
}

QString AppleWalletImportScreen::dismissLabel() const
{
    return stage() == Stage::Failed ? WalletTr::tr("Close") : WalletTr::tr("Continue in the background");
}

void AppleWalletImportScreen::retry()
{
    // Does nothing when the store is gone, and a busy store is not asked for a second sync.
    if (m_store && !m_store->isBusy())
        m_store->syncNow();
}

// Lowers the flag only; nothing here stops the import.
void AppleWalletImportScreen::dismiss() { m_tracker->setPresented(false); }

void AppleWalletImportScreen::rebuild()
{
    const Stage now = stage();
    std::vector<AppleWalletStepRow> steps;
    std::vector<AppleWalletAccountRow> accounts;
    if (now != Stage::Failed) {
        // Index of the active step. History gives 1, so step 0 is done and step 2 pending; Done
        // gives 3, past the last index, so all three steps read as done.
        const int current = now == Stage::History ? 1 : now == Stage::Balancing ? 2 : 3;
        const char *keys[] = {"connected", "history", "balancing"};
        const QString titles[] = {WalletTr::tr("Connected to Apple Wallet"), WalletTr::tr("Importing your transactions"),
                                  WalletTr::tr("Matching balances")};
        for (int i = 0; i < 3; ++i) {
            const State state = i < current ? State::Done : i == current ? State::Active : State::Pending;
            QString detail;
            const int total = m_tracker->totalTransactionCount();
            // Only the history step gets a detail, and none while the total is 0. The earliest
            // date is added when it is known.
            if (i == 1 && state != State::Pending && total > 0) {
                detail = WalletTr::tr("%Ln transaction(s)", nullptr, total);
                if (const auto &earliest = m_tracker->earliestDate())
                    detail = WalletTr::tr("%1 · back to %2").arg(detail, monthYearFromDateText(*earliest));
            }
            steps.push_back({QString::fromLatin1(keys[i]), titles[i], detail, state, walletValue(state), i == 1});
        }
        const auto &rows = m_tracker->accounts();
        // A single account is listed only during the history stage; two or more stay listed
        // through balancing and done.
        if (rows.size() >= 2 || now == Stage::History) {
            bool activeTaken = false;
            for (const auto &row : rows) {
                State state = State::Pending;
                if (row.isDone) {
                    // At most one account is active: the first unfinished one in the tracker's
                    // order. In the history stage, accounts that are done, open and open become
                    // Done, Active and Pending; in later stages an open one stays Pending.
                    state = State::Done;
                } else if (now == Stage::History && !activeTaken) {
                    state = State::Active;
                    activeTaken = true;
                }
                const QString count = row.transactionCount >= 1 ? QLocale().toString(row.transactionCount) : QString();
                // Accounts read only "Done" or nothing.
                accounts.push_back({row.id, row.name, count, state,
                                    state == State::Done ? walletValue(State::Done) : QString()});
            }
        }
    }
    // Also runs for a failed import, where the empty vectors clear the rows of the stage before.
    m_steps->setRows(std::move(steps));
    m_accounts->setRows(std::move(accounts));

    // Done hides the screen 1.4 s later, unless the stage leaves done first.
    const bool done = now == Stage::Done;
    // Acts only on entering or leaving done, so more tracker changes within done don't restart the
    // 1.4 s. Dropping the handle cancels a hide that is still waiting.
    if (done != m_wasDone) {
        m_wasDone = done;
        m_doneTimer.reset();
        if (done)
            m_doneTimer = m_timers->start(kDoneDismiss, [this] { m_tracker->setPresented(false); });
    }
    Q_EMIT changed();
}

} // namespace fenlark::bankconnections
