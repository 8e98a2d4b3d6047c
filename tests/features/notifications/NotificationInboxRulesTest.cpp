// What an inbox row shows for its item (icon, destination, colour, relative time) and the day
// section an item falls in.
#include "features/notifications/inbox/rules/NotificationInboxPeriod.h"
#include "features/notifications/inbox/rules/NotificationInboxRowRules.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

namespace fenlark::notifications {
namespace {

// Sets only the fields that the icon, label and time rules need. Tests that check the wording fill
// in the body, bill or month themselves.
NotificationInboxItem itemOf(const std::string &kind, std::optional<std::string> deepLink, double occurredAt = 0)
{
    NotificationInboxItem item;
    item.id = "n";
    item.kind = kind;
    item.deepLink = std::move(deepLink);
    item.occurredAt = occurredAt;
    return item;
}

// The icon is found in two steps, from kind to symbol name and from symbol name to the lucide
// name, and each step is checked. Kinds match exactly, so "Upcoming_Bill" gets the same bell as a
// kind nobody knows.
TEST(NotificationInboxRow, KindsChooseIconAndDestination)
{
    struct Case
    {
        const char *kind, *symbol, *lucide, *label;
    };
    const Case cases[] = {
        {"upcoming_bill", "calendar.badge.clock", "calendar-clock", "View payment"},
        {"budget_risk", "chart.line.downtrend.xyaxis", "trending-down", "View budget"},
        {"sync_issue", "arrow.triangle.2.circlepath", "refresh-cw", "View accounts"},
        {"price_change", "tag", "tag", "View recurring"},
        {"household_close", "calendar.badge.checkmark", "calendar-check", "Review month"},
        {"household_question", "questionmark.bubble", "message-circle-question", "View transaction"},
        {"income_arrived", "banknote", "banknote", "View deposit"},
        {"other", "bell", "bell", "View details"},
        {"Upcoming_Bill", "bell", "bell", "View details"},
        {"something_new", "bell", "bell", "View details"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(inboxrow::iconName(c.kind), QString::fromLatin1(c.symbol)) << c.kind;
        EXPECT_EQ(inboxrow::lucideIconName(inboxrow::iconName(c.kind)), QString::fromLatin1(c.lucide)) << c.kind;
        // The label comes from the kind and not from the path, so any non-empty path will do.
        // Without a path, or with an empty one, there is no label at all, not even "View details".
        EXPECT_EQ(inboxrow::destinationLabel(itemOf(c.kind, "/x")), QString::fromLatin1(c.label)) << c.kind;
        EXPECT_FALSE(inboxrow::destinationLabel(itemOf(c.kind, std::nullopt))) << c.kind;
        EXPECT_FALSE(inboxrow::destinationLabel(itemOf(c.kind, ""))) << c.kind;
    }
}

// A bill's notice and a month's close notice are worded from their fields, naming the day or the
// month in the user's locale; one stored before it had them reads its body as it is.
TEST(NotificationInboxRow, BodiesNameTheirDayOrMonthInTheUsersLocale)
{
    // Each item gets the same stored body, so a row that falls back to it can be told at once from
    // one worded from its fields.
    const auto item = [](const char *kind, std::optional<NotificationBill> bill, std::optional<const char *> month) {
        NotificationInboxItem n = itemOf(kind, std::nullopt);
        n.body = "as it was stored";
        n.bill = std::move(bill);
        if (month)
            n.month = *month;
        return n;
    };
    const auto bill = [](const char *dueDay, std::optional<const char *> account) {
        NotificationBill b;
        b.name = "Rent";
        b.amount = 1450;
        b.dueDay = dueDay;
        if (account)
            b.accountName = *account;
        return b;
    };
    // The fallback is decided per field: "March 5" is not a year-month-day key, so that bill shows
    // its stored body even though its name and amount are there. The last row has a month, but its
    // kind does not use one, so the month is ignored.
    const struct
    {
        const char *row;
        NotificationInboxItem item;
        const char *english;
        const char *german; // what the German body contains
    } rows[] = {
        {"a bill from an account", item("upcoming_bill", bill("2025-03-05", "Everyday Checking"), std::nullopt),
         "Rent will take $1,450.00 from Everyday Checking on Wednesday, March 5.", "Mittwoch, 5. März"},
        {"a bill of no account", item("upcoming_bill", bill("2025-03-05", std::nullopt), std::nullopt),
         "Rent will take $1,450.00 on Wednesday, March 5.", "Mittwoch, 5. März"},
        {"a bill stored before its fields", item("upcoming_bill", std::nullopt, std::nullopt), "as it was stored", "as it was stored"},
        {"a bill of no day key", item("upcoming_bill", bill("March 5", std::nullopt), std::nullopt), "as it was stored",
         "as it was stored"},
        {"a month to close", item("household_close", std::nullopt, "2025-02"),
         "Review February's spending and close the month with your household.", "Februar"},
        {"a month stored before its key", item("household_close", std::nullopt, std::nullopt), "as it was stored", "as it was stored"},
        {"another kind", item("budget_risk", std::nullopt, "2025-02"), "as it was stored", "as it was stored"},
    };
    // The English pass has to come before the German locale object is created, because that object
    // applies until the end of the test.
    for (const auto &r : rows)
        EXPECT_EQ(inboxrow::bodyText(r.item), QString::fromUtf8(r.english)) << r.row;
    const fenlark::testing::GermanLocale german;
    // Only the day or month is looked for here, which leaves the rest of the German sentence and
    // its amount format open. Rows that fall back must show the stored body unchanged in either
    // locale.
    for (const auto &r : rows)
        EXPECT_TRUE(inboxrow::bodyText(r.item).contains(QString::fromUtf8(r.german)))
            << r.row << ": " << inboxrow::bodyText(r.item).toStdString();
}

// Only the exact lower-case "critical" and "warning" have a colour of their own. Everything else,
// including "Critical" and an empty severity, falls back to the accent.
TEST(NotificationInboxRow, SeveritiesChooseTheColour)
{
    using inboxrow::Tone;
    const std::pair<const char *, Tone> cases[] = {
        {"critical", Tone::Critical}, {"warning", Tone::Warning}, {"info", Tone::Accent},
        {"", Tone::Accent},           {"Critical", Tone::Accent},
    };
    for (const auto &[severity, tone] : cases)
        EXPECT_EQ(inboxrow::tone(severity), tone) << severity;
}

TEST(NotificationInboxRow, RelativeTimes)
{
    const QDateTime now(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC);
    const double nowMs = double(now.toMSecsSinceEpoch());
    // Offsets are in seconds from `now`, negative for the past. Less than a minute either way is
    // "Just now", so -59 and 30 both qualify and -60 is the first to count minutes. Larger spans
    // are cut down to whole units: 65 days read as 2 months and 400 days as 1 year.
    const std::pair<double, const char *> cases[] = {
        {-59, "Just now"},     {30, "Just now"},     {-60, "1 min. ago"},  {-2 * 3600, "2 hr. ago"},
        {-86400, "1 day ago"}, {-3 * 86400, "3 days ago"}, {-14 * 86400, "2 wk. ago"}, {-65 * 86400, "2 mo. ago"},
        {-400 * 86400, "1 yr. ago"}, {5 * 60, "in 5 min."},
    };
    // The offset is multiplied by 1000 because item times are in milliseconds. For 5 * 60 that
    // puts the item 300000 ms ahead of `now`, which reads "in 5 min."
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(inboxrow::relativeTimeText(itemOf("other", {}, nowMs + seconds * 1000), now), QString::fromUtf8(text))
            << seconds;
}

// Each title must lead back to its own period, and the order of the list is the order of the
// sections on screen. The lookup is case-sensitive, so "today" finds nothing.
TEST(NotificationInboxPeriods, RawValuesInDisplayOrder)
{
    QStringList titles;
    for (const NotificationInboxPeriod period : kAllNotificationInboxPeriods) {
        titles.append(notificationInboxPeriodRawValue(period));
        EXPECT_EQ(notificationInboxPeriodFromRawValue(titles.last()), period);
    }
    EXPECT_EQ(titles, QStringList({QStringLiteral("Today"), QStringLiteral("Yesterday"), QStringLiteral("This week"),
                                   QStringLiteral("Earlier")}));
    EXPECT_FALSE(notificationInboxPeriodFromRawValue(QStringLiteral("today")));
}

TEST(NotificationInboxPeriods, DaysFallIntoSections)
{
    // Wednesday 19 March 2025 in the pinned UTC zone, weeks from Monday unless stated.
    const auto at = [](int day, int hour, int minute = 0) {
        return QDateTime(QDate(2025, 3, day), QTime(hour, minute), Qt::UTC);
    };
    // `firstDay` is numbered as in Qt, from 1 for Monday to 7 for Sunday.
    struct Case
    {
        const char *name;
        QDateTime item, now;
        int firstDay;
        NotificationInboxPeriod period;
    };
    using P = NotificationInboxPeriod;
    // Today and yesterday are decided before the week. On Monday the 17th, Sunday the 16th is
    // therefore Yesterday although it belongs to the week before, while the 15th is Earlier. The
    // week also reaches forward: seen from the 19th it runs from the 17th to the 23rd, so the 22nd
    // is ThisWeek and the 24th is Earlier. With weeks from Sunday it runs from the 16th to the
    // 22nd, which brings the 16th in.
    const Case cases[] = {
        {"00:30 today", at(19, 0, 30), at(19, 9), 1, P::Today},
        {"later today", at(19, 23), at(19, 9), 1, P::Today},
        {"23:30 yesterday", at(18, 23, 30), at(19, 9), 1, P::Yesterday},
        {"a minute past midnight: yesterday", at(19, 0, 30), at(20, 0, 1), 1, P::Yesterday},
        {"…and the day before, in this week", at(18, 23, 30), at(20, 0, 1), 1, P::ThisWeek},
        {"Monday of this week", at(17, 8), at(19, 9), 1, P::ThisWeek},
        {"later this week", at(22, 8), at(19, 9), 1, P::ThisWeek},
        {"Sunday of this week", at(23, 8), at(19, 9), 1, P::ThisWeek},
        {"after this week", at(24, 8), at(19, 9), 1, P::Earlier},
        {"last week", at(16, 8), at(19, 9), 1, P::Earlier},
        {"first day of the week: the day before is yesterday", at(16, 8), at(17, 9), 1, P::Yesterday},
        {"first day of the week: two days before is earlier", at(15, 8), at(17, 9), 1, P::Earlier},
        {"weeks from Sunday", at(16, 8), at(19, 9), 7, P::ThisWeek},
    };
    // The clock and the first weekday are passed in, so the outcome does not depend on the day or
    // the locale of the machine running the test.
    for (const Case &c : cases)
        EXPECT_EQ(notificationInboxPeriod(c.item, c.now, c.firstDay), c.period) << c.name;
}

} // namespace
} // namespace fenlark::notifications
