// The ledger as the signed-in window shows it, over the embedded backend's demo household: the
// transactions section drawn in the window shell with its header controls (PNG left in the build
// folder), a row's category chip opening the picker in the app's dropdown, and bulk mode's bar
// coming up once a row is chosen.
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactions/TransactionsFeature.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"
#include "shell/FeatureRegistry.h"
#include "ui/controls/DropdownPresenter.h"

#include "support/MemberLoopback.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewWindow.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>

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
        shell::FeatureRegistry::Services services;
        services.backend = facade.get();
        features = std::make_unique<shell::FeatureRegistry>(services);
        transactionforms::registerTransactionForms(*features);
        registerTransactions(*features);
        shell::AuthenticatedShell::Dependencies d;
        d.backend = facade.get();
        d.features = features.get();
        shell = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        shell->selectText(QStringLiteral("transactions"));
    }
    void TearDown() override
    {
        shell.reset();
        features.reset();
    }

    std::unique_ptr<shell::FeatureRegistry> features;
    std::unique_ptr<shell::AuthenticatedShell> shell;
};

TEST_F(LedgerShellViewTest, TheSectionShowsItsPagePickerAndBulkBar)
{
    QuickViewWindow window("import Fenlark.Shell\nWindowShellView { animates: false }\n",
                           {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shell.get())}}, QSize(1280, 820),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    ASSERT_TRUE(waitFor([&] { return window.find(QStringLiteral("transactionCategoryChip")) != nullptr; }));
    // The rows are made anew while the household's data still arrives: the clicks below wait for
    // the transactions' tags and flags to be in.
    QObject *filterStore = shell->stores() ? shell->stores()->storeNamed(QStringLiteral("transactionsFilter")) : nullptr;
    ASSERT_TRUE(filterStore);
    ASSERT_TRUE(waitFor([&] { return !filterStore->property("metaIsLoading").toBool(); }));
    QuickViewWindow::settle();
    ASSERT_TRUE(window.find(QStringLiteral("transactionsSearch")));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-1280-light.png")));

    QQmlEngine *engine = fenlark::testing::QuickViewEnvironment::get().engine;
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    // Found again before each click: the feed may make its rows anew while events run.
    const auto chip = [&window] { return window.find(QStringLiteral("transactionCategoryChip")); };
    window.click(chip());
    ASSERT_TRUE(waitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
    EXPECT_TRUE(fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("transactionCategoryPicker")));
    // The picker's search takes the keyboard as it opens: what the user types goes into it.
    QQuickItem *search = fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("categoryPickerSearch"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(waitFor([&] {
        return QGuiApplication::focusWindow() == presenter->panel() && search->property("isFocused").toBool();
    }));
    for (const char key : {'g', 'r', 'o'})
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    EXPECT_EQ(search->property("text").toString(), QStringLiteral("gro"));
    window.click(chip()); // a second click on the same chip closes its picker
    EXPECT_TRUE(waitFor([&] { return !presenter->openAnchor(); }));

    // The picker's new-category entry opens the forms' new-category form beside the page.
    window.click(chip());
    ASSERT_TRUE(waitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
    QQuickItem *create = fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("categoryPickerCreate"),
                                                    fenlark::testing::ItemSearch::Shown);
    ASSERT_TRUE(create);
    const QPointF centre = create->mapToScene(QPointF(create->width() / 2, create->height() / 2));
    QTest::mouseClick(presenter->panel(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *form = window.find(QStringLiteral("addCategoryView"));
        // Drawn once the panel has slid fully in beside the page.
        return form && form->width() > 0 && form->mapToScene(QPointF(0, 0)).x() + form->width() <= window.window.width() + 0.5
            && form->mapToScene(QPointF(0, 0)).x() <= window.window.width() - form->width() + 0.5;
    }));
    // The page gives way to the panel.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *pageItem = window.find(QStringLiteral("transactions.page"));
        QQuickItem *form = window.find(QStringLiteral("addCategoryView"));
        return pageItem && form
            && pageItem->mapToScene(QPointF(pageItem->width(), 0)).x() <= form->mapToScene(QPointF(0, 0)).x() + 0.5;
    }));
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-new-category-1280-light.png")));

    window.click(window.find(QStringLiteral("transactionsBulkToggle")));
    window.click(window.find(QStringLiteral("transactionCategoryChip")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *bar = window.find(QStringLiteral("transactionsBulkBar"));
        return bar && bar->opacity() == 1;
    }));
    EXPECT_EQ(window.find(QStringLiteral("bulkBarCount"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-bulk-1280-light.png")));
}

// From the header's search, Tab reaches the ledger's list; there the arrows move a ring that
// shows and Return opens the row it is on.
TEST_F(LedgerShellViewTest, TabReachesTheListWhoseArrowsAndReturnOpenARow)
{
    QuickViewWindow window("import Fenlark.Shell\nWindowShellView { animates: false }\n",
                           {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shell.get())}}, QSize(1280, 820),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    ASSERT_TRUE(waitFor([&] { return window.find(QStringLiteral("transactionRowTitleBlock")) != nullptr; }));
    QuickViewWindow::settle();
    QQuickItem *search = window.find(QStringLiteral("transactionsSearch"));
    QQuickItem *list = window.find(QStringLiteral("transactionsFeed"));
    ASSERT_TRUE(search && list);
    QMetaObject::invokeMethod(search, "focusField");
    ASSERT_TRUE(waitFor([&] { return search->property("isFocused").toBool(); }));
    for (int tab = 0; tab < 8 && !list->hasActiveFocus(); ++tab) {
        QTest::keyClick(&window.window, Qt::Key_Tab);
        QuickViewWindow::settle();
    }
    ASSERT_TRUE(list->hasActiveFocus()) << "Tab reaches the list; the focus is on "
                                        << (window.window.activeFocusItem() ? window.window.activeFocusItem()->objectName().toStdString() : "nothing");
    QTest::keyClick(&window.window, Qt::Key_Down);
    QuickViewWindow::settle();
    QQuickItem *ring = window.find(QStringLiteral("transactionRowKeyboardRing"));
    ASSERT_TRUE(ring);
    EXPECT_GT(ring->width(), 0);
    EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-keyboard-1280-light.png")));
    QTest::keyClick(&window.window, Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return window.find(QStringLiteral("shell-panel-editTransaction")) != nullptr; }));
}

