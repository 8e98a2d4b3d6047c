// The recorded-values views drawn in a window at the side panel's width over a values store on a
// fake backend: the panel's section, the detail screen's card and the record form, light and
// dark, with no QML warning. The PNGs stay in the build folder to be looked at.
#include "support/ViewWarnings.h"
#include "AccountValuesFixture.h"

#include "features/accounts/values/page/AccountValueCardModel.h"
#include "features/accounts/values/page/AccountValueSectionModel.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace fenlark::accounts::testing::values {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Runs the recorded-values views against a store the test feeds, then looks up items by name,
// saves a picture and checks the collected warnings. For the lists, a table of scenes goes through
// one routine: feed the store, build the model, open the window, act on the model, settle, look,
// save. The form test presses the real footer button and answers the write it causes. The theme
// belongs to an environment shared by the tests, so both set it back to light when they finish.
const QSize kPanel(520, 760);

// The view inside the side panel's insets, on its background.
QByteArray hosted(const char *view, const char *modelType)
{
    // Builds the QML source as text. The model is reached through the host's id, because inside
    // the view a bare "model" would mean the view's own property and bind it to itself. A host 520
    // wide leaves the view 480.
    return QByteArray("import QtQuick\nimport Fenlark.Ui\nimport Fenlark.Accounts\n"
                      "Rectangle {\n  id: host\n  required property ")
           + modelType + " model\n  color: Theme.panelBackground\n  " + view
           + " {\n    x: 20; y: 20; width: host.width - 40\n    model: host.model\n  }\n}\n";
}

std::vector<records::AccountValueEntry> mixedValues()
{
    // Eight values, v8 on 2025-03-08 down to v1, picked to vary the change lines: 318500 twice is
    // no change, 305250.75 after 309000 is a fall with cents, and the others are rises.
    auto values = AccountValuesFixture::valuesOf({318500, 318500, 312000, 305250.75, 309000, 301000, 298000, 290000});
    // Index 2 is v6, the single bank value among manual ones.
    values[2].source = "bank";
    return values;
}

// One state to draw. An empty feed leaves the list query unanswered, which is how the loading
// scenes come about, while sending an empty list is an answer and gives the empty state.
struct Scene
{
    // Part of the picture's file name, so two scenes of one kind must not share it or the later
    // would overwrite the earlier.
    const char *name;
    records::BudgetAccount account;
    std::function<void(AccountValuesFixture &)> feed;
    // Run on the model once it is drawn, before the render.
    std::function<void(AccountValuesFixture &, AccountValueListBase &)> act;
    const char *expected; // the name of an item that must show
};

void renderLists(const char *kind, const std::vector<Scene> &scenes)
{
    auto &environment = QuickViewEnvironment::get();
    // Compared as strings, since == on two char pointers would compare addresses. Any kind other
    // than "card" draws the section.
    const bool isCard = QLatin1String(kind) == QLatin1String("card");
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(kind) + "-" + scene.name + "-" + theme);
            environment.theme.setPreference(QString::fromLatin1(theme));
            // A new fixture for each theme, so a deletion or failure acted out in light can't
            // carry over into dark.
            AccountValuesFixture d;
            if (scene.feed)
                scene.feed(d);
            // Declared after the fixture and before the window, so the window goes first, then the
            // model, then the store the model points to.
            std::unique_ptr<AccountValueListBase> model;
            if (isCard)
                model = std::make_unique<AccountValueCardModel>(&d.store, scene.account);
            else
                model = std::make_unique<AccountValueSectionModel>(&d.store, scene.account);
            const QByteArray qml = isCard ? hosted("AccountValueHistoryCard", "AccountValueCardModel")
                                          : hosted("AccountValueHistorySection", "AccountValueSectionModel");
            QuickViewWindow view(qml, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}, kPanel,
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            // Runs with the window already open, so the view has to follow the model's change
            // rather than start out in it.
            if (scene.act)
                scene.act(d, *model);
            QuickViewWindow::settle();
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.expected))) << scene.expected;
            const QString stem = QStringLiteral("values-%1-%2-%3.png")
                                     .arg(QString::fromLatin1(kind), QString::fromLatin1(scene.name), QString::fromLatin1(theme));
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
        }
    }
}

