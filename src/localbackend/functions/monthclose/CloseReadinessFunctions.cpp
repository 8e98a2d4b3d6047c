/*
 * Answers one read-only question about the month close from the client's day, the pending count
 * and the household's sealed months. The day fixes the current month and the one before it, which
 * is offered as the target. The pending count alone decides whether anything blocks. Sealed months
 * supply the streak, the last sealed month and the list of drifted ones.
 */
#include "localbackend/functions/monthclose/CloseReadinessFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/SealedMonths.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/ledger/ReviewCount.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDate>
#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

// Named: in a unity build the anonymous namespaces of several files are one.
namespace closereadiness {

QString monthLabel(const QString &key)
{
    // A key that gives no valid date is shown as it stands, so the label isn't blank.
    const QDate d = dayOfMonthKey(key);
    return d.isValid() ? wording::date(d, u"MMMM yyyy"_s) : key;
}

FunctionResult getCloseReadiness(CallContext &ctx, const QJsonObject &args)
{
    const QDate today = dayOfKey(args.value(u"today"_s).toString());
    if (!today.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"today must be a yyyy-MM-dd date"_s));
    const QString current = monthKey(today);
    // A day the shorter month lacks is clamped to its last, so 2024-03-31 gives 2024-02 and can't
    // skip a month; a January day gives December of the year before.
    const QString target = monthKey(today.addMonths(-1));
    // Counts pending rows of every month the caller sees, not just the target's, so one from the
    // current month blocks too.
    const double pending = double(figures::pendingCount(ctx));
    // Reconciling is advice: its step is never done and never blocks, which is why allDone below
    // stays false. A further blocking step would also have to enter allBlockingDone, which tests
    // the pending count alone.
    const QJsonArray steps{
        QJsonObject{{u"key"_s, u"review"_s}, {u"label"_s, u"Review new transactions"_s},
                    {u"detail"_s, pending > 0 ? u"%1 waiting"_s.arg(pending) : u"All reviewed"_s},
                    {u"count"_s, pending}, {u"done"_s, pending == 0}, {u"blocking"_s, true}},
        QJsonObject{{u"key"_s, u"reconcile"_s}, {u"label"_s, u"Reconcile accounts"_s},
                    {u"detail"_s, u"Compare balances with statements"_s}, {u"count"_s, 0.0}, {u"done"_s, false},
                    {u"blocking"_s, false}}};
    const SealedMonths sealed = ctx.sealedMonths();
    QJsonArray drifted;
    for (const auto &drift : SealedMonths::drifted(ctx))
        drifted.append(QJsonObject{{u"month"_s, drift.month}, {u"monthLabel"_s, monthLabel(drift.month)},
                                   {u"driftedAt"_s, double(drift.at)}, {u"driftReason"_s, drift.reasons.join(u' ')},
                                   {u"changes"_s, drift.changes}});
    QJsonObject out{{u"currentMonth"_s, current}, {u"firstCloseableMonth"_s, target},
                    {u"targetMonth"_s, target}, {u"targetMonthLabel"_s, monthLabel(target)},
                    {u"sealedStreak"_s, double(sealed.sealedStreak())}, {u"historyComplete"_s, true},
                    {u"driftedMonths"_s, drifted}, {u"steps"_s, steps},
                    {u"allBlockingDone"_s, pending == 0}, {u"allDone"_s, false},
                    {u"requireSignoffs"_s, false}, {u"missingSignoffMemberIds"_s, QJsonArray()},
                    {u"viewerHasSignedOff"_s, false}, {u"catchUpCandidates"_s, QJsonArray()},
                    {u"catchUpTruncated"_s, false}};
    // Left out, not sent empty, when there is no such month.
    if (const QString through = sealed.sealedThrough(); !through.isEmpty())
        out.insert(u"sealedThrough"_s, through);
    return QJsonValue(out);
}

} // namespace closereadiness

// monthlyClose:getCloseReadiness {today} → the readiness above; the name is the one clients send.
void registerCloseReadinessFunctions(FunctionTable &t)
{
    t.add(u"monthlyClose:getCloseReadiness"_s, query({{u"today"_s, ArgKind::String}}, closereadiness::getCloseReadiness));
}

} // namespace fenlark::localbackend
