// The accounts page's model over a page world in memory: its states and lists, the side panel,
// pending links, the dialogs and their writes, the cards and the header; every list model under
// QAbstractItemModelTester from before it has data.
#include "AccountsFixtures.h"
#include "FakeAccountsServices.h"

#include "features/accounts/page/AccountsPageModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <memory>

namespace fenlark::accounts::testing {
namespace {

using Model = AccountsPageModel;

struct Page
{
    FakeAccountsServices world;
    std::unique_ptr<Model> model;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    Model &make()
    {
        model = std::make_unique<Model>(world);
        for (QAbstractItemModel *rows : {static_cast<QAbstractItemModel *>(model->leftRows()), static_cast<QAbstractItemModel *>(model->rightRows()),
                                         static_cast<QAbstractItemModel *>(model->setupRows()), static_cast<QAbstractItemModel *>(model->questionRows())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
        return *model;
    }
    void setAccounts(std::vector<records::BudgetAccount> accounts)
    {
        world.accountList = std::move(accounts);
        model->accountsChanged();
    }
    QStringList keys(const KeyedRowsModel &rows) const
    {
        QStringList keys;
        for (int i = 0; i < rows.count(); ++i)
            keys << rows.value(i, "key").toString();
        return keys;
    }
};

TEST(AccountsPageModelTest, StatesOfTheList)
{
    Page p;
    p.world.bootstrapping = true;
    Model &m = p.make();
    EXPECT_TRUE(m.isLoading());
    EXPECT_EQ(m.listState(), Model::ListState::Empty);
    p.setAccounts({account("a", "Savings", 10), withVisibility(account("b", "Loan", -5), "private")});
    EXPECT_FALSE(m.isLoading());
    EXPECT_TRUE(m.isUpdatingAccounts());
    EXPECT_TRUE(m.showsVisibilityFilter());
    EXPECT_EQ(m.listState(), Model::ListState::Sections);
    EXPECT_EQ(p.keys(*m.leftRows()) + p.keys(*m.rightRows()),
              (QStringList{"section:cash", "account:a", "section:loans", "account:b"}));

    // A filter chosen earlier stays in force when the last private account is shared.
    m.setVisibilityFilter(Model::Filter::PrivateOnly);
    EXPECT_EQ(p.keys(*m.leftRows()), (QStringList{"section:loans", "account:b"}));
    p.setAccounts({account("a", "Savings", 10), account("b", "Loan", -5)});
    EXPECT_FALSE(m.showsVisibilityFilter());
    EXPECT_EQ(m.visibilityFilter(), Model::Filter::PrivateOnly);
    EXPECT_EQ(m.listState(), Model::ListState::NoMatch);
}

TEST(AccountsPageModelTest, TwoColumnsOnlyWhenWideAndNoPanel)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1), account("b", "Investment", 1), account("c", "Loan", -1)};
    Model &m = p.make();
    m.setPageWidth(1440);
    EXPECT_TRUE(m.isTwoColumns());
    EXPECT_EQ(p.keys(*m.rightRows()), (QStringList{"section:loans", "account:c"})) << "weights 8, 8, 8 split after two";
    m.toggleAccountPanel("a");
    EXPECT_FALSE(m.isTwoColumns());
    EXPECT_EQ(m.rightRows()->count(), 0);
    m.toggleAccountPanel("a");
    m.setPageWidth(960);
    EXPECT_FALSE(m.isTwoColumns());
    EXPECT_EQ(m.widthBucket(), Model::Width::Large);
    EXPECT_TRUE(m.leftRows()->value(1, "showsSparkline").toBool());
    m.setPageWidth(700);
    EXPECT_EQ(m.widthBucket(), Model::Width::Compact);
    EXPECT_FALSE(m.leftRows()->value(1, "showsSparkline").toBool());
}

TEST(AccountsPageModelTest, RowsChangeInPlace)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1), account("b", "Savings", 2)};
    Model &m = p.make();
    int resets = 0;
    QList<int> changedRows;
    QObject::connect(m.leftRows(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(m.leftRows(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &) { changedRows << from.row(); });
    p.setAccounts({account("a", "Savings", 1), account("b", "Savings", 5)});
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changedRows, (QList<int>{2}));
    EXPECT_EQ(m.leftRows()->value(2, "balanceText").toString(), "$5.00");
    EXPECT_FALSE(m.leftRows()->value(2, "showsDivider").toBool()) << "the last row of a section";
    EXPECT_TRUE(m.leftRows()->value(1, "showsDivider").toBool());
}