TEST(AccountValueViews, RenderQuietly)
{
    // Set up before the first window, so warnings raised while a view loads are collected too.
    const fenlark::testing::ViewWarnings warnings;
    using F = AccountValuesFixture;
    // The list is captured by value because the returned function outlives this call and runs
    // twice, once per theme.
    const auto send = [](std::vector<records::AccountValueEntry> values) {
        return [values](F &d) { d.send(values); };
    };
    auto linked = mixedValues();
    for (auto &v : linked)
        v.source = "bank";
    // Indexes 5 and 6 are v3 and v2, giving the linked account the older manual values its note
    // speaks of.
    linked[5].source = "manual";
    linked[6].source = "manual";
    auto nine = mixedValues();
    // The ninth value is the oldest, so adding it at the end keeps the list newest first.
    nine.push_back({"v0", "2025-02-28", 280000, "manual"});

    // A single asset value still expects its delete button, because the rule disables it there and
    // doesn't hide it. The confirm scene asks to delete v8 and leaves the question open, so
    // nothing is sent.
    renderLists("section", {
        {"asset", F::account("Asset"), send(mixedValues()), {}, "account-values-show-all"},
        {"asset-expanded", F::account("Asset"), send(mixedValues()), [](F &, AccountValueListBase &m) { m.toggleShowsAll(); },
         "account-value-row"},
        {"asset-single", F::account("Asset"), send(F::valuesOf({250000})), {}, "value-delete"},
        {"investment-empty", F::account("Investment"), send({}), {}, "account-values-empty"},
        {"linked", F::account("Investment", "plaid"), send(linked), {}, "account-values-note"},
        {"loading", F::account("Investment"), {}, {}, "account-values-loading"},
        {"confirm", F::account("Asset"), send(mixedValues()), [](F &, AccountValueListBase &m) { m.requestDeletion("v8"); },
         "account-values-list"},
    });
    // In the failed scene the store's retry waits on fake timers that nobody fires, so the retry
    // item stays put to be drawn.
    renderLists("card", {
        {"asset", F::account("Asset"), send(nine), {}, "value-card-show-all"},
        {"linked", F::account("Investment", "plaid"), send(linked), {}, "value-card-list"},
        {"failed", F::account("Investment"), [](F &d) { d.failList(); }, {}, "value-card-retry"},
        {"empty", F::account("Asset"), send({}), {}, "value-card-empty"},
        {"loading", F::account("Investment"), {}, {}, "value-card-loading"},
        {"delete-failed", F::account("Investment"),
         [](F &d) { d.send(F::valuesOf({1200, 1100})); },
         [](F &d, AccountValueListBase &m) {
             // Two amounts make v2 the newest. The deletion must be confirmed first, as the
             // refusal below needs a sent write to answer.
             m.confirmDeletion("v2");
             d.answer("accountValues:deleteAccountValue", std::string("Values from a closed month stay."));
         },
         "value-card-delete-error"},
    });
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(AccountValueViews, TheFormShowsItsErrorAndStaysOpen)
{
    const fenlark::testing::ViewWarnings warnings;
    auto &environment = QuickViewEnvironment::get();
    for (const bool withStore : {true, false}) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(withStore ? "store" : "none") + "-" + theme);
            environment.theme.setPreference(QString::fromLatin1(theme));
            AccountValuesFixture d;
            d.send(AccountValuesFixture::valuesOf({318500, 312000}));
            // The clock is fixed at Mar 15, a day without a value, so the form doesn't open on a
            // replacement. A null store stands for the unconfigured case.
            UpdateAccountValueForm form(withStore ? &d.store : nullptr, AccountValuesFixture::account("Asset", nullptr, 315000),
                                        [] { return QDate(2025, 3, 15); });
            int dismissals = 0;
            QObject::connect(&form, &UpdateAccountValueForm::dismissed, [&] { ++dismissals; });
            QuickViewWindow view("import Fenlark.Accounts\nUpdateAccountValueView {}\n",
                                 {{QStringLiteral("form"), QVariant::fromValue<QObject *>(&form)}}, kPanel,
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QQuickItem *amount = view.find(QStringLiteral("amountInput"));
            ASSERT_TRUE(amount);
            EXPECT_EQ(amount->hasActiveFocus(), !withStore) << "the amount takes the focus only when no value is recorded";
            // Mar 2 is v2's day, which brings up the replace notice. It is set after the focus
            // check so it can't disturb it.
            if (withStore)
                form.setDate("2025-03-02");
            view.click(view.find(QStringLiteral("formFooterPrimary")));
            QuickViewWindow::settle();
            // Only the form with a store has a write to refuse. The other fails by itself on the
            // click.
            if (withStore) {
                EXPECT_TRUE(view.find(QStringLiteral("value-replaces")));
                d.answer("accountValues:recordAccountValue", std::string("This account is read-only."));
            }
            QuickViewWindow::settle();
            EXPECT_TRUE(view.find(QStringLiteral("value-error")));
            EXPECT_EQ(dismissals, 0);
            EXPECT_TRUE(view.find(QStringLiteral("update-account-value"))) << "the form stays";
            const QString stem = QStringLiteral("values-form-%1-%2.png")
                                     .arg(QLatin1String(withStore ? "refused" : "unconfigured"), QLatin1String(theme));
            EXPECT_TRUE(view.save(stem)) << stem.toStdString();
        }
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::testing::values
