/*
 * Folds the live query's answers, the session and a few one-shot timers into the state one import
 * screen reads. New progress and a replaced session both run rebuild() and then rearmSettle(): the
 * first refills the step rows and emits changed(), the second decides whether a settle wait should
 * run. From there control moves one way, through settle() and a short pause to requestClose(),
 * which m_closed keeps to a single signal. Icon, texts and slow note are computed on read from
 * m_progress, m_session, m_settled and m_slow, so changed() has to follow a change to any of
 * those.
 */
#include "features/bankconnections/store/BankBackfillStore.h"

#include "backend/facade/BackendCalls.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "platform/realtime/QtTimerSource.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QStringList>

namespace fenlark::bankconnections {

// One step of the history import.
struct BankBackfillStepRow
{
    QString key;
    QString title;
    QString detail;
    // Value-initialised, so a row built without a state reads as Done, the first enumerator.
    BankBackfillStore::StepState state = {};
    QString accessibleValue;

    // Compares field by field, so two rows with the same key still differ when a text or the state
    // has changed.
    bool operator==(const BankBackfillStepRow &) const = default;
};

namespace {

listmodel::KeyedList<BankBackfillStepRow>::Roles bankBackfillStepRoles()
{
    using R = BankBackfillStepRow;
    return FENLARK_LIST_ROLES(R, key, title, detail, state, accessibleValue);
}

struct BackfillTr
{
    Q_DECLARE_TR_FUNCTIONS(BankBackfill)
};

// Puts a stage on the same scale as the ranks in kSteps, so the two must change together. "setup"
// is 0, below the lowest step rank of 1, which leaves all steps Pending.
int rankOf(const std::string &stage)
{
    if (stage == "setup")
        return 0;
    if (stage == "history")
        return 2;
    if (stage == "balancing")
        return 3;
    if (stage == "ready")
        return 4;
    return 1; // "connecting", "attention" and anything unknown
}

struct StepSpec
{
    const char *key;
    int rank;
    const char *title;
};
// The array order is the order on screen. Titles are only marked for translation here; rebuild()
// looks them up, and its context string has to match the one used in these marks.
constexpr StepSpec kSteps[] = {
    {"connecting", 1, QT_TRANSLATE_NOOP("BankBackfill", "Connecting to your bank")},
    {"history", 2, QT_TRANSLATE_NOOP("BankBackfill", "Downloading your transaction history")},
    {"balancing", 3, QT_TRANSLATE_NOOP("BankBackfill", "Matching balances to your bank")},
    {"ready", 4, QT_TRANSLATE_NOOP("BankBackfill", "Finishing touches")},
};

QString accessibleValue(BankBackfillStore::StepState state)
{
    switch (state) {
    case BankBackfillStore::StepState::Done:
        return BackfillTr::tr("Done");
    case BankBackfillStore::StepState::Active:
        return BackfillTr::tr("In progress");
    case BankBackfillStore::StepState::Pending:
        break;
    }
    return {};
}

BankBackfillStepRow row(const char *key, const QString &title, const QString &detail, BankBackfillStore::StepState state)
{
    return {QString::fromLatin1(key), title, detail, state, accessibleValue(state)};
}

} // namespace

QString monthYearFromDateText(const QString &text)
{
    std::vector<int> numbers;
    // "2023-03-15" gives 2023, 3 and 15, of which the first two are used. Parts that are not
    // numbers are skipped, and fewer than two numbers return the text as it came.
    for (const QString &part : text.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok)
            numbers.push_back(n);
    }
    if (numbers.size() < 2)
        return text;
    // The day is fixed to 1 because the result shows no day. A month out of range, as in
    // "2023-13-01", makes the date invalid and the text comes back unchanged.
    const QDate date(numbers[0], numbers[1], 1);
    if (!date.isValid())
        return text;
    return ui::DateText::month(date);
}

