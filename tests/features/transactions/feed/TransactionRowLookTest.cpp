// The one transaction row as each feed's item model sets it: the ledger's (the feed model under
// the page's selection proxy) and the embedded feed's list model, over the same transactions.
// Both give the row's roles by the same names; density, selection mark, secondary lines,
// selectable state and pills are decided here, not in the view.
#include "features/transactions/LedgerRows.h"

#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "features/ledgerkit/feed/page/TransactionRowLook.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/page/TransactionsFeedInput.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/transactions/page/FeedSelectionModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::transactions {
namespace rowlooktest {

using testing::category;
using testing::row;

// Three rows, one for each secondary fact under test: a padded note, a split with its lines, and a
// link to another transaction. Dates run newest first, so both feeds can show them in the order
// given.
std::vector<records::BudgetTransaction> sampleRows()
{
    auto plain = row("plain", "2026-03-05", -12.5);
    // The spaces around the text matter: the embedded feed is expected to answer "for the party",
    // so a note passed through untrimmed fails the table below.
    plain.note = records::SharedText("  for the party ");
    auto split = row("split", "2026-03-04", -60);
    split.isCategorySplit = true;
    // The lines add up to the row's own amount, -40 and -20 making -60, and their order is the
    // order expected in the breakdown and the pills.
    split.categoryLines = {{records::SharedText("cat_food"), -40}, {records::SharedText("fun"), -20}};
    auto linked = row("linked", "2026-03-03", -500, "Transfer");
    linked.linkedTransactionId = records::Text("other");
    return {plain, split, linked};
}

std::vector<records::BudgetCategory> sampleCategories()
{
    return {category("cat_food", "Groceries", "#16A34A"), category("fun", "Fun", "#7C3AED")};
}

// Both feeds over the sample rows; the embedded one names accounts when asked (a category's feed).
struct BothFeeds
{
    // Declaration order matters here: ledgerFeed takes the builder's address, so the builder has
    // to be constructed before it and destroyed after it.
    std::vector<records::BudgetTransaction> rows = sampleRows();
    TransactionsFeedInput input;
    TransactionsFeedBuilder builder;
    TransactionsFeedModel ledgerFeed{&builder};
    FeedSelectionModel ledger;
    TransactionFeedListModel embedded;

    explicit BothFeeds(bool namesAccounts)
    {
        input.today = "2026-03-05";
        input.history = rows;
        // Equal revisions describe a history written as a whole at revision 1, with nothing
        // appended or edited since.
        input.historyRevision = input.historyRewriteRevision = 1;
        input.categories = sampleCategories();
        // The builder has to refresh before the model applies the outcome, because the outcome
        // only says what kind of change the builder's feed went through.
        ledgerFeed.apply(builder.refresh(input));
        ledger.setFeed(&ledgerFeed);
        std::vector<TransactionFeedItem> items =
            buildTransactionFeedItems(rows, transactionFeedCategoryIndex(input.categories), input.today);
        // The embedded list takes selectable state from its items, so the linked row is marked
        // here by hand, before the items are moved away. The ledger's feed gets no such help and
        // must reach the same answer from the row.
        for (TransactionFeedItem &item : items)
            if (item.id == "linked")
                item.isSelectable = false;
        embedded.setItems(std::move(items));
        embedded.setShowsAccountNames(namesAccounts);
    }

