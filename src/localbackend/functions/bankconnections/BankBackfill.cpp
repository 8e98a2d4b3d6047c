/*
 * Plays the bank's side of a new link: it makes up two years of transactions for the link's
 * accounts, sets their opening balances and hands over positions held back until consent. A run is
 * a stored document whose stage and stageSince say what comes next, so advance() works from the
 * store alone and takes at most one step per run and call. BankBackfillRunner calls it inside a
 * server write, from a single timer that commits wake again. The order of steps matters: import
 * and balancing both pick accounts by the pending mark, and balancing clears it.
 */
#include "localbackend/functions/bankconnections/BankBackfill.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/ledger/RowIntake.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/bankconnections/SandboxBanks.h"
#include "localbackend/store/DocumentSums.h"

#include <QDateTime>
#include <QJsonArray>
#include <QThread>
#include <QTimer>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

// How often the runner looks again while every running backfill waits.
constexpr int kIdleTickMs = 200;

namespace backfill {

// Reads "pending" until balance() sets it to null, which takes the account out of later imports.
const QString kHistoryPending = u"bankHistory"_s;

namespace {

const QString kRunning = u"running"_s, kDone = u"done"_s;

QDate dayOf(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).date(); }

// A fixed spread of numbers per account and day, so that a run gives the same rows each time.
quint32 mix(quint32 x)
{
    // The unsigned products wrap at 32 bits on purpose. Each step can be undone, so two different
    // inputs give two different outputs, but zero stays zero.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The whole state is one number, so the order of draws is part of the result: a draw added or
// moved changes the later rows of that day.
struct Dice {
    quint32 state;
    // The added constant keeps a state of zero from sticking, as mix(0) is 0.
    quint32 next() { return state = mix(state + 0x9e3779b9U); }
    // The draw gives a fraction from 0 to 0.9999: a draw of 5000 between 4 and 95 gives 4 + 91 *
    // 0.5 = 49.50.
    double amount(double low, double high) { return roundCents(low + (high - low) * (next() % 10000) / 10000.0); }
};

const char *const kMerchants[] = {"Fresh Market", "Corner Deli", "Bean There Cafe", "City Transit", "Harvest Foods",
                                  "Book Nook", "Fuel Stop", "Online Marketplace", "Noodle Bar", "Hardware Haven"};

// The bank's rows of one account for one month, up to `today`, through the household's intake.
void importMonth(RowIntake &intake, const QJsonObject &account, const QDate &month, const QDate &today)
{
    const QString accountId = account.value(u"_id"_s).toString(), type = account.value(u"type"_s).toString();
    const QString household = account.value(u"householdId"_s).toString();
    // Money between accounts (a card's payment, a transfer in, a loan's payment) is the bank's
    // own kind of row: neither spending nor income.
    const auto row = [&](const QDate &day, int n, double amount, const QString &description, const QString &merchant,
                         const QString &kind = {}) {
        // Without a kind the sign decides: -12.40 is an Expense, 1850 is Income. The external id
        // is made of account, day and `n`, so `n` has to differ between the rows of one account
        // and day.
        QJsonObject t{{u"householdId"_s, household}, {u"accountId"_s, accountId},
                      {u"type"_s, !kind.isEmpty() ? kind : amount < 0 ? u"Expense"_s : u"Income"_s}, {u"amount"_s, amount},
                      {u"description"_s, description}, {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                      {u"isPending"_s, false},
                      {u"externalTransactionId"_s, accountId + u'-' + dayKey(day) + u'-' + QString::number(n)}};
        if (!merchant.isEmpty())
            t.insert(u"merchantName"_s, merchant);
        intake.admit(t);
    };
    // `month` has to be the first of a month. The loop stops at the month's end or at `today`:
    // with today the 10th, the current month gets ten days and an earlier month its full length.
    for (QDate day = month; day.month() == month.month() && day <= today; day = day.addDays(1)) {
        // Seeded anew for each account and day, so a day's rows don't depend on the chunk that
        // brings them or on the days before.
        Dice dice{mix(qHash(accountId) ^ quint32(day.toJulianDay()))};
        if (type == u"Checking"_s) {
            if (day.day() == 1 || day.day() == 15)
                row(day, 0, 1850, u"PAYROLL DEPOSIT"_s, {});
            for (int n = 1; n <= 2; ++n) {
                // Drawn in a statement of its own, ahead of the amount: as two arguments of one
                // call, C++ would leave the order of the draws open.
                const QString merchant = QString::fromLatin1(kMerchants[dice.next() % 10]);
                row(day, n, -dice.amount(4, 95), merchant.toUpper(), merchant);
            }
        } else if (type == u"Credit Card"_s) {
            for (int n = 0; n < 3; ++n) {
                const QString merchant = QString::fromLatin1(kMerchants[dice.next() % 10]);
                row(day, n, -dice.amount(3, 120), merchant.toUpper(), merchant);
            }
            // Number 9 stays clear of the purchases' 0 to 2. The kind keeps this positive amount
            // from being stored as Income.
            if (day.day() == 20)
                row(day, 9, dice.amount(400, 900), u"PAYMENT THANK YOU"_s, {}, u"Credit Card Payment"_s);
        } else if (type == u"Savings"_s) {
            if (day.day() == 1)
                row(day, 0, 200, u"TRANSFER FROM CHECKING"_s, {}, u"Transfer"_s);
            if (day.day() == 28)
                row(day, 1, dice.amount(8, 30), u"INTEREST PAYMENT"_s, {});
        } else if (type == u"Loan"_s && day.day() == 5) {
            row(day, 0, 412.5, u"LOAN PAYMENT"_s, {}, u"Transfer"_s);
        }
    }
}

// The link's accounts whose history is still to come.
QList<QJsonObject> waitingAccounts(const LocalDocumentStore &db, const QJsonObject &run)
{
    auto out = db.select(DocumentQuery::from(kAccounts)
                             .inHousehold(run.value(u"householdId"_s).toString())
                             .where(DocumentKey::Parent, run.value(u"itemId"_s).toString()));
    out.removeIf([](const QJsonObject &a) { return a.value(kHistoryPending).toString() != u"pending"_s; });
    return out;
}

// Each waiting account ends on the bank's balance: its opening balance is what comes before
// the history.
void balance(LocalDocumentStore &db, const QJsonObject &run, const QJsonObject &item)
{
    const SandboxBank *bank = sandboxBank(item.value(u"institutionId"_s).toString());
    const QString itemId = run.value(u"itemId"_s).toString();
    for (const auto &account : waitingAccounts(db, run)) {
        const QString id = account.value(u"_id"_s).toString();
        double bankBalance = 0;
        // Matches the external id that exchangePublicToken built from the link's id and the
        // account's key. Where the bank or the key is not found, the balance stays 0.
        if (bank)
            for (const auto &a : bank->accounts)
                if (itemId + u':' + a.key == account.value(u"externalAccountId"_s).toString())
                    bankBalance = a.balance;
        double history = 0;
        for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(account.value(u"householdId"_s).toString())
                                           .where(DocumentKey::Account, id),
                                       DocumentKey::Account))
            history += t.amount;
        // With a bank balance of 500 and a history of 120 the account opens at 380 and so ends on
        // 500. Clearing the mark in the same patch keeps a later run from balancing the account
        // again.
        QJsonObject fields{{kHistoryPending, QJsonValue::Null},
                           {u"openingBalance"_s, roundCents(bankBalance - history)},
                           {u"providerBalance"_s, bankBalance}};
        if (run.contains(u"earliestDate"_s))
            fields.insert(u"openingBalanceDate"_s, run.value(u"earliestDate"_s));
        db.patch(kAccounts, id, fields);
    }
}

const QString kHoldingsRun = u"holdings"_s;

bool isHoldingsRun(const QJsonObject &run) { return run.value(u"kind"_s).toString() == kHoldingsRun; }

// The positions the bank keeps for each of the link's accounts waiting for them, now the
// household's; the accounts are ready, or empty when the bank holds nothing for them.
void bringHoldings(LocalDocumentStore &db, const QJsonObject &run, qint64 nowMs)
{
    const QString household = run.value(u"householdId"_s).toString();
    for (const auto &account : db.select(DocumentQuery::from(kAccounts).inHousehold(household).where(DocumentKey::Parent, run.value(u"itemId"_s).toString()))) {
        if (account.value(u"holdingsStatus"_s).toString() != u"pending"_s)
            continue;
        const QString id = account.value(u"_id"_s).toString();
        const QJsonArray positions = account.value(u"bankHoldings"_s).toArray();
        for (const auto &p : positions) {
            QJsonObject doc = p.toObject();
            doc.insert(u"householdId"_s, household);
            doc.insert(u"accountId"_s, id);
            // Its quantity as the bank reports it today: the days before knew none of it.
            doc.insert(u"asOf"_s, dayKey(QDateTime::fromMSecsSinceEpoch(nowMs).date()));
            db.insert(kInvestmentHoldings, doc);
        }
        // The list is cleared in the patch that changes the status, so the same positions are not
        // brought a second time.
        db.patch(kAccounts, id, {{u"bankHoldings"_s, QJsonValue::Null},
                                 {u"holdingsStatus"_s, positions.isEmpty() ? u"empty"_s : u"ready"_s},
                                 {u"holdingsUpdatedAt"_s, double(nowMs)}});
    }
}

} // namespace

