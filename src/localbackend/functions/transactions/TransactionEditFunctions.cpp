/*
 * Adds, edits, pairs and unpairs the transactions of a household, ties them to recurring series,
 * keeps their tips and creates categories. Handlers share one path: the row is read through the
 * call context, the small check functions test the arguments, and the store is patched or written
 * to once the checks have passed. Two rows form a transfer pair when each names the other's id and
 * account, so code that touches one side has to keep the other in step. The registration at the
 * end binds the handlers to their call names and argument shapes. The checks for a category's
 * fields and for a transaction edit sit outside the anonymous namespace, so code elsewhere can
 * apply the same rules.
 */
#include "localbackend/functions/transactions/TransactionEditFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringSchedule.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/Money.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The text limits compare QString sizes, which count UTF-16 units, so an emoji outside the basic
// plane uses up two. The refusal texts below repeat these numbers in words, so a changed limit
// needs its sentence changed too.
constexpr qsizetype kMaxDescription = 200;
constexpr qsizetype kMaxNote = 1000;
constexpr qsizetype kMaxTags = 50;
constexpr qsizetype kMaxSplitLines = 20;
constexpr qsizetype kMaxCategoryName = 40;
// Measured on the UTF-8 form, unlike the limits above: an emoji may be one character to the eye
// and still take many bytes.
constexpr qsizetype kMaxIconBytes = 32;
// Twelve whole digits of currency: far above any household amount, well inside exact cents.
constexpr double kMaxAmount = 1e12;
// How far apart the two sides of a transfer may be dated.
constexpr int kTransferWindowDays = 7;

// These strings are stored in the rows and compared exactly, case included. Investment is in
// neither list, so addTransaction refuses it, markAsTransfer will not convert it, and an edit
// cannot set it; countInBudget is the step here that turns such a row into a regular one.
const QStringList kRegularTypes{u"Income"_s, u"Expense"_s, u"Refund/Return"_s};
const QStringList kTransferTypes{u"Transfer"_s, u"Credit Card Payment"_s, u"Loan Payment"_s};

using Failure = std::optional<FunctionFailure>;

// For arguments that break a rule of form or range. Checks return it as a Failure, where an empty
// optional means the check passed; handlers wrap it in Unexpected.
FunctionFailure invalid(const QString &text)
{
    return FunctionFailure::refusal(u"INVALID_ARGUMENT"_s, text);
}

FunctionFailure notFound(const QString &text)
{
    return FunctionFailure::notFound(text);
}

// The save of a regular row cannot change a paired transfer's money, nor the transfer save a row
// that is not one: the forms point to the other save.
FunctionFailure transferNotEditable(const QString &sentence)
{
    return FunctionFailure::refusal(u"TRANSFER_NOT_EDITABLE"_s, sentence);
}

// Looks at the type name alone. A row that markAsTransfer has just changed is a transfer by this
// test but not yet by isEditableTransfer, which also needs the other account;
// linkTransferToAccount closes that gap.
bool isTransferType(const QString &type)
{
    return kTransferTypes.contains(type);
}

// A paired transfer: marked, with its other account named.
bool isEditableTransfer(const QJsonObject &t)
{
    return t.value(u"isTransfer"_s).toBool() && !t.value(u"transferAccountId"_s).toString().isEmpty();
}

// Empty when the field is absent or null, because toString gives an empty string for both. That is
// why unmarkTransfer can write null and have the row count as unlinked again.
QString linkedId(const QJsonObject &t)
{
    return t.value(u"linkedTransactionId"_s).toString();
}

// A finite amount other than zero, within the cap.
Failure checkAmountValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return invalid(u"The amount must be a number."_s);
    const double amount = value.toDouble();
    // Zero is judged in cents, not on the raw double, so an amount that comes to no cents is
    // refused although it is not exactly 0. The finite test comes first because a NaN or an
    // infinity has no cents to compare.
    if (!std::isfinite(amount) || centsOf(amount) == 0 || std::abs(amount) >= kMaxAmount)
        return invalid(u"The amount must be a finite amount other than zero."_s);
    return std::nullopt;
}

// Expenses go out, income and refunds come in; transfers and payments take either side.
Failure checkSign(const QString &type, double amount)
{
    // Both signs are tested strictly, so zero would pass here; callers that take a new amount run
    // checkAmountValue first, which refuses it. For example, Expense with 12.50 is refused and
    // with -12.50 accepted, while a Transfer passes with either.
    if (type == u"Expense"_s && amount > 0)
        return invalid(u"An expense amount must be negative."_s);
    if ((type == u"Income"_s || type == u"Refund/Return"_s) && amount < 0)
        return invalid(u"An income or refund amount must be positive."_s);
    return std::nullopt;
}

// The out parameter is written only when the date is valid. Callers that just want the verdict,
// such as checkTransactionEdit, leave it out.
Failure checkDate(const QJsonValue &value, QDate *date = nullptr)
{
    // A value that is not a string reads as empty text here, and the isString test below refuses
    // it in any case.
    const QDate parsed = dayOfKey(value.toString());
    if (!value.isString() || !parsed.isValid())
        return FunctionFailure::refusal(u"INVALID_DATE"_s, u"date must be a yyyy-MM-dd date"_s);
    if (date)
        *date = parsed;
    return std::nullopt;
}

Failure checkDescription(const QJsonValue &value)
{
    // The length is taken after trimming, so a text of blanks counts as empty and surrounding
    // blanks do not use up the limit. The handlers here trim again when they store it, since this
    // check hands nothing back.
    const QString text = value.toString().trimmed();
    if (!value.isString() || text.isEmpty() || text.size() > kMaxDescription)
        return invalid(u"The description must be 1 to 200 characters."_s);
    return std::nullopt;
}

// A note may be null or empty (no note).
Failure checkNote(const QJsonValue &value)
{
    // Undefined passes as well as null, so callers can hand over the argument without asking
    // whether it was sent. The limit applies to the text before trimming, while noteValue stores
    // the trimmed form.
    if (!value.isNull() && !value.isUndefined() && (!value.isString() || value.toString().size() > kMaxNote))
        return invalid(u"The note must be at most 1,000 characters."_s);
    return std::nullopt;
}

