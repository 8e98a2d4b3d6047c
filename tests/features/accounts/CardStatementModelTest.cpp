// The statement summary over the facade on a fake client, in both looks: subscribed only while
// open, values and failures of an earlier opening dropped, a failure and a null reply told apart
// by the detail card and not by the side panel's section, another account starting afresh.
#include "../../backend/facade/FacadeHarness.h"

#include "features/accounts/statement/page/CardStatementModel.h"

#include <gtest/gtest.h>

namespace fenlark::accounts {
namespace {

using backend::testing::FacadeHarness;
using Details = CardStatementModel::Details;
using Variant = CardStatementModel::Variant;
using realtime::ClientError;

const char *kStatementQuery = "cardStatements:getCardStatement";
// The pieces are joined without any space between them into one JSON object. It describes an
// available statement, for which the tests expect four rows.
const std::string kStatementJson = R"({"statementBalance":420.5,"statementDate":"2025-02-20","dueDate":"2025-03-17",)"
                               R"("minimumPayment":35,"postedPayments":0,"stale":false,"explanation":"From the issuer.",)"
                               R"("availability":"available","availabilityMessage":""})";

// A linked credit card that owes money: the current balance is negative, the provider's statement
// balance is the same sum as a positive figure. The latter is on the account itself, apart from
// anything the query returns.
records::BudgetAccount cardAccount(const char *id)
{
    records::BudgetAccount a;
    a.id = id;
    a.type = records::AccountType::CreditCard;
    a.syncProvider = "plaid";
    a.currentBalance = -420.5;
    a.providerStatementBalance = 420.5;
    return a;
}

struct StatementHarness
{
    // The clock lambda reads h.now at each call instead of copying it, so the model follows the
    // harness's time. It holds this, so a harness must stay where it was built.
    explicit StatementHarness(Variant variant)
        : model(variant, backend::callsOf(h.facade.get()), [this] { return h.now; })
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        model.setAccount(cardAccount("card-1"));
    }

    // Looks for a live query whose arguments contain the account's id, such as
    // "accountId":"card-1". This is how a test can tell that the right account is subscribed and
    // not merely some account.
    bool subscribed(const char *account = "card-1") const
    {
        return h.live(kStatementQuery, std::string(R"("accountId":")") + account + "\"").has_value();
    }
    // Needs an open card, as there is no live query to answer otherwise. The reply is delivered
    // before returning, so the model can be read straight after.
    void send(const std::string &json)
    {
        auto request = h.live(kStatementQuery);
        ASSERT_TRUE(request);
        request->send(json);
        h.deliver();
    }
    void failQuery()
    {
        auto request = h.live(kStatementQuery);
        ASSERT_TRUE(request);
        request->fail(ClientError::serverError("offline"));
        h.deliver();
    }

    // Must stay above the model: members are built in the order they are declared, and the model's
    // calls come from h.facade. In reverse, the model is gone before the facade.
    FacadeHarness h;
    CardStatementModel model;
};

TEST(CardStatementModel, SubscribesOnlyWhileOpen)
{
    for (const Variant variant : {Variant::DetailCard, Variant::PanelSection}) {
        SCOPED_TRACE(int(variant));
        StatementHarness d(variant);
        EXPECT_FALSE(d.subscribed());
        // A closed card already reads as loading, although nothing has been asked for yet.
        EXPECT_EQ(d.model.details(), Details::Loading);
        d.model.toggle();
        EXPECT_TRUE(d.model.isOpen());
        ASSERT_TRUE(d.subscribed());
        d.send(kStatementJson);
        EXPECT_EQ(d.model.details(), Details::Shown);
        EXPECT_EQ(d.model.rows().size(), 4);

        // A value still in flight when the card closes changes nothing.
        auto request = d.h.live(kStatementQuery);
        // The request was fetched on the line above because live() no longer finds it once the
        // card is closed.
        d.model.toggle();
        EXPECT_FALSE(d.subscribed());
        // The late value carries other fields than the first one, so taking it in would replace
        // the figures the card had.
        request->send(R"({"postedPayments":5,"estimatedRemaining":1,"stale":true,"explanation":"late",)"
                      R"("availability":"available","availabilityMessage":""})");
        d.h.deliver();
        EXPECT_EQ(d.model.rows().size(), 4);

        // Reopening shows the last figures at once and subscribes again.
        d.model.toggle();
        EXPECT_EQ(d.model.details(), Details::Shown);
        EXPECT_TRUE(d.subscribed());
        // Ends the subscription without going through toggle().
        d.model.stop();
        EXPECT_FALSE(d.subscribed());
    }
}

// Both looks get the same replies. After a statement, a failure leaves the detail card with its
// figures and no message, while the section turns to Unavailable and shows its message.
TEST(CardStatementModel, FailuresAndNullRepliesByLook)
{
    struct Case
    {
        const char *name;
        Variant variant;
        // Sends a good statement before the reply under test, so that there are figures to keep or
        // to drop.
        bool statementFirst;
        bool fails; // else a null reply
        Details details;
        const char *message;
    } cases[] = {
        {"card: a failure", Variant::DetailCard, false, true, Details::Failed,
         "Statement details are unavailable. Check your card issuer for the amount due."},
        {"card: a failure keeps the figures", Variant::DetailCard, true, true, Details::Shown, ""},
        {"card: no statement", Variant::DetailCard, false, false, Details::Unavailable,
         "Statement details aren't available for this account."},
        {"section: a failure", Variant::PanelSection, false, true, Details::Unavailable,
         "Statement details aren't available for this account."},
        {"section: a failure empties the figures", Variant::PanelSection, true, true, Details::Unavailable,
         "Statement details aren't available for this account."},
        {"section: no statement", Variant::PanelSection, true, false, Details::Unavailable,
         "Statement details aren't available for this account."},
    };
    for (const Case &c : cases) {
        StatementHarness d(c.variant);
        d.model.toggle();
        if (c.statementFirst)
            d.send(kStatementJson);
        // The text null is a successful reply that holds no statement, which takes a different
        // path from a query that fails.
        if (c.fails)
            d.failQuery();
        else
            d.send("null");
        EXPECT_EQ(d.model.details(), c.details) << c.name;
        EXPECT_EQ(d.model.detailsMessage().toStdString(), c.message) << c.name;
    }
}

TEST(CardStatementModel, AnotherAccountClosesAndForgets)
{
    StatementHarness d(Variant::DetailCard);
    d.model.toggle();
    d.send(kStatementJson);

    records::BudgetAccount other = cardAccount("card-2");
    // Takes away the figure stored on the account, so "Not available yet" below also proves that
    // nothing of card-1's 420.5 is left.
    other.providerStatementBalance.reset();
    // The id differs, which is what closes the card and drops its subscription; the same call with
    // an unchanged id, further down, does neither.
    d.model.setAccount(other);
    EXPECT_FALSE(d.model.isOpen());
    EXPECT_FALSE(d.subscribed("card-1"));
    EXPECT_EQ(d.model.details(), Details::Loading);
    EXPECT_EQ(d.model.amountText(), "Not available yet");
    EXPECT_EQ(d.model.accessibleName(), "Latest statement, Not available yet");

    d.model.toggle();
    EXPECT_TRUE(d.subscribed("card-2"));
    EXPECT_EQ(d.model.accessibleHint(), "Collapses statement details");

    // A new copy of the same account keeps the card as it is.
    other.currentBalance = 0;
    d.model.setAccount(other);
    EXPECT_TRUE(d.model.isOpen());
    EXPECT_TRUE(d.subscribed("card-2"));
}

} // namespace
} // namespace fenlark::accounts
