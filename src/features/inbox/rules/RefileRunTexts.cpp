#include "features/inbox/rules/RefileRunTexts.h"

#include "features/inbox/records/RefileRun.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace fenlark::inbox {

namespace {

QString runTr(const char *text)
{
    return QCoreApplication::translate("RefileRunTexts", text);
}

QString trackingSentence(const RefileRun &run)
{
    if (run.seriesTracked.value_or(true))
        return runTr("It’s still tracked as income.");
    if (run.unlinked && *run.unlinked > 0)
        return runTr("It’s no longer tracked as income.");
    return runTr("It’s no longer tracked as income, but its deposits are still linked to it.");
}

QString finishedRefundMessage(const RefileRun &run, std::int64_t refiled, const QString &deposits)
{
    QStringList sentences;
    if (refiled < 1)
        sentences << runTr("No deposits needed changing.");
    else
        sentences << (refiled == 1 ? runTr("%1 is now a refund.") : runTr("%1 are now refunds.")).arg(deposits);
    const std::int64_t sealed = wholeCount(run.skippedSealed);
    if (sealed > 0) {
        // Plain digits here, as the sealed-month line has always read.
        const QString digits = QString::number(sealed);
        sentences << (sealed == 1 ? runTr("%1 in a sealed month stayed as it was.") : runTr("%1 in sealed months stayed as they were."))
                         .arg(digits);
    }
    if (run.ruleOutcome && *run.ruleOutcome == "kept_newer_rule")
        sentences << runTr("It’s no longer tracked as income. A newer rule for it was saved meanwhile, so new deposits follow "
                        "that rule.");
    else if (run.resultRuleId || (run.ruleOutcome && *run.ruleOutcome == "saved"))
        sentences << runTr("New deposits will be refunds too.");
    else
        sentences << runTr("It’s no longer tracked as income.");
    return sentences.join(QLatin1Char(' '));
}

} // namespace

std::int64_t wholeCount(double count)
{
    constexpr double most = double(std::numeric_limits<std::int32_t>::max());
    if (!(count > 0)) // also a value that is not a number
        return 0;
    if (count >= most)
        return std::int64_t(most);
    return std::int64_t(std::trunc(count));
}

QString countText(std::int64_t count)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(qlonglong(count));
}

QString countedNoun(std::int64_t count, const QString &singular, const QString &plural)
{
    return countText(count) + QLatin1Char(' ') + (count == 1 ? singular : plural);
}

QString refileStopReasonText(std::optional<std::string_view> reason)
{
    if (reason == "rule_deleted")
        return runTr("the rule was deleted");
    if (reason == "series_changed")
        return runTr("the recurring item changed");
    if (reason == "access_revoked")
        return runTr("your access to this household changed");
    return runTr("the rule was changed again and the newer version took over");
}

QString refundRunMessage(const RefileRun &run)
{
    const std::int64_t refiled = wholeCount(run.refiled);
    const QString deposits = countedNoun(refiled, runTr("deposit"), runTr("deposits"));
    if (run.status == "running")
        return runTr("Updating deposits… %1 so far.").arg(deposits);
    if (run.status == "stopped") {
        const std::string_view reason = run.stopReason ? run.stopReason->view() : std::string_view("series_changed");
        return runTr("Stopped after %1 because %2. %3").arg(deposits, refileStopReasonText(reason), trackingSentence(run));
    }
    if (run.status == "failed")
        return runTr("Couldn’t finish after %1. %2 Try again.").arg(deposits, trackingSentence(run));
    return finishedRefundMessage(run, refiled, deposits);
}

} // namespace fenlark::inbox
