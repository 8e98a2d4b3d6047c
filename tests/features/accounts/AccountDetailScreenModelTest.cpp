// The account detail screen's model over a world in memory and a detail model fed by hand: what
// it loads and releases, the range pills, the feed's grouping and paging, the editor route, the
// side panel, the delete confirmation and its failures, the sections and cards following the
// account, and the value form opened in the panel and closed by its end.
#include "AccountValuesFixture.h"
#include "AccountsFixtures.h"
#include "FakeAccountDetailServices.h"

#include "backend/facade/AccountDetailModel.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "features/accounts/detail/page/AccountTrendCardModel.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "features/accounts/values/page/AccountValueCardModel.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

namespace fenlark::accounts::detail::testing {
namespace {

using accounts::testing::account;
using Calls = std::vector<std::string>;
using Feed = transactions::TransactionFeedListModel;
using Kind = Feed::Kind;
// An account built with this provider is synced. Leaving the argument out, or passing
// std::nullopt, makes a manual one.
const std::optional<std::string> kSyncedBy = "plaid";

records::BudgetTransaction transaction(const char *id, const char *date, double amount, const char *category = "cat-food")
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = date;
    t.amount = amount;
    t.description = std::string("Paid ") + id;
    records::BudgetCategory c;
    c.id = category;
    // The name carried by the transaction differs from the one the tests put in the category list,
    // so an expected text shows which of the two the feed has read.
    c.name = "Groceries (old name)";
    t.category = c;
    return t;
}

// A screen over one account, with its detail model, that came on screen.
struct Screen
{
    // The id is read into the detail model and the account is copied into the world's list before
    // the parameter is moved into the screen model. The move has to stay last, or the others would
    // read a moved-from account. Building the model records no calls in the world; those begin
    // with appear() or with a request from the test.
    explicit Screen(records::BudgetAccount a, AccountValuesStore *values = nullptr)
        : detail(std::string(a.id.view()))
    {
        world.accountList = {a};
        // Most tests pass no store. The one that follows the value form from opening to answer
        // passes a real one, which must outlive this screen.
        world.store = values;
        model = std::make_unique<AccountDetailScreenModel>(world, std::move(a), &detail);
    }

    // The order of these members matters. The model is given the world and a pointer to the detail
    // model, and members are destroyed in reverse, so being declared last it goes first, while
    // both still exist.
    FakeAccountDetailServices world;
    backend::AccountDetailModel detail;
    std::unique_ptr<AccountDetailScreenModel> model;

    // Entries are read through index() and data(), the way a view reads them, so the role mapping
    // is tested along with the grouping.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> out;
        for (int i = 0; i < model->feed()->rowCount(); ++i)
            out.push_back(model->feed()->index(i).data(Feed::KindRole).value<Kind>());
        return out;
    }
    QVariant entry(int row, int role) const { return model->feed()->index(row).data(role); }
};

TEST(AccountDetailScreenModelTest, ComingAndGoingLoadsAndReleasesTheAccount)
{
    // Accounts with a values section, or a synced investment that may get one, are bound to their
    // values. The others record "stop" instead, so no earlier binding stays on. Presenting the
    // account comes first in both cases.
    const struct { const char *name; records::BudgetAccount account; Calls shown; } cases[] = {
        {"cash account", account("a", "Checking", 1), {"present a", "stop"}},
        {"manual asset", account("a", "Asset", 1), {"present a", "bind a"}},
        {"synced asset", account("a", "Asset", 1, kSyncedBy), {"present a", "stop"}},
        {"synced investment", account("a", "Investment", 1, kSyncedBy), {"present a", "bind a"}},
    };
    for (const auto &c : cases) {
        Screen screen(c.account);
        screen.model->appear();
        // A second appear() without a disappear() between them must add nothing: the expected
        // calls hold a single "present a".
        screen.model->appear();
        // takeCalls() hands over the log and empties it, so the check after disappear() sees just
        // the calls made on leaving.
        EXPECT_EQ(screen.world.takeCalls(), c.shown) << c.name;
        screen.model->disappear();
        // Leaving does the same for every case, whether values were bound or not.
        EXPECT_EQ(screen.world.takeCalls(), (Calls{"dismiss a", "stop"})) << c.name;
    }
}

