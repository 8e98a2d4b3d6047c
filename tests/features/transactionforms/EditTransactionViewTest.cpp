// The transaction editor in a shown window over the facade on a fake client: the regular, split,
// recurring, transfer, awaiting-a-link, tip, investment and failed-save states drawn light and
// dark in a wide and in the smallest window; the split and recurring screens pushed on the
// panel's stack and popped; deleting asks first; tags added through the picker and saved; the
// household's question card with its answer panel, followed only while the editor is shown; and
// the panel the feature registers for the edit route. PNGs are left in the build folder to be
// looked at.
#include "../assistant/AskedAssistant.h"
#include "features/transactionforms/TransactionForms.h"
#include "features/transactionforms/TransactionFormsFeature.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactionforms/editor/page/EditTransactionForm.h"
#include "features/transactionforms/editor/page/EditTransactionModel.h"
#include "features/transactionforms/editor/page/RecurringLinkSheet.h"
#include "features/transactionforms/shared/page/TransferAccountChooser.h"

#include "../../backend/facade/StoreHarness.h"
#include "../household/questions/QuestionHarness.h"
#include "EditorTestSupport.h"
#include "PanelWindowScene.h"
#include "features/household/questions/page/TransactionQuestions.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"
#include "support/WriteControls.h"

#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fenlark::transactionforms {
namespace {

using Environment = fenlark::testing::QuickViewEnvironment;
using testing::account;
using testing::category;
using testing::transaction;

// Handed to every form in place of the real date, so the forms and their pictures don't change
// from day to day.
const QDate kToday(2026, 12, 17);

// A signed-in fake household with two accounts, two expense categories and three tags. Tests
// declare it before the forms that use its facade, so that it is destroyed after them.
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
        // The tag "tax" has a color text that is not a color, which the picker has to cope with
        // when it draws the row. It is also the one tag the stored expense lacks, so the picker
        // test can add it.
        s.h.send("tags:getTags", std::vector<records::BudgetTag>{{"trip", "Weekend trip", "F97316"}, {"work", "Work", "22C55E"},
                                                                 {"tax", "Tax 2026", "nope"}});
        s.pump();
    }
};

// The stored expense most tests open. Its 42.5 is also the total in the tip answers. It carries
// the tags work and trip, in that order, which matters for the order expected of the saved ids.
records::BudgetTransaction regular()
{
    records::BudgetTransaction t = transaction("Expense", -42.5);
    t.accountId = "chk";
    t.account.edit().name = "Everyday Checking";
    t.note = records::Text("Weekly shop");
    t.tags = {records::BudgetTag{"work", "Work", "22C55E"}, records::BudgetTag{"trip", "Weekend trip", "F97316"}};
    return t;
}

// A payment with neither a transfer account nor a linked transaction, so the editor has to ask for
// its other side. The candidates offered later have the same size, 120, without the sign.
records::BudgetTransaction unpairedPayment()
{
    records::BudgetTransaction t = transaction("Credit Card Payment", -120);
    t.accountId = "chk";
    t.description = "Payment to Visa";
    return t;
}

// Belongs to the account brk, which the household above does not send. A test that needs this
// account in the list has to send it itself.
records::BudgetTransaction investment()
{
    records::BudgetTransaction t = transaction("Investment", -500);
    t.accountId = "brk";
    t.account.edit().name = "Brokerage";
    t.description = "Buy VTI";
    return t;
}

// QML warnings logged while it lives; each is a fault.
struct WarningLog
{
    // Static because qInstallMessageHandler takes a plain function, and a lambda used as one can't
    // capture. Two logs alive at once would therefore share this list.
    static inline QStringList lines;
    // The handler found at the start is put back at the end, so logs have to end in the reverse
    // order of their start.
    QtMessageHandler previous;
    WarningLog()
    {
        // Drops what an earlier log in the same process collected.
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            // Qt may pass a context without a category, and the null pointer is turned into an
            // empty text before it is compared.
            const QLatin1String category(context.category ? context.category : "");
            // A message counts as QML's by its category or, failing that, by naming a .qml file in
            // its text. Warnings from other parts of Qt or the platform don't fail these tests.
            const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js")
                || category.startsWith(QLatin1String("qt.qml")) || text.contains(QLatin1String(".qml"));
            // Debug and info messages are let go; what is left is a warning or worse. While the
            // log lives nothing is passed on to the previous handler, so the tests print the lines
            // themselves.
            if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
                lines.append(text);
        });
    }
    ~WarningLog() { qInstallMessageHandler(previous); }
};

// The editor's stack settled: no push or pop still running.
bool settledStack(fenlark::testing::QuickViewWindow &w)
{
    // A missing stack gives false at once; one that stays busy gives false when the wait runs out.
    // Callers assert the result, because clicks and lookups during a transition could meet both
    // screens.
    QQuickItem *stack = w.findAny(QStringLiteral("editTransactionStack"));
    return stack && QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); });
}

