/*
 * Puts a mark-as-refund run into words and supplies the count and stop-reason helpers that other
 * rule texts share. refundRunMessage picks the sentence by status; the stopped and failed ones end
 * with trackingSentence, and any status not named there is told as finished. Counts go through
 * wholeCount first, which is what makes the casts to int fit.
 */
#include "features/inbox/rules/RefileRunTexts.h"

#include "features/inbox/records/RefileRun.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace fenlark::inbox {

namespace {

struct RunTr
{
    Q_DECLARE_TR_FUNCTIONS(RefileRunTexts)
};

QString trackingSentence(const RefileRun &run)
{
    // A run that does not say whether the series is tracked reads as still tracked. The last
    // sentence below covers both an absent and a zero unlinked count.
    if (run.seriesTracked.value_or(true))
        return RunTr::tr("It’s still tracked as income.");
    if (run.unlinked && *run.unlinked > 0)
        return RunTr::tr("It’s no longer tracked as income.");
    return RunTr::tr("It’s no longer tracked as income, but its deposits are still linked to it.");
}

QString finishedRefundMessage(const RefileRun &run, int refiled)
{
    QStringList sentences;
    if (refiled < 1)
        sentences << RunTr::tr("No deposits needed changing.");
    else
        sentences << RunTr::tr("%Ln deposit(s) is/are now (a) refund(s).", nullptr, refiled);
    // Plain digits here, as the sealed-month line has always read.
    if (const auto sealed = int(wholeCount(run.skippedSealed)); sealed > 0)
        sentences << RunTr::tr("%n in (a) sealed month(s) stayed as it was/they were.", nullptr, sealed);
    // Tested before the rule id, so a run that carries both an id and this outcome tells of the
    // newer rule and does not promise refunds.
    if (run.ruleOutcome && *run.ruleOutcome == "kept_newer_rule")
        sentences << RunTr::tr("It’s no longer tracked as income. A newer rule for it was saved meanwhile, so new deposits follow "
                        "that rule.");
    else if (run.resultRuleId || (run.ruleOutcome && *run.ruleOutcome == "saved"))
        sentences << RunTr::tr("New deposits will be refunds too.");
    else
        sentences << RunTr::tr("It’s no longer tracked as income.");
    return sentences.join(QLatin1Char(' '));
}

} // namespace

std::int64_t wholeCount(double count)
{
    constexpr double most = double(std::numeric_limits<std::int32_t>::max());
    if (!(count > 0)) // also a value that is not a number
        return 0;
    // The bound is checked before the cast, because converting a double too large for the integer
    // type is undefined. 3e9 and infinity both come out as 2147483647.
    if (count >= most)
        return std::int64_t(most);
    return std::int64_t(std::trunc(count));
}

QString countText(std::int64_t count)
{
    return QLocale().toString(qlonglong(count));
}

QString refileStopReasonText(std::optional<std::string_view> reason)
{
    // An empty optional equals none of these texts, so it falls through to the last sentence.
    if (reason == "rule_deleted")
        return RunTr::tr("the rule was deleted");
    if (reason == "series_changed")
        return RunTr::tr("the recurring item changed");
    if (reason == "access_revoked")
        return RunTr::tr("your access to this household changed");
    return RunTr::tr("the rule was changed again and the newer version took over");
}

QString refundRunMessage(const RefileRun &run)
{
    // wholeCount keeps a count within an int.
    const auto refiled = int(wholeCount(run.refiled));
    if (run.status == "running")
        return RunTr::tr("Updating deposits… %Ln deposit(s) so far.", nullptr, refiled);
    if (run.status == "stopped") {
        // A missing reason is filled in as a changed series here, because refileStopReasonText
        // would otherwise tell of a newer version of the rule.
        const std::string_view reason = run.stopReason ? run.stopReason->view() : std::string_view("series_changed");
        // tr puts the count in for %Ln first; the arg call then fills %1 and %2 together.
        return RunTr::tr("Stopped after %Ln deposit(s) because %1. %2", nullptr, refiled)
            .arg(refileStopReasonText(reason), trackingSentence(run));
    }
    if (run.status == "failed")
        return RunTr::tr("Couldn’t finish after %Ln deposit(s). %1 Try again.", nullptr, refiled).arg(trackingSentence(run));
    return finishedRefundMessage(run, refiled);
}

} // namespace fenlark::inbox