TEST(AccountDetailScreenModelTest, SectionsFollowTheLiveAccount)
{
    Screen screen(account("a", "Investment", 1, kSyncedBy));
    screen.model->appear();
    // The calls from appearing are thrown away here, so the later check sees only what the refresh
    // caused.
    screen.world.takeCalls();
    EXPECT_TRUE(screen.model->showsHoldings());
    EXPECT_FALSE(screen.model->showsValues());

    // Stopped syncing: the live copy has no provider any more.
    QSignalSpy sections(screen.model.get(), &AccountDetailScreenModel::sectionsChanged);
    // The account handed over at construction is still the synced one. The screen must look up its
    // account in the world's list on refresh, or this change would go unseen.
    screen.world.accountList = {account("a", "Investment", 1)};
    screen.model->refresh();
    // Holdings go away and values appear, but the change is told once for the whole set, not once
    // per section.
    EXPECT_EQ(sections.count(), 1);
    EXPECT_FALSE(screen.model->showsHoldings());
    EXPECT_TRUE(screen.model->showsValues());
    EXPECT_EQ(screen.model->balanceLabel(), QStringLiteral("Current value"));
    // Turning manual changes which values belong on the screen, so they are bound again. The
    // account itself stays presented and is not loaded a second time.
    EXPECT_EQ(screen.world.takeCalls(), (Calls{"bind a"}));

    // Nothing changed: nothing is told, nothing re-bound.
    screen.model->refresh();
    EXPECT_EQ(sections.count(), 1);
    EXPECT_TRUE(screen.world.takeCalls().empty());
}

TEST(AccountDetailScreenModelTest, MonthCloseWaitsForAHouseholdThatChecksByHand)
{
    // An unset flag means the household's setting is not known yet. It hides the section just as
    // true does, so the section cannot flash up and vanish while the setting loads.
    const struct { std::optional<bool> automatic; bool shown; } cases[] = {{std::nullopt, false}, {true, false}, {false, true}};
    for (const auto &c : cases) {
        Screen screen(account("a", "Checking", 1));
        screen.world.automaticChecks = c.automatic;
        screen.model->refresh();
        EXPECT_EQ(screen.model->showsMonthClose(), c.shown) << c.automatic.value_or(-1);
    }
}

TEST(AccountDetailScreenModelTest, RangePillsAskTheFacadeAndFollowTheModel)
{
    Screen screen(account("a", "Checking", 1));
    AccountTrendCardModel *trend = screen.model->trend();
    EXPECT_EQ(trend->selectedRange(), QStringLiteral("1M"));
    EXPECT_EQ(trend->ranges(), (QStringList{"1W", "1M", "3M", "YTD", "1Y", "ALL"}));
    EXPECT_EQ(trend->area(), AccountTrendCardModel::Area::Loading);

    // Choosing a pill only sends the request. The selection comes from the detail model, so the
    // pill moves when setTrendRange() reports the new range and would stay put if the request led
    // nowhere.
    trend->chooseRange(QStringLiteral("3M"));
    EXPECT_EQ(screen.world.takeCalls(), (Calls{"range 3M a"}));
    EXPECT_EQ(trend->selectedRange(), QStringLiteral("1M")); // until the facade stores it
    screen.detail.setTrendRange("3M");
    EXPECT_EQ(trend->selectedRange(), QStringLiteral("3M"));

    records::AccountTrend result;
    // A checking account keeps its sign, so the chart runs from -10 to 40 and crosses zero. The
    // dates here are not real dates, and the samples do not need them.
    result.points = {{records::Text("a"), records::Text("Nov"), -10}, {records::Text("b"), records::Text("Dec"), 40}};
    screen.detail.setTrend(result);
    EXPECT_EQ(trend->area(), AccountTrendCardModel::Area::Chart);
    ASSERT_EQ(trend->samples().size(), 64);
    // x runs from 0 to 1 over the 64 samples, whatever the range, and the first and last samples
    // carry the exact first and last balances.
    EXPECT_EQ(trend->samples().front(), QPointF(0, -10));
    EXPECT_EQ(trend->samples().back(), QPointF(1, 40));
    EXPECT_TRUE(trend->crossesZero());
    // The limits are checked as bounds, not exact values, which leaves the axis free to add room
    // around the line.
    EXPECT_LE(trend->yMin(), -10);
    EXPECT_GE(trend->yMax(), 40);
}

