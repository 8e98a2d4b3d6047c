// The account side panel drawn in a window over a panel world in memory: the detail of each kind
// of account, its loading and empty states, a deleted account, and the edit and value screens over
// it, light and dark, with no QML warning; and a row's category dropdown driven from the keyboard.
// The PNGs stay in the build folder to be looked at.
#include "support/ViewWarnings.h"
#include "AccountsFixtures.h"
#include "FakeAccountPanelServices.h"
#include "../assistant/AskedAssistant.h"

#include "features/accounts/panel/page/AccountCategoryPicker.h"
#include "features/accounts/panel/page/AccountDetailPanelModel.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/panel/page/AccountPanelHost.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"
#include "support/WriteControls.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStringList>

#include <optional>
#include <tuple>

namespace fenlark::accounts::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Mode = AccountsPageModel::PanelMode;

// The category's type is Expense even when the row itself is income or a transfer, so whatever
// depends on the kind of row must read the transaction's type. The category id is "cat-" plus the
// name, the same form the category helper below gives, so rows and offered categories match by id.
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
    // The two lines add up to the row's amount: -120 - 60 = -180. Their ids are those of the
    // Groceries and Home categories on other rows here, in the form that row() builds.
    auto split = row("t5", "2026-02-03", -180, "Costco", "Groceries", "#16A34A");
    split.isCategorySplit = true;
    split.categoryLines = {{"cat-Groceries", -120}, {"cat-Home", -60}};
    model.setTransactions({row("t1", "2026-02-10", -42.18, "Blue Bottle Coffee", "Dining", "#F97316"),
                           row("t2", "2026-02-10", 2450, "Payroll Acme", "Salary", "#0EA5E9", "Income"),
                           row("t3", "2026-02-09", -500, "Transfer to savings", "Transfer", "#64748B", "Transfer"),
                           row("t4", "2026-02-06", -89.99, "City Utilities", "Utilities", "abc"), split,
                           row("t6", "2026-01-28", -1450, "Rent January", "Home", "#8B5CF6")});
    // Tells the panel that more rows could be fetched, so the list is drawn in that state too.
    model.setTransactionsCanLoadMore(true);
    records::AccountTrend trend;
    // The i % 3 term makes the line dip now and then instead of rising evenly: point 2 is 3800 +
    // 240 + 180 = 4220, and point 3 is 3800 + 360 + 0 = 4160.
    for (int i = 0; i < 8; ++i)
        trend.points.push_back({"b", "W", 3800.0 + 120 * i + (i % 3) * 90});
    model.setTrend(trend);
}

// One state of the panel to draw. The name goes into the file name of the picture, and shown is
// the objectName of the item that proves the panel reached the intended state.
struct PanelScene
{
    const char *name;
    records::BudgetAccount account;
    Mode mode;
    bool withActivity;
    const char *shown;
};

// Works on its own copy of the account, so a fixture can be named in place inside an initializer
// list.
records::BudgetAccount named(records::BudgetAccount a, const char *name, const char *institution)
{
    a.name = name;
    a.externalInstitutionName = records::Text(institution);
    return a;
}

