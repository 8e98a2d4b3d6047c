/*
 * Carries out what a proposal card offers: re-files transactions and sets joint budgets, takes
 * that back within a limited time, or dismisses the card. A card moves from "pending" to "applied"
 * or "dismissed", and from "applied" to "undone"; there is no way back to "pending". Each row is
 * compared with the data as it stands before it is touched, so a change made by someone in the
 * meantime wins and the row is skipped. The outcome noted on a row while applying is what undo
 * later works from. ReplyScheduler calls applyCard too, for cards applied automatically.
 */
#include "localbackend/functions/assistant/AssistantFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/assistant/Proposals.h"
#include "localbackend/functions/categories/BudgetWrite.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace assistant {

namespace {

// Used both as the status of a card and as the outcome of a row; undo tests for both.
const QString kApplied = u"applied"_s;

// The joint budget of the category in the month, if any.
std::optional<QJsonObject> jointBudget(const CallContext &ctx, const QString &categoryId, const QString &month)
{
    for (const auto &b : ctx.db.select(ctx.inHousehold(kBudgets).inMonth(month).where(DocumentKey::Category, categoryId)))
        if (!categories::isPersonal(b))
            return b;
    return std::nullopt;
}

// Sets the joint budget through the same write the member's own edits use, so its checks hold here
// too, and reports a refusal as false. The context is copied because that write wants one it may
// change, while applyCard has only a const one; the data still goes to the same store.
bool setBudget(const CallContext &ctx, const QJsonObject &row, double amount)
{
    CallContext writer = ctx;
    return bool(categories::setBudgetAsCaller(writer, {{u"categoryId"_s, row.value(u"categoryId"_s)},
                                                        {u"month"_s, row.value(u"month"_s)},
                                                        {u"amount"_s, amount},
                                                        {u"scope"_s, u"joint"_s}}));
}

} // namespace

// A single budget row or change row disqualifies the whole card, as applyCard takes a card's rows
// together and can't apply just the harmless ones. A card without transaction rows isn't low-risk
// either.
bool isLowRisk(const QJsonObject &item)
{
    return item.value(u"cardKind"_s).toString() == u"review"_s && !item.value(u"rows"_s).toArray().isEmpty()
        && item.value(u"budgetRows"_s).toArray().isEmpty() && item.value(u"changeRows"_s).toArray().isEmpty();
}