TEST(AccountDetailScreenModelTest, HoverReadsTheNearestPoint)
{
    Screen screen(account("a", "Loan", 1));
    records::AccountTrend result;
    // Month buckets named by their months in the user's locale, never by the backend's English labels.
    result.points = {{records::Text("2024-10-31"), records::Text("Oct"), -300}, {records::Text("2024-11-30"), records::Text("Nov"), -200},
                     {records::Text("2024-12-31"), records::Text("Dec"), -100}};
    screen.detail.setTrend(result);
    AccountTrendCardModel *trend = screen.model->trend();
    // A sample index is mapped back to the nearest real point: with three points, sample 20 lies
    // at 20 * 2 / 63, about 0.63, which rounds to point 1, November. The reading is that point's
    // own $200.00 at x 0.5, not the roughly $236.51 the line passes through at the sample. Valid
    // samples are 0 to 63, so 64 and -1 both clear the hover.
    const struct { int sample; int shown; const char *label, *amount; QPointF point; } cases[] = {
        {0, 0, "Oct 2024", "$300.00", {0, 300}}, {20, 20, "Nov 2024", "$200.00", {0.5, 200}},
        {63, 63, "Dec 2024", "$100.00", {1, 100}},
        {64, -1, "", "", {}}, {-1, -1, "", "", {}},
    };
    for (const auto &c : cases) {
        trend->hover(c.sample);
        EXPECT_EQ(trend->hoverSample(), c.shown) << c.sample;
        EXPECT_EQ(trend->hoverLabel(), QString::fromLatin1(c.label)) << c.sample;
        EXPECT_EQ(trend->hoverAmount(), QString::fromLatin1(c.amount)) << c.sample;
        // With nothing hovered there is no point to speak of, so its value is left unchecked.
        if (c.shown >= 0) {
            EXPECT_EQ(trend->hoverPoint(), c.point) << c.sample;
        }
    }
}

