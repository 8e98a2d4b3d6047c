/*
 * Wires the assistant into the application. registerAssistant() creates the store, hands it to the
 * registry and rebinds it at each session change, then calls addAssistant(), which registers the
 * panel, the link route, the launcher overlay and the services for other features. addAssistant()
 * can also be called alone with a store the caller keeps and binds. All parts share that one store
 * by pointer or reference, so it must outlive them.
 */
#include "features/assistant/AssistantFeature.h"

#include "backend/facade/BackendCalls.h"
#include "features/assistant/AssistantLink.h"
#include "features/assistant/AssistantAdapter.h"
#include "features/assistant/launcher/page/AssistantLinkOpener.h"
#include "features/assistant/page/AssistantPanels.h"
#include "features/assistant/store/AssistantStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>

namespace fenlark::assistant {

void registerAssistant(shell::FeatureRegistry &registry)
{
    const shell::FeatureRegistry::Services &services = registry.services();
    // The store needs timers, so without them nothing of the assistant is registered, neither
    // panel nor launcher.
    if (!services.timers)
        return;
    auto store = std::make_unique<AssistantStore>(AssistantStore::Dependencies{
        *services.timers, services.settings, [clock = services.clock] { return clock->nowUtc(); }});
    // The pointer is taken before the move, which leaves `store` empty; the registry then owns the
    // object and the hook uses this pointer.
    AssistantStore *assistantStore = store.get();
    registry.own(std::move(store));
    // The assistant follows the signed-in user and household; signing out clears it.
    registry.addSessionHook([assistantStore, facade = services.backend, provided = &registry.provided()](
                                const std::optional<QString> &userId, const std::optional<QString> &organizationId) {
        // The household access is looked up when the hook runs, not at registration, so the
        // household feature may be registered later. It is set before configure() binds the store
        // to the new user and household.
        assistantStore->followAccess(provided->get<household::HouseholdAccess>());
        assistantStore->configure(backend::callsOf(facade), {userId, organizationId});
    });
    addAssistant(registry, *assistantStore);
}

shell::RouteKind assistantRouteKind()
{
    return {.name = QStringLiteral("intelligence"),
            .idPrefix = QStringLiteral("intelligence"),
            .title = QCoreApplication::translate("SlideOverRoute", "Fenlark Intelligence"),
            .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Assistant/AssistantPanelView.qml")),
            .panelServices = {shell::takes<AssistantPanels>(QStringLiteral("assistantPanels"))}};
}

void addAssistant(shell::FeatureRegistry &registry, AssistantStore &store)
{
    AssistantStore *assistantStore = &store;
    const shell::FeatureRegistry::Services &services = registry.services();
    // The store keeps the kind that addRouteKind() returns, so the panel must be registered here
    // before the store can refer to it.
    store.setPanelKind(registry.addRouteKind(assistantRouteKind()));
    registry.provide<AssistantStore>(store);
    // Checked again because a caller with its own store does not pass through registerAssistant().
    // Without timers no AssistantPanels is made or provided.
    if (services.timers) {
        auto &panels = registry.own(std::make_unique<AssistantPanels>(
            store, *services.timers, services.embeddedBackend, [clock = services.clock] { return clock->nowUtc(); }));
        registry.provide<AssistantPanels>(panels);
    }
    auto &assistant = registry.own(std::make_unique<AssistantAdapter>(store, services.embeddedBackend));
    registry.provide<Assistant>(assistant);
    registry.addLinkRoute(QStringLiteral("/dashboard"), &AssistantLink::route);
    registry.addOverlay(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Assistant/AssistantLauncherOverlay.qml")),
                        {shell::takes<AssistantStore>(QStringLiteral("assistantStore"))});
    // Runs for a shell, not at registration, because the opener needs that shell's navigator,
    // slide-over and timers.
    registry.addShellHook([assistantStore](shell::AuthenticatedShell &shell) {
        AssistantLinkOpener::Dependencies opener;
        opener.navigator = shell.navigator();
        opener.assistantStore = assistantStore;
        opener.slideOver = shell.slideOver();
        opener.timers = &shell.timers();
        // The notification centre is the dropdown that can be open while a link comes in.
        opener.closeNotifications = [&shell] { Q_EMIT shell.closeDropdownsRequested(); };
        opener.route = [&shell](const QString &path) { shell.navigator()->open(path); };
        auto made = std::make_unique<AssistantLinkOpener>(std::move(opener));
        made->start();
        // The shell takes over the opener, whose callbacks hold a reference to that same shell, so
        // the opener must not be kept anywhere that outlives it.
        shell.keep(std::move(made));
    });
}

} // namespace fenlark::assistant