// The checking account's panel over its activity, drawn at the panel's size and settled.
struct CheckingPanel
{
    explicit CheckingPanel(std::vector<records::BudgetCategory> categories, bool viewer = false)
    {
        // The world is filled before the host is built over it, so the host never sees a half-made
        // account list or a change of the viewer's rights.
        world.readOnly = viewer;
        world.accountList = {named(account("a", "Checking", 4210.55, "plaid"), "Everyday Checking", "Harbor Bank")};
        world.categoryList = std::move(categories);
        host.emplace(world, new AccountValuesStore({timers}));
        // Choosing the account is what makes its detail model appear in the world, so the lookup
        // by "a" on the next line has to come after this; at() would throw without it.
        host->setAccountId(QStringLiteral("a"));
        fillActivity(*world.models.at("a"));
        // The view is made once the activity is in the model, so the first drawing already has
        // rows. The panel gets the host as its initial property.
        view.emplace("import Fenlark.Accounts\nAccountSidePanel {}\n",
                     QVariantMap{{QStringLiteral("host"), QVariant::fromValue<QObject *>(&*host)}}, QSize(520, 900),
                     QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();
    }

    // Members are destroyed in reverse order: the view goes first, then the host it draws, then
    // the timers and the world the host was built with. Moving the world or the timers below the
    // host would leave it holding destroyed objects while it goes down.
    FakePanelServices world;
    fenlark::testing::FakeTimers timers;
    // Optional because the host can be made only after the constructor's body has filled the
    // world, and the view only after the host has its account.
    std::optional<AccountPanelHost> host;
    std::optional<QuickViewWindow> view;
};

// Draws each scene once in each theme, checks that the expected part and no part of another state
// is there, and saves a picture. The checks rest on object names, not on pixels, so the pictures
// can change without failing the test.
TEST(AccountPanelView, RendersEveryModeQuietly)
{
    auto &environment = QuickViewEnvironment::get();
    auto card = named(account("a", "Credit Card", -1240.4, "plaid"), "Cashback Card", "Summit Card");
    card.creditLimit = 5000;
    card.externalConnectionId = records::Text("item-1");
    auto loan = named(account("a", "Loan", -18400, "plaid"), "Car Loan", "Summit Auto Finance");
    auto home = named(account("a", "Asset", 315000), "Home", "");
    home.subtype = records::Text("home");
    // Most accounts use the id "a", which the host is told to show below. The missing scene's
    // account is called "gone", so the host looks for an account that the list does not hold, as
    // after a deletion.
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
    // Watches from here to the end of the test, so a warning raised while any scene is built,
    // drawn or torn down is still counted by the last check.
    const fenlark::testing::ViewWarnings warnings;
    for (const PanelScene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            // Each drawing gets its own world, timers and host, so a theme never starts from a
            // state that the previous drawing left behind.
            FakePanelServices world;
            world.accountList = {scene.account};
            fenlark::testing::FakeTimers timers;
            AccountPanelHost host(world, new AccountValuesStore({timers}));
            // Set for each scene, whatever the account, so the check further down shows that the
            // panel itself decides when the statement section appears.
            host.setStatement(new CardStatementModel(CardStatementModel::Variant::PanelSection, nullptr));
            host.setMode(scene.mode);
            host.setAccountId(QStringLiteral("a"));
            // Null in the missing scene, where no account has the id "a"; the steps that fill the
            // model are then skipped.
            backend::AccountDetailModel *model = world.models.count("a") ? world.models.at("a").get() : nullptr;
            // Set before the rows and true for a single scene. That scene also gets no activity,
            // since rows would take the place of the loading state.
            if (model)
                model->setTransactionsLoading(QLatin1String(scene.shown) == QLatin1String("accounts-activity-loading"));
            if (model && scene.withActivity)
                fillActivity(*model);
            QuickViewWindow view("import Fenlark.Accounts\nAccountSidePanel {}\n",
                                 {{QStringLiteral("host"), QVariant::fromValue<QObject *>(&host)}}, QSize(520, 900),
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QuickViewWindow::settle();
            const QString stem = QStringLiteral("account-panel-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            // The pointer is tested only for being there: a null result means that the panel
            // settled in some other state, and the picture's name tells which scene and theme it
            // was.
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << stem.toStdString();
            // The sections the panel fills by the account's kind, and the value screen's form.
            const QLatin1String name(scene.name);
            // Compared in both directions, so the section must also be absent elsewhere. The value
            // scene shows the same asset as the asset scene but must not have the section, since
            // its form is on the screen instead.
            EXPECT_EQ(view.find(QStringLiteral("account-values-section")) != nullptr,
                      name == QLatin1String("asset") || name == QLatin1String("investment-empty"))
                << stem.toStdString();
            // The edit scene uses the very same card, so this also checks that the statement is
            // not there while the edit screen is shown.
            EXPECT_EQ(view.find(QStringLiteral("accounts-card-statement")) != nullptr, name == QLatin1String("card"))
                << stem.toStdString();
            EXPECT_EQ(view.find(QStringLiteral("update-account-value")) != nullptr, name == QLatin1String("value"))
                << stem.toStdString();
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
            // Done in one scene only, after the picture is saved, so opening the editor cannot
            // change what was drawn. The row t1 comes from fillActivity.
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
        // Here the menu is drawn alone in a small window with a picker made by hand, so no panel,
        // host or world takes part.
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
        // The last argument is the id of the current category, Dining here, which the menu marks.
        AccountCategoryPicker picker(QStringLiteral("t1"), categories, QStringLiteral("fun"));
        QuickViewWindow view("import Fenlark.Accounts\nAccountCategoryPickerMenu {}\n",
                             {{QStringLiteral("picker"), QVariant::fromValue<QObject *>(&picker)}}, QSize(256, 260),
                             QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("account-panel-picker-%1.png").arg(QString::fromLatin1(theme))));
        // No category name contains this text, so the same menu, still open, has to change to its
        // empty state. The picker is asked first, which tells a fault in the filter from one in
        // the drawing.
        picker.setSearch(QStringLiteral("zzz"));
        QuickViewWindow::settle();
        EXPECT_TRUE(picker.isEmpty());
        EXPECT_TRUE(view.save(QStringLiteral("account-panel-picker-empty-%1.png").arg(QString::fromLatin1(theme))));
    }
    // The environment is shared by the tests and the loop ends on dark, so the theme is put back
    // for whichever test runs next.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Each control of the panel that writes, found by its name on the screen that shows it, as a
// member who writes and as a viewer: the viewer is offered none, and a click on a screen's save
// tries nothing (a writer's, with no backend here, ends with the form's error).
TEST(AccountPanelView, AViewerIsOfferedNoWrite)
{
    // Called for its effect only: the environment exists before the watching starts, so nothing
    // raised while it is made counts against the panel.
    QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    auto card = named(account("a", "Credit Card", -1240.4, "plaid"), "Cashback Card", "Summit Card");
    card.externalConnectionId = records::Text("item-1");
    auto home = named(account("a", "Asset", 315000), "Home", "");
    home.subtype = records::Text("home");
    struct Control
    {
        const char *objectName;
        records::BudgetAccount account;
        Mode mode;
        const char *screen; // the screen the control is on; none: the detail panel
    };
    // Both forms call their save button formFooterPrimary, so the name alone does not tell them
    // apart; the screen's name says which one is meant. The connection button needs the card's
    // externalConnectionId, set above.
    const Control controls[] = {
        {"accounts-edit-account", card, Mode::View, nullptr},
        {"accounts-manage-connection", card, Mode::View, nullptr},
        {"formFooterPrimary", card, Mode::Edit, "accounts-edit-screen"},
        {"formFooterPrimary", home, Mode::Value, "accounts-value-screen"},
    };
    for (const Control &control : controls) {
        for (const bool readOnly : {false, true}) {
            // Names the control, the screen and the role in each failure message, because the
            // checks in the loop are the same code for all eight combinations.
            SCOPED_TRACE(std::string(control.objectName) + " on " + (control.screen ? control.screen : "the detail panel")
                         + (readOnly ? " as a viewer" : " as a member who writes"));
            FakePanelServices world;
            // Set before the host is made, so the panel is built for that role from the start and
            // not switched over later.
            world.readOnly = readOnly;
            world.accountList = {control.account};
            fenlark::testing::FakeTimers timers;
            AccountPanelHost host(world, new AccountValuesStore({timers}));
            host.setMode(control.mode);
            host.setAccountId(QStringLiteral("a"));
            QuickViewWindow view("import Fenlark.Accounts\nAccountSidePanel {}\n",
                                 {{QStringLiteral("host"), QVariant::fromValue<QObject *>(&host)}}, QSize(520, 900),
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QuickViewWindow::settle();
            QQuickItem *screen = control.screen ? view.find(QString::fromLatin1(control.screen)) : nullptr;
            // Checks both ways: a named screen must have been found, and it must be found for the
            // viewer too. A viewer therefore does reach the form, and what is withheld is the
            // save.
            ASSERT_EQ(screen != nullptr, control.screen != nullptr);
            QQuickItem *item = view.find(QString::fromLatin1(control.objectName), screen);
            // The item may be null when the control is not there at all, so the helper is handed
            // the result of the search as it is.
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly);
            // Controls of the detail panel are only looked at. The click below is for the save
            // buttons of the two screens, and only when the button exists.
            if (!screen || !item)
                continue;
            view.click(item);
            QuickViewWindow::settle();
            // Each mode has its own form, so the error is read from the one whose button was
            // clicked. The writer's attempt leaves a message and the viewer's leaves none, which
            // is how the test sees whether a save was tried.
            const QString error = control.mode == Mode::Edit ? host.editForm()->errorMessage() : host.valueForm()->errorMessage();
            EXPECT_EQ(error.isEmpty(), readOnly) << error.toStdString();
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The assistant's own button in the panel's header, made as the accounts page makes it: drawn
// in both schemes, a click asks about the account after closing the panel.
const QByteArray kAskAboutPanel = R"(
import QtQuick
import Fenlark.Accounts
import Fenlark.Assistant.Exports

AccountSidePanel {
    id: panel

    required property Assistant assistant
    property int detailCloses: 0

    askAboutButton: Component {
)" + fenlark::assistant::testing::askAboutSlot("panel", "AccountDetailPanelModel", "Account", "accountId", "askAboutLabel") + R"(
    }
}
)";

TEST(AccountPanelView, TheAssistantsButtonAsksAboutTheAccountAfterClosingThePanel)
{
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    FakePanelServices world;
    // The blanks and the line break around the name are there on purpose: the label given to the
    // assistant must come without them.
    world.accountList = {named(account("a", "Checking", 4210.55, "plaid"), "  Everyday Checking\n", "Harbor Bank")};
    fenlark::testing::FakeTimers timers;
    AccountPanelHost host(world, new AccountValuesStore({timers}));
    host.setStatement(new CardStatementModel(CardStatementModel::Variant::PanelSection, nullptr));
    host.setMode(Mode::View);
    host.setAccountId(QStringLiteral("a"));
    assistant::testing::AskedAssistant assistant;
    // Declared after the host and the assistant, so it is destroyed before them and its items
    // never outlive the objects they are bound to.
    QuickViewWindow view(kAskAboutPanel,
                         {{QStringLiteral("host"), QVariant::fromValue<QObject *>(&host)},
                          {QStringLiteral("assistant"), QVariant::fromValue<QObject *>(&assistant)}},
                         QSize(520, 900), QStringLiteral(ACCOUNTS_RENDER_DIR));
    QuickViewWindow::settle();
    // Found once and used for both themes and for the click, so a change of theme must restyle the
    // button and not replace it.
    QQuickItem *button = view.find(QStringLiteral("intelligenceAskAboutButton"));
    ASSERT_TRUE(button);
    // Dark comes first so that the loop ends on light, and the shared environment needs no reset
    // afterwards.
    for (const char *theme : {"dark", "light"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.save(QStringLiteral("account-panel-ask-about-%1.png").arg(QString::fromLatin1(theme))));
    }
    // The question must carry the kind of item, the account's id and its trimmed name. It comes
    // last because the click closes the panel, and the pictures need it open.
    assistant::testing::expectAskedAfterClosing(view, button, assistant, {assistant::Assistant::AskAbout::Account, QStringLiteral("a"), QStringLiteral("Everyday Checking")}, "the label is the name without its blanks");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A shown transaction row of the panel by its title; null when none shows.
QQuickItem *shownRow(QQuickItem *from, const QString &title)
{
    // In Qt Quick isVisible() is also false when a parent is hidden, so a row inside a hidden part
    // of the panel is passed over. The title must match in full.
    if (from->objectName() == QLatin1String("accounts-transaction-row") && from->isVisible()
        && from->property("title").toString() == title)
        return from;
    // Searches depth first and stops at the first match, so of two shown rows with the same title
    // the earlier one in the item tree is returned.
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = shownRow(child, title))
            return found;
    return nullptr;
}

// The id follows from the name in the same way as in row(), so a category made here is the one
// that a row of that name already has.
records::BudgetCategory category(const char *name, const char *type)
{
    records::BudgetCategory c;
    c.id = std::string("cat-") + name;
    c.name = name;
    c.type = type;
    return c;
}

// A row's category dropdown as the user drives it: Up and Down move the highlight over the
// categories, wrapping at the ends; Return picks the highlighted one; Escape empties the search
// before it closes the dropdown.
TEST(AccountPanelView, TheCategoryDropdownFollowsTheKeyboard)
{
    QQmlEngine *engine = QuickViewEnvironment::get().engine; // made before warnings are watched
    const fenlark::testing::ViewWarnings warnings;
    // The first row is an expense in Dining: the income category is not offered.
    CheckingPanel panel({category("Groceries", "Expense"), category("Salary", "Income"), category("Dining", "Expense"),
                         category("Home", "Expense")});
    FakePanelServices &world = panel.world;
    QuickViewWindow &view = *panel.view;
    AccountPanelHost &host = *panel.host;
    // The presenter is a singleton of the QML engine, and the engine is shared, so it outlives
    // this panel. An open dropdown would still be open for the next test, which is why each test
    // closes what it opened.
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);

    // Clicks the pill and waits until the search field can really take keys: the dropdown's window
    // is visible and has the focus, and the field in it is focused. Returning earlier would send
    // the first key to the wrong window. A timeout gives false, which the callers assert on.
    const auto open = [&] {
        // Looked up at each opening rather than kept, so a row that was rebuilt after a pick is
        // not reached through an old pointer.
        QQuickItem *row = shownRow(view.window.contentItem(), QStringLiteral("Blue Bottle Coffee"));
        view.click(row ? view.find(QStringLiteral("transactionCategoryChip"), row) : nullptr);
        return QTest::qWaitFor([&] {
            QQuickItem *search = presenter->panel() && presenter->panel()->isVisible()
                ? fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("accounts-category-search"))
                : nullptr;
            return search && QGuiApplication::focusWindow() == presenter->panel() && search->property("isFocused").toBool();
        });
    };
    // Keys go to whichever window has the focus, which is the dropdown's own window while it is
    // open and not the one that holds the panel.
    const auto press = [](Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); };
    // The highlighted option's name, empty when none is.
    const auto highlighted = [&] {
        // Options are numbered from 0 without gaps, so the first number with no item ends the
        // walk. That missing item is the loop's only way out when no option is highlighted.
        for (int i = 0;; ++i) {
            QQuickItem *option = fenlark::testing::findItem(presenter->panel()->contentItem(),
                                                            QStringLiteral("accounts-category-option-%1").arg(i));
            if (!option)
                return std::string();
            if (option->property("isHighlighted").toBool())
                return option->property("name").toString().toStdString();
        }
    };

    ASSERT_TRUE(open());
    EXPECT_EQ(highlighted(), "") << "nothing is highlighted before a key";
    // Pressed one after another on the same open dropdown, each step starting from the highlight
    // that the last one left. The fourth Down wraps from Home to Groceries and the Up after it
    // wraps back to Home; Salary is never reached, since it is not offered.
    struct Step
    {
        Qt::Key key;
        const char *highlighted;
    } steps[] = {{Qt::Key_Down, "Groceries"}, {Qt::Key_Down, "Dining"}, {Qt::Key_Down, "Home"},
                 {Qt::Key_Down, "Groceries"}, {Qt::Key_Up, "Home"}};
    for (const Step &step : steps) {
        press(step.key);
        EXPECT_EQ(highlighted(), step.highlighted);
    }
    // The steps above ended on Home, so this must pick Home.
    press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); })) << "a pick closes the dropdown";
    // The world notes each change as the transaction's id and the new category's id. Comparing the
    // whole list also shows that moving the highlight changed nothing by itself.
    EXPECT_EQ(world.changes, (std::vector<std::string>{"t1 cat-Home"}));

    ASSERT_TRUE(open());
    for (const char key : {'h', 'o'})
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    // The picker is there only while a row's dropdown is being served, so the pointer is asserted
    // before its search is read.
    ASSERT_TRUE(host.detail()->picker());
    EXPECT_EQ(host.detail()->picker()->search(), QStringLiteral("ho"));
    press(Qt::Key_Escape);
    EXPECT_EQ(host.detail()->picker()->search(), QString());
    EXPECT_TRUE(presenter->openAnchor()) << "the first Escape only empties the search";
    press(Qt::Key_Escape);
    // Closing is waited for, as it need not be finished when the key press returns; the emptied
    // search above is checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); }));
    // Still the one change from the earlier pick: typing a search and leaving with Escape must not
    // write a category.
    EXPECT_EQ(world.changes.size(), 1u);

    // In a list longer than the dropdown, the highlighted row is scrolled into view.
    for (const char *name : {"Fuel", "Gifts", "Health", "Pets", "Travel", "Utilities"})
        world.categoryList.push_back(category(name, "Expense"));
    // The categories were added to the world after the panel was made, so this opening has to read
    // the list again. With no highlight yet, Up goes straight to the last option.
    ASSERT_TRUE(open());
    press(Qt::Key_Up);
    ASSERT_EQ(highlighted(), "Utilities");
    QQuickItem *list = fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("accounts-category-list"));
    // Three of the first four categories are expenses and six more were added, so nine are
    // offered, numbered 0 to 8, and Utilities is number 8.
    QQuickItem *last = fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("accounts-category-option-8"));
    ASSERT_TRUE(list && last);
    // The row's rectangle is turned into the list's own coordinates, where the visible part runs
    // from 0 to the list's height. Both edges must lie inside it, so a row that is only partly
    // scrolled in fails.
    const QRectF shown = last->mapRectToItem(list, QRectF(0, 0, last->width(), last->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), list->height());
    for (const char *theme : {"dark", "light"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        QuickViewWindow::settle();
        // The dropdown has a window of its own, so that window is saved and not the panel's view.
        // This form of save takes a full path, hence the folder joined to the file name.
        EXPECT_TRUE(QuickViewWindow::save(*presenter->panel(), QStringLiteral(ACCOUNTS_RENDER_DIR "/account-panel-picker-keyboard-%1.png")
                                                                   .arg(QString::fromLatin1(theme))));
    }
    press(Qt::Key_Escape);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A click on a row's category pill opens the dropdown for that row's transaction, with the
// categories its type may move to; the pill of a transfer or a split is no button, so the click
// opens the row's transaction instead; a viewer's pills open nothing but the row.
TEST(AccountPanelView, ARowsCategoryPillOpensThePickerForItsTransaction)
{
    QQmlEngine *engine = QuickViewEnvironment::get().engine; // made before warnings are watched
    const fenlark::testing::ViewWarnings warnings;
    // Shared by all the cases below, although each of them builds a new panel.
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    struct Case
    {
        const char *title;
        bool viewer;
        const char *pill; // the pill's objectName
        const char *picked; // the picker's transaction; empty: the row's editor opens instead
        int candidates;
        const char *edited;
    };
    // The number of candidates follows the row's type: three expense categories for an expense,
    // and only Salary for the income row, even though row() gives that row a category of type
    // Expense. A transfer keeps the same kind of pill as other rows, while a split has badges
    // under another name.
    const Case cases[] = {
        {"Blue Bottle Coffee", false, "transactionCategoryChip", "t1", 3, ""},
        {"City Utilities", false, "transactionCategoryChip", "t4", 3, ""},
        {"Payroll Acme", false, "transactionCategoryChip", "t2", 1, ""},
        {"Transfer to savings", false, "transactionCategoryChip", "", 0, "t3"},
        {"Costco", false, "transactionCategoryBadges", "", 0, "t5"},
        {"Blue Bottle Coffee", true, "transactionCategoryChip", "", 0, "t1"},
    };
    for (const Case &c : cases) {
        // A new panel for each case, so an editor or a picker opened by one case cannot answer for
        // the next.
        CheckingPanel panel({category("Groceries", "Expense"), category("Salary", "Income"), category("Dining", "Expense"),
                             category("Home", "Expense")},
                            c.viewer);
        QuickViewWindow &view = *panel.view;
        AccountPanelHost &host = *panel.host;
        const std::string label = std::string(c.title) + (c.viewer ? " as a viewer" : "");
        QQuickItem *row = shownRow(view.window.contentItem(), QString::fromLatin1(c.title));
        ASSERT_TRUE(row) << label;
        // The pill is searched for inside its own row, because the other rows have pills with the
        // same objectName.
        view.click(view.find(QString::fromLatin1(c.pill), row));
        QuickViewWindow::settle();
        if (*c.picked) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->openAnchor() != nullptr; })) << label;
            ASSERT_TRUE(host.detail()->picker()) << label;
            EXPECT_EQ(host.detail()->picker()->transactionId(), QString::fromLatin1(c.picked)) << label;
            EXPECT_EQ(host.detail()->picker()->rows()->count(), c.candidates) << label;
            // The pill lies on the row, which is clickable itself, so one click could set off
            // both; the editor's id must stay empty.
            EXPECT_EQ(host.detail()->editingTransactionId(), QString()) << label << ": the pill does not open the row";
            presenter->dismiss();
            // The next case starts only after the dropdown has closed; otherwise its check for an
            // open anchor could be met by this one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); })) << label;
        } else {
            // Both halves are needed: no dropdown may open, and the click must still reach the row
            // beneath the pill and open that row's transaction.
            EXPECT_FALSE(presenter->openAnchor()) << label;
            EXPECT_EQ(host.detail()->editingTransactionId(), QString::fromLatin1(c.edited)) << label;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The pill and the row are buttons to assistive technology too: the pill's press opens the
// dropdown for its row, the row's opens the transaction.
TEST(AccountPanelView, ThePillAndTheRowArePressableButtons)
{
    QQmlEngine *engine = QuickViewEnvironment::get().engine;
    const fenlark::testing::ViewWarnings warnings;
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    CheckingPanel panel({category("Dining", "Expense"), category("Utilities", "Expense")});
    QuickViewWindow &view = *panel.view;
    AccountPanelHost &host = *panel.host;
    QQuickItem *utilities = shownRow(view.window.contentItem(), QStringLiteral("City Utilities"));
    ASSERT_TRUE(utilities);
    // The row's second pill test goes through the accessibility tree, as a screen reader would, so
    // no mouse event takes part. The query gives null for an item with no accessible interface.
    QAccessibleInterface *pill = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("transactionCategoryChip"), utilities));
    ASSERT_TRUE(pill && pill->actionInterface());
    EXPECT_EQ(pill->role(), QAccessible::Button);
    // The spoken name holds both the current category and what a press does, so it changes along
    // with the row's category.
    EXPECT_EQ(pill->text(QAccessible::Name), QStringLiteral("Category: Utilities. Change category"));
    pill->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The opening is waited for and the picker is then checked for t4, which proves that the press
    // acted on this row and not on the first one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->openAnchor() != nullptr; }));
    ASSERT_TRUE(host.detail()->picker());
    EXPECT_EQ(host.detail()->picker()->transactionId(), QStringLiteral("t4"));
    // Closed before the row is pressed, so that what follows is the row's doing and not a leftover
    // of the pill's dropdown.
    presenter->dismiss();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); }));

    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(utilities);
    ASSERT_TRUE(row && row->actionInterface());
    EXPECT_EQ(row->role(), QAccessible::Button);
    // The same row item that held the pill answers a press of its own, and it must open the editor
    // for t4 instead of the dropdown.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QuickViewWindow::settle();
    EXPECT_EQ(host.detail()->editingTransactionId(), QStringLiteral("t4"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::testing
