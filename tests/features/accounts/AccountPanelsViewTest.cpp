// The statement card and section and the bank setup panel drawn at the side panel's width, light
// and dark, with no QML warning. The PNGs stay in the build folder to be looked at.
#include "support/ViewWarnings.h"
#include "features/accounts/setup/page/AccountSetupPanelModel.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace fenlark::accounts::testing {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Variant = CardStatementModel::Variant;

// Puts the statement and setup view models into each state the tests name, loads the matching QML
// in a window and checks which named items exist. The fixture functions build plain records that
// reach the models through receive(), while toggle(), togglePicker() and fail() cover the other
// states. A picture is saved before any simulated click, so it shows the state that was prepared.
// The theme belongs to an environment both tests share, so each test puts it back to light at its
// end. Warnings are gathered from before the first window and checked last.
const QSize kPanel(520, 900);

records::BudgetAccount statementCard()
{
    records::BudgetAccount a;
    a.id = "card";
    a.name = "Cashback Card";
    a.type = records::AccountType::CreditCard;
    a.syncProvider = "plaid";
    a.currentBalance = -1240.4;
    // The provider figures repeat those in sampleStatement(), so the account and the statement it
    // receives agree on balance and dates.
    a.providerStatementBalance = 980.25;
    a.providerStatementDate = "2026-11-28";
    a.providerNextPaymentDueDate = "2026-12-23";
    // Stored as milliseconds in a double. The QDateTime is built without a zone, so it means nine
    // o'clock local time on whichever machine runs the test.
    a.providerLiabilitiesSyncedAt = double(QDateTime(QDate(2026, 12, 17), QTime(9, 0)).toMSecsSinceEpoch());
    return a;
}

records::CardStatement sampleStatement()
{
    records::CardStatement s;
    s.statementBalance = 980.25;
    s.statementDate = "2026-11-28";
    s.dueDate = "2026-12-23";
    s.minimumPayment = 35;
    s.postedPayments = 400;
    // Nothing here computes this: it is 980.25 - 400 = 580.25, so a change to the balance or the
    // payments needs a change here too.
    s.estimatedRemaining = 580.25;
    s.explanation = "Payments posted since the statement closed are taken off its balance.";
    s.availability = "estimated";
    s.availabilityMessage = "Your issuer has not reported this statement in full yet.";
    return s;
}

bankconnections::PendingAccountSetup pendingSetup()
{
    using Setup = bankconnections::PendingAccountSetup;
    Setup s;
    s.institutionName = "Northwind Credit Union";
    // The first value of each entry is the id that the accounts below refer to: "card" and "sav"
    // are named there, "chk" is not.
    s.linkableAccounts = {{"card", "Cashback Card", records::AccountType::CreditCard, "Summit Card", "4821", std::nullopt},
                          {"chk", "Everyday Checking", records::AccountType::Checking, "Harbor Bank", "7310", std::nullopt},
                          {"sav", "Rainy Day Savings", records::AccountType::Savings, "Harbor Bank", "0042", std::nullopt}};
    // The three accounts differ on purpose: ext-a has digits and an entry flagged true, ext-b has
    // no digits and an entry flagged false, ext-c has digits and no entry at all.
    s.accounts = {{"ext-a", "Visa Signature", std::nullopt, "4821", records::AccountType::CreditCard, {{"card", true}}},
                  {"ext-b", "Share Savings", std::nullopt, std::nullopt, records::AccountType::Savings, {{"sav", false}}},
                  {"ext-c", "Checking Plus", std::nullopt, "1177", records::AccountType::Checking, {}}};
    return s;
}