// Draws twelve states of the editor in two schemes and at each window size. A case brings its form
// into the state before the window is made, so what is checked is the first drawing and not a
// change to it.
TEST(EditTransactionView, DrawsEachFormInBothSchemesInAWideAndTheSmallestWindow)
{
    using Prepare = std::function<void(Household &, EditTransactionForm &)>;
    struct Case
    {
        const char *name;
        // A plain function, called anew for every picture, so no case can change the record
        // another one starts from. The lambda for the linked pair fits here because it captures
        // nothing.
        records::BudgetTransaction (*stored)();
        Prepare prepare;
        std::vector<const char *> shows;
        std::vector<const char *> hides;
        // The list opens once the form is on screen, which scrolls its card to the top.
        bool opensCategoryList = false;
    };
    // The finished counterpart of the unpaired payment: it names its other account and its linked
    // transaction. The editor then offers to convert it instead of asking for a link.
    const auto paired = [] {
        records::BudgetTransaction t = transaction("Transfer", -75);
        t.accountId = "chk";
        t.transferAccountId = records::Text("visa");
        t.linkedTransactionId = records::Text("t2");
        t.isTransfer = true;
        return t;
    };
    const Case cases[] = {
        {"regular", regular, [](Household &, EditTransactionForm &) {},
         {"editTransactionCategory_dining", "editTransactionMoreOptionsButton"}, {"transferSource"}, true},
        {"split", regular, [](Household &, EditTransactionForm &form) { form.openSplit(); },
         {"editTransactionSplitSection", "editTransactionSplitDone", "sheetHeaderTitle"}, {"editTransactionScroller"}},
        {"messages", regular,
         [](Household &, EditTransactionForm &form) {
             form.setTitle(QString());
             // An invalid QVariant is how the form is told that the amount field is empty, which
             // differs from an amount of zero.
             form.setAmount(QVariant());
             form.save();
         },
         {"editTransactionTitleMessage", "editTransactionAmountMessage"}, {}},
        {"error", regular,
         [](Household &f, EditTransactionForm &form) {
             // The save has to go out first, as the refusal is the answer to a call already made.
             form.save();
             f.s.refuseWith("transactions:updateTransaction", "CATEGORY_NOT_FOUND", "Category not found");
         },
         {"editTransactionError"}, {}},
        {"awaiting-link", unpairedPayment,
         [](Household &f, EditTransactionForm &form) {
             // Choosing the destination starts the query for its candidates, keyed by that
             // account. The answer below names the same key and reaches the form with the pump.
             form.setDestinationAccount(QStringLiteral("visa"));
             f.s.h.answer("transferMatch:getTransferLinkOptions",
                          R"({"accountSynced":false,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120}]})",
                          "visa");
             f.s.pump();
         },
         {"editTransactionPairingNotice", "editTransferCandidate_c1", "editTransferCreateRow", "editTransferLinkButton",
          "editTransactionAmount", "formFooterCancel"},
         {"formFooterPrimary"}},
        {"transfer-chooser", unpairedPayment,
         [](Household &, EditTransactionForm &form) { form.transferCard()->toggle(TransferAccountChooser::Side::Destination); },
         {"accountChoice-visa"}, {}},
        {"transfer", paired, [](Household &, EditTransactionForm &) {}, {"editTransferConvertButton", "editTransactionAmount"},
         {"editTransactionPairingNotice", "editTransactionSavedNotice"}},
        {"linked", paired,
         [](Household &, EditTransactionForm &form) {
             // The notice is written straight into the state, which shows how it looks without
             // playing through a link and its reply.
             form.model().edit([](EditTransactionState &state) {
                 state.savedNotice = editor::transferChangeNotice(editor::TransferChange::Linked, "Visa");
             });
         },
         {"editTransactionSavedNotice", "formFooterPrimary", "formFooterCancel"}, {}},
        {"tip", regular,
         [](Household &f, EditTransactionForm &form) {
             // The stored tip is delivered before the section is opened. The text "inf" is then
             // typed as an amount, since number parsing may accept it, and both buttons must still
             // be drawn.
             f.s.h.answer("transactionTips:get", R"({"amount":4.5,"status":"estimated","total":42.5})");
             f.s.pump();
             form.toggleTip();
             form.setTipAmountText(QStringLiteral("inf"));
         },
         {"editTransactionTipConfirm", "editTransactionTipRemove"}, {}},
        {"tag-picker", regular, [](Household &, EditTransactionForm &form) { form.openTagPicker(); },
         {"editTransactionTagSheet", "editTransactionTagsDone", "tagRow-tax"}, {"editTransactionScroller", "tagPickerDone"}},
        {"recurring", regular,
         [](Household &f, EditTransactionForm &form) {
             // Two series, one confirmed and one missed, are in place before the screen opens, so
             // it is drawn with rows.
             f.s.h.answer("recurring:listRecurringSeries",
                          "[" + testing::seriesJson("rent", "Monthly Rent", "outflow", "confirmed", "Monthly", 1500) + ","
                              + testing::seriesJson("gym", "Gym", "outflow", "missed") + "]");
             f.s.pump();
             form.openRecurring();
         },
         {"recurringRow_rent", "recurringDone"}, {"editTransactionScroller"}},
        {"investment", investment, [](Household &, EditTransactionForm &) {}, {"editTransactionCountInBudget"},
         {"editTransactionType", "editTransactionMoreOptionsButton"}},
    };
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const Case &c : cases)
            for (const auto &window : testing::kWindowSizes) {
                // Declared before the form, which uses its facade: at the end of the round the
                // form goes first.
                Household f;
                EditTransactionForm form(f.s.h.facade.get(), c.stored(), kToday);
                // There is no view yet, so the form is started by hand; the case may then answer
                // the queries it has opened. Tests that build the window first don't make this
                // call.
                form.start();
                c.prepare(f, form);
                testing::PanelWindowScene w("EditTransactionStack", &form, window.size, 504, "Edit Transaction");
                // Some cases open a second screen on the stack, and the pictures and lookups have
                // to wait until it is fully in place.
                ASSERT_TRUE(settledStack(w)) << c.name;
                if (c.opensCategoryList) {
                    form.setCategoryListOpen(true);
                    w.settle();
                    EXPECT_TRUE(w.scrolledToCard(QStringLiteral("editTransactionScroller"), QStringLiteral("txn-card-category")));
                }
                w.settle();
                // The names in these two lists are looked up after the last settling, and the
                // failure text gives the case and the name, as one assertion serves them all.
                for (const char *name : c.shows)
                    EXPECT_TRUE(w.find(QString::fromLatin1(name))) << c.name << " shows " << name;
                for (const char *name : c.hides)
                    EXPECT_FALSE(w.find(QString::fromLatin1(name))) << c.name << " hides " << name;
                EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-%1-%2-%3.png")
                                       .arg(QLatin1String(c.name), QLatin1String(window.name), QLatin1String(scheme))));
            }
    }
    // The theme is shared by the tests of this process, so the loop's last scheme must not stay in
    // force.
    Environment::get().theme.setPreference(QStringLiteral("light"));
}