std::optional<QJsonObject> runningFor(const CallContext &ctx, const QString &itemId)
{
    // A holdings run of the same link is passed over: it brings no transactions, and
    // finalizeAccountSetup would otherwise mark new accounts for a history that this run does not
    // import.
    for (const auto &run : ctx.db.select(ctx.inHousehold(kBankBackfills).where(DocumentKey::Status, kRunning)))
        if (run.value(u"itemId"_s).toString() == itemId && !isHoldingsRun(run))
            return run;
    return std::nullopt;
}

bool startHoldings(CallContext &ctx, const QJsonObject &item)
{
    const QString itemId = item.value(u"_id"_s).toString();
    bool waiting = false;
    for (const auto &account : ctx.children(kAccounts, itemId))
        if (account.value(u"type"_s).toString() == u"Investment"_s && account.value(u"holdingsStatus"_s).toString() == u"needs_consent"_s) {
            ctx.db.patch(kAccounts, account.value(u"_id"_s).toString(), {{u"holdingsStatus"_s, u"pending"_s}});
            waiting = true;
        }
    if (!waiting)
        return false;
    // Removes the link's earlier holdings runs, finished or not, but leaves its history run: the
    // two may be under way at the same time.
    for (const auto &run : ctx.householdDocs(kBankBackfills))
        if (run.value(u"itemId"_s).toString() == itemId && isHoldingsRun(run))
            ctx.db.remove(kBankBackfills, run.value(u"_id"_s).toString());
    ctx.db.insert(kBankBackfills, {{u"householdId"_s, ctx.householdId},
                                   {u"itemId"_s, itemId},
                                   {u"kind"_s, kHoldingsRun},
                                   {u"status"_s, kRunning},
                                   {u"stage"_s, u"connecting"_s},
                                   {u"stageSince"_s, double(ctx.now())}});
    return true;
}