TEST(AccountDetailScreenModelTest, FeedGroupsByMonthAndDayAndGrowsByPages)
{
    Screen screen(account("a", "Checking", 1));
    // The tester checks the model's signals and row counts at each change and aborts on a breach.
    // It is attached before any data arrives so that the first fill is watched too.
    QAbstractItemModelTester tester(screen.model->feed(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    records::BudgetCategory food;
    food.id = "cat-food";
    food.name = "Groceries";
    // The list holds the current name, "Groceries", while the transactions carry the old one. The
    // checks on entries 2 and 5 rely on that difference.
    screen.world.categoryList = {food};
    screen.model->refresh();

    records::BudgetTransaction shared = transaction("t3", "2026-12-02", -3);
    // A split transaction has its own lines, each holding a category id and no name, so the name
    // has to be looked up in the category list.
    shared.isCategorySplit = true;
    shared.categoryLines = {{records::SharedText("cat-food"), -3}};
    screen.detail.setTransactions({transaction("t1", "2026-12-18", -12.5), transaction("t2", "2026-12-18", 400), shared});
    // Headers go in where the date changes: two transactions on December 18 share one day header,
    // and December 2 starts another under the same month. This gives the positions used below: 0
    // month, 1 day, 2 t1, 3 t2, 4 day, 5 t3.
    EXPECT_EQ(screen.kinds(), (std::vector<Kind>{Kind::MonthHeader, Kind::DayHeader, Kind::Row, Kind::Row, Kind::DayHeader, Kind::Row}));
    EXPECT_EQ(screen.entry(0, Feed::LabelRole).toString(), QStringLiteral("December 2026"));
    // The month's total is the net of its rows: -12.5 + 400 - 3 = 384.50.
    EXPECT_EQ(screen.entry(0, Feed::TotalTextRole).toString(), QStringLiteral("$384.50"));
    EXPECT_EQ(screen.entry(1, Feed::LabelRole).toString(), QStringLiteral("Friday, Dec 18"));
    // A plain row shows the name its transaction carries, while the split line at entry 5 uses the
    // list's name. That is why a rename in the list reaches the split line without new
    // transactions.
    EXPECT_EQ(screen.entry(2, Feed::CategoryNameRole).toString(), QStringLiteral("Groceries (old name)"));
    EXPECT_EQ(screen.entry(2, Feed::AmountTextRole).toString(), QStringLiteral("($12.50)"));
    EXPECT_TRUE(screen.entry(3, Feed::IsInflowRole).toBool());
    EXPECT_EQ(screen.entry(5, Feed::SplitBreakdownRole).toString(), QStringLiteral("Groceries $3.00"));

    // An older page comes after: its entries are inserted at the end, not a reset.
    QSignalSpy inserted(screen.model->feed(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(screen.model->feed(), &QAbstractItemModel::modelReset);
    // The detail model is given the whole list again, not just the new page. The feed has to see
    // that the first six entries are unchanged and add the month header, day header and row for t4
    // in one insert. A reset would make a view lose its scroll position.
    screen.detail.setTransactions({transaction("t1", "2026-12-18", -12.5), transaction("t2", "2026-12-18", 400), shared,
                                   transaction("t4", "2026-11-30", -8)});
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(screen.entry(6, Feed::LabelRole).toString(), QStringLiteral("November 2026"));

    // A renamed category reaches the split lines without a new page.
    food.name = "Food";
    screen.world.categoryList = {food};
    screen.model->refresh();
    EXPECT_EQ(screen.entry(5, Feed::SplitBreakdownRole).toString(), QStringLiteral("Food $3.00"));

    // An open question marks its row and goes with the question.
    QSignalSpy changed(screen.model->feed(), &QAbstractItemModel::dataChanged);
    screen.world.openQuestions = {"t3"};
    screen.model->refresh();
    EXPECT_TRUE(screen.entry(5, Feed::HasOpenQuestionRole).toBool());
    EXPECT_FALSE(screen.entry(2, Feed::HasOpenQuestionRole).toBool());
    // Of the three rows only t3 changed, so one signal is expected. Signalling unchanged rows as
    // well would raise the count.
    EXPECT_EQ(changed.count(), 1);
    screen.world.openQuestions.clear();
    screen.model->refresh();
    EXPECT_FALSE(screen.entry(5, Feed::HasOpenQuestionRole).toBool());
}

TEST(AccountDetailScreenModelTest, ListStateAndPaging)
{
    Screen screen(account("a", "Checking", 1));
    screen.detail.setTransactionsLoading(true);
    // An empty list that is still loading reads as Loading, not Empty, so the empty state cannot
    // show before the first answer arrives.
    EXPECT_EQ(screen.model->listState(), AccountDetailScreenModel::ListState::Loading);
    screen.detail.setTransactionsLoading(false);
    EXPECT_EQ(screen.model->listState(), AccountDetailScreenModel::ListState::Empty);
    EXPECT_FALSE(screen.model->isFooterShown());

    screen.detail.setTransactions({transaction("t1", "2026-12-18", -1), transaction("t2", "2026-12-17", -2)});
    // The footer stands for a further page, so it shows only once the detail model says there is
    // one.
    screen.detail.setTransactionsCanLoadMore(true);
    EXPECT_EQ(screen.model->listState(), AccountDetailScreenModel::ListState::Feed);
    EXPECT_TRUE(screen.model->isFooterShown());
    screen.model->rowAppeared(QStringLiteral("t1"));
    // Header entries have ids too and pass through the same call. They are no transactions, so no
    // request follows and the log below holds just t1 and the footer.
    screen.model->rowAppeared(QStringLiteral("day-2026-12-18")); // a header
    screen.model->footerAppeared();
    // t1 is the first row, not the last, and still it is passed on. The screen reports which row
    // came into view and leaves it to the facade whether to load.
    EXPECT_EQ(screen.world.takeCalls(), (Calls{"more a t1", "more a footer"}));

    // Offline, the footer shows nothing and asks for nothing.
    screen.world.offline = true;
    // Another page is still on offer here, so it is the lost connection alone that hides the
    // footer. The request is checked apart from the visibility, since a late footerAppeared() must
    // be ignored too.
    screen.model->refresh();
    EXPECT_FALSE(screen.model->isFooterShown());
    screen.model->footerAppeared();
    EXPECT_TRUE(screen.world.takeCalls().empty());
}

TEST(AccountDetailScreenModelTest, ARowOpensTheEditorRouteOnTheScreensPresenter)
{
    Screen screen(account("a", "Checking", 1));
    screen.detail.setTransactions({transaction("t1", "2026-12-18", -1)});
    // A header's id finds no transaction, so neither a route nor a panel opens.
    screen.model->openTransaction(QStringLiteral("month-2026-12")); // a header
    EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::None);

    screen.model->openTransaction(QStringLiteral("t1"));
    // The panel and the presenter's route describe the same opening and must stay in step
    // whichever side ends it. The two closings below check one direction each.
    EXPECT_EQ(screen.model->slideOver()->routeKind(), QStringLiteral("editTransaction"));
    EXPECT_EQ(screen.model->slideOver()->routeId(), QStringLiteral("transaction:t1"));
    EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::EditTransaction);

    // The editor closes itself by clearing its route: its panel goes.
    screen.model->slideOver()->close();
    EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::None);

    // Closing the panel clears the route.
    screen.model->openTransaction(QStringLiteral("t1"));
    screen.model->closePanel();
    EXPECT_FALSE(screen.model->slideOver()->hasRoute());
    EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::None);
}

