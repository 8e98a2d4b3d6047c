// The bank setup panel over the facade on a fake client: loading, the first-match defaults, the
// cards' triggers, the open picker's options and search, what Finish sends, and how the panel
// ends: a finish (announcing the link's history import), a link with nothing pending, or a failed
// finish that keeps every choice; and the accounts' writes, which a viewer's gate refuses unsent.
#include "../../backend/facade/FacadeHarness.h"

#include "features/accounts/setup/page/AccountSetupPanelModel.h"
#include "backend/facade/LedgerCalls.h"
#include "features/accounts/store/AccountLedgerWrites.h"
#include "features/accounts/store/AccountWrites.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "platform/listmodel/KeyedListModel.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::accounts {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using State = AccountSetupPanelModel::State;
using RowKind = bankconnections::BankAccountLinkPickerModel::RowKind;
using bankconnections::BackfillSession;

// Watched through h.live as a subscription that can answer again and again, while kFinalize below
// is looked up through h.call as a write that is answered once.
const char *kSetupQuery = "plaid:getPendingAccountSetup";
const char *kFinalize = "plaid:finalizeAccountSetup";

// Two bank accounts whose first last-four match is the same card; the savings account has a
// suggestion that is not a last-four match.
const std::string kSetup = R"({"institutionName":"Harbor Bank","accounts":[)"
                           R"({"externalAccountId":"ext-a","name":"Cashback","mask":"4821","type":"Credit Card",)"
                           R"("candidates":[{"accountId":"card","matchedOnLast4":true}]},)"
                           R"({"externalAccountId":"ext-b","name":"Second card","type":"Credit Card",)"
                           R"("candidates":[{"accountId":"card","matchedOnLast4":true}]},)"
                           R"({"externalAccountId":"ext-c","name":"Rainy Day","type":"Savings",)"
                           R"("candidates":[{"accountId":"sav","matchedOnLast4":false}]}],)"
                           R"("linkableAccounts":[)"
                           R"({"accountId":"card","name":"Cashback Card","type":"Credit Card","issuer":"Summit","last4":"4821"},)"
                           R"({"accountId":"sav","name":"Rainy Day Savings","type":"Savings","issuer":"Harbor Bank","last4":"0042"},)"
                           R"({"accountId":"chk","name":"Everyday","type":"Checking","issuer":"Harbor Bank","last4":"7310"}]})";

struct SetupHarness
{
    SetupHarness()
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        model.setItemId(QStringLiteral("item-1"));
        model.setAnnouncements(&announcements);
        // The slot has no context object, so it stays connected until announcements is destroyed.
        // It copies each session into heard, which lets a test compare the whole list at once,
        // including that it is empty.
        QObject::connect(&announcements, &bankconnections::BackfillAnnouncements::started,
                         [this](const BackfillSession &session) { heard.push_back(session); });
    }

    // Plays the backend's answer to the setup query and delivers it, so the model has taken it in
    // when this returns. The subscription stays open, so a second send acts as a later update of
    // the same setup. The ASSERT leaves only this helper: with no live query for item-1 the
    // failure is recorded and the calling test goes on.
    void send(const std::string &json)
    {
        auto request = h.live(kSetupQuery, R"("itemId":"item-1")");
        ASSERT_TRUE(request);
        request->send(json);
        h.deliver();
    }
    QVariant card(int row, const char *role) const { return model.cards()->value(row, role); }
    // "kind:title" per option row of the open picker.
    std::vector<std::string> options() const
    {
        // Needs an open picker, because picker() is null while the panel shows none. Headers and
        // the nothing-found row are rows too, so indexes into the result count them.
        std::vector<std::string> out;
        const listmodel::KeyedListModel *rows = model.picker()->options();
        // The markers are appended in a fixed order, taken before chosen, and the strings the
        // tests expect have to follow it.
        for (int i = 0; i < rows->count(); ++i)
            out.push_back(std::to_string(rows->value(i, "kind").toInt()) + ":" + rows->value(i, "title").toString().toStdString()
                          + (rows->value(i, "isDisabled").toBool() ? " (taken)" : "")
                          + (rows->value(i, "isSelected").toBool() ? " (chosen)" : ""));
        return out;
    }

    FacadeHarness h;
    bankconnections::BackfillAnnouncements announcements;
    std::vector<BackfillSession> heard; // what a listener of the announcements got
    AccountSetupPanelModel model{backend::callsOf(h.facade.get())};
    QAbstractItemModelTester cardsTester{model.cards()};
};