// Reads the stack's depth to tell a pushed screen from one that merely covers the form: 1 is the
// form alone, 2 is the form with a screen over it.
TEST(EditTransactionView, TheSplitAndRecurringScreensArePushedOverTheFormAndPoppedWhenTheyClose)
{
    // Begins before the form and its window are built, so a warning from their setup counts as
    // well.
    WarningLog log;
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    testing::PanelWindowScene w("EditTransactionStack", &form, QSize(960, 640), 504, "Edit Transaction");
    // The window is already up and has started the form, so the list can be answered here and the
    // recurring screen finds its row later.
    f.s.h.answer("recurring:listRecurringSeries",
                 "[" + testing::seriesJson("rent", "Monthly Rent", "outflow", "confirmed", "Monthly", 1500) + "]");
    f.s.pump();
    w.settle();
    QQuickItem *stack = w.findAny(QStringLiteral("editTransactionStack"));
    ASSERT_TRUE(stack);
    const auto depth = [stack] { return stack->property("depth").toInt(); };
    EXPECT_EQ(depth(), 1);

    w.clickInView(QStringLiteral("editTransactionSplitButton"));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(w.find(QStringLiteral("editTransactionSplitSheet")));
    EXPECT_FALSE(w.find(QStringLiteral("editTransactionScroller"))) << "the form is under the screen";
    w.click(w.find(QStringLiteral("editTransactionSplitDone")));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(depth(), 1);
    EXPECT_TRUE(w.find(QStringLiteral("editTransactionScroller")));
    // Searched with findAny, so the split screen has to be gone from the window and not just out
    // of sight.
    EXPECT_FALSE(w.findAny(QStringLiteral("editTransactionSplitSheet")));

    w.settle();
    w.clickInView(QStringLiteral("editTransactionRecurringButton"));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(w.find(QStringLiteral("recurringRow_rent")));
    w.click(w.find(QStringLiteral("recurringDone")));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(depth(), 1);
    // The sheet object exists only while its screen is open. A pointer to it must not be kept past
    // the close.
    EXPECT_FALSE(form.recurringSheet());

    // A link closes the sheet from within its own call; the screen leaves without a warning.
    form.openRecurring();
    ASSERT_TRUE(settledStack(w));
    // The series has to be chosen before the link can be confirmed, and it is the reply to the
    // link, not a click on Done, that closes the sheet this time.
    form.recurringSheet()->choose(QStringLiteral("rent"));
    form.recurringSheet()->confirmLink();
    f.s.reply("recurring:linkTransactionToSeries", R"({"linkedCount":1,"linkedTransactionIds":["t1"]})");
    ASSERT_TRUE(settledStack(w));
    // The stack followed the form's own state back to one screen. Bindings in the departing screen
    // still see a sheet that is going away, which is where a warning would come from.
    EXPECT_EQ(depth(), 1);
    w.settle();
    EXPECT_TRUE(WarningLog::lines.isEmpty()) << WarningLog::lines.join(QLatin1Char('\n')).toStdString();
}

// A feature filling the allocation slot: a section file of its own, given the editor's deposit.
class FillerSlot : public DepositAllocationSlot
{
public:
    // Writes a small QML component into the given folder and keeps its address. The folder has to
    // exist already and to last as long as a view may load the file.
    explicit FillerSlot(const QString &dir)
        : m_url(QUrl::fromLocalFile(dir + QStringLiteral("/AllocationFiller.qml")))
    {
        // The file is closed when this local goes out of scope, so its content is on disk before
        // anyone asks for the address.
        QFile file(m_url.toLocalFile());
        if (file.open(QIODevice::WriteOnly))
            file.write("import QtQuick\nItem { objectName: \"allocationFiller\"; required property QtObject deposit; "
                       "required property string note; implicitHeight: 40 }\n");
    }
    QUrl sectionUrl() const override { return m_url; }
    // Both entries are declared as required in the written file, so it can't be created unless
    // they are passed on when it is loaded. Their values let the test see that they arrived
    // unchanged.
    QVariantMap sectionProperties(DepositAllocation *deposit) override
    {
        return {{QStringLiteral("deposit"), QVariant::fromValue<QObject *>(deposit)}, {QStringLiteral("note"), QStringLiteral("made")}};
    }

private:
    QUrl m_url;
};

