#pragma once

#include "localbackend/functions/ArgShape.h"
#include "localbackend/functions/SealedMonths.h"
#include "localbackend/store/DocumentQuery.h"
#include "platform/core/Expected.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;
class TokenAuthority;

enum class FunctionKind { Query, Mutation, Action };

// Who calls: the subject of a verified token.
struct Identity {
    QString userId;
    qint64 expiresAt = 0;
    QString organizationId = {}; // the session's active household when the token was issued
};

// A function's error reply. A refusal throws {"code": CODE, "message": sentence}: the app maps
// the code to its own text and shows the sentence for a code it does not know; the message is
// "Uncaught Error: " and the sentence. Failures of the protocol itself (an argument the
// validator refuses) carry no data.
struct FunctionFailure {
    QString message;
    std::optional<QJsonValue> data;

    static FunctionFailure refusal(const QString &code, const QString &sentence);
    // A refusal whose data carries machine fields beside the code (a "month" key), so that a
    // client can word it in its own language.
    static FunctionFailure refusal(const QString &code, const QString &sentence, const QJsonObject &fields);
    // The caller's role may not change the household.
    static FunctionFailure forbidden();
    static FunctionFailure notFound(const QString &sentence = {});
    static FunctionFailure noHousehold();
    static FunctionFailure monthClosed();
    // A write that would change what the closed `month` ("yyyy-MM") was closed with: the
    // sentence names the month and says what stays (`what`: "January 2025 is closed, so" …
    // "its budgets stay as they are"); the data carries the month's key as "month".
    static FunctionFailure monthClosed(const QString &month, const QString &what);
    static FunctionFailure accountBlocked();
    // The validator's refusal of an argument, as Convex words it.
    static FunctionFailure invalidArguments(const QString &detail);

    // The refusal's code; empty for a failure without one.
    QString code() const;
};

using FunctionResult = Expected<QJsonValue, FunctionFailure>;

// A refusal (FunctionFailure::refusal): a code the app maps and a sentence for the person.
inline FunctionFailure refuse(const QString &code, const QString &sentence) { return FunctionFailure::refusal(code, sentence); }

// What one call can see: the database, the caller and the caller's household.
struct CallContext {
    LocalDocumentStore &db;
    TokenAuthority &tokens;
    std::optional<Identity> identity;
    QString householdId; // empty while the caller belongs to no household
    QString role;
    qint64 nowMs = 0;
    // What `hiddenAccounts` read, once per call.
    mutable std::optional<std::vector<QString>> hiddenAccountsRead = {};
    // What `sealedMonths` read inside a write, and the versions of the seals' tables it read.
    mutable std::shared_ptr<const SealedMonths> sealedRead = {};
    mutable std::uint64_t sealedReadAt = 0;

    bool canWrite() const;
    // The caller's household, or the NO_HOUSEHOLD refusal every function answers without one.
    Expected<QString, FunctionFailure> household() const;
    // The time of the call in milliseconds since the epoch: the injected clock, else the wall clock.
    qint64 now() const;
    // The household's accounts the caller may not see: another member's private ones
    // (AccountAccess). They and the documents that belong to them are out of every read below.
    const std::vector<QString> &hiddenAccounts() const;
    // A query of `table` scoped in SQL to the caller's household, without the hidden accounts'
    // documents; without a household it selects nothing.
    DocumentQuery inHousehold(const QString &table) const;
    // Every document of `table` in the caller's household the caller may see, in id order.
    QList<QJsonObject> householdDocs(const QString &table) const;
    // The document when it exists, belongs to the caller's household and to no hidden account.
    std::optional<QJsonObject> owned(const QString &table, const QString &id) const;
    // The owned document when the caller may also write; else NOT_FOUND, then FORBIDDEN.
    Expected<QJsonObject, FunctionFailure> ownedForWrite(const QString &table, const QString &id) const;
    // Every write to a transaction starts here: the transaction when it is the caller's
    // household's (else NOT_FOUND), the caller may write (else FORBIDDEN) and its month is not
    // closed for its account (else MONTH_CLOSED).
    Expected<QJsonObject, FunctionFailure> editableTransaction(const QString &id) const;
    // The months closed for the household and for each account: their transactions stay as they were.
    SealedMonths sealedMonths() const;
    // Whether `month` ("yyyy-MM") is closed for `accountId`: sealed for the household, or the
    // account's reconciliation of it closed.
    bool isSealed(const QString &accountId, const QString &month) const;
    // The household's documents of `table` whose parent reference (DocumentKeys::parent) is
    // `parentId`, through the store's index, in id order.
    QList<QJsonObject> children(const QString &table, const QString &parentId) const;
};

