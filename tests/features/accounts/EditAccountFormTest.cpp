// The account edit form and its history importer over the facade on a fake client: the state an
// account opens with and what a save sends, when Save is enabled, the last-four filter, a
// failed and a good save, the importer's states, and the panel host's form.
#include "../../backend/facade/FacadeHarness.h"
#include "AccountsFixtures.h"
#include "FakeAccountDetailServices.h"
#include "FakeAccountPanelServices.h"

#include "backend/facade/AccountDetailModel.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "features/accounts/edit/page/BalanceHistoryImporter.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/panel/page/AccountPanelHost.h"
#include "features/accounts/rules/AccountTypeOption.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "shell/SlideOverPresenter.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::accounts {
namespace {

using backend::testing::FacadeHarness;
using realtime::ClientError;
using Expanded = EditAccountForm::Expanded;
using Kind = BalanceHistoryImporter::Kind;

// The day the forms take as today. The day picker's limit and its starting day both hang on it:
// 2026-02-10 is the default, 2026-02-11 is refused.
const QDate kToday(2026, 2, 10);

// An account with id "a" on top of the shared fixture, which also supplies the last four digits
// seen in the expected JSON. Opening and current balance are separate because the form reads a
// different one by type: the opening balance for checking, the current one for a loan. A null
// provider makes a manual account.
records::BudgetAccount stored(const char *type, double opening = 0, double current = 0, const char *provider = nullptr)
{
    records::BudgetAccount a = testing::account("a", type, current, provider ? std::optional<std::string>(provider) : std::nullopt);
    a.name = "Everyday";
    a.issuer = "Chase";
    a.openingBalance = opening;
    return a;
}

// An edit form over a fake backend, one per case, so no call or failure carries over into the
// next. The account is taken by value, so the table's entry stays as it was.
struct Form
{
    explicit Form(records::BudgetAccount account)
        : form(EditAccountCalls::over(h.facade.get()), std::move(account), [] { return kToday; })
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        QObject::connect(&form, &EditAccountForm::dismissed, [this] { ++dismissals; });
    }
    // The arguments of the last update sent; empty when none was.
    std::string sent(const char *name = "accounts:updateAccount") const
    {
        const auto call = h.call(name);
        return call ? call->args : std::string();
    }

    // Declared before the form, which is built on calls over this facade and has to be destroyed
    // before it.
    FacadeHarness h;
    EditAccountForm form;
    int dismissals = 0;
};

// The form shows an unknown type as Other but remembers the stored string. Saved untouched it
// sends "Brokerage" again; only an actual choice of Other sends "Other".
TEST(EditAccountForm, TypeOptionsAreTheTranslatedTypesAndAnUnknownTypeGoesBackAsItCame)
{
    Form brokerage(stored("Brokerage", 10));
    EXPECT_EQ(brokerage.form.typeValue(), "Other");
    QStringList titles;
    for (const QVariant &option : brokerage.form.typeOptions()) {
        const QVariantMap map = option.toMap();
        // A star marks the selected option, so one comparison covers titles, order and selection.
        titles << map.value("title").toString() + (map.value("selected").toBool() ? "*" : "");
    }
    EXPECT_EQ(titles, (QStringList{"Checking", "Savings", "Credit Card", "Investment", "Loan", "Other*"}));
    ASSERT_TRUE(brokerage.form.canSave());
    brokerage.form.save();
    EXPECT_NE(brokerage.sent().find("\"type\":\"Brokerage\""), std::string::npos) << brokerage.sent();

    Form checking(stored("Checking", 10));
    checking.form.chooseType(shell::AccountKind::Other);
    checking.form.save();
    EXPECT_NE(checking.sent().find("\"type\":\"Other\""), std::string::npos) << checking.sent();
}

