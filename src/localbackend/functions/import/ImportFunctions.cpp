#include "localbackend/functions/import/ImportFunctions.h"

#include "localbackend/functions/ArgShape.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/RowIntake.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/LocalBackendLogging.h"
#include "platform/importrows/ImportRowRules.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace importfns {

const QString kAccountsImport = u"accounts"_s;
const QString kTransactionsImport = u"transactions"_s;
const QString kRolledBack = u"rolled_back"_s;
const QString kRollingBack = u"rolling_back"_s;

constexpr qsizetype kMaxFileName = 255;
constexpr double kMaxTotalRows = 200'000;
// A batch stays far below the 8 MiB message cap, and one write holds the writer briefly.
constexpr qsizetype kMaxBatchRows = 2'000;
// The row messages an import keeps; those past them are counted. A whole file of refused rows
// would otherwise make a record too large to send.
constexpr double kMaxLoggedErrors = 1'000;
const QString kImporting = u"importing"_s;
const QString kPending = u"pending"_s;
const QString kFailed = u"failed"_s;
const QString kInterrupted = u"interrupted"_s;
// The other sides of transfers the import made that no row of the file has been yet.
const QString kOpenSides = u"openTransferSides"_s;

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

bool isRolledBack(const QJsonObject &import)
{
    const QString status = import.value(u"status"_s).toString();
    return status == kRolledBack || status == kRollingBack;
}

// Found unfinished at the backend's start: it takes no more rows.
bool wasInterrupted(const QJsonObject &import)
{
    return import.value(u"status"_s).toString() == kFailed && import.contains(u"failureReason"_s);
}

// Found unfinished and undone then: it holds nothing.
bool wasUndoneAtStart(const QJsonObject &import)
{
    return wasInterrupted(import) && import.value(u"failureReason"_s).toString() == kInterrupted;
}

// Ids compare by length first: "tra_1000000" comes after "tra_999999".
bool idBefore(const QString &a, const QString &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

FunctionResult getImportHistory(CallContext &ctx, const QJsonObject &args)
{
    auto imports = ctx.householdDocs(kImports);
    std::sort(imports.begin(), imports.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const double at = a.value(u"_creationTime"_s).toDouble(), bt = b.value(u"_creationTime"_s).toDouble();
        return at != bt ? at > bt : idBefore(idOf(b), idOf(a));
    });
    const qsizetype limit = args.contains(u"limit"_s) ? qsizetype(std::max(0.0, args.value(u"limit"_s).toDouble())) : 20;
    return QJsonValue(publicList(imports.mid(0, limit)));
}

FunctionResult createImportSession(CallContext &ctx, const QJsonObject &args)
{
    const QString type = args.value(u"importType"_s).toString();
    if (type != kAccountsImport && type != kTransactionsImport)
        return Unexpected(refuse(u"INVALID_IMPORT_TYPE"_s, u"An import holds accounts or transactions."_s));
    const QString fileName = args.value(u"fileName"_s).toString();
    if (fileName.trimmed().isEmpty() || exceedsCharacters(fileName, kMaxFileName))
        return Unexpected(refuse(u"INVALID_FILE_NAME"_s, u"A file name has 1 to 255 characters."_s));
    const double total = args.value(u"totalRows"_s).toDouble();
    if (!(total >= 1 && total <= kMaxTotalRows) || total != std::floor(total))
        return Unexpected(refuse(u"TOO_MANY_ROWS"_s, u"An import takes 1 to 200,000 rows."_s));
    return QJsonValue(ctx.db.insert(kImports, {{u"householdId"_s, ctx.householdId},
                                               {u"importType"_s, type},
                                               {u"fileName"_s, fileName},
                                               {u"status"_s, kPending},
                                               {u"totalRows"_s, total},
                                               {u"successfulRows"_s, 0.0},
                                               {u"failedRows"_s, 0.0},
                                               {u"batchCount"_s, 0.0},
                                               {u"loggedErrors"_s, 0.0},
                                               {u"unloggedErrors"_s, 0.0}}));
}