// Doesn't test that the card is pending; apply does that first, and ReplyScheduler passes cards it
// has just inserted. Calling it on an applied card would overwrite the outcomes that undo depends
// on.
ApplyCount applyCard(const CallContext &ctx, const QJsonObject &card, const QString &via)
{
    ApplyCount count;
    QJsonObject item = card.value(u"item"_s).toObject();
    QJsonArray rows = item.value(u"rows"_s).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows[i].toObject();
        const auto txn = ctx.editableTransaction(row.value(u"transactionId"_s).toString());
        // A row proposed from category A to B applies only while the transaction is still in A. If
        // someone has moved it to C, or split it over several categories, the row is skipped.
        const bool unchanged = txn && txn->value(u"categoryId"_s).toString() == row.value(u"fromCategoryId"_s).toString()
            && !txn->value(u"isCategorySplit"_s).toBool();
        if (!unchanged) {
            row.insert(u"outcome"_s, u"skipped"_s);
            ++count.skipped;
        } else {
            // Kept on the row so that undo can restore the review status as well as the category.
            row.insert(u"previousReviewStatus"_s, txn->value(u"reviewStatus"_s));
            ctx.db.patch(kTransactions, idOf(*txn), {{u"categoryId"_s, row.value(u"toCategoryId"_s)}, {u"reviewStatus"_s, u"reviewed"_s}});
            row.insert(u"outcome"_s, kApplied);
            ++count.applied;
        }
        // The row is a copy of the array's element, so it has to be put back for the outcome to be
        // kept.
        rows.replace(i, row);
    }
    QJsonArray budgetRows = item.value(u"budgetRows"_s).toArray();
    for (qsizetype i = 0; i < budgetRows.size(); ++i) {
        QJsonObject row = budgetRows[i].toObject();
        const auto now = jointBudget(ctx, row.value(u"categoryId"_s).toString(), row.value(u"month"_s).toString());
        // A row without `from` was proposed when no joint budget existed, so it applies only while
        // there still is none. Otherwise the amount must match: from 200 to 300 is skipped if the
        // budget is now 250, or if it has been removed.
        const bool unchanged = now ? row.contains(u"from"_s) && now->value(u"amount"_s).toDouble() == row.value(u"from"_s).toDouble()
                                   : !row.contains(u"from"_s);
        // The write may still refuse, for instance by its own checks; the row then counts as
        // skipped like a changed one.
        if (unchanged && setBudget(ctx, row, row.value(u"to"_s).toDouble())) {
            row.insert(u"outcome"_s, kApplied);
            row.insert(u"undoable"_s, true);
            ++count.applied;
        } else {
            row.insert(u"outcome"_s, u"skipped"_s);
            row.insert(u"undoable"_s, false);
            ++count.skipped;
        }
        budgetRows.replace(i, row);
    }
    const double now = double(ctx.now());
    item.insert(u"rows"_s, rows);
    item.insert(u"budgetRows"_s, budgetRows);
    // The card counts as applied even if all its rows were skipped, so it can't be tried again. In
    // that case `undoable` is false, as there is nothing to take back.
    item.insert(u"status"_s, kApplied);
    item.insert(u"appliedVia"_s, via);
    item.insert(u"undoable"_s, count.applied > 0);
    item.insert(u"undoableUntil"_s, now + double(kUndoMs));
    item.insert(u"changeCount"_s, count.applied);
    ctx.db.patch(kAssistantCards, idOf(card), {{u"item"_s, item}});
    return count;
}

} // namespace assistant