// Every state of both statement looks, one under the other.
TEST(AccountPanelsView, RendersTheStatementLooks)
{
    auto &environment = QuickViewEnvironment::get();
    // Must exist before the first window is built, or warnings raised while loading it would be
    // missed by the check at the end.
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        environment.theme.setPreference(QString::fromLatin1(theme));
        // Owns the models, since the list handed to QML holds bare pointers. It is declared before
        // the view, so it is destroyed after it and the bindings never outlive their models.
        std::vector<std::unique_ptr<CardStatementModel>> models;
        QVariantList list;
        for (const Variant variant : {Variant::DetailCard, Variant::PanelSection}) {
            // closed, loading, shown, failed or unavailable
            for (int state = 0; state < 4; ++state) {
                auto model = std::make_unique<CardStatementModel>(variant, nullptr);
                model->setAccount(statementCard());
                // State 0 stays closed. The others open first, so the statement or the failure
                // reaches an open card; state 1 gets no answer and stays loading.
                if (state > 0)
                    model->toggle();
                if (state == 2)
                    model->receive(sampleStatement());
                if (state == 3)
                    model->fail();
                // The pointer has to be taken before the move on the next line, which leaves the
                // unique_ptr empty.
                list.push_back(QVariant::fromValue<QObject *>(model.get()));
                models.push_back(std::move(model));
            }
        }
        // The test "index < 4" relies on the loops above: four states per variant, detail cards
        // first, so 0 to 3 are cards and 4 to 7 are sections. A fifth state would need a new limit
        // here.
        QuickViewWindow view("import QtQuick\nimport Fenlark.Accounts\n"
                             "Flickable { id: root; required property var models; contentHeight: column.height + 32\n"
                             "  Column { id: column; x: 16; y: 16; width: root.width - 32; spacing: 12\n"
                             "    Repeater { model: root.models\n"
                             "      Loader { id: slot; required property var modelData; required property int index; width: column.width\n"
                             "        sourceComponent: slot.index < 4 ? cardView : sectionView\n"
                             "        Component { id: cardView; CardStatementView { model: slot.modelData } }\n"
                             "        Component { id: sectionView; CardStatementSection { model: slot.modelData } } } } } }\n",
                             {{QStringLiteral("models"), list}}, QSize(kPanel.width(), 1400), QStringLiteral(ACCOUNTS_RENDER_DIR));
        QuickViewWindow::settle();
        EXPECT_TRUE(view.find(QStringLiteral("card-statement-view")));
        EXPECT_TRUE(view.find(QStringLiteral("card-statement-section")));
        EXPECT_TRUE(view.find(QStringLiteral("card-statement-notice")));
        EXPECT_TRUE(view.save(QStringLiteral("card-statements-%1.png").arg(QString::fromLatin1(theme))));
        // A click on the first card's header opens it.
        view.click(view.find(QStringLiteral("card-statement-header")));
        // The front model is the detail card in state 0, which was never toggled, so it can be
        // open only because of the click.
        EXPECT_TRUE(models.front()->isOpen());
    }
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(AccountPanelsView, RendersTheSetupPanel)
{
    // The lambdas capture nothing, which lets them convert to plain function pointers. A scene can
    // therefore use just its model argument and free functions such as pendingSetup().
    struct Scene
    {
        const char *name;
        void (*prepare)(AccountSetupPanelModel &model);
    } scenes[] = {
        {"loading", [](AccountSetupPanelModel &) {}},
        {"ready", [](AccountSetupPanelModel &m) { m.receive(pendingSetup()); }},
        {"picking",
         [](AccountSetupPanelModel &m) {
             m.receive(pendingSetup());
             // The accounts go in first, so that ext-b exists when its picker is toggled.
             m.togglePicker(QStringLiteral("ext-b"));
         }},
        {"unavailable", [](AccountSetupPanelModel &m) { m.fail(); }},
    };
    auto &environment = QuickViewEnvironment::get();
    const fenlark::testing::ViewWarnings warnings;
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            environment.theme.setPreference(QString::fromLatin1(theme));
            // A new model for every scene and theme keeps state from carrying over. It is declared
            // before the view and so outlives it.
            AccountSetupPanelModel model(nullptr);
            // Comes before prepare(), because the "loading" scene does nothing more: an item id
            // with no answer is that state.
            model.setItemId(QStringLiteral("item-9"));
            scene.prepare(model);
            QuickViewWindow view("import Fenlark.Accounts\nAccountSetupPanel {}\n",
                                 {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}, kPanel,
                                 QStringLiteral(ACCOUNTS_RENDER_DIR));
            QuickViewWindow::settle();
            ASSERT_TRUE(view.find(QStringLiteral("account-setup-panel")));
            const bool loading = QLatin1String(scene.name) == QLatin1String("loading");
            // Checks both directions: the loading item must be there in the "loading" scene and
            // gone in the other three.
            EXPECT_EQ(view.find(QStringLiteral("account-setup-loading")) != nullptr, loading) << scene.name;
            if (QLatin1String(scene.name) == QLatin1String("picking")) {
                EXPECT_TRUE(view.find(QStringLiteral("account-link-picker-search")));
                EXPECT_TRUE(view.find(QStringLiteral("account-link-option")));
            }
            EXPECT_TRUE(view.save(QStringLiteral("account-setup-%1-%2.png").arg(QString::fromLatin1(scene.name),
                                                                             QString::fromLatin1(theme))));
            if (QLatin1String(scene.name) == QLatin1String("ready")) {
                // A click on a card's trigger opens its list with the search focused.
                view.click(view.find(QStringLiteral("account-link-picker-trigger")));
                QuickViewWindow::settle();
                // The trigger that was clicked belongs to the first account in pendingSetup(),
                // hence ext-a. Comparing with an optional makes "no open card" a plain failure.
                EXPECT_EQ(model.openCard(), std::optional<std::string>("ext-a"));
                QQuickItem *search = view.find(QStringLiteral("account-link-picker-search"));
                ASSERT_TRUE(search);
                // The property is read by name. An unknown name yields an invalid QVariant, which
                // converts to false, so renaming it in QML fails here.
                EXPECT_TRUE(search->property("isFocused").toBool());
            }
        }
    }
    // The environment outlives this test, so a theme left on dark would colour whatever runs next.
    environment.theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::accounts::testing