// The import a batch of `rows` rows of `type` goes to: the caller's household's, of that type,
// not rolled back, with room for the rows.
Expected<QJsonObject, FunctionFailure> importTaking(const CallContext &ctx, const QJsonObject &args, const QString &type, qsizetype rows)
{
    auto import = ctx.owned(kImports, args.value(u"importId"_s).toString());
    if (!import)
        return Unexpected(FunctionFailure::notFound(u"This import no longer exists."_s));
    if (import->value(u"importType"_s).toString() != type)
        return Unexpected(refuse(u"WRONG_IMPORT_TYPE"_s, type == kAccountsImport ? u"This import takes transactions, not accounts."_s
                                                                                 : u"This import takes accounts, not transactions."_s));
    if (isRolledBack(*import))
        return Unexpected(refuse(u"IMPORT_ROLLED_BACK"_s, u"This import has been rolled back; start a new one."_s));
    // A batch resent after the restart that undid its import must not land in it.
    if (wasInterrupted(*import))
        return Unexpected(refuse(u"IMPORT_INTERRUPTED"_s, u"This import was interrupted; start it again."_s));
    if (rows > kMaxBatchRows)
        return Unexpected(refuse(u"TOO_MANY_ROWS"_s, u"Send at most 2,000 rows at a time."_s));
    const double received = import->value(u"successfulRows"_s).toDouble() + import->value(u"failedRows"_s).toDouble();
    const double total = import->value(u"totalRows"_s).toDouble();
    if (received + double(rows) > total)
        return Unexpected(refuse(u"TOO_MANY_ROWS"_s, u"These rows go past the %1 rows this import was opened for."_s.arg(qint64(total))));
    return std::move(*import);
}

// The session's number of the batch's first row: rows count from 1 across its batches.
qint64 firstRowNumber(const QJsonObject &import)
{
    return qint64(import.value(u"successfulRows"_s).toDouble() + import.value(u"failedRows"_s).toDouble()) + 1;
}

// A row's number in its errors: its line in the file when the client sent it, else its place
// in the session.
qint64 rowNumber(const QJsonObject &row, qint64 place)
{
    const QJsonValue line = row.value(u"line"_s);
    if (line.isDouble() && line.toDouble() >= 1 && line.toDouble() <= 1e9 && line.toDouble() == std::floor(line.toDouble()))
        return qint64(line.toDouble());
    return place;
}

// A text as the shared row rules read it.
struct Utf8
{
    explicit Utf8(const QString &text)
        : bytes(text.toUtf8())
    {
    }
    std::string_view view() const { return {bytes.constData(), std::size_t(bytes.size())}; }
    QByteArray bytes;
};

