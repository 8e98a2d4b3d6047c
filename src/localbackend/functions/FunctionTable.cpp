/*
 * Registers the backend's functions, admits calls to them and runs them. A call goes from find()
 * through admit(), which checks the arguments, the caller, the household and the role in that
 * order, and then to the one body the function has. admit() fills the CallContext, and the body
 * reads through it so that other households' documents and hidden accounts stay out. After a
 * household write succeeds, drift in sealed months is noted. Failures travel back as
 * FunctionFailure values, most with a code in their data.
 */
#include "localbackend/functions/FunctionTable.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/Wording.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace fenlark::localbackend {

// The sentence goes out twice: in the error text, and in the data beside the code that a client
// can branch on.
FunctionFailure FunctionFailure::refusal(const QString &code, const QString &sentence)
{
    return {QStringLiteral("Uncaught Error: ") + sentence,
            QJsonValue(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), sentence}})};
}

FunctionFailure FunctionFailure::refusal(const QString &code, const QString &sentence, const QJsonObject &fields)
{
    QJsonObject data = fields;
    // Code and message go in after the extra fields, so a field of either name cannot replace
    // them.
    data.insert(QStringLiteral("code"), code);
    data.insert(QStringLiteral("message"), sentence);
    return {QStringLiteral("Uncaught Error: ") + sentence, QJsonValue(data)};
}

FunctionFailure FunctionFailure::forbidden()
{
    return refusal(QStringLiteral("FORBIDDEN"), QStringLiteral("Your role can't change this household."));
}

FunctionFailure FunctionFailure::notFound(const QString &sentence)
{
    return refusal(QStringLiteral("NOT_FOUND"), sentence.isEmpty() ? QStringLiteral("Not found.") : sentence);
}

FunctionFailure FunctionFailure::noHousehold()
{
    return refusal(QStringLiteral("NO_HOUSEHOLD"), QStringLiteral("Set up a household first."));
}

FunctionFailure FunctionFailure::monthClosed()
{
    return refusal(QStringLiteral("MONTH_CLOSED"), QStringLiteral("This month is closed."));
}

FunctionFailure FunctionFailure::monthClosed(const QString &month, const QString &what)
{
    const QDate first = dayOfMonthKey(month);
    // A key that gives no valid date is shown as it stands. The data carries the key in either
    // case, so a client need not read the month out of the sentence.
    const QString name = first.isValid() ? wording::date(first, QStringLiteral("MMMM yyyy")) : month;
    return refusal(QStringLiteral("MONTH_CLOSED"), QStringLiteral("%1 is closed, so %2.").arg(name, what),
                   QJsonObject{{QStringLiteral("month"), month}});
}

FunctionFailure FunctionFailure::accountBlocked()
{
    return refusal(QStringLiteral("ACCOUNT_BLOCKED"), QStringLiteral("This account has been blocked."));
}

FunctionFailure FunctionFailure::invalidArguments(const QString &detail)
{
    // Carries no data, so code() gives "" for it, as it does for an unknown function.
    return {QStringLiteral("ArgumentValidationError: ") + detail, std::nullopt};
}

QString FunctionFailure::code() const
{
    return data ? data->toObject().value(QStringLiteral("code")).toString() : QString();
}

FunctionDef query(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Query, true, std::move(args), run, Writes::Nothing, {}, true};
}

// Unlike query(), it also runs for a caller who has no household yet, so its body has to cope with
// an empty householdId.
FunctionDef callerQuery(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Query, true, std::move(args), run, Writes::Nothing, {}, false};
}

FunctionDef textQuery(std::vector<ArgSpec> args, TextBody run)
{
    return {FunctionKind::Query, true, std::move(args), {}, Writes::Nothing, run, true};
}

// The household need not be asked for separately: Writes::Household alone makes admit() require
// one, along with a role that may write.
FunctionDef writeMutation(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Mutation, true, std::move(args), run, Writes::Household, {}};
}

FunctionDef writeAction(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Action, true, std::move(args), run, Writes::Household, {}};
}

FunctionDef callerMutation(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Mutation, true, std::move(args), run, Writes::CallerOwn, {}};
}

// Needs a household but no writing role: with Writes::CallerOwn admit() skips canWrite(), so a
// member who may only read can still change what is their own.
FunctionDef memberMutation(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Mutation, true, std::move(args), run, Writes::CallerOwn, {}, true};
}

