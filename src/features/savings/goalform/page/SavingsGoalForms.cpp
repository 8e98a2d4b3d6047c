/*
 * Turns a slide-over route into a ready goal form. The route supplies the store, the optional goal
 * and the id, while this object adds the clock, the account list and the household access. Account
 * changes and access are wired to each form after it is built, so the access object has to be set
 * before a form is requested.
 */
#include "features/savings/goalform/page/SavingsGoalForms.h"

#include "backend/facade/AppDataSets.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/goalform/page/SavingsGoalFormModel.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"

#include <QQmlEngine>

namespace fenlark::savings {

SavingsGoalForms::SavingsGoalForms(backend::AppDataSets *accounts, std::shared_ptr<const platform::Clock> clock, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_clock(std::move(clock))
{
}

SavingsGoalFormModel *SavingsGoalForms::form(shell::SlideOverPresenter *presenter) const
{
    if (!presenter || !presenter->route())
        return nullptr;
    const shell::SlideOverRoute &route = *presenter->route();
    auto *store = qobject_cast<SavingsStore *>(route.store.data());
    if (!store)
        return nullptr;
    std::optional<SavingsGoal> goal;
    // A record of a different type, or none, leaves the goal empty, and the form then creates a
    // new one.
    if (route.record.metaType() == QMetaType::fromType<SavingsGoal>())
        goal = route.record.value<SavingsGoal>();
    backend::AppDataSets *data = m_accounts;
    // Without an access object the form starts editable. The lambda holds its own share of the
    // clock, so the clock outlives this maker if a form does.
    SavingsGoalFormModel::Dependencies d{store, presenter, route.id(), !m_access || !m_access->isReadOnly(), QLocale(),
                                         [clock = m_clock] { return clock->now(); }};
    auto *form = new SavingsGoalFormModel(std::move(d), goal, data ? data->accounts() : std::vector<records::BudgetAccount>());
    if (data) {
        // The offered accounts follow the facade's live list.
        QPointer<backend::AppDataSets> source = data;
        // With the form as context, the connection ends when the engine deletes it, so the
        // captured raw pointer is not used afterwards.
        QObject::connect(data, &backend::AppDataSets::accountsChanged, form, [form, source] {
            if (source)
                form->setAccounts(source->accounts());
        });
    }
    household::followAccess(form, m_access.data());
    // The engine's, not the view's child: the engine lets it go once nothing reads it.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

} // namespace fenlark::savings
