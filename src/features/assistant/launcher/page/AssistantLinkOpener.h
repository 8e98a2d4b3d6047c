#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace fenlark::navigation {
class SectionNavigator;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::assistant {

class AssistantStore;

// Turns the requests left for the assistant into what the user sees: a pending link with an
// assistant prompt on the navigator opens the panel on its conversation and prompt once the assistant's status is
// known; the store's open request opens the panel on its page; the store's pending route is
// handed to the router. Each request is cleared before anything else happens, so it is served
// once, and the short waits let a closing panel go before the next one opens. Main thread only.
class AssistantLinkOpener : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLinkDelay{450};
    static constexpr std::chrono::milliseconds kStatusCheckDelay{300};
    static constexpr int kStatusChecks = 10;
    static constexpr std::chrono::milliseconds kPresentDelay{50};

    struct Dependencies
    {
        navigation::SectionNavigator *navigator = nullptr;
        AssistantStore *assistantStore = nullptr;
        shell::SlideOverPresenter *slideOver = nullptr;
        realtime::TimerSource *timers = nullptr;
        std::function<void()> closeNotifications;
        std::function<void(const QString &path)> route;
    };

    explicit AssistantLinkOpener(Dependencies dependencies, QObject *parent = nullptr);
    ~AssistantLinkOpener() override;

    // Serves what is already waiting, then every new request.
    void start();

private:
    void openAssistantLink();
    void presentOpenRequest();
    void openPendingRoute();
    void checkStatus(int check, QString prompt, std::optional<QString> threadId);
    void finishAssistantLink(const QString &prompt, const std::optional<QString> &threadId);
    void after(std::chrono::milliseconds delay, std::function<void()> work);

    Dependencies m_deps;
    QPointer<AssistantStore> m_assistant;
    QPointer<shell::SlideOverPresenter> m_slideOver;
    bool m_started = false;
    int m_nextTask = 0;
    std::map<int, std::unique_ptr<realtime::TimerSource::Handle>> m_tasks;
};

} // namespace fenlark::assistant
