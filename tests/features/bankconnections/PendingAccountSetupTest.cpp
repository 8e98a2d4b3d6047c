// The pending setup of a bank link, decoded from the embedded backend's answer for the demo
// household's Harbor link (one account matched on its last digits, one matched by kind).
#include "features/ledgerkit/banksetup/records/PendingAccountSetup.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fenlark::bankconnections {
namespace {

using Pending = PendingAccountSetup;

// The checking account's mask 4821 equals the last4 of acc_chk, hence matchedOnLast4 true. The
// CD's 8812 differs from 0042, so acc_sav is offered only because both are Savings, and the flag
// is false. No officialName is given, which the first test relies on.
const std::string kHarbor =
    R"({"accounts":[)"
    R"({"externalAccountId":"hb-pending-checking","name":"HARBOR EVERYDAY CHECKING","type":"Checking","mask":"4821",)"
    R"("candidates":[{"accountId":"acc_chk","matchedOnLast4":true}]},)"
    R"({"externalAccountId":"hb-pending-cd","name":"HARBOR 12-MONTH CD","type":"Savings","mask":"8812",)"
    R"("candidates":[{"accountId":"acc_sav","matchedOnLast4":false}]}],)"
    R"("linkableAccounts":[)"
    R"({"accountId":"acc_chk","name":"Everyday Checking","type":"Checking","issuer":"Harbor Bank","last4":"4821"},)"
    R"({"accountId":"acc_sav","name":"Rainy Day","type":"Savings","issuer":"Harbor Bank","last4":"0042"}],)"
    R"("institutionName":"Harbor Bank"})";

TEST(PendingAccountSetupTest, DecodesTheBackendsAnswer)
{
    // There are two layers of optional: the outer one is empty when decoding fails, the inner one
    // when the backend answers null because nothing is pending. Both must hold a value before the
    // fields can be read.
    const auto setup = records::decode<std::optional<Pending>>(kHarbor);
    ASSERT_TRUE(setup && *setup);
    EXPECT_EQ((*setup)->institutionName, std::optional<records::Text>("Harbor Bank"));
    ASSERT_EQ((*setup)->accounts.size(), 2u);
    const auto &checking = (*setup)->accounts.front();
    EXPECT_EQ(checking.mask, std::optional<records::Text>("4821"));
    // The key is absent from the JSON, and that reads as no value, not as an error.
    EXPECT_EQ(checking.officialName, std::nullopt);
    EXPECT_EQ(checking.candidates, (std::vector<Pending::Candidate>{{"acc_chk", true}}));
    // The whole record is compared, so a field read from the wrong key would show. The text
    // "Savings" has become the enum value, and the trailing nullopt is an optional field that this
    // JSON leaves out.
    EXPECT_EQ((*setup)->linkableAccounts.back(),
              (Pending::LinkableAccount{"acc_sav", "Rainy Day", records::AccountType::Savings, "Harbor Bank", "0042", std::nullopt}));
}

TEST(PendingAccountSetupTest, NullMissingOptionalsAndBrokenRequiredFields)
{
    // Optional fields may be null or missing, but a required one may be neither: a null mask
    // passes while a null issuer fails the whole answer. The account type is lenient, since the
    // unknown "T" still decodes in the balance row. One broken candidate inside one account is
    // enough to refuse everything.
    const struct
    {
        const char *name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"null: nothing pending", "null", true},
        {"no institution, no mask, an official name", R"({"accounts":[{"externalAccountId":"x","name":"A","officialName":"A PLUS",)"
                                                      R"("mask":null,"type":"Checking","candidates":[]}],"linkableAccounts":[]})", true},
        {"a balance on a linkable account", R"({"accounts":[],"linkableAccounts":[{"accountId":"a","name":"A","type":"T",)"
                                            R"("issuer":"I","last4":"1","currentBalance":12.5}]})", true},
        {"a linkable account without last4", R"({"accounts":[],"linkableAccounts":[{"accountId":"a","name":"A","type":"T","issuer":"I"}]})", false},
        {"a null issuer", R"({"accounts":[],"linkableAccounts":[{"accountId":"a","name":"A","type":"T","issuer":null,"last4":"1"}]})", false},
        {"a candidate's match as text", R"({"accounts":[{"externalAccountId":"x","name":"A","type":"T",)"
                                        R"("candidates":[{"accountId":"a","matchedOnLast4":"yes"}]}],"linkableAccounts":[]})", false},
        {"no accounts", R"({"linkableAccounts":[]})", false},
    };
    // Only the outer optional is checked, so "null" counts as decoded even though the setup inside
    // it is empty.
    for (const auto &c : cases)
        EXPECT_EQ(records::decode<std::optional<Pending>>(c.json).has_value(), c.decodes) << c.name;
}

} // namespace
} // namespace fenlark::bankconnections