FunctionDef callerAction(std::vector<ArgSpec> args, FunctionBody run)
{
    return {FunctionKind::Action, true, std::move(args), run, Writes::CallerOwn, {}};
}

// Roles are listed by what they allow, so an unknown or empty role may only read.
bool CallContext::canWrite() const
{
    return !householdId.isEmpty()
        && (role == QLatin1String("owner") || role == QLatin1String("admin") || role == QLatin1String("member"));
}

Expected<QString, FunctionFailure> CallContext::household() const
{
    if (householdId.isEmpty())
        return Unexpected(FunctionFailure::noHousehold());
    return householdId;
}

const std::vector<QString> &CallContext::hiddenAccounts() const
{
    // Nearly every call asks, and the answer changes only with the household's accounts and
    // members: it is kept until a write touches what it read. The caller is in the key, as what
    // is hidden depends on who asks.
    if (!hiddenAccountsRead) {
        const QString caller = identity ? identity->userId : QString();
        // The kept list is copied into the context, and later questions in the same call are
        // answered from there. The reference returned holds until resolveHousehold() clears the
        // copy.
        hiddenAccountsRead = *db.kept<std::vector<QString>>(QStringLiteral("accounts.hidden|") + householdId + QLatin1Char('|') + caller,
                                                            [&] { return hiddenAccountIds(*this); });
    }
    return *hiddenAccountsRead;
}

// With no household the query is still built, but without the hidden accounts. householdDocs() and
// children() therefore return early in that case, and a direct caller has to check for itself.
DocumentQuery CallContext::inHousehold(const QString &table) const
{
    DocumentQuery query = DocumentQuery::from(table).inHousehold(householdId);
    if (!householdId.isEmpty() && holdsAccountData(table))
        if (const auto &hidden = hiddenAccounts(); !hidden.empty())
            query.outsideAccounts(hidden);
    return query;
}

QList<QJsonObject> CallContext::householdDocs(const QString &table) const
{
    if (householdId.isEmpty())
        return {};
    return db.select(inHousehold(table));
}

// A missing document, another household's and one of a hidden account all give the same empty
// answer, so the caller cannot tell them apart.
std::optional<QJsonObject> CallContext::owned(const QString &table, const QString &id) const
{
    auto doc = db.get(table, id);
    if (!doc || householdId.isEmpty() || doc->value(QStringLiteral("householdId")).toString() != householdId)
        return std::nullopt;
    if (holdsAccountData(table)) {
        // An account is looked up by its own id, other rows by the account they name. A row that
        // names none, such as a notification for the whole household, stays visible.
        const QString account = table == QLatin1String("accounts") ? id : doc->value(QStringLiteral("accountId")).toString();
        const auto &hidden = hiddenAccounts();
        if (!account.isEmpty() && std::find(hidden.begin(), hidden.end(), account) != hidden.end())
            return std::nullopt;
    }
    return doc;
}

Expected<QJsonObject, FunctionFailure> CallContext::ownedForWrite(const QString &table, const QString &id) const
{
    // Looked up before the role is checked: a caller who may not write learns "forbidden" only
    // about documents they can see, and "not found" about the rest.
    auto doc = owned(table, id);
    if (!doc)
        return Unexpected(FunctionFailure::notFound());
    if (!canWrite())
        return Unexpected(FunctionFailure::forbidden());
    return std::move(*doc);
}

qint64 CallContext::now() const
{
    // A time set on the context wins over the store's clock, so everything in the call that asks
    // gets the same moment. The clock gives a double, cut here to whole milliseconds.
    return nowMs > 0 ? nowMs : qint64(db.clock()());
}

Expected<QJsonObject, FunctionFailure> CallContext::editableTransaction(const QString &id) const
{
    auto txn = owned(QStringLiteral("transactions"), id);
    if (!txn)
        return Unexpected(FunctionFailure::notFound(QStringLiteral("This transaction no longer exists.")));
    if (!canWrite())
        return Unexpected(FunctionFailure::forbidden());
    // Seals are held per account and month, so the same month can be closed for one account and
    // open for another.
    if (isSealed(txn->value(QStringLiteral("accountId")).toString(), monthOfTransaction(*txn)))
        return Unexpected(FunctionFailure::monthClosed());
    return std::move(*txn);
}

