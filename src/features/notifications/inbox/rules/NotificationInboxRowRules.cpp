/*
 * Derives what an inbox row displays from the item's fields, without keeping state. The item's
 * kind selects a symbol and a button label from one table, and a second table turns the symbol
 * into a Lucide icon. Body texts are composed from structured fields where these parse, and fall
 * back to the stored body otherwise. Times are worded relative to a moment the caller passes in,
 * so rows built with the same moment agree with each other.
 */
#include "features/notifications/inbox/rules/NotificationInboxRowRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fenlark::notifications::inboxrow {

namespace {

struct KindInfo
{
    const char *kind;
    const char *symbol;
    const char *destination;
};

// QT_TRANSLATE_NOOP only marks a label for translation and leaves the source text here;
// `destinationLabel` translates it when asked, and must use the same context name. A new kind also
// needs its symbol in `lucideIconName`, or its row shows the bell.
constexpr KindInfo kKinds[] = {
    {"upcoming_bill", "calendar.badge.clock", QT_TRANSLATE_NOOP("NotificationInboxRow", "View payment")},
    {"budget_risk", "chart.line.downtrend.xyaxis", QT_TRANSLATE_NOOP("NotificationInboxRow", "View budget")},
    {"sync_issue", "arrow.triangle.2.circlepath", QT_TRANSLATE_NOOP("NotificationInboxRow", "View accounts")},
    {"price_change", "tag", QT_TRANSLATE_NOOP("NotificationInboxRow", "View recurring")},
    {"household_close", "calendar.badge.checkmark", QT_TRANSLATE_NOOP("NotificationInboxRow", "Review month")},
    {"household_question", "questionmark.bubble", QT_TRANSLATE_NOOP("NotificationInboxRow", "View transaction")},
    {"income_arrived", "banknote", QT_TRANSLATE_NOOP("NotificationInboxRow", "View deposit")},
};
constexpr KindInfo kOther{"other", "bell", QT_TRANSLATE_NOOP("NotificationInboxRow", "View details")};

const KindInfo &infoOf(const std::string &kind)
{
    for (const KindInfo &info : kKinds)
        if (kind == info.kind)
            return info;
    return kOther;
}

struct RowTr
{
    Q_DECLARE_TR_FUNCTIONS(NotificationInboxRow)
};

} // namespace

QString iconName(const std::string &kind)
{
    return QString::fromLatin1(infoOf(kind).symbol);
}

// "bell" itself has no entry: it reaches its icon through the default, as does any symbol not
// listed.
QString lucideIconName(const QString &symbolName)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("calendar.badge.clock"), QStringLiteral("calendar-clock")},
        {QStringLiteral("chart.line.downtrend.xyaxis"), QStringLiteral("trending-down")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("refresh-cw")},
        {QStringLiteral("tag"), QStringLiteral("tag")},
        {QStringLiteral("calendar.badge.checkmark"), QStringLiteral("calendar-check")},
        {QStringLiteral("questionmark.bubble"), QStringLiteral("message-circle-question")},
        {QStringLiteral("banknote"), QStringLiteral("banknote")},
        {QStringLiteral("checkmark.seal"), QStringLiteral("badge-check")},
    };
    return icons.value(symbolName, QStringLiteral("bell"));
}

QString bodyText(const NotificationInboxItem &item)
{
    // The month wording needs both the kind and a month that parses. If either fails, the item
    // goes on to the bill check and then to its stored body.
    if (const QDate month = item.month ? ui::DateText::monthOfKey(std::string_view(*item.month)) : QDate();
        month.isValid() && item.kind == "household_close")
        return RowTr::tr("Review %1's spending and close the month with your household.").arg(ui::DateText::monthName(month));
    // The bill wording depends on a valid due day, not on the kind. A valid `due` also proves that
    // `item.bill` is set, which the dereferences below rely on.
    const QDate due = item.bill ? ui::DateText::dayOfKey(std::string_view(item.bill->dueDay)) : QDate();
    if (!due.isValid())
        return QString::fromStdString(item.body);
    const QString name = QString::fromStdString(item.bill->name), amount = ui::MoneyText::full(item.bill->amount);
    const QString day = ui::DateText::weekdayLongDay(due);
    if (item.bill->accountName && !item.bill->accountName->empty())
        return RowTr::tr("%1 will take %2 from %3 on %4.", "a bill's name, its amount, an account's name, a day")
            .arg(name, amount, QString::fromStdString(*item.bill->accountName), day);
    return RowTr::tr("%1 will take %2 on %3.", "a bill's name, its amount, a day").arg(name, amount, day);
}

// The deep link decides whether there is a label and the kind decides which one, so an unlisted
// kind with a link gets "View details".
std::optional<QString> destinationLabel(const NotificationInboxItem &item)
{
    if (!item.hasDeepLink())
        return std::nullopt;
    return QCoreApplication::translate("NotificationInboxRow", infoOf(item.kind).destination);
}

Tone tone(const std::string &severity)
{
    if (severity == "critical")
        return Tone::Critical;
    if (severity == "warning")
        return Tone::Warning;
    return Tone::Accent;
}

// Rounds the stored milliseconds to a whole number and gives the moment in UTC;
// `notificationInboxPeriod` converts to local time itself.
QDateTime occurredDate(const NotificationInboxItem &item)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(item.occurredAt)), Qt::UTC);
}

QString relativeTimeText(const NotificationInboxItem &item, const QDateTime &now)
{
    // Negative for the past, positive for the future; the sign later picks "ago" or "in".
    const double seconds = item.occurredAt / 1000.0 - double(now.toMSecsSinceEpoch()) / 1000.0;
    if (std::fabs(seconds) < 60)
        return RowTr::tr("Just now");
    // Cuts towards zero, so an item 119.6 seconds old becomes -119 and reads as 1 min., not 2.
    return abbreviatedRelativeText(qint64(std::trunc(seconds)));
}

QString abbreviatedRelativeText(qint64 secondsFromNow)
{
    const qint64 magnitude = std::llabs(secondsFromNow);
    // A count as %n takes it; the years of a qint64 of seconds fit.
    const auto n = [](qint64 count) { return int(std::min<qint64>(count, std::numeric_limits<int>::max())); };
    // Months count as 30 days and years as 365, and each amount is rounded down to whole units: 29
    // days give 4 wk., 364 days give 12 mo. and 365 days give 1 yr.
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour, week = 7 * day, month = 30 * day, year = 365 * day;
    QString amount;
    if (magnitude < minute)
        amount = RowTr::tr("%n sec.", nullptr, n(magnitude));
    else if (magnitude < hour)
        amount = RowTr::tr("%n min.", nullptr, n(magnitude / minute));
    else if (magnitude < day)
        amount = RowTr::tr("%n hr.", nullptr, n(magnitude / hour));
    else if (magnitude < week)
        amount = RowTr::tr("%n day(s)", nullptr, n(magnitude / day));
    else if (magnitude < month)
        amount = RowTr::tr("%n wk.", nullptr, n(magnitude / week));
    else if (magnitude < year)
        amount = RowTr::tr("%n mo.", nullptr, n(magnitude / month));
    else
        amount = RowTr::tr("%n yr.", nullptr, n(magnitude / year));
    // The amount was built from the magnitude, so the direction comes from the signed value; zero
    // counts as future and reads "in 0 sec."
    return secondsFromNow < 0 ? RowTr::tr("%1 ago").arg(amount) : RowTr::tr("in %1").arg(amount);
}

} // namespace fenlark::notifications::inboxrow
