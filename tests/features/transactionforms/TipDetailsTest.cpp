// The tip section: which amounts may be confirmed, its texts, and what it sends and reloads.
#include "features/transactionforms/editor/page/TipDetailsModel.h"

#include "../../backend/facade/StoreHarness.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;

// The parser takes the whole text as a number and does not trim it. Exponents are allowed, so
// "1e1" is accepted.
TEST(TipDetails, OnlyFinitePositivePlainNumbersMayBeConfirmed)
{
    for (const char *accepted : {"5", "5.25", "1e1", "0.01"})
        EXPECT_TRUE(parseTipAmount(QString::fromLatin1(accepted))) << accepted;
    // These fail for different reasons: "0" and "-2" are not positive, "1e400" is too large for a
    // double, "0x1p3" is hexadecimal, and "$5" and "1,000" carry a currency sign and a group
    // separator.
    for (const char *refused : {"", "abc", "0", "-2", " 5", "5 ", "inf", "nan", "1e400", "0x1p3", "$5", "1,000"})
        EXPECT_FALSE(parseTipAmount(QString::fromLatin1(refused))) << refused;
}

TEST(TipDetails, LoadsConfirmsAndRemoves)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    StoreHarness s;
    TipDetailsModel tip(s.h.facade.get(), "t1");
    tip.load();
    // A null answer means that no tip is stored, which is a successful load and not an error.
    s.h.answer("transactionTips:get", "null");
    EXPECT_EQ(tip.summary(), QStringLiteral("Add tip details"));
    tip.toggle();
    EXPECT_TRUE(tip.expanded());
    EXPECT_EQ(tip.amountText(), QString());
    EXPECT_TRUE(tip.hint().startsWith(QStringLiteral("Enter the tip from your receipt.")));
    EXPECT_FALSE(tip.canConfirm());

    tip.setAmountText(QStringLiteral("12.5"));
    ASSERT_TRUE(tip.canConfirm());
    // Until the reply arrives the model is busy and `canConfirm` stays false, even though the
    // amount is still valid.
    tip.confirm();
    EXPECT_TRUE(tip.busy());
    EXPECT_FALSE(tip.canConfirm());
    ASSERT_TRUE(s.h.call("transactionTips:set"));
    EXPECT_EQ(s.h.call("transactionTips:set")->args, R"({"transactionId":"t1","amount":12.5})");
    // The server's message is replaced by a fixed text.
    s.refuse("transactionTips:set", "Uncaught Error: tip above the charge");
    EXPECT_EQ(tip.error(), QStringLiteral("Could not save tip. Check the amount and try again."));
    EXPECT_TRUE(tip.expanded()) << "the text stays to be corrected";
    EXPECT_EQ(tip.amountText(), QStringLiteral("12.5"));

    tip.confirm();
    s.reply("transactionTips:set", "null");
    // After a successful save the model reads the tip again and shows that answer: 12.5 was sent,
    // but the summary and the field both show the reloaded 4.5, as $4.50 and 4.50.
    s.h.answer("transactionTips:get", R"({"amount":4.5,"status":"estimated","total":42})");
    EXPECT_FALSE(tip.expanded());
    EXPECT_FALSE(tip.busy());
    EXPECT_EQ(tip.summary(), QStringLiteral("Estimated tip $4.50 · included in total"));
    tip.toggle();
    EXPECT_EQ(tip.amountText(), QStringLiteral("4.50"));
    EXPECT_TRUE(tip.hint().startsWith(QStringLiteral("The final restaurant charge")));

    // Removing uses the same call as saving, with null as the amount.
    tip.remove();
    EXPECT_EQ(s.h.call("transactionTips:set")->args, R"({"transactionId":"t1","amount":null})");
}

// The reply has a usable amount and status, but without `total` it is rejected as a whole, so no
// partial tip is kept.
TEST(TipDetails, AReplyWithoutItsTotalIsAFailedLoad)
{
    StoreHarness s;
    TipDetailsModel tip(s.h.facade.get(), "t1");
    tip.load();
    s.h.answer("transactionTips:get", R"({"amount":3,"status":"confirmed"})");
    EXPECT_EQ(tip.error(), QStringLiteral("Could not load tip details."));
    EXPECT_FALSE(tip.hasTip());
}

} // namespace
} // namespace fenlark::transactionforms
