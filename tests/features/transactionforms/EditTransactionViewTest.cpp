// The transaction editor in a shown window over the facade on a fake client: the regular,
// split, recurring, transfer, awaiting-a-link, tip, investment and failed-save states drawn light and dark; deleting asks
// first; and the panel the feature registers for the edit route. PNGs are left in the build
// folder to be looked at.
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactionforms/editor/EditTransactionForm.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"
#include "shell/FeatureRegistry.h"
#include "support/QuickViewWindow.h"

#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace fenlark::transactionforms {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;
using testing::account;
using testing::category;
using testing::transaction;

const QDate kToday(2026, 12, 17);

class EditScene : public fenlark::testing::QuickViewWindow
{
public:
    EditScene(EditTransactionForm &form, QSize size = QSize(504, 820))
        : QuickViewWindow("import QtQuick\nimport Fenlark.TransactionForms\nEditTransactionView {}\n",
                          {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)}}, size,
                          QStringLiteral(TRANSACTIONFORMS_RENDER_DIR))
    {
        settle();
    }
    void settle()
    {
        QuickViewWindow::settle();
        EXPECT_TRUE(QQuickTest::qWaitForPolish(&window));
    }
};

struct Household
{
    backend::testing::StoreHarness s;
    Household()
    {
        s.h.signInAndArm();
        s.h.send("accounts:getAccounts",
                 std::vector<records::BudgetAccount>{account("chk", "Everyday Checking"), account("visa", "Visa Rewards", "Credit Card")});
        auto groceries = category("groceries", "Expense");
        groceries.name = "Groceries";
        groceries.color = records::Text("22C55E");
        groceries.icon = records::Text("🛒");
        auto dining = category("dining", "Expense");
        dining.name = "Dining Out";
        dining.color = records::Text("F97316");
        s.h.send("categories:getCategories", std::vector<records::BudgetCategory>{groceries, dining});
        s.pump();
    }
};

records::BudgetTransaction regular()
{
    records::BudgetTransaction t = transaction("Expense", -42.5);
    t.accountId = "chk";
    t.account.name = "Everyday Checking";
    t.note = records::Text("Weekly shop");
    return t;
}

records::BudgetTransaction unpairedPayment()
{
    records::BudgetTransaction t = transaction("Credit Card Payment", -120);
    t.accountId = "chk";
    t.description = "Payment to Visa";
    return t;
}

records::BudgetTransaction investment()
{
    records::BudgetTransaction t = transaction("Investment", -500);
    t.accountId = "brk";
    t.account.name = "Brokerage";
    t.description = "Buy VTI";
    return t;
}