void start(CallContext &ctx, const QJsonObject &item)
{
    const QString itemId = item.value(u"_id"_s).toString();
    for (const auto &run : ctx.householdDocs(kBankBackfills))
        if (run.value(u"itemId"_s).toString() == itemId)
            ctx.db.remove(kBankBackfills, run.value(u"_id"_s).toString());
    // The caller has to store the waiting bank accounts first: found here, they hold the run at
    // "setup"; otherwise it begins at "connecting".
    const bool waits = !ctx.children(kPendingBankAccounts, itemId).isEmpty();
    ctx.db.insert(kBankBackfills, {{u"householdId"_s, ctx.householdId},
                           {u"itemId"_s, itemId},
                           {u"institutionName"_s, item.value(u"institutionName"_s)},
                           {u"status"_s, kRunning},
                           {u"stage"_s, waits ? u"setup"_s : u"connecting"_s},
                           {u"stageSince"_s, double(ctx.now())},
                           {u"monthsLoaded"_s, 0.0}});
}

// With the default pacing, a link without a set-up takes 1500 ms to connect, eight chunks of 700
// ms and 1500 ms to balance, 8600 ms together.
Advance advance(LocalDocumentStore &db, qint64 nowMs, const Pacing &pacing)
{
    Advance out;
    for (auto run : db.select(DocumentQuery::from(kBankBackfills).where(DocumentKey::Status, kRunning))) {
        const QString id = run.value(u"_id"_s).toString(), household = run.value(u"householdId"_s).toString();
        const QString itemId = run.value(u"itemId"_s).toString(), stage = run.value(u"stage"_s).toString();
        const auto item = db.get(kBankLinks, itemId);
        const qint64 since = qint64(run.value(u"stageSince"_s).toDouble());
        bool moved = false;
        // The timed steps pass the moment they were due, not `nowMs`, so lateness doesn't add up:
        // a run connecting since 1000 and looked at only at 5000 enters "history" as of 2500, and
        // its first chunk, due at 3200, follows on the next call.
        const auto enter = [&](const QString &next, qint64 at) {
            run.insert(u"stage"_s, next);
            run.insert(u"stageSince"_s, double(at));
            moved = true;
        };
        // Tested ahead of the stages, so a run ends here whatever its stage, and the branches
        // below can rely on `item`.
        if (!item || item->value(u"status"_s).toString() == u"disconnected"_s) {
            // The link went away: what came in stays.
            run.insert(u"status"_s, kDone);
            moved = true;
        } else if (isHoldingsRun(run)) {
            if (nowMs - since >= pacing.connectingMs) {
                bringHoldings(db, run, nowMs);
                enter(u"ready"_s, since + pacing.connectingMs);
                run.insert(u"status"_s, kDone);
            }
        } else if (stage == u"setup"_s) {
            // The waits count from the moment the user finished the set-up.
            if (db.select(DocumentQuery::from(kPendingBankAccounts).inHousehold(household).where(DocumentKey::Parent, itemId)).isEmpty())
                enter(u"connecting"_s, nowMs);
        } else if (stage == u"connecting"_s) {
            if (nowMs - since >= pacing.connectingMs)
                enter(u"history"_s, since + pacing.connectingMs);
        } else if (stage == u"history"_s) {
            if (nowMs - since >= pacing.chunkMs) {
                const int loaded = run.value(u"monthsLoaded"_s).toInt();
                const QDate today = dayOf(nowMs), thisMonth(today.year(), today.month(), 1);
                const auto accounts = waitingAccounts(db, run);
                const int upTo = std::min(kMonths, loaded + kChunkMonths);
                RowIntake intake(db, household);
                // Counts back from the current month: the first chunk takes months 0, 1 and 2, so
                // with today in May it brings May, April and March, and earliestDate becomes the
                // 1st of March.
                for (int m = loaded; m < upTo; ++m)
                    for (const auto &account : accounts)
                        importMonth(intake, account, thisMonth.addMonths(-m), today);
                run.insert(u"monthsLoaded"_s, double(upTo));
                run.insert(u"earliestDate"_s, dayKey(thisMonth.addMonths(-(upTo - 1))));
                if (upTo >= kMonths)
                    enter(u"balancing"_s, since + pacing.chunkMs);
                else
                    enter(u"history"_s, since + pacing.chunkMs);
            }
        } else if (stage == u"balancing"_s) {
            if (nowMs - since >= pacing.balancingMs) {
                // Has to follow the last chunk, since it subtracts the stored history and clears
                // the marks the import goes by.
                balance(db, run, *item);
                enter(u"ready"_s, since + pacing.balancingMs);
                run.insert(u"status"_s, kDone);
            }
        } else {
            // A stage not known here ends the run; left running, it would keep the timer going
            // without end.
            run.insert(u"status"_s, kDone);
            moved = true;
        }
        // A run that merely waited is not written, so an idle tick leaves its document alone.
        if (moved)
            db.replace(kBankBackfills, id, run);
        // The history of a new account may reach a month the household closed before it came.
        if (moved && (stage == u"history"_s || stage == u"balancing"_s))
            SealedMonths::noteDrift(db, household, nowMs);
        out.moved = out.moved || moved;
        // Counted after the step, so a run that has just ended is left out. One at "setup" waits
        // for the user and not for the clock, so it is no reason to keep a timer.
        if (run.value(u"status"_s).toString() == kRunning) {
            ++out.running;
            out.timed += run.value(u"stage"_s).toString() != u"setup"_s ? 1 : 0;
        }
    }
    return out;
}

} // namespace backfill

