/*
 * Answers the ledger's reads (pages of transactions, a single one, the search, category groups and
 * tags) and carries out its changes: editing and deleting a transaction, recategorising many,
 * marking transfers and undoing that, and keeping the tags. The handlers resolve ids through the
 * CallContext, and registerLedgerFunctions ties them to the names they are called by. The changes
 * run their checks before their first write, so a refusal leaves the ledger as it was. Marking
 * transfers stores a copy of the touched rows from before and after, and the undo compares those
 * copies with the rows as they stand.
 */
#include "localbackend/functions/transactions/LedgerFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionEditFunctions.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The refusals state these limits in words, so a changed number needs its message changed as well.
// The two bulk limits count the ids as sent, repeats included.
constexpr qsizetype kSearchTermLimit = 100;
constexpr int kSearchPageSize = 200;
constexpr qsizetype kBulkCategoryLimit = 1000;
constexpr qsizetype kBulkTransferLimit = 100;
constexpr qsizetype kTagNameLimit = 40;
constexpr qsizetype kTagLimit = 500;
// How far apart the two sides of a transfer may be booked.
constexpr int kTransferMatchDays = 3;

const QString kDefaultTagColor = u"#0477D9"_s;

// Counts code points, so that a character outside the basic plane, such as an emoji, is one and
// not the two UTF-16 units that size() reports.
qsizetype characters(const QString &text) { return text.toUcs4().size(); }


// Rows that move money between the household's own accounts keep their category in a bulk change.
bool isTransferRow(const QJsonObject &t)
{
    // Either sign is enough: a row whose isTransfer is missing or false still counts when its type
    // is, for example, "Loan Payment".
    static const QSet<QString> fixedCategoryTypes{u"Transfer"_s, u"Credit Card Payment"_s, u"Loan Payment"_s};
    return t.value(u"isTransfer"_s).toBool() || fixedCategoryTypes.contains(t.value(u"type"_s).toString());
}

// The transactions `ids` names, each once, in the order given, when every one is the caller's
// household's.
Expected<QList<QJsonObject>, FunctionFailure> ownedTransactions(const CallContext &ctx, const QJsonArray &ids,
                                                                  qsizetype limit, const QString &tooMany)
{
    // Measured before repeats are dropped: with a limit of 100, the same id sent 101 times is
    // refused.
    if (ids.size() > limit)
        return Unexpected(FunctionFailure::refusal(u"TOO_MANY_TRANSACTIONS"_s, tooMany));
    // The whole list is checked for its form before the first lookup, so a malformed list fails
    // the same way whatever its other ids name.
    for (const auto &id : ids)
        if (!id.isString())
            return Unexpected(FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .transactionIds\n"
                                              "Validator: v.array(v.id(\"transactions\"))"_s,
                                              std::nullopt});
    QList<QJsonObject> out;
    QSet<QString> seen;
    for (const auto &id : ids) {
        // A repeated id would otherwise be changed and counted twice by the bulk functions.
        if (seen.contains(id.toString()))
            continue;
        seen.insert(id.toString());
        auto t = ctx.owned(kTransactions, id.toString());
        // One id that cannot be found fails the whole call; the callers write after this returns,
        // so no part of the list has been changed by then.
        if (!t)
            return Unexpected(FunctionFailure::notFound());
        out.append(std::move(*t));
    }
    return out;
}

// ---- search ----

// A term that reads as an amount ("12.5", "$1,250.00", "-40") also finds the transactions of
// that size, in or out.
std::optional<qint64> amountCents(const QString &term)
{
    // Commas must group by three: "1,250.00" and "1250" match, while "1,25" and "12.345" do not
    // and are searched as text alone. The third sign in the class is the typographic minus,
    // U+2212.
    static const QRegularExpression amount(u"^[-+\u2212]?\\$?(\\d{1,3}(,\\d{3})+|\\d{1,12})(\\.\\d{1,2})?$"_s);
    if (!amount.match(term).hasMatch())
        return std::nullopt;
    QString number = term;
    // The sign goes together with the dollar sign and the commas, so "-40" and "40" both yield the
    // size of 40.00, and "$1,250.00" is read as 1250.00.
    number.remove(QRegularExpression(u"[-+\u2212$,]"_s));
    bool ok = false;
    // Read in the C locale, where the point is the decimal mark whatever the system's language.
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return centsOf(value);
}