// The slots other features fill: the ask-about button always, the allocation only for a deposit,
// loaded from its provider's file with the deposit it is made for.
TEST(EditTransactionView, FillsTheAskAboutSlotAndOffersTheAllocationSlotToDepositsOnly)
{
    Household f;
    // Removes its folder when it is destroyed, so it is declared ahead of the slot and of the
    // windows that load from it.
    QTemporaryDir dir;
    FillerSlot slot(dir.path());
    records::BudgetTransaction deposit = regular();
    // The stored expense turned into a deposit by its type and a positive amount. The rest stays
    // equal, so the pair of cases differs in what decides about the allocation.
    deposit.type = "Income";
    deposit.amount = 1200;
    const std::pair<records::BudgetTransaction, bool> cases[] = {{regular(), false}, {deposit, true}};
    for (const auto &[stored, offersAllocation] : cases) {
        EditTransactionForm form(f.s.h.facade.get(), stored, kToday);
        // The ask-about button is a component property, so it is given in a small piece of QML
        // around the view. The form and the allocation slot are ordinary properties and come from
        // C++.
        fenlark::testing::QuickViewWindow w("import QtQuick\nimport Fenlark.TransactionForms\nEditTransactionView {\n"
                                            "    askAboutButton: Component { Item { objectName: \"askAboutFiller\"; property QtObject form; width: 20; height: 20 } }\n"
                                            "}\n",
                                            {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)},
                                             {QStringLiteral("allocationSlot"), QVariant::fromValue<QObject *>(&slot)}},
                                            QSize(504, 820),
                                            QStringLiteral(TRANSACTIONFORMS_RENDER_DIR));
        w.settle();
        QQuickItem *ask = w.find(QStringLiteral("askAboutFiller"));
        ASSERT_TRUE(ask) << stored.amount;
        // The filler declares the property and leaves it unset; finding the form in it shows that
        // the view sets it.
        EXPECT_EQ(ask->property("form").value<QObject *>(), &form);
        QQuickItem *allocation = w.findAny(QStringLiteral("allocationFiller"));
        // For the expense it is enough that the section is not visible; it may be missing
        // altogether, hence the check for null before isVisible.
        EXPECT_EQ(allocation != nullptr && allocation->isVisible(), offersAllocation) << stored.amount;
        // A filler made for the expense would fail in here even when hidden, because the amount of
        // 1200 holds for the deposit alone.
        if (allocation) {
            EXPECT_EQ(allocation->property("deposit").value<QObject *>(), form.deposit());
            EXPECT_EQ(allocation->property("note").toString(), QStringLiteral("made"));
            EXPECT_EQ(form.deposit()->transactionId(), QString::fromStdString(stored.id.str()));
            EXPECT_EQ(form.deposit()->amount(), 1200);
        }
    }
}

using assistant::testing::AskedAssistant;

// The editor's panel fills its slot with the assistant's own button (a component bound to its
// file, which a Loader refuses); a click asks about the stored transaction after closing the
// editor, or, where a container shows the editor over a detail, asks that container to close.
TEST(EditTransactionView, ThePanelsAskAboutButtonClosesTheEditorOrItsContainerThenAsks)
{
    Household f;
    // The registry receives the facade here, since the panel makes its own form through the
    // registered forms and is not handed one by the test.
    shell::FeatureRegistry::Services services;
    services.backend = f.s.h.facade.get();
    shell::FeatureRegistry registry(services);
    registerTransactionForms(registry);
    records::BudgetTransaction stored = regular();
    // The raw description and the display name differ, so the text passed to the assistant shows
    // which one is used: the display name.
    stored.description = "POS 4411 CORNER MKT";
    stored.displayName = records::Text("Corner Market");
    stored.date = "2026-12-07";
    // Runs the same click twice: once with the presenter owning the editor, and once with a
    // container around it that has to do the closing.
    for (const bool closesOuter : {false, true}) {
        AskedAssistant assistant;
        shell::SlideOverPresenter presenter;
        // The panel reads the transaction it edits from the presenter's current route, so the
        // route has to be in place before the panel is created.
        presenter.present(shell::SlideOverRoute::withRecord(registry.provided().get<TransactionPanels>()->editTransaction,
                                                            QString::fromStdString(stored.id.str()), QVariant::fromValue(stored)));
        // The wrapper adds a counter to the panel, which turns the outer close signal into a
        // number that can be read from C++. The optional parts this test has no use for are passed
        // as null.
        fenlark::testing::QuickViewWindow w("import QtQuick\nimport Fenlark.TransactionForms\nEditTransactionPanel {\n"
                                            "    property int outerCloses: 0\n    onOuterCloseRequested: outerCloses += 1\n}\n",
                                            {{QStringLiteral("shell"), QVariant::fromValue<QObject *>(nullptr)},
                                             {QStringLiteral("presenter"), QVariant::fromValue<QObject *>(&presenter)},
                                             {QStringLiteral("forms"), QVariant::fromValue<QObject *>(registry.provided().get<TransactionForms>())},
                                             {QStringLiteral("questions"), QVariant::fromValue<QObject *>(nullptr)},
                                             {QStringLiteral("allocationSlot"), QVariant::fromValue<QObject *>(nullptr)},
                                             {QStringLiteral("assistant"), QVariant::fromValue<QObject *>(&assistant)},
                                             {QStringLiteral("closesOuter"), closesOuter}},
                                            QSize(504, 820), QStringLiteral(TRANSACTIONFORMS_RENDER_DIR));
        ASSERT_TRUE(w.root());
        ASSERT_TRUE(settledStack(w));
        QQuickItem *button = w.find(QStringLiteral("intelligenceAskAboutButton"));
        ASSERT_TRUE(button) << closesOuter;
        if (!closesOuter) {
            // The real button at the summary card's leading corner, clear of the card's first
            // label, in both schemes.
            QQuickItem *label = w.find(QStringLiteral("editTransactionTitleLabel"));
            ASSERT_TRUE(label);
            // Compares the button's right edge with the place where the label's text begins. The
            // label's own left edge would be wrong, as its padding keeps that space free for the
            // button.
            EXPECT_LE(button->mapToScene(QPointF(button->width(), 0)).x(),
                      label->mapToScene(QPointF(label->property("leftPadding").toReal(), 0)).x());
            auto &theme = fenlark::testing::QuickViewEnvironment::get().theme;
            for (const char *scheme : {"dark", "light"}) {
                theme.setPreference(QString::fromLatin1(scheme));
                // The window's background is not bound to the theme here, so it is changed along
                // with it. Dark comes first, which leaves the theme on light afterwards.
                w.window.setColor(theme.color(ui::kit::ColorToken::BrandShellBase));
                w.settle();
                EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-ask-about-%1.png").arg(QString::fromLatin1(scheme))));
            }
        }
        w.click(button);
        w.settle();
        // The label joins the name and the date with an @ sign, and the id is that of the stored
        // transaction. Comparing the entire list also proves that one click asks once.
        const std::vector<AskedAssistant::Ask> expected{
            {assistant::Assistant::AskAbout::Transaction, QString::fromStdString(stored.id.str()),
             QStringLiteral("Corner Market@2026-12-07")}};
        EXPECT_EQ(assistant.asked, expected) << closesOuter;
        // In the first run the presenter's route is gone and the counter is 0. In the second the
        // route is still there and the counter is 1: the panel asked its container and left the
        // presenter alone.
        EXPECT_EQ(presenter.route().has_value(), closesOuter) << "the editor closes unless its container does";
        EXPECT_EQ(w.root()->property("outerCloses").toInt(), closesOuter ? 1 : 0);
    }
}

