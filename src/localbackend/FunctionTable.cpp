/*
 * Checks and dispatches backend calls by name, and supplies the household checks that handlers
 * build on. A call passes through fixed stages: find the function, validate the JSON arguments
 * against its specs, require a caller, turn away a blocked account, resolve the household and
 * role, then run the handler. The first stage that fails decides the error. Handlers can therefore
 * rely on arguments of the declared kind and on a freshly filled context. The context helpers
 * scope reads and writes to that household, and the failure builders fix how a code and its text
 * are split between message and data.
 */
#include "localbackend/FunctionTable.h"

#include "localbackend/LocalDocumentStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace fenlark::localbackend {

namespace {

// Names a kind the way validation messages print it. The switch has no default so that compilers
// can warn when a new ArgKind is not handled; the final return covers values outside the enum.
QString kindName(ArgKind kind)
{
    switch (kind) {
    case ArgKind::String: return QStringLiteral("v.string()");
    case ArgKind::Number: return QStringLiteral("v.float64()");
    case ArgKind::Boolean: return QStringLiteral("v.boolean()");
    case ArgKind::Object: return QStringLiteral("v.object()");
    case ArgKind::Array: return QStringLiteral("v.array()");
    case ArgKind::Any: return QStringLiteral("v.any()");
    }
    return {};
}

// Null is settled first, so the kind checks below see real values. A nullable string accepts null,
// a plain string does not, and `Any` takes both. A missing argument does not get here, because
// `call` handles it beforehand.
bool matches(const QJsonValue &value, const ArgSpec &spec)
{
    if (value.isNull())
        return spec.nullable || spec.kind == ArgKind::Any;
    switch (spec.kind) {
    case ArgKind::String: return value.isString();
    case ArgKind::Number: return value.isDouble();
    case ArgKind::Boolean: return value.isBool();
    case ArgKind::Object: return value.isObject();
    case ArgKind::Array: return value.isArray();
    case ArgKind::Any: return true;
    }
    return false;
}

// Renders a rejected value for the error text. Strings are quoted so that "5" and 5 can be told
// apart. Numbers use Qt's default six significant digits, so 1234567 prints as 1.23457e+06.
QString shown(const QJsonValue &value)
{
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    return QString::number(value.toDouble());
}

// Carries no data, which marks it as a rejected request and not as a value thrown by a function.
FunctionFailure validationError(const QString &detail)
{
    return {QStringLiteral("ArgumentValidationError: ") + detail, std::nullopt};
}

} // namespace

// The machine-readable code goes into the data and the text into the message. Without a text the
// code stands in for it, as in "Uncaught Error: UNAUTHENTICATED" with data "UNAUTHENTICATED".
// `refusal` does it the other way round, so a client must know which of the two shapes it is
// reading.
FunctionFailure FunctionFailure::code(const QString &code, const QString &text)
{
    return {QStringLiteral("Uncaught Error: ") + (text.isEmpty() ? code : text), QJsonValue(code)};
}

FunctionFailure FunctionFailure::forbidden()
{
    return code(QStringLiteral("FORBIDDEN"), QStringLiteral("Your role cannot change this household."));
}

FunctionFailure FunctionFailure::notFound()
{
    return code(QStringLiteral("NOT_FOUND"), QStringLiteral("Not found."));
}

// For a blocked account the message is "Uncaught Error: ACCOUNT_BLOCKED" and the data is the
// sentence to show.
FunctionFailure FunctionFailure::refusal(const QString &code, const QString &sentence)
{
    return {QStringLiteral("Uncaught Error: ") + code, QJsonValue(sentence)};
}

FunctionFailure FunctionFailure::accountBlocked()
{
    return refusal(QStringLiteral("ACCOUNT_BLOCKED"), QStringLiteral("This account has been blocked."));
}

// The `true` is `needsAuth`: functions built by this helper and its two siblings are refused
// without an identity.
FunctionDef query(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Query, true, std::move(args), run};
}

FunctionDef mutation(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Mutation, true, std::move(args), run};
}

FunctionDef action(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Action, true, std::move(args), run};
}

// Lists the roles that may write, so an empty or unfamiliar role can read but not change anything.
bool CallContext::canWrite() const
{
    return !householdId.isEmpty()
        && (role == QLatin1String("owner") || role == QLatin1String("admin") || role == QLatin1String("member"));
}

DocumentQuery CallContext::inHousehold(const QString &table) const
{
    return DocumentQuery::from(table).inHousehold(householdId);
}

QList<QJsonObject> CallContext::householdDocs(const QString &table) const
{
    // Saves a query that could not match a household.
    if (householdId.isEmpty())
        return {};
    return db.select(inHousehold(table));
}

std::optional<QJsonObject> CallContext::owned(const QString &table, const QString &id) const
{
    auto doc = db.get(table, id);
    // The test for an empty household matters: a document without a `householdId` reads as an
    // empty string and would otherwise equal the empty id of a caller who has no household.
    if (!doc || householdId.isEmpty() || doc->value(QStringLiteral("householdId")).toString() != householdId)
        return std::nullopt;
    return doc;
}

