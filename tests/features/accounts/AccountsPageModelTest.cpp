// The accounts page's model over a page world in memory: its states and lists, the side panel,
// pending links, the dialogs and their writes, the cards and the header; every list model under
// QAbstractItemModelTester from before it has data.
#include "AccountsFixtures.h"
#include "FakeAccountsServices.h"

#include "features/accounts/page/AccountsPageModel.h"
#include "shell/SettingsToaster.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <memory>

namespace fenlark::accounts::testing {
namespace {

using Model = AccountsPageModel;

// One page under test: the services in memory, the model over them and the testers on its lists.
// Members are destroyed in reverse order, so the testers go before the model they watch and the
// model before the world it was built on. Keep that order when adding a member.
struct Page
{
    FakeAccountsServices world;
    // Shared with the model, so a test can fire a timer by hand instead of waiting for a toast to
    // time out.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    std::unique_ptr<Model> model;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    // Has to run before the other helpers, which dereference the model. What a test puts into the
    // world beforehand is there when the model is built; what it changes later needs
    // accountsChanged() or dataChanged() to be noticed.
    Model &make()
    {
        model = std::make_unique<Model>(world, nullptr, timers);
        // The casts give the four lists one pointer type, which the braced list needs. In Fatal
        // mode a tester ends the run at the first broken rule of the item model contract, such as
        // a row count that does not fit the insert signals.
        for (QAbstractItemModel *rows : {static_cast<QAbstractItemModel *>(model->leftRows()), static_cast<QAbstractItemModel *>(model->rightRows()),
                                         static_cast<QAbstractItemModel *>(model->setupRows()), static_cast<QAbstractItemModel *>(model->questionRows())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
        return *model;
    }
    // Replaces the whole list, so an account left out of the argument counts as removed. The model
    // is told afterwards, once the world already holds the new list.
    void setAccounts(std::vector<records::BudgetAccount> accounts)
    {
        world.accountList = std::move(accounts);
        model->accountsChanged();
    }
    // The toast on screen as "title|description", destructive ones marked "!"; empty for none.
    QString toast() const
    {
        const shell::SettingsToaster &t = *model->toaster();
        if (!t.hasToast())
            return {};
        return (t.destructive() ? QStringLiteral("!") : QString()) + t.title() + QLatin1Char('|') + t.description();
    }
    // Section headers and accounts are rows of the same list: one savings account gives
    // "section:cash" and then "account:a". That is why the tests below find the first account at
    // row 1, not row 0.
    QStringList keys(const listmodel::KeyedListModel &rows) const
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
    // Stays true for the whole test. With no accounts it reads as loading, and once accounts are
    // there the same flag reads as updating them.
    p.world.bootstrapping = true;
    Model &m = p.make();
    EXPECT_TRUE(m.isLoading());
    // The list state is already Empty while the page loads, so a view has to ask isLoading() as
    // well to tell the two apart.
    EXPECT_EQ(m.listState(), Model::ListState::Empty);
    p.setAccounts({account("a", "Savings", 10), withVisibility(account("b", "Loan", -5), "private")});
    EXPECT_FALSE(m.isLoading());
    EXPECT_TRUE(m.isUpdatingAccounts());
    EXPECT_TRUE(m.showsVisibilityFilter());
    EXPECT_EQ(m.listState(), Model::ListState::Sections);
    // Joining left and right keeps this check independent of how the sections are split over the
    // columns.
    EXPECT_EQ(p.keys(*m.leftRows()) + p.keys(*m.rightRows()),
              (QStringList{"section:cash", "account:a", "section:loans", "account:b"}));

    // A filter chosen earlier stays in force when the last private account is shared.
    m.setVisibilityFilter(Model::Filter::PrivateOnly);
    // The cash section had just the shared account "a", so its header goes along with it.
    EXPECT_EQ(p.keys(*m.leftRows()), (QStringList{"section:loans", "account:b"}));
    p.setAccounts({account("a", "Savings", 10), account("b", "Loan", -5)});
    EXPECT_FALSE(m.showsVisibilityFilter());
    EXPECT_EQ(m.visibilityFilter(), Model::Filter::PrivateOnly);
    // Two accounts exist but neither is private, which is NoMatch and not Empty. The filter
    // control is hidden at this point, yet its value still decides what is listed.
    EXPECT_EQ(m.listState(), Model::ListState::NoMatch);
}

TEST(AccountsPageModelTest, TwoColumnsOnlyWhenWideAndNoPanel)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1), account("b", "Investment", 1), account("c", "Loan", -1)};
    Model &m = p.make();
    // The three widths used here fall on different sides of the limits: 1440 gives two columns,
    // 960 gives one column with sparklines in the Large bucket, and 700 gives the Compact bucket
    // without sparklines.
    m.setPageWidth(1440);
    EXPECT_TRUE(m.isTwoColumns());
    EXPECT_EQ(p.keys(*m.rightRows()), (QStringList{"section:loans", "account:c"})) << "weights 8, 8, 8 split after two";
    m.toggleAccountPanel("a");
    // The width is still 1440, so the open panel alone folds the page into one column. The right
    // list has to be emptied then, or its sections would remain in a column that is no longer
    // there.
    EXPECT_FALSE(m.isTwoColumns());
    EXPECT_EQ(m.rightRows()->count(), 0);
    // The second toggle closes the panel, which leaves the width as the one reason for a single
    // column below.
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
    // Connected after make(), so filling the list for the first time is not counted.
    QObject::connect(m.leftRows(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Notes the first row of each changed range. The expected list {2} therefore also says that
    // one signal came, starting at "b": row 0 is the header, row 1 is "a" and row 2 is "b", whose
    // balance went from 2 to 5.
    QObject::connect(m.leftRows(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &) { changedRows << from.row(); });
    p.setAccounts({account("a", "Savings", 1), account("b", "Savings", 5)});
    // A reset would make an attached view throw away its delegates and build them again for a
    // change of one balance.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changedRows, (QList<int>{2}));
    EXPECT_EQ(m.leftRows()->value(2, "balanceText").toString(), "$5.00");
    EXPECT_FALSE(m.leftRows()->value(2, "showsDivider").toBool()) << "the last row of a section";
    EXPECT_TRUE(m.leftRows()->value(1, "showsDivider").toBool());
}

// The account panel's "Account details" lays the shared detail screen over that panel (its month
// close is there), for the account the panel shows, and the screen goes with that panel.
TEST(AccountsPageModelTest, TheDetailScreenLiesOverItsAccountsPanelAndGoesWithIt)
{
    Page p;
    p.world.accountList = {account("a", "Checking", 1), account("b", "Savings", 2)};
    Model &m = p.make();
    m.openAccountDetail("a");
    EXPECT_EQ(m.detailAccountId(), "") << "no panel shows it";
    m.toggleAccountPanel("a");
    m.openAccountDetail("b");
    EXPECT_EQ(m.detailAccountId(), "") << "another account than the panel's";
    m.openAccountDetail("a");
    EXPECT_EQ(m.detailAccountId(), "a");
    EXPECT_EQ(m.detailScreen(), p.world.detailScreen);
    m.closeAccountDetail();
    EXPECT_EQ(m.detailAccountId(), "");

    // Brings the page to a known start, the panel on "a" with its detail screen open, then makes
    // the change and expects the screen gone.
    const auto closes = [&](const char *what, const std::function<void()> &change) {
        m.toggleAccountPanel("a");
        // The toggle above closes the panel if it already showed "a", as in the first case, and a
        // second toggle opens it again. In the second case the panel shows "b", so one toggle is
        // enough.
        if (m.panelId() != "a")
            m.toggleAccountPanel("a");
        m.openAccountDetail("a");
        // A failed ASSERT returns from this lambda, not from the test, so the next case still
        // runs.
        ASSERT_EQ(m.detailAccountId(), "a") << what;
        change();
        EXPECT_EQ(m.detailAccountId(), "") << what;
    };
    closes("another account's panel", [&] { m.toggleAccountPanel("b"); });
    closes("the panel closed", [&] { m.panelDismissed(); });
}

TEST(AccountsPageModelTest, PanelFollowsRowsAndLinks)
{
    Page p;
    p.world.accountList = {account("a", "Savings", 1), account("b", "Savings", 2)};
    // A link to an account that is not in the list yet. The model keeps it pending instead of
    // dropping it, and opens the panel once a list with that account arrives.
    p.world.pending = QStringLiteral("late");
    Model &m = p.make();
    m.setShown(true);
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the linked account has not arrived";
    EXPECT_TRUE(p.world.pending);

    m.openAccountPanel("a", Model::PanelMode::Edit);
    EXPECT_EQ(m.panelMode(), Model::PanelMode::Edit);
    EXPECT_TRUE(m.leftRows()->value(1, "isSelected").toBool());
    // Toggling a different account moves the open panel there instead of closing it, and the Edit
    // mode chosen for "a" does not carry over. Toggling the same account once more closes the
    // panel.
    m.toggleAccountPanel("b");
    EXPECT_EQ(m.panelId(), "b");
    EXPECT_EQ(m.panelMode(), Model::PanelMode::View);
    m.toggleAccountPanel("b");
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None);

    // The new list holds "late", so the waiting link takes effect and is used up; otherwise it
    // would open the panel again on a later change.
    p.setAccounts({account("a", "Savings", 1), account("b", "Savings", 2), account("late", "Loan", 1)});
    EXPECT_EQ(m.panelId(), "late");
    EXPECT_EQ(m.panelTitle(), "Account late");
    EXPECT_FALSE(p.world.pending);
    // Leaves View mode first, so that the return to View after the account has gone can be seen.
    m.openAccountPanel("late", Model::PanelMode::Value);
    p.setAccounts({account("a", "Savings", 1)});
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the shown account went";
    EXPECT_EQ(m.panelMode(), Model::PanelMode::View);

    // This account is in the list, but the model is not told of the link before the page is
    // hidden, so it is still pending when setShown(false) clears it.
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
    // Opening another item leaves the first one unfinished, so the toast appears although a setup
    // panel is still open.
    m.openSetup("item-2");
    const QString saved = QStringLiteral("Setup saved for later|Pick it back up from Accounts or your notifications. These "
                                         "accounts won't sync until you finish.");
    EXPECT_EQ(p.toast(), saved);
    // Runs what was scheduled for that duration, so the toast expires without real time passing.
    p.timers->fire(shell::SettingsToaster::kShownFor);
    EXPECT_TRUE(p.toast().isEmpty()) << "the toaster hides it after its time";
    // Finishing closes the panel for "item-2" without the toast; dismissing the panel for "item-3"
    // below brings it back.
    m.finishSetup();
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None);
    EXPECT_TRUE(p.toast().isEmpty());
    m.openSetup("item-3");
    m.panelDismissed();
    EXPECT_EQ(p.toast(), saved);
}

TEST(AccountsPageModelTest, DeleteDialogFollowsTheCount)
{
    Page p;
    // "a" has a provider, so its dialog has a second action besides deleting; "b" is kept by hand.
    p.world.accountList = {account("a", "Savings", 1, "plaid"), account("b", "Savings", 1)};
    Model &m = p.make();
    // The panel is opened first so that the end of the deletion can be seen to close it.
    m.toggleAccountPanel("a");
    m.requestDeletion("a");
    EXPECT_TRUE(m.isDeleteDialogShown());
    EXPECT_EQ(p.world.countWatched, "a");
    EXPECT_EQ(m.deleteActions().size(), 2);
    // While the count is unknown the title speaks of history, so the user is not told too little.
    // A count of 0 then shortens it to "Delete account".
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
    // "a" was counted as 0 earlier in this test, and that answer must not be remembered for a new
    // request.
    m.requestDeletion("a");
    EXPECT_FALSE(m.pendingDeletionCount()) << "each request starts with no count";
    // The dialog closes as soon as the choice is made, while the write is still open. The toast
    // and the closing of the panel wait for finish().
    m.chooseDeleteAction(Model::DeleteChoice::Delete);
    EXPECT_FALSE(m.isDeleteDialogShown());
    EXPECT_EQ(p.world.writes, (QStringList{"delete:a"}));
    p.world.finish();
    EXPECT_EQ(p.toast(), "Account deleted|The account and its transaction history were permanently deleted.");
    EXPECT_EQ(m.panelKind(), Model::PanelKind::None) << "the deleted account's panel closes";

    m.requestDeletion("b");
    m.chooseDeleteAction(Model::DeleteChoice::StopSyncing);
    // Finishing with a text makes the write fail: the title is fixed per action, and the text
    // becomes the description.
    p.world.finish(QStringLiteral("Please try again later."));
    EXPECT_EQ(p.toast(), "!Failed to stop syncing|Please try again later.");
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
    // The dialog does open for this account, but confirming it writes nothing, since its provider
    // is not Plaid.
    m.requestDisconnect("x");
    EXPECT_TRUE(m.isUnlinkDialogShown());
    m.confirmDisconnect();
    EXPECT_TRUE(p.world.writes.isEmpty());
    m.requestDisconnect("p");
    m.confirmDisconnect();
    // The write names the connection, "item-1", and not the account "p".
    EXPECT_EQ(p.world.writes, (QStringList{"disconnect:item-1"}));
    p.world.finish();
    EXPECT_EQ(p.toast(), "Bank disconnected|Automatic syncing is off. Your accounts and transactions were kept.");
}

TEST(AccountsPageModelTest, ViewersAreOfferedNoWrite)
{
    Page p;
    p.world.readOnly = true;
    p.world.accountList = {account("a", "Savings", 1)};
    Model &m = p.make();
    EXPECT_FALSE(m.canEdit());
    // These calls go straight to the model, past whatever the view hides from a viewer, so the
    // refusal has to sit in the model's own methods.
    m.requestDeletion("a");
    m.requestDisconnect("a");
    m.presentAddAccount();
    m.answerQuestion("a", true);
    EXPECT_FALSE(m.isDeleteDialogShown());
    EXPECT_FALSE(m.isUnlinkDialogShown());
    EXPECT_EQ(p.world.addAccountCount, 0);
    EXPECT_TRUE(p.world.writes.isEmpty());
}

// The row menu hands the view typed actions, the destructive one marked; a viewer keeps only
// what reads.
TEST(AccountsPageModelTest, RowMenuActions)
{
    using A = Model::RowAction;
    // Reads the menu of the first account row. The actions travel as integers inside variant maps,
    // and the cast turns them back into the enum; the order of the items is compared too.
    const auto menu = [](const listmodel::KeyedListModel &rows) {
        std::vector<std::pair<A, bool>> items;
        for (const QVariant &item : rows.value(1, "menuItems").toList())
            items.emplace_back(A(item.toMap().value("value").toInt()), item.toMap().value("isDestructive").toBool());
        return items;
    };
    for (const bool readOnly : {false, true}) {
        Page p;
        p.world.readOnly = readOnly;
        p.world.accountList = {account("i", "Investment", 1)};
        Model &m = p.make();
        const auto expected = readOnly ? std::vector<std::pair<A, bool>>{{A::MenuViewHoldings, false}}
                                       : std::vector<std::pair<A, bool>>{{A::MenuViewHoldings, false}, {A::MenuUpdateValue, false},
                                                                         {A::MenuEdit, false}, {A::MenuDelete, true}};
        EXPECT_EQ(menu(*m.leftRows()), expected) << "read-only " << readOnly;
    }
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
    // Both accounts share one section, so "a" is row 1 and "b" is row 2.
    EXPECT_TRUE(m.leftRows()->value(1, "badgeActionable").toBool());
    EXPECT_TRUE(m.leftRows()->value(2, "badgeActionable").toBool());
    EXPECT_EQ(m.leftRows()->value(2, "badgeLabel").toString(), "Reconnect bank");
    // The drifted state leads to the month-end review by a link, where a connection issue starts a
    // reconnect.
    m.trustAction("a");
    // The id has a space to show that it is percent-encoded in the link, as "a%20b". No account
    // with that id is in the list, so the link is made from the id alone.
    m.viewHoldings("a b");
    m.openInvestments();
    m.manageBanks();
    EXPECT_EQ(p.world.openedLinks, (QStringList{"/review?tab=monthend", "/investments?account=a%20b", "/investments",
                                                "/profile?section=banks"}));
}

TEST(AccountsPageModelTest, ReconnectRunsTheBankLinksSheet)
{
    // The usual broken link. The two states below are copies with one change each, so a difference
    // in outcome comes from that change.
    records::AccountTrustState broken;
    broken.accountId = "b";
    broken.state = "connection_issue";
    broken.connectionItemId = records::Text("item-1");
    records::AccountTrustState refused = broken;
    refused.accountId = "r";
    refused.canReconnect = false;
    records::AccountTrustState noItem = broken;
    noItem.accountId = "n";
    noItem.connectionItemId.reset();
    const QString repaired = QStringLiteral("Connection repaired|Syncing will resume.");
    const struct
    {
        const char *row;
        records::AccountTrustState trust;
        bool readOnly;
        bool actionable;
        // The inner optional is what finish() gets: a text for a failure, empty for success. In
        // the table, std::optional<QString>() therefore sets the outer one around an empty inner
        // one, a reconnect that succeeds, while std::nullopt leaves the outer one empty.
        std::optional<std::optional<QString>> answer; // none: nothing is asked
        QString toast;
    } rows[] = {
        {"the backend's reason", broken, false, true, std::optional<QString>(QStringLiteral("Plaid is unavailable.")),
         QStringLiteral("!Couldn't start reconnect|Plaid is unavailable.")},
        {"a repaired link", broken, false, true, std::optional<QString>(), repaired},
        {"the person who linked it must reconnect", refused, false, false, std::nullopt, QString()},
        {"no bank link to reconnect", noItem, false, true, std::nullopt, QString()},
        {"a viewer", broken, true, false, std::nullopt, QString()},
    };
    for (const auto &r : rows) {
        // A new page per case, so writes and toasts do not carry over from the case before.
        Page p;
        p.world.readOnly = r.readOnly;
        p.world.accountList = {account(r.trust.accountId.str(), "Checking", 1, "plaid")};
        p.world.trustStates = {{r.trust.accountId.str(), r.trust}};
        Model &m = p.make();
        EXPECT_EQ(m.leftRows()->value(1, "badgeActionable").toBool(), r.actionable) << r.row;
        // Called even where the badge is not actionable, so the model has to refuse by itself for
        // a viewer and for a link someone else must repair. Without a connection id the badge
        // stays actionable, but no reconnect is written and no toast is shown.
        m.trustAction(QString::fromStdString(r.trust.accountId.str()));
        EXPECT_EQ(p.world.writes, r.answer ? QStringList{"reconnect:item-1"} : QStringList()) << r.row;
        if (r.answer)
            p.world.finish(*r.answer);
        EXPECT_EQ(p.toast(), r.toast) << r.row;
    }
}

TEST(AccountsPageModelTest, RowThumbnails)
{
    records::BudgetAccount chase = account("c", "Credit Card", -5, "plaid");
    chase.issuer = "Chase";
    // This one gets its institution from the external name, which is also the key its logo is
    // found under; the other two institutions here are set as the issuer.
    records::BudgetAccount harbor = account("h", "Checking", 5, "plaid");
    harbor.externalInstitutionName = records::Text("Harbor Credit Union");
    records::BudgetAccount plain = account("p", "Savings", 5);
    records::BudgetAccount home = account("a", "Asset", 5);
    home.issuer = "Chase";
    home.subtype = records::Text("home");
    const struct
    {
        const char *row;
        records::BudgetAccount account;
        Model::Thumbnail thumbnail;
        QString monogram;
        bool brandTint;
        QString icon;
    } rows[] = {
        {"a known institution's monogram on its brand colour", chase, Model::Thumbnail::Monogram, "C", true, "credit-card"},
        {"the backend's logo of an unknown one", harbor, Model::Thumbnail::Logo, "", false, "building-2"},
        {"the kind's symbol without either", plain, Model::Thumbnail::Symbol, "", false, "wallet"},
        {"an asset never as its bank's", home, Model::Thumbnail::Symbol, "", false, "house"},
    };
    QImage logo(4, 4, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    for (const auto &r : rows) {
        Page p;
        // "Chase" has a logo here as well. The card still gets its monogram, so a known
        // institution comes before a logo, and the house keeps its symbol although both name and
        // logo are at hand.
        p.world.logos = {{QStringLiteral("Harbor Credit Union"), logo}, {QStringLiteral("Chase"), logo}};
        p.world.accountList = {r.account};
        Model &m = p.make();
        const listmodel::KeyedListModel &rowsModel = *m.leftRows();
        EXPECT_EQ(Model::Thumbnail(rowsModel.value(1, "thumbnail").toInt()), r.thumbnail) << r.row;
        EXPECT_EQ(rowsModel.value(1, "monogram").toString(), r.monogram) << r.row;
        EXPECT_EQ(rowsModel.value(1, "hasBrandTint").toBool(), r.brandTint) << r.row;
        // The icon name is filled in even when a monogram or a logo is drawn, so it is checked in
        // each case.
        EXPECT_EQ(rowsModel.value(1, "typeIcon").toString(), r.icon) << r.row;
        // The row carries the image just for the Logo thumbnail; in the other cases it must be
        // null, even with a logo in the world.
        EXPECT_EQ(rowsModel.value(1, "logo").value<QImage>().isNull(), r.thumbnail != Model::Thumbnail::Logo) << r.row;
    }
}

TEST(AccountsPageModelTest, QuestionsCard)
{
    Page p;
    investments::InvestmentAccountQuestion q;
    q.accountId = "cash";
    q.name = "Cash Plus";
    p.world.questionList = {q};
    Model &m = p.make();
    ASSERT_EQ(m.questionRows()->count(), 1);
    m.answerQuestion("cash", true);
    // The answer is still being saved, since nothing has called finish() yet. The row stays in the
    // list, marked busy, with its button title changed.
    EXPECT_TRUE(m.questionRows()->value(0, "isBusy").toBool());
    EXPECT_EQ(m.questionRows()->value(0, "yesTitle").toString(), "Saving…");
    // The backend's text, "no", is not passed on; the card shows its own fixed sentence, and the
    // row can be answered again.
    p.world.finish(QStringLiteral("no"));
    EXPECT_FALSE(m.questionRows()->value(0, "isBusy").toBool());
    EXPECT_EQ(m.questionsError(), "Couldn't save your answer. Try again.");
    // The error goes when the new answer is sent, not when it succeeds: this write is never
    // finished here.
    m.answerQuestion("cash", false);
    EXPECT_TRUE(m.questionsError().isEmpty()) << "the next answer clears the failure";
    EXPECT_EQ(p.world.writes, (QStringList{"answer:cash:1", "answer:cash:0"}));
}

// Makes a history with one point a day from 2025-05-01: the fourth value gets the key
// "2025-05-04", the day padded to two digits. An empty optional makes a bucket without a net
// worth. Give it at most 31 values, or the keys stop being dates in May.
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
    // 1000 - 400 = 600. The debt is shown as a positive amount although the loan's balance is
    // negative.
    EXPECT_EQ(h.values().netWorthText, "$600.00");
    EXPECT_EQ(h.values().assetsText, "$1,000.00");
    EXPECT_EQ(h.values().debtsText, "$400.00");
    EXPECT_TRUE(h.values().isLoadingHistory);
    EXPECT_FALSE(h.values().hasChange);
    EXPECT_TRUE(h.chart()->loading());
    EXPECT_TRUE(m.leftRows()->value(1, "sparkLoading").toBool());

    // Both ends have a value, yet the gap between them is enough to withhold the change. With the
    // gap filled below, the change is last minus first: 11240 - 10000 = 1240.
    p.world.history = history("3M", {10000, std::nullopt, 11240});
    m.dataChanged();
    EXPECT_FALSE(h.values().hasChange) << "a missing value with no available values leaves nothing to compare";
    p.world.history = history("3M", {10000, 10500, 11240});
    m.dataChanged();
    EXPECT_EQ(h.values().changeText, "+$1,240.00 · 3M");
    EXPECT_EQ(h.chart()->solidPoints().size(), 3);

    // The world still holds the 3M history, so the header reports that it is switching and hides
    // the change; the old figure would otherwise stand under the new range.
    h.selectRange("1Y");
    EXPECT_EQ(p.world.range, "1Y");
    EXPECT_TRUE(h.values().isSwitchingRange);
    EXPECT_FALSE(h.values().hasChange);
    // A history whose range matches the choice ends the switching. 5 - 5 = 0 is shown without a
    // plus sign and in the muted tone.
    p.world.history = history("1Y", {5, 5});
    m.dataChanged();
    EXPECT_FALSE(h.values().isSwitchingRange);
    EXPECT_EQ(h.values().changeText, "$0.00 · 1Y");
    EXPECT_EQ(h.values().changeTone, AccountTone::Muted);
}

TEST(AccountsPageModelTest, ChartHoverAndGaps)
{
    Page p;
    Model &m = p.make();
    // The chart places a bucket at its index, so the x values run from 0 to 3 and the second
    // bucket is the gap.
    p.world.history = history("3M", {10, std::nullopt, 12, 13});
    m.dataChanged();
    NetWorthChartModel &chart = *m.header()->chart();
    // The gap keeps its place as a point with NaN for y, which breaks the line there and gives
    // four points for three values.
    const QList<QPointF> points = chart.solidPoints();
    ASSERT_EQ(points.size(), 4);
    EXPECT_TRUE(std::isnan(points[1].y())) << "a gap between the runs";
    EXPECT_TRUE(chart.lonePoints().isEmpty()) << "three buckets have a net worth";
    // An index past the end is clamped to the last bucket: 99 becomes 3, whose value is 13 and
    // whose key, "2025-05-04", gives the title.
    chart.setHoverIndex(99);
    EXPECT_EQ(chart.hoverValues().index, 3);
    EXPECT_EQ(chart.hoverValues().text, "$13.00");
    EXPECT_EQ(chart.hoverValues().title, "May 4, 2025");
    EXPECT_EQ(chart.hoverValues().points, (QList<QPointF>{{3, 13}}));
    EXPECT_TRUE(chart.hoverAvailableMarks().isEmpty()) << "no dashed line";
    // The gap can be hovered, but it has no amount, no marks and a NaN position, so nothing is
    // drawn at a made-up value.
    chart.setHoverIndex(1);
    EXPECT_TRUE(chart.hoverValues().text.isEmpty());
    EXPECT_TRUE(std::isnan(chart.hoverSolidPoint().x()));
    EXPECT_TRUE(chart.hoverValues().points.isEmpty());
    // A negative index means no hover; it is not clamped to the first bucket.
    chart.setHoverIndex(-1);
    EXPECT_EQ(chart.hoverValues().index, -1);

    // The grid: each value across the x domain, broken between values.
    const fenlark::charts::PlotValues frame = chart.plotValues();
    const QList<QPointF> grid = frame.gridLines;
    // A line takes two end points, and a NaN point stands between neighbouring lines: 2n + (n - 1)
    // = 3n - 1, so 4 ticks give 11 points. Line i starts at 3i, and the break before it is at 3i -
    // 1.
    ASSERT_EQ(grid.size(), 3 * frame.yTicks.size() - 1);
    for (qsizetype i = 0; i < frame.yTicks.size(); ++i) {
        EXPECT_EQ(grid[3 * i], QPointF(0, frame.yTicks[i]));
        EXPECT_EQ(grid[3 * i + 1], QPointF(frame.xMax, frame.yTicks[i]));
        if (i > 0) {
            EXPECT_TRUE(std::isnan(grid[3 * i - 1].y()));
        }
    }

    // One value has no neighbour to draw a line to, so it comes as a lone point at its own index,
    // 1.
    p.world.history = history("3M", {std::nullopt, 12});
    m.dataChanged();
    EXPECT_EQ(chart.lonePoints(), (QList<QPointF>{{1, 12}})) << "a lone bucket is drawn as a dot";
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
    // The same link twice, told apart by the item id alone, so that the second row can show that
    // isFirst goes to the top one.
    p.world.links = {link, link};
    p.world.links[1].itemId = "item-2";
    Model &m = p.make();
    ASSERT_EQ(m.setupRows()->count(), 2);
    EXPECT_EQ(m.setupRows()->value(0, "title").toString(), "Finish setting up Harbor");
    EXPECT_TRUE(m.setupRows()->value(0, "isFirst").toBool());
    EXPECT_FALSE(m.setupRows()->value(1, "isFirst").toBool());
    // Emptying the world is not enough by itself; the rows go when dataChanged() makes the model
    // read the links again.
    p.world.links.clear();
    m.dataChanged();
    EXPECT_EQ(m.setupRows()->count(), 0);
}

} // namespace
} // namespace fenlark::accounts::testing