BankBackfillStore::BankBackfillStore(BackfillSession session, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_session(std::move(session))
    , m_deps(dependencies)
    , m_steps(new listmodel::KeyedList<BankBackfillStepRow>(bankBackfillStepRoles(), this))
{
    // An injected source is only borrowed. The fallback one is owned here and declared before the
    // timer handles, so it is destroyed after them.
    if (!m_deps.timers) {
        m_ownTimers = std::make_unique<realtime::QtTimerSource>();
        m_deps.timers = m_ownTimers.get();
    }
}

listmodel::KeyedListModel *BankBackfillStore::steps() const
{
    return m_steps;
}

BankBackfillStore::~BankBackfillStore() = default;

void BankBackfillStore::start(backend::BackendCalls *facade)
{
    if (m_started)
        return;
    m_started = true;
    // Without a facade nothing is subscribed, but the slow timer below still runs and the stage
    // stays at "connecting" until receive() is called some other way.
    if (facade) {
        QPointer<BankBackfillStore> self(this);
        // A failure is ignored: the screen keeps what it shows and its button stays.
        m_subscription = facade
                             ->liveQuery<std::optional<BankBackfillProgress>>(
                                 "bankBackfill:getProgress", backend::BackendArgs().set("itemId", m_session.itemId.toStdString()))
                             .subscribe(
                                 [self](std::optional<BankBackfillProgress> progress) {
                                     if (self)
                                         self->receive(progress);
                                 },
                                 [](const auto &) {});
    }
    // The wait is chosen once: a later setSession() that flips isReconnect leaves it at 90 s or 20
    // s as started.
    m_slowTimer = m_deps.timers->start(m_session.isReconnect ? kSlowReconnect : kSlowFirstLink, [this] {
        m_slow = true;
        Q_EMIT changed();
    });
    // rearmSettle() does nothing until m_started is set, so progress received earlier is first
    // acted on here; if it is already "ready", the 4 s settle wait begins now.
    m_settleKey.clear();
    rebuild();
    rearmSettle();
}

void BankBackfillStore::stop()
{
    m_subscription = {};
    m_slowTimer.reset();
    m_settleTimer.reset();
    m_closeTimer.reset();
    // Also silences requestClose(), so a null answer handed to receive() after this asks for no
    // close.
    m_closed = true;
}

void BankBackfillStore::setSession(const BackfillSession &session)
{
    // A session for another item is ignored, as is an identical one, which would only repeat the
    // rebuild.
    if (session.itemId != m_session.itemId || session == m_session)
        return;
    m_session = session;
    rebuild();
    rearmSettle();
}

void BankBackfillStore::receive(const std::optional<BankBackfillProgress> &progress)
{
    // Read before m_missing is overwritten, because the close is tied to the change into a null
    // answer: the first null asks for it, further nulls do not.
    const bool wasMissing = m_missing;
    m_progress = progress;
    m_missing = !progress;
    rebuild();
    rearmSettle();
    if (m_missing && !wasMissing)
        requestClose();
}

std::string BankBackfillStore::effectiveStage() const { return m_progress ? std::string(m_progress->stage) : std::string("connecting"); }

// Any stage but "attention" counts as working again, even "setup" or "history"; no answer yet does
// not.
bool BankBackfillStore::isRecovered() const { return m_progress && m_progress->stage != "attention"; }

QString BankBackfillStore::bankName() const
{
    // The name in the progress wins over the one the session was opened with, and the generic
    // wording is the last resort.
    if (m_progress && m_progress->institutionName)
        return QString::fromStdString(*m_progress->institutionName);
    if (m_session.institutionName)
        return *m_session.institutionName;
    return BackfillTr::tr("your bank");
}

void BankBackfillStore::rearmSettle()
{
    // Once settled the close is on its way, whatever the progress does meanwhile.
    if (m_settled || !m_started)
        return;
    // A reconnect knows just two keys, so moving from "history" to "balancing" leaves its running
    // 1 s wait alone. A first link uses the stage itself.
    const std::string key = m_session.isReconnect ? std::string(isRecovered() ? "recovered" : "waiting") : effectiveStage();
    // A repeated answer must not restart the wait: a second "ready" 3 s in still settles at 4 s.
    if (key == m_settleKey)
        return;
    m_settleKey = key;
    // The old wait is dropped even when no new one follows. A first link that leaves "ready" after
    // 2 s needs a fresh 4 s once it returns.
    m_settleTimer.reset();
    if (m_session.isReconnect && isRecovered())
        m_settleTimer = m_deps.timers->start(kSettleReconnect, [this] { settle(kCloseReconnect); });
    else if (!m_session.isReconnect && key == "ready")
        m_settleTimer = m_deps.timers->start(kSettleFirstLink, [this] { settle(kCloseFirstLink); });
}

void BankBackfillStore::settle(std::chrono::milliseconds pause)
{
    // Nothing sets this back, so later progress can neither undo the finished look nor arm another
    // wait. A first link closes 4.9 s after "ready" (4,000 + 900 ms), a reconnect 2.4 s after
    // recovering (1,000 + 1,400 ms).
    m_settled = true;
    rebuild();
    m_closeTimer = m_deps.timers->start(pause, [this] { requestClose(); });
}

void BankBackfillStore::requestClose()
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closeRequested();
}