TEST(AccountDetailScreenModelTest, PanelsAndReconnect)
{
    records::AccountTrustState issue;
    issue.state = "connection_issue";
    issue.connectionItemId = records::Text("item-7");
    Screen screen(account("a", "Asset", 1));
    // Trust states are kept by account id, so the key has to match the screen's account for its
    // card to show.
    screen.world.trustStates = {{"a", issue}};
    screen.model->refresh();
    EXPECT_EQ(screen.model->bankLink(), AccountDetailScreenModel::BankLinkKind::Reconnect);
    EXPECT_EQ(screen.model->bankLinkCard(), reconnectCard(screen.model->displayedAccount()));
    // Reading through the property checks the declared type as well. A QVariant that cannot be
    // converted yields a default-built card instead of an error.
    EXPECT_EQ(screen.model->property("bankLinkCard").value<StatusCard>().tint, StatusTint::Negative) << "QML reads the card typed";
    screen.model->startReconnect();
    EXPECT_EQ(screen.model->reconnectItemId(), QStringLiteral("item-7"));
    // The item id is a request to be picked up once. Taking it clears it, so the same reconnect
    // does not start again on a later read.
    screen.model->takeReconnect();
    EXPECT_EQ(screen.model->reconnectItemId(), QString());

    const struct { void (AccountDetailScreenModel::*open)(); AccountDetailScreenModel::Panel panel; } cases[] = {
        {&AccountDetailScreenModel::editAccount, AccountDetailScreenModel::Panel::EditAccount},
        {&AccountDetailScreenModel::updateValue, AccountDetailScreenModel::Panel::UpdateValue},
        {&AccountDetailScreenModel::openMonthClose, AccountDetailScreenModel::Panel::MonthClose},
    };
    // The case holds a pointer to a member function, and std::unique_ptr has no ->* operator, so
    // the call goes through get(). Each panel is closed before the next opens, so a case starts
    // from None.
    for (const auto &c : cases) {
        (screen.model.get()->*c.open)();
        EXPECT_EQ(screen.model->panel(), c.panel);
        screen.model->closePanel();
        EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::None);
    }
}

TEST(AccountDetailScreenModelTest, ViewersGetNoWrites)
{
    Screen screen(account("a", "Asset", 1));
    screen.world.readOnly = true;
    screen.model->refresh();
    EXPECT_FALSE(screen.model->canEdit());
    // The methods are called directly, past the hidden buttons: the refusal has to sit in the
    // methods themselves, because a viewer's access can change while a button is still on screen.
    screen.model->editAccount();
    screen.model->updateValue();
    screen.model->confirmDelete();
    EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::None);
    EXPECT_FALSE(screen.model->confirmingDelete());
}