namespace {

using namespace backfill;


FunctionResult getProgress(CallContext &ctx, const QJsonObject &args)
{
    const QString itemId = args.value(u"itemId"_s).toString();
    const auto item = ctx.owned(u"plaidItems"_s, itemId);
    if (!item)
        return Unexpected(FunctionFailure::notFound(u"That bank connection does not exist."_s));
    std::optional<QJsonObject> run;
    // Finished runs count too, which lets the app see "ready". start() removes the link's earlier
    // runs, so a choice between several is not expected.
    for (const auto &r : ctx.householdDocs(kBankBackfills))
        if (r.value(u"itemId"_s).toString() == itemId && !isHoldingsRun(r))
            run = r;
    if (!run)
        return QJsonValue(QJsonValue::Null);
    const qsizetype accounts = ctx.children(u"accounts"_s, itemId).size() + ctx.children(u"plaidPendingAccounts"_s, itemId).size();
    QJsonObject out{{u"stage"_s, run->value(u"stage"_s)}, {u"accountCount"_s, double(accounts)}};
    for (const auto &key : {u"institutionName"_s, u"earliestDate"_s})
        if (const QJsonValue v = run->value(key); v.isString() && !v.toString().isEmpty())
            out.insert(key, v);
    return QJsonValue(out);
}

bool startsABackfill(const WriteSet &writes)
{
    // A run at "setup" has no timer of its own, so it relies on these writes: the end of the
    // set-up removes waiting bank accounts, and a disconnect changes the link. A step that leaves
    // its run running matches as well.
    for (const auto &w : writes)
        if ((w.table == kBankBackfills && w.after && w.after->status == u"running"_s) || w.table == u"plaidPendingAccounts"_s
            || w.table == u"plaidItems"_s)
            return true;
    return false;
}

} // namespace