std::optional<double> amountOf(const QJsonValue &value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

// Books the batch on its import: what it made and the messages there is room for in a batch
// document, the counts and the status on the import. Answers the batch's counts.
// `made` holds every record the batch wrote, `taken` how many of its rows came in (a transfer's
// row writes both its sides).
FunctionResult finishBatch(CallContext &ctx, const QJsonObject &import, const QJsonArray &made, qsizetype taken, const QStringList &errors,
                           bool more)
{
    const QString id = idOf(import);
    const double logged = import.value(u"loggedErrors"_s).toDouble();
    const qsizetype room = qsizetype(std::max(0.0, kMaxLoggedErrors - logged));
    QJsonArray kept;
    for (qsizetype i = 0; i < errors.size() && i < room; ++i)
        kept.append(errors.at(i));
    const double batches = import.value(u"batchCount"_s).toDouble();
    if (!made.isEmpty() || !kept.isEmpty())
        ctx.db.insert(kImportBatches, {{u"householdId"_s, ctx.householdId},
                                 {u"importId"_s, id},
                                 {u"sequence"_s, batches},
                                 {u"ids"_s, made},
                                 {u"errors"_s, kept}});
    const double successful = import.value(u"successfulRows"_s).toDouble() + double(taken);
    const double failed = import.value(u"failedRows"_s).toDouble() + double(errors.size());
    // Importing while more batches are to come, so that one the backend never sees the end of
    // is known at its next start; then completed once anything is in, failed when every row it
    // was sent was refused.
    const QString status = more ? kImporting : successful > 0 ? u"completed"_s : failed > 0 ? kFailed : import.value(u"status"_s).toString();
    ctx.db.patch(kImports, id, {{u"successfulRows"_s, successful},
                                {u"failedRows"_s, failed},
                                {u"status"_s, status},
                                {u"batchCount"_s, batches + (made.isEmpty() && kept.isEmpty() ? 0 : 1)},
                                {u"loggedErrors"_s, logged + double(kept.size())},
                                {u"unloggedErrors"_s, import.value(u"unloggedErrors"_s).toDouble() + double(errors.size() - kept.size())}});
    return QJsonValue(QJsonObject{{u"successCount"_s, double(taken)},
                                  {u"failedCount"_s, double(errors.size())},
                                  {u"errors"_s, QJsonArray::fromStringList(errors)}});
}

// ---- accounts ----

FunctionResult importAccounts(CallContext &ctx, const QJsonObject &args)
{
    const QJsonArray rows = args.value(u"accounts"_s).toArray();
    const auto import = importTaking(ctx, args, kAccountsImport, rows.size());
    if (!import)
        return Unexpected(import.error());
    // Names are unique in the household, whatever their case: transaction files find accounts by them.
    QSet<QString> names;
    for (const auto &a : ctx.householdDocs(kAccounts))
        names.insert(a.value(u"name"_s).toString().trimmed().toLower());
    const QString today = dayKey(QDateTime::fromMSecsSinceEpoch(ctx.now()).date());
    const qint64 first = firstRowNumber(*import);
    QJsonArray made;
    QStringList errors;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QString name = row.value(u"name"_s).toString().trimmed();
        const QString type = row.value(u"type"_s).toString();
        const QString issuer = row.value(u"issuer"_s).toString().trimmed();
        const QString last4 = row.value(u"last4"_s).toString();
        const std::optional<double> opening = amountOf(row.value(u"openingBalance"_s));
        const std::optional<double> limit = amountOf(row.value(u"creditLimit"_s));
        // The preview judges a row by the same rules.
        const Utf8 nameText(name), typeText(type), issuerText(issuer), last4Text(last4);
        importrows::AccountRowFacts facts;
        facts.name = nameText.view();
        facts.type = typeText.view();
        facts.issuer = issuerText.view();
        facts.last4 = last4Text.view();
        facts.openingBalance = opening;
        facts.creditLimit = limit;
        facts.nameTaken = !name.isEmpty() && names.contains(name.toLower());
        if (!name.isEmpty())
            names.insert(name.toLower());
        const QStringList problems = importrows::accountRowProblems(facts);
        if (!problems.isEmpty()) {
            errors.append(importrows::importRowError(rowNumber(row, first + i), problems));
            continue;
        }
        const bool card = type == u"Credit Card"_s;
        QJsonObject account{{u"householdId"_s, ctx.householdId}, {u"name"_s, name}, {u"type"_s, type}, {u"issuer"_s, issuer},
                            {u"last4"_s, last4}, {u"openingBalance"_s, roundCents(*opening)}, {u"openingBalanceDate"_s, today},
                            {u"isActive"_s, true}, {u"visibility"_s, u"shared"_s}};
        // Only a card has a limit; one given for another kind of account is left out.
        if (card)
            account.insert(u"creditLimit"_s, roundCents(*limit));
        made.append(ctx.db.insert(kAccounts, account));
    }
    return finishBatch(ctx, *import, made, made.size(), errors, args.value(u"more"_s).toBool());
}

// ---- transactions ----

// What the rows of one batch are matched against, read once per batch: the accounts the caller
// sees and the active categories, by their names ignoring case.
class Ledger
{
public:
    explicit Ledger(CallContext &ctx) : m_ctx(ctx)
    {
        for (const auto &a : ctx.householdDocs(kAccounts))
            m_accounts.insert(a.value(u"name"_s).toString().trimmed().toLower(), a);
        for (const auto &c : ctx.householdDocs(kCategories))
            if (c.value(u"isActive"_s).toBool(true))
                m_categories.insert(key(c.value(u"type"_s).toString(), c.value(u"name"_s).toString().trimmed()), idOf(c));
    }

    // The first of the accounts with that name (the oldest), if any.
    const QJsonObject *account(const QString &name) const
    {
        const auto it = m_accounts.constFind(name.toLower());
        return it == m_accounts.constEnd() ? nullptr : &*it;
    }