TEST(AccountsPageModelTest, PanelFollowsRowsAndLinks)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1), account("b", "Savings", 2)};
    p.world.pending = QStringLiteral("late");
    Model &m = p.make();
    m.setShown(true);
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the linked account has not arrived";
    EXPECT_TRUE(p.world.pending);

    m.openAccountPanel("a", Model::PanelMode::Edit);
    EXPECT_EQ(m.panelMode(), Model::PanelMode::Edit);
    EXPECT_TRUE(m.leftRows()->value(1, "isSelected").toBool());
    m.toggleAccountPanel("b");
    EXPECT_EQ(m.panelId(), "b");
    EXPECT_EQ(m.panelMode(), Model::PanelMode::View);
    m.toggleAccountPanel("b");
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None);

    p.setAccounts({account("a", "Savings", 1), account("b", "Savings", 2), account("late", "Loan", 1)});
    EXPECT_EQ(m.panelId(), "late");
    EXPECT_EQ(m.panelTitle(), "Account late");
    EXPECT_FALSE(p.world.pending);
    m.openAccountPanel("late", Model::PanelMode::Value);
    p.setAccounts({account("a", "Savings", 1)});
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the shown account went";
    EXPECT_EQ(m.panelMode(), Model::PanelMode::View);

    p.world.pending = QStringLiteral("a");
    m.setShown(false);
    EXPECT_FALSE(p.world.pending) << "leaving the page drops the link";
}

TEST(AccountsPageModelTest, SetupPanelSavesForLaterUnlessFinished)
{
    Page p;
    Model &m = p.make();
    m.openSetup("item-1");
    EXPECT_EQ(m.panelKind(), Model::PanelKind::Setup);
    m.openSetup("item-2");
    EXPECT_EQ(m.toastTitle(), "Setup saved for later");
    m.dismissToast();
    m.finishSetup();
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None);
    EXPECT_TRUE(m.toastTitle().isEmpty());
    m.openSetup("item-3");
    m.panelDismissed();
    EXPECT_EQ(m.toastTitle(), "Setup saved for later");
}

TEST(AccountsPageModelTest, DeleteDialogFollowsTheCount)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1, "plaid"), account("b", "Savings", 1)};
    Model &m = p.make();
    m.toggleAccountPanel("a");
    m.requestDeletion("a");
    EXPECT_TRUE(m.isDeleteDialogShown());
    EXPECT_EQ(p.world.countWatched, "a");
    EXPECT_EQ(m.deleteActions().size(), 2);
    EXPECT_EQ(m.deleteActions().back().toMap().value("title").toString(), "Delete account and history");
    p.world.countValues(0);
    EXPECT_EQ(m.deleteActions().back().toMap().value("title").toString(), "Delete account");

    // A count for an account no longer pending is dropped.
    const auto staleCount = p.world.countValues;
    m.dismissDeleteDialog();
    m.requestDeletion("b");
    staleCount(0);
    EXPECT_FALSE(m.pendingDeletionCount());

    m.dismissDeleteDialog();
    m.requestDeletion("a");
    EXPECT_FALSE(m.pendingDeletionCount()) << "each request starts with no count";
    m.chooseDeleteAction(Model::DeleteChoice::Delete);
    EXPECT_FALSE(m.isDeleteDialogShown());
    EXPECT_EQ(p.world.writes, (QStringList{"delete:a"}));
    p.world.finish();
    EXPECT_EQ(m.toastTitle(), "Account deleted");
    EXPECT_FALSE(m.toastDestructive());
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the deleted account's panel closes";

    m.requestDeletion("b");
    m.chooseDeleteAction(Model::DeleteChoice::StopSyncing);
    p.world.finish(QStringLiteral("Please try again later."));
    EXPECT_EQ(m.toastTitle(), "Failed to stop syncing");
    EXPECT_EQ(m.toastDescription(), "Please try again later.");
    EXPECT_TRUE(m.toastDestructive());
}