TEST(EditAccountForm, LastFourKeepsTheFirstFourAsciiDigits)
{
    // Non-digits are dropped first and the rest is then cut to four: "12a3456" becomes 123456,
    // then 1234. The Arabic-Indic and fullwidth rows are decimal digits to Unicode as well, so a
    // test such as QChar::isDigit() would let them through; only 0 to 9 may count.
    const std::pair<const char *, const char *> cases[] = {
        {"12a3456", "1234"},
        {"98", "98"},
        {"", ""},
        // Other numeric characters are no card digits.
        {"1\u00BD2", "12"},
        {"\u0661\u0662\u0663\u0664", ""},
        {"\uFF11\uFF12", ""},
        {"\u00B2\u00B3", ""},
    };
    for (const auto &[typed, kept] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(EditAccountForm::filterLast4(QString::fromUtf8(typed)), QString::fromUtf8(kept));
    }
    records::BudgetAccount withLetters = stored("Checking");
    withLetters.last4 = "ab12345";
    Form d(withLetters);
    // Opening the form doesn't filter. If it did, a save that never touched the field would change
    // the stored value.
    EXPECT_EQ(d.form.last4(), QStringLiteral("ab12345")) << "a stored value stays until it is edited";
    d.form.setLast4(QStringLiteral("ab123456"));
    EXPECT_EQ(d.form.last4(), QStringLiteral("1234"));
}

