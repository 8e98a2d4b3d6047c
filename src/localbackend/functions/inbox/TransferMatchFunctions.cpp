#include "localbackend/functions/inbox/TransferMatchFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/DocumentSums.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace transfermatch {

// How far back from the household's latest day suggestions reach, and how far apart the two
// sides of one transfer may be dated.
constexpr int kRecentDays = 30;
constexpr int kPairDays = 5;
const QStringList kTransferTypes{u"Transfer"_s, u"Credit Card Payment"_s, u"Loan Payment"_s};

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// One side of a possible pair as the day index holds it: its size in cents (negative for money
// out), its day, and where its id and its account's stand in the window's keys.
struct Side {
    qint64 size = 0;
    qint64 day = 0; // Julian day
    qsizetype idFrom = 0, idLength = 0, accountFrom = 0, accountLength = 0;
};

// A row that may be one side of a transfer: unpaired, not split, a transfer already or still
// waiting for review (a row someone has reviewed as spending or income stays what they said).
bool mayPair(const QJsonObject &t)
{
    const QString type = t.value(u"type"_s).toString();
    return t.value(u"linkedTransactionId"_s).toString().isEmpty() && t.value(u"transferAccountId"_s).toString().isEmpty()
        && !t.value(u"isCategorySplit"_s).toBool()
        && (kTransferTypes.contains(type) || (t.value(u"reviewStatus"_s).toString() == u"pending"_s && type != u"Investment"_s));
}

// Money out of one account and the same money into another, days apart at most.
bool isPair(const QJsonObject &out, const QJsonObject &in)
{
    const double outAmount = out.value(u"amount"_s).toDouble(), inAmount = in.value(u"amount"_s).toDouble();
    const QDate outDay = dayOfKey(out.value(u"date"_s).toString()), inDay = dayOfKey(in.value(u"date"_s).toString());
    return std::isfinite(outAmount) && std::isfinite(inAmount) && centsOf(outAmount) < 0 && centsOf(outAmount) == -centsOf(inAmount)
        && out.value(u"accountId"_s).toString() != in.value(u"accountId"_s).toString() && outDay.isValid() && inDay.isValid()
        && std::abs(outDay.daysTo(inDay)) <= kPairDays && mayPair(out) && mayPair(in);
}

// What a pair becomes: a card payment into a card, a loan payment into a loan, else a transfer.
QString labelFor(const QString &destinationType)
{
    if (destinationType == u"Credit Card"_s)
        return u"Credit Card Payment"_s;
    if (destinationType == u"Loan"_s)
        return u"Loan Payment"_s;
    return u"Transfer"_s;
}

QSet<QString> rejectedInflows(const CallContext &ctx, const QString &outflowId)
{
    QSet<QString> out;
    for (const auto &r : ctx.children(kTransferMatchRejections, outflowId))
        out.insert(r.value(u"inflowTxnId"_s).toString());
    return out;
}

