// The add-account sheet drawn at the side panel's width at the right of a window, 1440×900 and
// 960×640, light and dark, over services in memory: the chooser (as it opens, after an
// unsupported bank's exit, read-only, after a refused token), the manual form for each type
// (the card with its institutions, the loan with its types, the asset with its purchase), and
// the duplicate prompt. No QML warning; the PNGs stay in the build folder to be looked at.
#include "FakeAddAccountServices.h"
#include "support/ViewWarnings.h"

#include "features/accounts/add/page/AddAccountModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fenlark::accounts::add_account_views {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Row = ManualAccountForm::Expanded;

// The sheet is anchored to the right at a fixed 520, so only its height follows the window. The
// hairline sits just left of it: at 1440 wide it covers x 919 to 920, at 960 wide 439 to 440.
// Those numbers repeat the sheet's width, so both places change together. The model is a required
// property, so a window over this scene has to pass one in when the root is created.
const QByteArray kScene = R"(import QtQuick
import Fenlark.Ui
import Fenlark.Accounts
Item {
    id: scene
    required property AddAccountModel model
    Rectangle { anchors.fill: parent; color: Theme.pageBackground }
    AddAccountView {
        anchors.right: parent.right
        width: 520
        height: parent.height
        model: scene.model
        catalog: null
        animates: false
    }
    Rectangle { anchors.right: parent.right; anchors.rightMargin: 520; width: 1; height: parent.height; color: Theme.hairline }
}
)";

// An exit whose error carries the code for an unsupported institution, together with the bank's
// name. Both tests that hand it to handleLinkExit() then expect the notice's button to the manual
// step.
bankconnections::PlaidLinkExitDetails unsupported()
{
    bankconnections::PlaidLinkExitDetails details;
    details.input.error = bankconnections::PlaidLinkExitError{std::string("INSTITUTION_ERROR"), std::string("INSTITUTION_NOT_SUPPORTED"),
                                                               std::nullopt};
    details.input.institutionName = records::Text("First Platypus Bank");
    return details;
}

// Moves to the manual step first, then sets name, type and amount. Callers set what belongs to one
// type, such as a loan type or an asset kind, after this returns, when the form already has its
// type. The name is read as UTF-8, the type as Latin-1.
void manual(AddAccountModel &m, const char *type, const char *name, double amount)
{
    m.showManualStep();
    m.form()->setName(QString::fromUtf8(name));
    m.form()->chooseType(QString::fromLatin1(type));
    m.form()->setAmount(amount);
}