void registerBankBackfillFunctions(FunctionTable &t)
{
    t.add(u"bankBackfill:getProgress"_s, query({{u"itemId"_s, ArgKind::String}}, getProgress));
}

BankBackfillRunner::BankBackfillRunner(LocalSyncServer &server, LocalDocumentStore &db, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_db(db)
{
    connect(&m_server, &LocalSyncServer::committed, this, [this](const WriteSet &writes) {
        if (startsABackfill(writes))
            schedule(0);
    });
    // Backfills an earlier process left running go on.
    schedule(0);
}

void BankBackfillRunner::onServerThread(const std::function<void()> &work)
{
    // A blocking call queued to the caller's own thread would deadlock, so there the work runs
    // directly. From another thread, the wait keeps the caller's locals, captured by reference,
    // alive until the work is done.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

void BankBackfillRunner::setAutomatic(bool automatic)
{
    onServerThread([&] {
        m_automatic = automatic;
        // A timer already armed is not stopped; it finds m_automatic false when it fires and takes
        // no step.
        if (!automatic)
            m_server.writesPaused(); // no step of a run follows now
        schedule(0);
    });
}

void BankBackfillRunner::setPacing(const backfill::Pacing &pacing)
{
    onServerThread([&] { m_pacing = pacing; });
}

int BankBackfillRunner::step()
{
    int left = 0;
    // Works whatever m_automatic says. The count includes runs at "setup", so it can stay above 0
    // until the user has decided.
    onServerThread([&] { left = stepOnThread().running; });
    return left;
}

void BankBackfillRunner::schedule(int delayMs)
{
    // One timer at a time: a wake-up that finds one armed is dropped, so its step may come up to
    // kIdleTickMs later.
    if (!m_automatic || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        // Lowered before the step, so that a commit made during it can arm the next timer.
        m_scheduled = false;
        if (!m_automatic)
            return;
        const auto advanced = stepOnThread();
        if (advanced.timed > 0)
            schedule(advanced.moved ? 0 : kIdleTickMs);
        // A step follows at once only after one that moved (steps that came due together, as
        // when the waits are over before the runner looks): what they change goes out once they
        // are taken, since each makes it stale again. Else it goes out now.
        if (advanced.timed > 0 && advanced.moved)
            m_server.writesFollow();
        else
            m_server.writesPaused();
    });
}

backfill::Advance BankBackfillRunner::stepOnThread()
{
    backfill::Advance out;
    // One write holds the steps of the runs that are due, and they are judged by the same moment.
    m_server.write([&] { out = backfill::advance(m_db, qint64(m_db.clock()()), m_pacing); });
    return out;
}

} // namespace fenlark::localbackend
