// The account side panel's host and detail model over a panel world in memory: the content by
// mode, the edit form's close, the recorded values' binding, the facade's detail model, the
// transaction editor and the category change.
#include "AccountsFixtures.h"
#include "FakeAccountPanelServices.h"

#include "backend/facade/AccountDetailModel.h"
#include "features/accounts/panel/page/AccountCategoryPicker.h"
#include "features/accounts/panel/page/AccountDetailPanelModel.h"
#include "features/accounts/panel/page/AccountPanelHost.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "shell/SettingsToaster.h"
#include "shell/SlideOverPresenter.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <tuple>

namespace fenlark::accounts {
namespace {

using Mode = AccountsPageModel::PanelMode;
using Content = AccountPanelHost::Content;
using testing::account;
using testing::FakePanelServices;

// The type goes on the transaction only; the category's own type stays Expense, so a "Transfer"
// row differs from its neighbour in nothing but its type. The date is fixed, and the group labels
// "February 2026" and "YESTERDAY" expected further down depend on it.
records::BudgetTransaction transaction(const std::string &id, const std::string &categoryId, const std::string &type = "Expense")
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = "2026-02-09";
    t.type = type;
    t.amount = -12;
    t.description = "Row " + id;
    records::BudgetCategory c;
    c.id = categoryId;
    c.name = "Category " + categoryId;
    c.type = "Expense";
    t.category = c;
    return t;
}

// Stands in for the page around the host: it notes a mode the host asks for and sets it, as a page
// would. The account shown is always "a", so a list without that id gives a panel whose account is
// missing.
struct Panel
{
    explicit Panel(std::vector<records::BudgetAccount> accounts, Mode mode = Mode::View)
    {
        // The accounts must be there before the host is made and told its id. The signal is
        // connected before the first setMode, so a request made during setup is noted too.
        services.accountList = std::move(accounts);
        host = std::make_unique<AccountPanelHost>(services, new AccountValuesStore({timers}));
        // The lambda keeps a pointer to this Panel, so a Panel has to stay where it was built for
        // as long as the host lives.
        QObject::connect(host.get(), &AccountPanelHost::modeRequested, [this](Mode next) {
            requested.push_back(next);
            host->setMode(next);
        });
        host->setMode(mode);
        host->setAccountId(QStringLiteral("a"));
        host->setShown(true);
    }
    shell::SlideOverPresenter &edit() { return *host->editPresenter(); }
    AccountDetailPanelModel &detail() { return *host->detail(); }

