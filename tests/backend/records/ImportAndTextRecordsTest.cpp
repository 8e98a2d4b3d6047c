/*
 * Checks import history and rollback records, the connection state value, the default locale and
 * the formatter behind day and month keys. The record tests decode, re-encode and drop keys as
 * elsewhere. The date tests go both ways, from time points to keys and back, and expect parsing to
 * turn down anything but an exact key. One test changes ICU's process-wide default locale and must
 * put it back, since later tests in the same process would see it.
 */
#include "backend/records/BackendConnectionState.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/TextMatching.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cmath>
#include <limits>

using namespace fenlark::records;
using namespace fenlark::records::testing;
using namespace std::chrono;

namespace {

const RecordJson importJson({{"_id", R"("imp_1")"}, {"_creationTime", "1709600000000"}, {"importType", R"("transactions")"},
                             {"fileName", R"("march.csv")"}, {"status", R"("completed")"}, {"totalRows", "120"},
                             {"successfulRows", "118"}, {"failedRows", "2"}});

TEST(ImportRecordsTest, HistoryItemNeedsTheDocumentCreationTime)
{
    const auto item = decode<ImportHistoryItem>(importJson.text());
    ASSERT_TRUE(item.has_value());
    // Held as a double, which represents whole numbers of this size exactly. The encoding below
    // must print all digits and no exponent.
    EXPECT_EQ(item->creationTime, 1709600000000.0);
    EXPECT_EQ(item->failedRows, 2.0);
    EXPECT_EQ(roundTripped(*item), *item);
    EXPECT_EQ(encode(*item)->substr(0, 46), R"({"_id":"imp_1","_creationTime":1709600000000,")");
    EXPECT_FALSE(item->failureReason);
    const auto interrupted = decode<ImportHistoryItem>(importJson.with({{"failureReason", "\"interrupted\""}}).text());
    ASSERT_TRUE(interrupted.has_value());
    EXPECT_EQ(interrupted->failureReason, Text("interrupted"));

    EXPECT_TRUE(decodeFailsAt<ImportHistoryItem>(importJson.with({{"_creationTime", std::nullopt}}).text(), DecodeReason::MissingKey,
                                                 "_creationTime"));
    // The same number under creationTime, without the underscore, does not satisfy the required
    // key.
    EXPECT_TRUE(decodeFailsAt<ImportHistoryItem>(
        importJson.with({{"_creationTime", std::nullopt}, {"creationTime", "1709600000000"}}).text(), DecodeReason::MissingKey,
        "_creationTime"));
}

TEST(ImportRecordsTest, RollbackResultNeedsItsMessage)
{
    const auto result = decode<ImportRollbackResult>(R"({"deletedCount":118,"message":"Rolled back 118 transactions"})");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->deletedCount, 118.0);
    EXPECT_EQ(result->message, "Rolled back 118 transactions");
    EXPECT_EQ(encode(*result), R"({"deletedCount":118,"message":"Rolled back 118 transactions"})");
    EXPECT_TRUE(decodeFailsAt<ImportRollbackResult>(R"({"deletedCount":3})", DecodeReason::MissingKey, "message"));
}

TEST(BackendConnectionStateTest, EqualityAndLabels)
{
    using S = BackendConnectionState;
    // Equality covers the message as well as the kind of state, and a failure with an empty
    // message is still not idle.
    EXPECT_EQ(S::failed("timeout"), S::failed("timeout"));
    EXPECT_NE(S::failed("timeout"), S::failed("refused"));
    EXPECT_NE(S::failed(""), S::idle());
    EXPECT_EQ(S(), S::idle());
    EXPECT_NE(S::connecting(), S::connected());

    // The label of a failed state stays general whatever the message says; the text itself is
    // available through message().
    const std::pair<S, const char *> labels[] = {
        {S::idle(), "Idle"},
        {S::connecting(), "Connecting"},
        {S::connected(), "Connected"},
        {S::signedOut(), "Signed out"},
        {S::failed("server said no"), "Connection issue"},
    };
    for (const auto &[state, label] : labels)
        EXPECT_STREQ(state.label(), label);
    EXPECT_EQ(S::failed("server said no").message(), "server said no");
}

TEST(DefaultLocaleTest, CEnvironmentReadsAsUsEnglish)
{
    // The tests run in a C locale, which ICU reports as en_US_POSIX.
    EXPECT_EQ(defaultLocaleId(), "en_US");
}

// Turns a calendar date into midnight UTC and adds the time of day, so expected values do not
// depend on the local time zone.
system_clock::time_point utc(int y, unsigned m, unsigned d, int hours = 0, int minutes = 0)
{
    return sys_days(year(y) / month(m) / day(d)) + std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

TEST(DateKeyTest, FormatsAndParsesDayAndMonthKeys)
{
    // The test main pins TZ=UTC, the device time zone the keys follow.
    EXPECT_EQ(dayKeyFormatter().format(utc(2024, 3, 5, 23, 30)), "2024-03-05");
    // One minute before the year ends, so a zone even slightly ahead of UTC would already yield
    // 2025-01.
    EXPECT_EQ(monthKeyFormatter().format(utc(2024, 12, 31, 23, 59)), "2024-12");
    EXPECT_EQ(dayKeyFormatter().format(utc(1970, 1, 1)), "1970-01-01");
    EXPECT_EQ(dayKeyFormatter().parse("2024-02-29"), utc(2024, 2, 29));
    // A month key carries no day and parses to the first of the month at midnight.
    EXPECT_EQ(monthKeyFormatter().parse("2025-07"), utc(2025, 7, 1));

    // Parsing is strict: text after the date, other separators and impossible dates all fail.
    // 2023-02-29 is refused instead of rolling over to 1 March.
    for (const char *bad : {"", "2024-03-05x", "2024-13-01", "2023-02-29", "2024/03/05", "March 2024", "2024-03-05 10:00"}) {
        EXPECT_EQ(dayKeyFormatter().parse(bad), std::nullopt) << bad;
    }
    // A full day key is not accepted as a month key, although it starts with a valid one.
    for (const char *bad : {"2024-3x", "2024-00", "July 2025", "2024-03-05"}) {
        EXPECT_EQ(monthKeyFormatter().parse(bad), std::nullopt) << bad;
    }
}

TEST(DateKeyTest, KeysIgnoreTheUsersCalendarAndDigits)
{
    const icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("ar_SA@calendar=islamic;numbers=arab"), status);
    // Built while the Arabic locale is the default, because a formatter may take its calendar and
    // digits from the default locale when it is created. Formatting happens before the old locale
    // returns, too.
    const PosixDateFormatter dayKeys("yyyy-MM-dd");
    const std::string key = dayKeys.format(utc(2024, 3, 5, 12));
    icu::Locale::setDefault(previous, status);
    EXPECT_EQ(key, "2024-03-05");
}

} // namespace