// Builds an expected row in the format of options(). The markers are not added here, so a caller
// writes " (taken)" or " (chosen)" into the title itself.
std::string row(RowKind kind, const std::string &title) { return std::to_string(int(kind)) + ":" + title; }

// Both ext-a and ext-b name "card" as a last-four match. The bank accounts are taken in order, so
// ext-a gets the card and ext-b falls back to a new account. The suggestion for ext-c did not
// match on the last four, so it is offered but not preselected.
TEST(AccountSetupPanelModel, LoadsAndDefaultsToTheFirstFreeMatch)
{
    SetupHarness d;
    EXPECT_EQ(d.model.state(), State::Loading);
    EXPECT_EQ(d.model.title(), "Set up bank accounts");
    // Before the setup arrives there is nothing to decide on, so finishing is blocked and the
    // title has no bank name yet.
    EXPECT_FALSE(d.model.canFinish());

    d.send(kSetup);
    EXPECT_EQ(d.model.state(), State::Ready);
    EXPECT_EQ(d.model.title(), "Set up Harbor Bank accounts");
    EXPECT_TRUE(d.model.canFinish());
    ASSERT_EQ(d.model.cards()->count(), 3);
    // One entry per card, in the order the bank accounts were sent. A mask is added to the name,
    // as in "Cashback" with 4821 becoming "Cashback ••4821", and an account without one shows its
    // plain name. The second card keeps showsMatch although its match went to the first: the flag
    // tells of a last-four candidate, not of the choice made.
    struct Expected
    {
        const char *title;
        bool match;
        const char *icon;
        const char *trigger;
        const char *subtitle;
    } expected[] = {
        {"Cashback ••4821", true, "credit-card", "Link to Cashback Card", "Credit Card · Summit #4821 · history kept"},
        {"Second card", true, "plus", "Create a new account", "Imports the bank's transaction history"},
        {"Rainy Day", false, "plus", "Create a new account", "Imports the bank's transaction history"},
    };
    // QString reads the plain literals as UTF-8, which is what lets the bullets and middle dots in
    // the table compare equal.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.card(i, "title").toString(), expected[i].title);
        EXPECT_EQ(d.card(i, "showsMatch").toBool(), expected[i].match) << i;
        EXPECT_EQ(d.card(i, "triggerIcon").toString(), expected[i].icon) << i;
        EXPECT_EQ(d.card(i, "triggerTitle").toString(), expected[i].trigger) << i;
        EXPECT_EQ(d.card(i, "triggerSubtitle").toString(), expected[i].subtitle) << i;
    }

    // A later value keeps the choices made.
    d.model.togglePicker("ext-c");
    // Everyday is not among the suggestions for ext-c, so this choice differs from anything the
    // defaults would give.
    d.model.picker()->choose("chk");
    // The same setup again: if the defaults were worked out afresh, ext-c would fall back to
    // creating a new account and lose chk.
    d.send(kSetup);
    EXPECT_EQ(d.model.selections().at("ext-c"), "chk");
    EXPECT_EQ(d.card(2, "triggerTitle").toString(), "Link to Everyday");
}

