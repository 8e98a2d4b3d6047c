#include "localbackend/store/Money.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <limits>

using namespace fenlark::localbackend;

namespace {

// What plain SQL over the stored rows makes of the amount: the audits' round(amount * 100).
double sqliteCents(double amount)
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT round(?1 * 100)", -1, &st, nullptr);
    sqlite3_bind_double(st, 1, amount);
    sqlite3_step(st);
    const double cents = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return cents;
}

} // namespace

// Every figure rounds to the cent one way, and that way is plain SQL's: half a cent (as the amount
// times 100 holds it) away from zero, either sign, up to amounts far past any household's.
TEST(Money, RoundsToTheCentAsPlainSqlDoes)
{
    const struct {
        const char *name;
        double amount;
        qint64 cents;
    } cases[] = {
        {"whole cents", 12.34, 1234},
        {"a sum off by a binary fraction", 0.1 + 0.2, 30},
        {"an exact half cent", 0.125, 13},
        {"an exact half cent, negative", -0.125, -13},
        {"half a cent", 0.005, 1},
        {"half a cent, negative", -0.005, -1},
        {"just under half a cent", 0.00499, 0},
        {"a half cent held below the half", 1.005, 100},
        {"a half cent whose hundredfold lands on the half", 2.675, 268},
        {"a division's third", 10.0 / 3.0, 333},
        {"a negative third", -10.0 / 3.0, -333},
        {"a tiny debit", -0.004, 0},
        {"zero", 0.0, 0},
        {"negative zero", -0.0, 0},
        {"a trillion and a half cent", 1e12 + 0.125, 100000000000013},
        {"minus a trillion and a half cent", -(1e12 + 0.125), -100000000000013},
        {"ninety trillion", 9e13, 9000000000000000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(centsOf(c.amount), c.cents) << c.name;
        EXPECT_EQ(double(centsOf(c.amount)), sqliteCents(c.amount)) << c.name;
        const double rounded = roundCents(c.amount);
        EXPECT_EQ(rounded, amountOf(c.cents)) << c.name;
        EXPECT_FALSE(rounded == 0 && std::signbit(rounded)) << c.name << ": negative zero reads \"-0\"";
    }
}

// An amount with no whole count of cents in 64 bits, or none at all, is no count of cents; rounding
// leaves it as it is for its writer to refuse.
TEST(Money, AnAmountWithoutWholeCentsCountsNone)
{
    for (const double amount : {1e17, -1e17, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(centsOf(amount), 0) << amount;
    EXPECT_EQ(roundCents(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(roundCents(std::nan(""))));
    EXPECT_EQ(roundCents(1e17), 1e17);
}
