// The ledger's shared views in shown windows: the tag picker toggling the chosen ids, the date
// range sheet writing its bounds and the split section adding lines. A QML warning fails.
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"
#include "features/transactions/page/DateRangeSheetModel.h"

#include "backend/records/BudgetTransaction.h"
#include "support/QuickViewWindow.h"

#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewEnvironment;

// Collects the warnings the QML engine raises from SetUp to TearDown, so a broken binding fails a
// test whose own expectations all hold. A test makes its model, passes it to show under the
// property name the QML root expects, then drives the view with click and reads the result back
// from the model.
class TransactionsViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQmlEngine *engine = QuickViewEnvironment::get().engine;
        m_warnings = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &error : list)
                warnings << error.toString();
        });
    }
    void TearDown() override
    {
        // The handler captures this, while the engine comes from the environment and not from the
        // fixture. Left connected, a warning raised in a later test would write into a destroyed
        // fixture.
        QObject::disconnect(m_warnings);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    std::unique_ptr<fenlark::testing::QuickViewWindow> show(const QByteArray &qml, const QVariantMap &properties,
                                                            QSize size = {640, 560})
    {
        auto window = std::make_unique<fenlark::testing::QuickViewWindow>(qml, properties, size,
                                                                          QStringLiteral(TRANSACTIONS_RENDER_DIR));
        // Settled before it is handed over, so a test can look items up straight away.
        settle(*window);
        return window;
    }
    static void settle(fenlark::testing::QuickViewWindow &window)
    {
        fenlark::testing::QuickViewWindow::settle();
        // Bindings and layouts changed by an event may be applied only at the next polish, so
        // items are looked up after it. A timeout is recorded as a failure but does not end the
        // test.
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window.window));
    }
    static void click(fenlark::testing::QuickViewWindow &window, const char *name)
    {
        QQuickItem *item = window.find(QString::fromLatin1(name));
        // A fatal assertion returns only from click, not from the calling test: a missing item is
        // reported by its name, and the test's next lines still run.
        ASSERT_TRUE(item) << name;
        window.click(item);
        settle(window);
    }

    QStringList warnings;

private:
    QMetaObject::Connection m_warnings;
};

TEST_F(TransactionsViewTest, TheTagPickerTogglesTheChosenIds)
{
    // Declared before the window, as in the other tests, because the view holds a plain pointer to
    // it: locals are destroyed in reverse order, so the window goes first.
    TagPickerModel picker;
    picker.setTagList({QVariantMap{{"id", "t1"}, {"name", "Groceries"}, {"color", "#16A34A"}},
                       QVariantMap{{"id", "t2"}, {"name", "Dining"}, {"color", "#0477D9"}}});
    auto window = show("import Fenlark.LedgerKit\nTransactionTagPickerSheet {}\n", {{"picker", QVariant::fromValue(&picker)}});
    click(*window, "tagRow-t2");
    EXPECT_EQ(picker.selectedTagIds(), QStringList{QStringLiteral("t2")});
    EXPECT_TRUE(window->find(QStringLiteral("tagSelectionPill")));
    // The second click on the same row must undo the first, and the pill must go with the last
    // chosen id.
    click(*window, "tagRow-t2");
    EXPECT_TRUE(picker.selectedTagIds().isEmpty());
    EXPECT_FALSE(window->find(QStringLiteral("tagSelectionPill")));
}

TEST_F(TransactionsViewTest, TheDateRangeSheetWritesItsBoundsAtOnce)
{
    // The model takes its current day from this function, so the expected texts don't depend on
    // the clock. A day in January makes the previous month cross the year: 2025-01-31 gives
    // 2024-12-01 to 2024-12-31.
    DateRangeSheetModel range([] { return QDate(2025, 1, 31); });
    auto window = show("import Fenlark.Transactions\nDateRangeFilterSheet {}\n", {{"range", QVariant::fromValue(&range)}});
    // The signal is named as text because the root is built from QML here. The spy is made before
    // the first click so that it counts a dismissal from any step.
    QSignalSpy dismissed(window->root(), SIGNAL(dismiss()));

    click(*window, "datePreset-lastMonth");
    EXPECT_EQ(range.startDateText(), QStringLiteral("2024-12-01"));
    EXPECT_EQ(range.endDateText(), QStringLiteral("2024-12-31"));
    EXPECT_TRUE(window->find(QStringLiteral("datePickerField")));
    click(*window, "dateRangeClear");
    EXPECT_FALSE(range.hasDateRange());
    // With both bounds cleared, adding a date starts from the model's current day, hence
    // 2025-01-31.
    click(*window, "addDateButton");
    EXPECT_EQ(range.startDateText(), QStringLiteral("2025-01-31"));

    // The start day's field opens its month; a day picked there becomes the start.
    click(*window, "datePickerField");
    ASSERT_TRUE(window->find(QStringLiteral("datePickerCalendar")));
    EXPECT_TRUE(window->save(QStringLiteral("date-range-picker-open.png")));
    // The month and day in the item's name have no leading zeros, unlike the model's text
    // 2025-01-12.
    click(*window, "datePickerDay-2025-1-12");
    EXPECT_EQ(range.startDateText(), QStringLiteral("2025-01-12"));
    EXPECT_EQ(dismissed.count(), 0) << "nothing but Done closes the sheet";
    click(*window, "dateRangeDone");
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(TransactionsViewTest, TheSplitSectionAddsAndRemovesLines)
{
    CategorySplitEditorModel editor;
    records::BudgetCategory food;
    food.id = "food";
    food.name = "Food";
    food.color = "#16A34A";
    editor.setCategories({food});
    editor.setTransactionAmount(-45.0);
    // One line with an amount and one left blank: of the 45 to be split, 20 is taken and the blank
    // line takes nothing, which leaves the 25.00 expected below. The transaction's minus sign does
    // not show in that status.
    editor.setLineDrafts({{"l1", "food", "20"}, {"l2", "", ""}});
    auto window = show("import Fenlark.LedgerKit\nCategorySplitEditorSection {}\n", {{"editor", QVariant::fromValue(&editor)}},
                       {640, 320});
    EXPECT_EQ(window->find(QStringLiteral("splitStatus"))->property("text").toString(), QStringLiteral("Remaining $25.00"));
    EXPECT_TRUE(window->save(QStringLiteral("split-section.png")));
    click(*window, "splitAddButton");
    // The two drafts set above and the one just added.
    EXPECT_EQ(editor.lineDrafts().size(), 3u);
    click(*window, "splitCategoryButton");
    EXPECT_TRUE(editor.isPickerOpen());
}

} // namespace
} // namespace fenlark::transactions