// What a search matched by name: when it changes while the client pages (a rename), the client
// starts over.
QString scopeOf(const TextMatch &match)
{
    // Each id ends in a line break and each list in a bar, so an id that moves from one list to
    // another, or two ids that run together, cannot give the same input. The order of the ids
    // counts too. Sixteen hex digits, 64 bits of the hash, are kept: enough to notice a change.
    // The search term itself is not part of it.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const auto *ids : {&match.accounts, &match.categories, &match.tags}) {
        for (const auto &id : *ids)
            hash.addData((id + u'\n').toUtf8());
        hash.addData("|");
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Written as text: its 200 rows built as objects cost more than finding them.
TextResult searchTransactionsPaged(CallContext &ctx, const QJsonObject &args)
{
    // The term is matched in two ways: as text, together with the accounts, categories and tags
    // whose names contain it, and as an amount when it reads as one. The reply is put together as
    // JSON text from the store's own row texts.
    const QString term = args.value(u"searchTerm"_s).toString().trimmed();
    if (characters(term) > kSearchTermLimit)
        return Unexpected(FunctionFailure::refusal(u"SEARCH_TOO_LONG"_s, u"Search for at most 100 characters."_s));
    std::optional<PagePosition> after;
    // A missing or null cursor asks for the first page. A cursor that cannot be read is an error
    // and does not fall back to that page, which would make a paging client take in the same rows
    // again.
    if (const QJsonValue cursor = args.value(u"cursor"_s); cursor.isString()) {
        after = cursorPosition(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    // Comes after the checks above, so a bad cursor is refused for an empty term too. This reply
    // carries neither a scope nor a nextCursor.
    if (term.isEmpty())
        return std::string(R"({"matchedCategories":[],"transactions":[]})");

    // Both sides are lowered, so "GRO" finds a category named "Groceries".
    const QString needle = term.toLower();
    const auto named = [&](const QJsonObject &doc) { return doc.value(u"name"_s).toString().toLower().contains(needle); };
    // Filled by position: the needle, the account, category and tag ids still to be collected, and
    // the amount, which is empty when the term is no amount.
    TextMatch match{needle, {}, {}, {}, amountCents(term)};
    QJsonArray matchedCategories;
    // What the names are matched against is what the rows' records name: read once, here.
    const LedgerRecords records(ctx);
    const QList<QJsonObject> accounts = ctx.householdDocs(u"accounts"_s), categories = ctx.householdDocs(u"categories"_s),
                             tags = ctx.householdDocs(u"tags"_s);
    // The lists must be handed over before pageText runs, because its callback writes the rows
    // through records.
    records.knowAccounts(accounts);
    records.knowCategories(categories);
    records.knowTags(tags);
    for (const auto &a : accounts)
        if (named(a))
            match.accounts.push_back(a.value(u"_id"_s).toString());
    for (const auto &c : categories) {
        if (!named(c))
            continue;
        match.categories.push_back(c.value(u"_id"_s).toString());
        // The client gets the matched categories by name as well as their transactions; an icon is
        // passed on only when it is a string.
        QJsonObject matched{{u"_id"_s, c.value(u"_id"_s)}, {u"name"_s, c.value(u"name"_s)}};
        if (c.value(u"icon"_s).isString())
            matched.insert(u"icon"_s, c.value(u"icon"_s));
        matchedCategories.append(matched);
    }
    for (const auto &t : tags)
        if (named(t))
            match.tags.push_back(t.value(u"_id"_s).toString());

    // Must be taken before match is moved into the query below.
    const QString scope = scopeOf(match);
    // Each row's record straight from its stored text; one the text cannot give is decoded.
    std::string rows;
    const auto page = ctx.db.pageText(ctx.inHousehold(kTransactions).matching(std::move(match)).continueAfter(after), kSearchPageSize,
                                      [&](QByteArrayView body) {
                                          // The comma goes in front of each row but the first, so
                                          // the list needs no trimming at its end.
                                          if (!rows.empty())
                                              rows += ',';
                                          if (!records.appendTransactionText(rows, std::string_view(body.data(), std::size_t(body.size()))))
                                              records.appendTransaction(rows, QJsonDocument::fromJson(body.toByteArray()).object());
                                      });
    // The keys in the order a QJsonObject keeps them.
    std::string out;
    {
        // The inner block ends o's life before out is returned, so whatever it writes on its
        // destruction is still part of the reply.
        JsonObjectText o(out);
        appendJsonText(o.field("matchedCategories"), matchedCategories);
        // Left out on the last page, which is how a client knows to stop.
        if (page.hasMore)
            o.text("nextCursor", pageCursor(page.last));
        o.text("scope", scope);
        std::string &list = o.field("transactions");
        list += '[';
        list += rows;
        list += ']';
    }
    return out;
}

// The tags, transfer flag and link of every transaction, page by page.
FunctionResult getTransactionsMinimal(CallContext &ctx, const QJsonObject &args)
{
    // A key the document lacks is left out of the row and not sent as null.
    return newestFirstPage(ctx, ctx.inHousehold(kTransactions), args, [](const QJsonObject &t) {
        QJsonObject row{{u"_id"_s, t.value(u"_id"_s)}};
        for (const auto &key : {u"tagIds"_s, u"isTransfer"_s, u"linkedTransactionId"_s})
            if (t.contains(key))
                row.insert(key, t.value(key));
        return row;
    });
}

// ---- the ledger's rows and reference data ----

TextResult getTransactions(CallContext &ctx, const QJsonObject &args)
{
    DocumentQuery query = ctx.inHousehold(u"transactions"_s);
    // An empty or missing month or account sets no filter; given together, the two narrow the same
    // query.
    if (const QString month = args.value(u"month"_s).toString(); !month.isEmpty())
        query.inMonth(month);
    if (const QString accountId = args.value(u"accountId"_s).toString(); !accountId.isEmpty()) {
        // The account is looked up first, so one the caller cannot reach is an error and not an
        // empty page that looks like an account without transactions.
        if (!AccountAccess(ctx).account(accountId))
            return Unexpected(accountNotFound());
        query.where(DocumentKey::Account, accountId);
    }
    return newestFirstPageText(ctx, query, args, transactionTexts(ctx));
}

// Answers null for an id that is not found, unlike the changes below, which fail with an error.
FunctionResult getTransaction(CallContext &ctx, const QJsonObject &args)
{
    auto t = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!t)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(transactionRecords(ctx)(*t));
}

FunctionResult getCategoryGroups(CallContext &ctx, const QJsonObject &) { return QJsonValue(publicList(ctx.householdDocs(u"categoryGroups"_s))); }

FunctionResult getTags(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &t : ctx.householdDocs(kTags))
        out.append(LedgerRecords::tag(t));
    return QJsonValue(out);
}

// ---- one transaction ----

FunctionResult updateTransaction(CallContext &ctx, const QJsonObject &args)
{
    // Gathers the wanted changes in `fields` and writes them with one patch at the end. An
    // argument that was not sent is not touched, and a refusal on the way leaves the record as it
    // was.
    const QString id = args.value(u"transactionId"_s).toString();
    const auto txn = ctx.editableTransaction(id);
    if (!txn)
        return Unexpected(txn.error());
    if (const auto refused = checkTransactionEdit(ctx, *txn, args))
        return Unexpected(*refused);
    QJsonObject fields;
    // Copied as they came, since checkTransactionEdit has already seen the arguments. The fields
    // that name other records or need a derived value follow one by one.
    for (const auto &key : {u"type"_s, u"amount"_s, u"description"_s, u"displayNameOverride"_s, u"note"_s})
        if (args.contains(key))
            fields.insert(key, args.value(key));
    if (args.contains(u"categoryId"_s)) {
        if (!ctx.owned(u"categories"_s, args.value(u"categoryId"_s).toString()))
            return Unexpected(FunctionFailure::notFound());
        fields.insert(u"categoryId"_s, args.value(u"categoryId"_s));
    }
    if (args.contains(u"transferAccountId"_s)) {
        if (!ctx.owned(u"accounts"_s, args.value(u"transferAccountId"_s).toString()))
            return Unexpected(FunctionFailure::notFound());
        fields.insert(u"transferAccountId"_s, args.value(u"transferAccountId"_s));
    }
    if (args.contains(u"tagIds"_s)) {
        // One unknown tag refuses the whole edit, so the row cannot end up with an id that names
        // nothing. The list sent replaces the old one; an empty list takes the tags off.
        for (const auto &tag : args.value(u"tagIds"_s).toArray())
            if (!tag.isString() || !ctx.owned(u"tags"_s, tag.toString()))
                return Unexpected(FunctionFailure::notFound());
        fields.insert(u"tagIds"_s, args.value(u"tagIds"_s));
    }
    if (args.contains(u"categoryLines"_s)) {
        const QJsonArray lines = args.value(u"categoryLines"_s).toArray();
        for (const auto &line : lines) {
            const QJsonObject l = line.toObject();
            // Each line needs a numeric amount and a category of the household. An entry that is
            // no object turns into an empty one and fails here as well.
            if (!l.value(u"amount"_s).isDouble() || !ctx.owned(u"categories"_s, l.value(u"categoryId"_s).toString()))
                return Unexpected(FunctionFailure::invalidArguments(u"Value does not match validator.\nPath: .categoryLines"_s));
        }
        fields.insert(u"categoryLines"_s, lines);
        // Two lines or more make a split; a single line, or an empty list, sets the flag to false.
        fields.insert(u"isCategorySplit"_s, lines.size() > 1);
    }
    if (args.contains(u"date"_s)) {
        const QDate date = dayOfKey(args.value(u"date"_s).toString());
        if (!date.isValid())
            return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"date must be a yyyy-MM-dd date"_s));
        // This asks about the month the row would move into, on the account it is booked to.
        // Without it an edit could add a row to a month already closed.
        if (ctx.isSealed(txn->value(u"accountId"_s).toString(), monthKey(date)))
            return Unexpected(FunctionFailure::monthClosed());
        // The month is derived from the same date and written with it: getTransactions filters by
        // month, and a row whose two fields disagreed would show up under the wrong one.
        fields.insert(u"date"_s, dayKey(date));
        fields.insert(u"month"_s, monthKey(date));
    }
    // A category chosen by hand is no longer the rule's or the history's choice.
    if (fields.contains(u"categoryId"_s) || fields.contains(u"categoryLines"_s))
        fields.insert(u"categorizationDecision"_s, QJsonValue::Null);
    // False does the same as leaving the argument out: it does not reopen a review.
    if (args.value(u"resolveReview"_s).toBool())
        fields.insert(u"reviewStatus"_s, u"reviewed"_s);
    // The last check that can refuse. It stands before the allocations are moved and the row is
    // patched, so that a refused amount leaves both undone.
    if (fields.contains(u"amount"_s))
        if (const auto refused = partsAboveAmount(ctx, *txn, fields.value(u"amount"_s).toDouble()))
            return Unexpected(*refused);
    // Gets the row as it was read, with its old date, next to the new date in its normalised form.
    if (fields.contains(u"date"_s))
        moveAllocationsOf(ctx, *txn, txn->value(u"accountId"_s).toString(), fields.value(u"date"_s).toString());
    ctx.db.patch(u"transactions"_s, id, fields);
    return QJsonValue(QJsonValue::Null);
}