// What a function may change, declared when it is registered. A mutation or an action that
// declares nothing is refused by `FunctionTable::add`, so no write can skip the role check.
enum class Writes {
    Undeclared,
    Nothing,   // queries
    Household, // the caller's household: a household and a writing role are checked before the body runs
    // Only the caller's own records (a session, a profile, read marks, devices) or the set-up of a
    // household of the caller's own; needs no household role. The body scopes every write to
    // the caller.
    CallerOwn,
};

using TextResult = Expected<std::string, FunctionFailure>;

struct FunctionDef {
    FunctionKind kind = FunctionKind::Query;
    bool needsAuth = true;
    std::vector<ArgSpec> args;
    std::function<FunctionResult(CallContext &, const QJsonObject &)> run;
    Writes writes = Writes::Undeclared;
    // Instead of `run`: the answer written as JSON text by the body itself.
    std::function<TextResult(CallContext &, const QJsonObject &)> runText = {};
    // Runs only for a member of a household (any role); a household write always needs one.
    bool needsHousehold = false;
};

using FunctionBody = FunctionResult (*)(CallContext &, const QJsonObject &);

namespace refile {
class Batch;
}
// One batch of a refile run of one kind (RefileRuns.h).
using RunStep = void (*)(CallContext &ctx, QJsonObject &run, refile::Batch &batch);
using TextBody = TextResult (*)(CallContext &, const QJsonObject &);

// Functions for a signed-in caller. A query reads the caller's household: without one it is
// answered NO_HOUSEHOLD before its body runs, the same way for every query.
FunctionDef query(std::vector<ArgSpec> args, FunctionBody run);
// A read of the caller's own records (a profile, devices, what the app may offer), with or
// without a household.
FunctionDef callerQuery(std::vector<ArgSpec> args, FunctionBody run);
// A query whose large answer is written straight as text: built as a QJsonValue, each of its
// many small objects would cost more than the figures in it, only to be written out again.
FunctionDef textQuery(std::vector<ArgSpec> args, TextBody run);
// A write to the caller's household: the body runs only for a member whose role may write.
FunctionDef writeMutation(std::vector<ArgSpec> args, FunctionBody run);
FunctionDef writeAction(std::vector<ArgSpec> args, FunctionBody run);
// A write of the caller's own records (see Writes::CallerOwn).
FunctionDef callerMutation(std::vector<ArgSpec> args, FunctionBody run);
// A write of the caller's own records in the caller's household (read marks, preferences, a
// device): any role, but NO_HOUSEHOLD without a household.
FunctionDef memberMutation(std::vector<ArgSpec> args, FunctionBody run);
FunctionDef callerAction(std::vector<ArgSpec> args, FunctionBody run);

// The backend's functions by name ("module:function"). Calls are checked before they run:
// unknown name, wrong kind, arguments that do not match, a caller without a valid token.
class FunctionTable
{
public:
    // Registers `def` under `name`; refuses (false, logged, nothing registered) a mutation or an
    // action that does not declare what it writes and a query that declares a write.
    bool add(const QString &name, FunctionDef def);
    const FunctionDef *find(const QString &name) const;
    // Every registered name, sorted.
    QStringList names() const;
    // The step of the refile runs of `kind`, which the functions that start them register.
    void addRunKind(const QString &kind, RunStep step) { m_runKinds.insert(kind, step); }
    RunStep runKind(const QString &kind) const { return m_runKinds.value(kind, nullptr); }

    // Runs `name` as `kind` with the argument object in `argsJson`.
    FunctionResult call(FunctionKind kind, const QString &name, const std::string &argsJson,
                        CallContext &context) const;
    // The same, its answer as compact JSON text (jsonText of what `call` answers): what goes
    // over the wire.
    TextResult callText(FunctionKind kind, const QString &name, const std::string &argsJson,
                        CallContext &context) const;

    // Fills the caller's household and role from the membership table: the household the token
    // names while the caller is a member of it (a removed member has none at once), else for a
    // token that names none the oldest membership.
    static void resolveHousehold(CallContext &context);

private:
    // The checks every call passes before its body runs: the function, its arguments, the
    // caller and the caller's household and role.
    Expected<QJsonObject, FunctionFailure> admit(const FunctionDef *def, FunctionKind kind, const QString &name,
                                                 const std::string &argsJson, CallContext &context) const;

    QHash<QString, FunctionDef> m_functions;
    QHash<QString, RunStep> m_runKinds;
};

} // namespace fenlark::localbackend
