// The new-transaction form in a shown window over the facade on a fake client: drawn light and
// dark in its side panel in a wide and in the smallest window as a regular expense, a transfer with its chooser
// open, a split and the setup guard; driving the mode switch, the inline choosers and the send;
// and the panel the feature registers for the window's new-transaction route. PNGs are left in
// the build folder to be looked at.
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactionforms/add/page/AddTransactionForm.h"
#include "features/transactionforms/add/page/AddTransactionModel.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"
#include "features/ledgerkit/tags/page/TagPickerModel.h"

#include "shell/FeatureRegistry.h"
#include "support/QuickViewWindow.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"
#include "PanelWindowScene.h"

#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::transactionforms {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;
using testing::account;
using testing::category;

// Everything a view test needs, made anew for each use: a signed-in fake backend holding accounts,
// categories and tags, and a form over its facade.
struct Bench
{
    // Declared before the form because the form is given this harness's facade: members are built
    // in this order and destroyed in the reverse one, so the facade outlives the form.
    backend::testing::StoreHarness s;
    AddTransactionForm form{std::make_unique<AddTransactionModel>(s.h.facade.get(), QDate(2026, 3, 14)), s.h.facade.get()};

    // Passing false sends an empty account list, not none at all, so the form knows the household
    // has no accounts and shows its setup guard.
    explicit Bench(bool withAccounts = true)
    {
        auto food = category("food", "Expense");
        food.name = "Groceries";
        // Colors are six hex digits without a leading sign. The tag "work" below has "nope" as its
        // color, so drawing also meets a text that is no color.
        food.color = "22C55E";
        auto fuel = category("fuel", "Expense");
        fuel.name = "Fuel";
        fuel.icon = "⛽";
        auto card = account("card", "Visa Rewards", "Credit Card");
        card.issuer = "Acme Bank";
        card.last4 = "1234";
        s.h.signInAndArm();
        s.h.send("accounts:getAccounts", withAccounts ? std::vector{account("chk", "Everyday Checking"), account("sav", "Savings"), card}
                                                      : std::vector<records::BudgetAccount>{});
        s.h.send("categories:getCategories", std::vector{food, fuel, category("pay", "Income")});
        s.h.send("tags:getTags", std::vector<records::BudgetTag>{{"trip", "Weekend trip", "F97316"}, {"work", "Work", "nope"}});
        // The form has been listening since it was built, before these lists were sent; after the
        // pump it has its default choices, and tests can edit it straight away.
        s.pump();
    }
};

// Draws seven states in two schemes and at each window size. The checks are by object name: one
// item that has to be there and one that must not be. The saved pictures are for the eye.
TEST(AddTransactionView, DrawsEachFormInBothSchemesAtBothHeights)
{
    struct Case
    {
        const char *name;
        bool withAccounts;
        std::function<void(AddTransactionForm &)> prepare;
        const char *shows;
        const char *hides;
        // The two flags have defaults, so a row that leaves them out expects an enabled button and
        // a closed list. The guard row is the one that expects the button disabled.
        bool primaryEnabled = true;
        // The list opens once the form is on screen, which scrolls its card to the top.
        bool opensCategoryList = false;
    };
    // Each row hides something that belongs to a neighboring state. The account list and the
    // calendar name each other's item, which shows that opening one does not bring up the other.
    const Case cases[] = {
        {"regular", true,
         [](AddTransactionForm &form) {
             form.setAmount(42.1);
             form.setDescription(QStringLiteral("Corner Market"));
         },
         "categoryChoice-fuel", "txn-card-transfer", true, true},
        {"transfer", true,
         [](AddTransactionForm &form) {
             form.switchToTransfer();
             form.setAmount(250);
             // Opened on the form before the window exists, so the chooser is already part of the
             // first drawing.
             form.transferCard()->toggle(TransferAccountChooser::Side::Destination);
         },
         "transferDestinationChooser", "txn-card-category"},
        {"details", true,
         [](AddTransactionForm &form) {
             form.toggleDetails();
             form.setNote(QStringLiteral("Split with Sam"));
             form.tagPicker().toggleTag(QStringLiteral("work"));
             form.tagPicker().toggleTag(QStringLiteral("trip"));
         },
         "noteTagsChip-trip", "txn-card-transfer"},
        {"account-list", true, [](AddTransactionForm &form) { form.toggleAccountList(); }, "accountChoice-sav",
         "addTransactionCalendar"},
        {"calendar", true, [](AddTransactionForm &form) { form.toggleDatePicker(); }, "addTransactionCalendar",
         "accountChoice-sav"},
        {"split", true,
         [](AddTransactionForm &form) {
             form.setAmount(80);
             form.startSplit();
         },
         "addTransactionSplitNote", "addTransactionCategory"},
        {"guard", false, [](AddTransactionForm &) {}, "addTransactionSetupGuard", "txn-card-transfer", false},
    };
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const Case &c : cases)
            for (const auto &window : testing::kWindowSizes) {
                // A new form for every picture keeps an open list or a typed amount of one case
                // out of the next.
                Bench b(c.withAccounts);
                c.prepare(b.form);
                testing::PanelWindowScene w("AddTransactionView", &b.form, window.size, 504, "Add Transaction");
                if (c.opensCategoryList) {
                    b.form.toggleCategoryList();
                    // The list opens and the scroller moves after the toggle, so the scroll
                    // position and the opacities can be read only once the window has settled.
                    w.settle();
                    EXPECT_TRUE(w.scrolledToCard(QStringLiteral("addTransactionScroller"), QStringLiteral("txn-card-category")));
                    // The cards around the list are dimmed (motion is instant here): the summary, the
                    // type segments and the note group.
                    for (const char *around : {"txn-card-summary", "addTransactionType", "txn-card-note"}) {
                        QQuickItem *card = w.find(QString::fromLatin1(around));
                        ASSERT_TRUE(card) << around;
                        // The dimming may sit on the card or on the item that holds it. For the
                        // type segments it is the parent, since their own opacity is still
                        // expected to be 1.0 further down.
                        EXPECT_TRUE(card->opacity() < 0.5 || card->parentItem()->opacity() < 0.5) << around;
                    }
                }
                ASSERT_TRUE(w.find(QStringLiteral("addTransactionView")));
                // The cards of the mode the form opened in are shown in full.
                if (QQuickItem *segments = w.find(QStringLiteral("addTransactionType"))) {
                    EXPECT_EQ(segments->opacity(), 1.0) << c.name;
                }
                w.settle();
                EXPECT_TRUE(w.find(QString::fromLatin1(c.shows))) << c.name;
                EXPECT_FALSE(w.find(QString::fromLatin1(c.hides))) << c.name;
                QQuickItem *primary = w.find(QStringLiteral("formFooterPrimary"));
                ASSERT_TRUE(primary);
                // The button is enabled even in cases where nothing has been typed. Missing fields
                // are reported on a press, and only the missing setup disables it.
                EXPECT_EQ(primary->isEnabled(), c.primaryEnabled) << c.name;
                EXPECT_TRUE(w.save(QStringLiteral("add-transaction-%1-%2-%3.png")
                                       .arg(QLatin1String(c.name), QLatin1String(window.name), QLatin1String(scheme))));
            }
    }
    // The theme belongs to the shared environment and outlives this test, so it is put back for
    // the tests that follow.
    Environment::get().theme.setPreference(QStringLiteral("light"));
}