TEST(AccountSetupPanelModel, OnePickerOpenWithItsOptions)
{
    SetupHarness d;
    d.send(kSetup);
    EXPECT_EQ(d.model.picker(), nullptr);
    d.model.togglePicker("ext-a");
    // Opening the second picker closes the first, so picker() now belongs to ext-b and the options
    // below are judged from its side.
    d.model.togglePicker("ext-b");
    ASSERT_NE(d.model.picker(), nullptr);
    EXPECT_FALSE(d.model.cards()->value(0, "isOpen").toBool());
    EXPECT_TRUE(d.model.cards()->value(1, "isOpen").toBool());
    QAbstractItemModelTester tester(d.model.picker()->options());

    // The create row comes first, then the suggestions, then the remaining accounts in the order
    // the backend listed them. The card is suggested to ext-b but held by ext-a, so it stays
    // visible and disabled, and it is not repeated under the other accounts.
    EXPECT_EQ(d.options(), (std::vector<std::string>{
                               row(RowKind::Create, "Create a new account (chosen)"),
                               row(RowKind::Header, "Suggested matches"),
                               row(RowKind::Account, "Cashback Card (taken)"),
                               row(RowKind::Header, "Other existing accounts"),
                               row(RowKind::Account, "Rainy Day Savings"),
                               row(RowKind::Account, "Everyday"),
                           }));
    // Row 2 is the Cashback Card: the create row is 0 and the first header is 1.
    EXPECT_EQ(d.model.picker()->options()->value(2, "subtitle").toString(), "Already linked to another bank account above");
    // A taken account is refused in choose() itself, not just greyed out in the list. The refusal
    // also leaves the picker open, and the searches below go on with it.
    d.model.picker()->choose("card");
    EXPECT_EQ(d.model.selections().at("ext-b"), "__create_new__") << "a taken account cannot be chosen";

    // Blank text counts as no search. Otherwise case is ignored and a part is enough: "harbor"
    // finds two accounts by their issuer, "731" finds Everyday by its last four 7310, and "NEW"
    // finds the create row by its title. A section's header goes with its last row, and a search
    // without hits leaves one row saying so.
    struct Search
    {
        const char *text;
        std::vector<std::string> rows;
    } searches[] = {
        {" \t", {row(RowKind::Create, "Create a new account (chosen)"), row(RowKind::Header, "Suggested matches"),
                 row(RowKind::Account, "Cashback Card (taken)"), row(RowKind::Header, "Other existing accounts"),
                 row(RowKind::Account, "Rainy Day Savings"), row(RowKind::Account, "Everyday")}},
        {"NEW", {row(RowKind::Create, "Create a new account (chosen)")}},
        {"harbor", {row(RowKind::Header, "Other existing accounts"), row(RowKind::Account, "Rainy Day Savings"),
                    row(RowKind::Account, "Everyday")}},
        {"731", {row(RowKind::Header, "Other existing accounts"), row(RowKind::Account, "Everyday")}},
        {"zzz", {row(RowKind::NothingFound, "No accounts found")}},
    };
    // One picker serves the whole loop, so each search has to filter the full list again. "harbor"
    // would find nothing if it only narrowed the rows that "NEW" left.
    for (const Search &s : searches) {
        d.model.picker()->setSearch(QString::fromUtf8(s.text));
        EXPECT_EQ(d.options(), s.rows) << s.text;
    }

    d.model.picker()->choose("chk");
    EXPECT_EQ(d.model.picker(), nullptr) << "a choice closes the list";
    EXPECT_EQ(d.model.selections().at("ext-b"), "chk");
    // Opens the list for ext-a after ext-b has taken Everyday, so what is taken must reflect the
    // choice just made.
    d.model.togglePicker("ext-a");
    EXPECT_EQ(d.model.picker()->search(), "") << "a picker opens with an empty search";
    // Index 5 counts the create row, the suggestions header, the card, the second header and Rainy
    // Day Savings before Everyday.
    EXPECT_EQ(d.options()[5], row(RowKind::Account, "Everyday (taken)"));
}

