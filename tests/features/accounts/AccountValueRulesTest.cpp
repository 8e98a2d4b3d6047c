// The rules of an account's recorded values, as a US English user reads them: who values the
// account, how a value moved, which tags and delete buttons a row gets, the confirmation texts
// and the record form's first amount and notes.
#include "AccountValuesFixture.h"

#include "features/accounts/values/rules/AccountValueRules.h"

#include <gtest/gtest.h>

namespace fenlark::accounts::rules_tests {
namespace {

using records::AccountValueEntry;
using records::BudgetAccount;

// Feeds hand-built accounts and value lists to free rule functions and compares the states, texts
// and tones they return with literal expectations. The helpers use only the fixture's static
// builders, so no store, backend or window is made here. Lists run newest first and a row is named
// by its index, so index 0 is the latest value and index + 1 the one recorded before it. Case
// tables are checked with EXPECT, so one failing row is reported and the rows after it still run.
// Expected texts are in US English, except for one record form case that passes a German locale.
BudgetAccount accountOf(const char *type, const char *provider = nullptr, double balance = 0)
{
    return testing::AccountValuesFixture::account(type, provider, balance);
}

// For entries that need their own id or date, which listOf would number itself. The date goes in
// as given, so a test can pass text that is no date at all.
AccountValueEntry entry(const char *id, const char *date, double value, const char *source = "manual")
{
    return {id, date, value, source};
}

// Newest first: "v<n>" on 2025-03-<n> down to "v1".
ValueList listOf(const std::vector<double> &amounts, const char *source = "manual")
{
    // The first amount gets the highest number: {5, 4} becomes v2 on 2025-03-02 worth 5, then v1
    // on 2025-03-01 worth 4. Keep a list to 31 amounts, as the number is also the day of March.
    return testing::AccountValuesFixture::valuesOf(amounts, source);
}

// A provider of "manual" counts the same as no provider. Lowercase "asset" expects false, so the
// type has to be spelled exactly, and a checking account without a provider is not valued by hand
// either.
TEST(AccountValueRules, WhoValuesTheAccount)
{
    const struct
    {
        const char *type;
        const char *provider;
        bool manual;
    } cases[] = {
        {"Asset", nullptr, true},       {"Investment", nullptr, true},  {"Investment", "manual", true},
        {"Investment", "plaid", false}, {"Asset", "financekit", false}, {"asset", nullptr, false},
        {"Checking", nullptr, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isManuallyValued(accountOf(c.type, c.provider)), c.manual) << c.type << " " << (c.provider ? c.provider : "-");
}

// Loading comes first: before the list has loaded, the placeholder shows even when hasValues is
// true. After that a manually valued account keeps its section when empty, while a linked one
// shows it only once it has values.
TEST(AccountValueRules, SectionShowsAPlaceholderThenHidesOnlyAnEmptyBankAccount)
{
    const struct
    {
        BudgetAccount account;
        bool loaded;
        bool hasValues;
        ValueSectionState state;
    } cases[] = {
        {accountOf("Asset"), false, true, ValueSectionState::Loading},
        {accountOf("Investment", "plaid"), false, false, ValueSectionState::Loading},
        {accountOf("Asset"), true, false, ValueSectionState::Shown},
        {accountOf("Investment", "plaid"), true, false, ValueSectionState::Hidden},
        {accountOf("Investment", "plaid"), true, true, ValueSectionState::Shown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(valueSectionState(c.account, c.loaded, c.hasValues), c.state) << int(c.account.type.value) << c.loaded << c.hasValues;

    // The account decides here, not the values: a bank value on a manually valued asset still
    // gives no note.
    EXPECT_EQ(valueSectionNote(accountOf("Asset"), listOf({1}, "bank")), "");
    EXPECT_EQ(valueSectionNote(accountOf("Investment", "plaid"), listOf({1, 2}, "bank")), "Reported by your bank");
    // One older manual value among bank ones is enough to change the note.
    ValueList mixed = listOf({1, 2}, "bank");
    mixed[1].source = "manual";
    EXPECT_EQ(valueSectionNote(accountOf("Investment", "plaid"), mixed), "Reported by your bank, with older values you imported");
}

TEST(AccountValueRules, ChangeLines)
{
    // Each row is compared with the next index: 110 - 100 is +10, 100 - 100 is 0, 100 - 100.004 is
    // -0.004, and 100.004 - 120 is -19.996, shown as $20.00. Index 4 has nothing before it, so it
    // gets the "first" wording. The section's minus is U+2212 and not a hyphen, hence fromUtf8 in
    // the expected texts.
    const ValueList values = listOf({110, 100, 100, 100.004, 120});
    const struct
    {
        std::size_t index;
        QString section;
        AccountTone::Value sectionTone;
        QString card;
        AccountTone::Value cardTone;
    } cases[] = {
        {0, "+$10.00 since previous", AccountTone::Positive, "+$10.00", AccountTone::Positive},
        {1, "No change", AccountTone::Secondary, "No change", AccountTone::Secondary},
        // Under half a cent: the section still says which way, the card rounds it away.
        {2, QString::fromUtf8("\u2212$0.00 since previous"), AccountTone::Negative, "No change", AccountTone::Secondary},
        // A fall: the section's minus sign on the magnitude, the card's bracketed amount, muted.
        {3, QString::fromUtf8("\u2212$20.00 since previous"), AccountTone::Negative, "($20.00)", AccountTone::Secondary},
        {4, "First recorded value", AccountTone::Secondary, "First value", AccountTone::Secondary},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sectionChangeLine(values, c.index), (ValueChangeLine{c.section, c.sectionTone})) << c.index;
        EXPECT_EQ(cardChangeLine(values, c.index), (ValueChangeLine{c.card, c.cardTone})) << c.index;
    }
}

// Whether a source counts as "elsewhere" depends on the account: a bank value stands out on a
// manually valued asset but is the normal case on a linked investment, where a manual one stands
// out instead.
TEST(AccountValueRules, SectionTagsSayWhatIsCurrentAndWhatCameFromElsewhere)
{
    // Three sources by index: 0 is bank, 1 is manual, 2 is import.
    ValueList values = listOf({3, 2, 1}, "bank");
    values[1].source = "manual";
    values[2].source = "import";
    // Flattens a row's tags into one string, in order, with "@icon" added only where a tag has an
    // icon. "Current,Bank@landmark" therefore checks the tags' order, texts and icons at once.
    const auto texts = [&](const BudgetAccount &account, std::size_t index) {
        QStringList out;
        for (const ValueTag &tag : sectionTags(account, values, index))
            out << tag.text + (tag.icon.isEmpty() ? QString() : "@" + tag.icon);
        return out.join(',');
    };
    EXPECT_EQ(texts(accountOf("Asset"), 0), "Current,Bank@landmark");
    EXPECT_EQ(texts(accountOf("Asset"), 1), "");
    EXPECT_EQ(texts(accountOf("Investment", "mx"), 0), "Current");
    EXPECT_EQ(texts(accountOf("Investment", "mx"), 1), "Imported");
    // The section leaves an "import" source untagged even on a linked account, whereas the card's
    // label for the same source is "Imported".
    EXPECT_EQ(texts(accountOf("Investment", "mx"), 2), "");
}

TEST(AccountValueRules, DeletesOneAtATimeAndKeepAnAssetsLastValue)
{
    const ValueList one = listOf({5});
    const ValueList two = listOf({5, 4});
    // Index 0 is the bank's and index 1 is manual, so one list covers both the value that can't be
    // deleted on a linked account and the one that can.
    ValueList reported = listOf({5, 4}, "bank");
    reported[1].source = "manual";
    const QString tip = "Delete this value";
    // Only an asset is held to one remaining value. An investment may lose its last, because its
    // balance then falls back to its transactions.
    const QString assetTip = "An asset needs at least one value";
    // The panel's button (shown, enabled, help text) and whether the card offers deletion.
    const struct
    {
        const char *name;
        BudgetAccount account;
        const ValueList *values;
        std::size_t index;
        bool running;
        bool canEdit;
        bool shown;
        bool enabled;
        QString tooltip;
        // Equals enabled in all nine rows: the card has a single yes or no where the panel can
        // also show a disabled button with a reason.
        bool cardMay;
    } cases[] = {
        {"an asset's only value", accountOf("Asset"), &one, 0, false, true, true, false, assetTip, false},
        {"an asset with two", accountOf("Asset"), &two, 1, false, true, true, true, tip, true},
        {"an investment's only value", accountOf("Investment"), &one, 0, false, true, true, true, tip, true},
        {"a bank value on a manual account", accountOf("Asset"), &reported, 0, false, true, true, true, tip, true},
        {"a bank value on a linked account", accountOf("Investment", "plaid"), &reported, 0, false, true, false, false, "", false},
        {"an imported value on a linked account", accountOf("Investment", "plaid"), &reported, 1, false, true, true, true, tip, true},
        {"while another deletion runs", accountOf("Asset"), &two, 0, true, true, true, false,
         "Another value is still being deleted", false},
        {"the asset rule over a running deletion", accountOf("Asset"), &one, 0, true, true, true, false, assetTip, false},
        {"a viewer", accountOf("Investment"), &two, 0, false, false, false, false, "", false},
    };
    // Two reasons hide the button, a viewer and a bank value on a linked account, and both leave
    // the tooltip empty. The other two only disable it, and when both apply the asset rule's
    // tooltip wins over the running deletion's.
    for (const auto &c : cases) {
        const ValueDeleteButton button = sectionDeleteButton(c.account, *c.values, c.index, c.running, c.canEdit);
        EXPECT_EQ(button.shown, c.shown) << c.name;
        EXPECT_EQ(button.enabled, c.enabled) << c.name;
        EXPECT_EQ(button.tooltip, c.tooltip) << c.name;
        EXPECT_EQ(cardCanDelete(c.account, *c.values, c.index, c.running, c.canEdit), c.cardMay) << c.name;
    }
    // The label carries the row's date, unlike the tooltip, which reads the same for each
    // deletable row. Index 1 of two is v1, hence Mar 1.
    EXPECT_EQ(sectionDeleteButton(accountOf("Asset"), two, 1, false, true).label, "Delete value for Mar 1, 2025");

    EXPECT_EQ(cardSourceLabel(accountOf("Asset"), entry("a", "2025-01-01", 1, "bank")), "From your bank");
    EXPECT_EQ(cardSourceLabel(accountOf("Asset"), entry("a", "2025-01-01", 1, "import")), "");
    EXPECT_EQ(cardSourceLabel(accountOf("Investment", "plaid"), entry("a", "2025-01-01", 1, "import")), "Imported");
}

TEST(AccountValueRules, ConfirmationAndToastTexts)
{
    // 250,000 is v2 on Mar 2 and 240,000 is v1 on Mar 1. In a list of one, the same 250,000
    // becomes v1 and so moves to Mar 1, which is why the expected dates differ below.
    const ValueList two = listOf({250000, 240000});
    const ValueList one = listOf({250000});
    const QString base = "Removes the $250,000.00 value from Mar 2, 2025.";
    // The sentence about the balance appears only when deleting this value would move it: the
    // newest with an older one behind it, or an investment's last. An older value, an asset's
    // single value and a linked account's value get the plain sentence.
    EXPECT_EQ(cardDeleteMessage(accountOf("Asset"), two, two[0]), base + " The next most recent value becomes the balance.");
    EXPECT_EQ(cardDeleteMessage(accountOf("Asset"), two, two[1]), "Removes the $240,000.00 value from Mar 1, 2025.");
    const ValueList single = listOf({250000});
    EXPECT_EQ(cardDeleteMessage(accountOf("Asset"), single, single[0]), "Removes the $250,000.00 value from Mar 1, 2025.");
    EXPECT_EQ(cardDeleteMessage(accountOf("Investment"), single, single[0]),
              "Removes the $250,000.00 value from Mar 1, 2025. With no values left, the balance goes back to what "
              "your transactions add up to.");
    EXPECT_EQ(cardDeleteMessage(accountOf("Investment", "plaid"), two, two[0]), base);

    // A date that can't be read is shown as it was recorded, so the message still names the value.
    const AccountValueEntry odd = entry("x", "someday", 12.5);
    // The section's message is worded with "if" because it gets one entry and no list, so it can't
    // tell whether that entry is the newest.
    EXPECT_EQ(sectionDeleteMessage(accountOf("Asset"), odd),
              "This removes the $12.50 value from someday for Lake House. If it's the newest value, the balance goes "
              "back to the one before it.");
    EXPECT_EQ(sectionDeletedDescription(accountOf("Asset"), two[0]), "Removed the Mar 2, 2025 value from Lake House.");
    // A timestamp is cut to its day, and a slashed date comes back unchanged.
    EXPECT_EQ(cardDateText("2025-03-05T10:00:00Z"), "Mar 5, 2025");
    EXPECT_EQ(cardDateText("03/05/2025"), "03/05/2025");
    EXPECT_EQ(cardEmptyText(accountOf("Asset")), "No values yet. Update the value to record what this is worth.");
}

TEST(AccountValueRules, ListsCollapseAtTheirLimit)
{
    // With a limit of 6, a list of exactly 6 needs no collapsing, 7 drops to 6 until it is
    // expanded, and an empty list stays at 0.
    const struct
    {
        std::size_t total;
        bool showsAll;
        std::size_t shown;
    } cases[] = {{6, false, 6}, {7, false, 6}, {7, true, 7}, {0, false, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(visibleValueCount(c.total, c.showsAll, 6), c.shown) << c.total << c.showsAll;
    // The title counts the whole list, not the 3 hidden behind the limit.
    EXPECT_EQ(showAllValuesTitle(false, 9), "Show all 9 values");
    EXPECT_EQ(showAllValuesTitle(true, 9), "Show fewer");
}

TEST(AccountValueRules, TheRecordFormStartsFromTheLatestValueOrAnAssetsBalance)
{
    // Both locales are spelled out, so the result doesn't depend on the machine's own.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The latest value wins over the balance: 1500 is used although the account's balance is 9.
    // Without a value only an asset falls back to its balance, so an investment holding 500 starts
    // blank. Negatives become "0", and no grouping is written, so 315000.25 has no comma even in
    // US English.
    const struct
    {
        const char *name;
        BudgetAccount account;
        std::optional<AccountValueEntry> latest;
        QLocale locale;
        QString text;
    } cases[] = {
        {"the latest value", accountOf("Investment"), entry("a", "2025-01-01", 1234.5), us, "1234.5"},
        {"a whole latest value", accountOf("Asset", nullptr, 9), entry("a", "2025-01-01", 1500), us, "1500"},
        {"the locale's separator", accountOf("Investment"), entry("a", "2025-01-01", 1234.56), german, "1234,56"},
        {"an asset's balance", accountOf("Asset", nullptr, 315000.25), std::nullopt, us, "315000.25"},
        {"a negative balance", accountOf("Asset", nullptr, -20), std::nullopt, us, "0"},
        {"a negative value", accountOf("Investment"), entry("a", "2025-01-01", -3), us, "0"},
        {"nothing to start from", accountOf("Investment", nullptr, 500), std::nullopt, us, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(initialAmountText(c.account, c.latest, c.locale), c.text) << c.name;

    EXPECT_EQ(amountSectionLabel(accountOf("Asset")), "Current value");
    EXPECT_EQ(amountSectionLabel(accountOf("Investment")), "Account value");
    const QString history = "The most recent value is the balance. An earlier date adds history without changing today's balance.";
    // The longer text is for an investment with the flag false, whose balance still follows its
    // transactions. An asset gets the history text even with false.
    EXPECT_EQ(balanceExplanation(accountOf("Asset"), false), history);
    EXPECT_EQ(balanceExplanation(accountOf("Investment"), true), history);
    EXPECT_EQ(balanceExplanation(accountOf("Investment"), false),
              "Once you record a value, the latest value becomes this account's balance from then on, and "
              "transactions no longer change it.");

    // Two entries share Mar 2, so this pins which one the replace notice is about.
    const ValueList sameDay = {entry("b", "2025-03-02", 20), entry("a", "2025-03-02", 10), entry("c", "2025-03-01", 5)};
    EXPECT_EQ(entryForDay(sameDay, "2025-03-02")->id, "b") << "two on a day: the first in the store's order";
    EXPECT_FALSE(entryForDay(sameDay, "2025-03-03"));
    EXPECT_EQ(replacesNotice(sameDay[0]), "Replaces the $20.00 value already recorded for this date.");
}

} // namespace
} // namespace fenlark::accounts::rules_tests
