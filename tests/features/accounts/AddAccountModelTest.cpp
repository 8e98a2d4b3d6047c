// The add-account sheet's model over services in memory: what the chooser offers a read-only
// household and while a link starts, where each turn of the bank link leads (token, link sheet,
// exit, exchange and its status, the duplicate prompt and its second exchange), and the manual
// step's submission.
#include "FakeAddAccountServices.h"

#include "features/accounts/add/page/AddAccountModel.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::accounts::add_account_tests {
namespace {

using bankconnections::ExchangeResult;
using bankconnections::PlaidLinkExitDetails;
using bankconnections::PlaidLinkExitError;
using bankconnections::PlaidLinkSuccess;
using Exchange = AddAccountServices::Exchange;
using testing::FakeAddAccountServices;

// Joins one model to its services in memory. The services store the callbacks they are handed, so
// a test decides when a token, an exchange or a write is answered. The clock is fixed at 10
// February 2026, which keeps date defaults independent of the day the tests run.
struct Sheet
{
    Sheet() { model = std::make_unique<AddAccountModel>(services, [] { return QDate(2026, 2, 10); }); }

    // Starts a link and hands over a token: the link sheet is up.
    void openLink(const char *token = "link-sandbox-1")
    {
        // The fetch has to be recorded before it can be answered. The assertion ends only this
        // helper when it fails, not the calling test, but it keeps back() from being used on an
        // empty list.
        model->startBankLink();
        ASSERT_FALSE(services.tokenCalls.empty());
        services.tokenCalls.back()(std::string(token));
    }
    // The cast yields null when no link sheet is up, so call this only after a link has been
    // opened.
    bankconnections::PlaidLinkBridge *bridge() const { return qobject_cast<bankconnections::PlaidLinkBridge *>(model->linkBridge()); }
    void answerExchange(Exchange outcome)
    {
        // The newest exchange is the one answered, so after connectAnyway the outcome goes to the
        // second request and not to the first one, which already has its answer.
        ASSERT_FALSE(services.exchanges.empty());
        services.exchanges.back().done(std::move(outcome));
    }

    // Declared before the model because members are destroyed in reverse order: the model works on
    // these services and has to go first.
    FakeAddAccountServices services;
    std::unique_ptr<AddAccountModel> model;
};

// A fixed link result. Since two calls with the same name compare equal, a test can check what an
// exchange carried by calling this again.
PlaidLinkSuccess success(std::optional<std::string> institution = "First Platypus Bank")
{
    return {"public-sandbox-7", std::string("ins_109508"), std::move(institution)};
}

// An exit without a code carries no error at all, which stands for a person closing the sheet. The
// institution and request id are filled in either way, so the code alone separates a plain close
// from a failure.
PlaidLinkExitDetails exitWith(std::optional<std::string> code, std::optional<std::string> institution = "First Platypus Bank")
{
    PlaidLinkExitDetails details;
    if (code)
        details.input.error = PlaidLinkExitError{std::string("ITEM_ERROR"), code, std::nullopt};
    details.input.institutionName = institution ? std::optional<records::Text>(*institution) : std::nullopt;
    details.requestId = "req-1";
    return details;
}

// Walks through all four combinations of read-only and starting. The bank card is available only
// when both are false, while the manual step opens in each case.
TEST(AddAccountModel, AReadOnlyHouseholdOrAStartingLinkHoldsTheBankCardButNeverTheManualStep)
{
    struct Case
    {
        bool readOnly;
        bool starting;
        bool canStart;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "read-only " << c.readOnly << ", starting " << c.starting);
        Sheet s;
        s.model->setReadOnly(c.readOnly);
        // A read-only model refuses to start a link, so the case with both flags has to start
        // while writable and turn read-only afterwards. Setting read-only first would leave
        // isStartingLink false.
        if (c.starting) {
            s.model->setReadOnly(false);
            s.model->startBankLink();
            s.model->setReadOnly(c.readOnly);
        }
        EXPECT_EQ(s.model->isStartingLink(), c.starting);
        EXPECT_EQ(s.model->canStartBankLink(), c.canStart);
        // Counting before the tap separates a refused start from an earlier one. With a link
        // already starting the count is 1 and has to stay 1; in the free case it goes from 0 to 1.
        const std::size_t fetches = s.services.tokenCalls.size();
        s.model->startBankLink();
        EXPECT_EQ(s.services.tokenCalls.size(), fetches + (c.canStart ? 1 : 0));
        s.model->showManualStep();
        EXPECT_EQ(s.model->step(), AddAccountModel::Step::Manual);
    }
    // Here the flag is set on the services before the model exists and setReadOnly is not called,
    // so the constructor itself has to read it.
    FakeAddAccountServices readOnly;
    readOnly.readOnly = true;
    EXPECT_TRUE(AddAccountModel(readOnly).isReadOnly()) << "the access at opening counts";
}