// Draws 15 scenes in two sizes and two themes, 60 pictures in all. A scene passes when its window
// can find one named item and the picture is saved; how it looks is left to the eye.
TEST(AddAccountView, RendersQuietly)
{
    // Made before the first window and read once after the last, so it spans the whole loop. The
    // final check stands outside the scoped traces, so a failure there names no scene by itself.
    const fenlark::testing::ViewWarnings warnings;
    using Act = std::function<void(testing::FakeAddAccountServices &, AddAccountModel &)>;
    // One picture's recipe. An empty act leaves the model as it opens.
    struct Scene
    {
        const char *name;
        Act act;
        const char *expected; // an item the scene shows
        // The item to bring into view before the picture is taken. Null leaves the scroll position
        // alone, which the chooser scenes need, as they name no item inside the manual scroller.
        const char *scrollTo = nullptr;
    };
    // Each act runs on a window that already shows the model, so the view has to follow the
    // changes rather than start from them. A fake call left unanswered holds a state in between:
    // "chooser-starting" asks for a token and never gets one.
    const Scene scenes[] = {
        {"chooser", {}, "add-account-link-bank"},
        {"chooser-exit",
         [](testing::FakeAddAccountServices &s, AddAccountModel &m) {
             // Starting the link is what puts a call into tokenCalls. The next line takes back(),
             // which is undefined on an empty list, so the order matters here and in the other
             // scenes that answer a call.
             m.startBankLink();
             s.tokenCalls.back()(std::string("link-sandbox"));
             m.handleLinkExit(unsupported());
         },
         "add-account-exit-manual"},
        {"chooser-read-only", [](testing::FakeAddAccountServices &, AddAccountModel &m) { m.setReadOnly(true); }, "add-account-manual"},
        {"chooser-error",
         [](testing::FakeAddAccountServices &s, AddAccountModel &m) {
             m.startBankLink();
             // An empty optional is the refusal, where the scene above answers with a token
             // string.
             s.tokenCalls.back()(std::nullopt);
         },
         "add-account-chooser-error"},
        {"chooser-starting", [](testing::FakeAddAccountServices &, AddAccountModel &m) { m.startBankLink(); }, "add-account-link-bank"},
        {"manual-checking",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             manual(m, "checking", "Joint Checking", 2450.5);
             m.form()->toggleExpanded(Row::Type);
         },
         "add-account-type-list"},
        {"manual-savings",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             manual(m, "savings", "Rainy Day", 12800);
             m.form()->toggleExpanded(Row::Date);
         },
         "add-account-date-picker"},
        {"manual-credit-card",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             manual(m, "creditCard", "Travel Card", 320);
             m.form()->setIssuer(QStringLiteral("Navy Federal"));
             m.form()->setLast4(QStringLiteral("4821"));
             // The last two strings of a scene have different jobs: the issuer field is what must
             // be found, the card note is what the form is scrolled to.
             m.form()->toggleExpanded(Row::Institution);
         },
         "add-account-issuer", "add-account-card-note"},
        {"manual-investment", [](testing::FakeAddAccountServices &, AddAccountModel &m) { manual(m, "investment", "Brokerage", 52000); },
         "add-account-tracking"},
        {"manual-loan",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             manual(m, "loan", "Mortgage", 182400);
             m.form()->setIssuer(QStringLiteral("Wells Fargo"));
             m.form()->chooseLoanType(QStringLiteral("mortgage"));
             m.form()->toggleExpanded(Row::Subtype);
         },
         "add-account-loan-types", "add-account-visibility"},
        {"manual-asset",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             manual(m, "asset", "Family Car", 15000);
             // The kind is chosen by index here, unlike the loan type, which is chosen by its
             // string.
             m.form()->chooseAssetKind(1);
             m.form()->toggleOwnedSince();
             // The scene scrolls to the asset error, and a scroll target that can't be found fails
             // the test. So this scene requires that item as well as the open picker.
             m.form()->setVisibility(QStringLiteral("private"));
         },
         "add-account-owned-since-picker", "add-account-asset-error"},
        {"manual-asset-negative",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) { manual(m, "asset", "Lake House", -1); }, "add-account-asset-error",
         "add-account-visibility"},
        {"manual-asset-private",
         [](testing::FakeAddAccountServices &, AddAccountModel &m) {
             // A counterpart to the scene before it: the same asset with an amount of -1 expects
             // the error item, with 420000 it expects the hint.
             manual(m, "asset", "Lake House", 420000);
             m.form()->setVisibility(QStringLiteral("private"));
         },
         "add-account-asset-hint", "add-account-visibility"},
        {"manual-other-failed",
         [](testing::FakeAddAccountServices &s, AddAccountModel &m) {
             manual(m, "other", "Coin Jar", 40);
             // submit() leaves the write that the next line answers. A text passed to done() is a
             // failure, so the step stays and shows its error item, which is also scrolled into
             // the picture.
             m.submit();
             s.writes.back().done(QStringLiteral("We couldn't add this account. Please try again."));
         },
         "add-account-manual-error", "add-account-manual-error"},
        {"duplicate",
         [](testing::FakeAddAccountServices &s, AddAccountModel &m) {
             m.startBankLink();
             s.tokenCalls.back()(std::string("link-sandbox"));
             m.handleLinkSuccess({"public-sandbox", std::string("ins_1"), std::string("Chase")});
             // The sign-in itself succeeded; it is the exchange's answer that raises the prompt,
             // with its first field empty and the bank's name in the second.
             s.exchanges.back().done({std::nullopt, std::string("Chase")});
         },
         "add-account-duplicate-host"},
    };
    for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
        for (const Scene &scene : scenes) {
            for (const char *theme : {"light", "dark"}) {
                SCOPED_TRACE(std::string(scene.name) + "-" + theme + "-" + std::to_string(size.width()));
                // Set before the window is made, so a scene is built in its theme from the start.
                // The environment is shared, so the choice outlasts this pass.
                QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                // Services, model and view are declared in this order because each uses the one
                // before it. They are destroyed in reverse, so the window goes while the model it
                // points to is still alive.
                testing::FakeAddAccountServices services;
                // A fixed day keeps the date pickers the same whenever the test is run.
                AddAccountModel model(services, [] { return QDate(2026, 2, 10); });
                QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, size,
                                     QStringLiteral(ACCOUNTS_RENDER_DIR));
                // Calling an empty std::function throws, and the plain chooser scene has one.
                if (scene.act)
                    scene.act(services, model);
                // The view has to take in the act's changes before items are looked up and
                // measured below.
                QuickViewWindow::settle();
                if (scene.scrollTo) {
                    QQuickItem *target = view.find(QString::fromLatin1(scene.scrollTo));
                    QQuickItem *scroller = view.find(QStringLiteral("add-account-manual-scroller"));
                    // Stops the test here, since the lines below dereference both pointers.
                    ASSERT_TRUE(target && scroller) << scene.scrollTo;
                    // The target's lower edge in the content's own coordinates, which don't depend
                    // on how far the form is scrolled now.
                    const qreal bottom =
                        target->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF(0, target->height())).y();
                    // The furthest the content can scroll before empty space shows below it. It is
                    // negative when the content is shorter than the scroller.
                    const qreal most = scroller->property("contentHeight").toReal() - scroller->height();
                    // Puts the target's lower edge 18 above the scroller's, within the scroll
                    // range. With a scroller 500 high and content of 900, an edge at 700 gives 700
                    // + 18 - 500 = 218; an edge at 895 gives 413, held to 400. Content of 450
                    // gives a limit of -50, which the outer max lifts to 0.
                    scroller->setProperty("contentY", std::max<qreal>(0, std::min(bottom + 18 - scroller->height(), most)));
                    QuickViewWindow::settle();
                }
                // A missing item doesn't stop the pass, so the picture is still saved and can show
                // what was drawn instead.
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.expected))) << scene.expected;
                // Gives names such as add-account-chooser-light-1440x900.png. Scene, theme and
                // size are all part of the name, so no picture overwrites another of the same run.
                const QString stem = QStringLiteral("add-account-%1-%2-%3x%4.png")
                                         .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(view.save(stem)) << stem.toStdString();
            }
        }
    }
    // The loop ends on dark, and tests that run later in the same process share this environment.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The chooser's controls drive the model: the read-only household's bank card takes no click,
