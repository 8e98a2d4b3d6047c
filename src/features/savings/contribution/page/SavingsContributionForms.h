#pragma once

#include "features/household/exports/HouseholdAccess.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::platform {
class Clock;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsContributionForm;

// The window's maker of contribution forms: the form over the savings store and the goal a
// "savingsContribution" route carries, or the contribution an "editSavingsContribution" one
// carries, following the household's access.
class SavingsContributionForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The savings feature makes the contribution forms.")
    Q_MOC_INCLUDE("features/savings/contribution/page/SavingsContributionForm.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    // `clock` dates the forms.
    explicit SavingsContributionForms(std::shared_ptr<const platform::Clock> clock, QObject *parent = nullptr)
        : QObject(parent)
        , m_clock(std::move(clock))
    {
    }

    void setAccess(household::HouseholdAccess *access) { m_access = access; }

    // The form of the presenter's route, owned by the engine; null when the route carries no
    // savings store, goal or contribution.
    Q_INVOKABLE fenlark::savings::SavingsContributionForm *form(fenlark::shell::SlideOverPresenter *presenter) const;

private:
    std::shared_ptr<const platform::Clock> m_clock;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::savings
