#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::shell {
class AuthenticatedShell;
class SlideOverPresenter;
}

namespace fenlark::assistant {

class AssistantPanelModel;
class AssistantStore;

// The window's maker of the assistant panel's model, over the one store, for the route the
// presenter shows.
class AssistantPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The assistant makes its panels.")
    Q_MOC_INCLUDE("features/assistant/page/AssistantPanelModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    AssistantPanels(AssistantStore &store, realtime::TimerSource &timers, bool onThisComputer,
                       std::function<QDateTime()> now = {}, QObject *parent = nullptr);

    // A model for the route `presenter` shows, with its page; it goes with `owner`, the panel's
    // view, so the panel's presence ends when the view does.
    Q_INVOKABLE fenlark::assistant::AssistantPanelModel *panel(fenlark::shell::SlideOverPresenter *presenter,
                                                                  fenlark::shell::AuthenticatedShell *shell, QObject *owner);

private:
    AssistantStore &m_store;
    realtime::TimerSource &m_timers;
    bool m_onThisComputer;
    std::function<QDateTime()> m_now;
};

} // namespace fenlark::assistant
