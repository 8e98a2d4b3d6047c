#pragma once

#include "features/household/exports/HouseholdAccess.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class AppDataSets;
}
namespace fenlark::platform {
class Clock;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsGoalFormModel;

// The window's maker of goal forms: the form over the savings store a "savingsGoalForm" route
// carries, for its goal or a new one, with the household's accounts as the facade lists them and
// following the household's access.
class SavingsGoalForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The savings feature makes the goal forms.")
    Q_MOC_INCLUDE("features/savings/goalform/page/SavingsGoalFormModel.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    // `accounts` lists the household's accounts the forms offer; none offers none.
    SavingsGoalForms(backend::AppDataSets *accounts, std::shared_ptr<const platform::Clock> clock, QObject *parent = nullptr);

    void setAccess(household::HouseholdAccess *access) { m_access = access; }

    // The form of the presenter's route, owned by the engine; null when the route carries no
    // savings store.
    Q_INVOKABLE fenlark::savings::SavingsGoalFormModel *form(fenlark::shell::SlideOverPresenter *presenter) const;

private:
    QPointer<backend::AppDataSets> m_accounts;
    std::shared_ptr<const platform::Clock> m_clock;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::savings