TEST(AccountDetailScreenModelTest, DeleteAndStopSyncing)
{
    // The choice is an index into deleteChoices(). For a synced account 0 stops syncing and 1
    // deletes; for a manual one 0 deletes. Index 2 matches nothing and must cause no call, error
    // or close. Only a delete that succeeds closes the screen, since after a stop, or after a
    // failure, the account is still there to show.
    const struct { const char *name; std::optional<std::string> provider; int choice; std::optional<QString> failure;
                   Calls calls; const char *error; bool closes; } cases[] = {
        {"manual delete", std::nullopt, 0, std::nullopt, {"delete a"}, "", true},
        {"failed delete", std::nullopt, 0, QStringLiteral("Account is locked."), {"delete a"}, "Account is locked.", false},
        {"stop syncing", kSyncedBy, 0, std::nullopt, {"stopSyncing a"}, "", false},
        {"failed stop", kSyncedBy, 0, QStringLiteral("Try later."), {"stopSyncing a"}, "Try later.", false},
        {"synced delete", kSyncedBy, 1, std::nullopt, {"delete a"}, "", true},
        {"no such choice", kSyncedBy, 2, std::nullopt, {}, "", false},
    };
    for (const auto &c : cases) {
        Screen screen(account("a", "Checking", 1, c.provider));
        // The failure is set before the choice is made, and an unset one means success. The checks
        // follow choose() directly, so the fake must have answered by then.
        screen.world.writeFailure = c.failure;
        QSignalSpy closes(screen.model.get(), &AccountDetailScreenModel::closeRequested);
        screen.model->confirmDelete();
        EXPECT_TRUE(screen.model->confirmingDelete()) << c.name;
        EXPECT_EQ(screen.model->deleteChoices().size(), c.provider ? 2 : 1) << c.name;
        screen.model->choose(c.choice);
        EXPECT_EQ(screen.world.takeCalls(), c.calls) << c.name;
        EXPECT_EQ(screen.model->actionError(), QString::fromLatin1(c.error)) << c.name;
        EXPECT_EQ(closes.count(), c.closes ? 1 : 0) << c.name;
        // Dismissing is also run in the cases without an error, where it must leave the text
        // empty.
        screen.model->dismissError();
        EXPECT_EQ(screen.model->actionError(), QString()) << c.name;
    }
}

TEST(AccountDetailScreenModelTest, CardsShowForTheirKindsAndFollowTheAccount)
{
    // Recorded values alone do not bring up a card: the synced investment gains syncedValues from
    // them, but the checking account gains nothing. The update button belongs to the manual kinds,
    // whose value is entered by hand.
    const struct { const char *type; std::optional<std::string> provider; bool recorded; bool statement; bool values;
                   bool syncedValues; bool updateButton; } cases[] = {
        {"Credit Card", kSyncedBy, false, true, false, false, false},
        {"Credit Card", std::nullopt, false, true, false, false, false},
        {"Asset", std::nullopt, false, false, true, false, true},
        {"Investment", std::nullopt, false, false, true, false, true},
        {"Investment", kSyncedBy, false, false, false, false, false},
        {"Investment", kSyncedBy, true, false, false, true, false},
        {"Checking", std::nullopt, true, false, false, false, false},
    };
    for (const auto &c : cases) {
        const std::string name = std::string(c.type) + (c.provider ? " synced" : "") + (c.recorded ? " with values" : "");
        Screen screen(account("a", c.type, 1, c.provider));
        if (c.recorded)
            screen.world.latest = records::AccountValueEntry{records::Text("v"), records::Text("2025-01-01"), 5, records::Text("plaid")};
        screen.model->refresh();
        EXPECT_EQ(screen.model->showsStatement(), c.statement) << name;
        EXPECT_EQ(screen.model->showsValues(), c.values) << name;
        EXPECT_EQ(screen.model->showsSyncedValues(), c.syncedValues) << name;
        // Both card models are read for every type, including those whose section is hidden, so
        // they have to exist and answer whatever the account is.
        EXPECT_EQ(screen.model->statement()->variant(), CardStatementModel::Variant::DetailCard) << name;
        EXPECT_EQ(screen.model->valueCard()->values().list.showsUpdateButton, c.updateButton) << name;

        // Both cards show the facade's live copy, and a viewer loses the update button.
        screen.world.accountList[0].name = "Renamed";
        screen.world.readOnly = true;
        screen.model->refresh();
        EXPECT_EQ(screen.model->statement()->account().name.str(), "Renamed") << name;
        EXPECT_EQ(screen.model->valueCard()->account().name.str(), "Renamed") << name;
        EXPECT_FALSE(screen.model->valueCard()->values().list.showsUpdateButton) << name;
    }
}

