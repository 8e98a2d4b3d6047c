// The new account's manual form without a window: the type options and their wording, the last
// four digits, the asset's rules and the submit gate, the arguments each type sends (a card
// without a credit limit), and the form's inline rows and type changes.
#include "features/accounts/add/rules/AddAccountRules.h"
#include "features/accounts/add/page/ManualAccountForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace fenlark::accounts::manual_form_tests {
namespace {

using addaccount::AssetKind;
using addaccount::ManualDraft;
using Row = ManualAccountForm::Expanded;
using T = AccountTypeOption;

// The day used as today throughout these tests. Expected dates such as 2026-02-09 are worked out
// from it, so they change along with it.
const QDate kFormDay(2026, 2, 10);

// Builds a draft that can be sent as it stands, so a row states only what it is about. The extra
// step runs last and can therefore override the defaults, as the blank name and the vehicle's name
// do.
ManualDraft draft(T type, std::optional<double> amount, std::function<void(ManualDraft &)> more = {})
{
    ManualDraft d;
    d.name = QStringLiteral("Everyday");
    d.type = type;
    d.amount = amount;
    d.balanceDate = kFormDay;
    if (more)
        more(d);
    return d;
}

// Ties each option to its raw value, captions and flags by position in kAccountTypeOptions, so a
// reordered, added or removed option fails here.
TEST(AddAccountTypeOptions, RawValuesAreTheCaseNamesAndEveryOptionIsWordedForItsType)
{
    struct Case
    {
        T option;
        const char *raw;
        const char *balance;
        const char *date;
        bool assetDetails;
        bool debt;
    };
    const Case cases[] = {
        {T::Checking, "checking", "Opening Balance", "Opening Date", false, false},
        {T::Savings, "savings", "Opening Balance", "Opening Date", false, false},
        {T::CreditCard, "creditCard", "Amount Owed", "Opening Date", false, true},
        {T::Investment, "investment", "Opening Balance", "Opening Date", false, false},
        {T::Loan, "loan", "Statement Balance", "Statement Date", false, true},
        {T::Asset, "asset", "Current Value", "Value As Of", true, false},
        {T::Other, "other", "Opening Balance", "Opening Date", false, false},
    };
    // Has to hold before the loop, because the loop indexes the options by the table's length and
    // would read past their end if the table were longer.
    ASSERT_EQ(std::size(cases), kAccountTypeOptions.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(kAccountTypeOptions[i], c.option) << "the options' order";
        EXPECT_EQ(addaccount::rawValue(c.option), QString::fromLatin1(c.raw));
        // The raw value is the form's own key for an option, and is separate from the spelling
        // sent to the backend: creditCard here, Credit Card in the arguments.
        EXPECT_EQ(addaccount::optionFromRawValue(QString::fromLatin1(c.raw)), c.option);
        // What the backend stores a new account's type as reads back as the same type.
        EXPECT_EQ(records::fromSpelling<records::AccountType>(records::spelling(c.option)), c.option);
        const addaccount::TypeWording w = addaccount::wordingOf(c.option);
        EXPECT_EQ(w.balanceCaption, QString::fromLatin1(c.balance));
        EXPECT_EQ(w.dateCaption, QString::fromLatin1(c.date));
        EXPECT_EQ(w.showsAssetDetails, c.assetDetails);
        // Only the asset is held to dates up to today, so this flag is expected to match the one
        // for asset details in every row.
        EXPECT_EQ(w.dateUpToToday, c.assetDetails);
        EXPECT_EQ(addaccount::isDebtType(c.option), c.debt);
        // A note in the type list is expected exactly for the debt types and the asset; the four
        // others have none.
        EXPECT_EQ(w.typeListNote.isEmpty(), !c.debt && !c.assetDetails);
    }
    EXPECT_EQ(addaccount::wordingOf(T::Asset).pickerLabel, QStringLiteral("Value as of"));
    EXPECT_EQ(addaccount::wordingOf(T::Loan).pickerLabel, QStringLiteral("Opening date"));
    // Raw values match by exact case and spelling. A backend spelling such as Checking is refused,
    // not mapped, and so is an empty string.
    for (const char *raw : {"Checking", "creditcard", "credit card", ""})
        EXPECT_FALSE(addaccount::optionFromRawValue(QString::fromLatin1(raw))) << raw;
}

// Other characters are dropped before the cut, so 12a3-4567 becomes 1234 and not 123. Numerals
// count in the wide Unicode sense: Arabic-Indic digits stay as typed, and so does the one-half
// sign.
TEST(AddAccountRules, LastFourKeepsTheFirstFourNumeralsOfAnyScript)
{
    const std::pair<const char *, const char *> cases[] = {
        {"12a3-4567", "1234"},
        {"98 76", "9876"},
        {"12", "12"},
        {"", ""},
        {"abc", ""},
        {"\u0661\u0662\u0663\u0664\u0665", "\u0661\u0662\u0663\u0664"},
        {"1\u00BD2", "1\u00BD2"},
    };
    for (const auto &[typed, kept] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(addaccount::sanitizeLast4(QString::fromUtf8(typed)), QString::fromUtf8(kept));
    }
}

// An asset shows one footer at a time, so the order of the checks matters. A negative value comes
// before an incomplete purchase, and a wrong date order comes before a negative price.
TEST(AddAccountRules, TheAssetsPurchaseAndValueDecideTheFooterAndTheGate)
{
    // NaN is false in every ordered comparison, so a plain test for less than zero would let it
    // through. These rows pin that a price or value that is not a number blocks the submission.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The latest day an asset may have been owned since, 9 February for a value dated 10 February.
    // The value day itself is refused.
    const QDate dayBefore = kFormDay.addDays(-1);
    struct Case
    {
        const char *name;
        ManualDraft draft;
        // A null footer expects the hint, which is not an error, and leaves its wording unchecked.
        const char *footer; // nullptr: the hint
        bool canSubmit;
    };
    const Case cases[] = {
        {"neither", draft(T::Asset, 250000), nullptr, true},
        {"emptied value", draft(T::Asset, std::nullopt), nullptr, true},
        {"negative value", draft(T::Asset, -1), "Enter a value of zero or more.", false},
        {"negative value over an incomplete pair", draft(T::Asset, -1, [](ManualDraft &d) { d.purchasePrice = 10; }),
         "Enter a value of zero or more.", false},
        {"price alone", draft(T::Asset, 1, [](ManualDraft &d) { d.purchasePrice = 10; }),
         "Add when you got it too, or clear the purchase price.", false},
        {"date alone", draft(T::Asset, 1, [&](ManualDraft &d) { d.ownedSince = dayBefore; }),
         "Add the purchase price too, or clear the Owned since date.", false},
        {"same day", draft(T::Asset, 1, [](ManualDraft &d) { d.ownedSince = kFormDay; d.purchasePrice = 10; }),
         "Owned since must be before the Value as of date.", false},
        {"later day wins over a negative price",
         draft(T::Asset, 1, [](ManualDraft &d) { d.ownedSince = kFormDay.addDays(3); d.purchasePrice = -5; }),
         "Owned since must be before the Value as of date.", false},
        {"day before at zero", draft(T::Asset, 1, [&](ManualDraft &d) { d.ownedSince = dayBefore; d.purchasePrice = 0; }), nullptr, true},
        {"negative price", draft(T::Asset, 1, [&](ManualDraft &d) { d.ownedSince = dayBefore; d.purchasePrice = -0.01; }),
         "Enter a purchase price of zero or more.", false},
        {"price not a number", draft(T::Asset, 1, [&](ManualDraft &d) { d.ownedSince = dayBefore; d.purchasePrice = nan; }),
         "Enter a purchase price of zero or more.", false},
        {"value not a number", draft(T::Asset, nan), nullptr, false},
        // Other types take any amount and ignore what an asset would need.
        {"negative checking", draft(T::Checking, -50, [](ManualDraft &d) { d.purchasePrice = 10; }), nullptr, true},
        {"blank name", draft(T::Checking, 1, [](ManualDraft &d) { d.name = QStringLiteral(" \n\t"); }), nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const addaccount::AssetFooter footer = addaccount::assetFooter(c.draft);
        EXPECT_EQ(footer.isError, c.footer != nullptr);
        if (c.footer) {
            EXPECT_EQ(footer.text, QString::fromLatin1(c.footer));
        }
        // The gate is checked apart from the footer because the two can differ: a value that is
        // not a number and a blank name show no error here, yet neither can be sent.
        EXPECT_EQ(addaccount::canSubmit(c.draft), c.canSubmit);
    }
}

// Compares the complete JSON text, so the order of the keys, the trimming and the absence of
// optional keys are all pinned, not just the values.
TEST(AddAccountRules, EachTypeSendsItsArgumentsAndACardNoCreditLimit)
{
    struct Case
    {
        const char *name;
        ManualDraft draft;
        const char *json;
    };
    // Only a positive card amount changes its sign: 250 becomes -250, but -80 stays -80. An
    // emptied amount and minus zero are both sent as a plain 0. A loan keeps the sign it was typed
    // with, so 182400 goes out positive.
    const Case cases[] = {
        {"checking below zero", draft(T::Checking, -50),
         R"({"name":"Everyday","type":"Checking","issuer":"","last4":"","openingBalance":-50,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"card owed", draft(T::CreditCard, 250, [](ManualDraft &d) { d.issuer = QStringLiteral("  Chase "); d.last4 = QStringLiteral("4821"); }),
         R"({"name":"Everyday","type":"Credit Card","issuer":"Chase","last4":"4821","openingBalance":-250,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"card in credit", draft(T::CreditCard, -80),
         R"({"name":"Everyday","type":"Credit Card","issuer":"","last4":"","openingBalance":-80,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"card emptied", draft(T::CreditCard, std::nullopt),
         R"({"name":"Everyday","type":"Credit Card","issuer":"","last4":"","openingBalance":0,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"card at minus zero", draft(T::CreditCard, -0.0),
         R"({"name":"Everyday","type":"Credit Card","issuer":"","last4":"","openingBalance":0,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"loan without a type", draft(T::Loan, 182400),
         R"({"name":"Everyday","type":"Loan","issuer":"","last4":"","openingBalance":182400,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
        {"student loan", draft(T::Loan, 9000, [](ManualDraft &d) { d.subtype = QStringLiteral("student"); }),
         R"({"name":"Everyday","type":"Loan","issuer":"","last4":"","openingBalance":9000,"syncProvider":"manual","visibility":"shared","subtype":"student","openingBalanceDate":"2026-02-10"})"},
        {"vehicle bought", draft(T::Asset, 15000, [](ManualDraft &d) {
             // The name is trimmed at both ends, including the line break, while the space inside
             // it stays.
             d.name = QStringLiteral("  Joint Checking\n");
             d.assetKind = AssetKind::Vehicle;
             // Issuer and digits are filled in on purpose: an asset has neither, so both must go
             // out empty even when the draft still holds them.
             d.issuer = QStringLiteral("Chase");
             d.last4 = QStringLiteral("1234");
             // Date and price are sent only as a pair. The next row sets the same date without a
             // price, and neither ownedSince nor purchaseValue appears in its arguments.
             d.ownedSince = QDate(2020, 5, 1);
             d.purchasePrice = 18000;
             d.visibility = QStringLiteral("private");
         }),
         R"({"name":"Joint Checking","type":"Asset","issuer":"","last4":"","openingBalance":15000,"syncProvider":"manual","visibility":"private","subtype":"vehicle","openingBalanceDate":"2026-02-10","ownedSince":"2020-05-01","purchaseValue":18000})"},
        {"home without its purchase", draft(T::Asset, 420000, [](ManualDraft &d) { d.ownedSince = QDate(2020, 5, 1); }),
         R"({"name":"Everyday","type":"Asset","issuer":"","last4":"","openingBalance":420000,"syncProvider":"manual","visibility":"shared","subtype":"home","openingBalanceDate":"2026-02-10"})"},
        {"free gift", draft(T::Asset, 10, [](ManualDraft &d) { d.assetKind = AssetKind::Other; d.ownedSince = QDate(2025, 1, 1); d.purchasePrice = -0.0; }),
         R"({"name":"Everyday","type":"Asset","issuer":"","last4":"","openingBalance":10,"syncProvider":"manual","visibility":"shared","subtype":"other","openingBalanceDate":"2026-02-10","ownedSince":"2025-01-01","purchaseValue":0})"},
        // A loan type left over from before is sent only with a loan.
        {"savings", draft(T::Savings, 0, [](ManualDraft &d) { d.subtype = QStringLiteral("auto"); }),
         R"({"name":"Everyday","type":"Savings","issuer":"","last4":"","openingBalance":0,"syncProvider":"manual","visibility":"shared","openingBalanceDate":"2026-02-10"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = addaccount::addAccountArguments(c.draft).toJson();
        EXPECT_EQ(json, c.json);
        // Already covered by the full comparison for these rows, but stated separately so that a
        // changed expected text cannot bring the key in unnoticed.
        EXPECT_EQ(json.find("creditLimit"), std::string::npos);
    }
}

// Gives the form a clock fixed at kFormDay, so its starting date and the limit for assets are
// known.
struct FormFixture
{
    ManualAccountForm form{[] { return kFormDay; }};
};

// Checks the defaults first and then what makes the form sendable. Since the type, date and amount
// start out filled, the name is the one thing missing.
TEST(ManualAccountForm, ANewFormIsATodaysCheckingAccountSharedAndNotYetSendable)
{
    FormFixture f;
    EXPECT_EQ(f.form.typeValue(), QStringLiteral("checking"));
    EXPECT_EQ(f.form.balanceDate(), QStringLiteral("2026-02-10"));
    EXPECT_EQ(f.form.balanceDateText(), QStringLiteral("Feb 10, 2026"));
    // The amount starts at zero and not empty, which is why a name alone is enough to submit.
    EXPECT_EQ(f.form.amountValue(), QVariant(0.0));
    EXPECT_EQ(f.form.details().institutionText, QStringLiteral("Choose institution"));
    EXPECT_FALSE(f.form.details().institutionChosen);
    EXPECT_EQ(f.form.visibility(), QStringLiteral("shared"));
    EXPECT_FALSE(f.form.details().isPrivate);
    f.form.setVisibility(QStringLiteral("private"));
    EXPECT_TRUE(f.form.details().isPrivate);
    f.form.setVisibility(QStringLiteral("shared"));
    EXPECT_EQ(f.form.loanTypeText(), QStringLiteral("Choose"));
    // An empty maximum means the date has no upper limit, as fits a checking account.
    EXPECT_EQ(f.form.maximumDate(), QString());
    EXPECT_FALSE(f.form.canSubmit());
    // Spaces alone do not count as a name, whereas spaces around a real name do no harm.
    f.form.setName(QStringLiteral("  "));
    EXPECT_FALSE(f.form.canSubmit());
    f.form.setName(QStringLiteral(" Everyday "));
    EXPECT_TRUE(f.form.canSubmit());
}

// The steps run on one form and each builds on the row the previous one left open, so their order
// is part of the test.
TEST(ManualAccountForm, OneInlineRowAtATimeAndChoosingATypeClosesIt)
{
    FormFixture f;
    int releases = 0;
    // Counts requests to end text editing. Only toggles are meant to raise it; picking a date,
    // setting an issuer or choosing a type is not.
    QObject::connect(&f.form, &ManualAccountForm::focusReleaseRequested, [&] { ++releases; });
    // Toggling another row moves the opening there, and toggling the open row closes it. Choosing
    // a type or loan type closes its row, while picking a date or institution leaves it open.
    const std::pair<std::function<void(ManualAccountForm &)>, Row> steps[] = {
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Type); }, Row::Type},
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Date); }, Row::Date},
        {[](ManualAccountForm &m) { m.pickBalanceDate(QStringLiteral("2026-01-05")); }, Row::Date},
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Date); }, Row::None},
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Institution); }, Row::Institution},
        {[](ManualAccountForm &m) { m.setIssuer(QStringLiteral("Navy Federal")); }, Row::Institution},
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Subtype); }, Row::Subtype},
        {[](ManualAccountForm &m) { m.chooseLoanType(QStringLiteral("student")); }, Row::None},
        {[](ManualAccountForm &m) { m.toggleExpanded(Row::Type); }, Row::Type},
        {[](ManualAccountForm &m) { m.chooseType(QStringLiteral("loan")); }, Row::None},
    };
    for (const auto &[step, expanded] : steps) {
        step(f.form);
        EXPECT_EQ(f.form.expanded(), expanded);
    }
    // Six of the ten steps are toggles, and the one that closes the date row counts as well.
    EXPECT_EQ(releases, 6) << "each toggle ends text editing first";
    EXPECT_EQ(f.form.balanceDate(), QStringLiteral("2026-01-05"));
    // A loan type chosen before the type became a loan is kept only by a loan.
    EXPECT_EQ(f.form.loanTypeText(), QStringLiteral("Student"));
    // Leaving the loan type clears the choice for good, so Student does not linger for a later
    // loan.
    f.form.chooseType(QStringLiteral("savings"));
    EXPECT_EQ(f.form.loanTypeText(), QStringLiteral("Choose"));
    // Raw values are lower case at the start, so the capital S makes this an unknown value and the
    // type stays at savings.
    f.form.chooseType(QStringLiteral("Savings"));
    EXPECT_EQ(f.form.typeValue(), QStringLiteral("savings")) << "an unknown value changes nothing";
}