TEST(AccountsPageModelTest, DisconnectActsOnPlaidLinksOnly)
{
    Page p;
    records::BudgetAccount plaid = account("p", "Checking", 1, "plaid");
    plaid.externalConnectionId = records::Text("item-1");
    records::BudgetAccount mx = account("x", "Checking", 1, "mx");
    mx.externalConnectionId = records::Text("item-2");
    p.world.accountList = {plaid, mx};
    Model &m = p.make();
    m.requestDisconnect("x");
    EXPECT_TRUE(m.isUnlinkDialogShown());
    m.confirmDisconnect();
    EXPECT_TRUE(p.world.writes.isEmpty());
    m.requestDisconnect("p");
    m.confirmDisconnect();
    EXPECT_EQ(p.world.writes, (QStringList{"disconnect:item-1"}));
    p.world.finish();
    EXPECT_EQ(m.toastTitle(), "Bank disconnected");
}

TEST(AccountsPageModelTest, ViewersAreOfferedNoWrite)
{
    Page p;
    p.world.readOnly = true;
    p.world.accountList = {account("a", "Savings", 1)};
    Model &m = p.make();
    EXPECT_FALSE(m.canEdit());
    m.requestDeletion("a");
    m.requestDisconnect("a");
    m.presentAddAccount();
    m.answerQuestion("a", true);
    EXPECT_FALSE(m.isDeleteDialogShown());
    EXPECT_FALSE(m.isUnlinkDialogShown());
    EXPECT_EQ(p.world.addAccountCount, 0);
    EXPECT_TRUE(p.world.writes.isEmpty());
}

TEST(AccountsPageModelTest, TrustBadgesAndNavigation)
{
    Page p;
    p.world.accountList = {account("a", "Investment", 1)};
    records::AccountTrustState drifted;
    drifted.accountId = "a";
    drifted.state = "drifted";
    records::AccountTrustState broken;
    broken.accountId = "b";
    broken.state = "connection_issue";
    broken.connectionItemId = records::Text("item-1");
    p.world.accountList.push_back(account("b", "Investment", 1));
    p.world.trustStates = {{"a", drifted}, {"b", broken}};
    Model &m = p.make();
    EXPECT_TRUE(m.leftRows()->value(1, "badgeActionable").toBool());
    EXPECT_FALSE(m.leftRows()->value(2, "badgeActionable").toBool()) << "no reconnect sheet to open yet";
    EXPECT_EQ(m.leftRows()->value(2, "badgeLabel").toString(), "Reconnect bank");
    m.trustAction("a");
    m.viewHoldings("a b");
    m.openInvestments();
    m.manageBanks();
    EXPECT_EQ(p.world.openedLinks, (QStringList{"/review?tab=monthend", "/investments?account=a%20b", "/investments",
                                                "/profile?section=banks"}));
}

TEST(AccountsPageModelTest, QuestionsCard)
{
    Page p;
    InvestmentAccountQuestion q;
    q.accountId = "cash";
    q.name = "Cash Plus";
    p.world.questionList = {q};
    Model &m = p.make();
    ASSERT_EQ(m.questionRows()->count(), 1);
    m.answerQuestion("cash", true);
    EXPECT_TRUE(m.questionRows()->value(0, "isBusy").toBool());
    EXPECT_EQ(m.questionRows()->value(0, "yesTitle").toString(), "Saving…");
    p.world.finish(QStringLiteral("no"));
    EXPECT_FALSE(m.questionRows()->value(0, "isBusy").toBool());
    EXPECT_EQ(m.questionsError(), "Couldn't save your answer. Try again.");
    m.answerQuestion("cash", false);
    EXPECT_TRUE(m.questionsError().isEmpty()) << "the next answer clears the failure";
    EXPECT_EQ(p.world.writes, (QStringList{"answer:cash:1", "answer:cash:0"}));
}