    void setBulkMode(bool on)
    {
        ledger.setBulkMode(on);
        embedded.setBulkMode(on);
    }
    void setDark(bool dark)
    {
        ledgerFeed.setDark(dark);
        embedded.setDark(dark);
    }
};

// A row's role by its name, found by the row's id.
QVariant roleOf(const QAbstractItemModel &model, const std::string &id, const QByteArray &name)
{
    // The -1 default tells a missing role from a real one; without it a misspelt name would give
    // 0, which is Qt::DisplayRole. The check is an EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    const int role = model.roleNames().key(name, -1);
    EXPECT_NE(role, -1) << name.toStdString();
    const int idRole = model.roleNames().key("entryId");
    for (int i = 0; i < model.rowCount(); ++i)
        if (model.index(i, 0).data(idRole).toString().toStdString() == id)
            return model.index(i, 0).data(role);
    // The recorded failure names the id, and the invalid QVariant merely lets the caller carry on
    // to its own comparison.
    ADD_FAILURE() << "no row " << id;
    return {};
}

TEST(TransactionRowLook, EachFeedDecidesItsDensityAndSelectionMark)
{
    // The steps run in order on one fixture, so the last one proves that leaving bulk mode takes
    // both marks away again.
    const struct { bool bulk; Selection ledger; Selection embedded; } cases[] = {
        {false, Selection::None, Selection::None},
        {true, Selection::Dot, Selection::Circle},
        {false, Selection::None, Selection::None}, // and back
    };
    BothFeeds feeds(false);
    QSignalSpy ledgerChanged(&feeds.ledger, &FeedSelectionModel::selectionChanged);
    EXPECT_EQ(feeds.ledger.density(), Density::Ledger);
    EXPECT_EQ(feeds.embedded.density(), Density::Compact);
    for (const auto &c : cases) {
        feeds.setBulkMode(c.bulk);
        EXPECT_EQ(feeds.ledger.selection(), c.ledger) << c.bulk;
        EXPECT_EQ(feeds.embedded.selection(), c.embedded) << c.bulk;
        // Reading through the property system also proves that the enum is known to the
        // meta-object, which the direct getter above cannot show.
        EXPECT_EQ(feeds.ledger.property("selection").value<Selection>(), c.ledger) << "QML reads the mark typed";
        EXPECT_EQ(feeds.embedded.property("selection").value<Selection>(), c.embedded) << "QML reads the mark typed";
    }
    // The first step sets bulk mode to the value it already has and is silent. Turning it on and
    // off again gives the two signals.
    EXPECT_EQ(ledgerChanged.count(), 2);
}

TEST(TransactionRowLook, SecondaryLinesAndSelectableStateOverBothFeeds)
{
    // Amounts lose their sign, so -40 reads $40.00, and the parts follow the order of the split's
    // lines.
    const QString breakdown = QStringLiteral("Groceries $40.00 \u00B7 Fun $20.00");
    const struct
    {
        // An empty QString here means that the role answers with a string holding no text, which
        // is not equal to the invalid QVariant of an unanswered role.
        const char *id;
        QByteArray role;
        QVariant ledger;
        QVariant accountFeed;  // embedded in one account's screen
        QVariant categoryFeed; // embedded in a category's, its rows from every account
    } cases[] = {
        {"plain", "accountName", QStringLiteral("Everyday Checking"), QString(), QStringLiteral("Everyday Checking")},
        {"plain", "note", QString(), QStringLiteral("for the party"), QStringLiteral("for the party")},
        {"plain", "splitBreakdown", QString(), QString(), QString()},
        {"plain", "isSplit", false, false, false},
        {"plain", "isSelectable", true, true, true},
        {"split", "splitBreakdown", QString(), breakdown, breakdown},
        {"split", "isSplit", true, true, true},
        {"split", "note", QString(), QString(), QString()},
        {"linked", "isSelectable", false, false, false},
    };
    // The two fixtures differ only in whether the embedded feed names accounts; the ledger has no
    // such switch, so it is read from the first alone.
    BothFeeds accountFeed(false);
    BothFeeds categoryFeed(true);
    for (const auto &c : cases) {
        const std::string what = std::string(c.id) + " " + c.role.toStdString();
        EXPECT_EQ(roleOf(accountFeed.ledger, c.id, c.role), c.ledger) << what;
        EXPECT_EQ(roleOf(accountFeed.embedded, c.id, c.role), c.accountFeed) << what;
        EXPECT_EQ(roleOf(categoryFeed.embedded, c.id, c.role), c.categoryFeed) << what;
    }
}

TEST(TransactionRowLook, BothFeedsColourTheSamePillsInEitherAppearance)
{
    BothFeeds feeds(false);
    QAbstractItemModelTester tester(&feeds.embedded, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&feeds.embedded, &QAbstractItemModel::dataChanged);
    for (const bool dark : {false, true}) {
        feeds.setDark(dark);
        for (const char *id : {"plain", "split", "linked"}) {
            const QVariantList ledger = roleOf(feeds.ledger, id, "pills").toList();
            const QVariantList embedded = roleOf(feeds.embedded, id, "pills").toList();
            // Two empty lists would compare equal, so the ledger's pills must exist before the
            // comparison means anything.
            ASSERT_FALSE(ledger.isEmpty()) << id;
            EXPECT_EQ(embedded, ledger) << id << (dark ? " dark" : " light");
        }
    }
    // The first pass sets light on a feed that is already light and tells nothing, which leaves
    // the one signal to the dark pass.
    EXPECT_EQ(changed.count(), 1) << "turning dark tells the rows once";
    const QVariantList split = roleOf(feeds.embedded, "split", "pills").toList();
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split[1].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Fun"));
    // The loop ends in dark, so this also shows that the dot keeps the category's own colour
    // there.
    EXPECT_EQ(split[1].toMap().value(QStringLiteral("dot")).value<QColor>(), QColor(QStringLiteral("#7C3AED")));
    EXPECT_NE(split[0].toMap().value(QStringLiteral("fill")), split[1].toMap().value(QStringLiteral("fill")));
}

} // namespace rowlooktest
} // namespace fenlark::transactions