// One row per way a bank link can go, from the card's tap to where the sheet ends up.
TEST(AddAccountModel, EachTurnOfTheBankLinkLeadsWhereItsOutcomeSays)
{
    // The defaults describe a sheet where nothing came of the link, so a row names only what
    // differs. Everything left out is still checked: a row without closes also demands that the
    // sheet was not closed.
    struct Expect
    {
        const char *error = "";
        const char *noticeTitle = ""; // "" for no notice
        bool offersManual = false;
        int reports = 0;
        int exchanges = 0;
        const char *setupItem = "";
        int closes = 0;
        int announced = 0;
        bool prompt = false;
    };
    struct Case
    {
        const char *name;
        std::function<void(Sheet &)> drive;
        Expect expect;
    };
    // A row drives the model through its callbacks in the order the real turns would come: token,
    // link result, exchange outcome. Answering an exchange before handleLinkSuccess would find
    // none recorded.
    const Case cases[] = {
        {"token refused", [](Sheet &s) { s.model->startBankLink(); s.services.tokenCalls.back()(std::nullopt); },
         {.error = "Couldn't start bank connection. Please try again."}},
        {"no link sheet here", [](Sheet &s) { s.services.makesSheets = false; s.openLink(); },
         {.error = "Couldn't start bank connection. Please try again."}},
        {"unsupported bank", [](Sheet &s) { s.openLink(); s.model->handleLinkExit(exitWith("INSTITUTION_NOT_SUPPORTED")); },
         {.noticeTitle = "This bank can't be connected yet", .offersManual = true, .reports = 1}},
        {"wrong password", [](Sheet &s) { s.openLink(); s.model->handleLinkExit(exitWith("INVALID_CREDENTIALS")); },
         {.noticeTitle = "Sign-in didn't work", .reports = 1}},
        {"closed by the person", [](Sheet &s) { s.openLink(); s.model->handleLinkExit(exitWith(std::nullopt)); }, {.reports = 1}},
        {"sheet dismissed", [](Sheet &s) { s.openLink(); s.model->dismissLinkSheet(); }, {}},
        {"needs review", [](Sheet &s) {
             // A needs_review status keeps the add-account sheet open with a setup sheet for the
             // item. Nothing is announced and nothing closes until that setup sheet reports that
             // it is closed.
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({ExchangeResult{"item-1", "needs_review"}, std::nullopt});
             EXPECT_NE(s.model->setupSheet(), nullptr);
         },
         {.exchanges = 1, .setupItem = "item-1"}},
        {"needs review, then set up", [](Sheet &s) {
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({ExchangeResult{"item-1", "needs_review"}, std::nullopt});
             // Guards the back() on the next line. A failure leaves only this lambda, and the
             // checks after it still run and report the missing close.
             ASSERT_EQ(s.services.setupSheets.size(), 1u);
             s.services.setupSheets.back().closed(); // finished or left for later
         },
         {.exchanges = 1, .closes = 1}},
        {"linked", [](Sheet &s) {
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({ExchangeResult{"item-2", "linked"}, std::nullopt});
         },
         {.exchanges = 1, .closes = 1, .announced = 1}},
        {"another status", [](Sheet &s) {
             // The status is compared with its case: "Linked" is not "linked", so the sheet closes
             // as for an unknown status but no announcement is made.
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({ExchangeResult{"item-3", "Linked"}, std::nullopt});
         },
         {.exchanges = 1, .closes = 1}},
        {"exchange failed", [](Sheet &s) {
             s.openLink();
             s.model->handleLinkSuccess(success());
             // An empty outcome has neither a result nor the name of a duplicate bank, and that is
             // what counts as a failed exchange.
             s.answerExchange({});
         },
         {.error = "We couldn't finish linking your bank. Please try again.", .exchanges = 1}},
        {"duplicate", [](Sheet &s) {
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({std::nullopt, std::string("First Platypus Bank")});
         },
         {.exchanges = 1, .prompt = true}},
        {"duplicate, connected anyway", [](Sheet &s) {
             // The second exchange is started by connectAnyway alone, without another token or
             // link sheet. That is why two exchanges are expected although the link was opened
             // once.
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({std::nullopt, std::string("First Platypus Bank")});
             s.model->connectAnyway();
             s.answerExchange({ExchangeResult{"item-4", "linked"}, std::nullopt});
         },
         {.exchanges = 2, .closes = 1, .announced = 1}},
        {"duplicate, again refused", [](Sheet &s) {
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({std::nullopt, std::string("First Platypus Bank")});
             s.model->connectAnyway();
             s.answerExchange({});
         },
         {.error = "We couldn't finish linking your bank. Please try again.", .exchanges = 2}},
        {"duplicate, cancelled", [](Sheet &s) {
             // Cancelling the prompt sends nothing more: the count stays at the one exchange that
             // found the duplicate, and the sheet stays open without an error.
             s.openLink();
             s.model->handleLinkSuccess(success());
             s.answerExchange({std::nullopt, std::string("First Platypus Bank")});
             s.model->dismissDuplicatePrompt();
         },
         {.exchanges = 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own sheet, so the counts of reports, exchanges and closes start at
        // zero and can be compared as totals.
        Sheet s;
        c.drive(s);
        const Expect &e = c.expect;
        EXPECT_EQ(s.model->linkBridge(), nullptr) << "no sheet stays up";
        EXPECT_FALSE(s.model->isStartingLink());
        EXPECT_EQ(s.model->errorMessage(), QString::fromUtf8(e.error));
        // An empty title in the row means that no notice is expected, and the title itself is then
        // expected to be empty too.
        EXPECT_EQ(s.model->hasLinkExit(), *e.noticeTitle != '\0');
        EXPECT_EQ(s.model->linkExitTitle(), QString::fromUtf8(e.noticeTitle));
        EXPECT_EQ(s.model->linkExitOffersManual(), e.offersManual);
        EXPECT_EQ(int(s.services.reports.size()), e.reports);
        EXPECT_EQ(int(s.services.exchanges.size()), e.exchanges);
        EXPECT_EQ(s.model->setupItemId(), QString::fromUtf8(e.setupItem));
        EXPECT_EQ(s.services.closes, e.closes);
        EXPECT_EQ(int(s.services.announced.size()), e.announced);
        EXPECT_EQ(s.model->hasDuplicatePrompt(), e.prompt);
        EXPECT_EQ(s.model->step(), AddAccountModel::Step::Choose);
    }
}

// Follows one link result from the bridge into two exchanges. Both carry an equal result, and only
// the duplicate flag changes from false to true.
TEST(AddAccountModel, ExchangesCarryTheLinkResultAndConnectAnywaySendsTheSameTokenWithTheFlag)
{
    Sheet s;
    s.openLink("link-sandbox-9");
    EXPECT_EQ(s.services.bridgeTokens, std::vector<std::string>{"link-sandbox-9"});
    // The sheet's own outcome reaches the model through its bridge.
    s.bridge()->post(QVariantMap{{QStringLiteral("event"), QStringLiteral("success")},
                                 {QStringLiteral("publicToken"), QStringLiteral("public-sandbox-7")},
                                 {QStringLiteral("institutionId"), QStringLiteral("ins_109508")},
                                 {QStringLiteral("institutionName"), QStringLiteral("First Platypus Bank")}});
    EXPECT_EQ(s.model->linkBridge(), nullptr);
    ASSERT_EQ(s.services.exchanges.size(), 1u);
    // Compares the whole result, so a field lost between the posted event map and the exchange
    // shows up here.
    EXPECT_EQ(s.services.exchanges[0].success, success());
    EXPECT_FALSE(s.services.exchanges[0].allowDuplicateInstitution);
    s.answerExchange({std::nullopt, std::string("First Platypus Bank")});
    EXPECT_EQ(s.model->duplicateMessage(),
              QStringLiteral("First Platypus Bank is already connected. Connect it again only if you have a second login "
                             "there, like a separate business account."));
    // The prompt's sheet closes before it runs its action.
    s.model->dismissDuplicatePrompt();
    EXPECT_FALSE(s.model->hasDuplicatePrompt());
    // The prompt is already gone at this point, so dismissing it must not drop the pending link
    // result. If it did, there would be nothing left to send and no second exchange.
    s.model->connectAnyway();
    ASSERT_EQ(s.services.exchanges.size(), 2u);
    EXPECT_EQ(s.services.exchanges[1].success, success());
    EXPECT_TRUE(s.services.exchanges[1].allowDuplicateInstitution);
    s.answerExchange({ExchangeResult{"item-4", "linked"}, std::nullopt});
    ASSERT_EQ(s.services.announced.size(), 1u);
    EXPECT_EQ(s.services.announced[0], (bankconnections::BackfillSession{QStringLiteral("item-4"), QStringLiteral("First Platypus Bank"), false}));

    // A result without the bank's name gives a setup and an announcement without one.
    Sheet unnamed;
    unnamed.openLink();
    unnamed.model->handleLinkSuccess(success(std::nullopt));
    unnamed.answerExchange({ExchangeResult{"item-5", "needs_review"}, std::nullopt});
    EXPECT_EQ(unnamed.model->setupInstitutionName(), std::nullopt);
    // The same sheet takes another link while the setup for item-5 has not been closed. The single
    // announcement expected below belongs to item-6, as a result that needs review makes none.
    unnamed.openLink();
    unnamed.model->handleLinkSuccess(success(std::nullopt));
    unnamed.answerExchange({ExchangeResult{"item-6", "linked"}, std::nullopt});
    ASSERT_EQ(unnamed.services.announced.size(), 1u);
    EXPECT_EQ(unnamed.services.announced[0].institutionName, std::nullopt);
}

// Notice and error line come from different failures and must not outlive the attempt they belong
// to, so both are looked at after each new start.
TEST(AddAccountModel, EveryStartClearsTheOldNoticeAndErrorAndTheManualStepClearsBoth)
{
    Sheet s;
    s.openLink();
    s.model->handleLinkExit(exitWith("INSTITUTION_NOT_SUPPORTED"));
    ASSERT_TRUE(s.model->hasLinkExit());
    // A failed fetch replaces the notice with its error line.
    s.model->startBankLink();
    EXPECT_FALSE(s.model->hasLinkExit());
    EXPECT_TRUE(s.model->isStartingLink());
    // This answers the second fetch. The first was used up by openLink, which is why back() and
    // not the first entry is called.
    s.services.tokenCalls.back()(std::nullopt);
    EXPECT_FALSE(s.model->errorMessage().isEmpty());
    // A new attempt closed without an error leaves neither.
    s.openLink();
    EXPECT_TRUE(s.model->errorMessage().isEmpty());
    s.model->handleLinkExit(exitWith(std::nullopt));
    EXPECT_FALSE(s.model->hasLinkExit());

    s.openLink();
    // A code the model has no wording for still gives a notice, with a general title instead of
    // silence.
    s.model->handleLinkExit(exitWith("SOMETHING_ODD"));
    EXPECT_EQ(s.model->linkExitTitle(), QStringLiteral("Couldn't connect that bank"));
    s.model->showManualStep();
    EXPECT_FALSE(s.model->hasLinkExit());
    EXPECT_TRUE(s.model->errorMessage().isEmpty());

    // A token that arrives after the manual step opened still opens the link sheet.
    Sheet late;
    // Opening the manual step does not cancel the fetch in flight, so its callback is still live
    // when the token comes.
    late.model->startBankLink();
    late.model->showManualStep();
    late.services.tokenCalls.back()(std::string("link-late"));
    EXPECT_NE(late.model->linkBridge(), nullptr);
}

// Takes one form through a refused, a failed and a successful submission. The form is locked from
// the submission until the write is answered.
TEST(AddAccountModel, ASubmissionSendsTheFormOnceClosesOnSuccessAndKeepsEverythingOnFailure)
{
    Sheet s;
    s.model->showManualStep();
    // The reference is taken once and used through the failure and the retry, so the model has to
    // keep the same form object throughout.
    ManualAccountForm &form = *s.model->form();
    s.model->submit();
    EXPECT_TRUE(s.services.writes.empty()) << "not without a name";
    form.setName(QStringLiteral("Travel Card"));
    form.chooseType(QStringLiteral("creditCard"));
    form.setAmount(QVariant(250.0));
    s.model->submit();
    ASSERT_EQ(s.services.writes.size(), 1u);
    EXPECT_TRUE(s.model->isSaving());
    EXPECT_TRUE(form.isDisabled());
    // While the first write is unanswered, a second submit adds no write and the form ignores the
    // new name, so what is shown stays what was sent.
    s.model->submit();
    form.setName(QStringLiteral("Other"));
    EXPECT_EQ(s.services.writes.size(), 1u) << "one submission at a time";
    EXPECT_EQ(form.name(), QStringLiteral("Travel Card"));
    // The 250 typed as owed on a card leaves as -250. The search looks at this one argument only,
    // and the form below still holds 250.
    EXPECT_NE(s.services.writes[0].args.find(R"("openingBalance":-250)"), std::string::npos);

    // A text passed to done is an error to show; nullopt means the write succeeded. On an error
    // the form unlocks with its values kept, so the person can send it again.
    s.services.writes[0].done(QStringLiteral("An account name has 1 to 100 characters."));
    EXPECT_FALSE(s.model->isSaving());
    EXPECT_FALSE(form.isDisabled());
    EXPECT_EQ(s.model->errorMessage(), QStringLiteral("An account name has 1 to 100 characters."));
    EXPECT_EQ(form.name(), QStringLiteral("Travel Card"));
    EXPECT_EQ(form.amountValue(), QVariant(250.0));
    EXPECT_EQ(s.services.closes, 0);

    // The retry works without touching the form, which shows that the failure left it complete
    // enough to submit.
    s.model->submit();
    EXPECT_TRUE(s.model->errorMessage().isEmpty()) << "a new submission clears the old error";
    ASSERT_EQ(s.services.writes.size(), 2u);
    s.services.writes[1].done(std::nullopt);
    EXPECT_EQ(s.services.closes, 1);
    EXPECT_FALSE(s.model->isSaving());
}

} // namespace
} // namespace fenlark::accounts::add_account_tests