// Plays one user's path on a single form: a press too early, a choice of account, the switch to a
// transfer and a refused send. The later steps rely on the choices made in the earlier ones.
TEST(AddTransactionView, SwitchesModesPicksAccountsAndSends)
{
    Bench b;
    testing::FormScene w("AddTransactionView", &b.form, QSize(504, 820));

    // A press with nothing typed shows the messages under the fields.
    w.click(QStringLiteral("formFooterPrimary"));
    EXPECT_TRUE(w.find(QStringLiteral("addTransactionAmountMessage")));
    EXPECT_TRUE(w.find(QStringLiteral("addTransactionDescriptionMessage")));
    // The messages are worked out in the form; the press must not reach the backend.
    EXPECT_EQ(b.s.h.calls("transactions:addTransaction"), 0u);

    w.click(QStringLiteral("addTransactionAccount"));
    w.click(QStringLiteral("accountChoice-card"));
    EXPECT_EQ(b.form.account()->values().name, QStringLiteral("Visa Rewards"));
    EXPECT_FALSE(w.find(QStringLiteral("accountChoice-chk"))) << "the list closes on a choice";

    // The card account chosen above stays on as the source of the transfer. That is why the
    // destination list opened next must leave it out.
    w.click(QStringLiteral("addTransactionToTransfer"));
    ASSERT_TRUE(w.find(QStringLiteral("txn-card-transfer")));
    EXPECT_FALSE(w.find(QStringLiteral("txn-card-account")));
    w.click(QStringLiteral("transferDestination"));
    EXPECT_FALSE(w.find(QStringLiteral("accountChoice-card"))) << "the source is not offered as the destination";
    w.click(QStringLiteral("accountChoice-sav"));
    EXPECT_EQ(b.form.transferCard()->destinationName(), QStringLiteral("Savings"));

    // The amount and the description are set on the form, not typed, since typing is not what this
    // test is about. They complete the form, so the second press sends.
    b.form.setAmount(250);
    b.form.setDescription(QStringLiteral("Card payoff"));
    w.settle();
    w.click(QStringLiteral("formFooterPrimary"));
    // Stops the test when nothing was sent, because the next line reads the arguments of that
    // call.
    ASSERT_EQ(b.s.h.calls("transactions:addTransaction"), 1u);
    const std::string args = b.s.h.call("transactions:addTransaction")->args;
    EXPECT_NE(args.find(R"("transferAccountId":"sav")"), std::string::npos) << args;
    // The refusal answers the call that is still open and leaves the form on screen with its
    // error, unlike a successful reply, which asks for the form to close.
    b.s.refuseWith("transactions:addTransaction", "ACCOUNT_NOT_FOUND", "Account not found");
    w.settle();
    EXPECT_TRUE(w.find(QStringLiteral("addTransactionError")));
    EXPECT_TRUE(w.save(QStringLiteral("add-transaction-error-light.png")));
}