// The sent arguments are compared as one whole string, so a key that is added, missing or moved
// fails the case just like a wrong value.
TEST(EditAccountForm, StateFromTheAccountDecidesWhatASaveSends)
{
    auto checking = stored("Checking", 100.5);
    checking.openingBalanceDate = "2026-01-05";
    checking.visibility = "private";
    auto loan = stored("Loan", 0, -1250.5);
    loan.loanBalanceAsOf = "2026-01-31";
    auto syncedLoan = stored("Loan", 0, -900, "plaid");
    auto asset = stored("Asset", 0, 250000);
    asset.subtype = "Home";
    auto card = stored("Credit Card", 0, -20);
    auto savingsWithLimit = stored("Savings", 10);
    // A credit limit on a type that has none, to show that the save leaves it out.
    savingsWithLimit.creditLimit = 500;

    struct Case
    {
        const char *name;
        records::BudgetAccount account;
        std::function<void(EditAccountForm &)> edit;
        const char *expected;
    };
    // Which balance is sent depends on the type. Checking, savings and card send the opening
    // balance; an asset sends none; a loan sends a statement only when it changed. Turning the
    // checking account into a loan moves its 100.5 and its date into the statement fields. For the
    // synced loan a picked day changes nothing in what is sent.
    const Case cases[] = {
        {"manual checking", checking, {},
         R"({"accountId":"a","visibility":"private","name":"Everyday","type":"Checking","issuer":"Chase","last4":"1234",)"
         R"("openingBalance":100.5,"openingBalanceDate":"2026-01-05","isActive":true})"},
        {"cleared date, trimmed texts", checking,
         [](EditAccountForm &f) {
             // Clearing the date drops the openingBalanceDate key altogether; it isn't sent as
             // null.
             f.clearBalanceDate();
             f.setName(QStringLiteral("  Joint \n"));
             f.setIssuer(QStringLiteral(" Ally "));
         },
         R"({"accountId":"a","visibility":"private","name":"Joint","type":"Checking","issuer":"Ally","last4":"1234",)"
         R"("openingBalance":100.5,"isActive":true})"},
        {"asset kind", asset, [](EditAccountForm &f) { f.chooseAssetKind(EditAccountForm::AssetKind::Vehicle); },
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Asset","subtype":"vehicle","issuer":"Chase",)"
         R"("last4":"1234","isActive":true})"},
        {"checking turned loan", checking, [](EditAccountForm &f) { f.chooseType(shell::AccountKind::Loan); },
         R"({"accountId":"a","visibility":"private","name":"Everyday","type":"Loan","issuer":"Chase","last4":"1234",)"
         R"("statementBalance":100.5,"statementBalanceDate":"2026-01-05","isActive":true})"},
        {"unchanged loan", loan, {},
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Loan","issuer":"Chase","last4":"1234","isActive":true})"},
        {"new statement", loan,
         [](EditAccountForm &f) {
             // Entered and sent as a positive sum, although the stored loan balance is negative.
             // Amount and day go out together.
             f.setBalanceAmount(1200);
             f.pickBalanceDate(QStringLiteral("2026-02-01"));
         },
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Loan","issuer":"Chase","last4":"1234",)"
         R"("statementBalance":1200,"statementBalanceDate":"2026-02-01","isActive":true})"},
        {"synced loan", syncedLoan, [](EditAccountForm &f) { f.pickBalanceDate(QStringLiteral("2026-02-01")); },
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Loan","issuer":"Chase","last4":"1234","isActive":true})"},
        {"card without limit", card, {},
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Credit Card","issuer":"Chase","last4":"1234",)"
         R"("openingBalance":0,"isActive":true})"},
        {"card limit", card, [](EditAccountForm &f) { f.setCreditLimitAmount(2500); },
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Credit Card","issuer":"Chase","last4":"1234",)"
         R"("openingBalance":0,"creditLimit":2500,"isActive":true})"},
        {"no limit without credit", savingsWithLimit, {},
         R"({"accountId":"a","visibility":"shared","name":"Everyday","type":"Savings","issuer":"Chase","last4":"1234",)"
         R"("openingBalance":10,"isActive":true})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form d(c.account);
        if (c.edit)
            c.edit(d.form);
        // The picker's lock shows exactly when the save keeps the account private.
        EXPECT_EQ(d.form.details().isPrivate, QString::fromUtf8(c.expected).contains(QStringLiteral("\"visibility\":\"private\"")));
        // A form that can't be saved would send nothing, and the comparison below would then say
        // little about the cause.
        ASSERT_TRUE(d.form.canSave());
        d.form.save();
        EXPECT_EQ(d.sent(), c.expected);
    }
}

TEST(EditAccountForm, OpensFromTheStoredAccount)
{
    auto loan = stored("Loan", 0, -1250.5);
    // A day that can't be read counts as none, so the form opens without a date and the picker
    // falls back to today.
    loan.loanBalanceAsOf = "not a day";
    Form d(loan);
    // The loan is stored as -1250.5 and edited as the positive sum owed.
    EXPECT_EQ(d.form.balance(), 1250.5);
    EXPECT_FALSE(d.form.hasBalanceDate());
    EXPECT_EQ(d.form.balanceDate(), QStringLiteral("2026-02-10")) << "no stored day: the picker starts today";
    EXPECT_EQ(d.form.dateLabel(), QStringLiteral("Statement Date"));
    EXPECT_FALSE(d.form.showsClearDate());
    EXPECT_TRUE(d.form.showsImporter());
    EXPECT_EQ(d.form.importer()->kind(), Kind::Loan);

    auto asset = stored("Asset", 0, 250000);
    // Capitalised on purpose: the vehicle kind is sent as lowercase "vehicle", and a subtype in
    // other letters isn't matched to a kind.
    asset.subtype = "Home";
    Form a(asset);
    EXPECT_EQ(a.form.assetKind(), EditAccountForm::AssetKind::Other) << "kinds compare exactly";
    // Asset isn't among the types the form offers, so an asset's type can't be changed here.
    EXPECT_TRUE(a.form.typeLocked());
    EXPECT_EQ(a.form.currentValueText(), QStringLiteral("$250,000.00"));
}

// A loan's amount needs a day as soon as it differs from the one the form opened with. A checking
// account turned loan counts as such a change, since its balance becomes a new statement. A linked
// loan is exempt, as its statement isn't sent.
TEST(EditAccountForm, SaveNeedsANameAnAmountAndForAChangedLoanStatementADay)
{
    auto loan = stored("Loan", 0, -1250.5);
    struct Case
    {
        const char *name;
        records::BudgetAccount account;
        std::function<void(EditAccountForm &)> edit;
        bool canSave;
    };
    const Case cases[] = {
        {"as opened", stored("Checking", 10), {}, true},
        {"blank name", stored("Checking", 10), [](EditAccountForm &f) { f.setName(QStringLiteral(" \n")); }, false},
        {"emptied amount", stored("Checking", 10), [](EditAccountForm &f) { f.setBalanceAmount({}); }, false},
        {"viewer", stored("Checking", 10), [](EditAccountForm &f) { f.setCanEdit(false); }, false},
        {"loan amount without day", loan, [](EditAccountForm &f) { f.setBalanceAmount(1000); }, false},
        {"loan amount with day", loan,
         [](EditAccountForm &f) {
             // With a day beside it, the same changed amount can be saved; the case before lacks
             // only the day.
             f.setBalanceAmount(1000);
             f.pickBalanceDate(QStringLiteral("2026-02-09"));
         },
         true},
        {"loan amount restored", loan,
         [](EditAccountForm &f) {
             f.setBalanceAmount(1000);
             // Back at the opening figure, there is no new statement and no day is needed. What
             // counts is the difference from the stored amount, not whether the field was touched.
             f.setBalanceAmount(1250.5);
         },
         true},
        {"checking turned loan", stored("Checking", 10, 40), [](EditAccountForm &f) { f.chooseType(shell::AccountKind::Loan); }, false},
        {"locked loan", stored("Loan", 0, -10, "plaid"), [](EditAccountForm &f) { f.pickBalanceDate(QStringLiteral("2026-02-09")); },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form d(c.account);
        if (c.edit)
            c.edit(d.form);
        EXPECT_EQ(d.form.canSave(), c.canSave);
    }
}

TEST(EditAccountForm, RowsOpenOneAtATimeAndTheDayPickerRefusesTheFuture)
{
    Form d(stored("Checking", 10));
    d.form.toggleExpanded(Expanded::Type);
    // Opening the date row closes the type row, as the form holds a single expanded value.
    d.form.toggleExpanded(Expanded::Date);
    EXPECT_EQ(d.form.expanded(), Expanded::Date);
    // One day past kToday. The pick is ignored without an error, and the form still has no date.
    d.form.pickBalanceDate(QStringLiteral("2026-02-11"));
    EXPECT_FALSE(d.form.hasBalanceDate());
    d.form.pickBalanceDate(QStringLiteral("2026-02-03"));
    EXPECT_EQ(d.form.balanceDateText(), QStringLiteral("Feb 3, 2026"));
    // Clearing also closes the row. The account has no date from here on, but the picker keeps the
    // last day picked as its place to start.
    d.form.clearBalanceDate();
    EXPECT_EQ(d.form.expanded(), Expanded::None);
    EXPECT_EQ(d.form.balanceDateText(), QStringLiteral("Not set"));
    EXPECT_EQ(d.form.balanceDate(), QStringLiteral("2026-02-03")) << "the picker shows the day again";
    d.form.toggleExpanded(Expanded::Type);
    // Choosing a type does two more things: it closes the row, and it switches the importer to
    // match the new type before anything is saved.
    d.form.chooseType(shell::AccountKind::Investment);
    EXPECT_EQ(d.form.expanded(), Expanded::None);
    EXPECT_EQ(d.form.importer()->kind(), Kind::Investment);
}

TEST(EditAccountForm, AFailedSaveKeepsTheFormAndAGoodOneDismissesIt)
{
    Form d(stored("Checking", 10));
    d.form.save();
    EXPECT_TRUE(d.form.isSaving());
    // While a save is under way the form can't be saved again, so a second press sends no second
    // update.
    EXPECT_FALSE(d.form.canSave());
    // The error's data is a JSON string, hence the quotes within quotes. The form shows its
    // content without them.
    d.h.call("accounts:updateAccount")->fail(ClientError::functionError("refused", "\"That account is closed.\""));
    d.h.deliver();
    EXPECT_FALSE(d.form.isSaving());
    EXPECT_EQ(d.form.errorMessage(), QStringLiteral("That account is closed."));
    EXPECT_EQ(d.dismissals, 0);

    d.form.save();
    EXPECT_TRUE(d.form.errorMessage().isEmpty()) << "a new save clears the last failure";
    // A failure without any text still has to tell the user something, so the form falls back to
    // its own words.
    d.h.call("accounts:updateAccount")->fail(ClientError::serverError(""));
    d.h.deliver();
    EXPECT_EQ(d.form.errorMessage(), QStringLiteral("Try again."));

    d.form.save();
    d.h.call("accounts:updateAccount")->answer("null");
    d.h.deliver();
    // Three saves, one dismissal: the two that failed left the form open.
    EXPECT_EQ(d.dismissals, 1);
    EXPECT_TRUE(d.form.errorMessage().isEmpty());
}

// The account's type picks the backend function, and its link decides the wording. A loan and a
// linked investment add that the current balance is unchanged; a manual investment doesn't.
TEST(BalanceHistoryImporter, SendsTheTextWholeAndTellsTheOutcome)
{
    struct Case
    {
        const char *name;
        records::BudgetAccount account;
        const char *function;
        const char *reply; // none: refused
        const char *message;
    };
    // The reply is a count that may come as a fraction: 3.7 reads as 3, cut off and not rounded.
    // Just 1 takes the singular, so 0 reads "0 historical values".
    const Case cases[] = {
        {"loan", stored("Loan", 0, -900), "loanBalances:importHistory", "1",
         "1 historical balance imported. Current balance unchanged."},
        {"manual investment", stored("Investment", 5), "accountValues:importValueHistory", "1", "1 historical value imported."},
        {"manual investment, many", stored("Investment", 5), "accountValues:importValueHistory", "3.7",
         "3 historical values imported."},
        {"linked investment", stored("Investment", 5, 0, "plaid"), "accountValues:importValueHistory", "0",
         "0 historical values imported. Current balance unchanged."},
        {"loan refused", stored("Loan", 0, -900), "loanBalances:importHistory", nullptr, "Line 4: 2026-02-30 is not a date"},
        {"investment refused", stored("Investment", 5), "accountValues:importValueHistory", nullptr,
         "Line 4: 2026-02-30 is not a date"},
    };
    // The space before the second line and the last line break are there to show that the text is
    // sent as typed. In the expected arguments each break appears as a JSON escape.
    const QString pasted = QStringLiteral("2026-01-31,52000.00\n 2026-02-30,1\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form d(c.account);
        BalanceHistoryImporter &importer = *d.form.importer();
        importer.setCsv(QStringLiteral(" \n\t"));
        EXPECT_FALSE(importer.canImport()) << "blank text";
        // Called in spite of canImport() being false: the importer has to refuse blank text itself
        // and not rely on a disabled button.
        importer.startImport();
        EXPECT_FALSE(d.h.call(c.function));

        importer.setCsv(pasted);
        importer.startImport();
        EXPECT_TRUE(importer.isBusy());
        EXPECT_EQ(importer.buttonTitle(), QStringLiteral("Importing…"));
        // The text is still there, so it is the running import that blocks another one.
        EXPECT_FALSE(importer.canImport());
        const auto call = d.h.call(c.function);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->args, R"({"accountId":"a","csv":"2026-01-31,52000.00\n 2026-02-30,1\n"})");
        if (c.reply)
            call->answer(c.reply);
        else
            call->fail(ClientError::functionError("refused", "\"Line 4: 2026-02-30 is not a date\""));
        d.h.deliver();
        EXPECT_FALSE(importer.isBusy());
        EXPECT_EQ(importer.message(), QString::fromUtf8(c.message));
        // Success empties the field, so the same lines aren't imported twice by accident. After a
        // refusal the text stays to be corrected.
        EXPECT_EQ(importer.csv(), c.reply ? QString() : pasted) << "a failure keeps the text";
    }
}

TEST(BalanceHistoryImporter, ValidatorFailuresReadAsTheFallbackAndViewersCannotImport)
{
    Form d(stored("Loan", 0, -900));
    BalanceHistoryImporter &importer = *d.form.importer();
    importer.setCsv(QStringLiteral("2026-01-31,1"));
    importer.startImport();
    // This text is meant for developers, so the importer replaces it with advice on the format.
    // Compare the refused cases above, where the function's own message is shown word for word.
    d.h.call("loanBalances:importHistory")->fail(ClientError::serverError("ArgumentValidationError: Value does not match validator"));
    d.h.deliver();
    EXPECT_EQ(importer.message(),
              QStringLiteral("Could not import. Use dates before the current balance, one date and positive amount per line."));
    // The failed import kept its text, so the only thing that stops the importer here is the right
    // to edit, which the form passes on to it.
    d.form.setCanEdit(false);
    EXPECT_FALSE(importer.canImport());
}

TEST(AccountPanelHost, TheEditModeShowsAFormOnTheAccountThatClosesTheRoute)
{
    testing::FakePanelServices services;
    services.accountList = {stored("Checking", 10)};
    fenlark::testing::FakeTimers timers;
    AccountPanelHost host(services, new AccountValuesStore({timers}));
    std::vector<AccountsPageModel::PanelMode> requested;
    // The host asks for a mode and doesn't switch by itself. This handler plays the page's part:
    // it notes the request and sets the mode on the host.
    QObject::connect(&host, &AccountPanelHost::modeRequested, [&](AccountsPageModel::PanelMode mode) {
        requested.push_back(mode);
        host.setMode(mode);
    });
    host.setAccountId(QStringLiteral("a"));
    EXPECT_EQ(host.editForm(), nullptr);
    host.setMode(AccountsPageModel::PanelMode::Edit);
    ASSERT_NE(host.editForm(), nullptr);
    EXPECT_EQ(host.editForm()->name(), QStringLiteral("Everyday"));
    services.accountList.push_back(stored("Savings", 20));
    services.accountList.back().id = "b";
    // The mode stays Edit while the account changes. The form must be replaced, or edits would go
    // on against the account shown before.
    host.setAccountId(QStringLiteral("b"));
    ASSERT_NE(host.editForm(), nullptr);
    EXPECT_EQ(host.editForm()->typeValue(), QStringLiteral("Savings")) << "another account, a form of its own";
    host.editForm()->cancel();
    // Cancelling made one request, for View. The modes the test set directly don't appear, as
    // setMode() raises no request. The form is gone because the handler passed the mode back.
    EXPECT_EQ(requested, std::vector{AccountsPageModel::PanelMode::View});
    EXPECT_EQ(host.editForm(), nullptr);

    // Set before the edit mode is entered, so that the new form is created for a viewer. It still
    // opens, but can't be saved.
    services.readOnly = true;
    host.setMode(AccountsPageModel::PanelMode::Edit);
    ASSERT_NE(host.editForm(), nullptr);
    EXPECT_FALSE(host.editForm()->canSave()) << "viewers cannot save";
}

TEST(AccountDetailScreenModel, TheEditPanelShowsAFormThatClosesIt)
{
    using detail::AccountDetailScreenModel;
    // The screen is built over both the services and the detail model, so they are declared first
    // and outlive it.
    detail::testing::FakeAccountDetailServices world;
    world.accountList = {stored("Checking", 10)};
    backend::AccountDetailModel model("a");
    AccountDetailScreenModel screen(world, world.accountList.front(), &model);
    screen.editAccount();
    ASSERT_EQ(screen.panel(), AccountDetailScreenModel::Panel::EditAccount);
    ASSERT_NE(screen.editForm(), nullptr);
    // Unlike the panel host above, the screen closes its panel itself, with no handler in between.
    screen.editForm()->cancel();
    EXPECT_EQ(screen.panel(), AccountDetailScreenModel::Panel::None);
}

} // namespace
} // namespace fenlark::accounts