SealedMonths CallContext::sealedMonths() const
{
    // A query's run keeps what it read across runs, its reads recorded each time; a write, which
    // checks every row it changes, reads them again only once it changed a seal.
    if (!db.inTransaction())
        return *db.kept<SealedMonths>(QStringLiteral("sealed.months|") + householdId,
                                      [&] { return SealedMonths::read(db, householdId); });
    // A write over 500 rows asks 500 times but reads the seals once, as long as the version stands
    // still. When it moves, the next question reads them anew.
    const std::uint64_t at = SealedMonths::version(db);
    if (!sealedRead || sealedReadAt != at) {
        sealedRead = std::make_shared<const SealedMonths>(SealedMonths::read(db, householdId));
        sealedReadAt = at;
    }
    return *sealedRead;
}

bool CallContext::isSealed(const QString &accountId, const QString &month) const
{
    return sealedMonths().contains(accountId, month);
}

QList<QJsonObject> CallContext::children(const QString &table, const QString &parentId) const
{
    // An empty parent id ends here, before it could be used as a key to search by.
    if (householdId.isEmpty() || parentId.isEmpty())
        return {};
    return db.select(inHousehold(table).where(DocumentKey::Parent, parentId));
}

bool FunctionTable::add(const QString &name, FunctionDef def)
{
    // A query has to declare that it writes nothing, the other kinds whose data they write.
    // admit() takes its role check from this, so a wrong declaration must not get into the table.
    const bool declared = def.kind == FunctionKind::Query ? def.writes == Writes::Nothing
                                                          : def.writes == Writes::Household || def.writes == Writes::CallerOwn;
    if (!declared) {
        qCCritical(lcLocalBackend) << "refused to register" << name << "- it does not declare what it writes";
        return false;
    }
    // Shapes are checked at registration because Checker reads an array's item shape without
    // looking whether there is one.
    for (const auto &arg : def.args)
        if (const QString problem = arg.declarationProblem(); !problem.isEmpty()) {
            qCCritical(lcLocalBackend) << "refused to register" << name << "-" << problem;
            return false;
        }
    // Equal means both bodies or neither. call() and callText() test for one and otherwise run the
    // other unchecked, so exactly one has to be set.
    if (bool(def.run) == bool(def.runText)) {
        qCCritical(lcLocalBackend) << "refused to register" << name << "- it needs one body";
        return false;
    }
    // A name added again replaces the earlier definition.
    m_functions.insert(name, std::move(def));
    return true;
}

// The pointer leads into the table, so it must not be kept across a later add().
const FunctionDef *FunctionTable::find(const QString &name) const
{
    auto it = m_functions.constFind(name);
    return it == m_functions.constEnd() ? nullptr : &*it;
}

QStringList FunctionTable::names() const
{
    QStringList out = m_functions.keys();
    out.sort();
    return out;
}

void FunctionTable::resolveHousehold(CallContext &context)
{
    // Cleared first, so that each early return below leaves the context without a household, and
    // nothing of an earlier call remains. The hidden accounts depend on both household and caller,
    // so they go too.
    context.householdId.clear();
    context.role.clear();
    context.hiddenAccountsRead.reset();
    if (!context.identity)
        return;
    const QString userId = context.identity->userId;
    const auto memberships = context.db.select(DocumentQuery::from(QStringLiteral("members")).where(DocumentKey::Person, userId));
    if (memberships.isEmpty())
        return;
    const QJsonObject *chosen = nullptr;
    // A caller who names an organization gets that household or none, with no falling back to
    // another they belong to.
    if (!context.identity->organizationId.isEmpty()) {
        for (const auto &m : memberships)
            if (m.value(QStringLiteral("householdId")).toString() == context.identity->organizationId)
                chosen = &m;
    } else {
        // Otherwise the oldest membership counts: of creation times 300, 100 and 200 the one at
        // 100 is chosen. On a tie the one read first stays. `chosen` points into `memberships`,
        // which has to outlive it.
        chosen = &memberships.first();
        for (const auto &m : memberships)
            if (m.value(QStringLiteral("_creationTime")).toDouble() < chosen->value(QStringLiteral("_creationTime")).toDouble())
                chosen = &m;
    }
    if (!chosen)
        return;
    context.householdId = chosen->value(QStringLiteral("householdId")).toString();
    context.role = chosen->value(QStringLiteral("role")).toString();
}