std::vector<TransferPair> pairsOf(const CallContext &ctx)
{
    const QDate newest = dayOfKey(ctx.db.newestDay(ctx.inHousehold(kTransactions)));
    if (!newest.isValid())
        return {};
    const QDate last = std::min(QDateTime::fromMSecsSinceEpoch(ctx.now()).date(), newest);
    // The window's rows by size in cents, money out and money in, from the index alone; their ids
    // and accounts are kept in one text, nothing else is made per row.
    std::vector<Side> sides;
    QByteArray keys;
    sums::eachRowKey(ctx.db, ctx.inHousehold(kTransactions).days(dayKey(last.addDays(-kRecentDays)), dayKey(last)),
                      [&](const sums::RowKey &k) {
                          if (!k.amount || !std::isfinite(*k.amount) || k.account.isEmpty())
                              return;
                          const qint64 size = centsOf(*k.amount);
                          const QDate day = dayOfKey(k.day);
                          if (size == 0 || !day.isValid())
                              return;
                          sides.push_back({size, day.toJulianDay(), keys.size(), k.id.size(), keys.size() + k.id.size(), k.account.size()});
                          keys.append(k.id).append(k.account);
                      });
    const auto idOfSide = [&](const Side *side) { return QByteArrayView(keys).sliced(side->idFrom, side->idLength); };
    const auto accountOf = [&](const Side &side) { return QByteArrayView(keys).sliced(side.accountFrom, side.accountLength); };
    // By size, money out before money in.
    std::sort(sides.begin(), sides.end(), [](const Side &a, const Side &b) {
        const qint64 ma = std::abs(a.size), mb = std::abs(b.size);
        return ma != mb ? ma < mb : a.size < b.size;
    });
    struct Possible {
        const Side *out, *in;
    };
    std::vector<Possible> possible;
    std::vector<const Side *> wanted;
    for (auto from = sides.begin(); from != sides.end();) {
        const qint64 magnitude = std::abs(from->size);
        auto firstIn = from, to = from;
        while (firstIn != sides.end() && firstIn->size == -magnitude)
            ++firstIn;
        to = firstIn;
        while (to != sides.end() && to->size == magnitude)
            ++to;
        for (auto out = from; out != firstIn; ++out)
            for (auto in = firstIn; in != to; ++in)
                if (std::abs(out->day - in->day) <= kPairDays && accountOf(*out) != accountOf(*in)) {
                    possible.push_back({&*out, &*in});
                    wanted.push_back(&*out);
                    wanted.push_back(&*in);
                }
        from = to;
    }
    if (possible.empty())
        return {};
    // Only the rows that pair by those are read, each once.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const SealedMonths sealed = ctx.sealedMonths();
    QHash<const Side *, QJsonObject> rows;
    rows.reserve(qsizetype(wanted.size()));
    for (const Side *side : wanted)
        if (auto row = ctx.db.get(kTransactions, QString::fromUtf8(idOfSide(side))); row && mayPair(*row) && !sealed.contains(*row))
            rows.insert(side, std::move(*row));
    possible.erase(std::remove_if(possible.begin(), possible.end(),
                                  [&](const Possible &p) { return !rows.contains(p.out) || !rows.contains(p.in); }),
                   possible.end());
    // Newest outflow first, each taking the closest inflow still free; ties go to the older row.
    std::sort(possible.begin(), possible.end(), [&](const Possible &a, const Possible &b) {
        if (a.out->day != b.out->day)
            return a.out->day > b.out->day;
        if (a.out != b.out)
            return idOfSide(a.out) > idOfSide(b.out);
        const qint64 da = std::abs(a.out->day - a.in->day), db = std::abs(b.out->day - b.in->day);
        return da != db ? da < db : idOfSide(a.in) < idOfSide(b.in);
    });
    QSet<const Side *> taken;
    std::vector<TransferPair> out;
    const Side *rejectionsOf = nullptr;
    QSet<QString> rejected;
    for (const Possible &p : possible) {
        if (taken.contains(p.out) || taken.contains(p.in))
            continue;
        if (rejectionsOf != p.out) {
            rejectionsOf = p.out;
            rejected = rejectedInflows(ctx, idOf(rows.value(p.out)));
        }
        if (rejected.contains(idOf(rows.value(p.in))))
            continue;
        taken.insert(p.out);
        taken.insert(p.in);
        out.push_back({rows.value(p.out), rows.value(p.in)});
    }
    return out;
}

QJsonObject suggestion(const LedgerRecords &ledger, const TransferPair &pair)
{
    const QJsonObject from = ledger.accountSummary(pair.outflow.value(u"accountId"_s).toString());
    const QJsonObject to = ledger.accountSummary(pair.inflow.value(u"accountId"_s).toString());
    return {{u"outflowTxnId"_s, idOf(pair.outflow)},
            {u"inflowTxnId"_s, idOf(pair.inflow)},
            {u"amount"_s, double(std::abs(centsOf(pair.inflow.value(u"amount"_s).toDouble()))) / 100.0},
            {u"outflowDate"_s, pair.outflow.value(u"date"_s).toString()},
            {u"inflowDate"_s, pair.inflow.value(u"date"_s).toString()},
            {u"description"_s, pair.outflow.value(u"description"_s).toString()},
            {u"suggestedLabel"_s, labelFor(to.value(u"type"_s).toString())},
            {u"fromAccount"_s, from},
            {u"toAccount"_s, to}};
}

FunctionResult getTransferSuggestions(CallContext &ctx, const QJsonObject &)
{
    const LedgerRecords ledger(ctx);
    QJsonArray out;
    for (const auto &pair : pairsOf(ctx))
        out.append(suggestion(ledger, pair));
    return QJsonValue(out);
}