TEST(EditTransactionView, OpeningTheCalendarClosesTheCategoryList)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    testing::PanelWindowScene w("EditTransactionStack", &form, QSize(960, 640), 504, "Edit Transaction");
    // Opened on the form, while the date is clicked in the window, so the closing has to come from
    // the view's reaction to that click.
    form.setCategoryListOpen(true);
    w.settle();
    ASSERT_TRUE(w.find(QStringLiteral("editTransactionCategorySearch")));
    w.clickInView(QStringLiteral("editTransactionDate"));
    // The form's flag and the search field on screen are checked separately: a view that hid the
    // field without telling the form would pass just one of them.
    EXPECT_FALSE(form.isCategoryListOpen());
    EXPECT_FALSE(w.find(QStringLiteral("editTransactionCategorySearch")));
}

// Shrinks three lists one after the other while their rows are on screen. A row about to be
// removed may still evaluate its bindings against data that is gone, and such a read shows up as a
// warning.
TEST(EditTransactionView, NarrowedCategoryRecurringAndCandidateListsLogNoWarning)
{
    WarningLog log;
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    testing::PanelWindowScene w("EditTransactionStack", &form, QSize(960, 640), 504, "Edit Transaction");
    f.s.h.answer("recurring:listRecurringSeries",
                 "[" + testing::seriesJson("rent", "Monthly Rent", "outflow", "confirmed", "Monthly", 1500) + ","
                     + testing::seriesJson("gym", "Gym", "outflow", "missed") + "]");
    f.s.pump();

    form.setCategoryListOpen(true);
    w.settle();
    EXPECT_TRUE(w.scrolledToCard(QStringLiteral("editTransactionScroller"), QStringLiteral("txn-card-category")));
    EXPECT_TRUE(w.find(QStringLiteral("editTransactionCategory_groceries")));
    // Leaves Dining Out and drops Groceries, which was on screen a moment ago.
    form.setCategorySearch(QStringLiteral("din"));
    w.settle();
    EXPECT_TRUE(w.find(QStringLiteral("editTransactionCategory_dining")));
    // The row must be destroyed and not merely hidden, hence findAny.
    EXPECT_FALSE(w.findAny(QStringLiteral("editTransactionCategory_groceries")));
    form.setCategoryListOpen(false);

    form.openRecurring();
    ASSERT_TRUE(settledStack(w));
    ASSERT_TRUE(w.find(QStringLiteral("recurringRow_gym")));
    // The sheet is open, so its object exists. "rent" fits Monthly Rent and takes away the row of
    // the other series.
    form.recurringSheet()->setSearchText(QStringLiteral("rent"));
    w.settle();
    EXPECT_TRUE(w.find(QStringLiteral("recurringRow_rent")));
    EXPECT_FALSE(w.findAny(QStringLiteral("recurringRow_gym")));

    // Another account's candidates replace the first one's, fewer.
    f.s.h.send("accounts:getAccounts", std::vector<records::BudgetAccount>{account("chk", "Everyday Checking"),
                                                                           account("visa", "Visa Rewards", "Credit Card"),
                                                                           account("amex", "Amex Gold", "Credit Card")});
    f.s.pump();
    // A second form and window over the same facade. The first pair stays alive, so the warnings
    // collected below cover both.
    EditTransactionForm payment(f.s.h.facade.get(), unpairedPayment(), kToday);
    testing::PanelWindowScene pairing("EditTransactionStack", &payment, QSize(960, 640), 504, "Edit Transaction");
    payment.setDestinationAccount(QStringLiteral("visa"));
    f.s.h.answer("transferMatch:getTransferLinkOptions", R"({"accountSynced":false,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120},)"
                 R"({"_id":"c2","date":"2026-03-12","description":"Autopay","amount":120}]})", "visa");
    f.s.pump();
    pairing.settle();
    // Proves that the second row was drawn; without it, its absence later would say nothing.
    ASSERT_TRUE(pairing.find(QStringLiteral("editTransferCandidate_c2")));
    // The answer for this account is sent under its own key and holds one candidate, so the list
    // goes from two rows to one and the second row has to go.
    payment.setDestinationAccount(QStringLiteral("amex"));
    f.s.h.answer("transferMatch:getTransferLinkOptions",
                 R"({"accountSynced":false,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120}]})",
                 "amex");
    f.s.pump();
    pairing.settle();
    EXPECT_TRUE(pairing.find(QStringLiteral("editTransferCandidate_c1")));
    // Checks the model as well as the screen, so a failure tells a list that was not replaced from
    // a row that was not removed.
    EXPECT_EQ(payment.transfer()->candidates()->rowCount(), 1);
    EXPECT_FALSE(pairing.findAny(QStringLiteral("editTransferCandidate_c2")));
    // Read at the end, because a stale binding may be evaluated late, after the row has already
    // left the list.
    EXPECT_TRUE(WarningLog::lines.isEmpty()) << WarningLog::lines.join(QLatin1Char('\n')).toStdString();
}

