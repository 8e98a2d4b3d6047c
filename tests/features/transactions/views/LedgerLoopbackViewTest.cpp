// The ledger page over the embedded backend's demo household, as the signed-in window makes
// it: the loaded feed drawn (PNGs left in the build folder), a search handed over by a link,
// a row opening its edit panel, and a bulk category change reported.
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/page/TransactionsPages.h"
#include "navigation/SectionNavigator.h"
#include "shell/SlideOverPresenter.h"

#include "support/MemberLoopback.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewWindow;
using fenlark::testing::waitFor;

class LedgerLoopbackViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        facade->subscribeToData(false);
        page = makeLedgerPage({facade.get(), nullptr, &slideOver, &navigator}, &owner);
        ASSERT_TRUE(page);
    }

    // The id of the first row the feed shows.
    QString firstRowId() const
    {
        FeedSelectionModel *feed = page->feed();
        const int idRole = feed->roleNames().key("entryId");
        for (int row = 0; row < feed->rowCount(); ++row)
            if (feed->index(row, 0).data(FeedSelectionModel::EntryKindRole).toString() == QLatin1String("row"))
                return feed->index(row, 0).data(idRole).toString();
        return {};
    }

    QObject owner;
    shell::SlideOverPresenter slideOver;
    navigation::SectionNavigator navigator;
    TransactionsPageModel *page = nullptr;
};

TEST_F(LedgerLoopbackViewTest, DemoHouseholdFeedLinkSearchRowAndBulkCategory)
{
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0; }));
    {
        QuickViewWindow view("import Fenlark.Transactions\nTransactionsPage {}\n",
                             {{QStringLiteral("model"), QVariant::fromValue(page)}}, QSize(1200, 820),
                             QStringLiteral(TRANSACTIONS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("transactions-page-demo-1200-light.png")));
    }

    navigator.open(QStringLiteral("/transactions?search=fresh"));
    EXPECT_EQ(page->searchText().toStdString(), "fresh");
    EXPECT_FALSE(navigator.pendingLink());
    ASSERT_TRUE(waitFor([&] { return page->facts().visibleCount > 0 && page->showsSearchHeader(); }));
    page->setSearchText({});

    const QString id = firstRowId();
    ASSERT_FALSE(id.isEmpty());
    page->titleClicked(id);
    ASSERT_TRUE(slideOver.route());
    EXPECT_EQ(slideOver.route()->kind, shell::SlideOverRoute::Kind::EditTransaction);

    page->toggleBulkMode();
    page->titleClicked(id);
    ASSERT_EQ(page->selectedIds().size(), 1u);
    const auto candidates = page->bulkCategoryCandidates();
    ASSERT_FALSE(candidates.empty());
    page->chooseBulkCategory(candidates.back().id.str());
    page->applyBulkCategory();
    ASSERT_TRUE(waitFor([&] { return page->hasAlert(); }));
    EXPECT_EQ(page->alertTitle().toStdString(), "Categories Updated");
    EXPECT_TRUE(page->selectedIds().empty());
}

} // namespace
} // namespace fenlark::transactions