// Follows one finish from the request to the announcement, with a new value of the setup query
// arriving in between.
TEST(AccountSetupPanelModel, FinishSendsOneDecisionPerAccount)
{
    SetupHarness d;
    d.send(kSetup);
    QSignalSpy finished(&d.model, &AccountSetupPanelModel::finished);
    d.model.finish();
    // Set as soon as finish() runs, before the backend has answered, and cleared once the answer
    // is delivered.
    EXPECT_TRUE(d.model.isSubmitting());
    const auto call = d.h.call(kFinalize);
    ASSERT_TRUE(call);
    // A linked account carries linkToAccountId, while one to be created leaves the key out, so the
    // panel's own "__create_new__" marker never reaches the backend here. The text is compared
    // whole, which pins the order of keys and decisions too.
    EXPECT_EQ(call->args, R"({"itemId":"item-1","decisions":[{"externalAccountId":"ext-a","linkToAccountId":"card"},)"
                          R"({"externalAccountId":"ext-b"},{"externalAccountId":"ext-c"}]})");

    // The setup turning null while the finish runs does not finish the panel twice.
    d.send("null");
    // A null setup ends an idle panel, as the next test shows, but during a submission only the
    // answer to the finalize call may do so.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(d.heard.empty()) << "nothing is announced before the backend took the decisions";
    // This null is the write's own result and means success, unlike the null sent above, which is
    // a value of the setup query.
    call->answer("null");
    d.h.deliver();
    EXPECT_EQ(finished.count(), 1);
    // The bank's name comes from the setup loaded first. It has to survive the null that arrived
    // while the finish was running, or the announcement would go out without it.
    EXPECT_EQ(d.heard, (std::vector<BackfillSession>{{"item-1", "Harbor Bank", false}}));
    EXPECT_FALSE(d.model.isSubmitting());
}

TEST(AccountSetupPanelModel, EndsWithoutAFinish)
{
    // Each case may send a first value and may then fail the query. The last column expects the
    // panel to finish by itself, with no call to finish().
    struct Case
    {
        const char *name;
        std::string first;
        bool fails;
        State state;
        bool finished;
    } cases[] = {
        {"nothing pending", "null", false, State::Loading, true},
        {"a load failure is quiet", "", true, State::Unavailable, false},
        {"a setup, then a failure", kSetup, true, State::Ready, false},
        {"no accounts", R"({"accounts":[],"linkableAccounts":[]})", false, State::Ready, false},
    };
    for (const Case &c : cases) {
        SetupHarness d;
        QSignalSpy finished(&d.model, &AccountSetupPanelModel::finished);
        // An empty first skips the send, so a failure then hits a query that has never answered.
        if (!c.first.empty())
            d.send(c.first);
        if (c.fails) {
            // The query is found by name alone, since the harness has just one item. Failing it
            // after a good setup leaves the panel Ready with what it had, while failing it before
            // leads to Unavailable.
            auto request = d.h.live(kSetupQuery);
            ASSERT_TRUE(request) << c.name;
            request->fail(ClientError::serverError("offline"));
            d.h.deliver();
        }
        EXPECT_EQ(d.model.state(), c.state) << c.name;
        EXPECT_EQ(finished.count(), c.finished ? 1 : 0) << c.name;
        // In these cases being Ready is enough to finish, even when the setup lists no accounts.
        EXPECT_EQ(d.model.canFinish(), c.state == State::Ready) << c.name;
    }

    // With no accounts to decide on, finish() still sends the call with an empty decisions array,
    // because the backend has to be told that the setup is done.
    SetupHarness empty;
    empty.send(R"({"accounts":[],"linkableAccounts":[]})");
    empty.model.finish();
    ASSERT_TRUE(empty.h.call(kFinalize));
    EXPECT_EQ(empty.h.call(kFinalize)->args, R"({"itemId":"item-1","decisions":[]})");
    // A setup without the bank's name announces none.
    empty.h.call(kFinalize)->answer("null");
    empty.h.deliver();
    EXPECT_EQ(empty.heard, (std::vector<BackfillSession>{{"item-1", std::nullopt, false}}));
}

