// The embedded feed list in a shown window: light and dark, either side of the wide category
// column, bulk mode off and on, with an open question, a split, tags, a pending row and a row
// that cannot be selected; taps open or toggle as the mode says. A QML warning fails; the PNGs
// stay in the build folder to be looked at.
#include "../LedgerRows.h"

#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::category;
using testing::row;
using testing::tag;

// Four transactions whose order the tests rely on, as they address rows by position: market 0, pay
// 1, split 2 and locked 3.
std::vector<TransactionFeedItem> sampleItems()
{
    std::vector<records::BudgetTransaction> rows{row("market", "2026-03-03", -84.2), row("pay", "2026-03-03", 2450, "Income"),
                                                 row("split", "2026-03-01", -60), row("locked", "2026-02-27", -500, "Transfer")};
    rows[0].description = "Harbor Market";
    rows[0].note = records::SharedText("Birthday party supplies");
    rows[0].tags = {tag("t1", "Party"), tag("t2", "Family"), tag("t3", "Weekend")};
    rows[1].description = "Payroll";
    rows[1].isPending = true;
    rows[1].category = category("income", "Salary");
    rows[2].description = "Corner Cafe";
    rows[2].isCategorySplit = true;
    // The two lines add up to the row's amount: -40 and -20 make -60.
    rows[2].categoryLines = {{records::SharedText("cat_food"), -40}, {records::SharedText("fun"), -20}};
    rows[3].description = "Savings transfer";
    rows[3].category = category("transfer", "Transfer");
    // The index knows just the two split categories; Salary and Transfer come along on their own
    // rows. The date given is that of the first two rows.
    std::vector<TransactionFeedItem> items =
        buildTransactionFeedItems(rows, transactionFeedCategoryIndex({category("cat_food", "Groceries"), category("fun", "Fun")}), "2026-03-03");
    // Found by id and not by position, so this holds however the builder orders its items.
    for (TransactionFeedItem &item : items)
        if (item.id == "locked")
            item.isSelectable = false;
    return items;
}

const QByteArray kQml = "import Fenlark.LedgerKit.Feed\nTransactionFeedList {}\n";

class TransactionFeedListView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Connected before any window is made, so that warnings from loading the QML are caught as
        // well. The engine is shared and the lambda captures this fixture, which is why the
        // connection is kept for TearDown to cut.
        m_warnings = QObject::connect(QuickViewEnvironment::get().engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &error : list)
                warnings << error.toString();
        });
        model.setItems(sampleItems());
        model.setOpenQuestionIds({"market"});
        // The pay row starts out selected, so tapping it in bulk mode below is a request to take
        // the selection back.
        model.setSelectedIds({"pay"});
    }
    // The test body's windows are gone by now, so warnings from closing them count too. Without
    // the disconnect, a later test's warning would be written into a fixture that no longer
    // exists.
    void TearDown() override
    {
        QObject::disconnect(m_warnings);
        QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // The window points at the fixture's model, which outlives it. Settling first gives callers
    // rows they can look up at once.
    std::unique_ptr<QuickViewWindow> show(int width)
    {
        auto view = std::make_unique<QuickViewWindow>(kQml, QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&model)}},
                                                      QSize(width, 560), QStringLiteral(TRANSACTIONS_RENDER_DIR));
        QuickViewWindow::settle();
        return view;
    }

    // The row of a transaction: the feed's rows in order are market, pay, split, locked.
    static QQuickItem *rowOf(QuickViewWindow &view, int position)
    {
        // Gathered afresh at each call, so no pointer is kept to a row that has since been
        // replaced. A position past the last visible row gives null.
        std::vector<QQuickItem *> rows;
        collect(view.window.contentItem(), rows);
        return position < int(rows.size()) ? rows[std::size_t(position)] : nullptr;
    }

    TransactionFeedListModel model;
    QStringList warnings;

private:
    // Walks the item tree depth first, parents before children, and takes that order for the
    // feed's. It does not look inside a row it has found.
    static void collect(QQuickItem *item, std::vector<QQuickItem *> &rows)
    {
        if (item->objectName() == QLatin1String("transaction-feed-row") && item->isVisible()) {
            rows.push_back(item);
            return;
        }
        for (QQuickItem *child : item->childItems())
            collect(child, rows);
    }

    QMetaObject::Connection m_warnings;
};

TEST_F(TransactionFeedListView, RendersBothSchemesEitherSideOfTheWideColumnInBothModes)
{
    for (const char *theme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        // The two sides of the switch to the wide category column: at 419 the chip's parent is 96
        // wide, at 420 it is 150. With two themes and two modes this makes eight pictures.
        for (const int width : {419, 420}) {
            for (const bool bulk : {false, true}) {
                // Set before the window is made, so each window is built in the mode it shows.
                model.setBulkMode(bulk);
                auto view = show(width);
                const QString name = QStringLiteral("transaction-feed-%1-%2-%3.png")
                                         .arg(QLatin1String(theme))
                                         .arg(width)
                                         .arg(QLatin1String(bulk ? "bulk" : "plain"));
                EXPECT_TRUE(view->save(name)) << name.toStdString();
                QQuickItem *pill = view->find(QStringLiteral("transactionCategoryChip"));
                ASSERT_TRUE(pill);
                EXPECT_EQ(pill->parentItem()->width(), width >= 420 ? 150 : 96) << name.toStdString();
                EXPECT_EQ(view->find(QStringLiteral("transaction-feed-circle")) != nullptr, bulk) << name.toStdString();
                QQuickItem *question = view->find(QStringLiteral("transactionRowQuestion"));
                ASSERT_TRUE(question) << name.toStdString();
                // Finding the question mark is not enough: it must sit inside the market row, the
                // one whose id was set as open.
                EXPECT_TRUE(rowOf(*view, 0)->isAncestorOf(question));
                EXPECT_TRUE(view->find(QStringLiteral("transaction-feed-split")));
                // The locked row is dimmed to half in bulk mode, where it cannot be chosen, and
                // drawn in full otherwise, since it can still be opened.
                EXPECT_EQ(rowOf(*view, 3)->opacity(), bulk ? 0.5 : 1.0);
            }
        }
    }
}

TEST_F(TransactionFeedListView, ATapOpensOrTogglesAsTheModeSays)
{
    auto view = show(640);
    // The signals are named as strings because the root is known here as a plain item, with no C++
    // class to take a member pointer from.
    QSignalSpy opened(view->root(), SIGNAL(open(QString)));
    QSignalSpy toggled(view->root(), SIGNAL(toggleSelection(QString)));
    // An empty string means that the signal must not fire, so each tap checks both the signal that
    // is due and the one that is not.
    const struct { bool bulk; int position; QString opened; QString toggled; } taps[] = {
        {false, 0, QStringLiteral("market"), {}},
        {false, 3, QStringLiteral("locked"), {}},
        {true, 1, {}, QStringLiteral("pay")},
        {true, 3, {}, {}}, // cannot be selected
    };
    for (const auto &tap : taps) {
        model.setBulkMode(tap.bulk);
        // Lets the rows take on the new mode before the click reaches them.
        QuickViewWindow::settle();
        // Emptied for each tap, so that the first entry read below belongs to this one.
        opened.clear();
        toggled.clear();
        view->click(rowOf(*view, tap.position));
        EXPECT_EQ(opened.isEmpty() ? QString() : opened.first().first().toString(), tap.opened) << tap.position;
        EXPECT_EQ(toggled.isEmpty() ? QString() : toggled.first().first().toString(), tap.toggled) << tap.position;
    }
}

} // namespace
} // namespace fenlark::transactions
