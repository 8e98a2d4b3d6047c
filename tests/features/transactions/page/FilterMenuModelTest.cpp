#include "features/transactions/page/FilterMenuModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

records::BudgetCategory menuCategory(const char *id, const char *name, bool active)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = "Expense";
    c.isActive = active;
    return c;
}

// A page's narrowing as the dropdown sees it, kept here.
struct MenuHarness : FilterMenuHost
{
    // The menu is made in the constructor's body, when the fields below have their values and the
    // host can be called. As the last field it is also destroyed first, while the host it refers
    // to is still whole.
    MenuHarness() { menu = std::make_unique<FilterMenuModel>(*this); }

    TransactionsFilterState filter() const override { return narrowing; }
    void setFilter(const TransactionsFilterState &f) override
    {
        narrowing = f;
        // Counts what the menu commits; a test that writes `narrowing` itself adds nothing here.
        ++commits;
    }
    TransactionTypeScope type() const override { return scope; }
    void setType(TransactionTypeScope t) override { scope = t; }
    // The scope is asked for separately because it is held outside the filter state and
    // activeFilterCount() cannot see it.
    bool hasActiveFilters() const override { return scope != TransactionTypeScope::All || narrowing.activeFilterCount() > 0; }
    void reset() override
    {
        narrowing = {};
        scope = TransactionTypeScope::All;
    }
    void showDateSheet() override { ++dateSheets; }
    std::vector<records::BudgetAccount> accounts() const override
    {
        records::BudgetAccount account;
        account.id = "acc_1";
        account.name = "Everyday Checking";
        return {account};
    }
    std::vector<records::BudgetCategory> categories() const override
    {
        // One active and one inactive category, so a checklist that offered both would show two
        // rows instead of one.
        return {menuCategory("food", "Groceries", true), menuCategory("old", "Old stuff", false)};
    }
    std::optional<std::vector<records::BudgetTag>> tags() const override { return tagList; }
    std::vector<TransactionTypeScope> availableTypes() const override
    {
        return {TransactionTypeScope::All, TransactionTypeScope::Income, TransactionTypeScope::Transfer};
    }
    // A 31st, on purpose: the month before has no such day, which tests how a preset finds the
    // month's ends.
    QDate today() const override { return QDate(2026, 3, 31); }

    TransactionsFilterState narrowing;
    TransactionTypeScope scope = TransactionTypeScope::All;
    // No value stands for tags not loaded yet, as opposed to a loaded but empty list.
    std::optional<std::vector<records::BudgetTag>> tagList;
    int commits = 0;
    int dateSheets = 0;
    std::unique_ptr<FilterMenuModel> menu;
};

TEST(FilterMenuModelTest, RootCountsTransfersAndReset)
{
    MenuHarness h;
    EXPECT_FALSE(h.menu->hasActiveFilters()); // no "Reset all" yet
    h.menu->toggleTransfersOnly();
    EXPECT_TRUE(h.menu->transfersOnly());
    EXPECT_TRUE(h.menu->hasActiveFilters());
    h.menu->toggleTransfersOnly();
    EXPECT_FALSE(h.narrowing.transfersOnly);
    EXPECT_EQ(h.commits, 2);

    h.narrowing.startDate = QDate(2026, 3, 1); // only a start counts as a range
    EXPECT_EQ(h.menu->dateCount(), 1);
    h.menu->reset();
    EXPECT_EQ(h.menu->dateCount(), 0);
}

TEST(FilterMenuModelTest, TypeMenuOffersScopesButAllAndClearsOnSecondChoice)
{
    MenuHarness h;
    const QVariantList entries = h.menu->typeEntries();
    // The host offers three scopes and All is left out, so Income is entry 0 and Transfer entry 1.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].toMap().value(QStringLiteral("label")).toString().toStdString(), "Internal transfer");
    h.menu->chooseType(QStringLiteral("Income"));
    EXPECT_EQ(h.scope, TransactionTypeScope::Income);
    EXPECT_EQ(h.menu->typeCount(), 1);
    h.menu->chooseType(QStringLiteral("Income"));
    EXPECT_EQ(h.scope, TransactionTypeScope::All);
    EXPECT_FALSE(h.menu->hasType());
}

// A preset reads as chosen when the filter's days are its days, whatever else; 31 March makes
// "Last month" all of February.
TEST(FilterMenuModelTest, DatePresetsMarkTheRangeInForce)
{
    MenuHarness h;
    h.menu->choosePreset(QStringLiteral("lastMonth"));
    EXPECT_EQ(h.narrowing.startDate, QDate(2026, 2, 1));
    EXPECT_EQ(h.narrowing.endDate, QDate(2026, 2, 28));
    const QVariantList presets = h.menu->datePresets();
    ASSERT_EQ(presets.size(), 6);
    int selected = 0;
    // Exactly one must be marked; checking "Last month" alone would miss a second preset marked
    // with it.
    for (const QVariant &preset : presets)
        selected += preset.toMap().value(QStringLiteral("isSelected")).toBool() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(presets[1].toMap().value(QStringLiteral("rangeLabel")).toString().toStdString(), "Feb 1 - Feb 28");
    // One day past the preset's end: Feb 1 to Mar 1 is no longer "Last month", though the start
    // still fits.
    h.narrowing.endDate = QDate(2026, 3, 1);
    EXPECT_FALSE(h.menu->datePresets()[1].toMap().value(QStringLiteral("isSelected")).toBool());
    h.menu->clearDateRange();
    EXPECT_FALSE(h.menu->hasDateRange());
    h.menu->showDateSheet();
    EXPECT_EQ(h.dateSheets, 1);
}

TEST(FilterMenuModelTest, ChecklistsToggleTheirOwnSetOnly)
{
    MenuHarness h;
    // An account chosen beforehand, which the work on the tags below must leave alone.
    h.narrowing.accountIds = {"acc_1"};
    h.tagList = std::vector<records::BudgetTag>{{"t1", "Family", "#7C3AED"}, {"t2", "Trips", "nope"}};
    FilterChecklistModel *categories = h.menu->checklist(QStringLiteral("categories"), h.menu.get());
    QAbstractItemModelTester tester(categories, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(categories->rowCount(), 1); // the inactive category is never offered

    FilterChecklistModel *tags = h.menu->checklist(QStringLiteral("tags"), h.menu.get());
    tags->toggle(1);
    EXPECT_EQ(h.narrowing.tagIds, (std::set<std::string>{"t2"}));
    EXPECT_TRUE(tags->hasSelection());
    // Blanks around the text and its case do not count: " fam" and a tab still find "Family", and
    // not "Trips".
    tags->setSearch(QStringLiteral(" fam\t"));
    ASSERT_EQ(tags->rowCount(), 1);
    tags->setSearch(QStringLiteral("zzz"));
    EXPECT_EQ(tags->emptyLine().toStdString(), "No tags found");
    tags->clearSelection();
    EXPECT_TRUE(h.narrowing.tagIds.empty());
    EXPECT_EQ(h.narrowing.accountIds, (std::set<std::string>{"acc_1"}));

    h.tagList.reset(); // not loaded: as if there were none
    FilterChecklistModel *unloaded = h.menu->checklist(QStringLiteral("tags"), h.menu.get());
    EXPECT_EQ(unloaded->rowCount(), 0);
    EXPECT_EQ(unloaded->emptyLine().toStdString(), "No tags available");
}

} // namespace
} // namespace fenlark::transactions