// The narrowest window with the edit panel open beside the ledger: every row keeps a share of its
// width for the payee, the category chips give way first (PNGs in both schemes).
TEST_F(LedgerShellViewTest, ANarrowWindowWithTheEditorKeepsThePayees)
{
    for (const char *scheme : {"light", "dark"}) {
        fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        QuickViewWindow window("import Fenlark.Shell\nWindowShellView { animates: false }\n",
                               {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shell.get())}}, QSize(960, 640),
                               QStringLiteral(TRANSACTIONS_RENDER_DIR));
        ASSERT_TRUE(waitFor([&] { return window.find(QStringLiteral("transactionRowTitleBlock")) != nullptr; }));
        QObject *filterStore = shell->stores() ? shell->stores()->storeNamed(QStringLiteral("transactionsFilter")) : nullptr;
        ASSERT_TRUE(filterStore);
        ASSERT_TRUE(waitFor([&] { return !filterStore->property("metaIsLoading").toBool(); }));
        QuickViewWindow::settle();
        const auto editor = [&window] { return window.find(QStringLiteral("shell-panel-editTransaction")); };
        if (!editor())
            window.click(window.find(QStringLiteral("transactionRowTitleBlock")));
        ASSERT_TRUE(waitFor([&] { return editor() != nullptr; }));
        QuickViewWindow::settle();
        QQuickItem *title = window.find(QStringLiteral("transactionRowTitleBlock"));
        QQuickItem *row = title->parentItem();
        EXPECT_GE(title->width(), 0.4 * row->width() - 1) << scheme;
        // A payee cut short leaves no room for the account beside it: the account is not drawn
        // over the payee's start.
        const QQuickItem *overlapping = fenlark::testing::findItemWhere(window.window.contentItem(), [](const QQuickItem &item) {
            if (item.objectName() != QLatin1String("transactionRowInlineAccount") || !item.isVisible())
                return false;
            const QQuickItem *payee = item.parentItem() ? fenlark::testing::findItem(item.parentItem(), u"transactionRowTitle") : nullptr;
            return payee && item.x() < payee->x() + payee->width() - 0.5;
        }, fenlark::testing::ItemSearch::Shown);
        EXPECT_EQ(overlapping, nullptr) << scheme;
        EXPECT_TRUE(window.save(QStringLiteral("transactions-shell-editor-960-%1.png").arg(QLatin1String(scheme))));
    }
    fenlark::testing::QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

} // namespace
} // namespace fenlark::transactions