Failure checkTags(const CallContext &ctx, const QJsonValue &value)
{
    const QJsonArray tags = value.toArray();
    if (!value.isArray() || tags.size() > kMaxTags)
        return invalid(u"A transaction takes at most 50 tags."_s);
    // Each id is looked up by itself, so one unknown tag refuses the whole call. An empty list
    // passes and, once stored, leaves the row without tags.
    for (const auto &tag : tags)
        if (!tag.isString() || !ctx.owned(u"tags"_s, tag.toString()))
            return notFound(u"Tag not found"_s);
    return std::nullopt;
}

Failure checkAccount(const CallContext &ctx, const QJsonValue &id)
{
    if (!id.isString() || !ctx.owned(u"accounts"_s, id.toString()))
        return FunctionFailure::refusal(u"ACCOUNT_NOT_FOUND"_s, u"Account not found"_s);
    return std::nullopt;
}

Failure checkCategory(const CallContext &ctx, const QJsonValue &id, const QString &type)
{
    // A missing or null id takes the same way out as an unknown one. This is what makes a category
    // compulsory for a regular row in addTransaction, even though the argument may be left out of
    // the call.
    const auto category = id.isString() ? ctx.owned(u"categories"_s, id.toString()) : std::nullopt;
    if (!category)
        return FunctionFailure::refusal(u"CATEGORY_NOT_FOUND"_s, u"Category not found"_s);
    // The category's own type matters only for a refund, which gives back money spent and so
    // belongs with the spending. The comparison ignores case, so a category stored as "expense" is
    // accepted too.
    if (type == u"Refund/Return"_s && category->value(u"type"_s).toString().compare(u"Expense"_s, Qt::CaseInsensitive) != 0)
        return FunctionFailure::refusal(u"REFUND_NEEDS_EXPENSE_CATEGORY"_s, u"Refunds can only be applied to an expense category."_s);
    return std::nullopt;
}

// At most twenty lines of owned categories whose cents add up to the amount's.
Failure checkSplit(const CallContext &ctx, const QJsonValue &value, double amount, const QString &type)
{
    const QJsonArray lines = value.toArray();
    if (!value.isArray() || lines.size() > kMaxSplitLines)
        return invalid(u"A split takes at most 20 lines."_s);
    // The sum is kept in whole cents because adding doubles could miss the total by a tiny
    // fraction. With an amount of -30.00, lines of -10.01 and -19.99 give -1001 - 1999 = -3000 and
    // pass; -10.00 and -19.99 give -2999 and are refused. Twenty lines below the cap stay far
    // within 64 bits.
    qint64 total = 0;
    for (const auto &line : lines) {
        const QJsonObject l = line.toObject();
        const QJsonValue lineAmount = l.value(u"amount"_s);
        // Cap and finiteness are tested before the line is converted to cents. A line of zero is
        // allowed, and so is one whose sign differs from the amount's, as long as the total comes
        // out right.
        if (!line.isObject() || !lineAmount.isDouble() || !std::isfinite(lineAmount.toDouble())
            || std::abs(lineAmount.toDouble()) >= kMaxAmount)
            return invalid(u"Each split line needs a finite amount."_s);
        if (const Failure f = checkCategory(ctx, l.value(u"categoryId"_s), type))
            return f;
        total += centsOf(lineAmount.toDouble());
    }
    // An empty list is exempt from the sum: it stands for no split, and is how a call can clear
    // the lines.
    if (!lines.isEmpty() && total != centsOf(amount))
        return invalid(u"The split lines must add up to the amount."_s);
    return std::nullopt;
}

// The transaction the arguments name, when the caller may change it.
Expected<QJsonObject, FunctionFailure> writableTransaction(const CallContext &ctx, const QJsonObject &args)
{
    return ctx.editableTransaction(args.value(u"transactionId"_s).toString());
}

// The other side of a pair moves with the row: it must be as editable as the row itself. No
// other side (an unpaired row, or one the household no longer has): nothing to check.
Expected<std::optional<QJsonObject>, FunctionFailure> editableCounterpart(const CallContext &ctx, const QJsonObject &txn)
{
    // The result has three outcomes, and callers must test them in order: an error (the other side
    // exists but may not be changed), an empty optional (there is no other side), or the row
    // itself. Treating the empty optional as an error would make a transfer whose other side is
    // gone impossible to edit or unmark.
    const QString id = txn.value(u"linkedTransactionId"_s).toString();
    if (id.isEmpty() || !ctx.owned(u"transactions"_s, id))
        return std::optional<QJsonObject>();
    auto counterpart = ctx.editableTransaction(id);
    if (!counterpart)
        return Unexpected(counterpart.error());
    return std::optional<QJsonObject>(std::move(*counterpart));
}

QString trimmedOrNull(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

// Stores one form for "no note": absent, null, empty and all-blank texts become null, so readers
// need not tell them apart.
QJsonValue noteValue(const QJsonValue &value)
{
    const QString note = trimmedOrNull(value);
    return note.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note);
}

// ---- the transfer save ----