// Deletes one transaction after releasing what refers to it: the link held by its other side and
// its allocations.
FunctionResult deleteTransaction(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"transactionId"_s).toString();
    const auto txn = ctx.editableTransaction(id);
    if (!txn)
        return Unexpected(txn.error());
    // The other side of a pair loses its link: it must be editable as well.
    const QString linked = txn->value(u"linkedTransactionId"_s).toString();
    // A link to a row that is not found does not stop the deletion. When the other side exists but
    // may not be edited, the call ends here, before anything has been written. The other side
    // loses its link and nothing else: its type and transfer flag stay.
    if (!linked.isEmpty() && ctx.owned(u"transactions"_s, linked)) {
        if (const auto other = ctx.editableTransaction(linked); !other)
            return Unexpected(other.error());
        ctx.db.patch(u"transactions"_s, linked, {{u"linkedTransactionId"_s, QJsonValue::Null}});
    }
    // Done while the transaction still exists, with the document as it was read.
    removeAllocationsOf(ctx, *txn);
    ctx.db.remove(u"transactions"_s, id);
    return QJsonValue(QJsonValue::Null);
}

// ---- bulk category ----

FunctionResult bulkUpdateTransactionCategory(CallContext &ctx, const QJsonObject &args)
{
    // Sorts the rows into three: transfers are passed over without being counted, rows of closed
    // months are counted in skippedSealed, and the rest in updatedCount. Of five rows with one
    // transfer and one in a closed month, the reply says 3 and 1.
    const QString categoryId = args.value(u"categoryId"_s).toString();
    const auto rows = ownedTransactions(ctx, args.value(u"transactionIds"_s).toArray(), kBulkCategoryLimit,
                                        u"Change at most 1,000 transactions at a time."_s);
    if (!rows)
        return Unexpected(rows.error());
    if (!ctx.owned(u"categories"_s, categoryId))
        return Unexpected(FunctionFailure::notFound());
    const SealedMonths sealed = ctx.sealedMonths();
    // Doubles because they go straight into the JSON reply, whose numbers are doubles.
    double updated = 0, skippedSealed = 0;
    for (const auto &t : *rows) {
        if (isTransferRow(t))
            continue;
        if (sealed.contains(t)) {
            ++skippedSealed;
            continue;
        }
        // Counted before the test below: a row that already has the category is reported as
        // updated, since it ends up as asked, but is not written again. One that has the category
        // yet still carries split lines or a rule's decision does need the write.
        ++updated;
        if (t.value(u"categoryId"_s).toString() == categoryId && !t.contains(u"categoryLines"_s) && !t.contains(u"isCategorySplit"_s)
            && !t.contains(u"categorizationDecision"_s))
            continue;
        // One category for the whole amount, chosen by hand: a split and the rule's choice no longer apply.
        ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(),
                     {{u"categoryId"_s, categoryId}, {u"categoryLines"_s, QJsonValue::Null}, {u"isCategorySplit"_s, QJsonValue::Null},
                      {u"categorizationDecision"_s, QJsonValue::Null}});
    }
    return QJsonValue(QJsonObject{{u"updatedCount"_s, updated}, {u"skippedSealed"_s, skippedSealed}});
}