TEST(AccountSetupPanelModel, AFailedFinishKeepsTheChoicesAndToasts)
{
    // A function error carries a payload, and a sentence in it is meant for the user and shown
    // word for word. A server error's own text is technical, so the general advice replaces it.
    struct Case
    {
        ClientError error;
        const char *description;
    } cases[] = {
        {ClientError::functionError("failed", R"("")"), "Please try again later."},
        {ClientError::functionError("failed", R"("Two bank accounts can't be linked to the same account.")"),
         "Two bank accounts can't be linked to the same account."},
        {ClientError::serverError("Server Error: InternalError"), "Please try again later."},
    };
    for (const Case &c : cases) {
        SetupHarness d;
        d.send(kSetup);
        QSignalSpy toasts(&d.model, &AccountSetupPanelModel::toastRequested);
        QSignalSpy finished(&d.model, &AccountSetupPanelModel::finished);
        d.model.finish();
        d.h.call(kFinalize)->fail(c.error);
        d.h.deliver();
        ASSERT_EQ(toasts.count(), 1);
        // The whole toast is compared as one argument list, so a change in the number or order of
        // the signal's arguments fails here as well.
        EXPECT_EQ(toasts.front(), (QVariantList{"Couldn't finish setup", QString::fromUtf8(c.description), true}));
        EXPECT_EQ(finished.count(), 0);
        // The history import is announced only after the backend has accepted the decisions, so a
        // failure must leave the listeners without a session.
        EXPECT_TRUE(d.heard.empty());
        EXPECT_FALSE(d.model.isSubmitting());
        // The choices stay in the model and the setup is not loaded again, so a retry sends the
        // same decisions without the user picking anew.
        EXPECT_EQ(d.model.selections().at("ext-a"), "card");
        EXPECT_TRUE(d.model.canFinish()) << "the user may try again";
    }
}

TEST(AccountSetupPanelModel, ViewersAndLaterLinks)
{
    SetupHarness d;
    d.send(kSetup);
    // Set after the setup has loaded, so the panel is Ready and the viewer's role alone is what
    // blocks finishing.
    d.model.setReadOnly(true);
    EXPECT_FALSE(d.model.canEdit());
    EXPECT_FALSE(d.model.canFinish());
    // finish() checks the role itself and doesn't depend on a disabled button, so calling it
    // directly sends nothing.
    d.model.finish();
    EXPECT_FALSE(d.h.call(kFinalize));

    // Closing changes no data, so a viewer may still ask for it.
    QSignalSpy closed(&d.model, &AccountSetupPanelModel::closeRequested);
    d.model.close();
    EXPECT_EQ(closed.count(), 1);

    d.model.setReadOnly(false);
    // A new item starts from nothing: cards and choices of item-1 are dropped, its subscription
    // ends and one for item-2 opens. A choice that stayed behind could be sent for the wrong bank
    // link.
    d.model.setItemId(QStringLiteral("item-2"));
    EXPECT_EQ(d.model.state(), State::Loading);
    EXPECT_TRUE(d.model.selections().empty());
    EXPECT_EQ(d.model.cards()->count(), 0);
    EXPECT_FALSE(d.h.live(kSetupQuery, R"("itemId":"item-1")"));
    EXPECT_TRUE(d.h.live(kSetupQuery, R"("itemId":"item-2")"));
}

// Each accounts write with the arguments it sends for a member who writes; a viewer's fails at
// once with the household's refusal and reaches no backend.
TEST(AccountWrites, EachSendsItsArgumentsOnlyForAMemberWhoWrites)
{
    FacadeHarness h;
    fenlark::testing::FakeHouseholdAccess access;
    // The facade and the access object are passed by pointer, so both are declared first and
    // outlive the writes. Later changes to access reach writes that were already built.
    const AccountWrites writes(h.facade.get(), household::HouseholdWrites(&access));
    // Each entry holds a function that builds the write, not the write itself, so both loops below
    // make a fresh one under the role then in force. Decisions are given as JSON text and must go
    // out as an array, not as a quoted string.
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, ClientError>()> write;
        const char *args;
    } cases[] = {
        {"accounts:addAccount", [&] { return writes.addAccount(backend::BackendArgs().set("name", "Cash")).publisher(); }, R"({"name":"Cash"})"},
        {kFinalize, [&] { return writes.finalizeAccountSetup("item-1", R"([{"externalAccountId":"ext-a"}])"); },
         R"({"itemId":"item-1","decisions":[{"externalAccountId":"ext-a"}]})"},
        {"plaid:unlinkConnection", [&] { return writes.unlinkConnection("item-1"); }, R"({"itemId":"item-1"})"},
        {"transactions:updateTransaction",
         [&] { return AccountWrites::changeCategory(h.facade.get(), household::HouseholdWrites(&access), "t1", "dining"); },
         R"({"transactionId":"t1","categoryId":"dining"})"},
    };
    // The viewer's round has to come first. Calls are looked up by function name, so after the
    // member's round the check that nothing was sent would find the member's calls.
    access.setReadOnly(true);
    for (const auto &c : cases) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        // The refusal is read before anything is delivered, which shows that it comes at once. The
        // drain then gives a wrongly queued call the chance to appear before the lookup.
        h.drain();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    access.setReadOnly(false);
    // Keeps the subscriptions until the test ends, so none is dropped before its call has been
    // looked up.
    std::vector<rx::Cancellable> sent;
    for (const auto &c : cases) {
        sent.push_back(c.write().subscribe([](std::string) {}));
        h.drain();
        const auto call = h.call(c.function);
        ASSERT_TRUE(call) << c.function << " was not sent";
        EXPECT_EQ(call->args, c.args) << c.function;
    }
}

