/*
 * Takes in one report from the contact form. The handler checks the fields in turn, then how many
 * reports the sender already has for the current UTC day, and inserts a single document once all
 * of that has passed, so a refusal leaves nothing stored. The day key written with the report is
 * the same one the count asks for, which is how a day's reports add up.
 */
#include "localbackend/functions/support/SupportFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The refusals below spell these limits out in words, so a changed number needs its message
// changed too.
constexpr qsizetype kMessageLimit = 5'000;
constexpr qsizetype kStepsLimit = 5'000;
constexpr qsizetype kDiagnosticsBytes = 4'096;
constexpr qsizetype kShortFieldLimit = 40;
constexpr qint64 kReportsPerDay = 50;

// Counts code points: an emoji that takes two UTF-16 units is one character here, where size()
// would say two.
qsizetype reportLength(const QString &text) { return text.toUcs4().size(); }

FunctionResult submitIssueReport(CallContext &ctx, const QJsonObject &args)
{
    const QString type = args.value(u"type"_s).toString();
    if (type != u"bug"_s && type != u"feedback"_s && type != u"question"_s)
        return Unexpected(refuse(u"INVALID_REPORT_TYPE"_s, u"A report is a bug, feedback or a question."_s));
    const QString message = args.value(u"message"_s).toString().trimmed();
    // The text was trimmed first, so a message of spaces alone is empty as well.
    if (message.isEmpty())
        return Unexpected(refuse(u"EMPTY_MESSAGE"_s, u"Write a message before sending."_s));
    if (reportLength(message) > kMessageLimit)
        return Unexpected(refuse(u"MESSAGE_TOO_LONG"_s, u"A message has at most 5,000 characters."_s));
    const QString steps = args.value(u"stepsToReproduce"_s).toString().trimmed();
    // Checked for feedback and questions too, although the steps are stored with a bug alone.
    if (reportLength(steps) > kStepsLimit)
        return Unexpected(refuse(u"STEPS_TOO_LONG"_s, u"The steps have at most 5,000 characters."_s));
    const QString diagnostics = args.value(u"diagnostics"_s).toString();
    // Bytes of UTF-8, not characters: 3,000 times "é" is 6,000 bytes and is refused.
    if (diagnostics.toUtf8().size() > kDiagnosticsBytes)
        return Unexpected(refuse(u"DIAGNOSTICS_TOO_LONG"_s, u"The diagnostics hold at most 4 KB."_s));
    for (const QString &key : {u"route"_s, u"appVersion"_s, u"platform"_s})
        if (reportLength(args.value(key).toString()) > kShortFieldLimit)
            return Unexpected(refuse(u"REPORT_FIELD_TOO_LONG"_s, u"The app's version, page and platform have at most 40 characters each."_s));

    // Counted by the day the report came in (UTC), through the reports' person and day index.
    const QString day = dayKey(QDateTime::fromMSecsSinceEpoch(ctx.now(), Qt::UTC).date());
    const QString userId = ctx.identity->userId;
    // With 49 reports stored for the day the fiftieth still goes in; with 50 the next one is
    // refused. Counting before the insert keeps the new report out of its own count.
    if (ctx.db.count(DocumentQuery::from(kIssueReports).where(DocumentKey::Person, userId).days(day, day)) >= kReportsPerDay)
        return Unexpected(refuse(u"TOO_MANY_REPORTS"_s, u"You've sent 50 reports today. Try again tomorrow."_s));

    QJsonObject report{{u"userId"_s, userId}, {u"type"_s, type}, {u"message"_s, message}, {u"date"_s, day},
                       {u"submittedAt"_s, double(ctx.now())}, {u"status"_s, u"new"_s}};
    // A sender without a household can report as well; the key is then left out rather than stored
    // empty.
    if (!ctx.householdId.isEmpty())
        report.insert(u"householdId"_s, ctx.householdId);
    if (type == u"bug"_s && !steps.isEmpty())
        report.insert(u"stepsToReproduce"_s, steps);
    if (!diagnostics.isEmpty())
        report.insert(u"diagnostics"_s, diagnostics);
    for (const QString &key : {u"route"_s, u"appVersion"_s, u"platform"_s})
        if (const QString value = args.value(key).toString().trimmed(); !value.isEmpty())
            report.insert(key, value);
    ctx.db.insert(kIssueReports, report);
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

} // namespace

// A message of 6,000 characters passes the bound of 10,000 set here and gets MESSAGE_TOO_LONG from
// the handler.
void registerSupportFunctions(FunctionTable &table)
{
    // The texts reach the body a little past their limits, which it words its own refusal for.
    table.add(u"issues:submitIssueReport"_s,
              callerMutation({ArgSpec{u"type"_s, ArgKind::String}.upTo(kShortFieldLimit),
                              ArgSpec{u"message"_s, ArgKind::String}.upTo(2 * kMessageLimit),
                              ArgSpec{u"stepsToReproduce"_s, ArgKind::String, true}.upTo(2 * kStepsLimit),
                              ArgSpec{u"diagnostics"_s, ArgKind::String, true}.upTo(2 * kDiagnosticsBytes),
                              ArgSpec{u"route"_s, ArgKind::String, true}.upTo(2 * kShortFieldLimit),
                              ArgSpec{u"appVersion"_s, ArgKind::String, true}.upTo(2 * kShortFieldLimit),
                              ArgSpec{u"platform"_s, ArgKind::String, true}.upTo(2 * kShortFieldLimit)},
                             submitIssueReport));
}

} // namespace fenlark::localbackend