// the manual card opens the manual step, and an unsupported bank's notice leads there too.
TEST(AddAccountView, TheChoosersCardsAndTheNoticeLeadWhereTheySay)
{
    const fenlark::testing::ViewWarnings warnings;
    // The shared environment picks the scene graph before the first window is made.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    testing::FakeAddAccountServices services;
    AddAccountModel model(services, [] { return QDate(2026, 2, 10); });
    QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(960, 640),
                         QStringLiteral(ACCOUNTS_RENDER_DIR));
    model.setReadOnly(true);
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("add-account-link-bank")));
    // The click went to a card that is on screen, so an empty list shows that it never reached
    // startBankLink().
    EXPECT_TRUE(services.tokenCalls.empty());
    EXPECT_DOUBLE_EQ(view.find(QStringLiteral("add-account-link-bank"))->opacity(), 0.6);
    // Read-only is lifted on the same window, so the card has to come back to life without being
    // built again.
    model.setReadOnly(false);
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("add-account-link-bank")));
    // Exactly one click, one request. It must stop on failure, as the next line calls the last
    // entry.
    ASSERT_EQ(services.tokenCalls.size(), 1u);
    services.tokenCalls.back()(std::string("link-sandbox"));
    model.handleLinkExit(unsupported());
    QuickViewWindow::settle();
    view.click(view.find(QStringLiteral("add-account-exit-manual")));
    QuickViewWindow::settle();
    EXPECT_EQ(model.step(), AddAccountModel::Step::Manual);
    EXPECT_TRUE(view.find(QStringLiteral("add-account-manual-step")));
    EXPECT_FALSE(view.find(QStringLiteral("add-account-exit-notice")));
    // The manual step asks for a name first: typing goes there at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.window));
    // Keyboard focus needs an active window, hence the wait on the line above.
    ASSERT_TRUE(view.find(QStringLiteral("add-account-name")));
    EXPECT_TRUE(view.find(QStringLiteral("add-account-name"))->hasActiveFocus());
    // "Add Account" waits for a name.
    QQuickItem *add = view.find(QStringLiteral("formFooterPrimary"));
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->isEnabled());
    // Neither type nor amount is touched, so a name alone is enough from the state the form opens
    // in. No settle follows: the button has to follow the name at once.
    model.form()->setName(QStringLiteral("Coin Jar"));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The duplicate prompt's buttons: "Connect anyway" exchanges the same sign-in again with the
// flag, "Cancel" leaves it; either way the prompt goes.
TEST(AddAccountView, TheDuplicatePromptConnectsAnywayOrCancels)
{
    const fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // Each button gets services, a model and a window of its own, so the exchange counts start
    // from zero in both passes.
    for (const auto &[button, exchangesAgain] : {std::pair{"confirmAction", true}, std::pair{"confirmCancel", false}}) {
        SCOPED_TRACE(button);
        testing::FakeAddAccountServices services;
        AddAccountModel model(services, [] { return QDate(2026, 2, 10); });
        QuickViewWindow view(kScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, QSize(960, 640),
                             QStringLiteral(ACCOUNTS_RENDER_DIR));
        model.startBankLink();
        services.tokenCalls.back()(std::string("link-sandbox"));
        model.handleLinkSuccess({"public-sandbox", std::string("ins_1"), std::string("Chase")});
        services.exchanges.back().done({std::nullopt, std::string("Chase")});
        QuickViewWindow::settle();
        // Without the prompt there would be no button to click below.
        ASSERT_TRUE(model.hasDuplicatePrompt());
        view.click(view.find(QString::fromLatin1(button)));
        QuickViewWindow::settle();
        EXPECT_FALSE(model.hasDuplicatePrompt());
        // The first exchange counts too: cancelling leaves that one, connecting anyway adds a
        // second. The size is asserted before back() is read.
        ASSERT_EQ(services.exchanges.size(), exchangesAgain ? 2u : 1u);
        if (exchangesAgain) {
            EXPECT_EQ(services.exchanges.back().success.publicToken, "public-sandbox");
            EXPECT_TRUE(services.exchanges.back().allowDuplicateInstitution);
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::add_account_views