// The loop takes pictures of the tag section in both schemes. What follows works on a form of its
// own: it adds a tag, returns to the form and saves.
TEST(EditTransactionView, TagsAreAddedThroughThePickerPushedOverTheFormAndSaved)
{
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const auto &window : testing::kWindowSizes) {
            Household f;
            EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
            testing::PanelWindowScene w("EditTransactionStack", &form, window.size, 504, "Edit Transaction");
            EXPECT_TRUE(w.find(QStringLiteral("noteTagsChip-trip")));
            QQuickItem *scroller = w.find(QStringLiteral("editTransactionScroller"));
            ASSERT_TRUE(scroller);
            // Scrolls to the bottom, where the tags are. The offset is the content's height less
            // the visible height, held at zero for a window in which the form fits.
            scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
            w.settle();
            EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-tags-%1-%2.png").arg(QLatin1String(window.name), QLatin1String(scheme))));
        }
    }
    Environment::get().theme.setPreference(QStringLiteral("light"));

    // Started after the drawing loop, so this log covers the picker's part of the test.
    WarningLog log;
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    testing::PanelWindowScene w("EditTransactionStack", &form, QSize(960, 640), 504, "Edit Transaction");
    QQuickItem *stack = w.findAny(QStringLiteral("editTransactionStack"));
    ASSERT_TRUE(stack);
    // Clicked through the view and not opened on the form, which includes the button's wiring to
    // the pushed screen.
    w.clickInView(QStringLiteral("noteTagsAddTag"));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    ASSERT_TRUE(w.find(QStringLiteral("editTransactionTagSheet")));
    EXPECT_FALSE(w.find(QStringLiteral("editTransactionScroller"))) << "the form is under the screen";
    EXPECT_FALSE(w.find(QStringLiteral("tagPickerDone"))) << "one header: the screen's";
    w.click(w.find(QStringLiteral("tagRow-tax")));
    w.settle();
    EXPECT_TRUE(w.find(QStringLiteral("tagSelectionPill")));
    w.click(w.find(QStringLiteral("editTransactionTagsDone")));
    ASSERT_TRUE(settledStack(w));
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    EXPECT_FALSE(w.findAny(QStringLiteral("editTransactionTagSheet")));
    // The chip is on the form as soon as the picker closes; nothing has been saved at this point.
    EXPECT_TRUE(w.find(QStringLiteral("noteTagsChip-tax")));
    form.save();
    auto call = f.s.h.call("transactions:updateTransaction");
    // The call is an optional, and the test stops here if no update was sent instead of reading an
    // empty one.
    ASSERT_TRUE(call);
    // The stored order was work, trip and the new tag came last, yet the ids go out sorted, so the
    // order of picking has no influence on what is sent.
    EXPECT_NE(call->args.find(R"("tagIds":["tax","trip","work"])"), std::string::npos) << call->args;
    EXPECT_TRUE(WarningLog::lines.isEmpty()) << WarningLog::lines.join(QLatin1Char('\n')).toStdString();
}

TEST(EditTransactionView, DeletingShowsADestructiveConfirmationFirst)
{
    Household f;
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    testing::FormScene w("EditTransactionView", &form, QSize(504, 820));
    // The confirmation is made when it is asked for, not kept hidden from the start, so even
    // findAny comes up empty.
    EXPECT_FALSE(w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost")));
    // The header's button opens the menu that holds Delete.
    QQuickItem *menu = w.findAny(QStringLiteral("editTransactionMoreOptions"));
    ASSERT_TRUE(menu);
    // The same button opens and closes the menu. The two clicks are settled separately, so the
    // second one meets an open menu.
    w.click(w.findAny(QStringLiteral("editTransactionMoreOptionsButton")));
    w.settle();
    EXPECT_TRUE(menu->property("isOpen").toBool());
    w.click(w.findAny(QStringLiteral("editTransactionMoreOptionsButton")));
    w.settle();
    EXPECT_FALSE(menu->property("isOpen").toBool()) << "a second click closes it";
    // Asked for on the form, as the menu's own entry is not what is being tested.
    form.requestDelete();
    w.settle();
    QQuickItem *host = w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost"));
    ASSERT_TRUE(host);
    // Looked up through the host's QObject children, not through the tree of visual items that the
    // window's finders search.
    auto *sheet = host->findChild<QObject *>(QStringLiteral("editTransactionDeleteConfirmation"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("visible").toBool());
    // Asking to delete has sent nothing so far. The count reaches 1 only after the confirming
    // click.
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 0u);
    EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-delete-confirmation-light.png")));

    // Its Delete runs once the sheet has closed.
    w.click(w.findAny(QStringLiteral("confirmAction")));
    w.settle();
    EXPECT_EQ(f.s.h.calls("transactions:deleteTransaction"), 1u);
    // The host leaves once the sheet has finished closing, which may take a few turns of the event
    // loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.findAny(QStringLiteral("editTransactionDeleteConfirmationHost")); }));
}

// Each control that writes, found by its name on the form that shows it: a member who writes is
// offered it and a click sends its write; a viewer is offered none (hidden or disabled) and a click
// sends nothing. A control whose click opens a menu, a sheet or a confirmation names no write.
TEST(EditTransactionView, AViewerIsOfferedNoWrite)
{
    using Prepare = std::function<void(Household &, EditTransactionForm &)>;
    // A linked pair, which is the state that offers the convert button.
    const auto paired = [] {
        records::BudgetTransaction t = transaction("Transfer", -75);
        t.accountId = "chk";
        t.transferAccountId = records::Text("visa");
        t.linkedTransactionId = records::Text("t2");
        t.isTransfer = true;
        return t;
    };
    const Prepare none = [](Household &, EditTransactionForm &) {};
    // Gives the save a changed title to send.
    const Prepare renamed = [](Household &, EditTransactionForm &form) { form.setTitle(QStringLiteral("Weekly groceries")); };
    // The typed 5 differs from the stored 4.5, so confirming has a new amount to write and
    // removing has a stored tip to take away.
    const Prepare tip = [](Household &f, EditTransactionForm &form) {
        f.s.h.answer("transactionTips:get", R"({"amount":4.5,"status":"estimated","total":42.5})");
        f.s.pump();
        form.toggleTip();
        form.setTipAmountText(QStringLiteral("5"));
    };
    const Prepare withSeries = [](Household &f, EditTransactionForm &) {
        f.s.h.answer("recurring:listRecurringSeries", "[" + testing::seriesJson("rent", "Monthly Rent", "outflow", "confirmed", "Monthly", 1500) + "]");
        f.s.pump();
    };
    // The link button appears after a destination is chosen and its candidates have arrived, so
    // both steps run before the window is made.
    const Prepare awaitingLink = [](Household &f, EditTransactionForm &form) {
        form.setDestinationAccount(QStringLiteral("visa"));
        f.s.h.answer("transferMatch:getTransferLinkOptions",
                     R"({"accountSynced":false,"candidates":[{"_id":"c1","date":"2026-03-13","description":"Payment thank you","amount":120}]})",
                     "visa");
        f.s.pump();
    };
    // A control's row names the record that shows it, the steps that bring it up and the write its
    // click sends. A null write marks a click that opens something first, and for those rows only
    // the offer is checked.
    const struct
    {
        const char *objectName;
        std::function<records::BudgetTransaction()> stored;
        Prepare prepare;
        const char *write;
    } controls[] = {
        {"formFooterPrimary", regular, renamed, "transactions:updateTransaction"},
        {"editTransactionMoreOptionsButton", regular, none, nullptr},
        {"editTransactionRecurringButton", regular, withSeries, nullptr},
        {"editTransactionTipConfirm", regular, tip, "transactionTips:set"},
        {"editTransactionTipRemove", regular, tip, "transactionTips:set"},
        {"editTransactionCountInBudget", investment, none, "investmentActivity:countInBudget"},
        {"editTransferLinkButton", unpairedPayment, awaitingLink, "transferMatch:linkTransferToAccount"},
        {"editTransferConvertButton", paired, none, nullptr},
    };
    for (const auto &control : controls) {
        // Both roles go through the same steps. The member's run guards the viewer's: a misspelled
        // name would look like a hidden control, but fails when a member is expected to have it.
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(control.objectName) + (readOnly ? " for a viewer" : " for a member who writes"));
            Household f;
            // The form and the access follower hold its address, so it is declared before them and
            // outlives the form.
            fenlark::testing::FakeHouseholdAccess access(readOnly);
            EditTransactionForm form(f.s.h.facade.get(), control.stored(), kToday, &access);
            // Connects the form to changes in the household's access, in addition to the access
            // given to its constructor.
            household::followAccess(&form, &access);
            form.start();
            control.prepare(f, form);
            testing::FormScene w("EditTransactionView", &form, QSize(504, 1400));
            // May be null for a viewer, when the view leaves the control out. offersWrite takes
            // that as no offer, and the check below skips the click.
            QQuickItem *item = w.find(QString::fromLatin1(control.objectName));
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly);
            if (!control.write || !item)
                continue;
            // A control that is there but disabled is clicked for the viewer too, which shows that
            // the click itself comes to nothing.
            w.click(item);
            w.settle();
            f.s.pump();
            // A single comparison covers both roles: a member's click must have sent the named
            // write, and a viewer's must not have.
            EXPECT_EQ(f.s.h.call(control.write).has_value(), !readOnly) << control.write;
        }
    }
}

