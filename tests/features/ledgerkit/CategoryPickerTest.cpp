/*
 * Checks the category picker in two layers: the free functions that normalize a search, filter
 * groups and word the labels, then the list model that turns the filtered groups into header and
 * category rows. The tests share one fixture of two groups, so row numbers and heights follow from
 * its four categories. Model tests drive it through setSearch, choose and submitSearch and read
 * the outcome from rows and signals, because each search narrows or widens the rows that later
 * calls act on.
 */
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

records::BudgetCategory pickerCategory(const char *id, const char *name, const char *color = nullptr)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = "Expense";
    c.isActive = true;
    if (color)
        c.color = color;
    return c;
}

// Two headers plus four categories make six rows: FOOD at 0, its categories at 1 to 3, the second
// header at 4 and Rent at 5. The double space in "Dining  out" and the unreadable color of Rent
// are there on purpose for the cases below.
std::vector<CategoryPickerGroup> groups()
{
    return {{"food", QStringLiteral("Food"),
             {pickerCategory("groceries", "Groceries", "#16a34a"), pickerCategory("cafe", "Café"), pickerCategory("dining", "Dining  out")}},
            {"home", QStringLiteral("Home"), {pickerCategory("rent", "Rent", "nope")}}};
}

TEST(CategoryPickerRulesTest, SearchAndPrefill)
{
    EXPECT_EQ(picker::query(QStringLiteral("  gro ")), QStringLiteral("gro"));
    EXPECT_EQ(picker::query(QStringLiteral("GRO")), QStringLiteral("gro"));
    EXPECT_TRUE(picker::visibleGroups(groups(), QStringLiteral("cafe")).empty()); // accents are not folded
    EXPECT_EQ(picker::visibleGroups(groups(), picker::query(QStringLiteral("CAFÉ"))).size(), 1u);
    EXPECT_TRUE(picker::visibleGroups(groups(), QStringLiteral("food")).empty()); // names of groups do not match
    EXPECT_EQ(picker::visibleGroups(groups(), QStringLiteral("g  o")).size(), 1u); // "Dining  out" keeps its two spaces

    EXPECT_EQ(picker::prefill(QStringLiteral("new\t sub\nscription ")), QStringLiteral("new sub scription"));
    EXPECT_EQ(picker::prefill(QString(100, QLatin1Char('a'))), QString(80, QLatin1Char('a')));
    // The cut at 80 falls just after the space, so the result must be trimmed again after cutting:
    // 79 letters remain, not 79 and a blank.
    EXPECT_EQ(picker::prefill(QString(79, QLatin1Char('a')) + QStringLiteral(" bb")), QString(79, QLatin1Char('a')));
    EXPECT_EQ(picker::emptyLine({}).toStdString(), "No categories found");
    EXPECT_EQ(picker::emptyLine(QStringLiteral("Pets")).toStdString(), "No categories match \u201CPets\u201D");
    EXPECT_EQ(picker::createLabel({}).toStdString(), "New category");
    EXPECT_EQ(picker::createLabel(QStringLiteral("Pets")).toStdString(), "Create \u201CPets\u201D");
}

TEST(CategoryPickerRulesTest, ListHeightAndDots)
{
    EXPECT_EQ(picker::listHeight({}), 32);
    const auto two = picker::visibleGroups(groups(), QStringLiteral("r")); // Groceries, Rent
    EXPECT_EQ(picker::listHeight(two), 2 * 28 + 2 * 36);
    // Headers take 28 and categories 36, but the total is capped, so 200 becomes 192. With no
    // groups the height is 32, which leaves room for the empty line.
    EXPECT_EQ(picker::listHeight(groups()), 192); // 2 * 28 + 4 * 36 = 200
    EXPECT_EQ(picker::dotColor(pickerCategory("a", "A", "#16a34a")), QColor(0x16, 0xa3, 0x4a));
    EXPECT_EQ(picker::dotColor(pickerCategory("b", "B", "nope")), QColor(0x8E, 0x8E, 0x93));
}

TEST(CategoryPickerModelTest, FiltersRowsInPlaceAndReports)
{
    CategoryPickerModel model(groups(), {256, QStringLiteral("rent"), {}, true});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.index(0).data(CategoryPickerModel::NameRole).toString(), QStringLiteral("FOOD"));
    EXPECT_TRUE(model.index(5).data(CategoryPickerModel::SelectedRole).toBool());

    // The spy starts after construction and must stay at zero through three searches, so filtering
    // has to insert and remove rows. The fatal model tester aborts if those row signals disagree
    // with the contents.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setSearch(QStringLiteral("r"));
    ASSERT_EQ(model.rowCount(), 4); // Food: Groceries; Home: Rent
    EXPECT_EQ(model.index(1).data(CategoryPickerModel::CategoryIdRole).toString(), QStringLiteral("groceries"));
    model.setSearch(QStringLiteral("din"));
    ASSERT_EQ(model.rowCount(), 2);
    model.setSearch({});
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(resets.count(), 0);

    QSignalSpy chosen(&model, &CategoryPickerModel::categorySelected);
    QSignalSpy created(&model, &CategoryPickerModel::newCategoryRequested);
    model.choose(0); // a header
    model.choose(1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("groceries"));

    // The search was cleared above, so every category matches and there is nothing to create.
    EXPECT_FALSE(model.submitSearch()); // categories match
    model.setSearch(QStringLiteral("  "));
    EXPECT_FALSE(model.submitSearch()); // no prefill
    model.setSearch(QStringLiteral("Pet  care"));
    EXPECT_FALSE(model.hasMatches());
    EXPECT_TRUE(model.submitSearch());
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).toString(), QStringLiteral("Pet care"));
}

TEST(CategoryPickerModelTest, WithoutNewCategoryReturnNeverCreates)
{
    CategoryPickerModel model(groups(), {352, {}, {}, false});
    QSignalSpy created(&model, &CategoryPickerModel::newCategoryRequested);
    model.setSearch(QStringLiteral("Pets"));
    EXPECT_FALSE(model.submitSearch());
    model.requestNewCategory();
    EXPECT_EQ(created.count(), 0);
}

} // namespace
} // namespace fenlark::transactions