// Both sides move together: the edited row stays on its side (out of the source when it went
// out, into the destination when it came in), the paired row on the other.
FunctionResult updateTransferTransaction(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    const QJsonValue source = args.value(u"sourceAccountId"_s);
    const QJsonValue destination = args.value(u"destinationAccountId"_s);
    QDate date;
    // The braced list runs all the checks, left to right, before the loop starts, and the loop
    // then reports the first failure in that order. The date is therefore filled in by the time
    // the loop ends, and must not be used before.
    for (const Failure &f : {checkAccount(ctx, source), checkAccount(ctx, destination), checkAmountValue(args.value(u"amount"_s)),
                             checkDescription(args.value(u"description"_s)), checkDate(args.value(u"date"_s), &date),
                             checkTags(ctx, args.value(u"tagIds"_s)), checkNote(args.value(u"note"_s))})
        if (f)
            return Unexpected(*f);
    // Both tests are needed: the row must name its other account and also carry a transfer type.
    // An unpaired transfer has no second account to move, so it goes through linkTransferToAccount
    // first.
    if (!isEditableTransfer(*txn) || !isTransferType(txn->value(u"type"_s).toString()))
        return Unexpected(transferNotEditable(u"Cannot edit transfer: this transaction is not a paired transfer."_s));
    if (source.toString() == destination.toString())
        return Unexpected(invalid(u"The two accounts of a transfer must differ."_s));
    // Tests the accounts and the month the pair is moving to. Without it, a new date or account
    // could carry the rows into a month that is already closed for one of the two accounts.
    if (ctx.isSealed(source.toString(), monthKey(date)) || ctx.isSealed(destination.toString(), monthKey(date)))
        return Unexpected(FunctionFailure::monthClosed());
    const auto counterpartOrNone = editableCounterpart(ctx, *txn);
    if (!counterpartOrNone)
        return Unexpected(counterpartOrNone.error());
    const auto &counterpart = *counterpartOrNone;
    // This id may be set even when the counterpart is empty, namely when the household no longer
    // has that row. The writes below therefore depend on the counterpart, not on the id.
    const QString counterpartId = linkedId(*txn);

    // The sign sent by the caller is dropped; the stored row decides the direction. Take a row of
    // -50 in account A, saved with source A, destination C and amount 60: it is outgoing, so it
    // becomes -60 in A, and its paired row becomes +60 in C. Had the edited row been the +50 side,
    // it would become +60 in C and the other -60 in A.
    const double amount = std::abs(args.value(u"amount"_s).toDouble());
    const bool outgoing = txn->value(u"amount"_s).toDouble() < 0;
    const QString own = outgoing ? source.toString() : destination.toString();
    const QString other = outgoing ? destination.toString() : source.toString();
    const QString day = dayKey(date);
    const QString month = monthKey(date);
    // The side that came in may be split over goals: its parts keep to its amount and follow it.
    if (!outgoing)
        if (const auto refused = partsAboveAmount(ctx, *txn, amount))
            return Unexpected(*refused);
    // Exactly one side of the pair came in: the edited row when it is not outgoing, otherwise the
    // counterpart. These two tests are the last that can refuse, so nothing has been written if
    // either one does.
    if (counterpart && outgoing)
        if (const auto refused = partsAboveAmount(ctx, *counterpart, amount))
            return Unexpected(*refused);
    // Each row's allocations get the same account and day that its patch below sets, so the parts
    // and the row they belong to do not drift apart.
    moveAllocationsOf(ctx, *txn, own, day);
    if (counterpart)
        moveAllocationsOf(ctx, *counterpart, other, day);
    ctx.db.patch(u"transactions"_s, txn->value(u"_id"_s).toString(),
                 {{u"accountId"_s, own},
                  {u"transferAccountId"_s, other},
                  {u"amount"_s, outgoing ? -amount : amount},
                  {u"description"_s, args.value(u"description"_s).toString().trimmed()},
                  {u"date"_s, day},
                  {u"month"_s, month},
                  {u"tagIds"_s, args.value(u"tagIds"_s)},
                  {u"note"_s, noteValue(args.value(u"note"_s))}});
    // Only account, amount, date and month are mirrored. Description, tags and note stay as they
    // are on the other side, so each account may describe the movement in its own words.
    if (counterpart)
        ctx.db.patch(u"transactions"_s, counterpartId,
                     {{u"accountId"_s, other},
                      {u"transferAccountId"_s, own},
                      {u"amount"_s, outgoing ? amount : -amount},
                      {u"date"_s, day},
                      {u"month"_s, month}});
    return QJsonValue(QJsonValue::Null);
}

// ---- adding ----

QJsonObject transferSide(const QString &household, const QString &account, const QString &otherAccount, const QString &type,
                         double amount, const QString &description, const QDate &date)
{
    // The two accounts are written from this side's point of view, so a pair takes two calls with
    // the accounts swapped and the amount negated. The link to the other row is not set here,
    // because its id does not exist until it has been inserted.
    return {{u"householdId"_s, household},
            {u"accountId"_s, account},
            {u"transferAccountId"_s, otherAccount},
            {u"type"_s, type},
            {u"amount"_s, amount},
            {u"description"_s, description},
            {u"date"_s, dayKey(date)},
            {u"month"_s, monthKey(date)},
            {u"isTransfer"_s, true},
            {u"isPending"_s, false},
            {u"reviewStatus"_s, u"reviewed"_s}};
}

// The link must be written in both directions: the other side is found through the edited row's
// own field, whichever of the two is edited. Both rows must already be in the store.
void linkPair(LocalDocumentStore &db, const QString &first, const QString &second)
{
    db.patch(u"transactions"_s, first, {{u"linkedTransactionId"_s, second}});
    db.patch(u"transactions"_s, second, {{u"linkedTransactionId"_s, first}});
}