// A new transaction starts with the keyboard in its amount; the category list opens with it in
// its search, and Return there picks the one category that matches.
TEST(AddTransactionView, TheKeyboardStartsInTheAmountAndTheCategorySearchPicksItsOnlyMatch)
{
    Bench b;
    testing::PanelWindowScene w("AddTransactionView", &b.form, QSize(960, 640), 504, "Add Transaction");
    // The keyboard focus usually lands on a text input inside the named control, so the control
    // counts as focused when it is the focused item or one of its ancestors. A missing item gives
    // false, which lets the waits below try again.
    const auto focusedIn = [&w](const char *objectName) {
        QQuickItem *item = w.find(QString::fromLatin1(objectName));
        QQuickItem *focused = w.window.activeFocusItem();
        return item && focused && (item == focused || item->isAncestorOf(focused));
    };
    // Focus is handed over through the event loop after the window is shown, so the test polls for
    // up to two seconds instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedIn("addTransactionAmount"); }, 2000)) << "the amount takes the keyboard";

    w.clickInView(QStringLiteral("addTransactionCategory"));
    w.settle();
    ASSERT_TRUE(b.form.category()->values().isListExpanded);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedIn("categorySearch"); }, 2000)) << "the search takes the keyboard";
    // The letters go to the window as key presses, so they land in whatever holds the focus. Of
    // the two expense categories, Groceries and Fuel, "fu" leaves Fuel.
    for (const char c : std::string_view("fu"))
        QTest::keyClick(&w.window, c);
    w.settle();
    EXPECT_EQ(b.form.category()->rows()->rowCount(), 1);
    // With one row left, Return both selects it and closes the list.
    QTest::keyClick(&w.window, Qt::Key_Return);
    w.settle();
    EXPECT_EQ(b.form.model().state().selectedCategoryId, "fuel");
    EXPECT_FALSE(b.form.category()->values().isListExpanded);

    // With two matches Return picks neither.
    w.clickInView(QStringLiteral("addTransactionCategory"));
    // The list opens with both categories again. Had the old search text stayed, Return would find
    // its single match and close the list.
    w.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedIn("categorySearch"); }, 2000));
    QTest::keyClick(&w.window, Qt::Key_Return);
    w.settle();
    EXPECT_TRUE(b.form.category()->values().isListExpanded);
    EXPECT_EQ(b.form.model().state().selectedCategoryId, "fuel");
}

// First draws the split screen with a second, empty line in both schemes, then works through its
// buttons on a new form.
TEST(AddTransactionView, TheSplitScreenOffersResetAndDoneAsTheLinesAllow)
{
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const auto &window : testing::kWindowSizes) {
            Bench b;
            // The amount comes before the split so that the first line can take it. After the
            // reset that line alone covers the 30, which is what makes Done available.
            b.form.setAmount(30);
            b.form.startSplit();
            // The new line has neither a category nor an amount yet. That is enough to bring up
            // the message and the reset button.
            b.form.splitEditor().addLine();
            testing::PanelWindowScene w("SplitCategoriesSheet", &b.form, window.size, 504, "Add Transaction");
            EXPECT_TRUE(w.find(QStringLiteral("splitReset")));
            EXPECT_TRUE(w.find(QStringLiteral("splitMessage")));
            EXPECT_TRUE(w.save(QStringLiteral("add-transaction-split-screen-%1-%2.png").arg(QLatin1String(window.name), QLatin1String(scheme))));
        }
    }
    Environment::get().theme.setPreference(QStringLiteral("light"));

    Bench b;
    b.form.setAmount(30);
    b.form.startSplit();
    b.form.splitEditor().addLine();
    testing::FormScene w("SplitCategoriesSheet", &b.form, QSize(520, 820));
    QQuickItem *done = w.find(QStringLiteral("splitDone"));
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->isEnabled()) << "the second line is still empty";
    // Back at one line the split is complete again. The Done item found earlier is read once more
    // below, so the reset has to change its state and not replace it.
    w.click(QStringLiteral("splitReset"));
    EXPECT_EQ(b.form.model().state().categorySplitLines.size(), 1u);
    EXPECT_FALSE(w.find(QStringLiteral("splitReset"))) << "one line: nothing to reset";
    EXPECT_FALSE(w.find(QStringLiteral("splitMessage")));
    EXPECT_TRUE(done->isEnabled());
}

TEST(TransactionFormsFeature, RegistersANewTransactionPanelThatLoads)
{
    shell::FeatureRegistry registry;
    registerTransactionForms(registry);
    // Compiles the registered panel without creating it, so the test needs none of the properties
    // the panel expects. Errors in its QML or in a type it uses leave the component not ready, and
    // their text is printed.
    QQmlComponent panel(Environment::get().engine, registry.provided().get<TransactionPanels>()->addTransaction->panel);
    EXPECT_TRUE(panel.isReady()) << panel.errorString().toStdString();
}

} // namespace
} // namespace fenlark::transactionforms