records::NetWorthHistory history(const char *range, std::vector<std::optional<double>> values)
{
    records::NetWorthHistory h = records::NetWorthHistory::empty();
    h.range = range;
    h.asOf = "2025-06-02";
    int day = 1;
    for (const auto &value : values) {
        records::NetWorthHistoryPoint point;
        point.bucketKey = QStringLiteral("2025-05-%1").arg(day++, 2, 10, QLatin1Char('0')).toStdString();
        point.netWorth = value;
        h.points.push_back(point);
    }
    return h;
}

TEST(AccountsPageModelTest, HeaderAndRangeChange)
{
    Page p;
    p.world.accountList = {account("s", "Savings", 1000), account("l", "Loan", -400)};
    Model &m = p.make();
    NetWorthHeaderModel &h = *m.header();
    EXPECT_EQ(h.netWorthText(), "$600.00");
    EXPECT_EQ(h.assetsText(), "$1,000.00");
    EXPECT_EQ(h.debtsText(), "$400.00");
    EXPECT_TRUE(h.isLoadingHistory());
    EXPECT_FALSE(h.hasChange());
    EXPECT_TRUE(h.chart()->loading());
    EXPECT_TRUE(m.leftRows()->value(1, "sparkLoading").toBool());

    p.world.history = history("3M", {10000, std::nullopt, 11240});
    m.dataChanged();
    EXPECT_FALSE(h.hasChange()) << "a missing value with no available values leaves nothing to compare";
    p.world.history = history("3M", {10000, 10500, 11240});
    m.dataChanged();
    EXPECT_EQ(h.changeText(), "+$1,240.00 · 3M");
    EXPECT_EQ(h.chart()->solidPoints().size(), 3);

    h.selectRange("1Y");
    EXPECT_EQ(p.world.range, "1Y");
    EXPECT_TRUE(h.isSwitchingRange());
    EXPECT_FALSE(h.hasChange());
    p.world.history = history("1Y", {5, 5});
    m.dataChanged();
    EXPECT_FALSE(h.isSwitchingRange());
    EXPECT_EQ(h.changeText(), "$0.00 · 1Y");
    EXPECT_EQ(h.changeTone(), AccountTone::Muted);
}

TEST(AccountsPageModelTest, ChartHoverAndGaps)
{
    Page p;
    Model &m = p.make();
    p.world.history = history("3M", {10, std::nullopt, 12, 13});
    m.dataChanged();
    NetWorthChartModel &chart = *m.header()->chart();
    const QList<QPointF> points = chart.solidPoints();
    ASSERT_EQ(points.size(), 4);
    EXPECT_TRUE(std::isnan(points[1].y())) << "a gap between the runs";
    chart.hover(99);
    EXPECT_EQ(chart.hoverIndex(), 3);
    EXPECT_EQ(chart.hoverNetWorthText(), "$13.00");
    EXPECT_EQ(chart.hoverTitle(), "May 4, 2025");
    chart.hover(1);
    EXPECT_TRUE(chart.hoverNetWorthText().isEmpty());
    EXPECT_TRUE(std::isnan(chart.hoverSolidPoint().x()));
    chart.hover(-1);
    EXPECT_EQ(chart.hoverIndex(), -1);
}

TEST(AccountsPageModelTest, SetupCardRows)
{
    Page p;
    bankconnections::BankConnection link;
    link.itemId = "item-1";
    link.status = "active";
    link.needsAccountSetup = true;
    link.institutionName = records::Text("Harbor");
    link.pendingAccountCount = 2;
    p.world.links = {link, link};
    p.world.links[1].itemId = "item-2";
    Model &m = p.make();
    ASSERT_EQ(m.setupRows()->count(), 2);
    EXPECT_EQ(m.setupRows()->value(0, "title").toString(), "Finish setting up Harbor");
    EXPECT_TRUE(m.setupRows()->value(0, "isFirst").toBool());
    EXPECT_FALSE(m.setupRows()->value(1, "isFirst").toBool());
    p.world.links.clear();
    m.dataChanged();
    EXPECT_EQ(m.setupRows()->count(), 0);
}

} // namespace
} // namespace fenlark::accounts::testing