// ---- transfers ----

QJsonObject transferFields(const QJsonValue &otherAccount, const QJsonValue &otherId)
{
    // Both references are written even when there is no other side. A missing one becomes null, so
    // a transfer account left from an earlier edit does not survive the marking.
    QJsonObject fields{{u"type"_s, u"Transfer"_s}, {u"isTransfer"_s, true}};
    fields.insert(u"transferAccountId"_s, otherAccount.isString() ? otherAccount : QJsonValue(QJsonValue::Null));
    fields.insert(u"linkedTransactionId"_s, otherId.isString() ? otherId : QJsonValue(QJsonValue::Null));
    return fields;
}

// The other side of a transfer: the opposite amount on another account of the household, booked
// within a few days, not yet marked or linked as a transfer (a row the bank typed as one is still
// waiting for its other side) and not in a sealed month. A selected row wins, then the
// nearest day; two equally good candidates are no reliable match.
std::optional<QJsonObject> counterpartOf(const CallContext &ctx, const QJsonObject &t, const QSet<QString> &selected,
                                         const QSet<QString> &taken, const SealedMonths &sealed)
{
    const QDate date = dayOfKey(t.value(u"date"_s).toString());
    const qint64 amount = centsOf(t.value(u"amount"_s).toDouble());
    // An amount of zero is its own opposite and would pair with another zero row, so such a row
    // has no counterpart.
    if (!date.isValid() || amount == 0)
        return std::nullopt;
    std::optional<QJsonObject> best;
    std::pair<int, qint64> bestRank{0, 0};
    bool tied = false;
    // Read anew for each row, so the marks made earlier in the same call are seen. A row dated the
    // 10th looks at the 7th to the 13th, both included.
    const auto candidates = ctx.db.select(ctx.inHousehold(kTransactions)
                                              .days(dayKey(date.addDays(-kTransferMatchDays)), dayKey(date.addDays(kTransferMatchDays))));
    for (const auto &c : candidates) {
        const QString id = c.value(u"_id"_s).toString();
        // Amounts are compared in whole cents, not as doubles: -50.00 needs exactly 5,000 cents on
        // the other side. `taken` also keeps out a row this call has already marked without
        // finding a partner for it.
        if (id == t.value(u"_id"_s).toString() || taken.contains(id) || c.value(u"accountId"_s) == t.value(u"accountId"_s)
            || centsOf(c.value(u"amount"_s).toDouble()) != -amount || c.value(u"isTransfer"_s).toBool()
            || !c.value(u"linkedTransactionId"_s).toString().isEmpty() || sealed.contains(c))
            continue;
        const QDate day = dayOfKey(c.value(u"date"_s).toString());
        // Pairs compare by their first part and then by the second: a selected row three days off,
        // {0, 3}, beats an unselected one of the same day, {1, 0}.
        const std::pair<int, qint64> rank{selected.contains(id) ? 0 : 1, std::abs(date.daysTo(day))};
        if (!best || rank < bestRank) {
            best = c;
            bestRank = rank;
            // A better rank clears a tie among worse ones. Two unselected rows, one a day earlier
            // and one a day later, both rank {1, 1} and remain tied unless something better turns
            // up.
            tied = false;
        } else if (rank == bestRank) {
            tied = true;
        }
    }
    if (tied)
        return std::nullopt;
    return best;
}

