#pragma once

#include "../../backend/facade/StoreHarness.h"

#include "features/assistant/AssistantFeature.h"
#include "features/assistant/store/AssistantStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"
#include "shell/ToastActivity.h"

#include <QSettings>
#include <QTemporaryDir>

namespace fenlark::shell::testing {

// The assistant's store over the facade on a fake client, bound to user_1 of org_1, with the
// steps the shell's tests take on its status and unread feeds.
struct AssistantBench
{
    AssistantBench()
        : settings(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat)
        , store({storeTimers, &settings})
    {
        // The panel kind the assistant registers, as the launcher and links open it.
        store.setPanelKind(kinds.add(assistant::assistantRouteKind()));
        store.configure(s.h.facade.get(), {QStringLiteral("user_1"), QStringLiteral("org_1")});
        s.pump();
    }

    void status(const char *state)
    {
        s.send("intelligence/chat:getStatus",
               std::string(R"({"canApplyChanges":true,"messagesUsed":0,"messageLimit":100,"state":")") + state + "\"}");
    }
    void unread(const std::string &json) { s.send("intelligence/chat:getUnread", json); }

    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    QSettings settings;
    fenlark::testing::FakeTimers storeTimers;
    shell::RouteKinds kinds;
    assistant::AssistantStore store;
};

// The shell of a signed-in window whose user has the bench's assistant, on the app's services:
// timers for the panel, the embedded backend's wording.
struct AssistantShell
{
    explicit AssistantShell(AssistantBench &bench)
        : features([this] {
            FeatureRegistry::Services services;
            services.timers = &timers;
            services.embeddedBackend = true;
            return services;
        }())
    {
        assistant::addAssistant(features, bench.store);
        AuthenticatedShell::Dependencies d;
        d.features = &features;
        d.toasts = &toasts;
        d.slideOver = &slideOver;
        shell = std::make_unique<AuthenticatedShell>(std::move(d));
    }

    fenlark::testing::FakeTimers timers;
    FeatureRegistry features;
    ToastActivity toasts;
    SlideOverPresenter slideOver;
    std::unique_ptr<AuthenticatedShell> shell;
};

} // namespace fenlark::shell::testing