    // The category of that name and type; a missing one is made in the group "Other" of its type.
    QString category(const QString &type, const QString &name)
    {
        const QString k = key(type, name);
        if (const auto it = m_categories.constFind(k); it != m_categories.constEnd())
            return *it;
        const QString id = m_ctx.db.insert(kCategories, {{u"householdId"_s, m_ctx.householdId},
                                                         {u"name"_s, name},
                                                         {u"type"_s, type},
                                                         {u"isActive"_s, true},
                                                         {u"isDefault"_s, false},
                                                         {u"categoryGroupId"_s, otherGroup(type)}});
        m_categories.insert(k, id);
        return id;
    }

private:
    static QString key(const QString &type, const QString &name) { return type + u"::"_s + name.toLower(); }

    QString otherGroup(const QString &type)
    {
        if (const auto it = m_groups.constFind(type); it != m_groups.constEnd())
            return *it;
        QString id;
        double order = 0;
        for (const auto &g : m_ctx.householdDocs(kCategoryGroups)) {
            order = std::max(order, g.value(u"sortOrder"_s).toDouble() + 1);
            if (id.isEmpty() && g.value(u"isActive"_s).toBool(true) && g.value(u"type"_s).toString() == type
                && g.value(u"name"_s).toString().trimmed().compare(u"Other"_s, Qt::CaseInsensitive) == 0)
                id = idOf(g);
        }
        if (id.isEmpty())
            id = m_ctx.db.insert(kCategoryGroups, {{u"householdId"_s, m_ctx.householdId},
                                           {u"name"_s, u"Other"_s},
                                           {u"type"_s, type},
                                           {u"sortOrder"_s, order},
                                           {u"isDefault"_s, false},
                                           {u"isActive"_s, true}});
        m_groups.insert(type, id);
        return id;
    }

    CallContext &m_ctx;
    QHash<QString, QJsonObject> m_accounts;
    QHash<QString, QString> m_categories; // "type::name" → id
    QHash<QString, QString> m_groups;     // type → the group "Other"
};

// How a name stands among the accounts: the account when it is one to import into.
importrows::AccountMatch matchOf(const QJsonObject *account)
{
    if (!account)
        return importrows::AccountMatch::NotFound;
    return account->value(u"type"_s).toString() == u"Asset"_s ? importrows::AccountMatch::Asset : importrows::AccountMatch::Found;
}

