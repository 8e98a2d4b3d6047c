/*
 * Runs one reader over a table of texts under three sets of rules and checks both halves of each
 * result. Every row expects either an amount with Fault::None or no amount with the fault that
 * tells why. The row's kind picks the rules and its locale decides what a point and a comma mean,
 * so the same characters can pass in one row and fail in another.
 */
#include "ui/controls/AmountEntry.h"

#include <gtest/gtest.h>

#include <optional>

using fenlark::ui::AmountEntry;
using Fault = AmountEntry::Fault;

namespace {

// The two locales swap the roles of point and comma: US English writes 1,234.5 where German writes
// 1.234,5. The rows refer to these objects, so they have to outlive the table.
const QLocale kEntryUs(QLocale::English, QLocale::UnitedStates);
const QLocale kEntryGerman(QLocale::German, QLocale::Germany);

enum class EntryKind { Typed, Money, Plain };

AmountEntry::Rules entryRulesOf(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Typed:
        return AmountEntry::typed();
    case EntryKind::Money:
        return AmountEntry::money();
    case EntryKind::Plain:
        return AmountEntry::plainDecimal();
    }
    // The switch covers all three kinds, so this is only for a value outside the enumeration.
    return {};
}

TEST(AmountEntryTest, ReadsEachFieldsGrammarAndTellsWhyNot)
{
    // Where a text could fail in several ways, its row fixes which fault is told. "-$5" is
    // Negative although a currency sign follows the minus, and a lone "." or "-" is Letters, since
    // Empty is for blank text. German money refuses "12.5" because the point groups there and
    // needs three digits after it, whereas US money reads "1.234" as one decimal too many.
    // "1234567890123" has thirteen digits, one over the money limit.
    const struct
    {
        EntryKind kind;
        const QLocale &locale;
        const char *text;
        // Empty where the read must fail. The amounts listed are all exact in binary, such as 0.25
        // and 1234.5, so plain equality is enough and covers presence and value together.
        std::optional<double> amount;
        Fault fault;
    } rows[] = {
        // digits and the locale's separator
        {EntryKind::Typed, kEntryUs, " 12.5\n", 12.5, Fault::None},
        {EntryKind::Typed, kEntryUs, ".5", 0.5, Fault::None},
        {EntryKind::Typed, kEntryUs, "5.", 5, Fault::None},
        {EntryKind::Typed, kEntryUs, "\u0661\u0662", 12, Fault::None},
        {EntryKind::Typed, kEntryGerman, "12,5", 12.5, Fault::None},
        {EntryKind::Typed, kEntryGerman, "1.234", {}, Fault::Separator},
        {EntryKind::Typed, kEntryUs, "1,234", {}, Fault::Separator},
        {EntryKind::Typed, kEntryUs, "1.2.3", {}, Fault::Separator},
        {EntryKind::Typed, kEntryUs, "1 000", {}, Fault::Separator},
        {EntryKind::Typed, kEntryUs, "   ", {}, Fault::Empty},
        {EntryKind::Typed, kEntryUs, "-5", {}, Fault::Negative},
        {EntryKind::Typed, kEntryUs, "$5", {}, Fault::Letters},
        {EntryKind::Typed, kEntryUs, "12abc", {}, Fault::Letters},
        {EntryKind::Typed, kEntryUs, "inf", {}, Fault::Letters},
        {EntryKind::Typed, kEntryUs, "0x10", {}, Fault::Letters},
        {EntryKind::Typed, kEntryUs, ".", {}, Fault::Letters},
        {EntryKind::Typed, kEntryUs, "99999999999999999", {}, Fault::TooLarge},
        // the money field: currency sign, grouping in threes, two decimals, twelve digits
        {EntryKind::Money, kEntryUs, "$1,234.50", 1234.5, Fault::None},
        {EntryKind::Money, kEntryUs, "1234", 1234, Fault::None},
        {EntryKind::Money, kEntryGerman, "1.234,5 ", 1234.5, Fault::None},
        {EntryKind::Money, kEntryGerman, "\u20ac12,50", 12.5, Fault::None},
        {EntryKind::Money, kEntryGerman, "12.5", {}, Fault::Separator},
        {EntryKind::Money, kEntryUs, "12,34", {}, Fault::Separator},
        {EntryKind::Money, kEntryUs, ",123", {}, Fault::Separator},
        {EntryKind::Money, kEntryUs, "1,2345", {}, Fault::Separator},
        {EntryKind::Money, kEntryUs, "1.234", {}, Fault::Decimals},
        {EntryKind::Money, kEntryUs, "1234567890123", {}, Fault::TooLarge},
        {EntryKind::Money, kEntryUs, "-$5", {}, Fault::Negative},
        {EntryKind::Money, kEntryUs, "1e3", {}, Fault::Letters},
        // a plain decimal: signs, either separator, an exponent, the locale ignored
        {EntryKind::Plain, kEntryUs, "1,5", 1.5, Fault::None},
        {EntryKind::Plain, kEntryGerman, "1.5", 1.5, Fault::None},
        {EntryKind::Plain, kEntryUs, "-20", -20, Fault::None},
        {EntryKind::Plain, kEntryUs, "+3", 3, Fault::None},
        {EntryKind::Plain, kEntryUs, "2.5E-1", 0.25, Fault::None},
        {EntryKind::Plain, kEntryUs, "1e", {}, Fault::Letters},
        {EntryKind::Plain, kEntryUs, "e3", {}, Fault::Letters},
        {EntryKind::Plain, kEntryUs, "-", {}, Fault::Letters},
        {EntryKind::Plain, kEntryUs, "1,234.56", {}, Fault::Separator},
        {EntryKind::Plain, kEntryUs, "1e400", {}, Fault::TooLarge},
    };
    for (const auto &r : rows) {
        // The table's non-ASCII digits and the euro sign are UTF-8, which a Latin-1 conversion
        // would break into other characters.
        const QString text = QString::fromUtf8(r.text);
        const AmountEntry entry = AmountEntry::read(text, r.locale, entryRulesOf(r.kind));
        EXPECT_EQ(entry.fault, r.fault) << r.text;
        EXPECT_EQ(entry.amount, r.amount) << r.text;
    }
}

} // namespace
