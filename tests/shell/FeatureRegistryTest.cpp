/*
 * Registers small made-up features and checks that a shell built on the registry offers exactly
 * what they put in. A registry is filled first and its address handed to the shell through
 * Dependencies; the shell then answers by page, panel, action or link name. Other tests pass
 * services between features through an interface type, whichever side registers first, and follow
 * one such service, the write access, into the shell's read-only state. The last works out the
 * opening page from settings without building a shell.
 */
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/WriteAccess.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace fenlark::shell {
namespace {

// A feature as small as can be: one store, one panel, one quick-add entry that opens that
// panel on the store, and the links under "/debt" that carry a plan id.
struct FakePlan
{
    PageStoreId store;
    RouteKindId settings;
};

FakePlan registerFake(FeatureRegistry &registry)
{
    FakePlan ids;
    PageStoreDescriptor store;
    store.name = QStringLiteral("fakePlan");
    // The session argument is ignored, and a plain QObject is enough: the tests compare its
    // address and count starts in a dynamic property.
    store.create = [](backend::BackendSession *) { return std::make_unique<QObject>(); };
    ids.store = registry.addPageStore(std::move(store));
    ids.settings = registry.addRouteKind({.name = QStringLiteral("debtPlanSettings"),
                                          .idPrefix = QStringLiteral("debtPlanSettings"),
                                          .title = QStringLiteral("Plan Settings"),
                                          .panel = QUrl(QStringLiteral("qrc:/fake/PlanPanel.qml"))});
    registry.addPage(QStringLiteral("debt"), QUrl(QStringLiteral("qrc:/fake/PlanPage.qml")));
    // The callbacks run after this function has returned, so they copy ids. Both ids must be
    // filled in before this point, or the copies would hold unset values.
    registry.addPageStart(QStringLiteral("debt"), [ids](SessionPageStores &stores) {
        // The property is missing at first and reads as 0, so the first start sets it to 1.
        if (QObject *plan = stores.store(ids.store))
            plan->setProperty("started", plan->property("started").toInt() + 1);
    });
    registry.addQuickAdd({QStringLiteral("plan"), QStringLiteral("Plan"), QStringLiteral("map"), 1, [ids](AuthenticatedShell &shell) {
                              shell.slideOver()->present(
                                  SlideOverRoute::withStore(ids.settings, shell.stores()->store(ids.store), std::nullopt));
                          }});
    // Returning nothing passes the link on: "/debt?plan=p1" is taken here with the value p1, while
    // a bare "/debt" falls through to the section's own prefix.
    registry.addLinkRoute(QStringLiteral("/debt"), [](const navigation::LinkPath &link) -> std::optional<navigation::PendingLink> {
        const auto plan = link.value(u"plan");
        if (!plan)
            return std::nullopt;
        return navigation::PendingLink{QStringLiteral("debt"), {{QStringLiteral("plan"), *plan}}};
    });
    return ids;
}

TEST(FeatureRegistryTest, TheShellUsesWhatAFeatureRegistered)
{
    // The shell is given the registry's address, so the registry is declared first and outlives
    // it.
    FeatureRegistry registry;
    const FakePlan ids = registerFake(registry);
    // Registered after "plan" but with order 0 against its 1, so it must come first in the menu.
    // Its action is left empty because the test does not trigger it.
    registry.addQuickAdd({QStringLiteral("first"), QStringLiteral("First"), QStringLiteral("map"), 0, {}});
    AuthenticatedShell::Dependencies d;
    d.features = &registry;
    AuthenticatedShell shell(std::move(d));

    QObject *store = shell.stores()->storeNamed(QStringLiteral("fakePlan"));
    ASSERT_NE(store, nullptr);
    // Looking the store up by name and by id must give the same object, or a page and a panel
    // would work on different data.
    EXPECT_EQ(store, shell.stores()->store(ids.store));
    EXPECT_EQ(shell.pageUrl(QStringLiteral("debt")), QStringLiteral("qrc:/fake/PlanPage.qml"));
    EXPECT_EQ(shell.pageUrl(QStringLiteral("savings")), QString());
    // The page's start runs on this window's stores; a destination without one starts nothing.
    shell.startPage(QStringLiteral("debt"));
    shell.startPage(QStringLiteral("savings"));
    // The count is 1, from "debt" alone: "savings" has no start registered.
    EXPECT_EQ(store->property("started").toInt(), 1);
    EXPECT_EQ(shell.panelUrls(), (QVariantMap{{QStringLiteral("debtPlanSettings"), QStringLiteral("qrc:/fake/PlanPanel.qml")}}));

    // The entries in menu order, whatever the order they came in.
    QStringList actions;
    for (const QVariant &item : shell.quickAddItems())
        actions << item.toMap().value(QStringLiteral("action")).toString();
    EXPECT_EQ(actions, (QStringList{"first", "plan"}));
    shell.quickAddNamed(QStringLiteral("plan"));
    ASSERT_TRUE(shell.slideOver()->route());
    EXPECT_EQ(shell.slideOver()->route()->kind, ids.settings);
    // The panel opens on the very store the page uses, not on a new one.
    EXPECT_EQ(shell.slideOver()->route()->store, store);

    // QML presents the kinds that open without a record by their registered name.
    shell.slideOver()->close();
    EXPECT_TRUE(shell.presentRouteNamed(QStringLiteral("debtPlanSettings")));
    EXPECT_EQ(shell.slideOver()->routeTitle(), QStringLiteral("Plan Settings"));
    EXPECT_FALSE(shell.presentRouteNamed(QStringLiteral("addTransaction"))) << "not registered";

    // The feature's route reads its links first; the section's own prefix takes the rest.
    shell.navigator()->open(QStringLiteral("/debt?plan=p1"));
    EXPECT_TRUE(shell.selection().is(navigation::AuthenticatedSection::Debt));
    ASSERT_TRUE(shell.navigator()->pendingLink());
    EXPECT_EQ(shell.navigator()->pendingLink()->values.value(QStringLiteral("plan")), QStringLiteral("p1"));
    // The second link replaces the first, so the p1 of the earlier one must not linger among the
    // values.
    shell.navigator()->open(QStringLiteral("/debt"));
    ASSERT_TRUE(shell.navigator()->pendingLink());
    EXPECT_TRUE(shell.navigator()->pendingLink()->values.isEmpty());
}

TEST(FeatureRegistryTest, AShellWithoutFeaturesHasNothingToOffer)
{
    AuthenticatedShell shell;
    EXPECT_TRUE(shell.quickAddItems().isEmpty());
    EXPECT_TRUE(shell.panelUrls().isEmpty());
    EXPECT_EQ(shell.stores()->storeNamed(QStringLiteral("fakePlan")), nullptr);
    // An action that was not registered is ignored, as the empty slide-over below confirms.
    shell.quickAddNamed(QStringLiteral("transaction"));
    EXPECT_FALSE(shell.presentRouteNamed(QStringLiteral("addTransaction")));
    EXPECT_FALSE(shell.slideOver()->route());
    EXPECT_EQ(shell.globalPanel()->ownSlots().size(), 0);
}

// Two features that meet through an interface one provides and the other takes.
struct Greeter
{
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

// Being a QObject lets the service be handed to views as a property value, while features look it
// up by the Greeter interface.
struct ProvidedGreeter : QObject, Greeter
{
    QString greet() const override { return QStringLiteral("hello"); }
};

TEST(FeatureRegistryTest, AConsumerGetsAServiceWhicheverFeatureRegistersFirst)
{
    const struct
    {
        const char *name;
        bool providerFirst;
    } orders[] = {{"provide, then consume", true}, {"consume, then provide", false}};
    for (const auto &order : orders) {
        FeatureRegistry registry;
        ProvidedGreeter greeter;
        QStringList heard;
        const auto provider = [&] { EXPECT_TRUE(registry.provide<Greeter>(greeter)); };
        // The callback keeps a reference to heard, which is declared after the registry; both live
        // until the end of the same loop pass.
        const auto consumer = [&] { registry.whenProvided<Greeter>([&](Greeter &g) { heard << g.greet(); }); };
        if (order.providerFirst) {
            provider();
            consumer();
        } else {
            consumer();
            // With no provider yet the callback is held back; it runs during the provide call that
            // follows.
            EXPECT_EQ(registry.provided().get<Greeter>(), nullptr) << order.name;
            provider();
        }
        EXPECT_EQ(heard, QStringList{QStringLiteral("hello")}) << order.name << ": once, with the service";
        EXPECT_EQ(registry.provided().get<Greeter>(), &greeter) << order.name;

        // A second provider of the same interface is refused; another interface is unknown.
        ProvidedGreeter other;
        // The refused call must leave the first provider in place and must not run the waiting
        // callback again, so heard keeps its single entry.
        EXPECT_FALSE(registry.provide<Greeter>(other)) << order.name;
        EXPECT_EQ(registry.provided().get<Greeter>(), &greeter) << order.name;
        EXPECT_EQ(registry.provided().get<ProvidedGreeter>(), nullptr) << order.name;
        EXPECT_EQ(heard.size(), 1) << order.name;
    }
}

// A view's initial properties for the services it takes: the provider's object, null where
// none is provided so a required property is still set.
TEST(FeatureRegistryTest, ViewsTakeProvidedServicesAsInitialProperties)
{
    FeatureRegistry registry;
    // The registry hands out this object's own address, not a copy, so it is declared ahead of the
    // shell that passes it on.
    ProvidedGreeter greeter;
    registry.provide<Greeter>(greeter);
    // Services are found by the type they were provided as. The object is a ProvidedGreeter but
    // was provided as Greeter, so "missing" has no match.
    registry.addPage(QStringLiteral("debt"), QUrl(QStringLiteral("qrc:/fake/PlanPage.qml")),
                     {takes<Greeter>(QStringLiteral("greeter")), takes<ProvidedGreeter>(QStringLiteral("missing"))});
    registry.addOverlay(QUrl(QStringLiteral("qrc:/fake/Overlay.qml")), {takes<Greeter>(QStringLiteral("greeter"))});
    registry.addRouteKind({.name = QStringLiteral("greeting"),
                           .idPrefix = QStringLiteral("greeting"),
                           .panelServices = {takes<Greeter>(QStringLiteral("greeter"))}});
    AuthenticatedShell::Dependencies d;
    d.features = &registry;
    AuthenticatedShell shell(std::move(d));

    const QVariantMap page = shell.pageServices(QStringLiteral("debt"));
    EXPECT_EQ(page.value(QStringLiteral("greeter")).value<QObject *>(), &greeter);
    // Checked apart from the value, because a key that is absent would read as a null pointer too.
    ASSERT_TRUE(page.contains(QStringLiteral("missing")));
    EXPECT_EQ(page.value(QStringLiteral("missing")).value<QObject *>(), nullptr);
    EXPECT_EQ(shell.overlayServices(0).value(QStringLiteral("greeter")).value<QObject *>(), &greeter);
    // Overlays are numbered from 0 in this lookup, and an index past the last one gives an empty
    // map.
    EXPECT_TRUE(shell.overlayServices(1).isEmpty());
    EXPECT_EQ(shell.panelServices(QStringLiteral("greeting")).value(QStringLiteral("greeter")).value<QObject *>(), &greeter);
    EXPECT_TRUE(shell.panelServices(QStringLiteral("unknown")).isEmpty());
    EXPECT_TRUE(shell.pageServices(QStringLiteral("savings")).isEmpty());
}

struct FakeWriteAccess : WriteAccess
{
    bool readOnly = false;
    bool isReadOnly() const override { return readOnly; }
    void set(bool value)
    {
        // The value changes before the signal goes out, so a listener that asks isReadOnly in its
        // slot gets the new answer.
        readOnly = value;
        Q_EMIT isReadOnlyChanged();
    }
};

// The read-only banner follows the flag a feature provides; without one the household is
// taken as writable.
TEST(FeatureRegistryTest, TheReadOnlyFlagIsTheProvidedWriteAccess)
{
    AuthenticatedShell alone;
    EXPECT_FALSE(alone.isReadOnly());
    // The notice text is there even while the shell is writable; whether to show it is decided by
    // the flag.
    EXPECT_FALSE(alone.readOnlyNotice().isEmpty());

    FeatureRegistry registry;
    FakeWriteAccess access;
    // Set directly, with no signal, so the shell can learn it only by reading the flag when it is
    // built.
    access.readOnly = true;
    registry.provide<WriteAccess>(access);
    AuthenticatedShell::Dependencies d;
    d.features = &registry;
    AuthenticatedShell shell(std::move(d));
    EXPECT_TRUE(shell.isReadOnly()) << "known before the window shows";
    // The spy is attached once the shell exists, so the starting value is not counted and the one
    // call to set must give exactly one signal.
    QSignalSpy changes(&shell, &AuthenticatedShell::isReadOnlyChanged);
    access.set(false);
    EXPECT_FALSE(shell.isReadOnly());
    EXPECT_EQ(changes.count(), 1);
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
    // A kept name the shell does not know, such as "somewhere", falls back to the dashboard.
    // "settings" does not: it has no page in this registry, so the result is an empty URL.
    const struct
    {
        const char *stored; // null: nothing kept
        const char *page;
    } rows[] = {{nullptr, "qrc:/fake/DashboardPage.qml"},
                {"debt", "qrc:/fake/PlanPage.qml"},
                {"somewhere", "qrc:/fake/DashboardPage.qml"},
                {"settings", ""}};
    for (const auto &r : rows) {
        // The rows share one settings object, so a row without a kept value removes the key
        // explicitly and does not depend on its place in the table.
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
