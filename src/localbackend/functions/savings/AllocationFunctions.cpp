#include "localbackend/functions/savings/AllocationFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/savings/SavingsGoals.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace savings;

// Amounts compared within half a cent.
constexpr double kTolerance = 0.005;


bool isDeposit(const QJsonObject &transaction) { return transaction.value(u"amount"_s).toDouble() > 0; }

// The parts of one deposit, every goal's.
QList<QJsonObject> partsOf(const CallContext &ctx, const QJsonObject &transaction)
{
    const QString account = transaction.value(u"accountId"_s).toString(), day = transaction.value(u"date"_s).toString();
    if (account.isEmpty())
        return {};
    auto parts = ctx.db.select(contributionsQuery(ctx).where(DocumentKey::Account, account).days(day, day));
    const QString id = docId(transaction);
    parts.removeIf([&](const QJsonObject &c) { return c.value(u"transactionId"_s).toString() != id; });
    return parts;
}

// A deposit's parts split by whether the caller sees their goal: the parts of goals on another
// member's private account are not theirs to see, nor to replace.
struct Parts {
    QList<QJsonObject> seen;
    double seenTotal = 0, hiddenTotal = 0;
};
Parts splitParts(const CallContext &ctx, const QJsonObject &transaction)
{
    Parts out;
    QSet<QString> visible;
    for (const auto &g : ctx.householdDocs(kSavingsGoals))
        visible.insert(docId(g));
    for (const auto &c : partsOf(ctx, transaction)) {
        const double amount = c.value(u"amount"_s).toDouble();
        if (visible.contains(c.value(u"goalId"_s).toString())) {
            out.seen.append(c);
            out.seenTotal += amount;
        } else {
            out.hiddenTotal += amount;
        }
    }
    return out;
}

// Where the deposit's money may go: the room in each account the goals that take money keep it
// in (their balance less what their goals hold, this deposit's own parts given back), and whether
// one of those goals keeps it in no account, which bounds nothing.
struct Room {
    QHash<QString, double> byAccount;
    bool unbounded = false;
    double total() const
    {
        double sum = 0;
        for (const double room : byAccount)
            sum += room;
        return sum;
    }
};
Room roomFor(const CallContext &ctx, const Parts &parts)
{
    QHash<QString, QString> accountOf; // the goals the caller sees, by id
    QSet<QString> accounts;
    Room out;
    for (const auto &g : ctx.householdDocs(kSavingsGoals)) {
        const QString account = g.value(u"accountId"_s).toString();
        accountOf.insert(docId(g), account);
        if (!g.value(u"isActive"_s).toBool() || followsBalance(g))
            continue;
        if (account.isEmpty())
            out.unbounded = true;
        else
            accounts.insert(account);
    }
    const auto envelopes = envelopesOf(ctx, accounts);
    for (const QString &account : accounts) {
        const auto e = envelopes.find(account);
        // A goal whose account is gone keeps its money nowhere the caller can see.
        if (e == envelopes.end())
            out.unbounded = true;
        else
            out.byAccount.insert(account, e->balance - e->held);
    }
    for (const auto &c : parts.seen) {
        const QString account = accountOf.value(c.value(u"goalId"_s).toString());
        if (out.byAccount.contains(account))
            out.byAccount[account] += c.value(u"amount"_s).toDouble();
    }
    for (double &room : out.byAccount)
        room = std::max(0.0, room);
    return out;
}

// What may still go to goals from this deposit: its amount less its parts the caller does not
// see, and no more than the goals it may go to have room for. Both are rules of the deposit and
// of the goals' accounts, so the same deposit can be split the same way on any day; never below 0.
double capacityOf(const CallContext &ctx, const QJsonObject &transaction, const Parts &parts)
{
    const double ofDeposit = transaction.value(u"amount"_s).toDouble() - parts.hiddenTotal;
    const Room room = roomFor(ctx, parts);
    return roundCents(std::max(0.0, room.unbounded ? ofDeposit : std::min(ofDeposit, room.total())));
}

FunctionResult getTransactionAllocations(CallContext &ctx, const QJsonObject &args)
{
    const auto transaction = ctx.owned(kTransactions, args.value(u"transactionId"_s).toString());
    if (!transaction)
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    QJsonArray out;
    for (const auto &c : splitParts(ctx, *transaction).seen)
        out.append(QJsonObject{{u"_id"_s, docId(c)}, {u"savingsGoalId"_s, c.value(u"goalId"_s)}, {u"amount"_s, c.value(u"amount"_s)}});
    return QJsonValue(out);
}