BankBackfillStore::Icon BankBackfillStore::icon() const
{
    // Settled is tested first because the close is already coming, even if the stage turns to
    // "attention" meanwhile. A reconnect keeps its own icon during "attention", the very stage
    // isRecovered() waits to leave.
    if (m_settled)
        return Icon::Checkmark;
    if (!m_session.isReconnect && attention())
        return Icon::Warning;
    return m_session.isReconnect ? Icon::Reconnect : Icon::Bank;
}

QString BankBackfillStore::title() const
{
    if (m_settled)
        return BackfillTr::tr("You're all set");
    if (m_session.isReconnect)
        return BackfillTr::tr("Reconnecting %1").arg(bankName());
    if (attention())
        return BackfillTr::tr("This connection needs attention");
    return BackfillTr::tr("Setting up %1").arg(bankName());
}

QString BankBackfillStore::subtitle() const
{
    if (m_settled && !m_session.isReconnect)
        return BackfillTr::tr("Your accounts and balances are ready.");
    if (m_settled)
        return BackfillTr::tr("%1 is connected again. New activity will keep arriving as usual.").arg(bankName());
    if (m_session.isReconnect)
        return BackfillTr::tr("Your sign-in worked. We're bringing in anything that arrived while the connection was down.");
    if (attention())
        return BackfillTr::tr("%1 stopped the download. Check Manage banks to reconnect; anything already received is saved.").arg(bankName());
    const std::string stage = effectiveStage();
    if (stage == "setup")
        return BackfillTr::tr("Finish choosing how these accounts should be added, then we'll bring in your history.");
    if (stage == "ready")
        return BackfillTr::tr("Almost done. Making sure the last transactions have arrived.");
    return BackfillTr::tr("We're bringing in your full history and checking every balance against the bank, so your numbers are "
              "complete when you arrive.");
}

QString BankBackfillStore::slowNote() const
{
    if (!m_slow || m_settled)
        return {};
    if (m_session.isReconnect)
        return BackfillTr::tr("%1 is taking a moment to respond. You can keep using the app; new activity arrives in the background.")
            .arg(bankName());
    // The subtitle already says the download stopped, so a note about a long wait would contradict
    // it.
    if (attention())
        return {};
    return BackfillTr::tr("Some banks take a few minutes to send a long history. You can keep using the app; everything finishes in "
              "the background.");
}

QString BankBackfillStore::actionLabel() const
{
    if (!m_session.isReconnect && attention())
        return BackfillTr::tr("Close");
    return BackfillTr::tr("Continue in the background");
}

void BankBackfillStore::rebuild()
{
    // A first link in "attention" adds no rows at all, which empties the list while the warning
    // texts show.
    std::vector<BankBackfillStepRow> rows;
    if (m_session.isReconnect) {
        rows.push_back(row("signedIn", BackfillTr::tr("Signed in to %1 again").arg(bankName()), {}, StepState::Done));
        rows.push_back(row("catchingUp", BackfillTr::tr("Catching up on new activity"), {},
                           m_settled || isRecovered() ? StepState::Done : StepState::Active));
    } else if (!attention()) {
        const int current = rankOf(effectiveStage());
        for (const StepSpec &step : kSteps) {
            // At "balancing" (rank 3), connecting and history are Done, balancing is Active and
            // ready is Pending. Being settled turns the last step Done too, which its rank alone
            // never would.
            const StepState state = m_settled || step.rank < current ? StepState::Done
                                  : step.rank == current             ? StepState::Active
                                                                     : StepState::Pending;
            QString detail;
            // The date is held back until the history step has begun, even if the progress already
            // carries one.
            if (step.rank == 2 && state != StepState::Pending && m_progress && m_progress->earliestDate)
                detail = BackfillTr::tr("Back to %1").arg(monthYearFromDateText(QString::fromStdString(*m_progress->earliestDate)));
            rows.push_back(row(step.key, QCoreApplication::translate("BankBackfill", step.title), detail, state));
        }
    }
    m_steps->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::bankconnections
