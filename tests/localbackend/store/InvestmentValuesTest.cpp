// The values kept per investment account and day: a quantity holds from the day the bank
// reported it, closes that arrive late or are corrected price the quantities of their own days,
// a position priced through a day of its own takes no close after it, and a position that goes
// takes its days with it.
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/InvestmentValues.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <vector>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHome = u"h"_s;

struct Day {
    const char *day;
    std::optional<qint64> a, b; // cents; none before the first price
};

void expectDays(const LocalDocumentStore &db, const std::vector<Day> &days)
{
    for (const Day &d : days) {
        EXPECT_EQ(InvestmentValues::valueOn(db, kHome, u"a"_s, QString::fromLatin1(d.day)), d.a) << "a on " << d.day;
        EXPECT_EQ(InvestmentValues::valueOn(db, kHome, u"b"_s, QString::fromLatin1(d.day)), d.b) << "b on " << d.day;
    }
}

TEST(InvestmentValues, EachDayIsWorthItsOwnQuantitiesAtItsOwnCloses)
{
    LocalDocumentStore db;
    QString traded, held;
    QString wednesday, thursday;
    const auto close = [&](const char *security, const char *day, double value) {
        return db.insert(kSecurityCloses, {{u"householdId"_s, kHome}, {u"securityId"_s, QString::fromLatin1(security)},
                                           {u"date"_s, QString::fromLatin1(day)}, {u"close"_s, value}});
    };
    ASSERT_TRUE(db.transact([&] {
        close("s", "2025-03-03", 10.0);
        close("s", "2025-03-04", 11.0);
        thursday = close("s", "2025-03-06", 12.0);
        close("s", "2025-03-07", 13.0);
        close("u", "2025-03-01", 2.0);
        close("u", "2025-03-07", 2.5);
        // Ten shares of s from Monday; three of u since before anything was known; one of s in
        // the other account that the bank priced up to Tuesday.
        traded = db.insert(kInvestmentHoldings, {{u"householdId"_s, kHome}, {u"accountId"_s, u"a"_s}, {u"securityId"_s, u"s"_s},
                                                 {u"quantity"_s, 10.0}, {u"asOf"_s, u"2025-03-03"_s}});
        held = db.insert(kInvestmentHoldings, {{u"householdId"_s, kHome}, {u"accountId"_s, u"a"_s}, {u"securityId"_s, u"u"_s}, {u"quantity"_s, 3.0}});
        db.insert(kInvestmentHoldings, {{u"householdId"_s, kHome}, {u"accountId"_s, u"b"_s}, {u"securityId"_s, u"s"_s},
                                        {u"quantity"_s, 1.0}, {u"asOf"_s, u"2025-03-01"_s}, {u"pricedThrough"_s, u"2025-03-04"_s}});
        return true;
    }).ts);
    // Fifteen shares from Thursday on; then Wednesday's close arrives, and Thursday's is put right.
    const auto heldFrom = [](const char *day, double quantity) {
        return QJsonArray{QJsonObject{{u"asOf"_s, QString::fromLatin1(day)}, {u"quantity"_s, quantity}}};
    };
    ASSERT_TRUE(db.transact([&] {
        return db.patch(kInvestmentHoldings, traded, {{u"quantity"_s, 15.0}, {u"asOf"_s, u"2025-03-06"_s}, {u"earlier"_s, heldFrom("2025-03-03", 10)}});
    }).ts);
    ASSERT_TRUE(db.transact([&] {
        wednesday = close("s", "2025-03-05", 11.5);
        return db.patch(kSecurityCloses, thursday, {{u"close"_s, 12.4}});
    }).ts);
    expectDays(db, {
                       {"2025-02-28", std::nullopt, std::nullopt},
                       {"2025-03-01", 600, std::nullopt},
                       {"2025-03-02", 600, std::nullopt},
                       {"2025-03-03", 10'600, 1'000},
                       {"2025-03-04", 11'600, 1'100},
                       {"2025-03-05", 12'100, 1'100}, // ten shares at the late close
                       {"2025-03-06", 19'200, 1'100}, // fifteen at the corrected one
                       {"2025-03-07", 20'250, 1'100},
                       {"2025-03-20", 20'250, 1'100},
                   });
    // The bank's quantities put right from an earlier day; a close that goes leaves the one
    // before it standing.
    ASSERT_TRUE(db.transact([&] {
        return db.patch(kInvestmentHoldings, traded, {{u"quantity"_s, 20.0}, {u"asOf"_s, u"2025-03-05"_s}, {u"earlier"_s, heldFrom("2025-03-03", 10)}})
            && db.remove(kSecurityCloses, wednesday);
    }).ts);
    const std::vector<Day> putRight{{"2025-03-04", 11'600, 1'100}, {"2025-03-05", 22'600, 1'100}, {"2025-03-06", 25'400, 1'100},
                                    {"2025-03-07", 26'750, 1'100}};
    expectDays(db, putRight);
    {
        // The documents alone make the same values, in whatever order they are loaded.
        LocalDocumentStore copy;
        QString error;
        ASSERT_TRUE(copy.loadJson(db.toJson(), &error)) << error.toStdString();
        expectDays(copy, putRight);
    }

    // A position that goes counts on none of its days; an account with none left has no history.
    ASSERT_TRUE(db.transact([&] { return db.remove(kInvestmentHoldings, traded); }).ts);
    expectDays(db, {{"2025-03-01", 600, std::nullopt}, {"2025-03-05", 600, 1'100}, {"2025-03-07", 750, 1'100}});
    ASSERT_TRUE(db.transact([&] { return db.remove(kInvestmentHoldings, held); }).ts);
    EXPECT_TRUE(InvestmentValues::read(db, kHome, u"a"_s, u"2025-12-31"_s).empty());
    EXPECT_EQ(InvestmentValues::read(db, kHome, u"b"_s, u"2025-12-31"_s).size(), 2u) << "Monday's and Tuesday's value alone";
}

// Every position worth a share of a cent rounds once, on its own.
TEST(InvestmentValues, EachPositionIsRoundedOnceAndAbsurdValuesCountNothing)
{
    struct Case {
        double quantity, close;
        qint64 cents;
    };
    for (const Case &c : {Case{1.0 / 3.0, 3.03, 101}, Case{-4, 12.5, -5000}, Case{1e300, 1e300, 0},
                          Case{std::nan(""), 1, 0}, Case{1e12, 100, 0}})
        EXPECT_EQ(InvestmentValues::positionCents(c.quantity, c.close), c.cents) << c.quantity << " × " << c.close;
}

} // namespace