Expected<QJsonObject, FunctionFailure> CallContext::ownedForWrite(const QString &table, const QString &id) const
{
    auto doc = owned(table, id);
    if (!doc)
        return Unexpected(FunctionFailure::notFound());
    if (!canWrite())
        return Unexpected(FunctionFailure::forbidden());
    return std::move(*doc);
}

// Adding a name twice replaces the earlier definition without notice.
void FunctionTable::add(const QString &name, FunctionDef def)
{
    m_functions.insert(name, std::move(def));
}

// The pointer refers into the hash, so it must not be kept across a later `add`.
const FunctionDef *FunctionTable::find(const QString &name) const
{
    auto it = m_functions.constFind(name);
    return it == m_functions.constEnd() ? nullptr : &*it;
}

// Clears both fields before any early return, so a reused context can't keep the household or role
// of an earlier call.
void FunctionTable::resolveHousehold(CallContext &context)
{
    context.householdId.clear();
    context.role.clear();
    if (!context.identity)
        return;
    const QString userId = context.identity->userId;
    const auto memberships = context.db.select(DocumentQuery::from(QStringLiteral("members")).where(DocumentKey::Person, userId));
    if (memberships.isEmpty())
        return;
    const QJsonObject *chosen = nullptr;
    // A token that names a household is matched against that one alone. If the caller is not a
    // member of it, `chosen` stays null and there is no fallback to another membership.
    if (!context.identity->organizationId.isEmpty()) {
        for (const auto &m : memberships)
            if (m.value(QStringLiteral("householdId")).toString() == context.identity->organizationId)
                chosen = &m;
    } else {
        // The strict comparison keeps the first of equal times. Creation times 300, 100 and 200
        // select the membership created at 100.
        chosen = &memberships.first();
        for (const auto &m : memberships)
            if (m.value(QStringLiteral("_creationTime")).toDouble() < chosen->value(QStringLiteral("_creationTime")).toDouble())
                chosen = &m;
    }
    if (!chosen)
        return;
    // Copies the strings out, since `chosen` points into the local list of memberships.
    context.householdId = chosen->value(QStringLiteral("householdId")).toString();
    context.role = chosen->value(QStringLiteral("role")).toString();
}

FunctionResult FunctionTable::call(FunctionKind kind, const QString &name, const std::string &argsJson,
                                   CallContext &context) const
{
    const FunctionDef *def = find(name);
    // An unknown name and a known name called as the wrong kind get the same message, which
    // mentions the kind that was asked for.
    if (!def || def->kind != kind) {
        const char *what = kind == FunctionKind::Query ? "query" : kind == FunctionKind::Mutation ? "mutation" : "action";
        return Unexpected(FunctionFailure{
            QStringLiteral("Could not find public function for '%1' (as a %2).").arg(name, QLatin1String(what)),
            std::nullopt});
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(argsJson), &parseError);
    // Text that can't be parsed produces a null document, so this one test covers broken JSON as
    // well as arrays.
    if (!doc.isObject())
        return Unexpected(validationError(QStringLiteral("Arguments are not an object.")));
    const QJsonObject args = doc.object();
    // Extra fields are looked for before missing ones, so a misspelled required argument is
    // reported under the name the caller sent.
    for (auto it = args.begin(); it != args.end(); ++it) {
        const bool known = std::any_of(def->args.begin(), def->args.end(),
                                       [&](const ArgSpec &a) { return a.name == it.key(); });
        if (!known)
            return Unexpected(validationError(
                QStringLiteral("Object contains extra field `%1` that is not in the validator.").arg(it.key())));
    }
    // Optional means the field may be left out. When it is present it still has to match its kind,
    // and null passes just for nullable specs and `Any`.
    for (const auto &spec : def->args) {
        if (!args.contains(spec.name)) {
            if (spec.optional)
                continue;
            return Unexpected(validationError(
                QStringLiteral("Object is missing the required field `%1`.").arg(spec.name)));
        }
        const QJsonValue value = args.value(spec.name);
        if (!matches(value, spec))
            return Unexpected(validationError(QStringLiteral("Value does not match validator.\nPath: .%1\nValue: %2\nValidator: %3")
                                                  .arg(spec.name, shown(value), kindName(spec.kind))));
    }
    // Runs after argument validation, so a call that has both bad arguments and no identity
    // reports the arguments.
    if (def->needsAuth && !context.identity)
        return Unexpected(FunctionFailure::code(QStringLiteral("UNAUTHENTICATED")));
    // A blocked account keeps only the sign-in service (to sign out).
    if (context.identity && !name.startsWith(QLatin1String("auth:"))) {
        // Read from the store on each such call, so a block takes effect on the caller's next call
        // even though the token is still valid.
        const auto user = context.db.get(QStringLiteral("users"), context.identity->userId);
        if (user && user->value(QStringLiteral("blocked")).toBool())
            return Unexpected(FunctionFailure::accountBlocked());
    }
    // Must come after the identity check and right before the handler, which reads `householdId`
    // and `role` from the context.
    resolveHousehold(context);
    return def->run(context, args);
}

} // namespace fenlark::localbackend