// The household's questions over the editor's facade, signed in as user_1 with one partner.
struct Questions
{
    // Follows a fixed order: the stores are bound to the facade, the pump lets them open their
    // queries, and the overview answers one of these. The household passed in has to outlive this
    // object.
    explicit Questions(Household &f)
    {
        access.bind(f.s.h.facade.get());
        store.bind(f.s.h.facade.get(), std::string("user_1"), std::string("org_1"));
        f.s.pump();
        f.s.send(household::questions::testing::kOverview, household::questions::testing::overviewJson(true, {{"user_2", "Jordan Lee"}}));
    }

    // The members are declared in the order they depend on each other: the store takes the timers
    // and the access, and the questions take the store. Another order would hand out references to
    // members not built yet.
    fenlark::testing::FakeTimers timers;
    household::OrganizationWriteAccessStore access;
    household::questions::TransactionQuestionsStore store{{timers, access}};
    household::questions::TransactionQuestions questions{store};
};

// Goes through the card's whole stay in the editor once per scheme: no card, the card, the card
// dimmed, its answer panel open and closed again.
TEST(EditTransactionView, ShowsTheHouseholdsQuestionAndItsPanels)
{
    for (const char *scheme : {"light", "dark"}) {
        Environment::get().theme.setPreference(QString::fromLatin1(scheme));
        const auto name = [scheme](const char *state) {
            return QStringLiteral("edit-transaction-%1-%2.png").arg(QLatin1String(state), QLatin1String(scheme));
        };
        Household f;
        Questions q(f);
        records::BudgetTransaction shared = regular();
        // An id of its own is the key under which the question is asked for and answered. It has
        // to match in the record, in the question and in the send.
        shared.id = "t_shared";
        EditTransactionForm form(f.s.h.facade.get(), shared, kToday);
        testing::PanelWindowScene w("EditTransactionStack", &form, QSize(1440, 900), 504, "Edit Transaction", &q.questions);
        EXPECT_FALSE(w.find(QStringLiteral("questionCard"))) << "nothing before the transaction's question arrives";
        // The editor in the window has opened one query for this transaction, though no card is
        // drawn before its answer.
        EXPECT_EQ(f.s.queries(household::questions::testing::kForTransaction), 1u) << "the card follows its question";

        household::questions::testing::QuestionJson question;
        question.transactionId = "t_shared";
        question.note = "Was this the weekly shop or the party?";
        f.s.send(household::questions::testing::kForTransaction, question.json(), "t_shared");
        w.settle();
        ASSERT_TRUE(w.find(QStringLiteral("questionCard")));
        QQuickItem *scroller = w.find(QStringLiteral("editTransactionScroller"));
        ASSERT_TRUE(scroller);
        // Moves the scroller to its end so that the card is in the picture; the offset is held at
        // zero when there is nothing to scroll.
        scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
        w.settle();
        EXPECT_TRUE(w.save(name("question")));

        // It dims with the other sections while the category list is open; motion is instant here.
        QQuickItem *section = w.find(QStringLiteral("transactionQuestionSection"));
        ASSERT_TRUE(section);
        form.setCategoryListOpen(true);
        w.settle();
        EXPECT_LT(section->opacity(), 0.5);
        // Dimming alone would still let clicks through, so the section has to be disabled as well
        // while the list is open.
        EXPECT_FALSE(section->isEnabled());
        form.setCategoryListOpen(false);
        w.settle();
        EXPECT_EQ(section->opacity(), 1.0);

        // Covers the opening and closing of the answer panel. It is restarted for every scheme, as
        // the constructor empties the list.
        WarningLog warnings;
        w.click(w.find(QStringLiteral("questionAnswer")));
        w.settle();
        ASSERT_TRUE(w.find(QStringLiteral("questionAnswerPanel")));
        EXPECT_TRUE(w.save(name("question-answer-panel")));
        // The editor's own footer has a button of the same name, so the search is confined to the
        // panel. Without that it could press the editor's Cancel.
        w.click(w.find(QStringLiteral("formFooterCancel"), w.find(QStringLiteral("questionAnswerPanel"))));
        // The panel may need a moment to leave, so its absence is waited for before the card is
        // looked at.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.find(QStringLiteral("questionAnswerPanel")); }));
        w.settle();
        EXPECT_TRUE(w.find(QStringLiteral("questionCard"))) << "the card stays";
        EXPECT_TRUE(WarningLog::lines.isEmpty()) << WarningLog::lines.join(QLatin1Char('\n')).toStdString();
    }
    Environment::get().theme.setPreference(QStringLiteral("light"));
}

