#include "localbackend/functions/import/ImportFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionRecords.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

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
// The caps the app's own forms keep to.
constexpr qsizetype kMaxDescription = 200;
constexpr qsizetype kMaxNote = 1'000;
constexpr qsizetype kMaxCategoryName = 40;
constexpr qsizetype kMaxAccountName = 40;
constexpr qsizetype kMaxIssuer = 100;
constexpr double kMaxAmount = 1e12;

const QStringList kTransactionTypes{u"Income"_s, u"Expense"_s, u"Refund/Return"_s, u"Transfer"_s, u"Credit Card Payment"_s};
const QStringList kAccountTypes{u"Checking"_s, u"Savings"_s, u"Credit Card"_s, u"Investment"_s, u"Cash"_s, u"Other"_s};

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// Whether the text has more than `cap` characters as a person counts them (code points, not
// UTF-16 units).
bool exceeds(const QString &text, qsizetype cap)
{
    if (text.size() <= cap)
        return false;
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += !(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
    return count > cap;
}

// A real day written "yyyy-MM-dd", read without a format parser: every row has one.
QDate dayOf(const QString &text)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return {};
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day); // invalid for a month or day that does not exist
}

double cents(double amount) { return std::round(amount * 100.0) / 100.0; }

bool isRolledBack(const QJsonObject &import)
{
    const QString status = import.value(u"status"_s).toString();
    return status == kRolledBack || status == kRollingBack;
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
    if (fileName.trimmed().isEmpty() || exceeds(fileName, kMaxFileName))
        return Unexpected(refuse(u"INVALID_FILE_NAME"_s, u"A file name has 1 to 255 characters."_s));
    const double total = args.value(u"totalRows"_s).toDouble();
    if (!(total >= 1 && total <= kMaxTotalRows) || total != std::floor(total))
        return Unexpected(refuse(u"TOO_MANY_ROWS"_s, u"An import takes 1 to 200,000 rows."_s));
    return QJsonValue(ctx.db.insert(kImports, {{u"householdId"_s, ctx.householdId},
                                               {u"importType"_s, type},
                                               {u"fileName"_s, fileName},
                                               {u"status"_s, u"pending"_s},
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

QString rowError(qint64 number, const QStringList &problems)
{
    return u"Row %1: %2"_s.arg(number).arg(problems.join(u", "_s));
}

// Books the batch on its import: what it made and the messages there is room for in a batch
// document, the counts and the status on the import. Answers the batch's counts.
FunctionResult finishBatch(CallContext &ctx, const QJsonObject &import, const QJsonArray &made, const QStringList &errors)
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
    const double successful = import.value(u"successfulRows"_s).toDouble() + double(made.size());
    const double failed = import.value(u"failedRows"_s).toDouble() + double(errors.size());
    // Completed once anything is in; failed while every row it was sent was refused.
    const QString status = successful > 0 ? u"completed"_s : failed > 0 ? u"failed"_s : import.value(u"status"_s).toString();
    ctx.db.patch(kImports, id, {{u"successfulRows"_s, successful},
                                {u"failedRows"_s, failed},
                                {u"status"_s, status},
                                {u"batchCount"_s, batches + (made.isEmpty() && kept.isEmpty() ? 0 : 1)},
                                {u"loggedErrors"_s, logged + double(kept.size())},
                                {u"unloggedErrors"_s, import.value(u"unloggedErrors"_s).toDouble() + double(errors.size() - kept.size())}});
    return QJsonValue(QJsonObject{{u"successCount"_s, double(made.size())},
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
    static const QRegularExpression fourDigits(u"^[0-9]{4}$"_s);
    const QString today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date().toString(u"yyyy-MM-dd"_s);
    const qint64 first = firstRowNumber(*import);
    QJsonArray made;
    QStringList errors;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QString name = row.value(u"name"_s).toString().trimmed();
        const QString type = row.value(u"type"_s).toString();
        const QString issuer = row.value(u"issuer"_s).toString().trimmed();
        const QString last4 = row.value(u"last4"_s).toString();
        const QJsonValue opening = row.value(u"openingBalance"_s);
        const QJsonValue limit = row.value(u"creditLimit"_s);
        const auto isAmount = [](const QJsonValue &v) { return v.isDouble() && std::isfinite(v.toDouble()) && std::abs(v.toDouble()) < kMaxAmount; };
        QStringList problems;
        if (name.isEmpty())
            problems.append(u"account name is required"_s);
        else if (exceeds(name, kMaxAccountName))
            problems.append(u"account name is longer than 40 characters"_s);
        if (!kAccountTypes.contains(type))
            problems.append(u"invalid account type"_s);
        if (issuer.isEmpty())
            problems.append(u"issuer is required"_s);
        else if (exceeds(issuer, kMaxIssuer))
            problems.append(u"issuer is longer than 100 characters"_s);
        if (!fourDigits.match(last4).hasMatch())
            problems.append(u"last4 must be four digits"_s);
        if (!isAmount(opening))
            problems.append(u"opening balance is invalid"_s);
        const bool card = type == u"Credit Card"_s;
        if (card && !(isAmount(limit) && cents(limit.toDouble()) > 0))
            problems.append(u"credit cards require a credit limit"_s);
        if (!name.isEmpty() && names.contains(name.toLower()))
            problems.append(u"duplicate account name"_s);
        if (!name.isEmpty())
            names.insert(name.toLower());
        if (!problems.isEmpty()) {
            errors.append(rowError(first + i, problems));
            continue;
        }
        QJsonObject account{{u"householdId"_s, ctx.householdId}, {u"name"_s, name}, {u"type"_s, type}, {u"issuer"_s, issuer},
                            {u"last4"_s, last4}, {u"openingBalance"_s, cents(opening.toDouble())}, {u"openingBalanceDate"_s, today},
                            {u"isActive"_s, true}, {u"visibility"_s, u"shared"_s}};
        // Only a card has a limit; one given for another kind of account is left out.
        if (card)
            account.insert(u"creditLimit"_s, cents(limit.toDouble()));
        made.append(ctx.db.insert(kAccounts, account));
    }
    return finishBatch(ctx, *import, made, errors);
}

// ---- transactions ----

// What the rows of one batch are matched against, read once per batch: the accounts the caller
// sees and the active categories, by their names ignoring case, and the closed months.
class Ledger
{
public:
    explicit Ledger(CallContext &ctx) : m_ctx(ctx), m_sealed(ctx.sealedMonths())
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

    bool isSealed(const QString &day) const { return m_sealed.contains(day.left(7)); }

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
    QSet<QString> m_sealed;
    QHash<QString, QJsonObject> m_accounts;
    QHash<QString, QString> m_categories; // "type::name" → id
    QHash<QString, QString> m_groups;     // type → the group "Other"
};

// A row's account as the preview words its refusal: the account, else why it has none.
const QJsonObject *rowAccount(const Ledger &ledger, const QString &name, QStringList &problems)
{
    if (name.isEmpty()) {
        problems.append(u"account is required"_s);
        return nullptr;
    }
    if (exceeds(name, kMaxAccountName)) {
        problems.append(u"account name is longer than 40 characters"_s);
        return nullptr;
    }
    const QJsonObject *account = ledger.account(name);
    if (account && account->value(u"type"_s).toString() == u"Asset"_s) {
        problems.append(u"\"%1\" is an asset; update its value instead of importing transactions"_s.arg(name));
        return nullptr;
    }
    if (!account)
        problems.append(u"account \"%1\" was not found"_s.arg(name));
    return account;
}

FunctionResult importTransactions(CallContext &ctx, const QJsonObject &args)
{
    const QJsonArray rows = args.value(u"transactions"_s).toArray();
    const auto import = importTaking(ctx, args, kTransactionsImport, rows.size());
    if (!import)
        return Unexpected(import.error());
    Ledger ledger(ctx);
    const qint64 first = firstRowNumber(*import);
    QJsonArray made;
    QStringList errors;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QString day = row.value(u"date"_s).toString();
        const QString type = row.value(u"type"_s).toString();
        const QJsonValue amountValue = row.value(u"amount"_s);
        const double amount = cents(amountValue.toDouble());
        const QString description = row.value(u"description"_s).toString().trimmed();
        const QString note = row.value(u"note"_s).toString().trimmed();
        const QString category = row.value(u"category"_s).toString().trimmed();
        const QString transferName = row.value(u"transferAccount"_s).toString().trimmed();
        QStringList problems;
        const QDate date = dayOf(day);
        if (!date.isValid())
            problems.append(u"date is invalid"_s);
        const QJsonObject *account = rowAccount(ledger, row.value(u"account"_s).toString().trimmed(), problems);
        const bool known = kTransactionTypes.contains(type);
        if (!known)
            problems.append(u"invalid transaction type"_s);
        if (!amountValue.isDouble() || !std::isfinite(amountValue.toDouble()) || amount == 0 || std::abs(amount) >= kMaxAmount)
            problems.append(u"amount is invalid"_s);
        else if ((type == u"Expense"_s && amount > 0) || ((type == u"Income"_s || type == u"Refund/Return"_s) && amount < 0))
            problems.append(u"amount has the wrong sign for its type"_s);
        if (description.isEmpty())
            problems.append(u"description is required"_s);
        else if (exceeds(description, kMaxDescription))
            problems.append(u"description is longer than 200 characters"_s);
        if (exceeds(note, kMaxNote))
            problems.append(u"note is longer than 1,000 characters"_s);
        if (exceeds(category, kMaxCategoryName))
            problems.append(u"category is longer than 40 characters"_s);
        if (type == u"Transfer"_s && transferName.isEmpty())
            problems.append(u"transfer account is required"_s);
        const QJsonObject *transfer = transferName.isEmpty() ? nullptr : ledger.account(transferName);
        if (!transferName.isEmpty()) {
            if (transfer && transfer->value(u"type"_s).toString() == u"Asset"_s)
                problems.append(u"transfer account is an asset"_s);
            else if (!transfer)
                problems.append(u"transfer account was not found"_s);
            else if (account && idOf(*transfer) == idOf(*account))
                problems.append(u"transfer account is the row's own account"_s);
        }
        // Closed months keep their transactions as they are.
        if (date.isValid() && ledger.isSealed(day))
            problems.append(u"its month is closed"_s);
        if (!problems.isEmpty()) {
            errors.append(rowError(first + i, problems));
            continue;
        }
        QJsonObject doc{{u"householdId"_s, ctx.householdId},
                        {u"accountId"_s, idOf(*account)},
                        {u"type"_s, type},
                        {u"amount"_s, amount},
                        {u"description"_s, description},
                        {u"date"_s, day},
                        {u"month"_s, day.left(7)},
                        {u"isPending"_s, false},
                        {u"reviewStatus"_s, u"reviewed"_s}};
        if (!note.isEmpty())
            doc.insert(u"note"_s, note);
        // Money between accounts takes no category; every other row is filed under its own.
        if (type != u"Transfer"_s && type != u"Credit Card Payment"_s)
            doc.insert(u"categoryId"_s, ledger.category(type == u"Income"_s ? u"Income"_s : u"Expense"_s,
                                                         category.isEmpty() ? u"Uncategorized"_s : category));
        if (transfer) {
            doc.insert(u"transferAccountId"_s, idOf(*transfer));
            doc.insert(u"isTransfer"_s, true);
        }
        made.append(ctx.db.insert(kTransactions, doc));
    }
    return finishBatch(ctx, *import, made, errors);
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
        errorLog.append(unlogged == 1 ? u"1 more refused row is not listed."_s : u"%1 more refused rows are not listed."_s.arg(unlogged));
    QJsonObject out;
    for (const auto &key : {u"_id"_s, u"_creationTime"_s, u"importType"_s, u"fileName"_s, u"status"_s, u"totalRows"_s,
                            u"successfulRows"_s, u"failedRows"_s})
        out.insert(key, import->value(key));
    out.insert(u"errorLog"_s, errorLog);
    out.insert(u"importedIds"_s, importedIds);
    return QJsonValue(out);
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
    // What is still there of what it made that the caller may see: rows deleted since are gone
    // already, and another member's private account keeps its rows.
    QList<QJsonObject> rows;
    QSet<QString> removed;
    const QSet<QString> sealed = ctx.sealedMonths();
    QString closed;
    for (const auto &batch : batchesOf(ctx, idOf(*import)))
        for (const auto &id : batch.value(u"ids"_s).toArray()) {
            const auto row = removed.contains(id.toString()) ? std::nullopt : ctx.owned(kTransactions, id.toString());
            if (!row)
                continue;
            if (const QString month = row->value(u"month"_s).toString(); sealed.contains(month) && (closed.isEmpty() || month < closed))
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
            sealed.contains(month) && (closed.isEmpty() || month < closed))
            closed = month;
    }
    // All or nothing: a closed month keeps its rows, so the import stays as it is.
    if (!closed.isEmpty())
        return Unexpected(FunctionFailure::monthClosed(closed, u"roll this import back"_s));
    for (const auto &row : rows) {
        // The other side of a pair stays, unlinked.
        const QString linked = row.value(u"linkedTransactionId"_s).toString();
        if (!linked.isEmpty() && !removed.contains(linked))
            ctx.db.patch(kTransactions, linked, {{u"linkedTransactionId"_s, QJsonValue::Null}});
        for (const auto &q : ctx.children(u"transactionQuestions"_s, idOf(row)))
            ctx.db.remove(u"transactionQuestions"_s, idOf(q));
        ctx.db.remove(kTransactions, idOf(row));
    }
    // One write: the status goes from what it was straight to rolled back.
    ctx.db.patch(kImports, idOf(*import), {{u"status"_s, kRolledBack}, {u"rolledBackAt"_s, double(ctx.now())}});
    const qsizetype n = rows.size();
    return QJsonValue(QJsonObject{
        {u"deletedCount"_s, double(n)},
        {u"message"_s, n == 1 ? u"Removed 1 imported transaction."_s : u"Removed %1 imported transactions."_s.arg(n)}});
}

} // namespace importfns

} // namespace

void registerImportFunctions(FunctionTable &t)
{
    using namespace importfns;
    const ArgSpec importId{u"importId"_s, ArgKind::String};
    t.add(u"imports:getImportHistory"_s, query({{u"limit"_s, ArgKind::Number, true}}, getImportHistory));
    t.add(u"imports:createImportSession"_s,
          writeMutation({{u"importType"_s, ArgKind::String}, {u"fileName"_s, ArgKind::String}, {u"totalRows"_s, ArgKind::Number}},
                        createImportSession));
    t.add(u"imports:importAccounts"_s, writeMutation({importId, {u"accounts"_s, ArgKind::Array}}, importAccounts));
    t.add(u"imports:importTransactions"_s, writeMutation({importId, {u"transactions"_s, ArgKind::Array}}, importTransactions));
    t.add(u"imports:getImportDetails"_s, query({importId}, getImportDetails));
    t.add(u"imports:rollbackImport"_s, writeMutation({importId}, rollbackImport));
}

} // namespace fenlark::localbackend
