#include "localbackend/functions/accounts/AccountCheckFunctions.h"

#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonObject>

#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace accountchecks {

// Twelve whole digits of currency: far above any household amount, well inside exact cents.
constexpr double kMaxAmount = 1e12;

Expected<QJsonObject, FunctionFailure> writableIssue(const CallContext &ctx, const QJsonObject &args)
{
    auto issue = ctx.owned(kAccountIssues, args.value(u"issueId"_s).toString());
    if (!issue)
        return Unexpected(FunctionFailure::notFound(u"This account check no longer exists."_s));
    if (!ctx.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    return std::move(*issue);
}

// The changed amount the person saw is the bank's final one: the issue is settled. An amount
// other than the issue's own means the bank changed it again, which they have not seen yet.
FunctionResult confirmPostedAmount(CallContext &ctx, const QJsonObject &args)
{
    const double amount = args.value(u"actualAmount"_s).toDouble();
    if (!std::isfinite(amount) || std::abs(amount) > kMaxAmount)
        return Unexpected(FunctionFailure::refusal(u"INVALID_ARGUMENT"_s, u"The amount must be a finite amount."_s));
    const auto issue = writableIssue(ctx, args);
    if (!issue)
        return Unexpected(issue.error());
    if (issue->value(u"kind"_s).toString() != u"posted_amount_changed"_s || !issue->value(u"actualAmount"_s).isDouble())
        return Unexpected(FunctionFailure::refusal(u"NOT_A_POSTED_AMOUNT_CHANGE"_s, u"This check is not about a changed amount."_s));
    if (centsOf(issue->value(u"actualAmount"_s).toDouble()) != centsOf(amount))
        return Unexpected(FunctionFailure::refusal(u"AMOUNT_CHANGED_AGAIN"_s, u"The bank changed this amount again. Look at it once more."_s));
    ctx.db.remove(kAccountIssues, issue->value(u"_id"_s).toString());
    return QJsonValue(QJsonValue::Null);
}

// Seen: the issue stays while the check still finds it, marked as noted.
FunctionResult acknowledge(CallContext &ctx, const QJsonObject &args)
{
    const auto issue = writableIssue(ctx, args);
    if (!issue)
        return Unexpected(issue.error());
    if (!issue->value(u"acknowledged"_s).toBool())
        ctx.db.patch(kAccountIssues, issue->value(u"_id"_s).toString(),
                     {{u"acknowledged"_s, true},
                      {u"acknowledgedAt"_s, double(ctx.now())},
                      {u"acknowledgedByUserId"_s, ctx.identity ? ctx.identity->userId : QString()}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace accountchecks

} // namespace

void registerAccountCheckFunctions(FunctionTable &t)
{
    const ArgSpec issueId{u"issueId"_s, ArgKind::String};
    t.add(u"accountChecks:confirmPostedAmount"_s,
          writeMutation({issueId, {u"actualAmount"_s, ArgKind::Number}}, accountchecks::confirmPostedAmount));
    t.add(u"accountChecks:acknowledge"_s, writeMutation({issueId}, accountchecks::acknowledge));
}

} // namespace fenlark::localbackend
