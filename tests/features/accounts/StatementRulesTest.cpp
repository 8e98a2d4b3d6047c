// The statement summary's rules as tables: when a card counts as paid, when its provider figures
// need a refresh under either date reading, its status line, amount and figure rows.
#include "features/accounts/statement/rules/StatementRules.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

namespace fenlark::accounts::statement {
namespace {

using Clock = std::chrono::system_clock;
using records::BudgetAccount;

// Noon of 2025-03-15, UTC (the tests' time zone).
const Clock::time_point kNow = Clock::time_point(std::chrono::milliseconds(
    QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch()));

// Gives a sync time as a double of milliseconds since the epoch, the form
// providerLiabilitiesSyncedAt takes. It counts back from kNow rather than the real clock, so a
// row's age is the same on whatever day the tests run.
double msAgo(std::chrono::seconds ago)
{
    return double(std::chrono::duration_cast<std::chrono::milliseconds>((kNow - ago).time_since_epoch()).count());
}

// The sign of balance is read by provider: for a synced card -40 means 40 owed, while for "other"
// a positive 3 is the debt. Passing nullopt as the provider leaves syncProvider unset, which is
// what makes the card a manual one.
BudgetAccount card(double balance, std::optional<std::string> provider = "plaid")
{
    BudgetAccount a;
    a.id = "card";
    a.type = records::AccountType::CreditCard;
    a.currentBalance = balance;
    if (provider)
        a.syncProvider = *provider;
    return a;
}

// Takes the account by value and returns the changed copy, so calls can be nested around card()
// inside a table row. The balance is assigned even when it is nullopt, whereas a missing date or
// due day leaves the account's field untouched.
BudgetAccount withStatement(BudgetAccount a, std::optional<double> balance, std::optional<std::string> date = std::nullopt,
                            std::optional<std::string> due = std::nullopt)
{
    a.providerStatementBalance = balance;
    if (date)
        a.providerStatementDate = *date;
    if (due)
        a.providerNextPaymentDueDate = *due;
    return a;
}

TEST(StatementRules, PaidWhenNothingIsOwedOnAStatementAboveZero)
{
    // Paid needs two things: a statement balance above zero and nothing owed now. A balance of 3
    // shows how the provider decides the second: on "financekit" it is 3 in credit, so paid, on
    // "other" it is 3 owed, so not. A missing or zero statement is not paid even with the card at
    // zero.
    struct Case
    {
        const char *name;
        BudgetAccount account;
        bool paid;
    } cases[] = {
        {"synced card at zero", withStatement(card(0), 120), true},
        {"synced card in credit", withStatement(card(15), 120), true},
        {"synced card owing", withStatement(card(-40), 120), false},
        {"mx and financekit are synced too", withStatement(card(3, "financekit"), 120), true},
        {"another provider owes the magnitude", withStatement(card(3, "other"), 120), false},
        {"another provider at exactly zero", withStatement(card(0, "other"), 120), true},
        {"manual card at zero", withStatement(card(0, std::nullopt), 120), true},
        {"no statement balance", withStatement(card(0), std::nullopt), false},
        {"a statement of zero", withStatement(card(0), 0), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isStatementPaid(c.account), c.paid) << c.name;
}

TEST(StatementRules, RefreshFollowsStatementAgeAndSyncAge)
{
    using std::chrono::hours;
    // Whole days of 24 hours, turned into the seconds msAgo takes. Because msAgo starts at noon,
    // days(3) is noon on 2025-03-12, exactly three days before kNow.
    const auto days = [](int n) { return std::chrono::duration_cast<std::chrono::seconds>(hours(24 * n)); };
    // A statement day is its start, so "ago" counts from midnight: 2025-03-15 minus n days.
    const auto dayText = [](int daysAgo) { return QDate(2025, 3, 15).addDays(-daysAgo).toString(Qt::ISODate).toStdString(); };
    // With a balance present, a refresh is due when the date is missing, unreadable, in the future
    // or more than 45 days old, or when the last sync is missing or more than 3 days old. Without
    // a balance there is nothing to refresh. Rows meant to test the date use a recent sync, and
    // those meant to test the sync use an acceptable date, so one cause decides the result.
    struct Case
    {
        const char *name;
        std::optional<double> balance;
        std::optional<std::string> date;
        // Milliseconds since the epoch as msAgo returns them; nullopt means the card was never
        // synced, which asks for a refresh whatever the statement date.
        std::optional<double> syncedAt;
        // Here the entire text has to be a day. "2025-03-05T08:00:00Z" therefore counts as
        // unreadable and asks for a refresh.
        bool wholeDay; // the detail card's reading
        // Here only the leading day counts. The same "2025-03-05T08:00:00Z" is read as 2025-03-05,
        // ten days back, and with a sync one day ago no refresh is needed. That last row is the
        // one where the two readings part.
        bool dayKey;   // the side panel's reading
    } cases[] = {
        {"nothing to refresh", std::nullopt, std::nullopt, std::nullopt, false, false},
        {"a balance without a date", 200.0, std::nullopt, msAgo(days(1)), true, true},
        {"44 days old, synced 2 days ago", 200.0, dayText(44), msAgo(days(2)), false, false},
        {"synced 4 days ago", 200.0, dayText(44), msAgo(days(4)), true, true},
        {"synced exactly 3 days ago", 200.0, dayText(10), msAgo(days(3)), false, false},
        {"never synced", 200.0, dayText(10), std::nullopt, true, true},
        {"dated tomorrow", 200.0, dayText(-1), msAgo(days(1)), true, true},
        {"older than 45 days", 200.0, dayText(46), msAgo(days(1)), true, true},
        {"unreadable", 200.0, std::string("soon"), msAgo(days(1)), true, true},
        {"a time behind the day", 200.0, dayText(10) + "T08:00:00Z", msAgo(days(1)), true, false},
    };
    for (const Case &c : cases) {
        // A new account for each row, so that a date set by one row can't carry over into the
        // next, where the date may be absent.
        BudgetAccount a = card(-50);
        a.providerStatementBalance = c.balance;
        if (c.date)
            a.providerStatementDate = *c.date;
        a.providerLiabilitiesSyncedAt = c.syncedAt;
        EXPECT_EQ(statementNeedsRefresh(a, kNow, DateReading::WholeDayUtc), c.wholeDay) << c.name;
        EXPECT_EQ(statementNeedsRefresh(a, kNow, DateReading::DayKeyPrefix), c.dayKey) << c.name;
    }

    // Exactly 45 days after the statement day's start is not yet too old.
    BudgetAccount edge = withStatement(card(-50), 200, "2025-01-29");
    // At dayStart this sync is 12 hours old, well inside the 3 days, so the statement's age alone
    // decides the two checks below.
    edge.providerLiabilitiesSyncedAt = msAgo(days(1));
    // Midnight of 2025-03-15. From 2025-01-29 it is 2 days to the end of January, 28 through
    // February and 15 into March: 45 days to the second. The limit is exclusive, so one second
    // more tips it over.
    const auto dayStart = kNow - hours(12);
    EXPECT_FALSE(statementNeedsRefresh(edge, dayStart, DateReading::WholeDayUtc));
    EXPECT_TRUE(statementNeedsRefresh(edge, dayStart + std::chrono::seconds(1), DateReading::WholeDayUtc));
}

TEST(StatementRules, StatusLinePrefersTheDueDate)
{
    // The due day wins over the statement date when both are set, and being paid changes the
    // wording but not the choice of day. Text the reading can't parse is shown unchanged instead
    // of being dropped, which is why the same kind of timestamp gives two results under the two
    // readings.
    struct Case
    {
        const char *name;
        BudgetAccount account;
        DateReading reading;
        // nullopt stands for no status line at all, as opposed to an empty one.
        std::optional<QString> text;
    } cases[] = {
        {"due", withStatement(card(-40), 120, "2025-01-01", "2025-01-15"), DateReading::WholeDayUtc, "Due Jan 15, 2025"},
        {"paid, was due", withStatement(card(0), 120, "2025-01-01", "2025-01-15"), DateReading::WholeDayUtc,
         "Paid · was due Jan 15, 2025"},
        {"issued", withStatement(card(-40), 120, "2025-01-01"), DateReading::WholeDayUtc, "Issued Jan 1, 2025"},
        {"paid, issued", withStatement(card(2), 120, "2025-01-01"), DateReading::DayKeyPrefix, "Paid · issued Jan 1, 2025"},
        {"neither date", withStatement(card(-40), 120), DateReading::WholeDayUtc, std::nullopt},
        {"a time part is shown as sent", withStatement(card(-40), 120, std::nullopt, "2025-01-15T00:00:00Z"),
         DateReading::WholeDayUtc, "Due 2025-01-15T00:00:00Z"},
        {"the panel reads its first ten characters", withStatement(card(-40), 120, std::nullopt, "2025-01-15T08:00:00Z"),
         DateReading::DayKeyPrefix, "Due Jan 15, 2025"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(statementStatusText(c.account, c.reading), c.text) << c.name;
}

TEST(StatementRules, AmountAndFigures)
{
    // A missing balance gives words, not a zero amount, so it can't be mistaken for a real
    // statement of nothing. Amounts are rounded to cents, taking 0.004 to $0.00, and a negative
    // one is put in parentheses in place of a minus sign.
    EXPECT_EQ(statementAmountText(withStatement(card(0), std::nullopt)), "Not available yet");
    EXPECT_EQ(statementAmountText(withStatement(card(0), 0.004)), "$0.00");
    EXPECT_EQ(statementAmountText(withStatement(card(0), -12.5)), "($12.50)");

    // One statement is changed step by step through the rest of the test, so later expectations
    // depend on the values set earlier and the order of the steps matters.
    records::CardStatement s;
    s.statementDate = "2025-01-15";
    s.postedPayments = 80;
    s.availability = "available";
    s.availabilityMessage = "ignored while available";
    // These four rows keep their place and order even without a value, which then reads "Not
    // available". The 80 of posted payments is already set, yet has no row at this stage.
    const std::vector<StatementRow> four{{"Statement balance", "Not available"},
                                         {"Statement date", "Jan 15, 2025"},
                                         {"Payment due", "Not available"},
                                         {"Minimum payment", "Not available"}};
    EXPECT_EQ(statementRows(s), four);
    EXPECT_EQ(statementNotice(s), std::nullopt);

    s.estimatedRemaining = 40;
    s.availability = "partial";
    // Starts from the same four rows, so the comparison also proves that the two extra rows are
    // appended and leave the earlier ones as they were.
    auto six = four;
    six.push_back({"Posted payments recorded", "$80.00"});
    six.push_back({"Estimated statement remaining", "$40.00", true});
    EXPECT_EQ(statementRows(s), six);
    EXPECT_EQ(statementNotice(s), QString("ignored while available"));

    // An unreadable due date is passed through as text, not replaced by "Not available"; that
    // wording is kept for a value that is absent.
    s.dueDate = "soon";
    EXPECT_EQ(statementRows(s)[2], (StatementRow{"Payment due", "soon"}));
    {
        // Rows are built anew on each call, so the unchanged statement gives a German date once
        // the locale is switched. The block limits how long the guard lives.
        const fenlark::testing::GermanLocale german;
        EXPECT_EQ(statementRows(s)[1].value, QString("15. Jan. 2025"));
    }
}

// The notice of an overdue payment and of a stale statement is worded here, the due day named in
// the user's locale; without a readable due day (an older reply) the backend's notice stands.
TEST(StatementRules, TheNoticeNamesTheDueDayInTheUsersLocale)
{
    // Both fixed values serve the checks: 250 is the amount the overdue sentence must quote, and
    // the backend message is a text the rules would not word themselves, so a fallback to it is
    // easy to recognise.
    const auto statement = [](const char *availability, std::optional<const char *> dueDay) {
        records::CardStatement s;
        s.estimatedRemaining = 250;
        s.availability = availability;
        s.availabilityMessage = "as the backend said";
        if (dueDay)
            s.dueDay = *dueDay;
        return s;
    };
    // The due day matters to the overdue notice alone. With it absent, or given as "March 4", no
    // day can be named and the backend's message is used; the stale sentence names no day, and
    // "partial" keeps the backend's message despite a valid one.
    const struct
    {
        const char *row;
        records::CardStatement statement;
        const char *english;
        const char *german; // what the German notice contains
    } rows[] = {
        {"overdue", statement("overdue", "2025-03-04"),
         "The payment was due Mar 4, 2025 and $250.00 of this statement is still unpaid.", "4. März 2025"},
        {"overdue, an older reply", statement("overdue", std::nullopt), "as the backend said", "as the backend said"},
        {"overdue, no day key", statement("overdue", "March 4"), "as the backend said", "as the backend said"},
        {"stale", statement("stale", "2025-03-04"),
         "The bank has not updated this statement lately, so these figures may be out of date.", "out of date"},
        {"another state", statement("partial", "2025-03-04"), "as the backend said", "as the backend said"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(statementNotice(r.statement), QString::fromUtf8(r.english)) << r.row;
    // Made only after the English pass, because it stays in force to the end of the test and would
    // change the dates that pass compares.
    const fenlark::testing::GermanLocale german;
    // Looks for a part of the notice only: the sentence stays English and the day inside it
    // changes form. A missing notice becomes an empty string, which contains none of the expected
    // texts and so fails the row.
    for (const auto &r : rows)
        EXPECT_TRUE(statementNotice(r.statement).value_or(QString()).contains(QString::fromUtf8(r.german)))
            << r.row << ": " << statementNotice(r.statement).value_or(QString()).toStdString();
}

} // namespace
} // namespace fenlark::accounts::statement
