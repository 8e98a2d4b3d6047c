// The open investment questions, decoded from the embedded backend's answer: the institution and
// last digits are left out when the account has none.
#include "features/accounts/exports/InvestmentAccountQuestion.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace fenlark::investments {
namespace {

TEST(InvestmentAccountQuestionTest, DecodesTheBackendsList)
{
    const auto questions = records::decode<std::vector<InvestmentAccountQuestion>>(
        R"([{"accountId":"acc_cm","name":"Cash Management","institution":"Harbor Bank","last4":"7310"},)"
        R"({"accountId":"acc_x","name":"Sweep"}])");
    ASSERT_TRUE(questions);
    EXPECT_EQ(*questions, (std::vector<InvestmentAccountQuestion>{{"acc_cm", "Cash Management", "Harbor Bank", "7310"},
                                                                  {"acc_x", "Sweep", std::nullopt, std::nullopt}}));
    EXPECT_FALSE(records::decode<std::vector<InvestmentAccountQuestion>>(R"([{"name":"Sweep"}])"));
    EXPECT_FALSE(records::decode<std::vector<InvestmentAccountQuestion>>(R"([{"accountId":"a","name":"S","last4":4}])"));
}

} // namespace
} // namespace fenlark::investments