TEST(AccountDetailScreenModelTest, UpdateValueOpensAFreshFormThatClosesWhenDone)
{
    constexpr const char *kRecord = "accountValues:recordAccountValue";
    enum class End { Cancel, Save, Refused };
    // A form ends in one of three ways. Cancelling and a saved value close the panel, while a
    // refusal keeps it open so the message can be read.
    const struct { const char *name; End end; bool closes; } cases[] = {
        {"cancelled", End::Cancel, true},
        {"saved", End::Save, true},
        {"refused", End::Refused, false},
    };
    for (const auto &c : cases) {
        // The store lives in this fixture and the screen holds a pointer to it, so the fixture is
        // declared first and outlives the screen.
        accounts::testing::AccountValuesFixture values("a");
        // The recorded value of 318500 differs from the account's balance of 315000. The amount
        // the form opens with therefore shows that it was filled from the latest value.
        values.send(accounts::testing::AccountValuesFixture::valuesOf({318500}));
        Screen screen(account("a", "Asset", 315000), &values.store);
        EXPECT_EQ(screen.model->valueForm(), nullptr) << c.name;

        // The card's button asks the screen, which opens the form in its panel.
        screen.model->valueCard()->updateValue();
        EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::UpdateValue) << c.name;
        // The pointer is kept to drive the form, but the form belongs to one opening. Once the
        // panel has closed and the deferred deletes have run, it must not be used again.
        UpdateAccountValueForm *form = screen.model->valueForm();
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(form->amountText(), QStringLiteral("318500")) << c.name;
        if (c.end == End::Cancel) {
            form->cancel();
        } else {
            form->setAmount(320000.0);
            form->save();
            // Saving sends the write and waits. Closing at once would lose the place where a
            // refusal is shown, so the panel stays until the answer comes.
            EXPECT_EQ(screen.model->panel(), AccountDetailScreenModel::Panel::UpdateValue) << c.name << ": open while saving";
            // An answer without a message means the write went through, and one with a message is
            // a refusal carrying the text to show.
            if (c.end == End::Save)
                values.answer(kRecord);
            else
                values.answer(kRecord, std::string("This account is read-only."));
        }
        EXPECT_EQ(screen.model->panel(), c.closes ? AccountDetailScreenModel::Panel::None : AccountDetailScreenModel::Panel::UpdateValue)
            << c.name;
        if (!c.closes) {
            EXPECT_EQ(form->errorMessage(), QStringLiteral("This account is read-only.")) << c.name;
            // After a refusal the panel does not close by itself, so it is closed by hand to bring
            // all three cases to the same state for the checks below.
            screen.model->closePanel();
        }
        // No event loop runs in the test, so an object released with deleteLater() would stay
        // alive. Sending the deferred deletes by hand lets the closed form go before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(screen.model->valueForm(), nullptr) << c.name << ": the closed form is let go";

        // Opening again must build a new form. The refused case shows why: a reused form would
        // still carry the message from the last attempt.
        screen.model->updateValue();
        ASSERT_NE(screen.model->valueForm(), nullptr) << c.name;
        EXPECT_TRUE(screen.model->valueForm()->errorMessage().isEmpty()) << c.name << ": a new opening starts anew";
    }
}

} // namespace
} // namespace fenlark::accounts::detail::testing