// Works through the selected rows in the order given, and that order can matter. With -50 and two
// +50 rows of the same day all selected, the first finds a tie and is marked alone; after that it
// is taken, so neither of the others can pair with it.
FunctionResult bulkMarkAsTransfer(CallContext &ctx, const QJsonObject &args)
{
    const auto rows = ownedTransactions(ctx, args.value(u"transactionIds"_s).toArray(), kBulkTransferLimit,
                                        u"Mark at most 100 transactions as transfers at a time."_s);
    if (!rows)
        return Unexpected(rows.error());
    const SealedMonths sealed = ctx.sealedMonths();
    // `selected` is complete before the first pairing, so that a row can prefer a partner that
    // comes later in the list.
    QSet<QString> selected, taken;
    for (const auto &t : *rows)
        selected.insert(t.value(u"_id"_s).toString());
    QHash<QString, QString> accountNames;
    // Looks each account up once; an account that is not found gives an empty label.
    const auto accountName = [&](const QJsonObject &t) {
        const QString id = t.value(u"accountId"_s).toString();
        if (!accountNames.contains(id))
            accountNames.insert(id, ctx.owned(u"accounts"_s, id).value_or(QJsonObject()).value(u"name"_s).toString());
        return accountNames.value(id);
    };
    QJsonArray linked, unmatched, skipped, changes;
    // Each change keeps the row as it was and as it became, so that an undo can tell whether it
    // was changed since.
    const auto mark = [&](const QJsonObject &t, const QJsonObject &fields) {
        // The row must be patched before it is read back, since the copy under "after" is what the
        // undo compares with the row as it then stands.
        const QString id = t.value(u"_id"_s).toString();
        ctx.db.patch(kTransactions, id, fields);
        changes.append(QJsonObject{{u"transactionId"_s, id}, {u"before"_s, t},
                                   {u"after"_s, ctx.db.get(kTransactions, id).value_or(QJsonObject())}});
        taken.insert(id);
    };
    const auto outcome = [](const QString &id, const QString &reason) {
        return QJsonObject{{u"transactionId"_s, id}, {u"reason"_s, reason}};
    };
    for (const auto &t : *rows) {
        const QString id = t.value(u"_id"_s).toString();
        if (taken.contains(id))
            continue; // already paired as another selected row's other side
        // The reasons are tried in this order and the first one counts: a linked row in a closed
        // month is reported as sealed.
        if (sealed.contains(t)) {
            skipped.append(outcome(id, u"sealed"_s));
        } else if (!t.value(u"linkedTransactionId"_s).toString().isEmpty()) {
            skipped.append(outcome(id, u"alreadyLinked"_s));
        } else if (t.value(u"isTransfer"_s).toBool()) {
            skipped.append(outcome(id, u"alreadyTransfer"_s));
        } else if (const auto other = counterpartOf(ctx, t, selected, taken, sealed)) {
            const QString otherId = other->value(u"_id"_s).toString();
            // Both sides are written in turn, each naming the other's account and id, so the link
            // can be followed from either row.
            mark(t, transferFields(other->value(u"accountId"_s), otherId));
            mark(*other, transferFields(t.value(u"accountId"_s), id));
            const bool both = selected.contains(otherId);
            linked.append(QJsonObject{{u"transactionId"_s, id}, {u"counterpartId"_s, otherId},
                                      {u"counterpartWasSelected"_s, both}, {u"label"_s, accountName(*other)}});
            // A partner the user had selected gets an entry of its own, because the loop will pass
            // over it as taken. One found outside the selection appears as the counterpart alone.
            if (both)
                linked.append(QJsonObject{{u"transactionId"_s, otherId}, {u"counterpartId"_s, id},
                                          {u"counterpartWasSelected"_s, true}, {u"label"_s, accountName(t)}});
        } else {
            // Still marked as a transfer, with no account or link, and recorded for the undo like
            // the pairs.
            mark(t, transferFields(QJsonValue(), QJsonValue()));
            unmatched.append(outcome(id, u"noReliableMatch"_s));
        }
    }
    QJsonObject reply{{u"linked"_s, linked}, {u"unmatched"_s, unmatched}, {u"skipped"_s, skipped}};
    // When every row was skipped there is nothing to undo: no action is stored and the reply has
    // no actionId.
    if (!changes.isEmpty())
        reply.insert(u"actionId"_s, ctx.db.insert(kTransferActions, {{u"householdId"_s, ctx.householdId},
                                                                     {u"userId"_s, ctx.identity->userId},
                                                                     {u"createdAt"_s, double(ctx.now())},
                                                                     {u"changes"_s, changes}}));
    return QJsonValue(reply);
}