// Follows one form into the asset type, out of it and back. Digits and a future date are lost on
// the way in, but the purchase survives the round trip.
TEST(ManualAccountForm, AnAssetMovesAFutureDateToTodayDropsTheDigitsAndKeepsItsPurchaseAcrossTypes)
{
    FormFixture f;
    f.form.setLast4(QStringLiteral("12a3-4567"));
    EXPECT_EQ(f.form.last4(), QStringLiteral("1234"));
    f.form.pickBalanceDate(QStringLiteral("2026-03-01"));
    EXPECT_EQ(f.form.balanceDate(), QStringLiteral("2026-03-01")) << "other types may be dated ahead";
    // Choosing the asset type applies its limit at once: 1 March lies after today, so the date
    // moves back to 10 February and the digits are emptied.
    f.form.chooseType(QStringLiteral("asset"));
    EXPECT_EQ(f.form.balanceDate(), QStringLiteral("2026-02-10"));
    EXPECT_EQ(f.form.maximumDate(), QStringLiteral("2026-02-10"));
    EXPECT_EQ(f.form.last4(), QString());
    f.form.pickBalanceDate(QStringLiteral("2026-02-11"));
    EXPECT_EQ(f.form.balanceDate(), QStringLiteral("2026-02-10")) << "an asset's value day has come";

    // The first tap fills the day before the value date and opens the picker; the next keeps it.
    EXPECT_EQ(f.form.ownedSinceText(), QStringLiteral("Optional"));
    // With no date set, the tap has to supply one that already satisfies the rule: the value date
    // of 10 February less one day gives 9 February, which is also the picker's maximum.
    f.form.toggleOwnedSince();
    EXPECT_EQ(f.form.expanded(), Row::OwnedSince);
    EXPECT_EQ(f.form.ownedSinceText(), QStringLiteral("Feb 9, 2026"));
    EXPECT_EQ(f.form.ownedSinceMaximum(), QStringLiteral("2026-02-09"));
    // Closing the row must not take the date with it; only clearing does that.
    f.form.toggleOwnedSince();
    EXPECT_EQ(f.form.expanded(), Row::None);
    EXPECT_TRUE(f.form.hasOwnedSince());
    f.form.pickOwnedSince(QStringLiteral("2026-02-10"));
    EXPECT_EQ(f.form.ownedSincePickerDate(), QStringLiteral("2026-02-09")) << "no later than the day before";
    f.form.setPurchasePrice(QVariant(320000.0));
    // Kinds are chosen by their position in assetKinds, so the entry at index 1 has to come back
    // as the selected one.
    f.form.chooseAssetKind(1);
    EXPECT_TRUE(f.form.assetKinds().at(1).toMap().value(QStringLiteral("selected")).toBool());

    // Savings has no purchase to show, but the form holds on to the date and price, and they
    // reappear with the asset type.
    f.form.chooseType(QStringLiteral("savings"));
    f.form.chooseType(QStringLiteral("asset"));
    EXPECT_EQ(f.form.ownedSinceText(), QStringLiteral("Feb 9, 2026"));
    EXPECT_EQ(f.form.purchasePriceValue(), QVariant(320000.0));
    // Opens the row again, this time with a date already there, so that clearing is seen both to
    // drop the date and to close the row.
    f.form.toggleOwnedSince();
    f.form.clearOwnedSince();
    EXPECT_FALSE(f.form.hasOwnedSince());
    EXPECT_EQ(f.form.expanded(), Row::None);
}