// Both rows of a pair, each the caller's household's (else NOT_FOUND, before anything else is
// looked at).
Expected<TransferPair, FunctionFailure> ownedPair(const CallContext &ctx, const QJsonObject &args)
{
    const auto out = ctx.owned(kTransactions, args.value(u"outflowTxnId"_s).toString());
    const auto in = ctx.owned(kTransactions, args.value(u"inflowTxnId"_s).toString());
    if (!out || !in)
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    if (idOf(*out) == idOf(*in))
        return Unexpected(FunctionFailure::refusal(u"INVALID_ARGUMENT"_s, u"A transfer has two different sides."_s));
    return TransferPair{*out, *in};
}

// Both sides become one transfer, linked to each other and reviewed.
FunctionResult confirmTransferMatch(CallContext &ctx, const QJsonObject &args)
{
    const auto pair = ownedPair(ctx, args);
    if (!pair)
        return Unexpected(pair.error());
    for (const auto &side : {pair->outflow, pair->inflow})
        if (const auto editable = ctx.editableTransaction(idOf(side)); !editable)
            return Unexpected(editable.error());
    const QString outId = idOf(pair->outflow), inId = idOf(pair->inflow);
    // Linked by an earlier confirm: nothing more to do.
    if (pair->outflow.value(u"linkedTransactionId"_s).toString() == inId && pair->inflow.value(u"linkedTransactionId"_s).toString() == outId
        && pair->outflow.value(u"amount"_s).toDouble() < 0)
        return QJsonValue(QJsonValue::Null);
    if (!isPair(pair->outflow, pair->inflow))
        return Unexpected(FunctionFailure::refusal(u"NOT_A_TRANSFER_PAIR"_s, u"These two transactions no longer look like one transfer."_s));
    const QString outAccount = pair->outflow.value(u"accountId"_s).toString(), inAccount = pair->inflow.value(u"accountId"_s).toString();
    const auto destination = ctx.owned(u"accounts"_s, inAccount);
    const QString type = labelFor(destination ? destination->value(u"type"_s).toString() : QString());
    const auto sideFields = [&](const QString &otherAccount, const QString &otherId) {
        return QJsonObject{{u"type"_s, type},
                           {u"isTransfer"_s, true},
                           {u"transferAccountId"_s, otherAccount},
                           {u"linkedTransactionId"_s, otherId},
                           {u"reviewStatus"_s, u"reviewed"_s}};
    };
    ctx.db.patch(kTransactions, outId, sideFields(inAccount, inId));
    ctx.db.patch(kTransactions, inId, sideFields(outAccount, outId));
    return QJsonValue(QJsonValue::Null);
}

// Kept beside the outflow, so the pair is never suggested again; the rows stay as they are.
FunctionResult rejectTransferMatch(CallContext &ctx, const QJsonObject &args)
{
    const auto pair = ownedPair(ctx, args);
    if (!pair)
        return Unexpected(pair.error());
    const QString outId = idOf(pair->outflow), inId = idOf(pair->inflow);
    if (rejectedInflows(ctx, outId).contains(inId))
        return QJsonValue(QJsonValue::Null);
    ctx.db.insert(kTransferMatchRejections, {{u"householdId"_s, ctx.householdId},
                                {u"outflowTxnId"_s, outId},
                                {u"inflowTxnId"_s, inId},
                                {u"rejectedByUserId"_s, ctx.identity ? ctx.identity->userId : QString()},
                                {u"rejectedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace transfermatch

} // namespace

std::vector<TransferPair> transferPairs(const CallContext &ctx) { return transfermatch::pairsOf(ctx); }

void registerTransferMatchFunctions(FunctionTable &t)
{
    const std::vector<ArgSpec> pair{{u"outflowTxnId"_s, ArgKind::String}, {u"inflowTxnId"_s, ArgKind::String}};
    t.add(u"transferMatch:getTransferSuggestions"_s, query({}, transfermatch::getTransferSuggestions));
    t.add(u"transferMatch:confirmTransferMatch"_s, writeMutation(pair, transfermatch::confirmTransferMatch));
    t.add(u"transferMatch:rejectTransferMatch"_s, writeMutation(pair, transfermatch::rejectTransferMatch));
}

} // namespace fenlark::localbackend