FunctionResult importTransactions(CallContext &ctx, const QJsonObject &args)
{
    const QJsonArray rows = args.value(u"transactions"_s).toArray();
    const auto import = importTaking(ctx, args, kTransactionsImport, rows.size());
    if (!import)
        return Unexpected(import.error());
    Ledger ledger(ctx);
    RowIntake intake(ctx.db, ctx.householdId);
    const qint64 first = firstRowNumber(*import);
    QJsonArray made;
    qsizetype taken = 0;
    QStringList errors;
    // The other sides the import's transfers made, until a row of the file turns out to be one:
    // those of earlier batches too, as a file's two sides may be rows apart.
    struct OtherSide {
        QString id, account, transferAccount, day;
        double amount = 0;
    };
    std::vector<OtherSide> sides;
    const QJsonArray openBefore = import->value(kOpenSides).toArray();
    for (const auto &id : openBefore)
        if (const auto side = ctx.db.get(kTransactions, id.toString()))
            sides.push_back({id.toString(), side->value(u"accountId"_s).toString(), side->value(u"transferAccountId"_s).toString(),
                             side->value(u"date"_s).toString(), side->value(u"amount"_s).toDouble()});
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QString day = row.value(u"date"_s).toString();
        const QString type = row.value(u"type"_s).toString();
        const std::optional<double> amount = amountOf(row.value(u"amount"_s));
        const QString description = row.value(u"description"_s).toString().trimmed();
        const QString note = row.value(u"note"_s).toString().trimmed();
        const QString category = row.value(u"category"_s).toString().trimmed();
        const QString accountName = row.value(u"account"_s).toString().trimmed();
        const QString transferName = row.value(u"transferAccount"_s).toString().trimmed();
        const QDate date = dayOfKey(day);
        const QJsonObject *account = accountName.isEmpty() ? nullptr : ledger.account(accountName);
        const QJsonObject *transfer = transferName.isEmpty() ? nullptr : ledger.account(transferName);
        // The preview judges a row by the same rules; only the closed months are the backend's own.
        const Utf8 accountText(accountName), typeText(type), descriptionText(description), noteText(note),
            categoryText(category), transferText(transferName);
        importrows::TransactionRowFacts facts;
        facts.hasDate = date.isValid();
        facts.account = accountText.view();
        facts.accountMatch = matchOf(account);
        facts.type = typeText.view();
        facts.amount = amount;
        facts.description = descriptionText.view();
        facts.note = noteText.view();
        facts.category = categoryText.view();
        facts.transferAccount = transferText.view();
        facts.transferMatch = matchOf(transfer);
        facts.transferIsOwnAccount = account && transfer && idOf(*transfer) == idOf(*account);
        QStringList problems = importrows::transactionRowProblems(facts);
        // Closed months keep their transactions as they are: the intake takes no row into one.
        if (date.isValid() && (intake.isClosed(account ? idOf(*account) : QString(), day) || (transfer && intake.isClosed(idOf(*transfer), day))))
            problems.append(u"its month is closed"_s);
        if (!problems.isEmpty()) {
            errors.append(importrows::importRowError(rowNumber(row, first + i), problems));
            continue;
        }
        // A file that lists a transfer on both its accounts, as a bank's register does, holds in
        // the second row the side the first one made.
        if (transfer) {
            const auto side = std::find_if(sides.begin(), sides.end(), [&](const OtherSide &o) {
                return o.account == idOf(*account) && o.transferAccount == idOf(*transfer) && o.day == day && o.amount == roundCents(*amount);
            });
            if (side != sides.end()) {
                sides.erase(side);
                ++taken;
                continue;
            }
        }
        QJsonObject doc{{u"householdId"_s, ctx.householdId},
                        {u"accountId"_s, idOf(*account)},
                        {u"type"_s, type},
                        {u"amount"_s, roundCents(*amount)},
                        {u"description"_s, description},
                        {u"date"_s, day},
                        {u"month"_s, day.left(7)},
                        {u"isPending"_s, false}};
        if (!note.isEmpty())
            doc.insert(u"note"_s, note);
        // Money between accounts takes no category; every other row is filed under its own.
        if (type != u"Transfer"_s && type != u"Credit Card Payment"_s)
            doc.insert(u"categoryId"_s, ledger.category(type == u"Income"_s ? u"Income"_s : u"Expense"_s,
                                                         category.isEmpty() ? u"Uncategorized"_s : category));
        // A payment whose other account is named is money moved between the two: both sides
        // come in, linked, as the app's own transfer makes them, so the other account receives it.
        if (transfer) {
            doc.insert(u"transferAccountId"_s, idOf(*transfer));
            doc.insert(u"isTransfer"_s, true);
        }
        const auto id = intake.admit(doc);
        if (!id)
            continue;
        made.append(*id);
        ++taken;
        if (!transfer)
            continue;
        QJsonObject other = doc;
        other.insert(u"accountId"_s, idOf(*transfer));
        other.insert(u"transferAccountId"_s, idOf(*account));
        other.insert(u"amount"_s, -roundCents(*amount) + 0.0);
        if (const auto otherId = intake.admit(other)) {
            made.append(*otherId);
            ctx.db.patch(kTransactions, *id, {{u"linkedTransactionId"_s, *otherId}});
            ctx.db.patch(kTransactions, *otherId, {{u"linkedTransactionId"_s, *id}});
            sides.push_back({*otherId, idOf(*transfer), idOf(*account), day, -roundCents(*amount) + 0.0});
        }
    }
    QJsonArray open;
    for (const auto &side : sides)
        open.append(side.id);
    if (open != openBefore)
        ctx.db.patch(kImports, idOf(*import), {{kOpenSides, open.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(open)}});
    return finishBatch(ctx, *import, made, taken, errors, args.value(u"more"_s).toBool());
}

// ---- one import ----

// The import's batches in the order they came.
QList<QJsonObject> batchesOf(const CallContext &ctx, const QString &importId)
{
    auto batches = ctx.children(kImportBatches, importId);
    std::sort(batches.begin(), batches.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"sequence"_s).toDouble() < b.value(u"sequence"_s).toDouble();
    });
    return batches;
}