// A regular transaction, or both sides of a transfer or payment, linked. Answers the id of the
// row in the named account.
FunctionResult addTransaction(CallContext &ctx, const QJsonObject &args)
{
    const QString type = args.value(u"type"_s).toString();
    if (!kRegularTypes.contains(type) && !isTransferType(type))
        return Unexpected(invalid(u"Unknown transaction type."_s));
    QDate date;
    // All checks in the list run before the loop, which reports the first failure; the date is
    // usable only after it.
    for (const Failure &f : {checkAccount(ctx, args.value(u"accountId"_s)), checkAmountValue(args.value(u"amount"_s)),
                             checkDescription(args.value(u"description"_s)), checkDate(args.value(u"date"_s), &date),
                             checkNote(args.value(u"note"_s))})
        if (f)
            return Unexpected(*f);
    if (args.contains(u"tagIds"_s))
        if (const Failure f = checkTags(ctx, args.value(u"tagIds"_s)))
            return Unexpected(*f);
    const double amount = args.value(u"amount"_s).toDouble();
    if (const Failure f = checkSign(type, amount))
        return Unexpected(*f);
    const QString month = monthKey(date);
    if (ctx.isSealed(args.value(u"accountId"_s).toString(), month)
        || (isTransferType(type) && ctx.isSealed(args.value(u"transferAccountId"_s).toString(), month)))
        return Unexpected(FunctionFailure::monthClosed());

    const QString account = args.value(u"accountId"_s).toString();
    const QString description = args.value(u"description"_s).toString().trimmed();
    // Holds the optional fields only when they were sent, so a row added without a note or tags
    // has no such fields at all, rather than empty ones.
    QJsonObject shared;
    if (args.contains(u"note"_s))
        shared.insert(u"note"_s, noteValue(args.value(u"note"_s)));
    if (args.contains(u"tagIds"_s))
        shared.insert(u"tagIds"_s, args.value(u"tagIds"_s));

    if (isTransferType(type)) {
        const QJsonValue other = args.value(u"transferAccountId"_s);
        if (const Failure f = checkAccount(ctx, other))
            return Unexpected(*f);
        if (other.toString() == account)
            return Unexpected(invalid(u"The two accounts of a transfer must differ."_s));
        if (args.contains(u"categoryId"_s) || args.contains(u"categoryLines"_s))
            return Unexpected(invalid(u"A transfer takes no category."_s));
        // The named account is taken as the source whatever the sign was: an amount of 50 and one
        // of -50 both give -50 in that account and +50 in the other.
        const double size = std::abs(amount);
        QJsonObject out = transferSide(ctx.householdId, account, other.toString(), type, -size, description, date);
        QJsonObject in = transferSide(ctx.householdId, other.toString(), account, type, size, description, date);
        // Note and tags go on the outgoing row alone, the one whose id is answered. The incoming
        // row starts without them.
        for (auto it = shared.constBegin(); it != shared.constEnd(); ++it)
            out.insert(it.key(), it.value());
        const QString outId = ctx.db.insert(u"transactions"_s, out);
        const QString inId = ctx.db.insert(u"transactions"_s, in);
        linkPair(ctx.db, outId, inId);
        return QJsonValue(outId);
    }

    // A regular row needs a main category even when it is split; the lines come on top of it.
    if (const Failure f = checkCategory(ctx, args.value(u"categoryId"_s), type))
        return Unexpected(*f);
    QJsonObject doc = shared;
    if (args.contains(u"categoryLines"_s)) {
        if (const Failure f = checkSplit(ctx, args.value(u"categoryLines"_s), amount, type))
            return Unexpected(*f);
        doc.insert(u"categoryLines"_s, args.value(u"categoryLines"_s));
        // One line, or none, is not a split: the flag turns true from two lines on, although the
        // lines are stored either way.
        doc.insert(u"isCategorySplit"_s, args.value(u"categoryLines"_s).toArray().size() > 1);
    }
    for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
             {u"householdId"_s, ctx.householdId},
             {u"accountId"_s, account},
             {u"type"_s, type},
             {u"amount"_s, amount},
             {u"description"_s, description},
             {u"date"_s, dayKey(date)},
             {u"month"_s, monthKey(date)},
             {u"categoryId"_s, args.value(u"categoryId"_s)},
             {u"isPending"_s, false},
             {u"reviewStatus"_s, u"reviewed"_s}})
        doc.insert(key, value);
    return QJsonValue(ctx.db.insert(u"transactions"_s, doc));
}

// ---- transfer pairing ----

// Rows of `accountId` that could be the other side of `txn`: unlinked, of the opposite sign and
// the same size to the cent, dated within a week; the closest dates first.
QList<QJsonObject> counterpartCandidates(const CallContext &ctx, const QJsonObject &txn, const QString &accountId)
{
    const QDate date = dayOfKey(txn.value(u"date"_s).toString());
    if (!date.isValid())
        return {};
    // The other side has to cancel this row out. For -42.50 the wanted value is 4250 cents, so a
    // row of 42.50 matches and one of 42.49 does not.
    const qint64 wanted = -centsOf(txn.value(u"amount"_s).toDouble());
    const QString self = txn.value(u"_id"_s).toString();
    // The store narrows the rows by account and date first. For a row dated 10 March the bounds
    // are 3 and 17 March.
    QList<QJsonObject> rows = ctx.db.select(
        ctx.inHousehold(u"transactions"_s)
            .where(DocumentKey::Account, accountId)
            .days(dayKey(date.addDays(-kTransferWindowDays)),
                  dayKey(date.addDays(kTransferWindowDays))));
    // Rows that already have a partner are dropped in either form, by link or by named account, so
    // that no row ends up in two pairs. The test for the row itself matters for a zero amount,
    // where the wanted value equals the row's own. Type is not tested: an expense or income row
    // can be offered, and linkTransferToAccount then gives it the transfer's type.
    rows.removeIf([&](const QJsonObject &row) {
        return row.value(u"_id"_s).toString() == self || !linkedId(row).isEmpty() || isEditableTransfer(row)
            || centsOf(row.value(u"amount"_s).toDouble()) != wanted;
    });
    const auto distance = [&date](const QJsonObject &row) {
        return std::abs(date.daysTo(dayOfKey(row.value(u"date"_s).toString())));
    };
    // The sort is stable, so rows equally far away, say two days before and two days after, keep
    // the order the store returned them in.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) { return distance(a) < distance(b); });
    return rows;
}

// Reads only, so owning the row and the account is enough here. The candidates come from the same
// function that linkTransferToAccount uses to verify the choice, so what is offered and what is
// accepted follow one rule.
FunctionResult getTransferLinkOptions(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!txn)
        return Unexpected(notFound(u"Transaction not found"_s));
    const auto account = ctx.owned(u"accounts"_s, args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(notFound(u"Account not found"_s));
    QJsonArray candidates;
    for (const QJsonObject &row : counterpartCandidates(ctx, *txn, account->value(u"_id"_s).toString()))
        candidates.append(QJsonObject{{u"_id"_s, row.value(u"_id"_s)},
                                      {u"date"_s, row.value(u"date"_s)},
                                      {u"description"_s, row.value(u"description"_s)},
                                      {u"amount"_s, row.value(u"amount"_s)}});
    return QJsonValue(QJsonObject{{u"accountSynced"_s, !account->value(u"syncProvider"_s).toString().isEmpty()},
                                  {u"candidates"_s, candidates}});
}

