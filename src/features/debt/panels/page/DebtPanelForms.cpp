/*
 * Makes the form for each debt panel out of what the presenter's current route carries: its store,
 * and its record as the debt or the accounts. Each form also gets callbacks to close its panel or
 * open another, and these hold the presenter and store through guarded pointers, so a call after
 * either is gone does nothing. Before it is returned, each form is handed to the QML engine and
 * tied to the member's access.
 */
#include "features/debt/panels/page/DebtPanelForms.h"

#include "backend/records/QtText.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/debt/panels/page/DebtAddForm.h"
#include "features/debt/panels/page/DebtEditForm.h"
#include "features/debt/panels/page/DebtPlanSettingsForm.h"
#include "features/debt/panels/page/DebtRecordPaymentForm.h"
#include "features/debt/store/DebtStore.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <QQmlEngine>

namespace fenlark::debt {

namespace {

// The debt store of the presenter's route; none without one, or, with `needsDebt`, when the
// route's record is not a debt.
DebtStore *routeStore(shell::SlideOverPresenter *presenter, bool needsDebt = false)
{
    if (!presenter || !presenter->route() || (needsDebt && !presenter->route()->record.canConvert<DebtItem>()))
        return nullptr;
    // A store of another type casts to null, and the makers then return no form.
    return qobject_cast<DebtStore *>(presenter->route()->store.data());
}

} // namespace

std::function<void()> closerOfCurrentRoute(shell::SlideOverPresenter *presenter)
{
    QPointer<shell::SlideOverPresenter> shown(presenter);
    // Copied now, because the presenter's own id changes with the route it shows. A null presenter
    // gives a closer that does nothing.
    const QString routeId = presenter ? presenter->routeId() : QString();
    return [shown, routeId] {
        if (shown && shown->hasRoute() && shown->routeId() == routeId)
            shown->close();
    };
}

// The panels are kept by reference, so they must outlive this object.
DebtPanelForms::DebtPanelForms(const DebtPanels &panels, std::function<QDate()> today, QObject *parent)
    : QObject(parent)
    , m_panels(panels)
    , m_today(std::move(today))
{
}

DebtPlanSettingsForm *DebtPanelForms::planSettingsForm(shell::SlideOverPresenter *presenter)
{
    auto *store = routeStore(presenter);
    if (!store)
        return nullptr;
    QPointer<shell::SlideOverPresenter> shown(presenter);
    QPointer<DebtStore> debts(store);
    // Copied out so that the callback does not capture this object and can outlive it.
    const shell::RouteKindId editDebt = m_panels.editDebt;
    auto *form = new DebtPlanSettingsForm({store, closerOfCurrentRoute(presenter),
                                           [shown, debts, editDebt](const QString &debtId) {
                                               if (!shown || !debts)
                                                   return;
                                               // The debt is looked up when the person asks for it,
                                               // so the panel opens on the store's present values;
                                               // an id no longer there opens nothing.
                                               for (const DebtItem &debt : debts->debts())
                                                   if (records::qstr(debt.id) == debtId)
                                                       shown->present(shell::SlideOverRoute::withStore(
                                                           editDebt, debts, debtId, QVariant::fromValue(debt)));
                                           },
                                           m_today});
    followAccess(form);
    return form;
}

DebtAddForm *DebtPanelForms::addDebtForm(shell::SlideOverPresenter *presenter)
{
    auto *store = routeStore(presenter);
    if (!store)
        return nullptr;
    // A record that holds no account list converts to an empty one, so the form is still made,
    // with no account to link.
    auto *form = new DebtAddForm({store, presenter->route()->record.value<std::vector<records::BudgetAccount>>(),
                                  closerOfCurrentRoute(presenter), m_today});
    followAccess(form);
    return form;
}

DebtEditForm *DebtPanelForms::editDebtForm(shell::SlideOverPresenter *presenter)
{
    // Asks for a debt in the record; without that check the conversion below would yield a
    // default, empty debt.
    auto *store = routeStore(presenter, true);
    if (!store)
        return nullptr;
    QPointer<shell::SlideOverPresenter> shown(presenter);
    QPointer<DebtStore> debts(store);
    const shell::RouteKindId recordPayment = m_panels.recordPayment;
    auto *form = new DebtEditForm({store, presenter->route()->record.value<DebtItem>(), closerOfCurrentRoute(presenter),
                                   [shown, debts, recordPayment](const DebtItem &debt) {
                                       if (shown && debts)
                                           shown->present(shell::SlideOverRoute::withStore(
                                               recordPayment, debts, records::qstr(debt.id), QVariant::fromValue(debt)));
                                   }});
    followAccess(form);
    return form;
}

DebtRecordPaymentForm *DebtPanelForms::recordPaymentForm(shell::SlideOverPresenter *presenter)
{
    auto *store = routeStore(presenter, true);
    if (!store)
        return nullptr;
    auto *form = new DebtRecordPaymentForm({store, presenter->route()->record.value<DebtItem>(), closerOfCurrentRoute(presenter), m_today});
    followAccess(form);
    return form;
}

template<class Form>
void DebtPanelForms::followAccess(Form *form)
{
    // The forms are made without a parent, so the engine's garbage collector frees them, and C++
    // code must not delete them.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::JavaScriptOwnership);
    // The namespace is needed: the bare name would find this member instead.
    household::followAccess(form, m_access.data());
}

} // namespace fenlark::debt