FunctionResult getTransactionAllocationCapacity(CallContext &ctx, const QJsonObject &args)
{
    const auto transaction = ctx.owned(kTransactions, args.value(u"transactionId"_s).toString());
    if (!transaction)
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    if (!isDeposit(*transaction))
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(QJsonObject{{u"availableToAllocate"_s, capacityOf(ctx, *transaction, splitParts(ctx, *transaction))}});
}

FunctionResult allocateTransactionToGoals(CallContext &ctx, const QJsonObject &args)
{
    const auto transaction = ctx.editableTransaction(args.value(u"transactionId"_s).toString());
    if (!transaction)
        return Unexpected(transaction.error());
    if (!isDeposit(*transaction))
        return Unexpected(refuse(u"NOT_A_DEPOSIT"_s, u"Only money coming in can be split over goals."_s));
    struct Line {
        QString goalId;
        double amount = 0;
    };
    std::vector<Line> lines;
    QSet<QString> goals;
    double total = 0;
    for (const auto &value : args.value(u"allocations"_s).toArray()) {
        const QJsonObject line = value.toObject();
        const auto goal = goalFor(ctx, line.value(u"goalId"_s).toString(), true);
        if (!goal)
            return Unexpected(goal.error());
        if (!goal->value(u"isActive"_s).toBool())
            return Unexpected(refuse(u"GOAL_ARCHIVED"_s, u"%1 is archived. Restore it to add money."_s.arg(goal->value(u"name"_s).toString())));
        if (followsBalance(*goal))
            return Unexpected(refuse(u"GOAL_FOLLOWS_ACCOUNT"_s,
                                     u"%1 follows its account's balance, so deposits can't go to it."_s.arg(goal->value(u"name"_s).toString())));
        if (goals.contains(docId(*goal)))
            return Unexpected(refuse(u"DUPLICATE_GOAL"_s, u"Each goal can take one part of a deposit."_s));
        const double amount = line.value(u"amount"_s).toDouble();
        if (!std::isfinite(amount) || roundCents(amount) <= 0 || amount > kLargestAmount)
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter an amount above zero for each goal."_s));
        goals.insert(docId(*goal));
        lines.push_back({docId(*goal), roundCents(amount)});
        total += roundCents(amount);
    }
    const Parts parts = splitParts(ctx, *transaction);
    if (total + parts.hiddenTotal > transaction->value(u"amount"_s).toDouble() + kTolerance)
        return Unexpected(refuse(u"OVER_DEPOSIT"_s, u"The parts add up to more than the deposit."_s));
    // Parts saved before stay valid when an account holds less now: only a rise is checked.
    if (total > capacityOf(ctx, *transaction, parts) + kTolerance && total > parts.seenTotal + kTolerance)
        return Unexpected(refuse(u"OVER_CAPACITY"_s, u"The parts add up to more than this deposit has available."_s));
    // Each account's goals together hold no more than the account.
    const Room room = roomFor(ctx, parts);
    QHash<QString, double> into, before; // by the goals' account
    QHash<QString, QString> accountOf;
    for (const auto &g : ctx.householdDocs(kSavingsGoals))
        accountOf.insert(docId(g), g.value(u"accountId"_s).toString());
    for (const auto &line : lines)
        into[accountOf.value(line.goalId)] += line.amount;
    for (const auto &c : parts.seen)
        before[accountOf.value(c.value(u"goalId"_s).toString())] += c.value(u"amount"_s).toDouble();
    for (auto it = into.cbegin(); it != into.cend(); ++it) {
        const auto free = room.byAccount.find(it.key());
        if (free == room.byAccount.cend() || it.value() <= *free + kTolerance || it.value() <= before.value(it.key()) + kTolerance)
            continue;
        const auto account = ctx.owned(kAccounts, it.key());
        return Unexpected(refuse(u"OVER_ACCOUNT"_s, u"The goals on %1 have room for %2 more; these parts put more there."_s
                                                        .arg(account ? account->value(u"name"_s).toString() : QString(), wording::money(*free))));
    }
    for (const auto &c : parts.seen)
        ctx.db.remove(kSavingsContributions, docId(c));
    for (const auto &line : lines)
        ctx.db.insert(kSavingsContributions, {{u"householdId"_s, ctx.householdId},
                                              {u"goalId"_s, line.goalId},
                                              {u"amount"_s, line.amount},
                                              {u"type"_s, u"transaction"_s},
                                              {u"transactionId"_s, docId(*transaction)},
                                              {u"accountId"_s, transaction->value(u"accountId"_s)},
                                              {u"date"_s, transaction->value(u"date"_s)}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void removeAllocationsOf(const CallContext &ctx, const QJsonObject &transaction)
{
    for (const auto &c : partsOf(ctx, transaction))
        ctx.db.remove(kSavingsContributions, docId(c));
}

void removeAllocationsOnAccount(const CallContext &ctx, const QString &accountId)
{
    if (accountId.isEmpty())
        return;
    for (const auto &c : ctx.db.select(contributionsQuery(ctx).where(DocumentKey::Account, accountId)))
        ctx.db.remove(kSavingsContributions, docId(c));
}

void moveAllocationsOf(const CallContext &ctx, const QJsonObject &transaction, const QString &accountId, const QString &day)
{
    if (day == transaction.value(u"date"_s).toString() && accountId == transaction.value(u"accountId"_s).toString())
        return;
    for (const auto &c : partsOf(ctx, transaction))
        ctx.db.patch(kSavingsContributions, docId(c), {{u"accountId"_s, accountId}, {u"date"_s, day}});
}

std::optional<FunctionFailure> partsAboveAmount(const CallContext &ctx, const QJsonObject &transaction, double amount)
{
    double parts = 0;
    for (const auto &c : partsOf(ctx, transaction))
        parts += c.value(u"amount"_s).toDouble();
    if (parts <= 0 || parts <= amount + kTolerance)
        return std::nullopt;
    return refuse(u"PARTS_ABOVE_AMOUNT"_s,
                  u"This deposit is split over savings goals for more than the new amount. Change the split first."_s);
}

// savingsGoals:getTransactionAllocations {transactionId} → [{_id, savingsGoalId, amount}]: the
//   deposit's parts to goals the caller sees.
// savingsGoals:getTransactionAllocationCapacity {transactionId} → null unless the transaction is
//   a deposit (amount above 0), else {availableToAllocate: min(amount less its parts the caller
//   does not see, the room of the accounts the caller's goals that take money keep it in: each
//   account's balance less what its goals hold, this deposit's parts given back), never below 0;
//   a goal of no account leaves the amount alone}.
// savingsGoals:allocateTransactionToGoals {transactionId, allocations: [{goalId, amount > 0}]}
//   → null: the deposit's parts become exactly these, in one write. Each goal active, not
//   following an account's balance, once; the total at most the amount (+ 0.005) and at most
//   the capacity (+ 0.005) unless it is not above what was saved before; so is what goes to each
//   account's goals against its room (OVER_ACCOUNT). Refusals NOT_FOUND, FORBIDDEN, MONTH_CLOSED,
//   NOT_A_DEPOSIT, GOAL_ARCHIVED, GOAL_FOLLOWS_ACCOUNT, DUPLICATE_GOAL, INVALID_AMOUNT,
//   OVER_DEPOSIT, OVER_CAPACITY, OVER_ACCOUNT. Deleting the transaction removes its parts.
void registerAllocationFunctions(FunctionTable &t)
{
    const ArgSpec transactionId{u"transactionId"_s, ArgKind::String};
    const ArgSpec allocations = ArgSpec{u"allocations"_s, ArgKind::Array}
                                    .of(objectShape({{u"goalId"_s, ArgKind::String}, {u"amount"_s, ArgKind::Number}}))
                                    .upTo(kMostGoals);
    t.add(u"savingsGoals:getTransactionAllocations"_s, query({transactionId}, getTransactionAllocations));
    t.add(u"savingsGoals:getTransactionAllocationCapacity"_s, query({transactionId}, getTransactionAllocationCapacity));
    t.add(u"savingsGoals:allocateTransactionToGoals"_s, writeMutation({transactionId, allocations}, allocateTransactionToGoals));
}

} // namespace fenlark::localbackend