// A regular row becomes an unpaired transfer; the pairing is a step of its own. Either way the
// row has been looked at: it leaves the review queue, which holds rows waiting for a category.
FunctionResult markAsTransfer(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    const QString id = txn->value(u"_id"_s).toString();
    const bool pending = txn->value(u"reviewStatus"_s).toString() == u"pending"_s;
    // Marking twice does no harm: a row that already has a transfer type keeps it, along with its
    // pairing, and at most leaves the review queue.
    if (isTransferType(txn->value(u"type"_s).toString())) {
        if (pending)
            ctx.db.patch(u"transactions"_s, id, {{u"reviewStatus"_s, u"reviewed"_s}});
        return QJsonValue(QJsonValue::Null);
    }
    if (!kRegularTypes.contains(txn->value(u"type"_s).toString()))
        return Unexpected(FunctionFailure::refusal(u"NOT_A_REGULAR_TRANSACTION"_s, u"Only a regular transaction can be marked as a transfer."_s));
    // Split lines are cleared because they share an amount out over categories, which a transfer
    // does not do. The isTransfer flag and the other account stay unset, which is what leaves the
    // row open to linkTransferToAccount.
    QJsonObject fields{{u"type"_s, u"Transfer"_s}, {u"categoryLines"_s, QJsonArray()}, {u"isCategorySplit"_s, false}};
    if (pending)
        fields.insert(u"reviewStatus"_s, u"reviewed"_s);
    ctx.db.patch(u"transactions"_s, id, fields);
    return QJsonValue(QJsonValue::Null);
}

