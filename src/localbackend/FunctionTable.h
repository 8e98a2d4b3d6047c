#pragma once

#include "localbackend/DocumentQuery.h"
#include "platform/core/Expected.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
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

// A function's error reply: the message, and the value it threw when it threw one (a code).
struct FunctionFailure {
    QString message;
    std::optional<QJsonValue> data;

    static FunctionFailure code(const QString &code, const QString &text = {});
    // The caller's role may not change the household.
    static FunctionFailure forbidden();
    static FunctionFailure notFound();
    // A refusal the person reads: the sentence as the thrown value, the code in the message.
    static FunctionFailure refusal(const QString &code, const QString &sentence);
    static FunctionFailure accountBlocked();
};

using FunctionResult = Expected<QJsonValue, FunctionFailure>;

// What one call can see: the database, the caller and the caller's household.
struct CallContext {
    LocalDocumentStore &db;
    TokenAuthority &tokens;
    std::optional<Identity> identity;
    QString householdId; // empty while the caller belongs to no household
    QString role;
    qint64 nowMs = 0;

    bool canWrite() const;
    // A query of `table` scoped in SQL to the caller's household; without one it selects nothing.
    DocumentQuery inHousehold(const QString &table) const;
    // Every document of `table` in the caller's household, in id order.
    QList<QJsonObject> householdDocs(const QString &table) const;
    // The document when it exists and belongs to the caller's household.
    std::optional<QJsonObject> owned(const QString &table, const QString &id) const;
    // The owned document when the caller may also write; else NOT_FOUND, then FORBIDDEN.
    Expected<QJsonObject, FunctionFailure> ownedForWrite(const QString &table, const QString &id) const;
};

enum class ArgKind { String, Number, Boolean, Object, Array, Any };

struct ArgSpec {
    QString name;
    ArgKind kind = ArgKind::Any;
    bool optional = false;
    bool nullable = false;
};

struct FunctionDef {
    FunctionKind kind = FunctionKind::Query;
    bool needsAuth = true;
    std::vector<ArgSpec> args;
    std::function<FunctionResult(CallContext &, const QJsonObject &)> run;
};

using FunctionBody = FunctionResult (*)(CallContext &, const QJsonObject &);

// Functions for a signed-in caller.
FunctionDef query(std::vector<ArgSpec> args, FunctionBody run);
FunctionDef mutation(std::vector<ArgSpec> args, FunctionBody run);
FunctionDef action(std::vector<ArgSpec> args, FunctionBody run);

// The backend's functions by name ("module:function"). Calls are checked before they run:
// unknown name, wrong kind, arguments that do not match, a caller without a valid token.
class FunctionTable
{
public:
    void add(const QString &name, FunctionDef def);
    const FunctionDef *find(const QString &name) const;

    // Runs `name` as `kind` with the argument object in `argsJson`.
    FunctionResult call(FunctionKind kind, const QString &name, const std::string &argsJson,
                        CallContext &context) const;

    // Fills the caller's household and role from the membership table: the household the token
    // names while the caller is a member of it (a removed member has none at once), else for a
    // token that names none the oldest membership.
    static void resolveHousehold(CallContext &context);

private:
    QHash<QString, FunctionDef> m_functions;
};

} // namespace fenlark::localbackend