TEST(EditTransactionView, DrawsEachFormInBothSchemes)
{
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        const auto name = [scheme](const char *state) {
            return QStringLiteral("edit-transaction-%1-%2.png").arg(QLatin1String(state), QLatin1String(scheme));
        };
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.setCategoryListOpen(true);
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionCategory_dining")));
            EXPECT_FALSE(w.find(QStringLiteral("editTransferSource")));
            EXPECT_TRUE(w.save(name("regular")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.openSplit();
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionSplitSection")));
            EXPECT_TRUE(w.save(name("split")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.setTitle(QString());
            form.setAmount(QVariant());
            form.save();
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionTitleMessage")));
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionAmountMessage")));
            EXPECT_TRUE(w.save(name("messages")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.save();
            f.s.refuse("transactions:updateTransaction", "Uncaught Error: Category not found");
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionError")));
            EXPECT_TRUE(w.save(name("error")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), unpairedPayment(), kToday);
            form.start();
            form.setDestinationAccount(QStringLiteral("visa"));
            f.s.h.answer("transferMatch:getTransferLinkOptions",
                         R"({"accountSynced":false,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120}]})",
                         "visa");
            f.s.pump();
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionPairingNotice")));
            EXPECT_TRUE(w.find(QStringLiteral("editTransferCandidate_c1")));
            EXPECT_TRUE(w.find(QStringLiteral("editTransferCreateRow")));
            EXPECT_TRUE(w.find(QStringLiteral("editTransferLinkButton")));
            EXPECT_TRUE(w.save(name("awaiting-link")));
        }
        {
            Household f;
            records::BudgetTransaction paired = transaction("Transfer", -75);
            paired.accountId = "chk";
            paired.transferAccountId = records::Text("visa");
            paired.linkedTransactionId = records::Text("t2");
            paired.isTransfer = true;
            EditTransactionForm form(f.s.h.facade.get(), paired, kToday);
            EditScene w(form);
            EXPECT_EQ(form.footerTitle(), QStringLiteral("Save Transfer"));
            EXPECT_FALSE(w.find(QStringLiteral("editTransactionPairingNotice")));
            EXPECT_TRUE(w.find(QStringLiteral("editTransferConvertButton")));
            EXPECT_TRUE(w.save(name("transfer")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.start();
            f.s.h.answer("transactionTips:get", R"({"amount":4.5,"status":"estimated","total":42.5})");
            f.s.pump();
            form.toggleTip();
            form.setTipAmountText(QStringLiteral("inf"));
            EditScene w(form);
            QQuickItem *confirm = w.find(QStringLiteral("editTransactionTipConfirm"));
            ASSERT_TRUE(confirm);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionTipRemove")));
            EXPECT_TRUE(w.save(name("tip")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            form.start();
            f.s.h.answer("recurring:listRecurringSeries",
                         R"([{"_id":"rent","displayName":"Monthly Rent","direction":"outflow","status":"confirmed","cadenceLabel":"Monthly","expectedAmount":1500},)"
                         R"({"_id":"gym","displayName":"Gym","direction":"outflow","status":"missed","cadenceLabel":"Monthly","expectedAmount":45}])");
            f.s.pump();
            form.openRecurring();
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("recurringRow_rent")));
            EXPECT_FALSE(w.find(QStringLiteral("editTransactionScroller")));
            EXPECT_TRUE(w.save(name("recurring")));
        }
        {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), investment(), kToday);
            EditScene w(form);
            EXPECT_TRUE(w.find(QStringLiteral("editTransactionCountInBudget")));
            EXPECT_FALSE(w.find(QStringLiteral("editTransactionType")));
            EXPECT_TRUE(w.save(name("investment")));
        }
    }
    Environment::get().theme.setPreference(QStringLiteral("light"));
}

TEST(EditTransactionView, DeletingShowsADestructiveConfirmationFirst)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    EditScene w(form);
    EXPECT_FALSE(w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost")));
    // The header's button opens the menu that holds Delete.
    QQuickItem *menu = w.findAny(QStringLiteral("editTransactionMoreOptions"));
    ASSERT_TRUE(menu);
    w.click(w.findAny(QStringLiteral("editTransactionMoreOptionsButton")));
    w.settle();
    EXPECT_TRUE(menu->property("isOpen").toBool());
    w.click(w.findAny(QStringLiteral("editTransactionMoreOptionsButton")));
    w.settle();
    EXPECT_FALSE(menu->property("isOpen").toBool()) << "a second click closes it";
    form.requestDelete();
    w.settle();
    QQuickItem *host = w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost"));
    ASSERT_TRUE(host);
    auto *sheet = host->findChild<QObject *>(QStringLiteral("editTransactionDeleteConfirmation"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 0u);
    EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-delete-confirmation-light.png")));

    // Its Delete runs once the sheet has closed.
    w.click(w.findAny(QStringLiteral("confirmAction")));
    w.settle();
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost")); }));
}

TEST(TransactionFormsFeature, RegistersAnEditorPanelThatLoads)
{
    shell::FeatureRegistry registry;
    registerTransactionForms(registry);
    QQmlComponent panel(Environment::get().engine, registry.routePanel(shell::SlideOverRoute::Kind::EditTransaction));
    EXPECT_TRUE(panel.isReady()) << panel.errorString().toStdString();
}

} // namespace
} // namespace fenlark::transactionforms
