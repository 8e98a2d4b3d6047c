#include "features/assistant/page/AssistantPanels.h"

#include "features/assistant/page/AssistantPanelModel.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SlideOverPresenter.h"

#include <QQmlEngine>

namespace fenlark::assistant {

AssistantPanels::AssistantPanels(AssistantStore &store, realtime::TimerSource &timers, bool onThisComputer,
                                       std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_timers(timers)
    , m_onThisComputer(onThisComputer)
    , m_now(std::move(now))
{
}

AssistantPanelModel *AssistantPanels::panel(shell::SlideOverPresenter *presenter, shell::AuthenticatedShell *shell,
                                                  QObject *owner)
{
    std::optional<QString> page;
    if (presenter && presenter->route())
        page = presenter->route()->page;
    const QString firstName = shell ? shell->accountFirstName().value_or(QString()) : QString();
    auto *model = new AssistantPanelModel({m_store, presenter, m_timers, m_now, page, firstName, m_onThisComputer}, this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // It closes with the view and goes after the views of its rows, whose bindings read it
    // until the lists have let them go.
    if (owner)
        connect(owner, &QObject::destroyed, model, &AssistantPanelModel::viewGone);
    return model;
}

} // namespace fenlark::assistant