// Runs in three passes: judge each row by itself, bring the two sides of a pair into line, then
// write. Writing during the first pass could put one side back before the other was found to have
// changed.
FunctionResult undoBulkMarkAsTransfer(CallContext &ctx, const QJsonObject &args)
{
    const QString actionId = args.value(u"actionId"_s).toString();
    const auto action = ctx.ownedForWrite(kTransferActions, actionId);
    if (!action)
        return Unexpected(action.error());
    if (action->contains(u"undoneAt"_s))
        return Unexpected(FunctionFailure::refusal(u"ALREADY_UNDONE"_s, u"These transfers were already undone."_s));
    const SealedMonths sealed = ctx.sealedMonths();
    enum class State { Restorable, Changed, Sealed };
    struct Change {
        QString id;
        QJsonObject before, after;
        State state = State::Restorable;
    };
    QList<Change> changes;
    QHash<QString, qsizetype> byId;
    for (const auto &value : action->value(u"changes"_s).toArray()) {
        const QJsonObject c = value.toObject();
        Change change{c.value(u"transactionId"_s).toString(), c.value(u"before"_s).toObject(), c.value(u"after"_s).toObject()};
        const auto now = ctx.owned(kTransactions, change.id);
        // Asked first, so a row that is in a closed month and was also edited counts as sealed.
        if (sealed.contains(change.before) || sealed.contains(change.after))
            change.state = State::Sealed;
        else if (!now || *now != change.after)
            change.state = State::Changed;
        byId.insert(change.id, changes.size());
        changes.append(change);
    }
    // The two sides of a pair go back together or not at all: one alone would name a link the
    // other no longer has.
    for (auto &change : changes) {
        const auto partner = byId.constFind(change.after.value(u"linkedTransactionId"_s).toString());
        // If A is unchanged but its partner B was edited, both are left alone and skippedChanged
        // is 2. If B is in a closed month instead, the reply says one sealed and one changed. A
        // row marked without a partner has no link and is judged by itself.
        if (change.state == State::Restorable && partner != byId.constEnd() && changes[*partner].state != State::Restorable)
            change.state = State::Changed;
    }
    double restored = 0, skippedChanged = 0, skippedSealed = 0;
    for (const auto &change : changes) {
        switch (change.state) {
        case State::Restorable:
            // Replaces the whole document rather than patching it, so that fields the marking
            // added go away again.
            ctx.db.replace(kTransactions, change.id, change.before);
            ++restored;
            break;
        case State::Changed: ++skippedChanged; break;
        case State::Sealed: ++skippedSealed; break;
        }
    }
    // Set even when every row was skipped: an action can be undone once, and a second call is
    // refused.
    ctx.db.patch(kTransferActions, actionId, {{u"undoneAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonObject{{u"restored"_s, restored}, {u"skippedChanged"_s, skippedChanged}, {u"skippedSealed"_s, skippedSealed}});
}

// ---- tags ----

bool hasControlCharacter(const QString &text)
{
    // Line breaks and tabs are control characters, which is how a name is held to one line. Those
    // at its ends were already trimmed away by the caller.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A tag's name and colour as the household keeps them, else the refusal: 1 to 40 characters on
// one line, "#" and six hex digits, no other tag of the household (`except` aside) of the same
// name in any case, and at most 500 tags for a new one.
struct TagFields {
    QString name, color;
};
// Shared by creating and renaming. `except` is the id of the tag being changed, or empty for a new
// one.
Expected<TagFields, FunctionFailure> tagFields(const CallContext &ctx, const QJsonObject &args, const QString &except)
{
    const QString name = args.value(u"name"_s).toString().trimmed();
    const qsizetype length = characters(name);
    if (length < 1 || length > kTagNameLimit || hasControlCharacter(name))
        return Unexpected(FunctionFailure::refusal(u"INVALID_TAG_NAME"_s, u"A tag name has 1 to 40 characters on one line."_s));
    QString color = args.value(u"color"_s).toString();
    static const QRegularExpression hexColor(u"^#[0-9A-Fa-f]{6}$"_s);
    // An empty colour means the default; any other text must match the pattern in full, so "#fff"
    // is refused.
    if (color.isEmpty())
        color = kDefaultTagColor;
    else if (!hexColor.match(color).hasMatch())
        return Unexpected(FunctionFailure::refusal(u"INVALID_COLOR"_s, u"A tag colour is # and six hexadecimal digits."_s));
    const auto tags = ctx.householdDocs(kTags);
    // Leaving out the tag itself allows "food" to be renamed to "Food".
    for (const auto &t : tags)
        if (t.value(u"_id"_s).toString() != except && t.value(u"name"_s).toString().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return Unexpected(FunctionFailure::refusal(u"TAG_EXISTS"_s, u"A tag named \"%1\" already exists."_s.arg(name)));
    // Applies to new tags alone, so a household with 500 can still rename them.
    if (except.isEmpty() && tags.size() >= kTagLimit)
        return Unexpected(FunctionFailure::refusal(u"TOO_MANY_TAGS"_s, u"A household keeps at most 500 tags."_s));
    // In upper case, so "#0477d9" and "#0477D9" are stored as the same text.
    return TagFields{name, color.toUpper()};
}

FunctionResult createTag(CallContext &ctx, const QJsonObject &args)
{
    const auto fields = tagFields(ctx, args, {});
    if (!fields)
        return Unexpected(fields.error());
    const QString id = ctx.db.insert(kTags, {{u"householdId"_s, ctx.householdId}, {u"name"_s, fields->name}, {u"color"_s, fields->color}});
    return QJsonValue(QJsonObject{{u"_id"_s, id}, {u"name"_s, fields->name}, {u"color"_s, fields->color}});
}

FunctionResult updateTag(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"tagId"_s).toString();
    const auto tag = ctx.ownedForWrite(kTags, id);
    if (!tag)
        return Unexpected(tag.error());
    // A rename without a colour takes the tag's present one; otherwise tagFields would set it back
    // to the default. An empty colour that was sent does still ask for the default.
    QJsonObject asked = args;
    if (!asked.contains(u"color"_s))
        asked.insert(u"color"_s, tag->value(u"color"_s));
    const auto fields = tagFields(ctx, asked, id);
    if (!fields)
        return Unexpected(fields.error());
    ctx.db.patch(kTags, id, {{u"name"_s, fields->name}, {u"color"_s, fields->color}});
    return QJsonValue(QJsonObject{{u"_id"_s, id}, {u"name"_s, fields->name}, {u"color"_s, fields->color}});
}

// The tag leaves every row of the household that carries it, found through the tag index: the
// rows of private accounts too, and those of closed months, since a tag enters no closed figure
// and a row must not keep an id that names nothing.
FunctionResult deleteTag(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"tagId"_s).toString();
    const auto tag = ctx.ownedForWrite(kTags, id);
    if (!tag)
        return Unexpected(tag.error());
    // Matches by the tag id alone, with the text, account, category and amount parts left empty.
    // The query names the household itself instead of starting from ctx.inHousehold as the others
    // here do.
    const auto rows = ctx.db.select(DocumentQuery::from(kTransactions).inHousehold(ctx.householdId).matching(TextMatch{{}, {}, {}, {id}, {}}));
    for (const auto &t : rows) {
        // The other tags keep their order; a row that had just this one ends up with an empty
        // list.
        QJsonArray kept;
        for (const auto &tagId : t.value(u"tagIds"_s).toArray())
            if (tagId.toString() != id)
                kept.append(tagId);
        ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), {{u"tagIds"_s, kept}});
    }
    // The tag goes last, once the rows no longer name it.
    ctx.db.remove(kTags, id);
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// The names are what callers ask for, so renaming a handler is free but changing a string breaks
// its callers. Handlers that return text go through textQuery, the other reads through query, and
// the changes through writeMutation.
void registerLedgerFunctions(FunctionTable &t)
{
    // Shared by the two bulk functions, which differ in how many ids they accept;
    // ownedTransactions enforces that.
    const ArgSpec ids = ArgSpec{u"transactionIds"_s, ArgKind::Array}.of(stringShape());
    t.add(u"transactions:getTransactions"_s,
          textQuery({{u"month"_s, ArgKind::String, true}, {u"accountId"_s, ArgKind::String, true}, paginationArg()},
                    getTransactions));
    t.add(u"transactions:getTransaction"_s, query({{u"transactionId"_s, ArgKind::String}}, getTransaction));
    t.add(u"categories:getCategoryGroups"_s, query({}, getCategoryGroups));
    t.add(u"tags:getTags"_s, query({}, getTags));
    t.add(u"transactions:updateTransaction"_s,
          writeMutation({{u"transactionId"_s, ArgKind::String},
                         {u"type"_s, ArgKind::String, true},
                         {u"amount"_s, ArgKind::Number, true},
                         {u"categoryId"_s, ArgKind::String, true},
                         ArgSpec{u"categoryLines"_s, ArgKind::Array, true}.of(splitLineShape()),
                         {u"description"_s, ArgKind::String, true},
                         {u"displayNameOverride"_s, ArgKind::String, true, true},
                         {u"note"_s, ArgKind::String, true, true},
                         {u"date"_s, ArgKind::String, true},
                         ArgSpec{u"tagIds"_s, ArgKind::Array, true}.of(stringShape()),
                         {u"transferAccountId"_s, ArgKind::String, true},
                         {u"resolveReview"_s, ArgKind::Boolean, true}},
                        updateTransaction));
    t.add(u"transactions:deleteTransaction"_s, writeMutation({{u"transactionId"_s, ArgKind::String}}, deleteTransaction));
    t.add(u"transactions:searchTransactionsPaged"_s,
          textQuery({{u"searchTerm"_s, ArgKind::String}, {u"cursor"_s, ArgKind::String, true, true}}, searchTransactionsPaged));
    t.add(u"transactions:getTransactionsMinimal"_s,
          query({paginationArg()}, getTransactionsMinimal));
    t.add(u"transactions:bulkUpdateTransactionCategory"_s,
          writeMutation({ids, {u"categoryId"_s, ArgKind::String}}, bulkUpdateTransactionCategory));
    t.add(u"transferMatch:bulkMarkAsTransfer"_s, writeMutation({ids}, bulkMarkAsTransfer));
    t.add(u"transferMatch:undoBulkMarkAsTransfer"_s, writeMutation({{u"actionId"_s, ArgKind::String}}, undoBulkMarkAsTransfer));
    const std::vector<ArgSpec> tagArgs{{u"name"_s, ArgKind::String}, {u"color"_s, ArgKind::String, true}};
    t.add(u"tags:createTag"_s, writeMutation(tagArgs, createTag));
    // A copy of the arguments for a new tag plus the id, so the name is required for a change as
    // well and the colour stays optional.
    std::vector<ArgSpec> updateArgs = tagArgs;
    updateArgs.push_back({u"tagId"_s, ArgKind::String});
    t.add(u"tags:updateTag"_s, writeMutation(updateArgs, updateTag));
    t.add(u"tags:deleteTag"_s, writeMutation({{u"tagId"_s, ArgKind::String}}, deleteTag));
}

} // namespace fenlark::localbackend
