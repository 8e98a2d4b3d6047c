// The ledger as the signed-in window shows it, over the embedded backend's demo household: the
// transactions section drawn in the window shell with its header controls (PNG left in the build
// folder), a row's category chip opening the picker in the app's dropdown, and bulk mode's bar
// coming up once a row is chosen.
#include "features/transactions/TransactionsFeature.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "ui/controls/DropdownPresenter.h"

#include "support/MemberLoopback.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewWindow.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewWindow;
using fenlark::testing::waitFor;

class LedgerShellViewTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        facade->subscribeToData(false);
        registerTransactions(features);
        shell::AuthenticatedShell::Dependencies d;
        d.backend = facade.get();
        d.features = &features;
        shell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shell->selectText(QStringLiteral("transactions"));
    }
    void TearDown() override { shell.reset(); }

    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shell;
};

TEST_F(LedgerShellViewTest, TheSectionShowsItsPagePickerAndBulkBar)
{
    QuickViewWindow window("import Fenlark.Shell\nWindowShellView { animates: false }\n",
                           {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shell.get())}}, QSize(1280, 820),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    ASSERT_TRUE(waitFor([&] { return window.find(QStringLiteral("transactionCategoryChip")) != nullptr; }));
    ASSERT_TRUE(window.find(QStringLiteral("transactionsSearch")));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-1280-light.png")));

    QQmlEngine *engine = fenlark::testing::QuickViewEnvironment::get().engine;
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    QQuickItem *chip = window.find(QStringLiteral("transactionCategoryChip"));
    window.click(chip);
    ASSERT_TRUE(waitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
    EXPECT_TRUE(fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("transactionCategoryPicker")));
    window.click(chip); // a second click on the same chip closes its picker
    EXPECT_TRUE(waitFor([&] { return !presenter->openAnchor(); }));

    window.click(window.find(QStringLiteral("transactionsBulkToggle")));
    window.click(window.find(QStringLiteral("transactionCategoryChip")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *bar = window.find(QStringLiteral("transactionsBulkBar"));
        return bar && bar->opacity() == 1;
    }));
    EXPECT_EQ(window.find(QStringLiteral("bulkBarCount"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-bulk-1280-light.png")));
}

} // namespace
} // namespace fenlark::transactions
