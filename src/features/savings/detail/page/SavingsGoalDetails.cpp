/*
 * Builds the model behind a goal's detail panel from the route the presenter holds. The route has
 * to carry a SavingsStore and a SavingsGoal record; otherwise the caller gets null. The new model
 * takes its dependencies, then follows access changes through a connection, and is last handed to
 * the QML engine.
 */
#include "features/savings/detail/page/SavingsGoalDetails.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/detail/page/SavingsGoalDetailModel.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"

#include <QQmlEngine>

namespace fenlark::savings {

SavingsGoalDetailModel *SavingsGoalDetails::model(shell::SlideOverPresenter *presenter) const
{
    if (!presenter || !presenter->route())
        return nullptr;
    const shell::SlideOverRoute &route = *presenter->route();
    // The dashboard opens the detail with the store behind its goals interface.
    auto *store = qobject_cast<SavingsStore *>(route.store.data());
    // The type is compared exactly, so a record of another type gives null and not a default goal
    // from value().
    if (!store || route.record.metaType() != QMetaType::fromType<SavingsGoal>())
        return nullptr;
    SavingsGoalDetailModel::Dependencies d;
    d.store = store;
    d.presenter = presenter;
    d.routeId = route.id();
    d.goalForm = m_panels.goalForm;
    d.contribution = m_panels.contribution;
    // Without a HouseholdAccess the goal counts as editable.
    d.canEdit = !m_access || !m_access->isReadOnly();
    d.now = [clock = m_clock] { return clock->now(); };
    auto *model = new SavingsGoalDetailModel(std::move(d), route.record.value<SavingsGoal>());
    if (m_access) {
        QPointer<household::HouseholdAccess> access = m_access;
        // The model is the connection's context object, so the connection ends with the model.
        QObject::connect(m_access, &household::HouseholdAccess::changed, model,
                         [model, access] { model->setCanEdit(!access || !access->isReadOnly()); });
    }
    // The engine's, not the view's child: the engine lets it go once nothing reads it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

} // namespace fenlark::savings
