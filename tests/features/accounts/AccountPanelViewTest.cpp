// The account side panel drawn in a window over a panel world in memory: the detail of each kind
// of account, its loading and empty states, a deleted account, and the edit and value screens over
// it, light and dark, with no QML warning. The PNGs stay in the build folder to be looked at.
#include "ViewWarnings.h"
#include "AccountsFixtures.h"
#include "FakeAccountPanelServices.h"

#include "features/accounts/panel/AccountCategoryPicker.h"
#include "features/accounts/panel/AccountDetailPanelModel.h"
#include "features/accounts/panel/AccountPanelHost.h"
#include "features/accounts/statement/CardStatementModel.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <tuple>

namespace fenlark::accounts::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Mode = AccountsPageModel::PanelMode;

records::BudgetTransaction row(const char *id, const char *date, double amount, const char *title, const char *categoryName,
                               const char *color, const char *type = "Expense")
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = date;
    t.amount = amount;
    t.type = type;
    t.description = title;
    records::BudgetCategory c;
    c.id = std::string("cat-") + categoryName;
    c.name = categoryName;
    c.type = "Expense";
    c.color = records::Text(color);
    t.category = c;
    return t;
}

void fillActivity(backend::AccountDetailModel &model)
{
    auto split = row("t5", "2026-02-03", -180, "Costco", "Groceries", "#16A34A");
    split.isCategorySplit = true;
    split.categoryLines = {{"cat-Groceries", -120}, {"cat-Home", -60}};
    model.setTransactions({row("t1", "2026-02-10", -42.18, "Blue Bottle Coffee", "Dining", "#F97316"),
                           row("t2", "2026-02-10", 2450, "Payroll Acme", "Salary", "#0EA5E9", "Income"),
                           row("t3", "2026-02-09", -500, "Transfer to savings", "Transfer", "#64748B", "Transfer"),
                           row("t4", "2026-02-06", -89.99, "City Utilities", "Utilities", "abc"), split,
                           row("t6", "2026-01-28", -1450, "Rent January", "Home", "#8B5CF6")});
    model.setTransactionsCanLoadMore(true);
    records::AccountTrend trend;
    for (int i = 0; i < 8; ++i)
        trend.points.push_back({"b", "W", 3800.0 + 120 * i + (i % 3) * 90});
    model.setTrend(trend);
}

struct PanelScene
{
    const char *name;
    records::BudgetAccount account;
    Mode mode;
    bool withActivity;
    const char *shown;
};

records::BudgetAccount named(records::BudgetAccount a, const char *name, const char *institution)
{
    a.name = name;
    a.externalInstitutionName = records::Text(institution);
    return a;
}

TEST(AccountPanelView, RendersEveryModeQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    auto card = named(account("a", "Credit Card", -1240.4, "plaid"), "Cashback Card", "Summit Card");
    card.creditLimit = 5000;
    card.externalConnectionId = records::Text("item-1");
    auto loan = named(account("a", "Loan", -18400, "plaid"), "Car Loan", "Summit Auto Finance");
    auto home = named(account("a", "Asset", 315000), "Home", "");
    home.subtype = records::Text("home");
    const PanelScene scenes[] = {
        {"checking", named(account("a", "Checking", 4210.55, "plaid"), "Everyday Checking", "Harbor Bank"), Mode::View, true,
         "accounts-activity-transactions"},
        {"card", card, Mode::View, true, "accounts-activity-transactions"},
        {"loan-loading", loan, Mode::View, false, "accounts-activity-loading"},
        {"investment-empty", named(account("a", "Investment", 48250.1), "Index Fund", "Evergreen Invest"), Mode::View, false,
         "accounts-activity-investment-empty"},
        {"asset", home, Mode::View, true, "accounts-activity-values"},
        {"missing", account("gone", "Checking", 0), Mode::View, false, "accounts-missing-panel"},
        {"edit", card, Mode::Edit, true, "accounts-edit-screen"},
        {"value", home, Mode::Value, false, "accounts-value-screen"},
    };
    const ViewWarnings warnings;
    for (const PanelScene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            FakePanelServices world;
            world.accountList = {scene.account};
            fenlark::testing::FakeTimers timers;
            AccountPanelHost host(world, new AccountValuesStore({timers}));
            host.setStatement(new CardStatementModel(CardStatementModel::Variant::PanelSection, nullptr));
            host.setMode(scene.mode);
            host.setAccountId(QStringLiteral("a"));
            backend::AccountDetailModel *model = world.models.count("a") ? world.models.at("a").get() : nullptr;
            if (model)
                model->setTransactionsLoading(QLatin1String(scene.shown) == QLatin1String("accounts-activity-loading"));
            if (model && scene.withActivity)
                fillActivity(*model);
            QuickViewWindow view("import Fenlark.Accounts\nAccountSidePanel {}\n",
                                 {{QStringLiteral("host"), QVariant::fromValue<QObject *>(&host)}}, QSize(520, 900),
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QuickViewWindow::settle();
            const QString stem = QStringLiteral("account-panel-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << stem.toStdString();
            // The sections the panel fills by the account's kind, and the value screen's form.
            const QLatin1String name(scene.name);
            EXPECT_EQ(view.find(QStringLiteral("account-values-section")) != nullptr,
                      name == QLatin1String("asset") || name == QLatin1String("investment-empty"))
                << stem.toStdString();
            EXPECT_EQ(view.find(QStringLiteral("accounts-card-statement")) != nullptr, name == QLatin1String("card"))
                << stem.toStdString();
            EXPECT_EQ(view.find(QStringLiteral("update-account-value")) != nullptr, name == QLatin1String("value"))
                << stem.toStdString();
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
            if (QLatin1String(scene.name) == QLatin1String("checking")) {
                // A row opens its editor over the panel; the editor's close brings the panel back.
                host.detail()->openTransaction(QStringLiteral("t1"));
                QuickViewWindow::settle();
                EXPECT_TRUE(view.find(QStringLiteral("accounts-transaction-editor")));
                host.detail()->closeEditor();
                QuickViewWindow::settle();
                EXPECT_FALSE(view.find(QStringLiteral("accounts-transaction-editor")));
            }
        }
    }
    // The category dropdown, with its current category marked and with a search that finds none.
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        std::vector<records::BudgetCategory> categories;
        for (const auto &[id, name, color] : {std::tuple{"food", "Groceries", "#16A34A"}, std::tuple{"fun", "Dining", "#F97316"},
                                              std::tuple{"home", "Home", "abc"}}) {
            records::BudgetCategory c;
            c.id = id;
            c.name = name;
            c.color = records::Text(color);
            categories.push_back(c);
        }
        AccountCategoryPicker picker(QStringLiteral("t1"), categories, QStringLiteral("fun"));
        QuickViewWindow view("import Fenlark.Accounts\nAccountCategoryPickerMenu {}\n",
                             {{QStringLiteral("picker"), QVariant::fromValue<QObject *>(&picker)}}, QSize(256, 260),
                             QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("account-panel-picker-%1.png").arg(QString::fromLatin1(theme))));
        picker.setSearch(QStringLiteral("zzz"));
        QuickViewWindow::settle();
        EXPECT_TRUE(picker.isEmpty());
        EXPECT_TRUE(view.save(QStringLiteral("account-panel-picker-empty-%1.png").arg(QString::fromLatin1(theme))));
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::testing
