#pragma once

#include "features/household/exports/HouseholdAccess.h"
#include "shell/RouteKind.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::debt {

class DebtAddForm;
class DebtEditForm;
class DebtPlanSettingsForm;
class DebtRecordPaymentForm;
struct DebtPanels;

// The window's maker of the debt panels' forms, each over the debt store its route carries,
// following the member's access, and closing its panel only while the route is still its own.
class DebtPanelForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debt feature makes the debt panels' forms.")
    Q_MOC_INCLUDE("features/debt/panels/page/DebtAddForm.h")
    Q_MOC_INCLUDE("features/debt/panels/page/DebtEditForm.h")
    Q_MOC_INCLUDE("features/debt/panels/page/DebtPlanSettingsForm.h")
    Q_MOC_INCLUDE("features/debt/panels/page/DebtRecordPaymentForm.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    // `today` dates the forms.
    DebtPanelForms(const DebtPanels &panels, std::function<QDate()> today, QObject *parent = nullptr);

    void setAccess(household::HouseholdAccess *access) { m_access = access; }

    // None when the route carries no debt store; the caller's engine owns the form.
    Q_INVOKABLE fenlark::debt::DebtPlanSettingsForm *planSettingsForm(fenlark::shell::SlideOverPresenter *presenter);
    // None when the route carries no debt store.
    Q_INVOKABLE fenlark::debt::DebtAddForm *addDebtForm(fenlark::shell::SlideOverPresenter *presenter);
    // None when the route carries no debt store or no debt.
    Q_INVOKABLE fenlark::debt::DebtEditForm *editDebtForm(fenlark::shell::SlideOverPresenter *presenter);
    // None when the route carries no debt store or no debt.
    Q_INVOKABLE fenlark::debt::DebtRecordPaymentForm *recordPaymentForm(fenlark::shell::SlideOverPresenter *presenter);

private:
    template<class Form>
    void followAccess(Form *form);

    const DebtPanels &m_panels;
    std::function<QDate()> m_today;
    QPointer<household::HouseholdAccess> m_access;
};

// A closer for the panel of the route `presenter` shows now: it closes the panel only while
// that route is still the one shown, so a late save closes no other panel.
std::function<void()> closerOfCurrentRoute(shell::SlideOverPresenter *presenter);

} // namespace fenlark::debt