FunctionResult getImportDetails(CallContext &ctx, const QJsonObject &args)
{
    const auto import = ctx.owned(kImports, args.value(u"importId"_s).toString());
    if (!import)
        return QJsonValue(QJsonValue::Null);
    QJsonArray errorLog, importedIds;
    for (const auto &batch : batchesOf(ctx, idOf(*import))) {
        for (const auto &e : batch.value(u"errors"_s).toArray())
            errorLog.append(e);
        for (const auto &id : batch.value(u"ids"_s).toArray())
            importedIds.append(id);
    }
    if (const qint64 unlogged = qint64(import->value(u"unloggedErrors"_s).toDouble()); unlogged > 0)
        errorLog.append(wording::counted(unlogged, u"1 more refused row is not listed."_s, u"%1 more refused rows are not listed."_s));
    QJsonObject out;
    for (const auto &key : {u"_id"_s, u"_creationTime"_s, u"importType"_s, u"fileName"_s, u"status"_s, u"totalRows"_s,
                            u"successfulRows"_s, u"failedRows"_s})
        out.insert(key, import->value(key));
    out.insert(u"errorLog"_s, errorLog);
    out.insert(u"importedIds"_s, importedIds);
    return QJsonValue(out);
}

// Removes what the import made that is still there and the caller may see, all or nothing: a
// closed month keeps its rows, and the other side of a pair stays unlinked, so a row of either in
// one keeps everything (MONTH_CLOSED, naming the month). Answers how many rows went.
Expected<qsizetype, FunctionFailure> removeImportedRows(const CallContext &ctx, const QJsonObject &import)
{
    // What is still there of what it made that the caller may see: rows deleted since are gone
    // already, and another member's private account keeps its rows.
    QList<QJsonObject> rows;
    QSet<QString> removed;
    const SealedMonths sealed = ctx.sealedMonths();
    QString closed;
    for (const auto &batch : batchesOf(ctx, idOf(import)))
        for (const auto &id : batch.value(u"ids"_s).toArray()) {
            const auto row = removed.contains(id.toString()) ? std::nullopt : ctx.owned(kTransactions, id.toString());
            if (!row)
                continue;
            if (const QString month = row->value(u"month"_s).toString(); sealed.contains(*row) && (closed.isEmpty() || month < closed))
                closed = month;
            rows.append(*row);
            removed.insert(id.toString());
        }
    // The other side of a pair stays, unlinked, and so must not be in a closed month either.
    for (const auto &row : rows) {
        const QString linked = row.value(u"linkedTransactionId"_s).toString();
        if (linked.isEmpty() || removed.contains(linked))
            continue;
        const auto other = ctx.db.get(kTransactions, linked);
        if (const QString month = other ? other->value(u"month"_s).toString() : QString();
            other && sealed.contains(*other) && (closed.isEmpty() || month < closed))
            closed = month;
    }
    // All or nothing: a closed month keeps its rows, so the import stays as it is.
    if (!closed.isEmpty())
        return Unexpected(FunctionFailure::monthClosed(closed, u"this import can't be rolled back"_s));
    for (const auto &row : rows) {
        // The other side of a pair stays, unlinked.
        const QString linked = row.value(u"linkedTransactionId"_s).toString();
        if (!linked.isEmpty() && !removed.contains(linked))
            ctx.db.patch(kTransactions, linked, {{u"linkedTransactionId"_s, QJsonValue::Null}});
        for (const auto &q : ctx.children(u"transactionQuestions"_s, idOf(row)))
            ctx.db.remove(u"transactionQuestions"_s, idOf(q));
        removeAllocationsOf(ctx, row);
        ctx.db.remove(kTransactions, idOf(row));
    }
    return rows.size();
}

FunctionResult rollbackImport(CallContext &ctx, const QJsonObject &args)
{
    const auto import = ctx.owned(kImports, args.value(u"importId"_s).toString());
    if (!import)
        return Unexpected(FunctionFailure::notFound(u"This import no longer exists."_s));
    if (import->value(u"importType"_s).toString() != kTransactionsImport)
        return Unexpected(refuse(u"NOT_ROLLBACKABLE"_s, u"Only a transactions import can be rolled back; imported accounts stay."_s));
    if (isRolledBack(*import))
        return Unexpected(refuse(u"ALREADY_ROLLED_BACK"_s, u"This import has already been rolled back."_s));
    // Nothing is left of it, and its history line keeps saying why.
    if (wasUndoneAtStart(*import))
        return QJsonValue(QJsonObject{{u"deletedCount"_s, 0.0}, {u"message"_s, u"Nothing of this import was left to remove."_s}});
    const auto removed = removeImportedRows(ctx, *import);
    if (!removed)
        return Unexpected(removed.error());
    // One write: the status goes from what it was straight to rolled back.
    ctx.db.patch(kImports, idOf(*import), {{u"status"_s, kRolledBack}, {u"rolledBackAt"_s, double(ctx.now())}});
    const qsizetype n = *removed;
    return QJsonValue(QJsonObject{
        {u"deletedCount"_s, double(n)},
        {u"message"_s, wording::counted(n, u"Removed 1 imported transaction."_s, u"Removed %1 imported transactions."_s)}});
}

} // namespace importfns

} // namespace