// A preset is matched on the whole name without regard to case, and a longer alias leads to the
// same badge. A name that merely begins with a preset is not one, so it gets no badge and keeps
// its text field.
TEST(ManualAccountForm, APresetIssuerShowsItsBadgeAndNoFieldWhileAnyOtherKeepsTheField)
{
    FormFixture f;
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"Chase", "Chase", false},
        {"jpmorgan chase", "Chase", false},
        {"Navy Federal", "", true},
        {"Chase Sapphire", "", true},
        {"", "", true},
    };
    for (const auto &[issuer, logo, field] : cases) {
        SCOPED_TRACE(issuer);
        f.form.setIssuer(QString::fromUtf8(issuer));
        EXPECT_EQ(f.form.details().institutionLogoName, QString::fromUtf8(logo));
        EXPECT_EQ(f.form.details().showsIssuerField, field);
    }
    // Blank text is not replaced by the prompt to choose an institution: only an untouched form is
    // shown to use that wording.
    f.form.setIssuer(QStringLiteral("  "));
    EXPECT_EQ(f.form.details().institutionText, QStringLiteral("  ")) << "shown as typed";
}

// While a submission runs the form is disabled, and a change made then would no longer match what
// was sent. Each value tried here differs from the starting one, so a setter that got through
// would show.
TEST(ManualAccountForm, NothingChangesWhileDisabled)
{
    FormFixture f;
    f.form.setDisabled(true);
    f.form.setName(QStringLiteral("Everyday"));
    f.form.chooseType(QStringLiteral("asset"));
    f.form.toggleExpanded(Row::Type);
    f.form.setVisibility(QStringLiteral("private"));
    f.form.setAmount(QVariant(5.0));
    f.form.chooseAssetKind(2);
    EXPECT_EQ(f.form.name(), QString());
    EXPECT_EQ(f.form.typeValue(), QStringLiteral("checking"));
    EXPECT_EQ(f.form.expanded(), Row::None);
    EXPECT_EQ(f.form.visibility(), QStringLiteral("shared"));
    EXPECT_EQ(f.form.amountValue(), QVariant(0.0));
}

} // namespace
} // namespace fenlark::accounts::manual_form_tests
