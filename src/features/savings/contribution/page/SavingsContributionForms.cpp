/*
 * Turns the presenter's current route into a new contribution form. The route's store must be a
 * SavingsStore, and its record's type picks the constructor: a SavingsGoal or a
 * SavingsContributionRecord. Any other route gives null, before access or ownership is touched.
 */
#include "features/savings/contribution/page/SavingsContributionForms.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/contribution/page/SavingsContributionForm.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"

#include <QQmlEngine>

namespace fenlark::savings {

SavingsContributionForm *SavingsContributionForms::form(shell::SlideOverPresenter *presenter) const
{
    if (!presenter || !presenter->route())
        return nullptr;
    const shell::SlideOverRoute &route = *presenter->route();
    auto *store = qobject_cast<SavingsStore *>(route.store.data());
    if (!store)
        return nullptr;
    // With no access object set, or one already destroyed, the form counts as editable.
    SavingsContributionForm::Dependencies d{store, presenter, route.id(), !m_access || !m_access->isReadOnly(), QLocale(),
                                            m_clock->today()};
    SavingsContributionForm *form = nullptr;
    // The types are compared exactly, so value() gets the stored record and never a default-built
    // one from a failed conversion.
    if (route.record.metaType() == QMetaType::fromType<SavingsGoal>())
        form = new SavingsContributionForm(std::move(d), route.record.value<SavingsGoal>());
    else if (route.record.metaType() == QMetaType::fromType<SavingsContributionRecord>())
        form = new SavingsContributionForm(std::move(d), route.record.value<SavingsContributionRecord>());
    if (!form)
        return nullptr;
    household::followAccess(form, m_access.data());
    // The engine's, not the view's child: the engine lets it go once nothing reads it.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    return form;
}

} // namespace fenlark::savings