// Pairs the transfer with a row of the other account (it must be unlinked and match), or creates
// that row when none is named. Answers the other side's id.
FunctionResult linkTransferToAccount(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    const auto account = ctx.owned(u"accounts"_s, args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(FunctionFailure::refusal(u"ACCOUNT_NOT_FOUND"_s, u"Account not found"_s));
    const QString id = txn->value(u"_id"_s).toString();
    const QString accountId = account->value(u"_id"_s).toString();
    if (accountId == txn->value(u"accountId"_s).toString())
        return Unexpected(invalid(u"The two accounts of a transfer must differ."_s));
    // Either sign of a partner refuses the call. Pairing again would leave the former other side
    // pointing at a row that no longer points back.
    if (!linkedId(*txn).isEmpty() || isEditableTransfer(*txn))
        return Unexpected(FunctionFailure::refusal(u"TRANSFER_ALREADY_PAIRED"_s, u"This transfer is already paired."_s));
    // A row that was never marked becomes a Transfer here, while a Credit Card Payment or Loan
    // Payment keeps its type. Whichever it is, both sides get the same one.
    QString type = txn->value(u"type"_s).toString();
    if (!isTransferType(type))
        type = u"Transfer"_s;

    QString counterpartId;
    if (args.contains(u"counterpartTransactionId"_s)) {
        counterpartId = args.value(u"counterpartTransactionId"_s).toString();
        // The candidates are worked out afresh instead of relying on what getTransferLinkOptions
        // answered earlier: the named row may have been paired, edited or moved since then.
        const auto candidates = counterpartCandidates(ctx, *txn, accountId);
        const bool offered = std::any_of(candidates.begin(), candidates.end(),
                                         [&](const QJsonObject &row) { return row.value(u"_id"_s).toString() == counterpartId; });
        if (!offered)
            return Unexpected(notFound(u"Counterpart not found: it must be an unpaired match in that account."_s));
        // A match is not enough, since this row is about to be changed as well. It has to pass the
        // same test for editing as the row the call started from, before the first patch.
        if (const auto counterpart = ctx.editableTransaction(counterpartId); !counterpart)
            return Unexpected(counterpart.error());
        ctx.db.patch(u"transactions"_s, counterpartId,
                     {{u"type"_s, type}, {u"isTransfer"_s, true}, {u"transferAccountId"_s, txn->value(u"accountId"_s)}});
    } else {
        const QDate date = dayOfKey(txn->value(u"date"_s).toString());
        // The new side takes the row's description and the opposite of its amount: for -80.00
        // here, 80.00 is added to the other account. A row without a readable date gives the new
        // one today's date by the context's clock.
        counterpartId = ctx.db.insert(u"transactions"_s,
                                      transferSide(ctx.householdId, accountId, txn->value(u"accountId"_s).toString(), type,
                                                   -txn->value(u"amount"_s).toDouble(), txn->value(u"description"_s).toString(),
                                                   date.isValid() ? date : QDateTime::fromMSecsSinceEpoch(ctx.now()).date()));
    }
    // The first row gets its transfer fields only now, after both branches have made their checks.
    // With the links from linkPair added, the pair can be edited as one by
    // updateTransferTransaction.
    ctx.db.patch(u"transactions"_s, id, {{u"type"_s, type}, {u"isTransfer"_s, true}, {u"transferAccountId"_s, accountId}});
    linkPair(ctx.db, id, counterpartId);
    return QJsonValue(counterpartId);
}

QJsonObject regularFields(const QJsonObject &t)
{
    return {{u"type"_s, t.value(u"amount"_s).toDouble() < 0 ? u"Expense"_s : u"Income"_s},
            {u"isTransfer"_s, false},
            {u"transferAccountId"_s, QJsonValue::Null},
            {u"linkedTransactionId"_s, QJsonValue::Null}};
}

// The transfer and its other side both become regular rows, unpaired.
FunctionResult unmarkTransfer(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    // Either mark is enough, so this also undoes a transfer that was marked but never paired.
    if (!isTransferType(txn->value(u"type"_s).toString()) && !txn->value(u"isTransfer"_s).toBool())
        return Unexpected(FunctionFailure::refusal(u"NOT_A_TRANSFER"_s, u"This transaction is not a transfer."_s));
    const auto counterpart = editableCounterpart(ctx, *txn);
    if (!counterpart)
        return Unexpected(counterpart.error());
    // The outer test above covered a refusal; this inner one asks whether there is another side at
    // all. Each side gets fields from its own amount, so a pair of -50 and 50 ends up as one
    // Expense and one Income.
    if (*counterpart)
        ctx.db.patch(u"transactions"_s, linkedId(*txn), regularFields(**counterpart));
    ctx.db.patch(u"transactions"_s, txn->value(u"_id"_s).toString(), regularFields(*txn));
    return QJsonValue(QJsonValue::Null);
}

// ---- recurring ----

// Every row of the series, on whichever account, found through their reference to it; the
// given row first.
QJsonArray seriesTransactionIds(const CallContext &ctx, const QJsonObject &series, const QString &alsoId)
{
    // The given id is put in first and skipped in the loop, so it appears once whether or not the
    // lookup returns it.
    QJsonArray ids{alsoId};
    for (const QJsonObject &row : ctx.children(u"transactions"_s, series.value(u"_id"_s).toString()))
        if (row.value(u"_id"_s).toString() != alsoId)
            ids.append(row.value(u"_id"_s));
    return ids;
}

FunctionResult linkTransactionToSeries(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    const auto series = ctx.owned(u"recurringSeries"_s, args.value(u"seriesId"_s).toString());
    // A dismissed series groups nothing any more.
    if (!series || series->value(u"status"_s).toString() == u"suppressed"_s)
        return Unexpected(notFound(u"Recurring series not found"_s));
    const QString id = txn->value(u"_id"_s).toString();
    QJsonObject fields{{u"recurringSeriesId"_s, series->value(u"_id"_s)}};
    QJsonObject reply;
    const QString categoryId = series->value(u"categoryId"_s).toString();
    QJsonArray categorized;
    if (!categoryId.isEmpty() && ctx.owned(u"categories"_s, categoryId)) {
        // The reply names the series' category whenever it is still the household's, even if the
        // row already had it. The list of categorized ids holds the row only when its category
        // really changed, so a caller can tell the two cases apart.
        reply.insert(u"categoryId"_s, categoryId);
        // A transfer joins the series but takes no category from it. The other rows of the series
        // are not touched either; only the linked one can change.
        if (txn->value(u"categoryId"_s).toString() != categoryId && !isTransferType(txn->value(u"type"_s).toString())) {
            fields.insert(u"categoryId"_s, categoryId);
            categorized.append(id);
        }
    }
    ctx.db.patch(u"transactions"_s, id, fields);
    const QJsonArray linked = seriesTransactionIds(ctx, *series, id);
    reply.insert(u"linkedCount"_s, linked.size());
    reply.insert(u"linkedTransactionIds"_s, linked);
    reply.insert(u"categorizedTransactionIds"_s, categorized);
    return QJsonValue(reply);
}

FunctionResult createSeriesFromTransaction(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    const QString kind = args.value(u"kind"_s).toString();
    const QString cadence = args.value(u"cadence"_s).toString();
    if (!recurring::kSeriesKinds.contains(kind) || !recurring::kCadences.contains(cadence))
        return Unexpected(invalid(u"Unknown kind or cadence."_s));
    const QString id = txn->value(u"_id"_s).toString();
    // A row already tracked keeps its series.
    if (const auto existing = ctx.owned(u"recurringSeries"_s, txn->value(u"recurringSeriesId"_s).toString());
        existing && existing->value(u"status"_s).toString() != u"suppressed"_s) {
        const QJsonArray linked = seriesTransactionIds(ctx, *existing, id);
        return QJsonValue(QJsonObject{{u"seriesId"_s, existing->value(u"_id"_s)},
                                      {u"created"_s, false},
                                      {u"linkedCount"_s, linked.size()},
                                      {u"linkedTransactionIds"_s, linked}});
    }
    const double amount = txn->value(u"amount"_s).toDouble();
    const QDate date = dayOfKey(txn->value(u"date"_s).toString());
    // The size and the direction are stored apart: -15.99 becomes an amount of 15.99 with
    // direction outflow. The series is confirmed from the start, since the user asked for it by
    // name of kind and cadence.
    QJsonObject series{{u"householdId"_s, ctx.householdId},
                       {u"name"_s, recurring::asName(txn->value(u"description"_s).toString())},
                       {u"accountId"_s, txn->value(u"accountId"_s)},
                       {u"amount"_s, std::abs(amount)},
                       {u"kind"_s, kind},
                       {u"cadence"_s, cadence},
                       {u"direction"_s, amount > 0 ? u"inflow"_s : u"outflow"_s},
                       {u"status"_s, u"confirmed"_s}};
    // Day of month and category are left out when the row has none, instead of being stored as
    // empty values. A row dated the 31st stores 31 as it is.
    if (date.isValid())
        series.insert(u"dayOfMonth"_s, date.day());
    if (!txn->value(u"categoryId"_s).toString().isEmpty())
        series.insert(u"categoryId"_s, txn->value(u"categoryId"_s));
    const QString seriesId = ctx.db.insert(u"recurringSeries"_s, series);
    ctx.db.patch(u"transactions"_s, id, {{u"recurringSeriesId"_s, seriesId}});
    return QJsonValue(QJsonObject{{u"seriesId"_s, seriesId},
                                  {u"created"_s, true},
                                  {u"linkedCount"_s, 1},
                                  {u"linkedTransactionIds"_s, QJsonArray{id}}});
}

// ---- investment activity ----

// Activity inside an investment account moves into the budget as a regular row awaiting review.
FunctionResult countInBudget(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    if (txn->value(u"type"_s).toString() != u"Investment"_s)
        return Unexpected(FunctionFailure::refusal(u"NOT_INVESTMENT_ACTIVITY"_s, u"Only investment activity can be moved into the budget."_s));
    // The sign picks a provisional type, and the pending status puts the row in the review queue,
    // where it waits for a category. A second call is refused, because the type is no longer
    // Investment.
    ctx.db.patch(u"transactions"_s, txn->value(u"_id"_s).toString(),
                 {{u"type"_s, txn->value(u"amount"_s).toDouble() < 0 ? u"Expense"_s : u"Income"_s},
                  {u"reviewStatus"_s, u"pending"_s}});
    return QJsonValue(QJsonValue::Null);
}

// ---- tips ----

// The tip record lives on its transaction, so it is read with it.
FunctionResult getTip(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!txn)
        return Unexpected(notFound(u"Transaction not found"_s));
    const QJsonValue tip = txn->value(u"tip"_s);
    // A tip that was never set and one that setTip removed both answer null, so callers see a
    // single form of "no tip".
    return tip.isObject() ? tip : QJsonValue(QJsonValue::Null);
}

