#include "features/transactions/page/FeedListModel.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/views/CategoryPickerModel.h"

#include "support/QuickViewWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using testing::QuickViewEnvironment;
using testing::QuickViewWindow;

FeedPill pill(const char *name, QColor base)
{
    QColor fill = base;
    fill.setAlphaF(0.12f);
    QColor border = base;
    border.setAlphaF(0.3f);
    return {QString::fromLatin1(name), QString::fromLatin1(name), {}, base.darker(140), fill, border, base};
}

FeedRow row(const char *id, const char *title, const char *amount, bool inflow = false)
{
    FeedRow r;
    r.id = id;
    r.type = inflow ? "Income" : "Expense";
    r.categoryId = "groceries";
    r.title = QString::fromUtf8(title);
    r.accountName = QStringLiteral("Everyday Checking");
    r.amountText = QString::fromUtf8(amount);
    r.isInflow = inflow;
    r.pills = {pill("Groceries", QColor(0x16, 0xa3, 0x4a))};
    return r;
}

FeedView sampleFeed()
{
    FeedRow tagged = row("t1", "Whole Foods Market", "($84.12)");
    tagged.tags = {{QStringLiteral("family"), QStringLiteral("Family"), QColor(0x7c, 0x3a, 0xed)}};
    tagged.extraTagCount = 2;
    FeedRow pending = row("t2", "Coffee Shop", "($4.50)");
    pending.isPending = true;
    FeedRow split = row("t4", "Costco", "($212.40)");
    split.isSplit = true;
    split.pills.push_back(pill("Household", QColor(0xea, 0x58, 0x0c)));
    FeedRow transfer = row("t5", "Transfer to Savings", "($500.00)");
    transfer.isTransfer = true;
    transfer.type = "Transfer";
    transfer.pills = {pill("Transfer", QColor(0x64, 0x74, 0x8b))};

    FeedView feed;
    feed.months = {
        {"2026-12", QStringLiteral("December 2026"), 2400, 801.02, 1598.98, {},
         {{"2026-12-17", QStringLiteral("Today"), true, {tagged, pending, row("t3", "Payroll", "$2,400.00", true)}},
          {"2026-12-15", QStringLiteral("Tuesday, Dec 15"), false, {split, transfer}}}},
        {"2026-11", QStringLiteral("November 2026"), 4210, 3118.42, 1091.58, QStringLiteral("showing most recent"),
         {{"2026-11-30", QStringLiteral("Monday, Nov 30"), true, {row("t6", "Rent", "($1,850.00)")}}}}};
    for (const auto &month : feed.months)
        for (const auto &day : month.days)
            for (const auto &r : day.rows) {
                feed.selectableIds.insert(r.id);
                ++feed.visibleCount;
            }
    feed.visibleTotal = -1204.5;
    return feed;
}

struct Scene
{
    Scene(FeedView view, TransactionsPageModel::Surround around)
        : feed(std::move(view))
        , surround(around)
    {
        TransactionsPageModel::Dependencies deps;
        deps.buildFeed = [this] { return feed; };
        deps.surround = [this] { return surround; };
        model = std::make_unique<TransactionsPageModel>(std::move(deps));
        model->refreshFeed();
    }

    FeedView feed;
    TransactionsPageModel::Surround surround;
    std::unique_ptr<TransactionsPageModel> model;
};

TransactionsPageModel::Surround loadedSurround()
{
    TransactionsPageModel::Surround s;
    s.historyIsEmpty = false;
    return s;
}

class LedgerPageViewTest : public ::testing::TestWithParam<std::tuple<int, const char *>>
{
protected:
    void SetUp() override { QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(std::get<1>(GetParam()))); }
    void TearDown() override { QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light")); }

    QString name(const char *scene) const
    {
        return QStringLiteral("transactions-page-%1-%2-%3.png")
            .arg(QString::fromLatin1(scene))
            .arg(std::get<0>(GetParam()))
            .arg(QString::fromLatin1(std::get<1>(GetParam())));
    }
    std::unique_ptr<QuickViewWindow> show(TransactionsPageModel &model)
    {
        const int width = std::get<0>(GetParam());
        return std::make_unique<QuickViewWindow>("import Fenlark.Transactions\nTransactionsPage {}\n",
                                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&model)}},
                                                 QSize(width, 820), QStringLiteral(TRANSACTIONS_RENDER_DIR));
    }
};

// In bulk mode a click on a row's title selects it and brings up the bar; the bar's toggle
// selects every row the feed offers.
TEST_P(LedgerPageViewTest, FeedAndBulkBar)
{
    Scene scene(sampleFeed(), loadedSurround());
    auto window = show(*scene.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(window->save(name("feed")));

    scene.model->toggleBulkMode();
    scene.model->titleClicked(QStringLiteral("t1"));
    QuickViewWindow::settle();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *bar = window->find(QStringLiteral("transactionsBulkBar"));
        return bar && bar->opacity() == 1;
    }));
    window->click(window->find(QStringLiteral("bulkBarToggleVisible")));
    EXPECT_EQ(scene.model->selectedIds().size(), 6u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->find(QStringLiteral("bulkBarToggleVisible"))->property("text") == QStringLiteral("Unselect Visible"); }));
    EXPECT_TRUE(window->save(name("bulk")));
}

TEST_P(LedgerPageViewTest, SearchEmptyAndSkeleton)
{
    Scene search(sampleFeed(), loadedSurround());
    search.surround.searchInProgress = true;
    search.model->setSearchText(QStringLiteral("co"));
    auto searchWindow = show(*search.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(searchWindow->save(name("search")));

    Scene empty({}, loadedSurround());
    auto emptyWindow = show(*empty.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(emptyWindow->find(QStringLiteral("transactionsNoResults")));
    EXPECT_TRUE(emptyWindow->save(name("empty")));

    TransactionsPageModel::Surround loading;
    loading.historyIsLoading = true;
    Scene skeleton({}, loading);
    auto skeletonWindow = show(*skeleton.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(skeletonWindow->save(name("skeleton")));
}

TEST_P(LedgerPageViewTest, CategoryPicker)
{
    auto category = [](const char *id, const char *name, const char *color, const char *icon = nullptr) {
        records::BudgetCategory c;
        c.id = id;
        c.name = name;
        c.type = "Expense";
        c.isActive = true;
        c.color = color;
        if (icon)
            c.icon = icon;
        return c;
    };
    CategoryPickerModel picker({{QStringLiteral("food"), QStringLiteral("Food"),
                                 {category("groceries", "Groceries", "#16a34a", "🛒"), category("dining", "Dining out", "#ea580c")}},
                                {QStringLiteral("home"), QStringLiteral("Home"), {category("rent", "Rent", "nope")}}},
                               {256, QStringLiteral("groceries"), QStringLiteral("rent"), true});
    QuickViewWindow window("import Fenlark.Transactions\nTransactionCategoryPicker {}\n",
                           QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&picker)}}, QSize(256, 320),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(name("picker")));
    picker.setSearch(QStringLiteral("pets"));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(name("picker-empty")));
}

INSTANTIATE_TEST_SUITE_P(Widths, LedgerPageViewTest,
                         ::testing::Combine(::testing::Values(640, 1200), ::testing::Values("light", "dark")));

} // namespace
} // namespace fenlark::transactions