    FakePanelServices services;
    fenlark::testing::FakeTimers timers;
    // Declared after the services and the timers, so it is destroyed before the things it was
    // built on.
    std::unique_ptr<AccountPanelHost> host;
    std::vector<Mode> requested;
};

TEST(AccountPanelHost, ContentFollowsTheModeWhileTheAccountIsThere)
{
    using Overlay = AccountPanelHost::Overlay;
    const std::tuple<Mode, Content, Overlay> cases[] = {{Mode::View, Content::Detail, Overlay::NoOverlay},
                                                        {Mode::Edit, Content::Edit, Overlay::EditOverlay},
                                                        {Mode::Value, Content::Value, Overlay::ValueOverlay}};
    for (const auto &[mode, content, overlay] : cases) {
        Panel p({account("a", "Checking", 10)}, mode);
        EXPECT_EQ(p.host->content(), content);
        EXPECT_EQ(p.host->overlay(), overlay);
        // Changing the list tells the host nothing; accountsChanged makes it look again. The mode
        // is left as it was, so what is checked is that a missing account overrides every mode in
        // the table.
        p.services.accountList.clear();
        p.host->accountsChanged();
        EXPECT_EQ(p.host->content(), Content::Missing) << "a deleted account leaves the header alone";
        EXPECT_EQ(p.host->overlay(), Overlay::NoOverlay);
    }
}

// Closing the edit route asks for View only while the mode is still Edit. Without that condition,
// going from Edit to Value and then closing the old route would throw the user out of the value
// form.
TEST(AccountPanelHost, TheEditFormClosingReturnsToTheDetailOnlyFromEditMode)
{
    Panel p({account("a", "Checking", 10)}, Mode::Edit);
    EXPECT_TRUE(p.edit().hasRoute()) << "opened in edit mode: the route is there at once";
    p.edit().close();
    EXPECT_EQ(p.requested, std::vector<Mode>{Mode::View});
    EXPECT_EQ(p.host->content(), Content::Detail);

    for (const Mode other : {Mode::Value, Mode::View}) {
        p.requested.clear();
        // Edit mode has to open the route again after it was closed, otherwise the close below
        // would have nothing to close and the test would pass for the wrong reason.
        p.host->setMode(Mode::Edit);
        ASSERT_TRUE(p.edit().hasRoute());
        p.host->setMode(other);
        p.edit().close();
        EXPECT_TRUE(p.requested.empty()) << "the page moved on already";
    }

    Panel missing({}, Mode::View);
    missing.host->setMode(Mode::Edit);
    EXPECT_FALSE(missing.edit().hasRoute()) << "nothing to edit";
    EXPECT_EQ(missing.host->content(), Content::Missing);
}

// Setup calls setMode, setAccountId and setShown, yet exactly one call is expected from it, so the
// host must not bind or stop once per setter.
TEST(AccountPanelHost, ValuesAreKeptLiveForInvestmentsAndAssetsOnly)
{
    struct Case
    {
        const char *type;
        const char *call;
    };
    for (const Case &c : {Case{"Investment", "bind a"}, Case{"Asset", "bind a"}, Case{"Checking", "stop"}, Case{"Loan", "stop"}}) {
        Panel p({account("a", c.type, 10)});
        EXPECT_EQ(p.services.valueCalls, std::vector<std::string>{c.call}) << c.type;
    }

    Panel p({account("a", "Asset", 10)});
    p.host->accountsChanged();
    EXPECT_EQ(p.services.valueCalls, std::vector<std::string>{"bind a"}) << "the same type binds once";
    // From here the three stops come one by one: the type turns to Checking, the account goes, the
    // panel is hidden. A repeated stop is expected as it stands, while a repeated bind for the
    // same account and type is not.
    p.services.accountList[0].type = records::AccountType::Checking;
    p.host->accountsChanged();
    p.services.accountList.clear();
    p.host->accountsChanged();
    p.host->setShown(false);
    EXPECT_EQ(p.services.valueCalls, (std::vector<std::string>{"bind a", "stop", "stop", "stop"}));
}

// Separates two duties: the host makes the model, and the detail panel presents and dismisses it
// as it is shown, moved to another account and hidden. Going to Value and back must reuse the
// model already made.
TEST(AccountPanelHost, TheFacadesDetailModelIsMadeOnceAndPresentedByThePanel)
{
    Panel p({account("a", "Checking", 10), account("b", "Checking", 5)});
    p.host->setMode(Mode::Value);
    p.host->setMode(Mode::View);
    EXPECT_EQ(p.services.modelsMade, 1);
    EXPECT_TRUE(p.services.presented.empty()) << "the host never presents; the detail panel does";

    p.detail().setShown(true);
    // Changing the account while the detail is shown dismisses "a" and presents "b"; hiding it
    // then dismisses "b". Both lists therefore end as a, b, with no model left presented.
    p.host->setAccountId(QStringLiteral("b"));
    p.detail().setShown(false);
    EXPECT_EQ(p.services.presented, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.services.dismissed, (std::vector<std::string>{"a", "b"}));
}

// Nothing is put into the values store here, so the form has no newest value to start from. An
// asset then falls back on its balance, with -20 held at "0", while an investment starts blank
// even though its balance is 300.
TEST(AccountPanelHost, TheValueFormStartsFromTheNewestValueOrTheBalance)
{
    Panel asset({account("a", "Asset", -20)});
    asset.host->setMode(Mode::Value);
    ASSERT_TRUE(asset.host->valueForm());
    EXPECT_EQ(asset.host->valueForm()->amountText(), "0");
    Panel investment({account("a", "Investment", 300)});
    investment.host->setMode(Mode::Value);
    ASSERT_TRUE(investment.host->valueForm());
    EXPECT_EQ(investment.host->valueForm()->amountText(), "");
}

// A panel on account "a" with one ordinary row and one transfer. The base is built first, which is
// what puts the model for "a" into the services; at() throws if it isn't there. The pointer kept
// here only borrows that model.
struct DetailPanel : Panel
{
    DetailPanel()
        : Panel({account("a", "Checking", 10)})
    {
        model = services.models.at("a").get();
        model->setTransactions({transaction("t1", "food"), transaction("t2", "food", "Transfer")});
        records::BudgetCategory food, rent;
        food.id = "food";
        food.name = "Food";
        food.type = "Expense";
        rent.id = "rent";
        rent.name = "Rent";
        rent.type = "Expense";
        // Food comes before Rent, and the picker test chooses by index, so this order is part of
        // what it checks.
        services.categoryList = {food, rent};
        host->setToaster(&toaster);
    }
    backend::AccountDetailModel *model = nullptr;
    shell::SettingsToaster toaster;
};

// The rows come out as month, day, t1, t2, and each column is read in that order. The two headings
// answer "false" for the row-only roles, so index 2 is the first real transaction wherever it is
// used below.
TEST(AccountDetailPanel, RowsGroupTheTransactionsAndReadOnlyMembersGetNoPicker)
{
    DetailPanel p;
    const auto column = [&](const char *role) {
        std::vector<QString> out;
        for (int i = 0; i < p.detail().rows()->count(); ++i)
            out.push_back(p.detail().rows()->value(i, role).toString());
        return out;
    };
    // The tester is attached before the transactions are set again, so it watches the rows being
    // replaced and stops the run at once if the model breaks Qt's rules for signals and indexes.
    QAbstractItemModelTester tester(p.detail().rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    p.model->setTransactions({transaction("t1", "food"), transaction("t2", "food", "Transfer")});
    EXPECT_EQ(column("label"), (std::vector<QString>{"February 2026", "YESTERDAY", "Row t1", "Row t2"}));
    EXPECT_EQ(column("opensPicker"), (std::vector<QString>{"false", "false", "true", "false"}));
    EXPECT_EQ(column("isFixed"), (std::vector<QString>{"false", "false", "false", "true"}));
    // The doubled word shows where the text comes from: the transaction's own category is named
    // "Category food", while the category list calls it "Food".
    EXPECT_EQ(column("chipAccessibleName")[2], "Category: Category food. Change category");
    EXPECT_NE(p.detail().makePicker(QStringLiteral("t1")), nullptr);
    EXPECT_EQ(p.detail().makePicker(QStringLiteral("t2")), nullptr) << "a transfer keeps its category";
    // The pills' colours are the appearance's the view tells.
    const auto pillText = [&] { return p.detail().rows()->value(2, "pills").toList().value(0).toMap().value("text").value<QColor>(); };
    const QColor light = pillText();
    EXPECT_TRUE(light.isValid());
    p.detail().setDark(true);
    EXPECT_NE(pillText(), light);

    // The flag takes effect at dataChanged. It closes the picker for t1, but isFixed stays as it
    // was, since that role follows the transaction's type and not what the member may do.
    p.services.readOnly = true;
    p.host->dataChanged();
    EXPECT_EQ(column("opensPicker"), (std::vector<QString>{"false", "false", "false", "false"}));
    EXPECT_EQ(column("isFixed"), (std::vector<QString>{"false", "false", "false", "true"}))
        << "a viewer's row is not called a transfer";
    EXPECT_EQ(p.detail().makePicker(QStringLiteral("t1")), nullptr);
    EXPECT_FALSE(p.detail().canEdit());
}

// The fake holds each request's answer as a callback in pending, so the test decides when and how
// it ends: true passes quietly, false must raise a destructive toast.
TEST(AccountDetailPanel, ACategoryChangeSendsOnlyANewCategoryAndAFailureToasts)
{
    DetailPanel p;
    AccountCategoryPicker *picker = p.detail().makePicker(QStringLiteral("t1"));
    ASSERT_NE(picker, nullptr);
    QSignalSpy closed(&p.detail(), &AccountDetailPanelModel::pickerClosed);
    // With no search, index 0 is Food, which t1 already has. The picker closes as for a real
    // choice, but nothing is sent.
    picker->choose(0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(p.services.changes.empty()) << "the category it has already";

    // The index counts the filtered list: "ren" leaves Rent alone, so 0 now means Rent.
    picker->setSearch(QStringLiteral("ren"));
    picker->choose(0);
    ASSERT_EQ(p.services.changes, std::vector<std::string>{"t1 rent"});
    p.services.pending.front()(true);
    EXPECT_FALSE(p.toaster.hasToast());

    p.detail().assignCategory(QStringLiteral("t1"), QStringLiteral("rent"));
    p.services.pending.back()(false);
    EXPECT_TRUE(p.toaster.hasToast());
    EXPECT_EQ(p.toaster.title(), "Couldn't change category");
    EXPECT_TRUE(p.toaster.destructive());
}

// Two ways out of the editor: its route is closed, or a refresh brings a list without the edited
// transaction. Either must clear the id, or the panel would keep an editor for a row that is gone.
TEST(AccountDetailPanel, TheEditorClosesWithItsRouteOrWhenTheTransactionLeaves)
{
    DetailPanel p;
    QSignalSpy overlays(p.host.get(), &AccountPanelHost::overlayChanged);
    p.detail().openTransaction(QStringLiteral("t1"));
    EXPECT_EQ(p.detail().editingTransactionId(), "t1");
    EXPECT_EQ(p.host->overlay(), AccountPanelHost::Overlay::EditorOverlay) << "the editor goes over the panel";
    // At least one, because what matters is that the view is told, not how often.
    EXPECT_GE(overlays.count(), 1);
    p.detail().transactionPresenter()->close();
    EXPECT_EQ(p.detail().editingTransactionId(), "");
    EXPECT_EQ(p.host->overlay(), AccountPanelHost::Overlay::NoOverlay);

    p.detail().openTransaction(QStringLiteral("t2"));
    p.model->setTransactions({transaction("t1", "food")});
    EXPECT_EQ(p.detail().editingTransactionId(), "");
    EXPECT_FALSE(p.detail().transactionPresenter()->hasRoute());
}

// The menu's delete only raises a signal from the host. Update checks the account's type first,
// and for a checking account asks for no mode at all.
TEST(AccountDetailPanel, MenuRangesAndPaging)
{
    DetailPanel p;
    QSignalSpy deletes(p.host.get(), &AccountPanelHost::deleteRequested);
    p.detail().runMenu(QStringLiteral("hide"));
    EXPECT_EQ(p.toaster.title(), "Hide account coming soon");
    EXPECT_FALSE(p.toaster.destructive());
    p.detail().runMenu(QStringLiteral("delete"));
    EXPECT_EQ(deletes.count(), 1);
    p.detail().runMenu(QStringLiteral("update"));
    EXPECT_TRUE(p.requested.empty()) << "a checking account records no values";

    p.detail().selectRange(QStringLiteral("3M"));
    // The panel passes on the id of the row that appeared, and then the footer as a separate
    // request. The list is compared whole, so both their order and their number count.
    p.detail().rowAppeared(QStringLiteral("t2"));
    p.detail().footerAppeared();
    EXPECT_EQ(p.services.ranges, std::vector<std::string>{"3M"});
    EXPECT_EQ(p.services.loads, (std::vector<std::string>{"t2", "footer"}));
}

} // namespace
} // namespace fenlark::accounts
