#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace fenlark::shell {
namespace {

// A feature as small as can be: one store, one panel, one quick-add entry that opens that
// panel on the store, and the links under "/debt" that carry a plan id.
void registerFake(FeatureRegistry &registry)
{
    PageStoreDescriptor store;
    store.key = PageStoreKey::DebtPlan;
    store.name = QStringLiteral("fakePlan");
    store.create = [](backend::FenlarkBackend *) { return std::make_unique<QObject>(); };
    registry.addPageStore(std::move(store));
    registry.addRoutePanel(SlideOverRoute::Kind::DebtPlanSettings, QUrl(QStringLiteral("qrc:/fake/PlanPanel.qml")));
    registry.addPage(QStringLiteral("debt"), QUrl(QStringLiteral("qrc:/fake/PlanPage.qml")));
    registry.addPageStart(QStringLiteral("debt"), [](SessionPageStores &stores) {
        if (QObject *plan = stores.store(PageStoreKey::DebtPlan))
            plan->setProperty("started", plan->property("started").toInt() + 1);
    });
    registry.addQuickAdd({QStringLiteral("plan"), QStringLiteral("Plan"), QStringLiteral("map"), 1, [](AuthenticatedShell &shell) {
                              shell.slideOver()->present(SlideOverRoute::withStore(
                                  SlideOverRoute::Kind::DebtPlanSettings, shell.stores()->store(PageStoreKey::DebtPlan),
                                  std::nullopt));
                          }});
    registry.addLinkRoute(QStringLiteral("/debt"), [](const navigation::LinkPath &link) -> std::optional<navigation::PendingLink> {
        const auto plan = link.value(u"plan");
        if (!plan)
            return std::nullopt;
        return navigation::PendingLink{QStringLiteral("debt"), {{QStringLiteral("plan"), *plan}}};
    });
}

TEST(FeatureRegistryTest, TheShellUsesWhatAFeatureRegistered)
{
    FeatureRegistry registry;
    registerFake(registry);
    AuthenticatedShell::Dependencies d;
    d.features = &registry;
    AuthenticatedShell shell(std::move(d));

    QObject *store = shell.stores()->storeNamed(QStringLiteral("fakePlan"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store, shell.stores()->store(PageStoreKey::DebtPlan));
    EXPECT_EQ(shell.pageUrl(QStringLiteral("debt")), QStringLiteral("qrc:/fake/PlanPage.qml"));
    EXPECT_EQ(shell.pageUrl(QStringLiteral("savings")), QString());
    // The page's start runs on this window's stores; a destination without one starts nothing.
    shell.startPage(QStringLiteral("debt"));
    shell.startPage(QStringLiteral("savings"));
    EXPECT_EQ(store->property("started").toInt(), 1);
    EXPECT_EQ(shell.panelUrls(), (QVariantMap{{QStringLiteral("debtPlanSettings"), QStringLiteral("qrc:/fake/PlanPanel.qml")}}));

    // The entry takes its place among the window's own, by its order.
    QStringList actions;
    for (const QVariant &item : shell.quickAddItems())
        actions << item.toMap().value(QStringLiteral("action")).toString();
    EXPECT_EQ(actions, (QStringList{"transaction", "account", "plan", "category"}));
    shell.quickAddNamed(QStringLiteral("plan"));
    ASSERT_TRUE(shell.slideOver()->route());
    EXPECT_EQ(shell.slideOver()->route()->kind, SlideOverRoute::Kind::DebtPlanSettings);
    EXPECT_EQ(shell.slideOver()->route()->store, store);

    // The feature's route reads its links first; the section's own prefix takes the rest.
    shell.navigator()->open(QStringLiteral("/debt?plan=p1"));
    EXPECT_TRUE(shell.selection().is(navigation::AuthenticatedSection::Debt));
    ASSERT_TRUE(shell.navigator()->pendingLink());
    EXPECT_EQ(shell.navigator()->pendingLink()->values.value(QStringLiteral("plan")), QStringLiteral("p1"));
    shell.navigator()->open(QStringLiteral("/debt"));
    ASSERT_TRUE(shell.navigator()->pendingLink());
    EXPECT_TRUE(shell.navigator()->pendingLink()->values.isEmpty());
}

TEST(FeatureRegistryTest, AShellWithoutFeaturesHasOnlyItsOwnEntries)
{
    AuthenticatedShell shell;
    EXPECT_EQ(shell.quickAddItems().size(), 3);
    EXPECT_EQ(shell.stores()->storeNamed(QStringLiteral("fakePlan")), nullptr);
    shell.quickAddNamed(QStringLiteral("plan"));
    EXPECT_FALSE(shell.slideOver()->route());
}

// The page a launch loads ahead is the one the shell restores: the kept selection's, else the
// dashboard's; none when that page is not registered.
TEST(FeatureRegistryTest, TheOpeningPageIsTheRestoredSelections)
{
    FeatureRegistry registry;
    registerFake(registry);
    registry.addPage(QStringLiteral("dashboard"), QUrl(QStringLiteral("qrc:/fake/DashboardPage.qml")));
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("shell.ini")), QSettings::IniFormat};
    const struct
    {
        const char *stored; // null: nothing kept
        const char *page;
    } rows[] = {{nullptr, "qrc:/fake/DashboardPage.qml"},
                {"debt", "qrc:/fake/PlanPage.qml"},
                {"somewhere", "qrc:/fake/DashboardPage.qml"},
                {"settings", ""}};
    for (const auto &r : rows) {
        if (r.stored)
            settings.setValue(QStringLiteral("mac.selection"), QString::fromLatin1(r.stored));
        else
            settings.remove(QStringLiteral("mac.selection"));
        EXPECT_EQ(AuthenticatedShell::openingPageView(settings, registry).toString().toStdString(), r.page)
            << (r.stored ? r.stored : "nothing kept");
    }
}

} // namespace
} // namespace fenlark::shell