// A confirmed tip above zero and at most the charge; null removes it.
FunctionResult setTip(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = writableTransaction(ctx, args);
    if (!txn)
        return Unexpected(txn.error());
    if (txn->value(u"type"_s).toString() != u"Expense"_s)
        return Unexpected(invalid(u"Only an expense can carry a tip."_s));
    const QString id = txn->value(u"_id"_s).toString();
    const QJsonValue amount = args.value(u"amount"_s);
    // Null has to be handled before the number test below, which would refuse it. Only removal
    // takes this way; a tip of 0 is refused.
    if (amount.isNull()) {
        ctx.db.patch(u"transactions"_s, id, {{u"tip"_s, QJsonValue::Null}});
        return QJsonValue(QJsonValue::Null);
    }
    const double charge = std::abs(txn->value(u"amount"_s).toDouble());
    const double tip = amount.toDouble();
    // Compared in cents and against the size of the charge, since an expense is stored as a
    // negative amount. For a charge of -25.00, a tip of 25.00 passes (2500 against 2500) and 25.01
    // is refused.
    if (!amount.isDouble() || !std::isfinite(tip) || centsOf(tip) <= 0 || centsOf(tip) > centsOf(charge))
        return Unexpected(invalid(u"The tip must be above zero and at most the charge."_s));
    // The tip is stored rounded to the cents just compared. The total records the charge as it was
    // when the tip was set; it is a copy, and the patch leaves the row's amount alone.
    ctx.db.patch(u"transactions"_s, id,
                 {{u"tip"_s, QJsonObject{{u"amount"_s, double(centsOf(tip)) / 100.0}, {u"status"_s, u"confirmed"_s}, {u"total"_s, charge}}}});
    return QJsonValue(QJsonValue::Null);
}

// ---- categories ----

// One user-perceived character of at most 32 bytes, without control or format characters
// (the emoji joiner aside).
bool isIconText(const QString &icon)
{
    // Trimming must change nothing, so an icon with a blank at either end is refused rather than
    // repaired. The 32 bytes still leave room for joined emoji: a family of four people takes 4 ×
    // 4 bytes plus three joiners of 3 bytes, 25 in all.
    if (icon.isEmpty() || icon.toUtf8().size() > kMaxIconBytes || icon.trimmed() != icon)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, icon);
    // The finder starts at the beginning, so the next boundary equals the length only when the
    // whole text is one grapheme. Two emoji side by side stop halfway and are refused.
    if (finder.toNextBoundary() != icon.size())
        return false;
    for (qsizetype i = 0; i < icon.size(); ++i) {
        const QChar c = icon[i];
        // A valid surrogate pair is stepped over whole. Without that, each half would reach the
        // test below, which refuses lone surrogates, and most emoji would fail.
        if (c.isHighSurrogate() && i + 1 < icon.size() && icon[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // U+200D is the joiner that binds several emoji into one, and it falls in the format
        // category, so it needs its own exception.
        if (c.isSurrogate() || c.category() == QChar::Other_Control
            || (c.category() == QChar::Other_Format && c.unicode() != 0x200D))
            return false;
    }
    return true;
}

FunctionResult addCategory(CallContext &ctx, const QJsonObject &args)
{
    // The fixed fields are set first, and checkCategoryFields adds the tested ones to the same
    // object. On a refusal the half-filled object is simply dropped.
    QJsonObject doc{{u"householdId"_s, ctx.householdId}, {u"isActive"_s, true}, {u"isDefault"_s, false}};
    if (const auto refused = checkCategoryFields(ctx, args, args.value(u"type"_s).toString(), true, doc))
        return Unexpected(*refused);
    return QJsonValue(ctx.db.insert(u"categories"_s, doc));
}

} // namespace

// Tests the fields and collects their stored form in one pass, for a new category or for changes
// to an existing one. A new one must have a name and type; otherwise only the fields sent are
// looked at, and the type passed in serves to match the group. After a refusal the output may
// already hold the earlier fields, so the caller must not write it.
std::optional<FunctionFailure> checkCategoryFields(const CallContext &ctx, const QJsonObject &args, const QString &type,
                                                   bool isNew, QJsonObject &fields)
{
    if (isNew || args.contains(u"name"_s)) {
        const QString name = args.value(u"name"_s).toString().trimmed();
        if (name.isEmpty() || name.size() > kMaxCategoryName)
            return invalid(u"A category name must be 1 to 40 characters."_s);
        fields.insert(u"name"_s, name);
    }
    // The type goes into the output only for a new category, so an edit that uses these fields
    // cannot change it.
    if (isNew) {
        if (type != u"Expense"_s && type != u"Income"_s)
            return invalid(u"A category is an expense or an income category."_s);
        fields.insert(u"type"_s, type);
    }
    if (args.contains(u"categoryGroupId"_s)) {
        const auto group = ctx.owned(u"categoryGroups"_s, args.value(u"categoryGroupId"_s).toString());
        // An inactive group is answered like an unknown one, so nothing new can be filed under it.
        if (!group || !group->value(u"isActive"_s).toBool())
            return notFound(u"Category group not found"_s);
        // Case is ignored because the stored group type may be spelt differently from the
        // category's, "expense" against "Expense" for instance.
        if (group->value(u"type"_s).toString().compare(type, Qt::CaseInsensitive) != 0)
            return invalid(u"The group holds categories of another type."_s);
        fields.insert(u"categoryGroupId"_s, group->value(u"_id"_s));
    }
    if (args.contains(u"color"_s)) {
        static const QRegularExpression sixDigits(u"^[0-9A-Fa-f]{6}$"_s);
        const QString color = args.value(u"color"_s).toString();
        if (!sixDigits.match(color).hasMatch())
            return invalid(u"A colour is six hexadecimal digits."_s);
        // Stored in upper case, so a1b2c3 and A1B2C3 become the same value. The pattern takes no
        // leading number sign.
        fields.insert(u"color"_s, color.toUpper());
    }
    if (args.contains(u"icon"_s)) {
        const QString icon = args.value(u"icon"_s).toString();
        // An existing category's icon is taken away with the empty text.
        if (!(icon.isEmpty() && !isNew) && !isIconText(icon))
            return invalid(u"An icon is one emoji."_s);
        // Only an existing category gets here with an empty text, since a new one has been refused
        // above; null then replaces its icon.
        fields.insert(u"icon"_s, icon.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(icon));
    }
    return std::nullopt;
}