// An investment has a layout of its own, so the card's place among its parts is checked here by
// position.
TEST(EditTransactionView, AnInvestmentsQuestionCardSitsBetweenItsInfoAndItsAction)
{
    Household f;
    // Adds the brokerage account that the investment belongs to. The new list replaces the
    // household's first one.
    f.s.h.send("accounts:getAccounts", std::vector<records::BudgetAccount>{account("chk", "Everyday Checking"),
                                                                           account("brk", "Brokerage", "Investment")});
    f.s.pump();
    Questions q(f);
    records::BudgetTransaction held = investment();
    held.id = "t_held";
    EditTransactionForm form(f.s.h.facade.get(), held, kToday);
    testing::PanelWindowScene w("EditTransactionStack", &form, QSize(1440, 900), 504, "Edit Transaction", &q.questions);
    household::questions::testing::QuestionJson question;
    question.transactionId = "t_held";
    f.s.send(household::questions::testing::kForTransaction, question.json(), "t_held");
    w.settle();
    QQuickItem *info = w.find(QStringLiteral("editTransactionInvestmentSubtitle"));
    QQuickItem *card = w.find(QStringLiteral("questionCard"));
    QQuickItem *action = w.find(QStringLiteral("editTransactionCountInBudget"));
    ASSERT_TRUE(info);
    ASSERT_TRUE(card);
    ASSERT_TRUE(action);
    // The items have different parents, so their y values can be compared only after being mapped
    // into the window's content.
    const auto top = [&w](QQuickItem *item) { return item->mapToItem(w.window.contentItem(), QPointF()).y(); };
    // The smaller y lies higher: subtitle, then card, then action.
    EXPECT_LT(top(info), top(card));
    EXPECT_LT(top(card), top(action));
    EXPECT_TRUE(w.save(QStringLiteral("edit-transaction-investment-question-light.png")));
}

TEST(EditTransactionView, AClosedEditorStopsFollowingTheQuestionQuietly)
{
    Household f;
    Questions q(f);
    // Lives outside the inner block and so outlasts the window. The subscription has to end with
    // the view although the form is still there.
    EditTransactionForm form(f.s.h.facade.get(), regular(), kToday);
    // Started before the window and read after it is gone, so the warnings from taking the view
    // down are caught.
    WarningLog warnings;
    {
        testing::FormScene w("EditTransactionView", &form, QSize(504, 1100), &q.questions);
        // Proves that the query is live while the view is shown; without this the check after the
        // block would pass for a view that had not subscribed in the first place.
        ASSERT_TRUE(f.s.h.live(household::questions::testing::kForTransaction));
        f.s.send(household::questions::testing::kForTransaction, household::questions::testing::QuestionJson{}.json());
        w.settle();
        w.click(w.find(QStringLiteral("questionAnswer")));
        w.settle();
        // The open panel makes this the harder way to close, with the panel and the card both
        // going while still bound to the question.
        ASSERT_TRUE(w.find(QStringLiteral("questionAnswerPanel"))) << "the editor closes with a panel open";
    }
    // Checked straight after the block, with no waiting, so the subscription has to be dropped as
    // the view is destroyed.
    EXPECT_FALSE(f.s.h.live(household::questions::testing::kForTransaction)) << "the subscription ends with the view";
    EXPECT_TRUE(WarningLog::lines.isEmpty()) << WarningLog::lines.join(QLatin1Char('\n')).toStdString();
}

TEST(TransactionFormsFeature, RegistersAnEditorPanelThatLoads)
{
    shell::FeatureRegistry registry;
    registerTransactionForms(registry);
    // Compiles the editor's panel without creating it, so none of the properties it takes from its
    // host have to be supplied.
    QQmlComponent panel(Environment::get().engine, registry.provided().get<TransactionPanels>()->editTransaction->panel);
    EXPECT_TRUE(panel.isReady()) << panel.errorString().toStdString();
}

} // namespace
} // namespace fenlark::transactionforms
