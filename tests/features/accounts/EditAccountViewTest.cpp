// The account edit form drawn in a window at the side panel's width over the facade on a fake
// client, light and dark: a manual checking account with its type list and a failed save, a loan
// whose importer shows the backend's line error, a linked investment, an asset with its kinds,
// and a card with the institution chooser open. No QML warning; the PNGs stay in the build
// folder to be looked at.
#include "../../backend/facade/FacadeHarness.h"
#include "AccountsFixtures.h"
#include "support/ViewWarnings.h"

#include "features/accounts/edit/page/BalanceHistoryImporter.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fenlark::accounts {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using realtime::ClientError;

// Both sizes are fixed: a form taller than 1000 runs past the window, which is why the loop below
// scrolls before it saves a picture.
const QSize kPanel(520, 1000);

// Builds the account that the scenes start from, always with id "a" and an opening balance of
// 1520.75 dated 2026-01-05. A scene needing other fields, such as a credit limit or an empty
// issuer, changes its own copy afterwards. What is owed is passed as a negative `current`, as in
// -182400.5 for the loan.
records::BudgetAccount stored(const char *type, double current, const char *provider = nullptr)
{
    // The null test has to come before the string is built, because making a std::string from a
    // null pointer is undefined. Leaving out `provider` thus gives nullopt, and "plaid" gives a
    // filled optional.
    records::BudgetAccount a = testing::account("a", type, current, provider ? std::optional<std::string>(provider) : std::nullopt);
    a.name = "Everyday Checking";
    a.issuer = "Chase";
    a.openingBalance = 1520.75;
    a.openingBalanceDate = "2026-01-05";
    return a;
}

TEST(EditAccountView, RendersQuietly)
{
    // Declared ahead of the first window and read after the last one, so a single check at the end
    // covers the twelve renders: six scenes in two themes.
    const fenlark::testing::ViewWarnings warnings;
    using Act = std::function<void(backend::testing::FacadeHarness &, EditAccountForm &)>;
    auto loan = stored("Loan", -182400.5);
    loan.loanBalanceAsOf = "2026-01-31";
    auto asset = stored("Asset", 420000);
    asset.subtype = "home";
    auto card = stored("Credit Card", -320, nullptr);
    card.issuer = "";
    card.creditLimit = 5000;
    // `expected` is used twice: as the item to scroll into sight and as the item that must exist.
    // `act` may be left empty, as in the linked investment scene, which is drawn just as it opens.
    struct Scene
    {
        const char *name;
        records::BudgetAccount account;
        Act act;
        const char *expected;
    };
    const Scene scenes[] = {
        {"checking-failed", stored("Checking", 1800),
         [](backend::testing::FacadeHarness &h, EditAccountForm &f) {
             // The type list is opened first and the save fails after it, so the picture holds
             // both the open list and the error.
             f.toggleExpanded(EditAccountForm::Expanded::Type);
             f.save();
             // The call can be failed only once `save` has made it, and `deliver` comes last so
             // the answer is in place when it runs. The inner escaped quotes are part of the error
             // text handed to the form.
             h.call("accounts:updateAccount")->fail(ClientError::functionError("refused", "\"That account is closed.\""));
             h.deliver();
         },
         "edit-account-error"},
        {"loan-import-error", loan,
         [](backend::testing::FacadeHarness &h, EditAccountForm &f) {
             BalanceHistoryImporter &importer = *f.importer();
             importer.setExpanded(true);
             // Two rows, the second with a day February doesn't have. The error shown comes from
             // the scripted answer below and not from these rows, so its line number doesn't
             // follow from this text.
             importer.setCsv(QStringLiteral("2026-01-31,182000\n2026-02-30,181500"));
             importer.startImport();
             h.call("loanBalances:importHistory")->fail(ClientError::functionError("refused", "\"Line 4: 2026-02-30 is not a date\""));
             h.deliver();
         },
         "balance-history-message"},
        {"investment-linked", stored("Investment", 52000, "plaid"), {}, "balance-history-import"},
        {"asset-kinds", asset, [](backend::testing::FacadeHarness &, EditAccountForm &f) { f.toggleExpanded(EditAccountForm::Expanded::AssetKind); },
         "edit-account-asset-note"},
        {"card-institutions", card,
         [](backend::testing::FacadeHarness &, EditAccountForm &f) { f.toggleExpanded(EditAccountForm::Expanded::Institution); },
         "edit-account-issuer"},
        {"checking-date", stored("Checking", 1800),
         [](backend::testing::FacadeHarness &, EditAccountForm &f) { f.toggleExpanded(EditAccountForm::Expanded::Date); },
         "edit-account-clear-date"},
    };
    // Each pass makes its own harness, form and window, so an open list or a failed save can't
    // carry over to the next picture. They are destroyed in reverse order: the window goes before
    // the form it shows, and the form before the facade it calls.
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            // Set before the window exists, so the view is created under the theme being drawn.
            // The theme object is shared through the environment and outlives this pass.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            backend::testing::FacadeHarness h;
            h.facade->setConnectionState(records::BackendConnectionState::connected());
            // Today is pinned to 2026-02-10, so what the form derives from the date doesn't change
            // with the day the test runs.
            EditAccountForm form(EditAccountCalls::over(h.facade.get()), scene.account, [] { return QDate(2026, 2, 10); });
            // The view gets a bare pointer to a form on the stack, so `form` must stay declared
            // above `view`.
            QuickViewWindow view("import QtQuick\nimport Fenlark.Accounts\nEditAccountView {\n  catalog: null\n}\n",
                                 {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)}}, kPanel,
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            // Calling an empty std::function throws, hence the test for scenes without an act.
            if (scene.act)
                scene.act(h, form);
            // The act's changes have to reach the items before their positions are measured below.
            QuickViewWindow::settle();
            // The form is scrolled to what the scene shows.
            if (QQuickItem *target = view.find(QString::fromLatin1(scene.expected)); target && view.find(QStringLiteral("edit-account-scroller"))) {
                QQuickItem *scroller = view.find(QStringLiteral("edit-account-scroller"));
                // The target's lower edge in the scrolled content's coordinates, which doesn't
                // depend on the current scroll position.
                const qreal bottom = target->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF(0, target->height())).y();
                // Puts the target's lower edge at the bottom of the viewport, kept within the
                // scrollable range. With a viewport of 900, content of 1500 and an edge at 1200,
                // contentY becomes min(300, 600) = 300. An edge at 500 gives -400, which is raised
                // to 0, as is the negative range of content shorter than the viewport.
                scroller->setProperty("contentY", std::max<qreal>(0, std::min(bottom - scroller->height(),
                                                                               scroller->property("contentHeight").toReal() - scroller->height())));
                QuickViewWindow::settle();
            }
            // Kept outside the scrolling branch, so a missing item fails the test instead of just
            // skipping the scroll.
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.expected))) << scene.expected;
            // Scene and theme together make the name unique, as in
            // edit-account-checking-failed-dark.png, so no render overwrites another.
            const QString stem = QStringLiteral("edit-account-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
        }
    }
    // Puts the shared theme back to light for tests that run later in the same process. The checks
    // above are EXPECTs, which don't end the test, so a failed one still lets this line run.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts
