/*
 * Checks two small lookups of the kit: the card id that belongs to a form field, and the symbol
 * size that belongs to a text size.
 */
#include "ui/kit/FormCardId.h"
#include "ui/kit/ScaledSymbol.h"

#include <gtest/gtest.h>

using fenlark::ui::kit::AddTransactionField;

namespace {

TEST(FormCardIdTest, EveryFieldScrollsToItsCard)
{
    // Fields may share a card: the amount and the description lead to the summary, and all three
    // account searches to the account card.
    const std::pair<AddTransactionField, const char *> cases[] = {
        {AddTransactionField::Amount, "txn-card-summary"},
        {AddTransactionField::Description, "txn-card-summary"},
        {AddTransactionField::Note, "txn-card-note"},
        {AddTransactionField::CategorySearch, "txn-card-category"},
        {AddTransactionField::AccountSearch, "txn-card-account"},
        {AddTransactionField::SourceAccountSearch, "txn-card-account"},
        {AddTransactionField::DestinationAccountSearch, "txn-card-account"},
    };
    for (const auto &[field, card] : cases)
        EXPECT_EQ(fenlark::ui::kit::cardId(field), QString::fromLatin1(card)) << int(field);
}

TEST(ScaledSymbolTest, GrowsWithTheTextSizeUpToOnePointSixTimes)
{
    using fenlark::ui::kit::scaledSymbolSize;
    EXPECT_DOUBLE_EQ(scaledSymbolSize(13, 13), 13);
    EXPECT_DOUBLE_EQ(scaledSymbolSize(17, 13), 17);
    // The cap counts from the base size: 13 × 1.6 = 20.8, whatever larger text size is given.
    EXPECT_DOUBLE_EQ(scaledSymbolSize(40, 13), 20.8);
    EXPECT_DOUBLE_EQ(scaledSymbolSize(11, 13), 11) << "a smaller text size shrinks the symbol";
}

} // namespace