namespace {

using namespace assistant;

// Finds the card for the three handlers below. The cards table also holds other kinds, such as
// reminder cards, so the kind is checked as well as the owner.
Expected<QJsonObject, FunctionFailure> ownProposal(const CallContext &ctx, const QJsonObject &args)
{
    const auto card = ownRecord(ctx, kAssistantCards, args.value(u"proposalId"_s).toString());
    if (!card || card->value(u"kind"_s).toString() != u"proposal"_s)
        return Unexpected(FunctionFailure::notFound(u"That card isn't available."_s));
    return *card;
}

FunctionFailure notPending() { return refuse(u"PROPOSAL_NOT_PENDING"_s, u"This card was already applied or dismissed."_s); }

// Applies a card at the asker's request and reports how many rows took effect. A second click
// finds the status changed and is refused, so rows aren't applied twice.
FunctionResult apply(CallContext &ctx, const QJsonObject &args)
{
    const auto card = ownProposal(ctx, args);
    if (!card)
        return Unexpected(card.error());
    if (card->value(u"item"_s).toObject().value(u"status"_s).toString() != u"pending"_s)
        return Unexpected(notPending());
    const ApplyCount count = applyCard(ctx, *card, u"chat"_s);
    return QJsonValue(QJsonObject{{u"applied"_s, count.applied}, {u"skipped"_s, count.skipped}});
}

// Takes back the rows that were applied, as far as nobody has changed them since. With three
// applied rows, one of them re-filed by hand afterwards, the answer is 2 undone and 1 skipped, and
// the hand-made change stays.
FunctionResult undo(CallContext &ctx, const QJsonObject &args)
{
    const auto card = ownProposal(ctx, args);
    if (!card)
        return Unexpected(card.error());
    QJsonObject item = card->value(u"item"_s).toObject();
    // The end of the time is exclusive: at exactly undoableUntil the card can no longer be undone.
    if (item.value(u"status"_s).toString() != kApplied || !item.value(u"undoable"_s).toBool()
        || double(ctx.now()) >= item.value(u"undoableUntil"_s).toDouble())
        return Unexpected(refuse(u"PROPOSAL_NOT_UNDOABLE"_s, u"This card can no longer be undone."_s));
    int undone = 0, skipped = 0;
    QJsonArray rows = item.value(u"rows"_s).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows[i].toObject();
        // A row skipped while applying changed nothing, so it isn't counted here at all.
        if (row.value(u"outcome"_s).toString() != kApplied)
            continue;
        const auto txn = ctx.editableTransaction(row.value(u"transactionId"_s).toString());
        // The transaction must still be where the card put it, in toCategoryId and unsplit;
        // otherwise going back would overwrite a later decision.
        if (!txn || txn->value(u"categoryId"_s).toString() != row.value(u"toCategoryId"_s).toString() || txn->value(u"isCategorySplit"_s).toBool()) {
            ++skipped;
            continue;
        }
        ctx.db.patch(kTransactions, idOf(*txn), {{u"categoryId"_s, row.value(u"fromCategoryId"_s)},
                                                 {u"reviewStatus"_s, row.value(u"previousReviewStatus"_s).toString(u"pending"_s)}});
        row.insert(u"outcome"_s, u"undone"_s);
        rows.replace(i, row);
        ++undone;
    }
    QJsonArray budgetRows = item.value(u"budgetRows"_s).toArray();
    for (qsizetype i = 0; i < budgetRows.size(); ++i) {
        QJsonObject row = budgetRows[i].toObject();
        if (row.value(u"outcome"_s).toString() != kApplied)
            continue;
        const auto now = jointBudget(ctx, row.value(u"categoryId"_s).toString(), row.value(u"month"_s).toString());
        bool restored = false;
        // The same test for budgets: only one that still has the amount the card set is touched.
        if (now && now->value(u"amount"_s).toDouble() == row.value(u"to"_s).toDouble()) {
            // With a `from` the old amount is set again. Without one the card created the budget,
            // so undoing means removing it. The removal goes straight to the store and not through
            // the budget write, so the sealed month has to be checked here.
            if (row.contains(u"from"_s))
                restored = setBudget(ctx, row, row.value(u"from"_s).toDouble());
            else if (!ctx.sealedMonths().refuseBudget(row.value(u"month"_s).toString(), {}))
                restored = ctx.db.remove(kBudgets, idOf(*now));
        }
        if (!restored) {
            ++skipped;
            continue;
        }
        row.insert(u"outcome"_s, u"undone"_s);
        row.insert(u"undoable"_s, false);
        budgetRows.replace(i, row);
        ++undone;
    }
    item.insert(u"rows"_s, rows);
    item.insert(u"budgetRows"_s, budgetRows);
    // The card is "undone" even when some rows were skipped, and a second undo is refused. Those
    // rows keep the outcome "applied", which is still true of them.
    item.insert(u"status"_s, u"undone"_s);
    item.insert(u"undoable"_s, false);
    item.insert(u"undoneAt"_s, double(ctx.now()));
    ctx.db.patch(kAssistantCards, idOf(*card), {{u"item"_s, item}});
    return QJsonValue(QJsonObject{{u"undone"_s, undone}, {u"skipped"_s, skipped}});
}

// Closes a pending card without touching transactions or budgets. An applied card is refused,
// since dismissing it would lose the way to undo it.
FunctionResult dismiss(CallContext &ctx, const QJsonObject &args)
{
    const auto card = ownProposal(ctx, args);
    if (!card)
        return Unexpected(card.error());
    QJsonObject item = card->value(u"item"_s).toObject();
    if (item.value(u"status"_s).toString() != u"pending"_s)
        return Unexpected(notPending());
    item.insert(u"status"_s, u"dismissed"_s);
    ctx.db.patch(kAssistantCards, idOf(*card), {{u"item"_s, item}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerProposalFunctions(FunctionTable &t)
{
    // A card changes the household's data: a role that may write, as every such write needs.
    t.add(u"intelligence/proposals:apply"_s, writeMutation({{u"proposalId"_s, ArgKind::String}}, apply));
    t.add(u"intelligence/proposals:undo"_s, writeMutation({{u"proposalId"_s, ArgKind::String}}, undo));
    t.add(u"intelligence/proposals:dismiss"_s, writeMutation({{u"proposalId"_s, ArgKind::String}}, dismiss));
}

} // namespace fenlark::localbackend