Expected<QJsonObject, FunctionFailure> FunctionTable::admit(const FunctionDef *def, FunctionKind kind, const QString &name,
                                                            const std::string &argsJson, CallContext &context) const
{
    // A function of another kind gets the same answer as a missing one. Past this test `def` is
    // not null, which the callers rely on once admit() succeeds.
    if (!def || def->kind != kind) {
        const char *what = kind == FunctionKind::Query ? "query" : kind == FunctionKind::Mutation ? "mutation" : "action";
        return Unexpected(FunctionFailure{
            QStringLiteral("Could not find public function for '%1' (as a %2).").arg(name, QLatin1String(what)),
            std::nullopt});
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(argsJson), &parseError);
    // Text that does not parse leaves an empty document, so it is refused here together with
    // arrays.
    if (!doc.isObject())
        return Unexpected(FunctionFailure::invalidArguments(QStringLiteral("Arguments are not an object.")));
    auto args = checkArguments(doc.object(), def->args);
    if (!args)
        return Unexpected(FunctionFailure::invalidArguments(args.error()));
    if (def->needsAuth && !context.identity)
        return Unexpected(FunctionFailure::refusal(QStringLiteral("UNAUTHENTICATED"), QStringLiteral("Sign in to continue.")));
    // A blocked account keeps only the sign-in service (to sign out).
    if (context.identity && !name.startsWith(QLatin1String("auth:"))) {
        const auto user = context.db.get(QStringLiteral("users"), context.identity->userId);
        if (user && user->value(QStringLiteral("blocked")).toBool())
            return Unexpected(FunctionFailure::accountBlocked());
    }
    // Has to come before the checks below, which read the household and role it sets.
    resolveHousehold(context);
    // The missing household is reported before the role: canWrite() is false without one too, and
    // would answer "forbidden" to someone who has yet to set one up.
    if (def->needsHousehold || def->writes == Writes::Household)
        if (const auto household = context.household(); !household)
            return Unexpected(household.error());
    if (def->writes == Writes::Household && !context.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    return std::move(*args);
}

namespace {

// A household write that moved what a sealed month was closed with dates its drift.
void noteDrift(const FunctionDef &def, const CallContext &context)
{
    // Queries and writes of the caller's own data leave the household's figures alone, so they
    // skip this.
    if (def.kind != FunctionKind::Query && def.writes == Writes::Household)
        SealedMonths::noteDrift(context.db, context.householdId, context.now());
}

} // namespace

FunctionResult FunctionTable::call(FunctionKind kind, const QString &name, const std::string &argsJson,
                                   CallContext &context) const
{
    const FunctionDef *def = find(name);
    const auto args = admit(def, kind, name, argsJson, context);
    if (!args)
        return Unexpected(args.error());
    if (def->run) {
        auto result = def->run(context, *args);
        // Only a successful body is followed by the drift note; a failed one goes back as it is.
        if (result)
            noteDrift(*def, context);
        return result;
    }
    const auto text = def->runText(context, *args);
    if (!text)
        return Unexpected(text.error());
    noteDrift(*def, context);
    // Read back as the client would: wrapped, so that any value is a document.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[" + QByteArray::fromStdString(*text) + "]"));
    // QJsonDocument takes only an object or array at the top, so a body's text 5 is parsed as [5]
    // and taken out again.
    return doc.array().at(0);
}

// Runs the same steps as call() but answers in text: a text body's answer goes through without
// being parsed, and only a value body's result is turned into JSON here.
TextResult FunctionTable::callText(FunctionKind kind, const QString &name, const std::string &argsJson, CallContext &context) const
{
    const FunctionDef *def = find(name);
    const auto args = admit(def, kind, name, argsJson, context);
    if (!args)
        return Unexpected(args.error());
    if (def->runText) {
        auto text = def->runText(context, *args);
        if (text)
            noteDrift(*def, context);
        return text;
    }
    const auto result = def->run(context, *args);
    if (!result)
        return Unexpected(result.error());
    noteDrift(*def, context);
    return jsonText(*result);
}

} // namespace fenlark::localbackend
