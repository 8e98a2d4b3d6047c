#pragma once

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/TableNames.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace fenlark::localbackend {

class LocalDocumentStore;
class LocalSyncServer;

// The history import that follows a bank link. A backfill is a document of `kBankBackfills`
// per link: it waits at "setup" while the link's bank accounts wait for a decision, then goes
// through "connecting", "history" (two years, a few months to a chunk, each chunk the rows of
// the accounts the link made) and "balancing" (those accounts' opening balances set so that
// they end on the bank's balance) to "ready", one step per write, on the store's clock.
namespace backfill {

constexpr int kMonths = 24;
constexpr int kChunkMonths = 3;

// How long each step waits, in milliseconds of the store's clock.
struct Pacing {
    qint64 connectingMs = 1500;
    qint64 chunkMs = 700;
    qint64 balancingMs = 1500;
};

// Starts the link's backfill inside the caller's write (a backfill it had ends first).
void start(CallContext &ctx, const QJsonObject &item);
// After the consent to share holdings, inside the caller's write: the link's investment accounts
// that needed it turn "pending" and a holdings run of their own starts, which after the connecting
// wait brings the positions the bank keeps for each ("bankHoldings") and makes it "ready" (or
// "empty"). False when no account was waiting for it.
bool startHoldings(CallContext &ctx, const QJsonObject &item);
// The link's history backfill that is still running, if any.
std::optional<QJsonObject> runningFor(const CallContext &ctx, const QString &itemId);
// What a new account the link makes carries while its history is still to come.
extern const QString kHistoryPending;

struct Advance {
    int running = 0; // backfills still running
    int timed = 0;   // of them, those past "setup": their next step comes with time
    bool moved = false; // one of them took a step
};
// One step, where one is due at `nowMs`, of every running backfill.
Advance advance(LocalDocumentStore &db, qint64 nowMs, const Pacing &pacing);

} // namespace backfill

void registerBankBackfillFunctions(FunctionTable &table);

// Takes the running backfills' steps on the backend's thread, each one write through the
// server, while any runs past "setup": at once after a step, else when the next may be due. A
// commit that starts one, or changes a link or its waiting bank accounts, wakes it. Tests turn
// it off and step by hand.
class BankBackfillRunner : public QObject
{
    Q_OBJECT

public:
    BankBackfillRunner(LocalSyncServer &server, LocalDocumentStore &db, QObject *parent = nullptr);

    void setAutomatic(bool automatic);
    void setPacing(const backfill::Pacing &pacing);
    // One step of every running backfill that is due; returns how many still run.
    int step();

private:
    void onServerThread(const std::function<void()> &work);
    void schedule(int delayMs);
    backfill::Advance stepOnThread();

    LocalSyncServer &m_server;
    LocalDocumentStore &m_db;
    backfill::Pacing m_pacing;
    bool m_automatic = true;
    bool m_scheduled = false;
};

} // namespace fenlark::localbackend