// The same for the writes the session's ledger calls carry: removal, sync's end, the edit
// form's save and its history imports.
TEST(AccountLedgerWrites, EachSendsItsArgumentsOnlyForAMemberWhoWrites)
{
    FacadeHarness h;
    fenlark::testing::FakeHouseholdAccess access;
    const AccountLedgerWrites writes(h.facade.get(), household::HouseholdWrites(&access));
    // Issuer and last four are left unset on purpose: the expected arguments still contain both
    // keys, so an edit sends them even when they have no content.
    backend::AccountUpdate update;
    update.accountId = "a1";
    update.visibility = "shared";
    update.name = "Checking";
    update.type = "checking";
    update.isActive = true;
    // The imports publish a number while the table needs writes that publish text. This only fits
    // the types together, and the text it gives is not looked at.
    const auto rows = [](double) { return std::string(); };
    // The CSV is expected to go out unchanged, as an argument next to the account's id.
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, ClientError>()> write;
        const char *args;
    } cases[] = {
        {"accounts:deleteAccountAndHistory", [&] { return writes.deleteAccountAndHistory("a1"); }, R"({"accountId":"a1"})"},
        {"accounts:unlinkAccountSync", [&] { return writes.unlinkAccountSync("a1"); }, R"({"accountId":"a1"})"},
        {"accounts:updateAccount", [&] { return writes.updateAccount(update); },
         R"({"accountId":"a1","visibility":"shared","name":"Checking","type":"checking","issuer":"","last4":"","isActive":true})"},
        {"loanBalances:importHistory", [&] { return writes.importLoanBalanceHistory("a1", "2026-01-01,10").map(rows); },
         R"({"accountId":"a1","csv":"2026-01-01,10"})"},
        {"accountValues:importValueHistory", [&] { return writes.importAccountValueHistory("a1", "2026-01-01,10").map(rows); },
         R"({"accountId":"a1","csv":"2026-01-01,10"})"},
    };
    access.setReadOnly(true);
    for (const auto &c : cases) {
        // For the two imports the refusal also has to pass through map, which converts results and
        // leaves failures as they are.
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        h.drain();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    access.setReadOnly(false);
    std::vector<rx::Cancellable> sent;
    for (const auto &c : cases) {
        sent.push_back(c.write().subscribe([](std::string) {}));
        h.drain();
        // Looked up right after its own drain, so a write that sends nothing is reported under its
        // own name.
        const auto call = h.call(c.function);
        ASSERT_TRUE(call) << c.function << " was not sent";
        EXPECT_EQ(call->args, c.args) << c.function;
    }
}

} // namespace
} // namespace fenlark::accounts