// Judges a partial edit against the stored row and writes nothing. A field that was not sent is
// left alone, but its stored value still counts where rules link fields, as with type and sign or
// amount and split.
std::optional<FunctionFailure> checkTransactionEdit(const CallContext &ctx, const QJsonObject &stored, const QJsonObject &args)
{
    const QString type = args.contains(u"type"_s) ? args.value(u"type"_s).toString() : stored.value(u"type"_s).toString();
    if (args.contains(u"type"_s) && !kRegularTypes.contains(type) && !isTransferType(type))
        return invalid(u"Unknown transaction type."_s);
    // Description, date, tags, note and category are not in this list, so this test lets them
    // through for a paired transfer. Type, amount and other account are held back because changing
    // them on one side alone would break the match with the other.
    const bool changesMoney = args.contains(u"type"_s) || args.contains(u"amount"_s) || args.contains(u"transferAccountId"_s);
    if (isEditableTransfer(stored) && changesMoney)
        return transferNotEditable(u"Cannot edit transfer here: save it as a transfer."_s);
    if (args.contains(u"amount"_s))
        if (const Failure f = checkAmountValue(args.value(u"amount"_s)))
            return f;
    const double amount = args.contains(u"amount"_s) ? args.value(u"amount"_s).toDouble() : stored.value(u"amount"_s).toDouble();
    // Runs when either of the two changes, with the stored value standing in for the other. A
    // stored expense of -20.00 cannot become Income by type alone; the same call has to send a
    // positive amount as well.
    if (args.contains(u"amount"_s) || args.contains(u"type"_s))
        if (const Failure f = checkSign(type, amount))
            return f;
    if (args.contains(u"description"_s))
        if (const Failure f = checkDescription(args.value(u"description"_s)))
            return f;
    // An absent or null override reads as empty text and passes, so no test for its presence is
    // needed.
    if (args.value(u"displayNameOverride"_s).toString().size() > kMaxDescription)
        return invalid(u"The display name must be at most 200 characters."_s);
    if (const Failure f = checkNote(args.value(u"note"_s)))
        return f;
    if (args.contains(u"date"_s))
        if (const Failure f = checkDate(args.value(u"date"_s)))
            return f;
    if (args.contains(u"tagIds"_s))
        if (const Failure f = checkTags(ctx, args.value(u"tagIds"_s)))
            return f;
    if (args.contains(u"categoryId"_s))
        if (const Failure f = checkCategory(ctx, args.value(u"categoryId"_s), type))
            return f;
    // The lines are summed against the amount the row will have after the edit: the new one if
    // sent, otherwise the stored one.
    if (args.contains(u"categoryLines"_s))
        if (const Failure f = checkSplit(ctx, args.value(u"categoryLines"_s), amount, type))
            return f;
    if (args.contains(u"transferAccountId"_s)) {
        if (const Failure f = checkAccount(ctx, args.value(u"transferAccountId"_s)))
            return f;
        if (args.value(u"transferAccountId"_s).toString() == stored.value(u"accountId"_s).toString())
            return invalid(u"The two accounts of a transfer must differ."_s);
    }
    return std::nullopt;
}

void registerTransactionEditFunctions(FunctionTable &t)
{
    // Shared by nearly all the calls below, so that the row is named the same way everywhere;
    // writableTransaction reads this key.
    const ArgSpec transactionId{u"transactionId"_s, ArgKind::String};
    t.add(u"transactions:updateTransferTransaction"_s,
          writeMutation({transactionId,
                    {u"sourceAccountId"_s, ArgKind::String},
                    {u"destinationAccountId"_s, ArgKind::String},
                    {u"amount"_s, ArgKind::Number},
                    {u"description"_s, ArgKind::String},
                    {u"date"_s, ArgKind::String},
                    ArgSpec{u"tagIds"_s, ArgKind::Array}.of(stringShape()),
                    {u"note"_s, ArgKind::String, false, true}},
                   updateTransferTransaction));
    t.add(u"transactions:addTransaction"_s,
          writeMutation({{u"accountId"_s, ArgKind::String},
                    {u"type"_s, ArgKind::String},
                    {u"amount"_s, ArgKind::Number},
                    {u"description"_s, ArgKind::String},
                    {u"date"_s, ArgKind::String},
                    {u"categoryId"_s, ArgKind::String, true},
                    ArgSpec{u"categoryLines"_s, ArgKind::Array, true}.of(splitLineShape()),
                    {u"transferAccountId"_s, ArgKind::String, true},
                    {u"note"_s, ArgKind::String, true},
                    ArgSpec{u"tagIds"_s, ArgKind::Array, true}.of(stringShape())},
                   addTransaction));
    // Registered as a query because it only reads, like the tip lookup further down. The other
    // handlers patch or insert and are wrapped as write mutations; a query that starts to write
    // has to change its wrapper too.
    t.add(u"transferMatch:getTransferLinkOptions"_s,
          query({transactionId, {u"accountId"_s, ArgKind::String}}, getTransferLinkOptions));
    t.add(u"transferMatch:markAsTransfer"_s, writeMutation({transactionId}, markAsTransfer));
    t.add(u"transferMatch:linkTransferToAccount"_s,
          writeMutation({transactionId, {u"accountId"_s, ArgKind::String}, {u"counterpartTransactionId"_s, ArgKind::String, true}},
                   linkTransferToAccount));
    t.add(u"transferMatch:unmarkTransfer"_s, writeMutation({transactionId}, unmarkTransfer));
    t.add(u"recurring:linkTransactionToSeries"_s,
          writeMutation({transactionId, {u"seriesId"_s, ArgKind::String}}, linkTransactionToSeries));
    t.add(u"recurring:createSeriesFromTransaction"_s,
          writeMutation({transactionId, {u"kind"_s, ArgKind::String}, {u"cadence"_s, ArgKind::String}}, createSeriesFromTransaction));
    t.add(u"investmentActivity:countInBudget"_s, writeMutation({transactionId}, countInBudget));
    t.add(u"transactionTips:get"_s, query({transactionId}, getTip));
    t.add(u"transactionTips:set"_s, writeMutation({transactionId, {u"amount"_s, ArgKind::Number, false, true}}, setTip));
    t.add(u"categories:addCategory"_s,
          writeMutation({{u"name"_s, ArgKind::String},
                    {u"type"_s, ArgKind::String},
                    {u"categoryGroupId"_s, ArgKind::String, true},
                    {u"color"_s, ArgKind::String, true},
                    {u"icon"_s, ArgKind::String, true}},
                   addCategory));
}

} // namespace fenlark::localbackend