int recoverInterruptedImports(LocalDocumentStore &db, TokenAuthority &tokens)
{
    // Named in full: in a unity build other functions' files share the unnamed namespace.
    namespace fns = importfns;
    int recovered = 0;
    for (const QString &status : {fns::kPending, fns::kImporting})
        for (const auto &import : db.select(DocumentQuery::from(kImports).where(DocumentKey::Status, status))) {
            const QString household = import.value(u"householdId"_s).toString();
            // The backend's own undoing sees every member's accounts, the private ones too.
            const CallContext ctx{db, tokens, std::nullopt, household, u"owner"_s, qint64(db.clock()()), std::vector<QString>()};
            // An accounts import takes its rows in one call, so an unfinished one holds none.
            const auto removed = import.value(u"importType"_s).toString() == fns::kTransactionsImport
                ? fns::removeImportedRows(ctx, import)
                : Expected<qsizetype, FunctionFailure>(0);
            if (removed)
                db.patch(kImports, fns::idOf(import),
                         {{u"status"_s, fns::kFailed}, {u"failureReason"_s, fns::kInterrupted}, {u"successfulRows"_s, 0.0},
                          {u"rolledBackAt"_s, double(ctx.now())}});
            else
                db.patch(kImports, fns::idOf(import), {{u"status"_s, fns::kFailed}, {u"failureReason"_s, u"interrupted_in_closed_month"_s}});
            qCInfo(lcLocalBackend) << "import" << fns::idOf(import) << "was left unfinished:"
                                   << (removed ? u"%1 rows removed"_s.arg(*removed) : u"kept, a month it wrote is closed"_s);
            ++recovered;
        }
    return recovered;
}

void registerImportFunctions(FunctionTable &t)
{
    using namespace importfns;
    const ArgSpec importId{u"importId"_s, ArgKind::String};
    t.add(u"imports:getImportHistory"_s, query({{u"limit"_s, ArgKind::Number, true}}, getImportHistory));
    t.add(u"imports:createImportSession"_s,
          writeMutation({{u"importType"_s, ArgKind::String}, {u"fileName"_s, ArgKind::String}, {u"totalRows"_s, ArgKind::Number}},
                        createImportSession));
    // The body judges each row's values and names the row in its refusal: a row only has to be
    // made of plain values under the keys a row has ("line": its line in the file).
    const auto rowOf = [](std::initializer_list<const char16_t *> keys) {
        std::vector<ArgSpec> fields{{u"line"_s, ArgKind::Loose, true}};
        for (const char16_t *key : keys)
            fields.push_back({QString::fromUtf16(key), ArgKind::Loose, true});
        return ArgSpec{{}, ArgKind::Loose}.with(std::move(fields));
    };
    const ArgSpec account = rowOf({u"name", u"type", u"issuer", u"last4", u"openingBalance", u"creditLimit"});
    const ArgSpec transaction = rowOf({u"date", u"account", u"type", u"amount", u"category", u"description", u"note", u"transferAccount"});
    const auto rows = [](const QString &name, const ArgSpec &row) { return ArgSpec{name, ArgKind::Array}.of(row).upTo(4 * kMaxBatchRows); };
    // "more": further batches follow; the import is finished by the batch without it.
    const ArgSpec more{u"more"_s, ArgKind::Boolean, true};
    t.add(u"imports:importAccounts"_s, writeMutation({importId, rows(u"accounts"_s, account), more}, importAccounts));
    t.add(u"imports:importTransactions"_s, writeMutation({importId, rows(u"transactions"_s, transaction), more}, importTransactions));
    t.add(u"imports:getImportDetails"_s, query({importId}, getImportDetails));
    t.add(u"imports:rollbackImport"_s, writeMutation({importId}, rollbackImport));
}

} // namespace fenlark::localbackend
